#pragma once
// The dialog through which the user adds tables and views to the query part
// shown: two tabbed lists filled from the metadata provider each time the
// dialog is shown, an "Add Object" button (or a double click) that adds the
// focused object, and a check box that also links the new datasource along
// its foreign keys. The dialog stays open so that several objects can be
// added one after the other.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TStrings;
class TvnAddObjectFormOptions;
class TvnQueryBuilder;

class TvnAddObjectForm : public TForm {
    VN_CLASS(TvnAddObjectForm, TForm)

public:
    // AOwner is the main control whose query the dialog adds to.
    explicit TvnAddObjectForm(TComponent* AOwner);
    void AfterConstruction() override;
    void Destroy() override;

    // Refills both lists, shows the Views page only when the dialect knows
    // views, and runs the dialog. Raises, showing nothing, when the control
    // has no metadata or syntax provider.
    TModalResult ShowModal() override;

    // Applies the control's add-object options to the dialog.
    void LoadOptions();
    void NotifyOptionsChanged(TObject* Sender);
    // Hands the dialog's new size to the options.
    void FormResize(TObject* Sender);
    // Adds the focused object of the shown list to the shown union member.
    void bAddClick(TObject* Sender);
    void bCloseClick(TObject* Sender);
    void lTablesDblClick(TObject* Sender);

    TLabel* Label1 = nullptr;
    TPageControl* pcObjects = nullptr;
    TTabSheet* tsTables = nullptr;
    TListView* lTables = nullptr;
    TCheckBox* cbAddFK = nullptr;
    TTabSheet* tsViews = nullptr;
    TListView* lViews = nullptr;
    TButton* bAdd = nullptr;
    TButton* bClose = nullptr;
    // The main control that owns the dialog; null when the owner is none.
    TvnQueryBuilder* QueryBuilder = nullptr;

private:
    void BuildControls();
    void ApplyListOptions(TListView* List, int ImageIndex);
    void FillList(TListView* List, const TStrings& Names, int ImageIndex);
    TvnAddObjectFormOptions* FOptions = nullptr;
    // True while the dialog's size is being stored in the options.
    bool FHandingOverSize = false;
};

// Makes the main controls show this dialog for "Add Table".
void RegisterAddObjectForm();
