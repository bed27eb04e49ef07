#pragma once
// Plays the user of a properties dialog through the modal-loop hook.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/PropertiesForm.h"
#include "model/QueryBuilderControlOwner.h"

struct PropertiesDialogRun {
    int Passes = 0;                   // how often the user acted in the open dialog
    std::vector<std::string> Errors;  // the messages the dialog showed
};

// Runs Object's EditProps, as a double click on its control does, and lets
// User act in the dialog on every pass of the modal loop (Pass counts from
// 0). A pass after which no button was pressed ends with Cancel. A dialog
// that refuses to close shows its message and comes back for the next pass.
PropertiesDialogRun EditPropsAsUser(TvnQueryBuilderControlOwner* Object,
                                    const std::function<void(TvnQBPropertiesForm& Form, int Pass)>& User);

template <class Form>
PropertiesDialogRun EditPropsAs(TvnQueryBuilderControlOwner* Object,
                                const std::function<void(Form& Dialog, int Pass)>& User) {
    return EditPropsAsUser(Object, [&](TvnQBPropertiesForm& form, int pass) { User(dynamic_cast<Form&>(form), pass); });
}
