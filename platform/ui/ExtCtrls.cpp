/*
 * Draws and lays out three simple controls: a bevelled panel, a splitter bar that resizes a
 * neighbouring aligned control by mouse drag, and an image that shows a picture. Frame3D is the
 * shared helper: it paints rings of one-pixel edges and shrinks the rectangle it is given, so
 * calls can be chained from the outside in. The panel keeps its client rectangle and its painting
 * in step by insetting both by the border and bevel widths. The splitter finds its target on mouse
 * down, resizes it on each left-button move and reports through OnMoved on mouse up.
 */
#include "platform/ui/ExtCtrls.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/ui/Picture.h"

// Paints up to width rings, each one pixel thick, and shrinks rect by one on every side per ring.
// The caller gets back the rectangle inside the frame. For example, (0,0,10,10) with width 2 comes
// back as (2,2,8,8). Painting stops early once the rectangle is empty.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
    QPainter* p = canvas.Handle();
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        // The top and left lines stop one pixel short, so the far corners are painted by the
        // bottom colour.
        p->fillRect(QRect(rect.Left, rect.Top, rect.Width() - 1, 1), ToQColor(topColor));
        p->fillRect(QRect(rect.Left, rect.Top, 1, rect.Height() - 1), ToQColor(topColor));
        p->fillRect(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), ToQColor(bottomColor));
        p->fillRect(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), ToQColor(bottomColor));
        rect = InflateRect(rect, -1, -1);
    }
}

// ---- TCustomPanel ---------------------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 185;
    FHeight = 41;
    FColor = clBtnFace;
    FParentColor = false;
    // The panel may hold child controls and paints its whole area itself.
    FControlStyle.Include(csAcceptsControls);
    FControlStyle.Include(csOpaque);
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
    if (value == FBevelInner) return;
    FBevelInner = value;
    // Bevel settings change the client rectangle through AdjustClientRect, so children are
    // realigned before the repaint.
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
    if (value == FBevelOuter) return;
    FBevelOuter = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int value) {
    if (value == FBevelWidth) return;
    FBevelWidth = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // The border lives in the non-client area given by NonClientInsets and PaintNonClient, so the
    // frame is recomputed instead of only repainted.
    NonClientChanged();
}

void TCustomPanel::SetAlignment(TAlignment value) {
    // There is no equality check, so this repaints even when the value is unchanged.
    FAlignment = value;
    Invalidate();
}

TRect TCustomPanel::NonClientInsets() const {
    const int edge = ControlBorderWidth(FBorderStyle, FCtl3D);
    return {edge, edge, edge, edge};
}

// Insets the client area by the border width plus one bevel width for each bevel that is not
// bvNone. With BorderWidth 2, BevelWidth 1 and both bevels raised, each side moves in by 4,
// matching what Paint draws.
void TCustomPanel::AdjustClientRect(TRect& Rect) {
    TCustomControl::AdjustClientRect(Rect);
    Rect = InflateRect(Rect, -FBorderWidth, -FBorderWidth);
    int bevel = 0;
    if (FBevelOuter != bvNone) bevel += FBevelWidth;
    if (FBevelInner != bvNone) bevel += FBevelWidth;
    Rect = InflateRect(Rect, -bevel, -bevel);
}

// Paints from the outside in: outer bevel, a border ring in the panel colour, inner bevel, then
// the remaining face and the caption. Each Frame3D call shrinks rect for the next step.
void TCustomPanel::Paint() {
    TCanvas& canvas = *Canvas();
    TRect rect = ClientRect();
    // A lowered bevel swaps the colours so the shadow is on top and left. Any other cut value is
    // drawn raised.
    auto colors = [](TBevelCut bevel, TColor& top, TColor& bottom) {
        top = bevel == bvLowered ? clBtnShadow : clBtnHighlight;
        bottom = bevel == bvLowered ? clBtnHighlight : clBtnShadow;
    };
    TColor top = clBtnHighlight;
    TColor bottom = clBtnShadow;
    if (FBevelOuter != bvNone) {
        colors(FBevelOuter, top, bottom);
        Frame3D(canvas, rect, top, bottom, FBevelWidth);
    }
    Frame3D(canvas, rect, FColor, FColor, FBorderWidth);
    if (FBevelInner != bvNone) {
        colors(FBevelInner, top, bottom);
        Frame3D(canvas, rect, top, bottom, FBevelWidth);
    }
    canvas.Brush().SetColor(FColor);
    canvas.FillRect(rect);
    if (!FText.empty()) {
        QPainter* p = canvas.Handle();
        p->setFont(FFont->ToQFont());
        p->setPen(ToQColor(FFont->Color()));
        // Text is always centred vertically on one line; only the horizontal placement follows
        // FAlignment, with taCenter and any other value centred.
        const int align = FAlignment == taLeftJustify    ? Qt::AlignLeft
                          : FAlignment == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
        p->drawText(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                    align | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(FText));
    }
}

void TCustomPanel::PaintNonClient(TCanvas& Canvas) {
    DrawControlBorder(Canvas, Rect(0, 0, FWidth, FHeight), FBorderStyle, FCtl3D);
}

// ---- TSplitter ------------------------------------------------------------------------

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
    FAlign = alLeft;
    FWidth = 3;
    FHeight = 100;
}

void TSplitter::SetBeveled(bool value) {
    FBeveled = value;
    Invalidate();
}

// Probes the pixel just outside the splitter on its aligned side, for example one pixel left of
// FLeft for alLeft, or at FTop + FHeight for alBottom. It returns the first visible, enabled
// sibling with the same alignment that covers that pixel. Other alignments have no resized
// control.
TControl* TSplitter::FindResizedControl() const {
    if (!FParent) return nullptr;
    TPoint p{FLeft, FTop};
    switch (FAlign) {
        case alLeft:
            --p.X;
            break;
        case alRight:
            p.X += FWidth;
            break;
        case alTop:
            --p.Y;
            break;
        case alBottom:
            p.Y += FHeight;
            break;
        default:
            return nullptr;
    }
    for (int i = 0; i < FParent->ControlCount(); ++i) {
        TControl* c = FParent->Controls(i);
        if (c == this || !c->Visible() || !c->Enabled() || c->Align() != FAlign) continue;
        TRect r = c->BoundsRect();
        // A collapsed sibling is treated as one pixel wide or high, so a control dragged down to
        // zero size can still be found and grown again.
        if (r.Width() == 0) r.Right = r.Left + 1;
        if (r.Height() == 0) r.Bottom = r.Top + 1;
        if (PtInRect(r, p)) return c;
    }
    return nullptr;
}

void TSplitter::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush().SetColor(FColor);
    canvas.FillRect(ClientRect());
    if (FBeveled) {
        TRect r = ClientRect();
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    }
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    FResized = FindResizedControl();
    // The press point is kept in screen coordinates, because realigning during the drag moves the
    // splitter and would shift client coordinates.
    FDownPos = ClientToScreen({X, Y});
    // FOldSize is the base size that every later move adds its offset to.
    if (FResized) FOldSize = FAlign == alLeft || FAlign == alRight ? FResized->Width() : FResized->Height();
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FResized || !Shift.Contains(ssLeft)) return;
    const TPoint screen = ClientToScreen({X, Y});
    int split = 0;
    switch (FAlign) {
        case alLeft:
            // The offset is positive when the pointer moves away from the resized control's side.
            // For example, dragging an alRight splitter 20 pixels left gives +20 and a wider
            // control.
            split = screen.X - FDownPos.X;
            break;
        case alRight:
            split = FDownPos.X - screen.X;
            break;
        case alTop:
            split = screen.Y - FDownPos.Y;
            break;
        case alBottom:
            split = FDownPos.Y - screen.Y;
            break;
        default:
            return;
    }
    // The new size stays between the minimum and what leaves the other side
    // its minimum too.
    const bool horizontal = FAlign == alLeft || FAlign == alRight;
    const int available = horizontal ? FParent->ClientWidth() - FWidth : FParent->ClientHeight() - FHeight;
    // With client width 400, splitter width 3 and FMinSize 30, available is 397 and the maximum is
    // 367, so 100 + 300 becomes 367. When the parent is too small, maxSize falls back to FMinSize,
    // which keeps the clamp bounds ordered.
    const int maxSize = std::max(FMinSize, available - FMinSize);
    const int size = std::clamp(FOldSize + split, FMinSize, maxSize);
    if (horizontal)
        FResized->SetWidth(size);
    else
        FResized->SetHeight(size);
    if (FParent) FParent->Realign();
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (FResized && Button == mbLeft) {
        FResized = nullptr;
        // OnMoved fires only when a left-button drag had found a control to resize.
        if (OnMoved) OnMoved(this);
    }
}

// ---- TImage ---------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 105;
    FHeight = 105;
    FPicture = TPicture::Create();
    // Any change to the picture resizes the control when AutoSize is set and repaints it.
    FPicture->OnChange = [this](TObject*) {
        AdjustSize();
        Invalidate();
    };
}

// The image owns the picture it created and frees it here.
TImage::~TImage() { FPicture->Free(); }

void TImage::SetStretch(bool value) {
    FStretch = value;
    Invalidate();
}

void TImage::SetCenter(bool value) {
    FCenter = value;
    Invalidate();
}

void TImage::SetTransparent(bool value) {
    FTransparent = value;
    // The flag reaches the bitmap only when a picture is loaded at the time of the call.
    if (!FPicture->Empty()) FPicture->Bitmap().SetTransparent(value);
    Invalidate();
}

void TImage::AdjustSize() {
    if (FAutoSize && !FPicture->Empty()) SetBounds(FLeft, FTop, FPicture->Width(), FPicture->Height());
}

void TImage::Paint() {
    if (FPicture->Empty()) return;
    TCanvas& canvas = *Canvas();
    TBitmap& bitmap = FPicture->Bitmap();
    // Stretch takes priority over Center.
    if (FStretch) {
        canvas.StretchDraw(ClientRect(), bitmap);
    } else if (FCenter) {
        // Integer division centres the bitmap. A bitmap larger than the control gets negative
        // offsets and is cropped evenly; for example, a 50-pixel bitmap in a 105-pixel control
        // starts at 27.
        canvas.Draw((FWidth - bitmap.Width()) / 2, (FHeight - bitmap.Height()) / 2, bitmap);
    } else {
        canvas.Draw(0, 0, bitmap);
    }
}
