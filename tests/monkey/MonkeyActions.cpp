// The random user's steps. Each step acts only through what a user reaches:
// mouse and keys sent to the controls, the drag manager moved like the mouse,
// popup menus chosen from, SQL assigned as an application assigns it; the
// dialogs the steps open are answered by PlayDialog.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

#include "MonkeyFixture.h"
#include "designer/DataSourceControl.h"
#include "designer/DatasourceFieldsList.h"
#include "designer/SelectListControl.h"
#include "designer/UnionNavBar.h"
#include "designer/WorkArea.h"
#include "model/Link.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

namespace {

// Integer midpoint of the rectangle, truncated, so Left 10 and Right 21 give X 15.
TPoint Centre(TRect R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// The shown menu's entries a user can choose, as caption paths.
void CollectChoosable(TMenuItem* Parent, const std::string& Path, std::vector<std::string>& Paths) {
    // Hidden items, disabled items and separators are skipped. An item with sub-items is never a
    // choice itself, only a step in the "|"-joined path, for example "Parent|Child".
    for (int i = 0; i < Parent->Count(); ++i) {
        TMenuItem* item = Parent->Items(i);
        if (!item->Visible() || !item->Enabled() || item->IsLine()) continue;
        const std::string path = Path.empty() ? item->Caption() : Path + "|" + item->Caption();
        if (item->Count() > 0)
            CollectChoosable(item, path, Paths);
        else
            Paths.push_back(path);
    }
}

}  // namespace

// Picks one step at random with a chance in proportion to its weight; the weights add up to 69.
void MonkeyTest::RandomStep() {
    using TStep = void (MonkeyTest::*)();
    // Each step with its weight: the edits a user makes most come most often.
    static const std::vector<std::pair<TStep, int>> steps = {
            {&MonkeyTest::AssignStatement, 6},
            {&MonkeyTest::AssignBrokenText, 2},
            {&MonkeyTest::AddTablesThroughTheDialog, 4},
            {&MonkeyTest::RemoveATable, 3},
            {&MonkeyTest::ToggleAField, 8},
            {&MonkeyTest::DragALink, 5},
            {&MonkeyTest::DragAFieldToTheGrid, 2},
            {&MonkeyTest::EditALink, 3},
            {&MonkeyTest::EditADatasource, 2},
            {&MonkeyTest::MoveAWindow, 2},
            {&MonkeyTest::TypeIntoACell, 10},
            {&MonkeyTest::ChooseFromAPickList, 5},
            {&MonkeyTest::ToggleAnOutputBox, 3},
            {&MonkeyTest::PressKeysInTheGrid, 3},
            {&MonkeyTest::UseTheWorkAreaMenu, 3},
            {&MonkeyTest::UseTheGridMenu, 2},
            {&MonkeyTest::UseTheNavigationBar, 4},
            {&MonkeyTest::PickATab, 2},
    };
    // Walks the list and subtracts each weight from the drawn value until the value falls below a
    // weight. A drawn value of 7 passes AssignStatement (7 ≥ 6), drops to 1 and picks
    // AssignBrokenText (1 < 2).
    int total = 0;
    for (const auto& step : steps) total += step.second;
    int drawn = Below(total);
    for (const auto& [step, weight] : steps) {
        if (drawn < weight) {
            // If Steps has the same size after the step as before it, the step did nothing, and
            // the log says so.
            const size_t logged = Steps.size();
            (this->*step)();
            if (Steps.size() == logged) Log("(a step that found nothing to act on)");
            return;
        }
        drawn -= weight;
    }
}

// Sends one key event per character. An ASCII letter or digit gets its upper-case code as the key,
// so 'a' is sent as Qt::Key_A with the text "a"; any other character is sent as Qt::Key_unknown
// with its text.
void MonkeyTest::Type(TWinControl* Target, const std::string& Text) {
    const QString text = QString::fromStdString(Text);
    for (QChar c : text) {
        const int key = c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<int>(c.toUpper().unicode())
                                                                  : static_cast<int>(Qt::Key_unknown);
        Key(Target, key, Qt::NoModifier, QString(c));
    }
    // Messages are processed once, after the whole text has been sent.
    Application->ProcessMessages();
}

void MonkeyTest::ChooseFromShownMenu() {
    // Processing messages first lets the popup opened by the preceding click appear before it is
    // looked up.
    Application->ProcessMessages();
    TPopupMenu* menu = ShownPopupMenu();
    if (!menu) {
        Log("  (no menu)");
        return;
    }
    std::vector<std::string> paths;
    CollectChoosable(menu->Items(), "", paths);
    // With nothing choosable, or now and then by chance, the menu is closed without a choice, so
    // closing is exercised too.
    if (paths.empty() || Chance(8)) {
        Log("  close the menu");
        menu->CloseUp();
        return;
    }
    // Every choosable leaf path has the same chance of being picked.
    const std::string path = paths[static_cast<size_t>(Below(static_cast<int>(paths.size())))];
    Log("  choose \"" + path + "\"");
    ClickShownPopupItem(path);
    Application->ProcessMessages();
}

// ---- SQL assigned ----------------------------------------------------------------

void MonkeyTest::AssignStatement() {
    const std::string text = RandomStatement();
    Log("assign " + text);
    Assign(text);
}

void MonkeyTest::AssignBrokenText() {
    // Starts from the builder's current SQL, or from a fresh random statement when that SQL is
    // empty or by chance.
    std::string text = Builder->GetSQL();
    if (text.empty() || Chance(3)) text = RandomStatement();
    // Cut off, or with a stray token in it.
    const size_t at = static_cast<size_t>(Below(static_cast<int>(text.size()) + 1));
    // Unbalanced brackets and quotes, keywords out of place, non-ASCII letters and comment
    // openers.
    static const std::vector<std::string> strays = {"(", ")", "'", "\"", ",", "SELECT", "FROM", "ÄÖ", "--", "/*"};
    if (Chance(2))
        text = text.substr(0, at);
    else
        text.insert(at, " " + strays[static_cast<size_t>(Below(static_cast<int>(strays.size())))] + " ");
    Log("assign broken text " + text);
    Assign(text);
    // A text that was not loaded leaves the query as it was.
    if (!Reports.empty()) StepMustKeepSQL = true;
}

// ---- tables ----------------------------------------------------------------------

void MonkeyTest::AddTablesThroughTheDialog() {
    Log("show the add-object dialog");
    Builder->ShowAddObjectForm();
}

void MonkeyTest::RemoveATable() {
    // Removes a table in one of three ways: the close box, the Delete key in its fields list, or
    // the caption's popup menu.
    TvnQueryBuilderDataSourceControl* window = RandomWindow();
    if (!window) return;
    const std::string caption = window->Caption();
    switch (Below(3)) {
        case 0: {
            Log("remove " + caption + " with its close box");
            // Press and release both land on the close box, as in a real click.
            FramePress(window, CloseBoxPoint(window));
            FrameRelease(window, CloseBoxPoint(window));
            break;
        }
        case 1: {
            Log("press Delete on " + caption);
            TvnQueryBuilderDatasourceFieldsList* list = window->FieldsList;
            // Clicks the first field first, when there is one, so the list has a selected item
            // before Delete is pressed.
            if (list->Count() > 0) Click(list, TextAt(list, 0));
            // The key frees the list it is sent to: the widget is taken first.
            QWidget* widget = list->ClientHandle();
            // The key goes straight to the widget with sendEvent rather than through Key.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(widget, &release);
            break;
        }
        default: {
            Log("right-click the caption of " + caption);
            // A right-click on the caption opens the window's popup menu, and ChooseFromShownMenu
            // then picks from it.
            FramePress(window, CaptionPoint(window), Qt::RightButton);
            FrameRelease(window, CaptionPoint(window), Qt::RightButton);
            ChooseFromShownMenu();
            break;
        }
    }
    Application->ProcessMessages();
}

void MonkeyTest::ToggleAField() {
    TvnQueryBuilderDataSourceControl* window = RandomWindow();
    if (!window || window->FieldsList->Count() == 0) return;
    TvnQueryBuilderDatasourceFieldsList* list = window->FieldsList;
    // Picks a random field row and clicks its check box rather than its text.
    const int row = Below(list->Count());
    Log("click the box of " + window->Caption() + "." + list->Items()->Get(row));
    Click(list, CheckBoxAt(list, row));
    Application->ProcessMessages();
}

void MonkeyTest::DragALink() {
    // The two windows are drawn separately, so a field may be dragged onto another field of the
    // same window.
    TvnQueryBuilderDataSourceControl* from = RandomWindow();
    TvnQueryBuilderDataSourceControl* to = RandomWindow();
    if (!from || !to || from->FieldsList->Count() == 0 || to->FieldsList->Count() == 0) return;
    TvnQueryBuilderDatasourceFieldsList* source = from->FieldsList;
    TvnQueryBuilderDatasourceFieldsList* target = to->FieldsList;
    const int sourceRow = Below(source->Count());
    const int targetRow = Below(target->Count());
    Log("drag " + from->Caption() + "." + source->Items()->Get(sourceRow) + " onto " + to->Caption() + "." +
        target->Items()->Get(targetRow));
    const TPoint start = TextAt(source, sourceRow);
    // A press followed by a 5-pixel move is meant to start a drag. If the drag manager is not
    // dragging after that, the press is released where it began and the step ends.
    Press(source, start);
    Move(source, {start.X + 5, start.Y});
    if (!TDragManager::Instance().Dragging()) {
        Release(source, start);
        return;
    }
    // The drop point is given in screen coordinates, so the target row's position is converted
    // from the list's own coordinates.
    TDragManager::Instance().DragTo(target->ClientToScreen(TextAt(target, targetRow)));
    // The argument to EndDrag changes from step to step here, while DragAFieldToTheGrid always
    // passes true.
    TDragManager::Instance().EndDrag(!Chance(6));
    Application->ProcessMessages();
}

void MonkeyTest::DragAFieldToTheGrid() {
    TvnQueryBuilderDataSourceControl* from = RandomWindow();
    TvnQueryBuilderSelectListControl* grid = Grid();
    if (!from || !grid || from->FieldsList->Count() == 0) return;
    TvnQueryBuilderDatasourceFieldsList* source = from->FieldsList;
    const int sourceRow = Below(source->Count());
    // Grid rows are drawn from 1 upward, so row 0 is never a target.
    const int gridRow = 1 + Below(grid->RowCount() - 1);
    Log("drag " + from->Caption() + "." + source->Items()->Get(sourceRow) + " onto grid row " +
        std::to_string(gridRow));
    const TPoint start = TextAt(source, sourceRow);
    Press(source, start);
    Move(source, {start.X + 5, start.Y});
    if (!TDragManager::Instance().Dragging()) {
        Release(source, start);
        return;
    }
    TDragManager::Instance().DragTo(
            grid->ClientToScreen(Centre(grid->CellRect(TvnQueryBuilderSelectListControl::ColExpression, gridRow))));
    TDragManager::Instance().EndDrag(true);
    Application->ProcessMessages();
}

void MonkeyTest::EditALink() {
    const std::vector<TvnLink*> links = Links();
    if (links.empty()) return;
    // Picks one link at random and opens its properties dialog centred on the main form.
    TvnLink* link = links[static_cast<size_t>(Below(static_cast<int>(links.size())))];
    Log("edit a link");
    link->EditProps(poMainFormCenter);
    Application->ProcessMessages();
}

void MonkeyTest::EditADatasource() {
    TvnQueryBuilderDataSourceControl* window = RandomWindow();
    if (!window) return;
    Log("double-click the caption of " + window->Caption());
    // A double-click on the caption is how the datasource's own editing is reached.
    FrameDoubleClick(window, CaptionPoint(window));
    Application->ProcessMessages();
}

void MonkeyTest::MoveAWindow() {
    TvnQueryBuilderDataSourceControl* window = RandomWindow();
    if (!window) return;
    const TPoint from = CaptionPoint(window);
    // Moves by an offset of about ±200 horizontally and ±150 vertically; a draw of 50 for X gives
    // a move of 150 to the left.
    const TPoint to{from.X + Below(401) - 200, from.Y + Below(301) - 150};
    Log("move " + window->Caption() + " by " + std::to_string(to.X - from.X) + "," + std::to_string(to.Y - from.Y));
    FramePress(window, from);
    // A short 3-pixel move comes before the jump to the target, so the press turns into a drag
    // before the long move.
    FrameMove(window, {from.X + 3, from.Y + 3});
    FrameMove(window, to);
    FrameRelease(window, to);
    Application->ProcessMessages();
}

// ---- the grid --------------------------------------------------------------------

namespace {

using TGrid = TvnQueryBuilderSelectListControl;

// Returns null when the grid has no in-place editor of this type, or when the editor it has is
// hidden.
TInplaceEditList* ShownEditor(TGrid* Grid) {
    auto* editor = dynamic_cast<TInplaceEditList*>(Grid->InplaceEditor());
    return editor && editor->Visible() ? editor : nullptr;
}

}  // namespace

void MonkeyTest::TypeIntoACell() {
    TGrid* grid = Grid();
    if (!grid) return;
    // Any column from the expression column to the last one; row 0 is left out.
    const int col = TGrid::ColExpression + Below(grid->ColCount() - TGrid::ColExpression);
    const int row = 1 + Below(grid->RowCount() - 1);
    const std::string text = RandomTypedText();
    static const std::vector<std::pair<int, const char*>> endings = {
            {Qt::Key_Return, "Enter"}, {Qt::Key_Tab, "Tab"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_Down, "Down"}};
    // The typed text is ended with Enter, Tab, Esc or Down, picked at random.
    const auto& [endKey, endName] = endings[static_cast<size_t>(Below(static_cast<int>(endings.size())))];
    Log("type \"" + text + "\" into cell " + std::to_string(col) + "," + std::to_string(row) + ", then " + endName);
    // Clicking the cell is what should show its editor; if no editor appears, the step ends there.
    Click(grid, Centre(grid->CellRect(col, row)));
    Application->ProcessMessages();
    TInplaceEditList* editor = ShownEditor(grid);
    if (!editor) return;
    // Selecting all and pressing Delete empties the cell, so the typed text replaces its old
    // value.
    editor->SelectAll();
    Key(editor, Qt::Key_Delete);
    Type(editor, text);
    // The editor may have gone with the typing (a row that left the list).
    if ((editor = ShownEditor(Grid())) != nullptr) Key(editor, endKey);
    Application->ProcessMessages();
}

void MonkeyTest::ChooseFromAPickList() {
    TGrid* grid = Grid();
    if (!grid) return;
    // The columns whose editors may offer a pick list.
    static const std::vector<int> columns = {TGrid::ColExpression, TGrid::ColSortType, TGrid::ColSortOrder,
                                             TGrid::ColGroupBy, TGrid::ColCriteria};
    const int col = columns[static_cast<size_t>(Below(static_cast<int>(columns.size())))];
    const int row = 1 + Below(grid->RowCount() - 1);
    Click(grid, Centre(grid->CellRect(col, row)));
    Application->ProcessMessages();
    TInplaceEditList* editor = ShownEditor(grid);
    if (!editor) return;
    // F4 opens the pick list of the shown editor.
    Key(editor, Qt::Key_F4);
    Application->ProcessMessages();
    // The grid and its editor are fetched again, since F4 may have replaced them; an empty list
    // leaves nothing to choose.
    if ((editor = ShownEditor(Grid())) == nullptr || editor->PickList()->Count() == 0) return;
    const int index = Below(editor->PickList()->Count());
    Log("choose \"" + editor->PickList()->Get(index) + "\" from the list of cell " + std::to_string(col) + "," +
        std::to_string(row));
    // Sets the list index, then confirms it with Enter, as a user would.
    editor->SetPickListIndex(index);
    Key(editor, Qt::Key_Return);
    Application->ProcessMessages();
}

void MonkeyTest::ToggleAnOutputBox() {
    TGrid* grid = Grid();
    if (!grid) return;
    // Clicks the centre of the output column's cell in a random data row.
    const int row = 1 + Below(grid->RowCount() - 1);
    Log("click the output box of row " + std::to_string(row));
    Click(grid, Centre(grid->CellRect(TGrid::ColOutput, row)));
    Application->ProcessMessages();
}

void MonkeyTest::PressKeysInTheGrid() {
    TGrid* grid = Grid();
    if (!grid) return;
    static const std::vector<std::pair<int, const char*>> keys = {
            {Qt::Key_Up, "Up"},      {Qt::Key_Down, "Down"},     {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
            {Qt::Key_Tab, "Tab"},    {Qt::Key_Delete, "Delete"}, {Qt::Key_Insert, "Insert"}, {Qt::Key_Space, "Space"},
            {Qt::Key_Escape, "Esc"}, {Qt::Key_Return, "Enter"},  {Qt::Key_F2, "F2"},         {Qt::Key_Home, "Home"},
            {Qt::Key_End, "End"},    {Qt::Key_PageDown, "PgDn"}, {Qt::Key_F4, "F4"}};
    std::string log = "keys in the grid:";
    // Between one and five keys are pressed.
    const int count = 1 + Below(5);
    for (int i = 0; i < count; ++i) {
        const auto& [key, name] = keys[static_cast<size_t>(Below(static_cast<int>(keys.size())))];
        log += std::string(" ") + name;
        // The grid is fetched again before every key, since the last key may have replaced it or
        // removed it. Each key goes to the shown editor when there is one, otherwise to the grid.
        TGrid* now = Grid();
        if (!now) break;
        TWinControl* target = ShownEditor(now) ? static_cast<TWinControl*>(ShownEditor(now)) : now;
        Key(target, key);
        Application->ProcessMessages();
    }
    // The key names are logged after the keys have been pressed, in a single line.
    Log(log);
}

// ---- menus, the navigation bar, the pages ----------------------------------------

void MonkeyTest::UseTheWorkAreaMenu() {
    // Only the current member's work area is used, and only while it is visible.
    TvnUnionSubQuery* member = CurrentMember();
    TWinControl* area = member ? member->GetWorkArea() : nullptr;
    if (!area || !area->Visible()) return;
    // std::max(1, ...) keeps the range from being empty when the work area has zero width or
    // height.
    const TPoint at{Below(std::max(1, area->ClientWidth())), Below(std::max(1, area->ClientHeight()))};
    Log("right-click the work area at " + std::to_string(at.X) + "," + std::to_string(at.Y));
    Click(area, at, Qt::RightButton);
    ChooseFromShownMenu();
}

void MonkeyTest::UseTheGridMenu() {
    TGrid* grid = Grid();
    if (!grid) return;
    const int row = 1 + Below(grid->RowCount() - 1);
    Log("right-click grid row " + std::to_string(row));
    // A right-click on the expression cell of a random row opens the grid's menu.
    Click(grid, Centre(grid->CellRect(TGrid::ColExpression, row)), Qt::RightButton);
    ChooseFromShownMenu();
}

void MonkeyTest::UseTheNavigationBar() {
    TvnUnionNavBar* bar = NavBar();
    if (!bar) return;
    std::vector<TControl*> items;
    // Only visible items on the bar can be picked.
    for (int i = 0; i < bar->ControlCount(); ++i)
        if (bar->Controls(i)->Visible()) items.push_back(bar->Controls(i));
    if (items.empty()) return;
    auto pick = [&] { return items[static_cast<size_t>(Below(static_cast<int>(items.size())))]; };
    // The centre in the bar's coordinates, taken from the item's Left, Top, Width and Height.
    auto centre = [](TControl* C) { return TPoint{C->Left() + C->Width() / 2, C->Top() + C->Height() / 2}; };
    TControl* item = pick();
    const std::string name = "\"" + item->Caption() + "\" on the navigation bar";
    switch (Below(3)) {
        case 0:
            Log("right-click " + name);
            Click(bar, centre(item), Qt::RightButton);
            ChooseFromShownMenu();
            break;
        case 1:
            Log("click " + name);
            Click(bar, centre(item));
            break;
        default: {
            // The item to drop on is drawn separately and may be the dragged item itself.
            TControl* onto = pick();
            Log("drag " + name + " onto \"" + onto->Caption() + "\"");
            const TPoint start = centre(item);
            const TPoint end = centre(onto);
            Press(bar, start);
            // A 6-pixel move downward comes first, so the press becomes a drag before the move to
            // the other item.
            Move(bar, {start.X, start.Y + 6});
            Move(bar, end);
            Release(bar, end);
            break;
        }
    }
    Application->ProcessMessages();
}

void MonkeyTest::PickATab() {
    TPageControl* pages = Builder->PageControl;
    if (!pages || pages->PageCount() == 0) return;
    // Picks a random tab and clicks the centre of its tab rectangle, rather than setting the page
    // in code.
    const int index = Below(pages->PageCount());
    Log("click tab " + std::to_string(index));
    Click(pages, Centre(pages->TabRect(index)));
    Application->ProcessMessages();
}
