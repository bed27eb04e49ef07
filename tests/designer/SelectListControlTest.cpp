// The select-list grid, used as a user uses it: typing into cells, choosing
// from pick lists, ticking output boxes, dragging rows and dropping fields;
// the query's SQL is read after each step.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "ast/Statements.h"
#include "designer/CheckBoxSize.h"
#include "designer/SelectListControl.h"
#include "designer/WorkArea.h"
#include "metadata/EventMetadataProvider.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/SelectList.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grab.h"
#include "platform/ui/Menus.h"

namespace {

using Grid = TvnQueryBuilderSelectListControl;

// A datasource window as the grid sees a drag source: a field list whose
// window is owned by its datasource.
class TFieldsWindow : public TCustomControl, public TvnDatasourceWindowControl {
    // Only the check list box is built; the size and field rectangle overrides do nothing.
    VN_CLASS(TFieldsWindow, TCustomControl)

public:
    explicit TFieldsWindow(TComponent* AOwner) : TCustomControl(AOwner) {
        FieldsList = TCheckListBox::Create(this);
        FieldsList->SetParent(this);
    }
    TCheckListBox* GetFieldsList() override { return FieldsList; }
    void TuneSize() override {}
    TRect CalcFieldRect(const std::string&, bool) override { return {}; }
    TCheckListBox* FieldsList = nullptr;
};

class SelectGridTest : public DesignerTest {
protected:
    // The field names are given by the metadata callback, not looked up from a database, so the
    // tests can expect exact pick lists.
    void SetUp() override {
        DesignerTest::SetUp();
        // Every table has the fields id, amount and note; "flags" also paid.
        auto* metadata = static_cast<TvnEventMetadataProvider*>(Builder->MetadataProvider());
        metadata->OnGetSQLFieldNames = [](TvnBaseMetadataProvider*, const std::string& SQL, TStrings* Names) {
            Names->Add("id");
            Names->Add("amount");
            Names->Add("note");
            if (SQL.find("flags") != std::string::npos) Names->Add("paid");
        };
    }

    // The grid is reached through the shown member's select list; it is nullptr if that control is
    // not a select-list grid.
    Grid* G() const { return dynamic_cast<Grid*>(Shown()->SelectList->GetSelectListControl()); }
    TvnSelectList* List() const { return Shown()->SelectList; }
    // The editor may not exist before a cell has been edited, and EditorShown checks for that
    // null.
    TInplaceEditList* Editor() const { return static_cast<TInplaceEditList*>(G()->InplaceEditor()); }
    bool EditorShown() const { return Editor() && Editor()->Visible(); }
    TPoint CellCentre(int Col, int Row) const {
        const TRect r = G()->CellRect(Col, Row);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The messages are handled after each click, so a commit that the grid posts has happened
    // before the test reads the SQL.
    void ClickCell(int Col, int Row, Qt::MouseButton Button = Qt::LeftButton) {
        Click(G(), CellCentre(Col, Row), Button);
        Application->ProcessMessages();
    }
    // Keys typed into whatever has the focus in the grid: the editor when shown.
    TWinControl* KeyTarget() const { return EditorShown() ? static_cast<TWinControl*>(Editor()) : G(); }
    void Press(int QtKey, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        Key(KeyTarget(), QtKey, Modifiers);
        Application->ProcessMessages();
    }
    // Each character is sent as its upper-case key code with its own text, so 'a' goes out as key
    // 65 with the text "a".
    void Type(const std::string& Text) {
        for (char c : Text) {
            // Qt's key codes of printable characters are their upper-case codes.
            Key(KeyTarget(), std::toupper(static_cast<unsigned char>(c)), Qt::NoModifier, QString(QChar(c)));
            Application->ProcessMessages();
        }
    }
    // Clicks the cell, replaces its text by typing, and presses Enter.
    void Enter(int Col, int Row, const std::string& Text) {
        // An ASSERT inside this helper only leaves the helper; the test goes on and fails on its
        // later checks. Selecting all and deleting first makes the typed text replace the cell
        // instead of adding to it.
        ClickCell(Col, Row);
        ASSERT_TRUE(EditorShown()) << "no editor on cell " << Col << "," << Row;
        Editor()->SelectAll();
        Press(Qt::Key_Delete);
        Type(Text);
        Press(Qt::Key_Return);
    }
    // Opens the cell's pick list and returns its entries.
    std::vector<std::string> PickList(int Col, int Row) {
        // F4 opens the pick list so that it is filled, and Escape closes it again without
        // choosing.
        ClickCell(Col, Row);
        EXPECT_TRUE(EditorShown());
        Press(Qt::Key_F4);
        std::vector<std::string> entries;
        for (int i = 0; i < Editor()->PickList()->Count(); ++i) entries.push_back(Editor()->PickList()->Get(i));
        Press(Qt::Key_Escape);
        return entries;
    }
    // Chooses a pick-list entry with the keyboard, as the user does.
    void Choose(int Col, int Row, const std::string& Entry) {
        ClickCell(Col, Row);
        Press(Qt::Key_F4);
        // The entry is picked by its index and then committed with Return, the same way the
        // keyboard does it.
        const int index = Editor()->PickList()->IndexOf(Entry);
        ASSERT_GE(index, 0) << Entry;
        Editor()->SetPickListIndex(index);
        Press(Qt::Key_Return);
    }
    std::string Cell(int Col, int Row) const { return G()->Cells(Col, Row); }
    std::string SQL() { return Builder->GetSQL(); }
    // The last row holds the list's empty item and shows nothing.
    void ExpectTrailingEmptyRow() {
        // Row 0 is the header, so a list of n items fills n + 1 rows. In the output column, "-2"
        // marks a row with no box, "-1" a box that cannot be ticked, "0" an unticked box and "1" a
        // ticked one.
        const int last = G()->RowCount() - 1;
        EXPECT_EQ(G()->RowCount(), List()->GetCount() + 1);
        EXPECT_EQ(G()->Objects(0, last), List()->Items.back());
        EXPECT_EQ(List()->Items.back()->ExpressionNode, nullptr);
        EXPECT_EQ(Cell(Grid::ColOutput, last), "-2");
        EXPECT_EQ(Cell(Grid::ColExpression, last), "");
    }
    TvnDatasource* Datasource(int Index) const {
        // The FROM clause is searched recursively for plain datasources, in order; at() throws if
        // Index is out of range.
        std::vector<TvnDatasourceBase*> all;
        Shown()->FromClause->GetItemsByType(all, TvnDatasource::StaticClass(), true);
        return static_cast<TvnDatasource*>(all.at(static_cast<std::size_t>(Index)));
    }
    // A field list of the datasource's window with the row Index current.
    TCheckListBox* DraggedRow(TvnDatasource* Source, int Index) {
        // Row 0 of the list is "*" and the fields follow, so with id, amount and note, index 0
        // drags all columns and index 2 drags amount. The window belongs to the datasource, and
        // that link is what makes the drop allowed.
        auto* window = TFieldsWindow::Create(Source);
        window->SetParent(ShownWorkArea());
        TCheckListBox* fields = window->FieldsList;
        fields->Items()->Add("*");
        for (int i = 0; i < Source->FromSource->Fields.Count(); ++i)
            fields->Items()->Add(Source->FromSource->Fields.Get(i));
        fields->SetItemIndex(Index);
        return fields;
    }
};

TEST_F(SelectGridTest, ANewGridShowsTheHeadersAndOneEmptyRowInTheColumnsPane) {
    ASSERT_NE(G(), nullptr);
    auto* panel = dynamic_cast<TvnUnionPageControl*>(Shown()->GetUnionPage());
    EXPECT_EQ(G()->Parent(), static_cast<TWinControl*>(panel->GetColumnsPane()));
    EXPECT_EQ(G()->Align(), alClient);
    // There are 11 columns: the row indicator, the seven fixed columns and three "Or..." criteria
    // columns.
    EXPECT_EQ(G()->ColCount(), 11);
    EXPECT_EQ(G()->RowCount(), 2);
    const std::vector<std::string> headers = {"",         "Output",   "Expression", "Alias", "Sort Type", "Sort Order",
                                              "Group By", "Criteria", "Or...",      "Or...", "Or..."};
    const std::vector<int> widths = {12, 40, 100, 70, 90, 90, 90, 90, 90, 90, 90};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(Cell(c, 0), headers[static_cast<std::size_t>(c)]) << c;
        EXPECT_EQ(G()->ColWidths(c), widths[static_cast<std::size_t>(c)]) << c;
    }
    ExpectTrailingEmptyRow();
}

TEST_F(SelectGridTest, TypingIntoTheCellsBuildsTheQuery) {
    Assign("SELECT o.id FROM orders o");
    ASSERT_EQ(Cell(Grid::ColExpression, 1), "o.id");
    Enter(Grid::ColExpression, 2, "o.amount * 2");
    // The typed expression is printed again in the grid's own form, without spaces around the
    // operator.
    EXPECT_EQ(Cell(Grid::ColExpression, 2), "o.amount*2");
    ExpectTrailingEmptyRow();
    // A typed expression is not output until its box is ticked.
    EXPECT_EQ(Cell(Grid::ColOutput, 2), "0");
    EXPECT_EQ(SQL(), "SELECT o.id FROM orders o");
    ClickCell(Grid::ColOutput, 2);
    EXPECT_EQ(SQL(), "SELECT o.id, o.amount*2 FROM orders o");
    Enter(Grid::ColAlias, 2, "twice");
    EXPECT_EQ(SQL(), "SELECT o.id, o.amount*2 AS twice FROM orders o");
    Enter(Grid::ColCriteria, 2, "> 5");
    // A criterion on an expression row puts it in WHERE and shows "Where" as its grouping.
    EXPECT_EQ(SQL(), "SELECT o.id, o.amount*2 AS twice FROM orders o WHERE o.amount*2>5");
    EXPECT_EQ(Cell(Grid::ColGroupBy, 2), "Where");
    Enter(Grid::ColCriteria + 1, 2, "< 1");
    EXPECT_EQ(SQL(), "SELECT o.id, o.amount*2 AS twice FROM orders o WHERE o.amount*2>5 Or o.amount*2<1");
    Enter(Grid::ColCriteria, 1, "<> 3");
    // A criterion in the second criteria column is joined with Or. A criterion on another row is
    // joined to the first column with And, ahead of the Or.
    EXPECT_EQ(SQL(), "SELECT o.id, o.amount*2 AS twice FROM orders o WHERE o.id<>3 And o.amount*2>5 Or o.amount*2<1");
    ExpectTrailingEmptyRow();
}

TEST_F(SelectGridTest, AnAliasThatIsNoPlainIdentifierIsQuoted) {
    Assign("SELECT o.id FROM orders o");
    // A reserved word, a space and an embedded quote each force quoting, and an embedded quote is
    // doubled; the cell still shows the text as it was typed.
    const std::pair<std::string, std::string> cases[] = {
            {"order", "\"order\""},
            {"two words", "\"two words\""},
            {"x\"y", "\"x\"\"y\""},
            {"plain", "plain"},
    };
    for (const auto& [typed, printed] : cases) {
        Enter(Grid::ColAlias, 1, typed);
        EXPECT_EQ(SQL(), "SELECT o.id AS " + printed + " FROM orders o") << typed;
        EXPECT_EQ(Cell(Grid::ColAlias, 1), typed);
    }
}

TEST_F(SelectGridTest, SortingAndGroupingAreChosenFromPickLists) {
    Assign("SELECT o.note, o.amount FROM orders o");
    // The sort type list starts with an empty entry, which means the row is not sorted. Choosing a
    // sort type gives the row the next sort position, here 1.
    EXPECT_EQ(PickList(Grid::ColSortType, 2), (std::vector<std::string>{"", "Ascending", "Descending"}));
    Choose(Grid::ColSortType, 2, "Descending");
    EXPECT_EQ(SQL(), "SELECT o.note, o.amount FROM orders o ORDER BY o.amount DESC");
    EXPECT_EQ(Cell(Grid::ColSortOrder, 2), "1");
    Choose(Grid::ColGroupBy, 1, "Group By");
    const std::vector<std::string> grouping = PickList(Grid::ColGroupBy, 2);
    ASSERT_NE(std::find(grouping.begin(), grouping.end(), "Sum"), grouping.end());
    Choose(Grid::ColGroupBy, 2, "Sum");
    // Grouping by note turns the amount row into an aggregate, so Sum wraps the expression
    // everywhere it is printed, ORDER BY included.
    EXPECT_EQ(SQL(), "SELECT o.note, Sum(o.amount) FROM orders o GROUP BY o.note ORDER BY Sum(o.amount) DESC");
    // The expression cell still shows the argument; the grouping cell the function.
    EXPECT_EQ(Cell(Grid::ColExpression, 2), "o.amount");
    EXPECT_EQ(Cell(Grid::ColGroupBy, 2), "Sum");
    // A criterion on the aggregated row goes to HAVING instead of WHERE.
    Enter(Grid::ColCriteria, 2, "> 100");
    EXPECT_EQ(SQL(),
              "SELECT o.note, Sum(o.amount) FROM orders o GROUP BY o.note HAVING Sum(o.amount)>100 "
              "ORDER BY Sum(o.amount) DESC");
    // A text that names no sort type leaves the sorting as it was.
    Enter(Grid::ColSortType, 2, "x");
    // Typing "a", unlike "x", is accepted and chooses Ascending.
    EXPECT_EQ(Cell(Grid::ColSortType, 2), "Descending");
    Enter(Grid::ColSortType, 2, "a");
    EXPECT_EQ(Cell(Grid::ColSortType, 2), "Ascending");
}

TEST_F(SelectGridTest, TheSortOrderListOffersOneMorePlaceToAnUnsortedRow) {
    Assign("SELECT a, b, c, d FROM t ORDER BY a, b, c");
    // With three rows sorted, the unsorted fourth row is offered positions 1 to 4 and a sorted row
    // only 1 to 3. Giving c position 1 moves a and b down one place each.
    EXPECT_EQ(PickList(Grid::ColSortOrder, 4), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(PickList(Grid::ColSortOrder, 2), (std::vector<std::string>{"1", "2", "3"}));
    Choose(Grid::ColSortOrder, 3, "1");
    EXPECT_EQ(SQL(), "SELECT a, b, c, d FROM t ORDER BY c, a, b");
}

TEST_F(SelectGridTest, TheExpressionListNamesEveryFieldOfEveryDatasource) {
    Assign("SELECT o.id FROM orders o, flags");
    // Each datasource offers its all-columns entry and then its fields, named through the alias
    // where there is one. The stored field name is upper-case.
    EXPECT_EQ(PickList(Grid::ColExpression, 2),
              (std::vector<std::string>{"o.*", "o.id", "o.amount", "o.note", "flags.*", "flags.id", "flags.amount",
                                        "flags.note", "flags.paid"}));
    Choose(Grid::ColExpression, 2, "flags.paid");
    EXPECT_EQ(Cell(Grid::ColExpression, 2), "flags.paid");
    EXPECT_EQ(List()->Items[1]->FieldName, "PAID");
}

TEST_F(SelectGridTest, TheOutputBoxTogglesOnItsSquareAndWithTheSpaceBar) {
    Assign("SELECT o.id, o.amount FROM orders o WHERE o.note > 'a'");
    ASSERT_EQ(Cell(Grid::ColOutput, 1), "1");
    const TRect cell = G()->CellRect(Grid::ColOutput, 1);
    const TPoint centre = CellCentre(Grid::ColOutput, 1);
    // cell.Left + 1 is inside the cell but outside the centred box, so that click changes nothing.
    // No editor opens on the output column, so Space goes to the grid.
    Click(G(), {cell.Left + 1, centre.Y});
    EXPECT_EQ(Cell(Grid::ColOutput, 1), "1") << "a click beside the box";
    Click(G(), centre);
    EXPECT_EQ(Cell(Grid::ColOutput, 1), "0");
    EXPECT_EQ(SQL(), "SELECT o.amount FROM orders o WHERE o.note>'a'");
    EXPECT_FALSE(EditorShown());
    Press(Qt::Key_Space);
    EXPECT_EQ(Cell(Grid::ColOutput, 1), "1");
    EXPECT_EQ(SQL(), "SELECT o.id, o.amount FROM orders o WHERE o.note>'a'");
    // A test cannot be output in this dialect: neither click nor space ticks it.
    Enter(Grid::ColExpression, 4, "o.note IS NULL");
    ASSERT_EQ(Cell(Grid::ColOutput, 4), "-1");
    ClickCell(Grid::ColOutput, 4);
    Press(Qt::Key_Space);
    EXPECT_EQ(Cell(Grid::ColOutput, 4), "-1");
    // The trailing empty row has no box to toggle.
    ClickCell(Grid::ColOutput, 5);
    Press(Qt::Key_Space);
    EXPECT_EQ(Cell(Grid::ColOutput, 5), "-2");
    EXPECT_TRUE(Errors.empty());
}

TEST_F(SelectGridTest, TheCriteriaOfATestOfferTrueAndFalse) {
    Assign("SELECT o.id FROM orders o");
    Enter(Grid::ColExpression, 2, "o.note IS NULL");
    // A test row's criteria list offers only TRUE and FALSE, while the plain o.id row gets a
    // simple editor.
    EXPECT_EQ(PickList(Grid::ColCriteria, 2), (std::vector<std::string>{"=TRUE", "=FALSE"}));
    ClickCell(Grid::ColCriteria, 1);
    EXPECT_EQ(Editor()->EditStyle(), esSimple);
}

TEST_F(SelectGridTest, TheEllipsisOfACellWithASubQueryShowsItsPage) {
    Assign("SELECT a FROM t WHERE a IN (SELECT c FROM u)");
    ASSERT_EQ(Builder->CurrentSubQuery, Builder->Query);
    // The expression cell has a pick list. The criteria cell of the row with the IN sub-query gets
    // an ellipsis button, which makes that sub-query current.
    ClickCell(Grid::ColExpression, 1);
    EXPECT_EQ(Editor()->EditStyle(), esPickList);
    ClickCell(Grid::ColCriteria, 1);
    ASSERT_EQ(Editor()->EditStyle(), esEllipsis);
    Editor()->EditButtonClick();
    Application->ProcessMessages();
    EXPECT_NE(Builder->CurrentSubQuery, Builder->Query);
    EXPECT_EQ(Builder->CurrentSubQuery->GetSQL(), "SELECT c FROM u");
}

TEST_F(SelectGridTest, AFlatCheckBoxIsFramedByOneShadowLine) {
    Assign("SELECT a FROM t");
    ClickCell(Grid::ColExpression, 1);
    const TRect cell = G()->CellRect(Grid::ColOutput, 1);
    // The box is centred in the cell; a cell 40 wide and a box 13 wide put its left edge 13 pixels
    // in.
    const int left = cell.Left + (cell.Width() - CheckBoxWidth()) / 2;
    const int top = cell.Top + (cell.Height() - CheckBoxHeight()) / 2;
    const auto pixel = [&](int X, int Y) { return FromQColor(GrabControl(G()).pixelColor(X, Y)); };
    ASSERT_NE(pixel(left, top), ColorToRGB(clWindow)) << "the sunken box reaches its corner";
    G()->SetFlatChecks(true);
    // Once the checks are flat, the corner pixel shows the window colour, and the shadow frame
    // lies one pixel inside, at both the top-left and the bottom-right.
    EXPECT_EQ(pixel(left, top), ColorToRGB(clWindow));
    EXPECT_EQ(pixel(left + 1, top + 1), ColorToRGB(clBtnShadow));
    EXPECT_EQ(pixel(left + CheckBoxWidth() - 2, top + CheckBoxHeight() - 2), ColorToRGB(clBtnShadow));
}

TEST_F(SelectGridTest, TheUltraFlatBorderStyleTakesTheGridsThreeDimensionalLook) {
    // The grid follows the border style: only the ultra flat style turns Ctl3D off, and 3D turns
    // it back on.
    EXPECT_TRUE(G()->Ctl3D());
    Builder->SetBorderStyle(qbbsUltraFlat);
    EXPECT_FALSE(G()->Ctl3D());
    Builder->SetBorderStyle(qbbs3D);
    EXPECT_TRUE(G()->Ctl3D());
}

TEST_F(SelectGridTest, ATextThatDoesNotParseKeepsTheRowAndShowsTheMessage) {
    Assign("SELECT o.amount AS total FROM orders o WHERE o.amount > 5 ORDER BY o.amount");
    const std::string before = SQL();
    struct Case {
        int Col;
        const char* Text;
    };
    // The cases are a broken expression, a broken first criterion and an incomplete second
    // criterion. Each must leave the SQL, the shown cell, the alias and the sorting as they were,
    // and add exactly one error.
    for (const Case& c : {Case{Grid::ColExpression, "o.amount +* 2"}, Case{Grid::ColCriteria, "> > 3"},
                          Case{Grid::ColCriteria + 1, "between"}}) {
        Errors.clear();
        const std::string shown = Cell(c.Col, 1);
        Enter(c.Col, 1, c.Text);
        EXPECT_EQ(SQL(), before) << c.Text;
        ASSERT_EQ(Errors.size(), 1u) << c.Text;
        EXPECT_FALSE(Errors[0].empty());
        EXPECT_EQ(Cell(c.Col, 1), shown) << c.Text;
        EXPECT_EQ(Cell(Grid::ColAlias, 1), "total");
        EXPECT_EQ(Cell(Grid::ColSortType, 1), "Ascending");
        // The editor keeps the typed text to be corrected; Escape gives it up.
        EXPECT_EQ(Editor()->Text(), c.Text);
        Press(Qt::Key_Escape);
        EXPECT_EQ(Editor()->Text(), shown);
    }
}

TEST_F(SelectGridTest, EscapeRestoresTheCellAndLeavingItCommits) {
    Assign("SELECT o.id FROM orders o");
    ClickCell(Grid::ColAlias, 1);
    // Typing alone commits nothing, and Escape restores the empty alias. Moving to another cell
    // afterwards must not commit the text that Escape gave up.
    Type("abc");
    EXPECT_EQ(SQL(), "SELECT o.id FROM orders o") << "typing alone commits nothing";
    Press(Qt::Key_Escape);
    EXPECT_EQ(Editor()->Text(), "");
    ClickCell(Grid::ColExpression, 1);
    EXPECT_EQ(SQL(), "SELECT o.id FROM orders o");
    ClickCell(Grid::ColAlias, 1);
    Type("k");
    // Down both commits the alias and moves to the next row.
    Press(Qt::Key_Down);
    EXPECT_EQ(SQL(), "SELECT o.id AS k FROM orders o");
    EXPECT_EQ(G()->Row(), 2);
}

TEST_F(SelectGridTest, CellsThatCannotBeEditedTakeNoTyping) {
    // Row 1 is the all-columns row and row 2 is o.id, so row 3 is the trailing empty row. Where no
    // editor opens, the typed x reaches the grid and changes nothing.
    Assign("SELECT *, o.id FROM orders o");
    // The all-columns row has no alias, no sorting and no criteria.
    for (int col : {Grid::ColAlias, Grid::ColSortType, Grid::ColCriteria}) {
        ClickCell(col, 1);
        EXPECT_FALSE(EditorShown()) << col;
        Type("x");
    }
    EXPECT_EQ(SQL(), "SELECT *, o.id FROM orders o");
    // The trailing empty row only takes an expression.
    ClickCell(Grid::ColGroupBy, 3);
    EXPECT_FALSE(EditorShown());
    ClickCell(Grid::ColExpression, 3);
    EXPECT_TRUE(EditorShown());
}

TEST_F(SelectGridTest, ADroppedFieldBecomesARowWhereItIsDropped) {
    Assign("SELECT o.id FROM orders o");
    TvnDatasource* orders = Datasource(0);
    bool accept = false;
    // DragOver asks only whether the drop would be accepted, and the list's current row 2 is
    // amount. DragOver sets accept again each time, so reusing the variable for the refused list
    // below is sound.
    G()->DragOver(DraggedRow(orders, 2), 10, 10, dsDragMove, accept);
    EXPECT_TRUE(accept);
    // Dragged onto the header: before the trailing empty row.
    DraggedRow(orders, 2)->BeginDrag(true);
    TDragManager::Instance().DragTo(G()->ClientToScreen(CellCentre(3, 0)));
    EXPECT_TRUE(TDragManager::Instance().Accepted());
    TDragManager::Instance().EndDrag(true);
    EXPECT_EQ(SQL(), "SELECT o.id, o.amount FROM orders o");
    // On a data row: at that row; the first row of the list is all columns.
    G()->DragDrop(DraggedRow(orders, 0), CellCentre(3, 1).X, CellCentre(3, 1).Y);
    EXPECT_EQ(SQL(), "SELECT o.*, o.id, o.amount FROM orders o");
    ExpectTrailingEmptyRow();
    // A list of no datasource window is refused.
    TCheckListBox* loose = TCheckListBox::Create(Form);
    loose->Items()->Add("id");
    loose->SetItemIndex(0);
    G()->DragOver(loose, 10, 10, dsDragMove, accept);
    EXPECT_FALSE(accept);
}

TEST_F(SelectGridTest, TheRowIndicatorMenuRemovesAndInsertsRows) {
    Assign("SELECT a, b FROM t");
    std::vector<std::string> shown;
    // The hook records the popup's items while the menu is shown. On the trailing empty row,
    // "Remove Row" is not among them.
    SetPopupHook([&](TPopupMenu&, TPoint) { shown = ShownPopupItems(); });
    ClickCell(0, 1, Qt::RightButton);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Remove Row"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Insert Empty Row"), shown.end());
    ClickShownPopupItem("Remove Row");
    Application->ProcessMessages();
    EXPECT_EQ(SQL(), "SELECT b FROM t");
    ExpectTrailingEmptyRow();
    shown.clear();
    ClickCell(0, G()->RowCount() - 1, Qt::RightButton);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Remove Row"), shown.end());
    SetPopupHook(nullptr);
}

TEST_F(SelectGridTest, DraggingARowMovesTheItem) {
    Assign("SELECT a, b, c FROM t");
    const TPoint from = CellCentre(0, 1);
    // Pressing on the indicator of row 1 and releasing on row 3 moves a behind c.
    UiFixture::Press(G(), from);
    Move(G(), CellCentre(0, 3));
    Release(G(), CellCentre(0, 3));
    Application->ProcessMessages();
    EXPECT_EQ(SQL(), "SELECT b, c, a FROM t");
    EXPECT_EQ(Cell(Grid::ColExpression, 3), "a");
}

TEST_F(SelectGridTest, TheGridKeepsOneMoreCriteriaColumnThanTheLongestRowNeeds) {
    // Three alternatives need three criteria columns and the grid shows four. Five alternatives
    // need five and give six, so 7 fixed columns + 6 = 13, and the last criteria column stays
    // empty.
    Assign("SELECT a FROM t WHERE a = 1 OR a = 2 OR a = 3");
    EXPECT_EQ(G()->ColCount(), 11);
    Assign("SELECT a FROM t WHERE a = 1 OR a = 2 OR a = 3 OR a = 4 OR a = 5");
    EXPECT_EQ(G()->ColCount(), 13);
    EXPECT_EQ(Cell(Grid::ColCriteria + 4, 1), "=5");
    EXPECT_EQ(Cell(Grid::ColCriteria + 5, 0), "");
}

TEST_F(SelectGridTest, AddRowReusesTheTrailingRowsWithoutAnItem) {
    Grid* grid = G();
    // Clear leaves the header and one row without an item. AddRow returns that empty row instead
    // of appending, so it appends only once row 1 has an item, and a second call gets row 2 back
    // again.
    grid->Clear();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Objects(0, 1), nullptr);
    EXPECT_EQ(grid->AddRow(), 1);
    grid->SetObjects(0, 1, List()->Items.front());
    EXPECT_EQ(grid->AddRow(), 2);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->AddRow(), 2);
    // FillList rebuilds the rows from the list, so the usual trailing empty row appears again.
    List()->FillList();
    ExpectTrailingEmptyRow();
}

// The picture of a grouped query with criteria as the user sees it: check
// boxes in the output column (none on the empty row), the texts in the others.
TEST_F(SelectGridTest, GrabsAGroupedQueryWithCriteria) {
    // Row 1 is note, row 2 is the Sum row, row 3 is Count and row 4 is the WHERE's o.id row, which
    // is not output; row 5 is the empty row.
    Assign("SELECT o.note, Sum(o.amount) AS total, Count(*) FROM orders o WHERE o.id > 10 GROUP BY o.note "
           "HAVING Sum(o.amount) > 100 OR Sum(o.amount) < 5 ORDER BY o.note");
    ClickCell(Grid::ColCriteria, 2);
    const std::filesystem::path picture = std::filesystem::temp_directory_path() / "select-grid.png";
    // The old file is removed first, so a picture left by an earlier run cannot pass the checks.
    std::filesystem::remove(picture);
    SaveControlPicture(G(), picture.string());
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), G()->Width());
    EXPECT_EQ(image.height(), G()->Height());
    // Pixels inside the output cell of a row darker than Lightness: the
    // box's frame (grey) and its mark (black) on the white cell.
    const auto pixels = [&](int Row, int Lightness) {
        // A pixel counts when its lightness is below the threshold: below 240 counts anything
        // drawn on the white cell, and below 80 counts only the black tick mark.
        const TRect cell = G()->CellRect(Grid::ColOutput, Row);
        int count = 0;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x) count += QColor(image.pixel(x, y)).lightness() < Lightness;
        return count;
    };
    constexpr int drawn = 240;
    constexpr int mark = 80;
    EXPECT_GT(pixels(1, mark), 0);
    EXPECT_EQ(pixels(G()->RowCount() - 1, drawn), 0) << "the empty row has no box";
    // The WHERE row is not output: its box is there, without the mark.
    ASSERT_EQ(Cell(Grid::ColOutput, 4), "0");
    EXPECT_GT(pixels(4, drawn), 0);
    EXPECT_EQ(pixels(4, mark), 0);
}

}  // namespace
