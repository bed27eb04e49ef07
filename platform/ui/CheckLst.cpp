/*
 * Implements a custom-painted check list box whose items live in a string list owned by the
 * control. TCheckListItems stores each item's text, object, check state and enabled flag. It keeps
 * the owner's selected index in step with inserts and deletes, and reports changes to ItemsChanged
 * unless an update is in progress. TCheckListBox lays items out in fixed-height rows from
 * FTopIndex and scrolls through WM_VSCROLL messages fed by a child QScrollBar, the mouse wheel and
 * the keyboard. It toggles check states on clicks in the check column or on the space bar. Showing
 * the scroll bar changes the non-client insets and so the client width.
 */
#include "platform/ui/CheckLst.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/ui/Application.h"

namespace {

// Read once when this file's statics are initialized.
const int kScrollBarSize = GetSystemMetrics(SM_CXVSCROLL);
// The check box column: the glyph and a margin on each side.
const int kCheckWidth = CheckGlyphSize + 2;

int DefaultItemHeight(const TFont& font) {
    const QFontMetrics metrics(font.ToQFont());
    // A row is as tall as the font or the check glyph, whichever is larger, plus two pixels.
    return std::max(metrics.height(), CheckGlyphSize) + 2;
}

}  // namespace

// ---- TCheckListItems ---------------------------------------------------------------------

void TCheckListItems::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TCheckListItems::Changed() {
    // While the update count is nonzero nothing is reported; SetUpdateState(false) sends one
    // notification at the end.
    if (UpdateCount() == 0 && FOwner) FOwner->ItemsChanged();
}

std::string TCheckListItems::Get(int index) const {
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].Text;
}

void TCheckListItems::Put(int index, const std::string& s) {
    CheckIndex(index);
    FItems[static_cast<size_t>(index)].Text = s;
    Changed();
}

TObject* TCheckListItems::GetObject(int index) const {
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].Object;
}

void TCheckListItems::PutObject(int index, TObject* obj) {
    CheckIndex(index);
    // The list does not own objects, and changing one does not notify the owner.
    FItems[static_cast<size_t>(index)].Object = obj;
}

void TCheckListItems::Insert(int index, const std::string& s) {
    // index equal to Count() appends.
    if (index < 0 || index > Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    FItems.insert(FItems.begin() + index, Item{s});
    // A selection at or after the insert point shifts down so the same item stays selected:
    // selection 2 with an insert at 1 becomes 3.
    if (FOwner && FOwner->FItemIndex >= index) ++FOwner->FItemIndex;
    Changed();
}

void TCheckListItems::Delete(int index) {
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
    if (FOwner) {
        // Deleting the selected item clears the selection, and deleting an item above it moves it
        // up by one.
        if (FOwner->FItemIndex == index)
            FOwner->FItemIndex = -1;
        else if (FOwner->FItemIndex > index)
            --FOwner->FItemIndex;
    }
    Changed();
}

void TCheckListItems::Clear() {
    FItems.clear();
    if (FOwner) FOwner->FItemIndex = -1;
    Changed();
}

void TCheckListItems::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    // The item is copied before erase, and newIndex counts positions after the removal. Check
    // state and enabled flag move with it, but the selected index is not adjusted.
    const Item item = FItems[static_cast<size_t>(curIndex)];
    FItems.erase(FItems.begin() + curIndex);
    FItems.insert(FItems.begin() + newIndex, item);
    Changed();
}

void TCheckListItems::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(FItems[static_cast<size_t>(index1)], FItems[static_cast<size_t>(index2)]);
    Changed();
}

void TCheckListItems::SetUpdateState(bool updating) {
    if (!updating) Changed();
}

int TCheckListItems::CompareStrings(std::string_view a, std::string_view b) const { return AnsiCompareText(a, b); }

// ---- TCheckListBox ---------------------------------------------------------------------

TCheckListBox::TCheckListBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 121;
    FHeight = 97;
    FColor = clWindow;
    FParentColor = false;
    FTabStop = true;
    FItems = TCheckListItems::Create(this);
    FItemHeight = DefaultItemHeight(*FFont);
}

TCheckListBox::~TCheckListBox() { FItems->Free(); }

TCheckBoxState TCheckListBox::State(int index) const {
    FItems->CheckIndex(index);
    return FItems->FItems[static_cast<size_t>(index)].State;
}

void TCheckListBox::SetState(int index, TCheckBoxState value) {
    FItems->CheckIndex(index);
    FItems->FItems[static_cast<size_t>(index)].State = value;
    InvalidateRect(ItemRect(index));
}

bool TCheckListBox::ItemEnabled(int index) const {
    FItems->CheckIndex(index);
    return FItems->FItems[static_cast<size_t>(index)].Enabled;
}

void TCheckListBox::SetItemEnabled(int index, bool value) {
    FItems->CheckIndex(index);
    FItems->FItems[static_cast<size_t>(index)].Enabled = value;
    InvalidateRect(ItemRect(index));
}

void TCheckListBox::SetFlat(bool value) {
    FFlat = value;
    Invalidate();
}

void TCheckListBox::SetItemIndex(int value) {
    // Values below -1 or past the end clear the selection.
    if (value < -1 || value >= Count()) value = -1;
    if (value == FItemIndex) return;
    FItemIndex = value;
    Invalidate();
}

// Never less than one, even with a zero height; a partly visible last row is not counted.
int TCheckListBox::VisibleRows() const { return std::max(1, ClientHeight() / std::max(1, FItemHeight)); }

void TCheckListBox::SetTopIndex(int value) {
    // The highest top index keeps the last page full: 20 items with 5 visible rows allow at most
    // 15.
    value = std::clamp(value, 0, std::max(0, Count() - VisibleRows()));
    if (value == FTopIndex) return;
    FTopIndex = value;
    UpdateScrollBar();
    Invalidate();
}

void TCheckListBox::SetItemHeight(int value) {
    if (value <= 0 || value == FItemHeight) return;
    FItemHeight = value;
    // An explicit height is remembered, so later font changes no longer recompute it.
    FItemHeightSet = true;
    ItemsChanged();
}

int TCheckListBox::ItemAtPos(TPoint pos, bool existing) const {
    if (pos.X < 0 || pos.X >= ClientWidth() || pos.Y < 0) return -1;
    // A point left of, right of or above the client area gives -1. Below the last row, existing
    // gives -1, otherwise the last index, which is -1 for an empty list.
    const int index = FTopIndex + pos.Y / std::max(1, FItemHeight);
    if (index < Count()) return index;
    return existing ? -1 : Count() - 1;
}

TRect TCheckListBox::ItemRect(int index) const {
    const int top = (index - FTopIndex) * FItemHeight;
    return Rect(0, top, ClientWidth(), top + FItemHeight);
}

void TCheckListBox::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    NonClientChanged();
}

TRect TCheckListBox::NonClientInsets() const {
    const int edge = ControlBorderWidth(FBorderStyle, FCtl3D);
    TRect ins{edge, edge, edge, edge};
    // The scroll bar sits in the non-client area on the right, so showing it narrows the client
    // area.
    if (FScrollShown) ins.Right += kScrollBarSize;
    return ins;
}

void TCheckListBox::CreateWnd() {
    TCustomControl::CreateWnd();
    FScrollWidget = new QScrollBar(Qt::Vertical, FHandle);
    FScrollWidget->setFocusPolicy(Qt::NoFocus);
    QObject::connect(FScrollWidget, &QScrollBar::valueChanged, [this](int value) {
        // The position travels in the high word of WParam, the shape WndProc decodes; CallGuarded
        // reports exceptions instead of letting them leave the slot.
        CallGuarded(this, [&] { Perform(WM_VSCROLL, SB_THUMBPOSITION | (static_cast<intptr_t>(value) << 16)); });
    });
    UpdateScrollBar();
}

void TCheckListBox::UpdateScrollBar() {
    const int edge = ControlBorderWidth(FBorderStyle, FCtl3D);
    // The full inner height decides on the bar, because the bar changes only the client width.
    const int rowsWithoutBar = std::max(1, (FHeight - 2 * edge) / std::max(1, FItemHeight));
    const bool shown = Count() > rowsWithoutBar;
    if (shown != FScrollShown) {
        FScrollShown = shown;
        // Geometry is rebuilt first because the bar's visibility changes the client width.
        UpdateWidgetGeometry();
    }
    if (!FScrollWidget) return;
    // Signals are blocked so setting the range and value here does not come back as a WM_VSCROLL.
    const QSignalBlocker block(FScrollWidget);
    FScrollWidget->setRange(0, std::max(0, Count() - VisibleRows()));
    FScrollWidget->setPageStep(VisibleRows());
    FScrollWidget->setValue(FTopIndex);
    // The bar spans the inner height along the right border.
    FScrollWidget->setGeometry(FWidth - edge - kScrollBarSize, edge, kScrollBarSize, std::max(0, FHeight - 2 * edge));
    FScrollWidget->setVisible(FScrollShown);
}

void TCheckListBox::ItemsChanged() {
    if (FItemIndex >= Count()) FItemIndex = -1;
    // Clamped directly rather than through SetTopIndex so a shrinking list gets one scroll bar
    // update, the one that follows.
    FTopIndex = std::clamp(FTopIndex, 0, std::max(0, Count() - VisibleRows()));
    UpdateScrollBar();
    Invalidate();
}

void TCheckListBox::BoundsChanged(bool sizeChanged) {
    TCustomControl::BoundsChanged(sizeChanged);
    if (sizeChanged) ItemsChanged();
}

void TCheckListBox::FontChanged() {
    // Only a height that was never set explicitly follows the font.
    if (!FItemHeightSet) FItemHeight = DefaultItemHeight(*FFont);
    TCustomControl::FontChanged();
    ItemsChanged();
}

void TCheckListBox::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_VSCROLL: {
            // The low 16 bits hold the scroll code and the next 16 the thumb position.
            const unsigned code = static_cast<unsigned>(Message.WParam & 0xFFFF);
            const int pos = static_cast<int>((Message.WParam >> 16) & 0xFFFF);
            switch (code) {
                case SB_LINEUP:
                    SetTopIndex(FTopIndex - 1);
                    break;
                case SB_LINEDOWN:
                    SetTopIndex(FTopIndex + 1);
                    break;
                case SB_PAGEUP:
                    SetTopIndex(FTopIndex - VisibleRows());
                    break;
                case SB_PAGEDOWN:
                    SetTopIndex(FTopIndex + VisibleRows());
                    break;
                case SB_THUMBPOSITION:
                case SB_THUMBTRACK:
                    SetTopIndex(pos);
                    break;
                case SB_TOP:
                    SetTopIndex(0);
                    break;
                case SB_BOTTOM:
                    // SetTopIndex clamps Count() down to the last full page.
                    SetTopIndex(Count());
                    break;
                default:
                    break;
            }
            return;
        }
        case WM_MOUSEWHEEL: {
            // One notch is 120, and each notch scrolls three rows, upward for positive values; a
            // delta under 120 scrolls nothing.
            const int steps = static_cast<int>(Message.WParam) / 120;
            for (int i = 0; i < std::abs(steps) * 3; ++i) Perform(WM_VSCROLL, steps > 0 ? SB_LINEUP : SB_LINEDOWN);
            Message.Result = 1;
            return;
        }
        default:
            TCustomControl::WndProc(Message);
    }
}

void TCheckListBox::ClickCheck() {
    if (OnClickCheck) OnClickCheck(this);
}

void TCheckListBox::ToggleClickCheck(int index) {
    if (index < 0 || index >= Count() || !ItemEnabled(index)) return;
    TCheckBoxState state = State(index);
    switch (state) {
        case cbUnchecked:
            // With grayed allowed the cycle is unchecked, grayed, checked; otherwise it alternates
            // between unchecked and checked.
            state = FAllowGrayed ? cbGrayed : cbChecked;
            break;
        case cbChecked:
            state = cbUnchecked;
            break;
        case cbGrayed:
            state = cbChecked;
            break;
    }
    SetState(index, state);
    ClickCheck();
}

void TCheckListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        // Selection is set before the base handler runs so mouse-down handlers see it; the toggle
        // comes afterwards.
        const int index = ItemAtPos({X, Y}, true);
        if (index >= 0) SetItemIndex(index);
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    const int index = ItemAtPos({X, Y}, true);
    // X is measured from the row's left edge, so only clicks within the first kCheckWidth pixels
    // toggle.
    if (index >= 0 && ItemEnabled(index) && X - ItemRect(index).Left < kCheckWidth) ToggleClickCheck(index);
}

void TCheckListBox::KeyDown(uint16_t& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    int index = FItemIndex;
    switch (Key) {
        case VK_UP:
            index = std::max(0, index - 1);
            break;
        case VK_DOWN:
            // With no selection, Up and Down both pick row 0. On an empty list Down and End give
            // -1, which SetItemIndex treats as no selection.
            index = std::min(Count() - 1, index + 1);
            break;
        case VK_HOME:
            index = 0;
            break;
        case VK_END:
            index = Count() - 1;
            break;
        case VK_PRIOR:
            index = std::max(0, index - VisibleRows());
            break;
        case VK_NEXT:
            index = std::min(Count() - 1, index + VisibleRows());
            break;
        default:
            return;
    }
    SetItemIndex(index);
    // Scrolls just far enough to bring the new selection to the top or bottom edge.
    if (index >= 0 && index < FTopIndex)
        SetTopIndex(index);
    else if (index >= FTopIndex + VisibleRows())
        SetTopIndex(index - VisibleRows() + 1);
    // Click fires for each navigation key, even when the selection did not move.
    Click();
}

void TCheckListBox::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    if (Key == ' ' && FItemIndex >= 0) {
        ToggleClickCheck(FItemIndex);
        // Setting the key to zero consumes the space.
        Key = 0;
    }
}

void TCheckListBox::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush().SetColor(FColor);
    canvas.FillRect(ClientRect());
    QPainter* p = canvas.Handle();
    p->setFont(FFont->ToQFont());
    const bool focused = Focused();
    // Only rows starting inside the client height are painted, and the last one may be cut off.
    for (int i = FTopIndex; i < Count() && (i - FTopIndex) * FItemHeight < ClientHeight(); ++i) {
        const TRect r = ItemRect(i);
        const bool selected = i == FItemIndex;
        const TRect box = Bounds(r.Left + 1, r.Top + (r.Height() - CheckGlyphSize) / 2, CheckGlyphSize, CheckGlyphSize);
        const TCheckBoxState state = State(i);
        unsigned flags = DFCS_BUTTONCHECK;
        if (state == cbChecked) flags |= DFCS_CHECKED;
        // Grayed draws as a checked box with the three-state flag.
        if (state == cbGrayed) flags |= DFCS_CHECKED | DFCS_BUTTON3STATE;
        if (!ItemEnabled(i) || !FEnabled) flags |= DFCS_INACTIVE;
        if (FFlat) flags |= DFCS_FLAT;
        DrawFrameControl(canvas, box, DFC_BUTTON, flags);
        const TRect textRect = Rect(r.Left + kCheckWidth, r.Top, r.Right, r.Bottom);
        if (selected) {
            canvas.Brush().SetColor(clHighlight);
            canvas.FillRect(textRect);
        }
        // Selected text uses the highlight text color even when the item or control is disabled.
        p->setPen(ToQColor(selected ? clHighlightText : (ItemEnabled(i) && FEnabled ? FFont->Color() : clGrayText)));
        p->drawText(QRect(textRect.Left + 2, textRect.Top, textRect.Width() - 2, textRect.Height()),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(FItems->Get(i)));
        if (selected && focused) {
            QPen dots(ToQColor(clHighlightText));
            dots.setStyle(Qt::DotLine);
            dots.setWidth(0);
            p->setPen(dots);
            p->setBrush(Qt::NoBrush);
            // The dotted focus frame lies inside the highlight, one pixel short on the right and
            // bottom.
            p->drawRect(QRect(textRect.Left, textRect.Top, textRect.Width() - 1, textRect.Height() - 1));
        }
    }
}

void TCheckListBox::PaintNonClient(TCanvas& Canvas) {
    // The border covers the whole control bounds, while the scroll bar is a separate child widget
    // placed inside it.
    DrawControlBorder(Canvas, Rect(0, 0, FWidth, FHeight), FBorderStyle, FCtl3D);
}
