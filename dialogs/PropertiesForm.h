#pragma once
// The base of the properties dialogs: it loads one model object into the
// dialog's controls, shows the dialog modally, lets the dialog refuse an OK
// whose input is not acceptable (the message is shown and the dialog stays
// open), and writes the changes back only after an accepted OK. Each dialog
// brings its own controls.
#include "model/PropertiesEditor.h"
#include "platform/ui/Forms.h"

class TvnBaseSyntaxProvider;
class TvnQueryBuilderControlOwner;

class TvnQBPropertiesForm : public TForm, public TvnPropertiesEditor {
    VN_CLASS(TvnQBPropertiesForm, TForm)

public:
    using TForm::TForm;

    // Loads Owner, runs the dialog and, after OK, saves into Owner. True when
    // the changes were written back; Cancel, Esc and the close box write
    // nothing.
    bool Edit(TvnQueryBuilderControlOwner* Owner, TvnBaseSyntaxProvider* SyntaxProvider) override;
    // The close-query handler Edit installs: asks CheckCanClose, whose error
    // keeps the dialog open and reaches the modal loop, which shows it.
    void FormCloseQuery(TObject* Sender, bool& CanClose);

    TvnQueryBuilderControlOwner* EditedObject = nullptr;  // not owned
    TvnBaseSyntaxProvider* SyntaxProvider = nullptr;      // not owned

protected:
    virtual void LoadProps(TvnQueryBuilderControlOwner* Owner) = 0;
    virtual void SaveProps(TvnQueryBuilderControlOwner* Owner) = 0;
    // Runs on every attempt to close the dialog; raises to refuse it. The
    // base accepts every close.
    virtual void CheckCanClose();
};
