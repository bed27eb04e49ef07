// The datasource's side of its window: making, filling and placing it,
// keeping its position and size while it exists and after it is gone,
// setting its check marks from the select list, and its menu.
#include <unordered_map>

#include "ast/Statements.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/DesignerControls.h"
#include "model/Link.h"
#include "model/QueryBuilder.h"
#include "model/SelectList.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Strings.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/Menus.h"

// A window is made only for index 0, and only when a window class is registered and the union
// sub-query has a work area; otherwise the datasource simply has none.
TControl* TvnDatasource::CreateControlInternal(int Index) {
    const TComponentClass* windowClass = DesignerControlClasses().DataSourceControl;
    TWinControl* workArea = UnionSubQuery ? UnionSubQuery->GetWorkArea() : nullptr;
    if (Index != 0 || !windowClass || !workArea) return nullptr;
    auto* window = static_cast<TControl*>(windowClass->Create(this));
    window->SetParent(workArea);
    return window;
}

// The datasource window is always control 0.
TControl* TvnDatasource::GetDSControl() const { return GetControls(0); }

TvnDatasourceWindowControl* TvnDatasource::GetDSWindow() const {
    return dynamic_cast<TvnDatasourceWindowControl*>(GetDSControl());
}

TCheckListBox* TvnDatasource::GetFieldsList() const {
    TvnDatasourceWindowControl* window = GetDSWindow();
    return window ? window->GetFieldsList() : nullptr;
}

void TvnDatasource::SaveControlParams(int Index) {
    inherited::SaveControlParams(Index);
    TControl* window = GetDSControl();
    if (Index != 0 || !window) return;
    // The window's geometry is copied into the model fields so that it outlives the window.
    Left = window->Left();
    Top = window->Top();
    Width = window->Width();
    Height = window->Height();
}

void TvnDatasource::RestoreControlParams(int Index) {
    inherited::RestoreControlParams(Index);
    TvnDatasourceWindowControl* window = GetDSWindow();
    if (Index != 0 || !window) return;
    TControl* control = GetDSControl();
    // Colours, rows and caption come first, because TuneSize below sizes the window to its rows.
    UpdateContolParams(0);
    FillFieldsList(FromSource != nullptr);
    UpdateCaption();
    // Any non-zero stored value means a saved place exists.
    if (Left != 0 || Top != 0 || Width != 0 || Height != 0) {
        // For example, Left 40, Top 20, Width 0, Height 0 moves the window to 40,20 at its current
        // size, then TuneSize fits it to its rows.
        const bool sized = Width != 0 && Height != 0;
        control->SetBounds(Left, Top, sized ? Width : control->Width(), sized ? Height : control->Height());
        if (!sized) window->TuneSize();
    } else {
        // With no saved geometry the window is sized first, then placed where the work area finds
        // room, if its parent implements TvnWorkAreaControl.
        window->TuneSize();
        if (auto* workArea = dynamic_cast<TvnWorkAreaControl*>(control->Parent())) {
            const TPoint place = workArea->FindPos(control);
            control->SetBounds(place.X, place.Y, control->Width(), control->Height());
        }
    }
    // The window snaps what it is given; the model keeps where it ended up.
    SaveControlParams(0);
    // The checks are set last, once the rows exist.
    UpdateChecks();
}

void TvnDatasource::UpdateContolParams(int Index) {
    inherited::UpdateContolParams(Index);
    TCheckListBox* list = GetFieldsList();
    if (Index != 0 || !list || !QueryBuilder) return;
    list->SetColor(QueryBuilder->TableColor());
    list->SetFont(*QueryBuilder->TableFont());
}

void TvnDatasource::FillFieldsList(bool Known) {
    TCheckListBox* list = GetFieldsList();
    if (!list) return;
    TStrings* items = list->Items();
    items->BeginUpdate();
    try {
        if (Known)
            items->Assign(&FromSource->Fields);
        else
            items->Clear();
        // Row 0 is always "*", so field i sits at row i + 1; UpdateChecks relies on this offset.
        items->Insert(0, "*");
    } catch (...) {
        items->EndUpdate();
        throw;
    }
    items->EndUpdate();
    // The window is realigned because its row count may have changed.
    static_cast<TWinControl*>(GetDSControl())->Realign();
}

void TvnDatasource::UpdateCaption() {
    if (TControl* window = GetDSControl()) window->SetCaption(GetCaption());
}

void TvnDatasource::UpdateChecks() {
    TCheckListBox* list = GetFieldsList();
    if (!list || !FromSource || !UnionSubQuery || !UnionSubQuery->SelectList) return;
    // The first row of each of this source's columns, by upper-cased name
    // (an empty name is its all-columns item).
    std::unordered_map<std::string, TvnSelectItem*> rows;
    for (TvnSelectItem* item : UnionSubQuery->SelectList->Items)
        if (item->FieldSource == FromSource) rows.try_emplace(AnsiUpperCase(item->FieldName), item);
    // The "*" row is checked when this source has an all-columns item, whether or not it is
    // selected.
    if (list->Count() > 0) list->SetChecked(0, rows.count(std::string()) > 0);
    // The min guards a list with fewer rows than fields: with 5 fields and 4 rows, only 3 fields
    // are checked.
    const int fields = std::min(FromSource->Fields.Count(), list->Count() - 1);
    for (int i = 0; i < fields; ++i) {
        const std::string name = AnsiUpperCase(FromSource->Fields.Get(i));
        // An empty field name must not match the all-columns entry.
        const auto found = name.empty() ? rows.end() : rows.find(name);
        list->SetChecked(i + 1, found != rows.end() && found->second->Select);
    }
}

TPopupMenu* TvnDatasource::GetPopupMenu() { return RemoveEditPopupMenu(); }

TRect TvnDatasource::CalcFieldRect(const std::string& FieldName, bool WithFrame) {
    TvnDatasourceWindowControl* window = GetDSWindow();
    return window ? window->CalcFieldRect(FieldName, WithFrame) : TRect{};
}

void TvnDatasource::RepaintLinks() {
    auto* workArea = dynamic_cast<TWinControl*>(GetDSControl() ? GetDSControl()->Parent() : nullptr);
    if (!workArea || !UnionSubQuery || !UnionSubQuery->FromClause) return;
    // The work area computes the lines' bounds from the rows they connect.
    workArea->Realign();
    std::vector<TvnDatasourceBase*> items;
    UnionSubQuery->FromClause->GetItemsByType(items, TvnDatasourceBase::StaticClass(), true);
    for (TvnDatasourceBase* item : items)
        for (TvnLink* link : item->Joins) {
            // CalcDatasource resolves a group end to its first leaf, so a line drawn to this
            // window is repainted even when its end is a group.
            const bool ends = TvnLink::CalcDatasource(link->LeftDatasource) == this ||
                              TvnLink::CalcDatasource(link->RightDatasource) == this;
            if (TControl* line = link->GetControls(0); line && (ends || item == this)) line->Invalidate();
        }
}

int TvnDatasource::GetLeft() {
    // The getters refresh the cached field from the window while it exists; otherwise they return
    // the stored value.
    if (TControl* window = GetDSControl()) Left = window->Left();
    return Left;
}

int TvnDatasource::GetTop() {
    if (TControl* window = GetDSControl()) Top = window->Top();
    return Top;
}

int TvnDatasource::GetWidth() {
    if (TControl* window = GetDSControl()) Width = window->Width();
    return Width;
}

int TvnDatasource::GetHeight() {
    if (TControl* window = GetDSControl()) Height = window->Height();
    return Height;
}

void TvnDatasource::SetLeft(int Value) {
    TControl* window = GetDSControl();
    if (!window) {
        Left = Value;
        return;
    }
    window->SetLeft(Value);
    // The window may adjust the value it is given, so the field stores the value actually applied;
    // the other setters do the same.
    Left = window->Left();
}

void TvnDatasource::SetTop(int Value) {
    TControl* window = GetDSControl();
    if (!window) {
        Top = Value;
        return;
    }
    window->SetTop(Value);
    Top = window->Top();
}

void TvnDatasource::SetWidth(int Value) {
    TControl* window = GetDSControl();
    if (!window) {
        Width = Value;
        return;
    }
    window->SetWidth(Value);
    Width = window->Width();
}

void TvnDatasource::SetHeidht(int Value) {
    TControl* window = GetDSControl();
    if (!window) {
        Height = Value;
        return;
    }
    window->SetHeight(Value);
    Height = window->Height();
}
