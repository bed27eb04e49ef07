#include "designer/DatasourceFieldsList.h"

#include <cstdlib>

#include "designer/DataSourceControl.h"
#include "designer/WorkArea.h"
#include "model/Datasource.h"
#include "model/QueryBuilder.h"
#include "model/SelectList.h"
#include "model/UnionSubQuery.h"

TvnQueryBuilderDatasourceFieldsList::TvnQueryBuilderDatasourceFieldsList(TComponent* AOwner)
    : TCheckListBox(AOwner), Window(As<TvnQueryBuilderDataSourceControl>(AOwner)) {}

std::string TvnQueryBuilderDatasourceFieldsList::FieldNameOf(int Index) const {
    return Index <= 0 ? std::string() : Items()->Get(Index);
}

bool TvnQueryBuilderDatasourceFieldsList::IsSQLLoading() const {
    TvnDatasource* datasource = Window->Datasource;
    return datasource && datasource->QueryBuilder && datasource->QueryBuilder->IsSQLLoading();
}

bool TvnQueryBuilderDatasourceFieldsList::IsLinkSource(TObject* Source) const {
    auto* list = dynamic_cast<TvnQueryBuilderDatasourceFieldsList*>(Source);
    return list && list->Window->WorkArea && list->Window->WorkArea == Window->WorkArea;
}

void TvnQueryBuilderDatasourceFieldsList::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_VSCROLL:
            // The visible rows moved, and the lines ending at them with them.
            inherited::WndProc(Message);
            if (Window->Datasource) Window->Datasource->RepaintLinks();
            return;
        case WM_SETFOCUS:
            inherited::WndProc(Message);
            if (Window->WorkArea) Window->WorkArea->SetFocusedControl(Window);
            return;
        default:
            inherited::WndProc(Message);
    }
}

void TvnQueryBuilderDatasourceFieldsList::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    Window->BringToFront();
    if (IsSQLLoading()) return;
    if (Button == mbLeft) MouseDownPoint = {X, Y};
    SetItemIndex(ItemAtPos({X, Y}, true));
    if (!Focused() && CanFocus()) SetFocus();
    // The second press of a double click opens the properties dialog; it
    // does not toggle the box the first press toggled.
    if (Shift.Contains(ssDouble)) return;
    inherited::MouseDown(Button, Shift, X, Y);
}

void TvnQueryBuilderDatasourceFieldsList::MouseMove(TShiftState Shift, int X, int Y) {
    const bool pressed = Shift.Contains(ssLeft) && MouseDownPoint != TPoint{-1, -1};
    const bool moved = std::abs(X - MouseDownPoint.X) > 2 || std::abs(Y - MouseDownPoint.Y) > 2;
    // A drag carries the row the button went down on; below the last row
    // there is nothing to carry.
    if (pressed && moved && ItemIndex() >= 0 && !IsSQLLoading()) {
        MouseDownPoint = {-1, -1};
        BeginDrag(true);
        return;
    }
    inherited::MouseMove(Shift, X, Y);
}

void TvnQueryBuilderDatasourceFieldsList::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    MouseDownPoint = {-1, -1};
    inherited::MouseUp(Button, Shift, X, Y);
}

void TvnQueryBuilderDatasourceFieldsList::DblClick() {
    inherited::DblClick();
    if (Window->Datasource) Window->Datasource->EditProps(poMainFormCenter);
}

void TvnQueryBuilderDatasourceFieldsList::KeyDown(uint16_t& Key, TShiftState Shift) {
    // Freeing the window frees this list too: nothing of it is touched afterwards.
    if (Window->DeleteByKey(Key, Shift)) {
        Key = 0;
        return;
    }
    inherited::KeyDown(Key, Shift);
}

void TvnQueryBuilderDatasourceFieldsList::ClickCheck() {
    inherited::ClickCheck();
    TvnDatasource* datasource = Window->Datasource;
    const int row = ItemIndex();
    if (!datasource || !datasource->UnionSubQuery || row < 0) return;
    TvnSelectList* selectList = datasource->UnionSubQuery->SelectList;
    const std::string field = FieldNameOf(row);
    if (!Checked(row)) {
        selectList->RemoveFields(datasource, field);
        return;
    }
    // A column the list already has (one that only sorts or filters, say)
    // becomes output; otherwise a new one fills the trailing empty row.
    selectList->WithUpdate([&] {
        TvnSelectItem* item = selectList->FindField(datasource, field);
        if (!item) item = selectList->AddField(datasource, field);
        item->SetSelect(true);
    });
}

void TvnQueryBuilderDatasourceFieldsList::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    if (IsLinkSource(Source)) {
        // A link joins two named fields: neither end may be "*" (nor no row at all).
        auto* source = static_cast<TvnQueryBuilderDatasourceFieldsList*>(Source);
        Accept = source != this && source->ItemIndex() > 0 && ItemAtPos({X, Y}, true) > 0;
        return;
    }
    const TPoint at = Window->ScreenToClient(ClientToScreen({X, Y}));
    Window->DragOver(Source, at.X, at.Y, State, Accept);
}

void TvnQueryBuilderDatasourceFieldsList::DragDrop(TObject* Source, int X, int Y) {
    if (!IsLinkSource(Source)) {
        const TPoint at = Window->ScreenToClient(ClientToScreen({X, Y}));
        Window->DragDrop(Source, at.X, at.Y);
        return;
    }
    auto* source = static_cast<TvnQueryBuilderDatasourceFieldsList*>(Source);
    const int sourceRow = source->ItemIndex();
    const int targetRow = ItemAtPos({X, Y}, true);
    TvnDatasource* sourceDatasource = source->Window->Datasource;
    TvnDatasource* targetDatasource = Window->Datasource;
    if (source == this || sourceRow <= 0 || targetRow <= 0 || !sourceDatasource || !targetDatasource ||
        !targetDatasource->UnionSubQuery)
        return;
    // The dragged field is the link's first side, the one dropped on its second.
    targetDatasource->UnionSubQuery->AddLink(sourceDatasource, source->FieldNameOf(sourceRow), targetDatasource,
                                             FieldNameOf(targetRow));
}

TPopupMenu* TvnQueryBuilderDatasourceFieldsList::GetPopupMenu() { return Window->GetPopupMenu(); }
