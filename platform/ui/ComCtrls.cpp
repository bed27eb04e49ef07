/*
 * Implements a tabbed page control that draws its own tabs, and a list view backed by a
 * QListWidget. A sheet joins a page control by being parented to it: SetParent removes the sheet
 * from its old control, and InsertPage appends it to FPages and sets FPageControl, so the two stay
 * in step. TPageControl measures tabs in TabRect, paints them itself, and switches pages on a left
 * click once OnChanging allows it. TListItems owns its items and calls TListView::Rebuild on each
 * change unless BeginUpdate is pending. Rebuild recreates every QListWidget row, and FRebuilding
 * keeps the row-changed signal quiet while the code itself moves the current row.
 */
#include "platform/ui/ComCtrls.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/WidgetBridge.h"

// ---- TTabSheet ------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* AOwner) : TCustomControl(AOwner) {
    // Sheets start hidden; InsertPage and ShowActivePage decide which sheet is shown.
    // csAcceptsControls marks the sheet as a container for other controls.
    FColor = clBtnFace;
    FParentColor = false;
    FVisible = false;
    FControlStyle.Include(csAcceptsControls);
}

void TTabSheet::Destroy() {
    // Detaching before base destruction lets the page control drop this sheet from FPages and pick
    // another active page while the sheet is still intact.
    SetParent(nullptr);
    inherited::Destroy();
}

void TTabSheet::SetPageControl(TPageControl* value) { SetParent(value); }

void TTabSheet::SetParent(TWinControl* AParent) {
    // A sheet moved away from its page control, or orphaned with nullptr, leaves FPages first, so
    // the control can choose a new active page.
    if (FPageControl && AParent != FPageControl) FPageControl->RemovePage(this);
    if (AParent == FParent) return;
    TCustomControl::SetParent(AParent);
    // Only a TPageControl parent registers the sheet as a page; other parents leave FPageControl
    // null.
    if (auto* pageControl = dynamic_cast<TPageControl*>(AParent)) pageControl->InsertPage(this);
}

// The position counts sheets with hidden tabs too; -1 means the sheet is on no page control.
int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
    if (!FPageControl) return;
    auto& pages = FPageControl->FPages;
    pages.erase(std::find(pages.begin(), pages.end(), this));
    // Clamping happens after the sheet is erased. With 3 pages, 2 remain, so a value of 10 becomes
    // 2 and puts the sheet last, and a negative value puts it first.
    value = std::clamp(value, 0, static_cast<int>(pages.size()));
    pages.insert(pages.begin() + value, this);
    FPageControl->Invalidate();
}

void TTabSheet::SetTabVisible(bool value) {
    if (value == FTabVisible) return;
    FTabVisible = value;
    // Tab visibility changes the layout from TabRect, so the whole control repaints.
    if (FPageControl) FPageControl->Invalidate();
}

void TTabSheet::TextChanged() {
    // A new caption changes the tab's measured width and the widths of the tabs after it.
    if (FPageControl) FPageControl->Invalidate();
}

void TTabSheet::DoShow() {
    if (OnShow) OnShow(this);
}

void TTabSheet::DoHide() {
    if (OnHide) OnHide(this);
}

// ---- TPageControl ---------------------------------------------------------------------

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 289;
    FHeight = 193;
    FColor = clBtnFace;
    FParentColor = false;
    FTabStop = true;
}

TTabSheet* TPageControl::Pages(int index) const {
    // Out-of-range indices throw EListError, matching the list classes.
    if (index < 0 || index >= PageCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FPages[static_cast<size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet* page) {
    FPages.push_back(page);
    page->FPageControl = this;
    // Each new sheet is sized to the page area at once. The first sheet becomes active, and later
    // ones are hidden, so only the active sheet is visible.
    page->SetBounds(DisplayRect().Left, DisplayRect().Top, DisplayRect().Width(), DisplayRect().Height());
    if (!FActivePage)
        SetActivePage(page);
    else
        page->SetVisible(false);
    Invalidate();
}

void TPageControl::RemovePage(TTabSheet* page) {
    auto it = std::find(FPages.begin(), FPages.end(), page);
    // A sheet not in FPages is ignored.
    if (it == FPages.end()) return;
    const auto index = it - FPages.begin();
    FPages.erase(it);
    page->FPageControl = nullptr;
    if (page == FActivePage) {
        // FActivePage is cleared first, so SetActivePage has no old page to hide; the removed
        // sheet is already detached.
        FActivePage = nullptr;
        TTabSheet* next = nullptr;
        if (!FPages.empty() && !IsDestroying())
            next = FPages[static_cast<size_t>(std::min<std::ptrdiff_t>(index, PageCount() - 1))];
        SetActivePage(next);
    }
    Invalidate();
}

int TPageControl::ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int value) {
    // An out-of-range index deactivates all pages.
    SetActivePage(value >= 0 && value < PageCount() ? FPages[static_cast<size_t>(value)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // Sheets of another control are ignored. OnChanging and OnChange are not fired here; only
    // MouseDown fires them.
    if (page && page->FPageControl != this) return;
    if (page == FActivePage) return;
    TTabSheet* old = FActivePage;
    FActivePage = page;
    // The old sheet is hidden, and gets DoHide, only while it still belongs to this control.
    if (old && old->FPageControl == this) {
        old->SetVisible(false);
        old->DoHide();
    }
    ShowActivePage();
    Invalidate();
}

void TPageControl::ShowActivePage() {
    if (!FActivePage) return;
    const TRect r = DisplayRect();
    // The sheet is re-sized on every activation, because DisplayRect depends on the current font
    // and style. BringToFront lifts it above sibling widgets.
    FActivePage->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    FActivePage->SetVisible(true);
    FActivePage->BringToFront();
    FActivePage->DoShow();
}

void TPageControl::SetHotTrack(bool value) {
    FHotTrack = value;
    Invalidate();
}

void TPageControl::SetStyle(TTabStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    // Style changes move the page area, so children are realigned.
    Realign();
    Invalidate();
}

int TPageControl::TabHeight() const {
    const QFontMetrics metrics(FFont->ToQFont());
    // The height is the font line height plus 7 for tsTabs and plus 8 otherwise, so a 16-pixel
    // font gives 23 for tsTabs.
    return metrics.height() + (FStyle == tsTabs ? 7 : 8);
}

TRect TPageControl::DisplayRect() const {
    // For tsTabs the page area is inset by 4 on each side below the tabs: a tab height of 23 gives
    // Rect(4, 27, W-4, H-4). Other styles use the full width, starting 3 below the tabs. The max
    // calls keep the rect non-negative on tiny controls.
    const int top = TabHeight() + (FStyle == tsTabs ? 0 : 3);
    if (FStyle != tsTabs) return Rect(0, top, ClientWidth(), std::max(top, ClientHeight()));
    return Rect(4, top + 4, std::max(4, ClientWidth() - 4), std::max(top + 4, ClientHeight() - 4));
}

// Tabs run left to right from x = 2. Each tab is its caption width plus 14. Tabs that are not
// visible take no space and return an empty rect. Styles other than tsTabs leave a 3-pixel gap.
// With tsTabs, captions 30 and 40 wide give tab 0 = (2,2,46,h) and tab 1 = (46,2,100,h).
TRect TPageControl::TabRect(int pageIndex) {
    const QFontMetrics metrics(FFont->ToQFont());
    int x = 2;
    const int height = TabHeight();
    for (int i = 0; i < PageCount(); ++i) {
        TTabSheet* page = FPages[static_cast<size_t>(i)];
        if (!page->TabVisible()) {
            if (i == pageIndex) return {};
            continue;
        }
        // '&' is removed before measuring, because it is drawn as a mnemonic underline rather than
        // as a character.
        const int width = metrics.horizontalAdvance(QString::fromStdString(page->Caption()).remove('&')) + 14;
        if (i == pageIndex) return Rect(x, 2, x + width, height);
        x += width + (FStyle == tsTabs ? 0 : 3);
    }
    return {};
}

int TPageControl::IndexOfTabAt(int X, int Y) {
    for (int i = 0; i < PageCount(); ++i)
        if (PtInRect(TabRect(i), {X, Y})) return i;
    return -1;
}

bool TPageControl::CanChange() {
    bool allow = true;
    // The handler may set allow to false to veto the switch.
    if (OnChanging) OnChanging(this, allow);
    return allow;
}

void TPageControl::Change() {
    if (OnChange) OnChange(this);
}

// Children are aligned inside the page area rather than the full client rect.
void TPageControl::AdjustClientRect(TRect& Rect) { Rect = DisplayRect(); }

void TPageControl::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    const TRect r = DisplayRect();
    // After the base alignment, every sheet is forced to fill the page area whatever its own
    // alignment.
    for (TTabSheet* page : FPages) page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    const int index = IndexOfTabAt(X, Y);
    // Only a left click on a tab other than the active one can switch. The veto is checked before
    // the switch, and OnChange fires after it.
    if (index < 0 || FPages[static_cast<size_t>(index)] == FActivePage) return;
    if (!CanChange()) return;
    SetActivePage(FPages[static_cast<size_t>(index)]);
    Change();
}

void TPageControl::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    // The hot index is tracked only while FHotTrack is on, and the control repaints only when the
    // tab under the cursor changes.
    if (!FHotTrack) return;
    const int index = IndexOfTabAt(X, Y);
    if (index != FHotIndex) {
        FHotIndex = index;
        Invalidate();
    }
}

void TPageControl::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush().SetColor(FColor);
    canvas.FillRect(ClientRect());
    QPainter* p = canvas.Handle();
    const QColor line = ToQColor(clBtnShadow);
    const int tabBottom = TabHeight();
    if (FStyle == tsTabs) {
        // The page area's frame; the active tab opens it from above.
        p->fillRect(QRect(0, tabBottom, ClientWidth(), 1), line);
        p->fillRect(QRect(0, tabBottom, 1, ClientHeight() - tabBottom), line);
        p->fillRect(QRect(ClientWidth() - 1, tabBottom, 1, ClientHeight() - tabBottom), line);
        p->fillRect(QRect(0, ClientHeight() - 1, ClientWidth(), 1), line);
    }
    p->setFont(FFont->ToQFont());
    for (int i = 0; i < PageCount(); ++i) {
        TRect r = TabRect(i);
        if (r.IsEmpty()) continue;
        const bool active = FPages[static_cast<size_t>(i)] == FActivePage;
        const bool hot = FHotTrack && i == FHotIndex && !active;
        if (FStyle == tsTabs) {
            // The active tab grows 2 pixels left, right and up, and 1 pixel down, so it covers the
            // frame line at tabBottom. For example, (2,2,46,23) becomes (0,0,48,24).
            if (active) r = Rect(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 1);
            // The active tab matches the control colour, a hot tab uses clGradientInactiveCaption,
            // and the rest use cl3DLight.
            canvas.Brush().SetColor(active ? FColor : hot ? clGradientInactiveCaption : cl3DLight);
            canvas.FillRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom));
            p->fillRect(QRect(r.Left, r.Top + 1, 1, r.Height() - 1), line);
            p->fillRect(QRect(r.Left + 1, r.Top, r.Width() - 2, 1), line);
            p->fillRect(QRect(r.Right - 1, r.Top + 1, 1, r.Height() - 1), line);
        } else {
            TRect face = r;
            // Active tabs and inactive tsButtons tabs get a one-pixel 3D frame with the shadow and
            // highlight colours swapped between the two. Inactive tabs in other styles get no
            // frame.
            if (active)
                Frame3D(canvas, face, clBtnShadow, clBtnHighlight, 1);
            else if (FStyle == tsButtons)
                Frame3D(canvas, face, clBtnHighlight, clBtnShadow, 1);
            canvas.Brush().SetColor(active ? cl3DLight : FColor);
            canvas.FillRect(face);
        }
        p->setPen(ToQColor(hot ? clHotLight : FFont->Color()));
        // The text box is one pixel shorter, except for the active tsTabs tab, which was already
        // extended.
        p->drawText(QRect(r.Left, r.Top, r.Width(), r.Height() - (active && FStyle == tsTabs ? 0 : 1)),
                    Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                    QString::fromStdString(FPages[static_cast<size_t>(i)]->Caption()));
    }
}

// ---- TListView ------------------------------------------------------------------------

void TListItem::SetCaption(const std::string& value) {
    FCaption = value;
    // Every item setter rebuilds the whole list widget.
    FOwner->Rebuild();
}

void TListItem::SetImageIndex(int value) {
    FImageIndex = value;
    FOwner->Rebuild();
}

// This is a linear search through the owner's items.
int TListItem::Index() const { return FOwner->Items().IndexOf(this); }

// Selection and focus are one state: the selected item is the focused one.
bool TListItem::Selected() const { return FOwner->Selected() == this; }

void TListItem::SetSelected(bool value) { FOwner->SetSelected(value ? this : nullptr); }

bool TListItem::Focused() const { return FOwner->ItemFocused() == this; }

void TListItem::SetFocused(bool value) { FOwner->SetItemFocused(value ? this : nullptr); }

TListItems::~TListItems() {
    // The collection owns its items and deletes them.
    for (TListItem* item : FItems) delete item;
}

TListItem* TListItems::Item(int index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[static_cast<size_t>(index)];
}

TListItem* TListItems::Add() {
    auto* item = new TListItem(FOwner);
    FItems.push_back(item);
    Changed();
    return item;
}

void TListItems::Delete(int index) {
    // Item() validates the index first and throws EListError if it is out of range.
    TListItem* item = Item(index);
    FItems.erase(FItems.begin() + index);
    delete item;
    // Focus is reset only when its index falls past the new end: focus 4 with 5 items becomes -1
    // after any delete.
    if (FOwner->FFocusedIndex >= Count()) FOwner->FFocusedIndex = -1;
    Changed();
}

void TListItems::Clear() {
    for (TListItem* item : FItems) delete item;
    FItems.clear();
    FOwner->FFocusedIndex = -1;
    Changed();
}

int TListItems::IndexOf(const TListItem* item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TListItems::BeginUpdate() { ++FUpdateCount; }

void TListItems::EndUpdate() {
    // Calls nest, and only the outermost EndUpdate rebuilds: after two BeginUpdate calls, the
    // first EndUpdate leaves the count at 1.
    if (--FUpdateCount == 0) Changed();
}

void TListItems::Changed() {
    if (FUpdateCount == 0) FOwner->Rebuild();
}

TListView::TListView(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 250;
    FHeight = 150;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    FItems = new TListItems(this);
    // This replaces the inherited style set rather than adding to it.
    FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};
}

TListView::~TListView() { delete FItems; }

void TListView::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove) {
        // Image lists registered through FreeNotification are forgotten here when they are freed.
        if (AComponent == FSmallImages) FSmallImages = nullptr;
        if (AComponent == FLargeImages) FLargeImages = nullptr;
    }
    inherited::Notification(AComponent, Operation);
}

QListWidget* TListView::List() const { return static_cast<QListWidget*>(FHandle); }

QWidget* TListView::CreateWidget() {
    // The list lays out its own viewport and scroll bars; its mouse events
    // reach the bridge through the list itself.
    auto* list = new TBridge<QListWidget>(this, TWidgetRole::Whole);
    FClientHandle = list;
    QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
        // Row changes caused by Rebuild or SetItemFocused are ignored, so OnChange fires only for
        // changes the user makes.
        if (FRebuilding) return;
        CallGuarded(this, [&] {
            FFocusedIndex = row;
            if (OnChange) OnChange(this);
        });
    });
    return list;
}

void TListView::InitWidget() {
    TWinControl::InitWidget();
    // Without a tab stop the list can still take focus by click.
    List()->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette palette = List()->palette();
    // The list background is the palette's Base role.
    palette.setColor(QPalette::Base, ToQColor(FColor));
    List()->setPalette(palette);
    // Rows are filled only now, because Rebuild returns early until the widget exists.
    Rebuild();
}

void TListView::ColorChanged() {
    if (FHandle) {
        QPalette palette = List()->palette();
        palette.setColor(QPalette::Base, ToQColor(FColor));
        List()->setPalette(palette);
    }
    TWinControl::ColorChanged();
}

void TListView::SetViewStyle(TViewStyle value) {
    FViewStyle = value;
    Rebuild();
}

void TListView::SetSmallImages(TCustomImageList* value) {
    if (FSmallImages) FSmallImages->RemoveFreeNotification(this);
    FSmallImages = value;
    if (value) value->FreeNotification(this);
    Rebuild();
}

void TListView::SetLargeImages(TCustomImageList* value) {
    if (FLargeImages) FLargeImages->RemoveFreeNotification(this);
    FLargeImages = value;
    if (value) value->FreeNotification(this);
    Rebuild();
}

TListItem* TListView::ItemFocused() const {
    // An out-of-range focus index reads as no item.
    return FFocusedIndex >= 0 && FFocusedIndex < FItems->Count() ? FItems->Item(FFocusedIndex) : nullptr;
}

void TListView::SetItemFocused(TListItem* item) {
    FFocusedIndex = item ? FItems->IndexOf(item) : -1;
    if (FHandle) {
        // Moving the current row from code goes through the FRebuilding guard, so OnChange does
        // not fire.
        FRebuilding = true;
        List()->setCurrentRow(FFocusedIndex);
        FRebuilding = false;
    }
}

TListItem* TListView::Selected() const { return ItemFocused(); }

void TListView::SetSelected(TListItem* item) { SetItemFocused(item); }

// Every row is discarded and recreated from FItems. vsIcon uses the large image list, and the
// other styles use the small one.
void TListView::Rebuild() {
    if (!FHandle) return;
    QListWidget* list = List();
    FRebuilding = true;
    list->clear();
    const bool large = FViewStyle == vsIcon;
    TCustomImageList* images = large ? FLargeImages : FSmallImages;
    switch (FViewStyle) {
        case vsIcon:
            list->setViewMode(QListView::IconMode);
            list->setFlow(QListView::LeftToRight);
            list->setWrapping(true);
            break;
        case vsSmallIcon:
            list->setViewMode(QListView::ListMode);
            list->setFlow(QListView::LeftToRight);
            list->setWrapping(true);
            break;
        case vsList:
            list->setViewMode(QListView::ListMode);
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(true);
            break;
        case vsReport:
            list->setViewMode(QListView::ListMode);
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(false);
            break;
    }
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    // The icon size follows the image list only when one is assigned.
    if (images) list->setIconSize(QSize(images->Width(), images->Height()));
    for (int i = 0; i < FItems->Count(); ++i) {
        TListItem* item = FItems->Item(i);
        auto* entry = new QListWidgetItem(QString::fromStdString(item->Caption()), list);
        // An image index outside the list leaves the row without an icon.
        if (images && item->ImageIndex() >= 0 && item->ImageIndex() < images->Count())
            entry->setIcon(QIcon(QPixmap::fromImage(images->Image(item->ImageIndex()))));
    }
    // The focus survives the rebuild; -1 clears the current row.
    list->setCurrentRow(FFocusedIndex);
    FRebuilding = false;
}
