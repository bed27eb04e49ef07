#pragma once
// The datasource properties dialog: shows the object a datasource reads
// (a table or view name, or a derived table's query) and edits its alias.
#include "dialogs/PropertiesForm.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

class TvnDatasource;

class TvnDatasourcePropsForm : public TvnQBPropertiesForm {
    VN_CLASS(TvnDatasourcePropsForm, TvnQBPropertiesForm)

public:
    explicit TvnDatasourcePropsForm(TComponent* AOwner);

    TPanel* pButtons = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TPanel* pDatasource = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* eObj = nullptr;
    TEdit* eAlias = nullptr;
    TLabel* Label2 = nullptr;

    TvnDatasource* Datasource = nullptr;  // the datasource edited, not owned

protected:
    void LoadProps(TvnQueryBuilderControlOwner* Owner) override;
    // A changed alias is written back in the dialect's quotes whenever it is
    // not a plain name, so that it reads back as typed; an empty one removes
    // the alias.
    void SaveProps(TvnQueryBuilderControlOwner* Owner) override;

private:
    void BuildControls();
};
