// The datasource windows on a work area, used as the user uses them: fields
// checked and unchecked, links dragged from field to field, windows moved by
// their caption, closed, removed from their menu and deleted by key, and the
// properties dialog opened by a double click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "DatasourceWindowFixture.h"
#include "RecordingPropertiesDialog.h"
#include "designer/DataSourceControl.h"
#include "designer/DatasourceFieldsList.h"
#include "designer/WorkArea.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/PropertiesEditor.h"
#include "model/SelectList.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SystemMetrics.h"

namespace {

// Every row's text, top to bottom, including the "*" row.
std::vector<std::string> Rows(TCheckListBox* List) {
    std::vector<std::string> rows;
    for (int i = 0; i < List->Count(); ++i) rows.push_back(List->Items()->Get(i));
    return rows;
}

// The texts of the checked rows only, in list order.
std::vector<std::string> CheckedRows(TCheckListBox* List) {
    std::vector<std::string> rows;
    for (int i = 0; i < List->Count(); ++i)
        if (List->Checked(i)) rows.push_back(List->Items()->Get(i));
    return rows;
}

using DatasourceWindows = DatasourceWindowTest;

TEST_F(DatasourceWindows, AWindowListsItsTableAndShowsWhatTheQueryOutputs) {
    Assign("SELECT c.name FROM categories c, suppliers");
    ASSERT_EQ(WindowCount(), 2);
    TvnQueryBuilderDatasourceFieldsList* categories = ListOf("c");
    // "*" comes first, then the table's columns in the order the metadata gives them.
    EXPECT_EQ(Rows(categories), (std::vector<std::string>{"*", "category_id", "name", "description"}));
    EXPECT_EQ(CheckedRows(categories), (std::vector<std::string>{"name"}));
    // A table without an alias is captioned with its name.
    EXPECT_EQ(Rows(ListOf("suppliers")).size(), 6u);
    EXPECT_TRUE(CheckedRows(ListOf("suppliers")).empty());

    // New windows fit their rows and fill the work area's columns from the left.
    TvnQueryBuilderDataSourceControl* first = WindowOf("c");
    // The client height fits the four rows plus 4 pixels.
    EXPECT_EQ(first->ClientWidth(), 80);
    EXPECT_EQ(first->ClientHeight(), 4 * categories->ItemHeight() + 4);
    EXPECT_EQ(first->BoundsRect().TopLeft(), (TPoint{10, 10}));
    // The second window starts the next column, 130 pixels to the right, on the same top.
    EXPECT_EQ(WindowOf("suppliers")->BoundsRect().TopLeft(), (TPoint{140, 10}));
    // The model keeps where the windows are.
    EXPECT_EQ(DatasourceOf("suppliers")->GetLeft(), 140);
    // The model stores the window's outer height, frame included.
    EXPECT_EQ(DatasourceOf("c")->GetHeight(), first->Height());

    // A new alias renames the window.
    DatasourceOf("c")->SetAlias("cat");
    // The caption follows the alias in the model without the query being assigned again.
    EXPECT_EQ(first->Caption(), "cat");

    // The fields show in the control's table colour and font.
    Builder->SetTableColor(clYellow);
    TFont font;
    font.SetSize(14);
    Builder->SetTableFont(&font);
    // The new colour and font reach a list that already exists.
    EXPECT_EQ(categories->Color(), clYellow);
    EXPECT_EQ(categories->Font().Size(), 14);
}

TEST_F(DatasourceWindows, CheckingAndUncheckingFieldsEditsTheSelectList) {
    Assign("SELECT c.name FROM categories c");
    ClickCheckBox("c", "category_id");
    // A newly checked field is appended after the columns that are already there.
    EXPECT_EQ(Builder->GetSQL(), "SELECT c.name, c.category_id FROM categories c");
    ClickCheckBox("c", "name");
    EXPECT_EQ(Builder->GetSQL(), "SELECT c.category_id FROM categories c");
    // "*" is the all-columns item, never a column named "*".
    ClickCheckBox("c", "*");
    // Checking "*" adds "c.*" as its own column; unchecking it removes only that column.
    EXPECT_EQ(Builder->GetSQL(), "SELECT c.category_id, c.* FROM categories c");
    EXPECT_EQ(CheckedRows(ListOf("c")), (std::vector<std::string>{"*", "category_id"}));
    ClickCheckBox("c", "*");
    EXPECT_EQ(Builder->GetSQL(), "SELECT c.category_id FROM categories c");
    // The grid keeps one empty row at the end throughout.
    EXPECT_EQ(Shown()->SelectList->GetCount(), 2);
}

TEST_F(DatasourceWindows, CheckingAFieldThatOnlyFiltersOutputsItsColumn) {
    Assign("SELECT c.name FROM categories c WHERE c.category_id > 1");
    // The filter's field already has a row in the select list, which checking reuses; that is why
    // the count does not change.
    const int rows = Shown()->SelectList->GetCount();
    ClickCheckBox("c", "category_id");
    EXPECT_EQ(Shown()->SelectList->GetCount(), rows);
    // The SQL comes back normalised, with no spaces around ">".
    EXPECT_EQ(Builder->GetSQL(), "SELECT c.name, c.category_id FROM categories c WHERE c.category_id>1");
}

TEST_F(DatasourceWindows, ARowMapsToAFieldRectangleForTheLinkLines) {
    Assign("SELECT * FROM orders o");
    TvnQueryBuilderDataSourceControl* window = WindowOf("o");
    TvnQueryBuilderDatasourceFieldsList* list = window->FieldsList;
    const int h = list->ItemHeight();
    const int f = GetSystemMetrics(SM_CXFRAME);
    const int w = window->ClientWidth();
    struct Case {
        std::string Field;
        bool WithFrame;
        TRect Expected;
    };
    // Row 1 is order_id, below "*", so its rectangle is the band from h to 2h. Lookup ignores
    // case. WithFrame widens the band by the frame width on both sides. An empty name gives the
    // caption band above the client area. An unknown name gives an empty rectangle.
    for (const Case& c :
         {Case{"order_id", false, Rect(0, h, w, 2 * h)}, Case{"ORDER_ID", false, Rect(0, h, w, 2 * h)},
          Case{"order_id", true, Rect(-f, h, w + f, 2 * h)},
          Case{"", false, Rect(0, -GetSystemMetrics(SM_CYSMCAPTION), w, 0)}, Case{"no_such_field", true, TRect{}}})
        EXPECT_EQ(window->CalcFieldRect(c.Field, c.WithFrame), c.Expected) << c.Field << " " << c.WithFrame;
    // The datasource answers with its window's rectangle.
    EXPECT_EQ(window->Datasource->CalcFieldRect("ship_city", false), window->CalcFieldRect("ship_city", false));

    // Rows scrolled out of view collapse onto the list's top or bottom edge.
    window->SetClientHeight(3 * h);
    // Rows 0 and 1 scroll out of view above the list; with room for 3 rows, ship_city lies below
    // the visible part.
    list->SetTopIndex(2);
    ASSERT_EQ(list->TopIndex(), 2);
    EXPECT_EQ(window->CalcFieldRect("order_id", false), Rect(0, 0, w, 0));
    EXPECT_EQ(window->CalcFieldRect("ship_city", false), Rect(0, list->Height(), w, list->Height()));
}

TEST_F(DatasourceWindows, MovingAWindowByItsCaptionSnapsToTheGridAndStopsAtTheOrigin) {
    Assign("SELECT * FROM orders o");
    TvnQueryBuilderDataSourceControl* window = WindowOf("o");
    TvnDatasource* datasource = window->Datasource;
    ASSERT_EQ(window->BoundsRect().TopLeft(), (TPoint{10, 10}));
    // The grip is on the caption bar, so press, move and release drag the whole window.
    const TPoint grip = CaptionPoint(window);
    FramePress(window, grip);
    FrameMove(window, {grip.X + 33, grip.Y + 21});
    FrameRelease(window, {grip.X + 33, grip.Y + 21});
    // 43 and 31 snap down to the grid of 2.
    EXPECT_EQ(datasource->GetLeft(), 42);
    EXPECT_EQ(datasource->GetTop(), 30);

    // Without snapping the window goes where it is put.
    Builder->SetSnapToGrid(false);
    datasource->SetLeft(13);
    EXPECT_EQ(window->Left(), 13);
    Builder->SetSnapToGrid(true);
    Builder->SetGridSize(4);
    datasource->SetLeft(13);
    // With a grid of 4, 13 snaps down to 12.
    EXPECT_EQ(datasource->GetLeft(), 12);

    // Dragged beyond the top left corner, it stops there.
    const TPoint start = CaptionPoint(window);
    FramePress(window, start);
    FrameMove(window, {start.X - 100, start.Y - 100});
    FrameRelease(window, {start.X - 100, start.Y - 100});
    // (−90, −90) is clamped to the origin on both axes.
    EXPECT_EQ(window->BoundsRect().TopLeft(), (TPoint{0, 0}));
}

TEST_F(DatasourceWindows, AWindowStaysOnTheScrolledContent) {
    Assign("SELECT * FROM orders o, customers c");
    TvnQueryBuilderWorkArea* area = ShownWorkArea();
    TvnQueryBuilderDataSourceControl* far = WindowOf("c");
    // A window far to the right widens the content, which lets the horizontal scroll bar move.
    far->SetLeft(1500);
    area->HorzScrollBar().SetPosition(100);
    ASSERT_EQ(area->HorzScrollBar().Position(), 100);
    // The left edge of the content is now 100 pixels left of the visible area.
    TvnQueryBuilderDataSourceControl* window = WindowOf("o");
    window->SetLeft(-300);
    // −300 stops at −100, where the scrolled content begins.
    EXPECT_EQ(window->Left(), -100);
    // Snapping takes the remainder towards zero.
    window->SetLeft(-51);
    // −51 becomes −50 on the grid of 2, not −52.
    EXPECT_EQ(window->Left(), -50);
}

TEST_F(DatasourceWindows, SizingAtTheLeftEdgeKeepsTheRightEdge) {
    Assign("SELECT * FROM orders o");
    TvnQueryBuilderDataSourceControl* window = WindowOf("o");
    const int right = window->Left() + window->Width();
    // A press at x = 1 lands on the left border, so the drag resizes the window instead of moving
    // it.
    const TPoint edge{1, window->Height() / 2};
    FramePress(window, edge);
    FrameMove(window, {edge.X + 7, edge.Y});
    FrameRelease(window, {edge.X + 7, edge.Y});
    // 10 + 7 = 17, which snaps down to 16 on the grid of 2.
    EXPECT_EQ(window->Left(), 16);
    EXPECT_EQ(window->Left() + window->Width(), right);
}

TEST_F(DatasourceWindows, AWindowWithoutAQueryBuilderSnapsToFive) {
    auto* window = TvnQueryBuilderDataSourceControl::Create(Form);
    window->SetParent(Form);
    window->SetBounds(13, 22, 100, 100);
    // With no query builder the grid is 5: 13 becomes 10 and 22 becomes 20.
    EXPECT_EQ(window->BoundsRect().TopLeft(), (TPoint{10, 20}));
}

TEST_F(DatasourceWindows, AWindowKeepsItsPlaceWhileItIsGone) {
    Assign("SELECT * FROM orders o");
    TvnDatasource* datasource = DatasourceOf("o");
    datasource->SetLeft(200);
    // The model keeps a left of 200 and a height of 120 while no window exists.
    datasource->SetHeidht(120);
    datasource->DestroyControl();
    EXPECT_EQ(datasource->GetDSControl(), nullptr);
    EXPECT_EQ(datasource->GetLeft(), 200);
    datasource->CreateControl();
    // The new window takes its place from the model: the top stays 10, and the bottom is 10 + 120
    // = 130.
    EXPECT_EQ(WindowOf("o")->BoundsRect(), Rect(200, 10, 200 + datasource->GetWidth(), 130));
}

TEST_F(DatasourceWindows, ADerivedTablesWindowFollowsItsSubQuery) {
    Assign("SELECT q.name FROM (SELECT c.name FROM categories c) q");
    TvnQueryBuilderDatasourceFieldsList* list = ListOf("q");
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"*", "name"}));
    EXPECT_EQ(CheckedRows(list), (std::vector<std::string>{"name"}));

    auto* derived = dynamic_cast<TvnDataSourceQuery*>(DatasourceOf("q"));
    ASSERT_NE(derived, nullptr);
    ASSERT_NE(derived->SubQuery, nullptr);
    // The window's rows come from the first union member of the derived table's subquery.
    TvnUnionSubQuery* inner = derived->SubQuery->UnionSubQueries.front();
    auto* categories = dynamic_cast<TvnDatasource*>(inner->FromClause->GetItems(0));
    ASSERT_NE(categories, nullptr);
    // A field added to the inner query adds an unchecked row to the outer window, which grows to
    // fit it.
    inner->SelectList->AddField(categories, "description");
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"*", "name", "description"}));
    EXPECT_EQ(CheckedRows(list), (std::vector<std::string>{"name"}));
    EXPECT_EQ(WindowOf("q")->ClientHeight(), 3 * list->ItemHeight() + 4);
}

// "SELECT o.order_id, c.company_name" with a join and a condition on each table.
constexpr const char* kTwoTables =
        "SELECT o.order_id, c.company_name FROM orders o INNER JOIN customers c ON o.customer_id = c.customer_id "
        "WHERE o.ship_city = 'Paris' AND c.city = 'Berlin'";

TEST_F(DatasourceWindows, TheCloseBoxRemovesTheTableWithItsColumnsLinksAndConditions) {
    Assign(kTwoTables);
    TvnQueryBuilderDataSourceControl* window = WindowOf("c");
    FramePress(window, CloseBoxPoint(window));
    FrameRelease(window, CloseBoxPoint(window));
    Application->ProcessMessages();
    // Closing removes the window, the customers table, its output column, the join and the WHERE
    // condition on c, leaving the orders half.
    EXPECT_EQ(WindowCount(), 1);
    EXPECT_EQ(Shown()->FromClause->GetCount(), 1);
    EXPECT_EQ(Builder->GetSQL(), "SELECT o.order_id FROM orders o WHERE o.ship_city='Paris'");
}

TEST_F(DatasourceWindows, ClosingTheOnlyTableInBracketsTakesTheBracketsAlong) {
    // Closed by its close box, by the Delete key, and through its menu.
    for (int way = 0; way < 3; ++way) {
        // The query is assigned again on each pass, so every removal starts from the same
        // bracketed join.
        Assign("SELECT o.order_id FROM orders o INNER JOIN ((customers c)) ON o.customer_id = c.customer_id");
        TvnQueryBuilderDataSourceControl* window = WindowOf("c");
        ASSERT_NE(window, nullptr);
        if (way == 0) {
            FramePress(window, CloseBoxPoint(window));
            FrameRelease(window, CloseBoxPoint(window));
        } else if (way == 1) {
            TvnQueryBuilderDatasourceFieldsList* list = ListOf("c");
            // A click on row 0 gives the list focus, so the Delete key reaches it.
            Click(list, TextAt(list, 0));
            QWidget* widget = list->ClientHandle();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(widget, &release);
        } else {
            // This is the menu's Remove handler, called directly with no sender.
            window->Datasource->RemoveEvent(nullptr);
        }
        Application->ProcessMessages();
        EXPECT_EQ(WindowCount(), 1) << way;
        EXPECT_EQ(Shown()->FromClause->GetCount(), 1) << way;
        // Removing the only table inside the brackets also drops the empty brackets and the join.
        EXPECT_EQ(Builder->GetSQL(), "SELECT o.order_id FROM orders o") << way;
    }
}

TEST_F(DatasourceWindows, RemoveInTheMenuRemovesTheTable) {
    Assign(kTwoTables);
    TvnQueryBuilderDataSourceControl* window = WindowOf("o");
    // A right press and release on the caption opens the window's popup menu.
    FramePress(window, CaptionPoint(window), Qt::RightButton);
    FrameRelease(window, CaptionPoint(window), Qt::RightButton);
    const std::vector<std::string> items = ShownPopupItems();
    ASSERT_GE(items.size(), 3u);
    // The menu starts with Remove, Edit... and a separator.
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 3),
              (std::vector<std::string>{"Remove", "Edit...", "-"}));
    ClickShownPopupItem("Remove");
    Application->ProcessMessages();
    EXPECT_EQ(WindowCount(), 1);
    EXPECT_EQ(Builder->GetSQL(), "SELECT c.company_name FROM customers c WHERE c.city='Berlin'");

    // A right click on the fields offers the same menu.
    Click(ListOf("c"), TextAt(ListOf("c"), 1), Qt::RightButton);
    const std::vector<std::string> listItems = ShownPopupItems();
    ASSERT_FALSE(listItems.empty());
    EXPECT_EQ(listItems.front(), "Remove");
}

TEST_F(DatasourceWindows, DeleteRemovesTheFocusedWindowUnlessAShiftKeyIsHeld) {
    Assign(kTwoTables);
    TvnQueryBuilderDatasourceFieldsList* list = ListOf("c");
    Click(list, TextAt(list, 2));
    // The click focused the work area's window, which is the one Delete acts on.
    ASSERT_EQ(ShownWorkArea()->FocusedControl(), WindowOf("c"));
    Key(list, Qt::Key_Delete, Qt::ShiftModifier);
    // With Shift held, Delete removes nothing.
    EXPECT_EQ(WindowCount(), 2);
    // The key frees the list it is sent to; its widget goes with the next
    // pass of the event loop, after the key's release.
    QWidget* widget = list->ClientHandle();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    // The removal finishes during this message pass.
    Application->ProcessMessages();
    EXPECT_EQ(WindowCount(), 1);
    EXPECT_EQ(ShownWorkArea()->FocusedControl(), nullptr);
    EXPECT_EQ(Builder->GetSQL(), "SELECT o.order_id FROM orders o WHERE o.ship_city='Paris'");
}

class FieldDrags : public DatasourceWindowTest {
protected:
    // Presses on a row of one window and drags the mouse out of it; the drag
    // is then moved by script to a row of another list.
    bool DragAccepted(TvnQueryBuilderDatasourceFieldsList* Source, int SourceRow,
                      TvnQueryBuilderDatasourceFieldsList* Target, int TargetRow) {
        // A 5-pixel move after the press is enough to start a drag from the row.
        const TPoint from = TextAt(Source, SourceRow);
        Press(Source, from);
        Move(Source, {from.X + 5, from.Y});
        if (!TDragManager::Instance().Dragging()) return false;
        TDragManager::Instance().DragTo(Target->ClientToScreen(TextAt(Target, TargetRow)));
        // Accepted only when the point lies over Target itself and Target takes the drag.
        return TDragManager::Instance().Target() == Target && TDragManager::Instance().Accepted();
    }
    void Drop() {
        // Drops, or ends a refused drag; the message pass then applies any link.
        TDragManager::Instance().EndDrag(true);
        Application->ProcessMessages();
    }
    void TearDown() override {
        // Ends a drag that a failed assertion left running without dropping it, so the drag
        // manager's state does not leak into the next test.
        if (TDragManager::Instance().Dragging()) TDragManager::Instance().EndDrag(false);
        DatasourceWindowTest::TearDown();
    }
};

TEST_F(FieldDrags, DroppingAFieldOnAnotherWindowsFieldJoinsThem) {
    Assign("SELECT o.order_id FROM orders o, customers c");
    ASSERT_TRUE(DragAccepted(ListOf("o"), RowOf("o", "customer_id"), ListOf("c"), RowOf("c", "customer_id")));
    Drop();
    // The double space is what the SQL generator produces after JOIN.
    EXPECT_EQ(Builder->GetSQL(),
              "SELECT o.order_id FROM orders o INNER JOIN  customers c ON o.customer_id=c.customer_id");
}

TEST_F(FieldDrags, ALinkNeedsTwoNamedFieldsOnTwoWindows) {
    Assign("SELECT o.order_id FROM orders o, customers c");
    TvnQueryBuilderDatasourceFieldsList* orders = ListOf("o");
    TvnQueryBuilderDatasourceFieldsList* customers = ListOf("c");
    struct Case {
        const char* What;
        TvnQueryBuilderDatasourceFieldsList* Source;
        int SourceRow;
        TvnQueryBuilderDatasourceFieldsList* Target;
        int TargetRow;
    };
    // Row 0 of each list is "*", which names no field. A drop on the same list is refused as well.
    for (const Case& c : {Case{"from *", orders, 0, customers, 1}, Case{"onto *", orders, 2, customers, 0},
                          Case{"onto its own list", orders, 2, orders, 1}}) {
        EXPECT_FALSE(DragAccepted(c.Source, c.SourceRow, c.Target, c.TargetRow)) << c.What;
        Drop();
    }
    // A press below the last row carries no field: no drag starts.
    const TPoint empty{30, orders->Count() * orders->ItemHeight() + 2};
    ASSERT_LT(empty.Y, orders->ClientHeight());
    Press(orders, empty);
    Move(orders, {empty.X + 5, empty.Y});
    EXPECT_FALSE(TDragManager::Instance().Dragging());
    Release(orders, {empty.X + 5, empty.Y});
    // The comma join is unchanged, so no link was made.
    EXPECT_EQ(Builder->GetSQL(), "SELECT o.order_id FROM orders o,  customers c");
}

TEST_F(FieldDrags, AFieldOfAnotherUnionMemberIsRefused) {
    Assign("SELECT o.order_id FROM orders o UNION SELECT c.customer_id FROM customers c");
    TvnQueryBuilderDatasourceFieldsList* shown = ListOf("o");
    TvnUnionSubQuery* other = Builder->Query->UnionSubQueries.back();
    ASSERT_NE(other, Shown());
    auto* otherDatasource = dynamic_cast<TvnDatasource*>(other->FromClause->GetItems(0));
    ASSERT_NE(otherDatasource, nullptr);
    auto* otherWindow = dynamic_cast<TvnQueryBuilderDataSourceControl*>(otherDatasource->GetDSControl());
    ASSERT_NE(otherWindow, nullptr);
    // A selected row gives the other union member's list a field to drag.
    otherWindow->FieldsList->SetItemIndex(1);
    bool accepted = true;
    // DragOver is called directly with accepted preset to true, so only a refusal can turn it
    // false.
    shown->DragOver(otherWindow->FieldsList, TextAt(shown, 1).X, TextAt(shown, 1).Y, dsDragMove, accepted);
    EXPECT_FALSE(accepted);
}

TEST_F(FieldDrags, WhileSQLIsPendingTheFieldsIgnoreTheMouse) {
    Assign("SELECT o.order_id FROM orders o");
    TvnQueryBuilderDatasourceFieldsList* list = ListOf("o");
    Builder->SetSQL("SELECT o.customer_id FROM orders o");
    // The new SQL is still pending, so the mouse presses below arrive while loading.
    ASSERT_TRUE(Builder->IsSQLLoading());
    const int row = RowOf("o", "ship_city");
    Press(list, CheckBoxAt(list, row));
    Move(list, {CheckBoxAt(list, row).X + 10, CheckBoxAt(list, row).Y});
    EXPECT_FALSE(TDragManager::Instance().Dragging());
    Release(list, CheckBoxAt(list, row));
    EXPECT_FALSE(list->Checked(row));
    // The press neither checked the row nor selected it.
    EXPECT_NE(list->ItemIndex(), row);
}

TEST_F(DatasourceWindows, ADoubleClickOpensTheDialectsPropertiesDialog) {
    Builder->SetSyntaxProvider(TDialogSyntaxProvider::Create(Form));
    TRecordingPropertiesForm::Edited.clear();
    TRecordingPropertiesForm::Positions.clear();
    Assign("SELECT o.order_id FROM orders o");
    TvnQueryBuilderDataSourceControl* window = WindowOf("o");
    // The dialect offers no dialog: nothing happens.
    TDialogSyntaxProvider::FormClass = nullptr;
    FrameDoubleClick(window, CaptionPoint(window));
    DoubleClick(window->FieldsList, TextAt(window->FieldsList, 3));
    EXPECT_TRUE(TRecordingPropertiesForm::Edited.empty());

    TDialogSyntaxProvider::FormClass = TRecordingPropertiesForm::StaticClass();
    FrameDoubleClick(window, CaptionPoint(window));
    DoubleClick(window->FieldsList, CheckBoxAt(window->FieldsList, 3));
    // Clearing the static form class again keeps it from leaking into later tests.
    TDialogSyntaxProvider::FormClass = nullptr;
    EXPECT_EQ(TRecordingPropertiesForm::Edited,
              (std::vector<TvnQueryBuilderControlOwner*>{window->Datasource, window->Datasource}));
    // Each dialog is centred on the main form.
    EXPECT_EQ(TRecordingPropertiesForm::Positions, (std::vector<TPosition>{poMainFormCenter, poMainFormCenter}));
    // The first press of the double click checked the field; the second
    // press did not uncheck it again.
    EXPECT_TRUE(window->FieldsList->Checked(3));
    EXPECT_TRUE(Errors.empty());
}

}  // namespace
