/*
 * Implements the base control tree: TControl keeps bounds, visibility, colour, font and event
 * hooks, and TWinControl adds a QWidget handle, child lists and message routing. Graphic children
 * live in FControls, and windowed children in FWinControls and FTabList; Controls() indexes the
 * graphic ones first. Widgets are created lazily by HandleNeeded, parent first, and CreateHandle
 * recurses into windowed children. Destruction detaches the bridge objects before widgets are
 * deleted. Bounds pass through TSizeConstraints::Apply and then ApplyBounds, which invalidates,
 * snapshots anchor data and asks the parent to realign.
 */
#include "platform/ui/Controls.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Menus.h"
#include "platform/ui/WidgetBridge.h"

namespace {

TMouse gMouse;

// Removes every occurrence of the item and does nothing if it is absent.
template <class T>
void EraseFrom(std::vector<T*>& list, const TControl* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

TMouse* const Mouse = &gMouse;

std::vector<TWinControl*>& TopLevelRegistry() {
    // A function-local static, so the registry exists on first use regardless of static
    // initialisation order.
    static std::vector<TWinControl*> registry;
    return registry;
}

void RaiseTopLevel(TWinControl* control) {
    auto& registry = TopLevelRegistry();
    // Erasing before appending keeps at most one entry per control, with the most recently raised
    // control last.
    EraseFrom(registry, control);
    registry.push_back(control);
}

// ---- TSizeConstraints -------------------------------------------------------

void TSizeConstraints::Changed() {
    // Re-applying the current bounds through SetBounds makes new limits take effect at once. This
    // is skipped while the control is being destroyed.
    if (OnChange) OnChange(this);
    if (FControl && !FControl->IsDestroying())
        FControl->SetBounds(FControl->Left(), FControl->Top(), FControl->Width(), FControl->Height());
}

void TSizeConstraints::SetMinWidth(int value) {
    if (value == FMinWidth) return;
    FMinWidth = value;
    // A maximum of 0 means unlimited. Raising the minimum above a set maximum pushes the maximum
    // up: minimum 200 with maximum 150 makes the maximum 200.
    if (FMaxWidth > 0 && FMaxWidth < value) FMaxWidth = value;
    Changed();
}

void TSizeConstraints::SetMinHeight(int value) {
    if (value == FMinHeight) return;
    FMinHeight = value;
    if (FMaxHeight > 0 && FMaxHeight < value) FMaxHeight = value;
    Changed();
}

void TSizeConstraints::SetMaxWidth(int value) {
    if (value == FMaxWidth) return;
    FMaxWidth = value;
    // Lowering the maximum below the minimum pulls the minimum down. Setting it to 0 removes the
    // limit and leaves the minimum alone.
    if (value > 0 && FMinWidth > value) FMinWidth = value;
    Changed();
}

void TSizeConstraints::SetMaxHeight(int value) {
    if (value == FMaxHeight) return;
    FMaxHeight = value;
    if (value > 0 && FMinHeight > value) FMinHeight = value;
    Changed();
}

void TSizeConstraints::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TSizeConstraints*>(source);
    if (!other) {
        inherited::Assign(source);
        return;
    }
    // All four values are copied without the setters' cross-adjustment, and then Changed runs
    // once.
    FMinWidth = other->FMinWidth;
    FMinHeight = other->FMinHeight;
    FMaxWidth = other->FMaxWidth;
    FMaxHeight = other->FMaxHeight;
    Changed();
}

void TSizeConstraints::Apply(int& width, int& height) const {
    // The maximum is applied before the minimum, so the minimum wins a conflict: max 100, min 150
    // and width 300 gives 100 and then 150. Negative sizes end at 0.
    if (FMaxWidth > 0 && width > FMaxWidth) width = FMaxWidth;
    if (FMinWidth > 0 && width < FMinWidth) width = FMinWidth;
    if (FMaxHeight > 0 && height > FMaxHeight) height = FMaxHeight;
    if (FMinHeight > 0 && height < FMinHeight) height = FMinHeight;
    width = std::max(0, width);
    height = std::max(0, height);
}

// ---- TControl -----------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    FConstraints = TSizeConstraints::Create(this);
    FFont = TFont::Create();
    FParentColor = true;
    // Any direct font edit detaches the control from its parent's font.
    FFont->OnChange = [this](TObject*) {
        FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl() {
    if (FFont) FFont->Free();
    if (FConstraints) FConstraints->Free();
}

void TControl::Destroy() {
    // The drag manager forgets the control before it leaves its parent.
    TDragManager::Instance().ControlDestroyed(this);
    SetParent(nullptr);
    inherited::Destroy();
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
    inherited::Notification(AComponent, Operation);
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    // The parent's RemoveControl and InsertControl set FParent. Moving a control makes it leave
    // the old parent before joining the new one.
    if (FParent) FParent->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    FConstraints->Apply(AWidth, AHeight);
    ApplyBounds(ALeft, ATop, AWidth, AHeight);
}

bool TControl::ApplyBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Returns false when nothing changed.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return false;
    const bool sizeChanged = AWidth != FWidth || AHeight != FHeight;
    // Graphic controls invalidate their old rect on the parent before moving; BoundsChanged then
    // invalidates the new one.
    if (!IsWindowed() && FParent) FParent->InvalidateRect(BoundsRect());
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged(sizeChanged);
    // While FAnchorMove is set, the stored anchor rules and the parent's alignment are left
    // untouched.
    if (!FAnchorMove) {
        UpdateAnchorRules();
        RequestAlign();
    }
    // OnResize fires only for size changes.
    if (sizeChanged && !IsDestroying()) Resize();
    return true;
}

void TControl::BoundsChanged(bool) {
    if (FParent) FParent->InvalidateRect(BoundsRect());
}

void TControl::RequestAlign() {
    // Every move asks the parent to realign: aligned neighbours and a scroll
    // range may depend on it.
    if (FParent && !FParent->IsDestroying()) FParent->AlignControl(this);
}

TRect TControl::ParentClientRectForAnchors() const { return FParent ? FParent->ClientRect() : TRect{}; }

void TControl::UpdateAnchorRules() {
    if (!FParent) {
        FAnchorRulesValid = false;
        return;
    }
    const TRect parentRect = ParentClientRectForAnchors();
    // Snapshots the current bounds and the parent's client size; without a parent the rules are
    // marked invalid.
    FAnchorBounds = BoundsRect();
    FAnchorParentSize = {parentRect.Width(), parentRect.Height()};
    FAnchorRulesValid = true;
}

// The non-client extra is kept: width 100 with client 96 and SetClientWidth(200) gives a width of
// 204.
void TControl::SetClientWidth(int value) { SetWidth(value + (FWidth - ClientWidth())); }

void TControl::SetClientHeight(int value) { SetHeight(value + (FHeight - ClientHeight())); }

TPoint TControl::ClientOrigin() const {
    // Origins add each ancestor's offset. TWinControl's override also adds its own non-client
    // insets.
    if (!FParent) return {FLeft, FTop};
    const TPoint origin = FParent->ClientOrigin();
    return {origin.X + FLeft, origin.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint p) const {
    const TPoint origin = ClientOrigin();
    return {p.X + origin.X, p.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    const TPoint origin = ClientOrigin();
    return {p.X - origin.X, p.Y - origin.Y};
}

TPoint TControl::ClientToParent(TPoint p, TWinControl* AParent) const {
    if (!AParent) AParent = FParent;
    if (!AParent) throw EInvalidOperation("Control has no parent window");
    // Both conversions pass through screen coordinates, so AParent may be any ancestor. Both throw
    // when there is no parent.
    return AParent->ScreenToClient(ClientToScreen(p));
}

TPoint TControl::ParentToClient(TPoint p, TWinControl* AParent) const {
    if (!AParent) AParent = FParent;
    if (!AParent) throw EInvalidOperation("Control has no parent window");
    return ScreenToClient(AParent->ClientToScreen(p));
}

void TControl::SetAlign(TAlign value) {
    if (value == FAlign) return;
    const TAlign old = FAlign;
    FAlign = value;
    // Alignment resets the anchors to the sides it binds: alTop anchors left, top and right, and
    // alClient and the remaining aligns anchor all four sides.
    FAnchors = value == alNone || value == alCustom ? TAnchors{akLeft, akTop}
               : value == alTop                     ? TAnchors{akLeft, akTop, akRight}
               : value == alBottom                  ? TAnchors{akLeft, akRight, akBottom}
               : value == alLeft                    ? TAnchors{akLeft, akTop, akBottom}
               : value == alRight                   ? TAnchors{akTop, akRight, akBottom}
                                                    : TAnchors{akLeft, akTop, akRight, akBottom};
    if (old != alNone || value != alNone)
        if (FParent && !FParent->IsDestroying()) FParent->AlignControl(this);
}

void TControl::SetAnchors(TAnchors value) {
    if (value == FAnchors) return;
    FAnchors = value;
    // New anchors are rebased on the current bounds and the parent's size.
    UpdateAnchorRules();
}

void TControl::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    if (value) AdjustSize();
}

void TControl::AdjustSize() {}

bool TControl::Showing() const {
    if (!FVisible) return false;
    // A control shows only if it and each ancestor are visible, so a parentless TControl never
    // shows.
    return FParent && FParent->Showing();
}

void TControl::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    VisibleChanged();
}

void TControl::VisibleChanged() {
    if (FParent) {
        FParent->InvalidateRect(BoundsRect());
        if (!FParent->IsDestroying()) FParent->AlignControl(this);
    }
}

void TControl::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetColor(TColor value) {
    // ParentColor is cleared even when the colour does not change.
    FParentColor = false;
    if (value == FColor) return;
    FColor = value;
    ColorChanged();
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::SetParentColor(bool value) {
    if (value == FParentColor) return;
    FParentColor = value;
    // Turning ParentColor on copies the parent's colour; turning it off keeps the current colour.
    if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (FParentColor && FParent && FParent->Color() != FColor) {
        FColor = FParent->Color();
        ColorChanged();
    }
}

void TControl::SetParentFont(bool value) {
    if (value == FParentFont) return;
    FParentFont = value;
    if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent || FFont->SameAs(FParent->Font())) return;
    // Assign fires the font's OnChange, which clears FParentFont and runs FontChanged; the next
    // line restores the flag.
    FFont->Assign(FParent->Font());
    FParentFont = true;
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetText(const std::string& value) {
    if (value == FText) return;
    FText = value;
    TextChanged();
}

void TControl::TextChanged() { Invalidate(); }

void TControl::SetPopupMenu(TPopupMenu* value) {
    if (value == FPopupMenu) return;
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = value;
    // The free notification lets Notification clear FPopupMenu when the menu is freed.
    if (value) value->FreeNotification(this);
}

// Z-order is list order, with the last control painted on top. A windowed control also raises its
// widget.
void TControl::BringToFront() {
    if (!FParent) return;
    if (IsWindowed()) {
        auto* self = static_cast<TWinControl*>(this);
        auto& list = FParent->FWinControls;
        EraseFrom(list, this);
        list.push_back(self);
        if (self->FHandle) self->FHandle->raise();
    } else {
        auto& list = FParent->FControls;
        EraseFrom(list, this);
        list.push_back(this);
        Invalidate();
    }
}

void TControl::SendToBack() {
    if (!FParent) return;
    if (IsWindowed()) {
        auto* self = static_cast<TWinControl*>(this);
        auto& list = FParent->FWinControls;
        EraseFrom(list, this);
        list.insert(list.begin(), self);
        if (self->FHandle) self->FHandle->lower();
    } else {
        auto& list = FParent->FControls;
        EraseFrom(list, this);
        list.insert(list.begin(), this);
        Invalidate();
    }
}

void TControl::Invalidate() {
    // Graphic controls have no widget, so they repaint their area on the parent.
    if (FParent) FParent->InvalidateRect(BoundsRect());
}

void TControl::Update() {
    if (FParent) FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_RELEASE:
            // CM_RELEASE frees the control; other messages are ignored at this level.
            Free();
            break;
        default:
            break;
    }
}

intptr_t TControl::Perform(unsigned Msg, intptr_t WParam, intptr_t LParam) {
    // Dispatch is synchronous, and the result comes from Message.Result, which starts at 0.
    TMessage message{Msg, WParam, LParam, 0};
    WndProc(message);
    return message.Result;
}

bool TControl::HitTest(int, int) { return true; }

void TControl::BeginDrag(bool Immediate, int Threshold) {
    // A negative threshold means the mouse's default threshold.
    if (Threshold < 0) Threshold = Mouse->DragThreshold();
    TDragManager::Instance().BeginDrag(this, Immediate, Threshold);
}

void TControl::BeginAutoDrag() { BeginDrag(Mouse->DragImmediate(), Mouse->DragThreshold()); }

void TControl::EndDrag(bool Drop) {
    if (Dragging()) TDragManager::Instance().EndDrag(Drop);
}

bool TControl::Dragging() const { return TDragManager::Instance().Source() == this; }

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    // Without a handler the drop is refused; the handler starts with Accept set to true.
    Accept = false;
    if (OnDragOver) {
        Accept = true;
        OnDragOver(this, Source, X, Y, State, Accept);
    }
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
    if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
    if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

void TControl::DoStartDrag() {
    if (OnStartDrag) OnStartDrag(this);
}

TPopupMenu* TControl::GetPopupMenu() { return FPopupMenu; }

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
    if (OnContextPopup) OnContextPopup(this, MousePos, Handled);
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

bool TControl::ContextPopupAt(TPoint screenPos) {
    bool handled = false;
    // OnContextPopup may claim the event. Otherwise an AutoPopup menu opens at the screen point
    // with this control as its PopupComponent. Returns whether anything handled the event.
    DoContextPopup(ScreenToClient(screenPos), handled);
    if (handled) return true;
    TPopupMenu* menu = GetPopupMenu();
    if (!menu || !menu->AutoPopup()) return false;
    menu->SetPopupComponent(this);
    menu->Popup(screenPos.X, screenPos.Y);
    return true;
}

// ---- TWinControl --------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() = default;

void TWinControl::Destroy() {
    // Frame tracking and the foreign-window watch stop first, and then the widgets of the whole
    // subtree are released.
    StopFrameTrack(this);
    DropParentWindow();
    DestroyWindowHandle();
    while (ControlCount() > 0) {
        TControl* child = Controls(ControlCount() - 1);
        if (child->IsWindowed()) {
            EraseFrom(FWinControls, child);
            EraseFrom(FTabList, child);
        } else {
            EraseFrom(FControls, child);
        }
        // FParent is cleared before Free, so the child's own Destroy finds no parent and does not
        // call back into RemoveControl.
        child->FParent = nullptr;
        if (FMouseCapture == child) FMouseCapture = nullptr;
        child->Free();
    }
    inherited::Destroy();
}

TControl* TWinControl::Controls(int index) const {
    const int graphic = static_cast<int>(FControls.size());
    if (index < 0 || index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // Graphic children come first: with 2 graphic and 3 windowed children, index 3 is
    // FWinControls[1].
    return index < graphic ? FControls[static_cast<size_t>(index)] : FWinControls[static_cast<size_t>(index - graphic)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
    // Returns true for the control itself and for any descendant.
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) {
    auto hits = [&](TControl* c) {
        if (!c->Visible() || (!c->Enabled() && !allowDisabled)) return false;
        if (!PtInRect(c->BoundsRect(), pos)) return false;
        return c->HitTest(pos.X - c->Left(), pos.Y - c->Top());
    };
    // Windowed children are checked before graphic ones, each list topmost first. Hidden controls
    // never match, disabled ones match only with allowDisabled, and HitTest gets control-local
    // coordinates.
    if (allowWinControls)
        for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it)
            if (hits(*it)) return *it;
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if (hits(*it)) return *it;
    return nullptr;
}

void TWinControl::InsertControl(TControl* AControl) {
    // FParent is set first, so the font, colour and anchor updates below read the new parent.
    AControl->FParent = this;
    if (AControl->IsWindowed()) {
        auto* child = static_cast<TWinControl*>(AControl);
        FWinControls.push_back(child);
        FTabList.push_back(child);
    } else {
        FControls.push_back(AControl);
    }
    AControl->ParentFontChanged();
    AControl->ParentColorChanged();
    AControl->UpdateAnchorRules();
    if (AControl->IsWindowed()) {
        auto* child = static_cast<TWinControl*>(AControl);
        // A windowed child gets its widget at once when this control already has one.
        if (HandleAllocated()) child->CreateHandle();
        UpdateTabChain();
    } else {
        AControl->Invalidate();
    }
    AlignControl(AControl);
}

void TWinControl::RemoveControl(TControl* AControl) {
    if (FMouseCapture == AControl) FMouseCapture = nullptr;
    if (AControl->IsWindowed()) {
        auto* child = static_cast<TWinControl*>(AControl);
        // A child being destroyed releases its own widget.
        if (!child->IsDestroying()) child->DestroyHandle();
        EraseFrom(FWinControls, AControl);
        EraseFrom(FTabList, AControl);
    } else {
        // The graphic control's area is repainted before it leaves the list.
        InvalidateRect(AControl->BoundsRect());
        EraseFrom(FControls, AControl);
    }
    AControl->FParent = nullptr;
    if (!IsDestroying()) Realign();
}

QWidget* TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

QWidget* TWinControl::ClientHandle() {
    HandleNeeded();
    return FClientHandle;
}

void TWinControl::HandleNeeded() {
    // A control being freed gets no new window.
    if (FHandle || IsDestroying()) return;
    // The parent's widget is created first, so the child has a client widget to attach to. Parent
    // creation may already have created this one, hence the second check.
    if (FParent) FParent->HandleNeeded();
    if (!FHandle) CreateHandle();
}

void TWinControl::CreateHandle() {
    // FCreatingHandle blocks re-entry during CreateWnd and is reset on an exception, so a later
    // attempt can retry.
    if (FHandle || FCreatingHandle) return;
    FCreatingHandle = true;
    try {
        CreateWnd();
    } catch (...) {
        FCreatingHandle = false;
        throw;
    }
    FCreatingHandle = false;
    // Windowed children get widgets in list order, and then the tab chain is rebuilt.
    for (size_t i = 0; i < FWinControls.size(); ++i) FWinControls[i]->CreateHandle();
    UpdateTabChain();
}

void TWinControl::CreateWnd() {
    // The parent widget is the parent's client widget, or else the foreign FParentWindow. With
    // neither, the widget becomes a frameless top-level window.
    QWidget* parentWidget = FParent ? FParent->FClientHandle : FParentWindow;
    FHandle = CreateWidget();
    // A CreateWidget that sets no separate client uses the handle itself.
    if (!FClientHandle) FClientHandle = FHandle;
    if (parentWidget)
        FHandle->setParent(parentWidget);
    else
        FHandle->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // A control inside a foreign widget is a root of our control tree as
    // well: the drag manager looks for targets there too.
    if (!FParent) RaiseTopLevel(this);
    InitWidget();
    UpdateWidgetGeometry();
    // The widget is shown only when attached to some parent widget and FVisible is set.
    FHandle->setVisible(parentWidget != nullptr && FVisible);
}

QWidget* TWinControl::CreateWidget() {
    // The outer frame carries the non-client area, and the inner client holds the children and
    // takes focus through the focus proxy.
    auto* outer = new TBridge<QWidget>(this, TWidgetRole::Frame);
    auto* inner = new TBridge<QWidget>(this, TWidgetRole::Client, outer);
    outer->setAttribute(Qt::WA_OpaquePaintEvent);
    inner->setAttribute(Qt::WA_OpaquePaintEvent);
    inner->setMouseTracking(true);
    outer->setMouseTracking(true);
    outer->setFocusProxy(inner);
    FClientHandle = inner;
    return outer;
}

void TWinControl::InitWidget() {
    FHandle->setFont(FFont->ToQFont());
    FHandle->setEnabled(FEnabled);
    FClientHandle->setFocusPolicy(FTabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    // Children release their widgets first; DestroyWindowHandle differs by recursing even when
    // this control has no widget.
    for (size_t i = 0; i < FWinControls.size(); ++i) FWinControls[i]->DestroyHandle();
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    if (!FHandle) return;
    QWidget* widget = FHandle;
    FHandle = nullptr;
    FClientHandle = nullptr;
    ReleaseWidget(widget);
}

void TWinControl::DestroyWindowHandle() {
    for (size_t i = 0; i < FWinControls.size(); ++i) FWinControls[i]->DestroyWindowHandle();
    if (!FHandle) return;
    QWidget* widget = FHandle;
    FHandle = nullptr;
    FClientHandle = nullptr;
    ReleaseWidget(widget);
}

void TWinControl::ReleaseWidget(QWidget* widget) {
    // The registry entry goes and each bridge is detached before deletion, so the widgets reach no
    // control afterwards.
    if (auto* bridge = dynamic_cast<IControlWidget*>(widget)) EraseFrom(TopLevelRegistry(), bridge->Control());
    if (auto* bridge = dynamic_cast<IControlWidget*>(widget)) bridge->Detach();
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (auto* bridge = dynamic_cast<IControlWidget*>(child)) bridge->Detach();
    widget->hide();
    // Deletion is deferred while an event is being dispatched, or while the widget contains the
    // focus widget, so no widget is deleted under a handler still running on the stack.
    if (EventDispatchDepth() > 0 || (QApplication::instance() && widget->isAncestorOf(QApplication::focusWidget())))
        widget->deleteLater();
    else
        delete widget;
}

void TWinControl::SetParentWindow(QWidget* value) {
    if (value == FParentWindow) return;
    // The move case is a widget with no control parent that switches from one foreign window to
    // another: it is reparented in place. Otherwise a parentless control's widget is destroyed and
    // recreated when visible.
    const bool move = FHandle && !FParent && FParentWindow && value;
    if (!move && !FParent) DestroyHandle();
    DropParentWindow();
    if (!value) return;
    FParentWindow = value;
    // The watch is a child of the foreign window, so Qt destroys it with that window and fires
    // destroyed.
    FParentWindowWatch = new QObject(value);
    QObject::connect(FParentWindowWatch, &QObject::destroyed, [this] {
        // The parent window is being deleted: the control's widget goes
        // first, through the control.
        FParentWindowWatch = nullptr;
        FParentWindow = nullptr;
        if (!FParent) DestroyHandle();
    });
    if (FParent) return;
    if (move) {
        FHandle->setParent(value);
        UpdateWidgetGeometry();
        FHandle->setVisible(FVisible);
    } else if (FVisible) {
        HandleNeeded();
    }
}

void TWinControl::DropParentWindow() {
    FParentWindow = nullptr;
    if (!FParentWindowWatch) return;
    QObject* watch = FParentWindowWatch;
    FParentWindowWatch = nullptr;
    // Disconnecting first keeps the destroyed handler from running when the watch is deleted here.
    QObject::disconnect(watch, &QObject::destroyed, nullptr, nullptr);
    delete watch;
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    DestroyHandle();
    // Recreates this widget and, through CreateHandle, those of its windowed children.
    HandleNeeded();
}

int TWinControl::ClientWidth() const {
    const TRect ins = NonClientInsets();
    // The client size is the size minus NonClientInsets, never negative.
    return std::max(0, FWidth - ins.Left - ins.Right);
}

int TWinControl::ClientHeight() const {
    const TRect ins = NonClientInsets();
    return std::max(0, FHeight - ins.Top - ins.Bottom);
}

TPoint TWinControl::ClientOrigin() const {
    TPoint base = TControl::ClientOrigin();
    // A parentless control in a foreign window maps its position through that window to screen
    // coordinates.
    if (!FParent && FParentWindow) {
        const QPoint global = FParentWindow->mapToGlobal(QPoint(FLeft, FTop));
        base = {global.x(), global.y()};
    }
    const TRect ins = NonClientInsets();
    return {base.X + ins.Left, base.Y + ins.Top};
}

bool TWinControl::Showing() const {
    if (FParent || !FParentWindow) return TControl::Showing();
    // A control hosted in a foreign window shows when its widget is visible.
    return FVisible && FHandle && FHandle->isVisible();
}

void TWinControl::SetBorderWidth(int value) {
    if (value == FBorderWidth) return;
    FBorderWidth = value;
    Realign();
    Invalidate();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    FConstraints->Apply(AWidth, AHeight);
    // WindowPosChanging may still adjust the constrained values. WindowPosChanged runs only if
    // something changed, and both are skipped during destruction.
    if (!IsDestroying()) WindowPosChanging(ALeft, ATop, AWidth, AHeight);
    if (ApplyBounds(ALeft, ATop, AWidth, AHeight) && !IsDestroying()) WindowPosChanged();
}

void TWinControl::WindowPosChanging(int&, int&, int&, int&) {}

void TWinControl::BoundsChanged(bool sizeChanged) {
    // This replaces the base parent invalidation: the widget moves itself, and a size change
    // realigns the children.
    UpdateWidgetGeometry();
    if (sizeChanged && !IsDestroying()) Realign();
}

void TWinControl::UpdateWidgetGeometry() {
    if (!FHandle) return;
    FHandle->setGeometry(FLeft, FTop, FWidth, FHeight);
    if (FClientHandle != FHandle) {
        const TRect ins = NonClientInsets();
        // The client widget sits at the insets inside the frame widget.
        FClientHandle->setGeometry(ins.Left, ins.Top, ClientWidth(), ClientHeight());
    }
}

void TWinControl::NonClientChanged() {
    UpdateWidgetGeometry();
    if (FHandle) FHandle->update();
    Realign();
}

void TWinControl::VisibleChanged() {
    // Visibility follows FVisible only once the widget is attached; a widget with no parent stays
    // hidden.
    if (FHandle && (FParent || FParentWindow)) FHandle->setVisible(FVisible);
    TControl::VisibleChanged();
}

void TWinControl::EnabledChanged() {
    if (FHandle) FHandle->setEnabled(FEnabled);
    Invalidate();
}

void TWinControl::FontChanged() {
    if (FHandle) FHandle->setFont(FFont->ToQFont());
    // Only children still following the parent font or colour take the new value.
    for (TControl* child : FControls) child->ParentFontChanged();
    for (TWinControl* child : FWinControls) child->ParentFontChanged();
    Invalidate();
}

void TWinControl::ParentFontChanged() { TControl::ParentFontChanged(); }

void TWinControl::ColorChanged() {
    for (TControl* child : FControls) child->ParentColorChanged();
    for (TWinControl* child : FWinControls) child->ParentColorChanged();
    Invalidate();
}

void TWinControl::ParentColorChanged() { TControl::ParentColorChanged(); }

void TWinControl::Invalidate() {
    if (FHandle) FHandle->update();
    if (FClientHandle && FClientHandle != FHandle) FClientHandle->update();
}

void TWinControl::InvalidateRect(const TRect& r) {
    // The rect is in client coordinates; an empty rect is ignored.
    if (FClientHandle && !r.IsEmpty()) FClientHandle->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void TWinControl::Update() {
    // Repaints at once rather than queuing an update.
    if (FHandle) FHandle->repaint();
}

void TWinControl::Repaint() {
    if (FHandle) {
        FHandle->update();
        FHandle->repaint();
    }
}

// ---- border style ---------------------------------------------------------------

void TWinControl::SetBevelKind(TBevelKind value) { FBevelKind = value; }

void TWinControl::SetCtl3D(bool value) {
    if (value == FCtl3D) return;
    FCtl3D = value;
    NonClientChanged();
}

// ---- messages -------------------------------------------------------------------

void TWinControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_SETFOCUS:
            DoEnter();
            // OnEnter runs first, and then each ancestor is told which control took focus.
            for (TWinControl* p = FParent; p; p = p->FParent) p->ChildGotFocus(this);
            break;
        case WM_KILLFOCUS:
            DoExit();
            break;
        case WM_ERASEBKGND: {
            // WParam carries a TCanvas pointer, and a Result of 1 marks the background as erased.
            auto* canvas = reinterpret_cast<TCanvas*>(Message.WParam);
            canvas->Brush().SetColor(FColor);
            canvas->Brush().SetStyle(bsSolid);
            canvas->FillRect(ClientRect());
            Message.Result = 1;
            break;
        }
        case WM_KEYDOWN:
        case WM_KEYUP: {
            // LParam carries the shift state of the key event.
            uint16_t key = static_cast<uint16_t>(Message.WParam);
            const TShiftState shift = TShiftState::FromBits(static_cast<uint64_t>(Message.LParam));
            if (Message.Msg == WM_KEYDOWN)
                KeyDown(key, shift);
            else
                KeyUp(key, shift);
            // The key is written back, so handlers can change it or zero it for the sender.
            Message.WParam = key;
            break;
        }
        case WM_CHAR: {
            char key = static_cast<char>(Message.WParam);
            KeyPress(key);
            Message.WParam = static_cast<unsigned char>(key);
            break;
        }
        case WM_NCPAINT:
            if (FHandle) FHandle->update();
            break;
        case WM_NCLBUTTONDOWN:
            // WParam holds the hit-test code and LParam the point.
            StartFrameTrack(this, static_cast<int>(Message.WParam), LParamToPoint(Message.LParam));
            break;
        case WM_MOUSEWHEEL:
            // Wheel messages go to the parent, and its result is passed back.
            if (FParent) Message.Result = FParent->Perform(Message.Msg, Message.WParam, Message.LParam);
            break;
        default:
            TControl::WndProc(Message);
            break;
    }
}

// ---- painting -------------------------------------------------------------------

void TWinControl::PaintWindow(TCanvas&) {}

void TWinControl::PaintControls(TCanvas& Canvas) {
    QPainter* painter = Canvas.Handle();
    // A copy is iterated, so a Paint that changes the children cannot break the loop. Each graphic
    // child is translated and clipped to its bounds, with a canvas using its font.
    const std::vector<TControl*> controls = FControls;
    for (TControl* c : controls) {
        if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
        auto* graphic = dynamic_cast<TGraphicControl*>(c);
        if (!graphic) continue;
        painter->save();
        painter->translate(c->Left(), c->Top());
        painter->setClipRect(QRect(0, 0, c->Width(), c->Height()), Qt::IntersectClip);
        {
            TCanvas childCanvas(painter);
            childCanvas.Font().Assign(c->Font());
            graphic->FCanvas = &childCanvas;
            try {
                graphic->Paint();
            } catch (...) {
                // FCanvas is set only during Paint, and the painter state is restored even if
                // Paint throws.
                graphic->FCanvas = nullptr;
                painter->restore();
                throw;
            }
            graphic->FCanvas = nullptr;
        }
        painter->restore();
    }
}

void TWinControl::PaintNonClient(TCanvas&) {}

// The default hit-test reports the whole non-client area as border.
int TWinControl::NonClientHitTest(TPoint) { return HTBORDER; }

// ---- TCustomControl / TGraphicControl -------------------------------------------

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

void TCustomControl::Paint() {}

void TCustomControl::PaintWindow(TCanvas& Canvas) {
    // Paint reaches the canvas through FCanvas only for the duration of the call.
    FCanvas = &Canvas;
    try {
        Paint();
    } catch (...) {
        FCanvas = nullptr;
        throw;
    }
    FCanvas = nullptr;
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

void TGraphicControl::Paint() {}

// ---- look-ups -------------------------------------------------------------------

TWinControl* FindControl(QWidget* widget) {
    // Walks up the parent widgets to the first bridge; returns nullptr for widgets that belong to
    // no control.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* bridge = dynamic_cast<IControlWidget*>(w)) return bridge->Control();
    return nullptr;
}
