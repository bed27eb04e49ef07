/*
 * Each helper creates a control owned by the Dialog component, names it, applies the settings its
 * role needs and returns it, so the caller can keep it in a field and set its tab order. The
 * label, edit and button helpers finish through PlaceControl, which sets the parent, then the
 * bounds, then the anchors. The panel helper instead sets its alignment last, after its bounds.
 */
#include "dialogs/DialogControls.h"

#include "platform/ui/Colors.h"

void PlaceControl(TControl* Control, TWinControl* Parent, int Left, int Top, int Width, int Height, TAnchors Anchors) {
    Control->SetParent(Parent);
    Control->SetBounds(Left, Top, Width, Height);
    Control->SetAnchors(Anchors);
}

TPanel* NewDialogPanel(TComponent* Dialog, TWinControl* Parent, const std::string& Name, TAlign Align, int Left,
                       int Top, int Width, int Height) {
    TPanel* panel = TPanel::Create(Dialog);
    panel->SetName(Name);
    panel->SetBevelOuter(bvNone);
    panel->SetParent(Parent);
    panel->SetBounds(Left, Top, Width, Height);
    panel->SetAlign(Align);
    return panel;
}

TLabel* NewDialogLabel(TComponent* Dialog, TWinControl* Parent, const std::string& Name, const std::string& Caption,
                       int Left, int Top, int Width, int Height, TAnchors Anchors) {
    TLabel* label = TLabel::Create(Dialog);
    label->SetName(Name);
    // Automatic sizing is turned off before the caption is set, so the caption cannot change the
    // bounds that PlaceControl gives afterwards.
    label->SetAutoSize(false);
    label->SetCaption(Caption);
    PlaceControl(label, Parent, Left, Top, Width, Height, Anchors);
    return label;
}

TEdit* NewShowingEdit(TComponent* Dialog, TWinControl* Parent, const std::string& Name, int Left, int Top, int Width,
                      int Height, TAnchors Anchors) {
    TEdit* edit = TEdit::Create(Dialog);
    edit->SetName(Name);
    edit->SetReadOnly(true);
    // The button-face colour marks the box as one the user cannot type in.
    edit->SetColor(clBtnFace);
    PlaceControl(edit, Parent, Left, Top, Width, Height, Anchors);
    return edit;
}

TBitBtn* NewDialogButton(TComponent* Dialog, TWinControl* Parent, const std::string& Name, TBitBtnKind Kind, int Left,
                         int Top, int Width, int Height) {
    TBitBtn* button = TBitBtn::Create(Dialog);
    button->SetName(Name);
    button->SetKind(Kind);
    // The anchors are fixed here and the caller cannot choose them, so a button keeps its distance
    // to the parent's right edge as the parent widens.
    PlaceControl(button, Parent, Left, Top, Width, Height, TAnchors{akTop, akRight});
    return button;
}
