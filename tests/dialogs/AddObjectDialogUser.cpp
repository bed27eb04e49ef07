/*
 * Drives the add-object dialog from tests. ShowAddObjectDialog installs a modal hook that hands
 * the dialog to User on the first run only, then presses bClose if the dialog is still open.
 * FocusEntry focuses a list item by its caption.
 */
#include "AddObjectDialogUser.h"

#include <gtest/gtest.h>

#include "model/QueryBuilder.h"
#include "platform/ui/Application.h"

int ShowAddObjectDialog(TvnQueryBuilder* Builder, const std::function<void(TvnAddObjectForm& Form)>& User) {
    int runs = 0;
    Application->SetModalHook([&](TCustomForm& form) {
        auto& dialog = dynamic_cast<TvnAddObjectForm&>(form);
        if (runs++ == 0) User(dialog);
        if (dialog.ModalResult() == mrNone) dialog.bClose->Click();
    });
    try {
        Builder->ShowAddObjectForm();
    } catch (...) {
        // The hook is removed before rethrowing, so a failed showing leaves no hook behind for
        // later tests.
        Application->SetModalHook(nullptr);
        throw;
    }
    Application->SetModalHook(nullptr);
    return runs;
}

void FocusEntry(TListView* List, const std::string& Caption) {
    for (int i = 0; i < List->Items().Count(); ++i)
        if (List->Items().Item(i)->Caption() == Caption) {
            List->SetItemFocused(List->Items().Item(i));
            return;
        }
    ADD_FAILURE() << "no entry " << Caption;
}
