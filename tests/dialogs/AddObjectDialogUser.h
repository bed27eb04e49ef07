#pragma once
// Plays the user of the add-object dialog through the modal-loop hook.
#include <functional>
#include <string>

#include "dialogs/AddObjectForm.h"

class TvnQueryBuilder;

// Opens the dialog as "Add Table" does and lets User act in it once; the
// dialog is then closed with its Close button unless User closed it. Returns
// how often User ran. The modal hook is removed again.
int ShowAddObjectDialog(TvnQueryBuilder* Builder, const std::function<void(TvnAddObjectForm& Form)>& User);

// Focuses the entry captioned Caption; fails the test when there is none.
void FocusEntry(TListView* List, const std::string& Caption);
