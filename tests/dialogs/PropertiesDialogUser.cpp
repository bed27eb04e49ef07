/*
 * Lets a test act as the user of a properties dialog. EditPropsAsUser installs a modal hook and an
 * error sink that both fill a local PropertiesDialogRun, opens the dialog through EditProps, and
 * removes both hooks again whether EditProps returns or throws.
 */
#include "PropertiesDialogUser.h"

#include <gtest/gtest.h>

#include "platform/ui/Application.h"

namespace {

// Esc presses the dialog's Cancel button.
void PressCancel(TCustomForm& Form) {
    if (Form.DialogKey(0x1B)) return;
    // Reached only when the form does not handle Esc; the test is marked failed and the modal
    // result is still set so the loop ends.
    ADD_FAILURE() << "the dialog has no Cancel button";
    Form.SetModalResult(mrCancel);
}

}  // namespace

PropertiesDialogRun EditPropsAsUser(TvnQueryBuilderControlOwner* Object,
                                    const std::function<void(TvnQBPropertiesForm& Form, int Pass)>& User) {
    PropertiesDialogRun run;
    Application->SetErrorSink([&](const std::string& message) { run.Errors.push_back(message); });
    Application->SetModalHook([&](TCustomForm& form) {
        // Passes is read for this call and then incremented, so the first pass gets 0.
        User(dynamic_cast<TvnQBPropertiesForm&>(form), run.Passes++);
        if (form.ModalResult() == mrNone) PressCancel(form);
    });
    try {
        Object->EditProps(poMainFormCenter);
    } catch (...) {
        // Both hooks hold run and User by reference, so they are removed before these leave scope,
        // on the throwing path as well.
        Application->SetModalHook(nullptr);
        Application->ResetErrorSink();
        throw;
    }
    Application->SetModalHook(nullptr);
    Application->ResetErrorSink();
    return run;
}
