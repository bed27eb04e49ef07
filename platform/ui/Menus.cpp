/*
 * Holds menu item trees and shows them as Qt context menus. A TPopupMenu owns a root TMenuItem,
 * and Popup either rebuilds a QMenu from the visible items each time or hands the menu to an
 * installed hook. A chosen item is clicked later from the event loop, and only if it still exists;
 * LiveItems tracks each item from construction to Destroy. gShown names the popup currently open,
 * and the test hooks read and click its items by caption path.
 */
#include "platform/ui/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <set>

#include "platform/ui/Application.h"

namespace {

std::set<const TMenuItem*>& LiveItems() {
    static std::set<const TMenuItem*> items;
    return items;
}

TPopupMenu* gShown = nullptr;
TPopupHook gPopupHook;

// Drops each '&' that marks an access key and keeps the character after it. "&File" gives "File",
// "A && B" gives "A & B", and a trailing '&' stays.
std::string WithoutAccessKeys(const std::string& caption) {
    std::string result;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            result += caption[i];
            continue;
        }
        result += caption[i];
    }
    return result;
}

// Lists visible items depth-first as '|'-joined caption paths such as "File|Open". The children of
// hidden items are skipped too.
void CollectItems(const TMenuItem* parent, const std::string& prefix, std::vector<std::string>& out) {
    for (int i = 0; i < parent->Count(); ++i) {
        const TMenuItem* item = parent->Items(i);
        if (!item->Visible()) continue;
        out.push_back(prefix + item->Caption());
        if (item->Count() > 0) CollectItems(item, prefix + item->Caption() + "|", out);
    }
}

}  // namespace

// ---- TMenuItem ------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) { LiveItems().insert(this); }

void TMenuItem::Destroy() {
    LiveItems().erase(this);
    // Each child is popped and its parent link cleared before it is freed, so the child's own
    // Destroy does not call Remove on this item while the list is being emptied.
    while (!FItems.empty()) {
        TMenuItem* item = FItems.back();
        FItems.pop_back();
        item->FParent = nullptr;
        item->Free();
    }
    if (FParent) FParent->Remove(this);
    inherited::Destroy();
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[static_cast<size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
    // An item belongs to at most one parent. The index may equal Count, which appends.
    if (item->FParent) throw EInvalidOperation("Menu inserted twice");
    if (index < 0 || index > Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
}

void TMenuItem::Delete(int index) {
    TMenuItem* item = Items(index);
    FItems.erase(FItems.begin() + index);
    item->FParent = nullptr;
}

void TMenuItem::Remove(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index >= 0) Delete(index);
}

// The loop ends only because each child's Free reaches Destroy, which removes the child from this
// list through its parent link.
void TMenuItem::Clear() {
    while (!FItems.empty()) FItems.back()->Free();
}

TMenuItem* TMenuItem::Find(const std::string& caption) const {
    // Searches only direct children, comparing captions with access-key markers removed. The first
    // match wins.
    const std::string wanted = WithoutAccessKeys(caption);
    for (TMenuItem* item : FItems)
        if (WithoutAccessKeys(item->FCaption) == wanted) return item;
    return nullptr;
}

void TMenuItem::Click() {
    if (FEnabled && OnClick) OnClick(this);
}

// Defers the click to the event loop, so handlers run after the menu has closed.
void QueueMenuClick(TMenuItem* item) {
    QMetaObject::invokeMethod(
            qApp,
            [item] {
                // The item may have been freed since the click was queued, so an item no longer in
                // LiveItems is dropped.
                if (!LiveItems().count(item)) return;
                CallGuarded(item, [item] { item->Click(); });
            },
            Qt::QueuedConnection);
}

// ---- TPopupMenu -----------------------------------------------------------------

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner) { FItems = TMenuItem::Create(this); }

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Destroy() {
    if (gShown == this) gShown = nullptr;
    // FMenu is cleared before hiding, so the aboutToHide handler sees a different menu.
    // deleteLater leaves the deletion to the event loop.
    if (FMenu) {
        QMenu* menu = FMenu;
        FMenu = nullptr;
        menu->hide();
        menu->deleteLater();
    }
    inherited::Destroy();
}

void TPopupMenu::SetPopupComponent(TComponent* value) {
    if (value == FPopupComponent) return;
    if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = value;
    // Registers for free notification, so Notification can null the pointer when that component is
    // destroyed.
    if (value) value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
    inherited::Notification(AComponent, Operation);
}

void TPopupMenu::Build(QMenu* menu, TMenuItem* parent) {
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (!item->Visible()) continue;
        if (item->IsLine()) {
            menu->addSeparator();
            continue;
        }
        const QString text = QString::fromStdString(item->Caption());
        // An item with children becomes a submenu, and its own OnClick is not wired.
        if (item->Count() > 0) {
            QMenu* sub = menu->addMenu(text);
            sub->setEnabled(item->Enabled());
            Build(sub, item);
            continue;
        }
        QAction* action = menu->addAction(text);
        action->setEnabled(item->Enabled());
        if (item->Checked()) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (item->Default()) {
            QFont font = action->font();
            font.setBold(true);
            action->setFont(font);
        }
        // The handler clears gShown at once and queues the click, so IsShown is already false when
        // OnClick runs.
        QObject::connect(action, &QAction::triggered, [this, item] {
            if (gShown == this) gShown = nullptr;
            QueueMenuClick(item);
        });
    }
}

void TPopupMenu::Popup(int X, int Y) {
    if (gShown && gShown != this) gShown->CloseUp();
    // OnPopup runs before Build, so any items it shows, hides or changes appear in this menu.
    if (OnPopup) OnPopup(this);
    gShown = this;
    // With a hook installed no QMenu is made. gShown stays set until CloseUp or
    // ClickShownPopupItem clears it.
    if (gPopupHook) {
        gPopupHook(*this, Point(X, Y));
        return;
    }
    if (FMenu) {
        FMenu->hide();
        FMenu->deleteLater();
    }
    FMenu = new QMenu();
    FMenu->setAttribute(Qt::WA_DeleteOnClose, false);
    QPointer<QMenu> menu = FMenu;
    // The QPointer comparison ignores hides from a menu that has since been replaced or released,
    // so they cannot clear gShown for the current menu.
    QObject::connect(FMenu, &QMenu::aboutToHide, [this, menu] {
        if (gShown == this && menu == FMenu) gShown = nullptr;
    });
    Build(FMenu, FItems);
    FMenu->popup(QPoint(X, Y));
}

void TPopupMenu::CloseUp() {
    if (gShown == this) gShown = nullptr;
    if (FMenu) FMenu->hide();
}

bool TPopupMenu::IsShown() const { return gShown == this; }

// ---- test hooks -----------------------------------------------------------------

TPopupMenu* ShownPopupMenu() { return gShown; }

std::vector<std::string> ShownPopupItems() {
    std::vector<std::string> out;
    if (gShown) CollectItems(gShown->Items(), "", out);
    return out;
}

void ClickShownPopupItem(const std::string& path) {
    if (!gShown) throw EInvalidOperation("No popup menu is shown");
    TMenuItem* item = gShown->Items();
    size_t start = 0;
    while (item) {
        const size_t bar = path.find('|', start);
        // Each '|'-separated segment is looked up among the children of the item found before it.
        // "File|&Open" finds File in the root and then Open under File; a failed lookup leaves
        // null.
        item = item->Find(path.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (!item || !item->Visible()) throw EInvalidOperation("No menu item \"" + path + "\"");
    if (!item->Enabled()) throw EInvalidOperation("Menu item \"" + path + "\" is disabled");
    // Closes the popup first, then clicks through the event loop like a real selection.
    gShown->CloseUp();
    QueueMenuClick(item);
}

void SetPopupHook(TPopupHook hook) { gPopupHook = std::move(hook); }
