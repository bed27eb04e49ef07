/*
 * Provides the screen metrics, the scroll-bar logic shared by scroll boxes and forms, and form
 * behaviour. A scrolling control's size is its content range; positions scroll the children
 * through ScrollBy. Bar visibility is decided in UpdateScrollBars, and the Qt scroll-bar widgets
 * are kept in sync by PlaceScrollBars. Alignment, range and visibility feed each other until the
 * bars settle. Forms add placement on first show, an event loop for modal showing that ends when a
 * modal result is set, close handling through OnCloseQuery and OnClose, and their own caption,
 * frame, close button and hit testing.
 */
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/WidgetBridge.h"

namespace {

TScreen gScreen;

// Read once when the file's statics are initialised and used as both the width of the vertical bar
// and the height of the horizontal one.
const int kScrollBarSize = GetSystemMetrics(SM_CXVSCROLL);

}  // namespace

TScreen* const Screen = &gScreen;

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }

int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

TCustomForm* GetParentForm(TControl* control) {
    // Walks to the outermost ancestor. The result is null if that ancestor is not a form.
    if (!control) return nullptr;
    while (control->Parent()) control = control->Parent();
    return dynamic_cast<TCustomForm*>(control);
}

// ---- TControlScrollBar ------------------------------------------------------------

void TControlScrollBar::SetPosition(int value) { FControl->ScrollBarMoved(FKind, value); }

void TControlScrollBar::SetRange(int value) {
    if (value == FRange) return;
    // A negative range is stored as 0. Children are realigned only when the new range changes
    // which bars are shown.
    FRange = std::max(0, value);
    if (FControl->UpdateScrollBars()) FControl->Realign();
}

void TControlScrollBar::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    FControl->Realign();
}

// ---- TScrollingWinControl ------------------------------------------------------------

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner), FHorzScrollBar(this, sbHorizontal), FVertScrollBar(this, sbVertical) {}

TScrollingWinControl::~TScrollingWinControl() = default;

TRect TScrollingWinControl::NonClientInsets() const {
    TRect ins = FrameInsets();
    // Shown bars take strips on the right and bottom, so the client area shrinks by the bar size.
    if (FVertScrollBar.FShown) ins.Right += kScrollBarSize;
    if (FHorzScrollBar.FShown) ins.Bottom += kScrollBarSize;
    return ins;
}

void TScrollingWinControl::SetAutoScroll(bool value) {
    if (value == FAutoScroll) return;
    FAutoScroll = value;
    Realign();
}

void TScrollingWinControl::CreateWnd() {
    TWinControl::CreateWnd();
    // Both bars are children of the outer widget and never take focus. They start hidden;
    // PlaceScrollBars shows them when needed.
    FHorzWidget = new QScrollBar(Qt::Horizontal, FHandle);
    FVertWidget = new QScrollBar(Qt::Vertical, FHandle);
    for (QScrollBar* bar : {FHorzWidget, FVertWidget}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    QObject::connect(FHorzWidget, &QScrollBar::valueChanged,
                     [this](int value) { CallGuarded(this, [&] { ScrollBarMoved(sbHorizontal, value); }); });
    QObject::connect(FVertWidget, &QScrollBar::valueChanged,
                     [this](int value) { CallGuarded(this, [&] { ScrollBarMoved(sbVertical, value); }); });
    PlaceScrollBars();
}

// Copies each bar's range, page, step and position into its Qt widget and places it beside the
// client area, inside the frame. The widget's maximum is the range minus one page; for example,
// range 500 with a 200-pixel client gives 0..300.
void TScrollingWinControl::PlaceScrollBars() {
    if (!FHandle || !FHorzWidget) return;
    const TRect frame = FrameInsets();
    const int clientW = ClientWidth();
    const int clientH = ClientHeight();
    for (TControlScrollBar* bar : {&FHorzScrollBar, &FVertScrollBar}) {
        QScrollBar* widget = bar->FKind == sbHorizontal ? FHorzWidget : FVertWidget;
        // Blocks valueChanged while syncing, so setValue does not re-enter ScrollBarMoved.
        const QSignalBlocker block(widget);
        const int page = bar->FKind == sbHorizontal ? clientW : clientH;
        widget->setRange(0, std::max(0, bar->FRange - page));
        widget->setPageStep(std::max(1, page));
        widget->setSingleStep(bar->FIncrement);
        widget->setValue(bar->FPosition);
        widget->setTracking(true);
        if (bar->FKind == sbHorizontal)
            widget->setGeometry(frame.Left, frame.Top + clientH, clientW, kScrollBarSize);
        else
            widget->setGeometry(frame.Left + clientW, frame.Top, kScrollBarSize, clientH);
        widget->setVisible(bar->FShown);
    }
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    TWinControl::AlignControls(AControl, Rect);
    // Showing a bar shrinks the client area, which can change the layout and so the range.
    // Alignment is repeated up to three times until the bars stop changing.
    for (int pass = 0; pass < 3; ++pass) {
        CalcAutoRange();
        if (!UpdateScrollBars()) break;
        TRect again = ClientRect();
        TWinControl::AlignControls(AControl, again);
    }
    PlaceScrollBars();
}

// Measures content extent without scrolling. FPosition is added back, so a child at Left -20,
// Width 100 with the bar at 50 reaches 130. Right- and bottom-aligned children add their sizes as
// a margin instead. Does nothing unless AutoScroll is set.
void TScrollingWinControl::CalcAutoRange() {
    if (!FAutoScroll) return;
    int hRange = 0;
    int hMargin = 0;
    int vRange = 0;
    int vMargin = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        const TAnchors horz = c->Anchors() * TAnchors{akLeft, akRight};
        const TAnchors vert = c->Anchors() * TAnchors{akTop, akBottom};
        if (c->Align() == alLeft || (c->Align() == alNone && horz == TAnchors{akLeft}))
            hRange = std::max(hRange, FHorzScrollBar.FPosition + c->Left() + c->Width());
        else if (c->Align() == alRight)
            hMargin += c->Width();
        if (c->Align() == alTop || (c->Align() == alNone && vert == TAnchors{akTop}))
            vRange = std::max(vRange, FVertScrollBar.FPosition + c->Top() + c->Height());
        else if (c->Align() == alBottom)
            vMargin += c->Height();
    }
    FHorzScrollBar.FRange = hRange + hMargin;
    FVertScrollBar.FRange = vRange + vMargin;
}

bool TScrollingWinControl::UpdateScrollBars() {
    // A nested call while the bars are being updated reports no change.
    if (FUpdatingBars) return false;
    FUpdatingBars = true;
    const TRect frame = FrameInsets();
    const int w = FWidth - frame.Left - frame.Right;
    const int h = FHeight - frame.Top - frame.Bottom;
    bool hs = false;
    bool vs = false;
    // Two rounds are needed because each bar can take the space the other needs. With a bar size
    // of 16, a 200x100 area and ranges 190 and 150: round one shows only the vertical bar. Round
    // two then leaves width 184, so the horizontal bar is shown too.
    for (int i = 0; i < 2; ++i) {
        const int cw = w - (vs ? kScrollBarSize : 0);
        const int ch = h - (hs ? kScrollBarSize : 0);
        hs = FHorzScrollBar.FVisible && FHorzScrollBar.FRange > cw;
        vs = FVertScrollBar.FVisible && FVertScrollBar.FRange > ch;
    }
    const bool changed = hs != FHorzScrollBar.FShown || vs != FVertScrollBar.FShown;
    FHorzScrollBar.FShown = hs;
    FVertScrollBar.FShown = vs;
    if (changed) UpdateWidgetGeometry();
    // Keep the positions inside the new ranges (scrolling back when needed).
    const int maxH = hs ? std::max(0, FHorzScrollBar.FRange - ClientWidth()) : 0;
    const int maxV = vs ? std::max(0, FVertScrollBar.FRange - ClientHeight()) : 0;
    // dx and dy are how far each position lies past its new maximum. A hidden bar has maximum 0,
    // so its content scrolls fully back.
    const int dx = FHorzScrollBar.FPosition - std::min(FHorzScrollBar.FPosition, maxH);
    const int dy = FVertScrollBar.FPosition - std::min(FVertScrollBar.FPosition, maxV);
    if (dx != 0 || dy != 0) {
        FHorzScrollBar.FPosition -= dx;
        FVertScrollBar.FPosition -= dy;
        ScrollBy(dx, dy);
    }
    PlaceScrollBars();
    if (changed && FHandle) FHandle->update();
    FUpdatingBars = false;
    // True only when the set of shown bars changed; callers then realign.
    return changed;
}

void TScrollingWinControl::ScrollBarMoved(TScrollBarKind kind, int position) {
    TControlScrollBar& bar = kind == sbHorizontal ? FHorzScrollBar : FVertScrollBar;
    const int page = kind == sbHorizontal ? ClientWidth() : ClientHeight();
    // Requests are clamped to 0 through range minus page, and a hidden bar is forced to 0.
    position = std::clamp(position, 0, std::max(0, bar.FRange - page));
    if (!bar.FShown) position = 0;
    // Even without a move, the widget is resynced because its value may differ from the clamped
    // position.
    if (position == bar.FPosition) {
        PlaceScrollBars();
        return;
    }
    // Children move opposite to the bar; moving from 0 to 40 scrolls them by -40.
    const int delta = bar.FPosition - position;
    bar.FPosition = position;
    if (kind == sbHorizontal)
        ScrollBy(delta, 0);
    else
        ScrollBy(0, delta);
    PlaceScrollBars();
}

void TScrollingWinControl::ScrollInView(TControl* AControl) {
    if (!AControl || !ContainsControl(AControl)) return;
    // The control's rectangle is expressed in this control's client coordinates.
    const TPoint origin = ScreenToClient(AControl->ClientOrigin());
    const TRect r = Bounds(origin.X, origin.Y, AControl->Width(), AControl->Height());
    if (r.Left < 0)
        FHorzScrollBar.SetPosition(FHorzScrollBar.FPosition + r.Left);
    else if (r.Right > ClientWidth())
        FHorzScrollBar.SetPosition(FHorzScrollBar.FPosition + std::min(r.Left, r.Right - ClientWidth()));
    if (r.Top < 0)
        FVertScrollBar.SetPosition(FVertScrollBar.FPosition + r.Top);
    else if (r.Bottom > ClientHeight())
        FVertScrollBar.SetPosition(FVertScrollBar.FPosition + std::min(r.Top, r.Bottom - ClientHeight()));
}

void TScrollingWinControl::AutoScrollInView(TControl* AControl) {
    if (FAutoScroll) ScrollInView(AControl);
}

void TScrollingWinControl::ChildGotFocus(TWinControl* control) { AutoScrollInView(control); }

void TScrollingWinControl::WndProc(TMessage& Message) {
    // Each 120 units of wheel delta is one notch, moving three increments, and a positive delta
    // scrolls up. Smaller deltas round to zero. The message is consumed only while the vertical
    // bar is shown.
    if (Message.Msg == WM_MOUSEWHEEL && FVertScrollBar.FShown) {
        const int steps = static_cast<int>(Message.WParam) / 120;
        FVertScrollBar.SetPosition(FVertScrollBar.FPosition - steps * FVertScrollBar.FIncrement * 3);
        Message.Result = 1;
        return;
    }
    TWinControl::WndProc(Message);
}

void TScrollingWinControl::PaintNonClient(TCanvas& Canvas) {
    // Fills the square where the two bars meet, which neither bar widget covers.
    if (FHorzScrollBar.FShown && FVertScrollBar.FShown) {
        const TRect frame = FrameInsets();
        Canvas.Brush().SetColor(clBtnFace);
        Canvas.FillRect(Bounds(frame.Left + ClientWidth(), frame.Top + ClientHeight(), kScrollBarSize, kScrollBarSize));
    }
}

// ---- TScrollBox -----------------------------------------------------------------

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    FColor = clBtnFace;
    FParentColor = false;
    FTabStop = false;
    FWidth = 185;
    FHeight = 41;
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    NonClientChanged();
}

TRect TScrollBox::FrameInsets() const {
    const int edge = ControlBorderWidth(FBorderStyle, FCtl3D);
    return {edge, edge, edge, edge};
}

void TScrollBox::PaintNonClient(TCanvas& Canvas) {
    DrawControlBorder(Canvas, Rect(0, 0, FWidth, FHeight), FBorderStyle, FCtl3D);
    TScrollingWinControl::PaintNonClient(Canvas);
}

// ---- TCustomForm ------------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    // Forms start hidden; showing goes through VisibleChanged.
    FVisible = false;
    FColor = clBtnFace;
    FParentColor = false;
    FParentFont = false;
    FWidth = 320;
    FHeight = 240;
}

void TCustomForm::Destroy() {
    // A form that is the application's main form unregisters itself before destruction.
    if (Application->MainForm() == this) Application->SetMainForm(nullptr);
    inherited::Destroy();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    NonClientChanged();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
    if (value == FBorderIcons) return;
    FBorderIcons = value;
    // Border icons change only what is drawn and hit-tested, not the insets, so a repaint is
    // enough.
    if (FHandle) FHandle->update();
}

int TCustomForm::CaptionHeight() const {
    switch (FBorderStyle) {
        case bsNone:
            return 0;
        case bsToolWindow:
        case bsSizeToolWin:
            return GetSystemMetrics(SM_CYSMCAPTION);
        default:
            return GetSystemMetrics(SM_CYCAPTION);
    }
}

int TCustomForm::FrameWidth() const {
    switch (FBorderStyle) {
        case bsNone:
            return 0;
        case bsSizeable:
        case bsSizeToolWin:
            return GetSystemMetrics(SM_CXFRAME);
        default:
            return GetSystemMetrics(SM_CXDLGFRAME);
    }
}

TRect TCustomForm::FrameInsets() const {
    const int f = FrameWidth();
    // The caption band is part of the top inset.
    return {f, f + CaptionHeight(), f, f};
}

TRect TCustomForm::CloseButtonRect() const {
    if (FBorderStyle == bsNone || !FBorderIcons.Contains(biSystemMenu)) return {};
    const int size = CaptionHeight() - 4;
    const int f = FrameWidth();
    // Sits at the right of the caption, two pixels inside the frame. With width 320, frame 4 and
    // caption 18, it is 16x14 at (298,6). It is empty when there is no system menu.
    return Bounds(FWidth - f - 2 - size - 2, f + 2, size + 2, size);
}

void TCustomForm::CreateWnd() {
    TScrollingWinControl::CreateWnd();
    // Only a top-level form uses a native window title; an embedded one draws its caption in
    // PaintNonClient.
    if (!FParent) FHandle->setWindowTitle(QString::fromStdString(FText));
}

void TCustomForm::TextChanged() {
    if (FHandle && !FParent) FHandle->setWindowTitle(QString::fromStdString(FText));
    if (FHandle) FHandle->update();
}

bool TCustomForm::Showing() const {
    if (!FVisible) return false;
    if (FParent) return FParent->Showing();
    return FHandle && FHandle->isVisible();
}

bool TCustomForm::Active() const {
    if (!FHandle) return false;
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == FHandle || FHandle->isAncestorOf(focus));
}

void TCustomForm::PlaceOnScreen() {
    // Placement happens once, on the first show, and only for top-level forms.
    if (FPlaced || FParent) return;
    FPlaced = true;
    TRect area = Rect(0, 0, Screen->Width(), Screen->Height());
    switch (FPosition) {
        case poMainFormCenter:
            // If the main or owner form is not usable, the form centres on the screen.
            if (TCustomForm* main = Application->MainForm(); main && main != this && main->HandleAllocated())
                area = main->BoundsRect();
            break;
        case poOwnerFormCenter:
            if (auto* owner = dynamic_cast<TCustomForm*>(Owner()); owner && owner->HandleAllocated())
                area = owner->BoundsRect();
            break;
        case poScreenCenter:
        case poDesktopCenter:
            break;
        default:
            // Other positions keep the current bounds.
            return;
    }
    // Centres in the chosen area; a 320x240 form on a 1920x1080 screen goes to (800,420).
    SetBounds(area.Left + (area.Width() - FWidth) / 2, area.Top + (area.Height() - FHeight) / 2, FWidth, FHeight);
}

void TCustomForm::VisibleChanged() {
    // An embedded form shows and hides like any child control, and only its OnShow and OnHide
    // events are added here.
    if (FParent) {
        TScrollingWinControl::VisibleChanged();
        if (FVisible)
            DoShow();
        else
            DoHide();
        return;
    }
    if (FVisible) {
        HandleNeeded();
        PlaceOnScreen();
        // Laid out before the widget is first shown.
        Realign();
        FHandle->show();
        RaiseTopLevel(this);
        FHandle->activateWindow();
        QApplication::setActiveWindow(FHandle);
        // Focus returns to the remembered active control if it can take it.
        if (FActiveControl && FActiveControl->CanFocus()) FActiveControl->SetFocus();
        DoShow();
    } else {
        if (FHandle) FHandle->hide();
        DoHide();
    }
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    // The control is always remembered, but it gets focus now only if the form is showing and the
    // control can focus.
    FActiveControl = control;
    if (control && Showing() && control->CanFocus()) control->SetFocus();
}

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
    if (OnClose) OnClose(this, Action);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    if (FModal) {
        // For a modal form, Close only sets the result; the modal loop then runs CloseModal, which
        // asks OnCloseQuery and may reset the result.
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    switch (action) {
        case caHide:
        // Minimizing is treated as hiding.
        case caMinimize:
            Hide();
            break;
        case caFree:
            // Release posts CM_RELEASE instead of freeing the form inside its own close handler.
            Release();
            break;
        case caNone:
            break;
    }
}

void TCustomForm::Release() { PostMessage(this, CM_RELEASE); }

TModalResult TCustomForm::ShowModal() {
    // The form must be hidden, enabled and not already modal.
    if (FVisible || !FEnabled || FModal) throw EInvalidOperation("Cannot make a visible window modal");
    FModal = true;
    FModalResult = mrNone;
    try {
        ShowForm();
        int idlePasses = 0;
        while (FModalResult == mrNone) {
            const TApplication::TModalHook& hook = Application->ModalHook();
            // With a hook installed, each pass runs the hook and then pending messages. After 1000
            // passes with no result, the loop throws, naming the form. Without a hook, each pass
            // handles one message.
            if (hook) {
                hook(*this);
                Application->ProcessMessages();
                if (FModalResult == mrNone && ++idlePasses > 1000)
                    throw EInvalidOperation("The modal form \"" + Name() + "\" was never closed");
            } else {
                Application->HandleMessage();
            }
            // Application termination ends the loop as a cancel.
            if (Application->Terminated()) FModalResult = mrCancel;
            // CloseModal can reset the result to mrNone, which keeps the loop running.
            if (FModalResult != mrNone) CloseModal();
        }
    } catch (...) {
        FModal = false;
        Hide();
        throw;
    }
    const TModalResult result = FModalResult;
    FModal = false;
    Hide();
    return result;
}

void TCustomForm::CloseModal() {
    try {
        TCloseAction action = caNone;
        // If OnCloseQuery refuses, the action stays caNone and the result is reset, so the form
        // stays open.
        if (CloseQuery()) {
            action = caHide;
            DoClose(action);
        }
        switch (action) {
            case caNone:
                FModalResult = mrNone;
                break;
            case caFree:
                Release();
                break;
            default:
                break;
        }
    } catch (...) {
        FModalResult = mrNone;
        Application->HandleException(this);
    }
}

bool TCustomForm::DialogKey(uint16_t key) {
    // The focused control answers first, then every control of the form.
    if (TWinControl* focused = FindControl(QApplication::focusWidget());
        focused && ContainsControl(focused) && focused->Perform(CM_DIALOGKEY, key) != 0)
        return true;
    // Depth-first walk over the form's children. Hidden, disabled or non-windowed controls are
    // skipped together with everything below them. Each control is offered the key before its own
    // children are searched.
    std::vector<TWinControl*> pending{this};
    while (!pending.empty()) {
        TWinControl* current = pending.back();
        pending.pop_back();
        for (int i = 0; i < current->ControlCount(); ++i) {
            TControl* c = current->Controls(i);
            if (!c->Visible() || !c->Enabled() || !c->IsWindowed()) continue;
            auto* win = static_cast<TWinControl*>(c);
            if (win->Perform(CM_DIALOGKEY, key) != 0) return true;
            pending.push_back(win);
        }
    }
    return false;
}

void TCustomForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CLOSE:
            // WM_CLOSE goes through Close, so the query and close events decide, and the base
            // handler never sees it.
            Close();
            return;
        case WM_NCLBUTTONDOWN:
            // A click on a top-level form's frame brings it to the front and activates it, then
            // the normal handling continues.
            if (!FParent) {
                RaiseTopLevel(this);
                if (FHandle) FHandle->activateWindow();
            }
            break;
        default:
            break;
    }
    TScrollingWinControl::WndProc(Message);
}

// Tests in order: close button, then resize edges for sizeable styles, then the caption band, then
// the client area; anything left is border.
int TCustomForm::NonClientHitTest(TPoint p) {
    if (FBorderStyle == bsNone) return HTCLIENT;
    if (PtInRect(CloseButtonRect(), p)) return HTCLOSE;
    const int f = FrameWidth();
    const bool sizeable = FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin;
    if (sizeable) {
        // Corner zones reach eight pixels past the frame along each edge. With frame 4, a point at
        // (2,10) lies on the left edge above 12 and so is HTTOPLEFT.
        const int corner = f + 8;
        const bool left = p.X < f;
        const bool right = p.X >= FWidth - f;
        const bool top = p.Y < f;
        const bool bottom = p.Y >= FHeight - f;
        if ((left && p.Y < corner) || (top && p.X < corner)) return HTTOPLEFT;
        if ((right && p.Y < corner) || (top && p.X >= FWidth - corner)) return HTTOPRIGHT;
        if ((left && p.Y >= FHeight - corner) || (bottom && p.X < corner)) return HTBOTTOMLEFT;
        if ((right && p.Y >= FHeight - corner) || (bottom && p.X >= FWidth - corner)) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    if (p.Y >= f && p.Y < f + CaptionHeight() && p.X >= f && p.X < FWidth - f) return HTCAPTION;
    // The client area uses the full insets, so scroll-bar strips count as client, not border.
    const TRect client = NonClientInsets();
    if (p.X >= client.Left && p.X < FWidth - client.Right && p.Y >= client.Top && p.Y < FHeight - client.Bottom)
        return HTCLIENT;
    return HTBORDER;
}

void TCustomForm::PaintNonClient(TCanvas& Canvas) {
    if (FBorderStyle == bsNone) {
        TScrollingWinControl::PaintNonClient(Canvas);
        return;
    }
    const int f = FrameWidth();
    const int caption = CaptionHeight();
    Canvas.Brush().SetColor(clBtnFace);
    Canvas.FillRect(Rect(0, 0, FWidth, FHeight));
    DrawEdgeRaised(Canvas, Rect(0, 0, FWidth, FHeight));

    // A top-level form also counts as active while its window is the active one, even if no child
    // holds focus.
    const bool active = Active() || (!FParent && FHandle && FHandle->isActiveWindow());
    const TRect band = Rect(f, f, FWidth - f, f + caption - 1);
    QPainter* p = Canvas.Handle();
    QLinearGradient gradient(band.Left, 0, band.Right, 0);
    gradient.setColorAt(0, ToQColor(active ? clActiveCaption : clInactiveCaption));
    gradient.setColorAt(1, ToQColor(active ? clGradientActiveCaption : clGradientInactiveCaption));
    p->fillRect(QRect(band.Left, band.Top, band.Width(), band.Height()), gradient);

    const bool small = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
    TFont captionFont;
    captionFont.Assign(*FFont);
    captionFont.SetStyle(TFontStyles{fsBold});
    captionFont.SetHeight(small ? -10 : -12);
    captionFont.SetColor(active ? clCaptionText : clInactiveCaptionText);
    const TRect closeRect = CloseButtonRect();
    // The caption text ends two pixels before the close button, or before the band's end when
    // there is none, and is elided to fit.
    const int textRight = closeRect.IsEmpty() ? band.Right - 2 : closeRect.Left - 2;
    // The painter state is saved so the caption font and pen do not reach later painting.
    p->save();
    p->setFont(captionFont.ToQFont());
    p->setPen(ToQColor(captionFont.Color()));
    p->drawText(QRect(band.Left + 4, band.Top, std::max(0, textRight - band.Left - 4), band.Height()),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                p->fontMetrics().elidedText(QString::fromStdString(FText), Qt::ElideRight,
                                            std::max(0, textRight - band.Left - 4)));
    p->restore();
    if (!closeRect.IsEmpty()) DrawFrameControl(Canvas, closeRect, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    // The base class paints the corner between the scroll bars last, over the frame fill.
    TScrollingWinControl::PaintNonClient(Canvas);
}

// ---- TForm ------------------------------------------------------------------------

TForm::TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
