#pragma once
// Makes and places the controls of a dialog laid out in code, as a form file
// would stream them. Every control is owned by the dialog and named.
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

// Parents Control in Parent at the given bounds and then fixes its anchors.
// An anchor keeps the distance to Parent's edge as it is at this moment, so
// a parent gets its designed size before its children are placed.
void PlaceControl(TControl* Control, TWinControl* Parent, int Left, int Top, int Width, int Height, TAnchors Anchors);

// A panel without bevels, aligned to Align inside Parent; Width and Height
// are its designed size (the aligned side takes the parent's length).
TPanel* NewDialogPanel(TComponent* Dialog, TWinControl* Parent, const std::string& Name, TAlign Align, int Left,
                       int Top, int Width, int Height);
// A label of a fixed size (no automatic sizing).
TLabel* NewDialogLabel(TComponent* Dialog, TWinControl* Parent, const std::string& Name, const std::string& Caption,
                       int Left, int Top, int Width, int Height, TAnchors Anchors);
// A read-only edit in the button-face colour, for a value the dialog only shows.
TEdit* NewShowingEdit(TComponent* Dialog, TWinControl* Parent, const std::string& Name, int Left, int Top, int Width,
                      int Height, TAnchors Anchors);
// A standard bitmap button (OK, Cancel, ...) anchored to the top right.
TBitBtn* NewDialogButton(TComponent* Dialog, TWinControl* Parent, const std::string& Name, TBitBtnKind Kind, int Left,
                         int Top, int Width, int Height);
