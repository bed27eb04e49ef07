// States a user makes by editing, not by loading, written and read back: the
// text the model writes for them must load into the same text again. Loading
// makes rows and links in its own order (the select list first, the split
// links before the rest of an ON condition, one row per expression sorted on),
// which editing need not keep.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "QueryModelFixture.h"
#include "model/DatasourceGroup.h"
#include "model/SelectItem.h"
#include "model/SelectList.h"

namespace {

class EditedStateRoundTrip : public QueryModelTest {
public:
    // For the edits of the table of cases.
    using QueryModelTest::Member;
    TvnSelectItem* Row(int Index) { return Member(0)->SelectList->Items.at(static_cast<size_t>(Index)); }
    TvnDatasourceBase* Source(int Index) { return Member(0)->FromClause->GetItems(Index); }
};

TEST_F(EditedStateRoundTrip, TheWrittenTextOfAnEditedQueryReadsBackTheSame) {
    struct Case {
        const char* Loaded;
        std::function<void(EditedStateRoundTrip&)> Edit;
        const char* Expected;  // what the model writes after the edit
    };
    const Case cases[] = {
            // A filtering row made output stays where it is in the grid, after
            // another filtering row; reading back puts it among the output rows.
            {"SELECT a.x FROM a WHERE a.y = 1 AND a.z = 2", [](EditedStateRoundTrip& t) { t.Row(2)->SetSelect(true); },
             "SELECT a.x, a.z FROM a WHERE a.z = 2 AND a.y = 1"},
            {"SELECT a.x FROM a GROUP BY a.x, a.y, a.z", [](EditedStateRoundTrip& t) { t.Row(2)->SetSelect(true); },
             "SELECT a.x, a.z FROM a GROUP BY a.x, a.z, a.y"},
            // A link drawn after the item already had a condition that is no link.
            {"SELECT * FROM a JOIN b ON b.t = 1",
             [](EditedStateRoundTrip& t) { t.Member(0)->AddLink(t.Source(0), "x", t.Source(1), "x"); },
             "SELECT * FROM a INNER JOIN b ON a.x = b.x AND b.t = 1"},
            // Two rows of one expression, sorted each its own way.
            {"SELECT a.x AS p, a.x AS q FROM a",
             [](EditedStateRoundTrip& t) {
                 t.Row(0)->SetSortType(stAsc);
                 t.Row(1)->SetSortType(stDesc);
             },
             "SELECT a.x AS p, a.x AS q FROM a ORDER BY a.x, a.x DESC"},
            // The table name of a source is no reference to another source of
            // that name: removing the first keeps the second whole.
            {"SELECT a1.* FROM a, a AS a1", [](EditedStateRoundTrip& t) { t.Source(0)->Free(); },
             "SELECT a1.* FROM a AS a1"},
            // The brackets emptied by removing their last table go, and the
            // condition of the item joined to them moves to WHERE: the first
            // item of a join has no ON.
            {"SELECT * FROM ((a t3 INNER JOIN a t2 ON t3.n = t3.i) INNER JOIN a t1 ON t1.n = t1.i)",
             [](EditedStateRoundTrip& t) {
                 auto* inner =
                         static_cast<TvnDatasourceGroup*>(static_cast<TvnDatasourceGroup*>(t.Source(0))->GetItems(0));
                 inner->GetItems(1)->Free();
                 inner->GetItems(0)->Free();
             },
             "SELECT * FROM (a t1) WHERE t1.n = t1.i"},
            // Brackets typed around a whole criterion group nothing in WHERE;
            // loading drops them, so they are not written.
            {"SELECT a.x FROM a", [](EditedStateRoundTrip& t) { t.Row(0)->SetCondition(0, "(> 1 OR < 0)"); },
             "SELECT a.x FROM a WHERE a.x > 1 OR a.x < 0"},
            {"SELECT a.x, a.y FROM a",
             [](EditedStateRoundTrip& t) {
                 t.Row(0)->SetCondition(0, "(> 1 AND < 9)");
                 t.Row(1)->SetCondition(1, "= 0");
             },
             "SELECT a.x, a.y FROM a WHERE a.x > 1 AND a.x < 9 OR a.y = 0"},
            // Loading gives a criterion to the first row of its expression it
            // finds, output rows first: so it is written where that row is.
            // Here the grouping row made output is found by a.z = 2, and
            // GROUP BY a.z gets a row of its own again.
            {"SELECT a.x FROM a WHERE a.y = 1 AND a.z = 2 GROUP BY a.z",
             [](EditedStateRoundTrip& t) { t.Row(3)->SetSelect(true); },
             "SELECT a.x, a.z FROM a WHERE a.z = 2 AND a.y = 1 GROUP BY a.z"},
            // A criterion on a second row of an output column's expression.
            {"SELECT a.x FROM a WHERE a.y = 1",
             [](EditedStateRoundTrip& t) {
                 t.Member(0)->SelectList->AddExpression("a.x");
                 t.Row(2)->SetCondition(0, "= 5");
             },
             "SELECT a.x FROM a WHERE a.x = 5 AND a.y = 1"},
            // A criterion whose left operand is another row's expression.
            {"SELECT a.x FROM a WHERE a.y = 1",
             [](EditedStateRoundTrip& t) {
                 t.Member(0)->SelectList->AddExpression("a.z");
                 t.Row(2)->SetCondition(0, "IS NULL AND a.x = 5");
             },
             "SELECT a.x FROM a WHERE a.x = 5 AND a.y = 1 AND a.z IS NULL"},
    };
    for (const Case& c : cases) {
        Load(c.Loaded);
        c.Edit(*this);
        const std::string written = Generated();
        EXPECT_EQ(written, Parsed(c.Expected)) << c.Loaded;
        Load(written);
        EXPECT_EQ(Generated(), written) << c.Loaded;
    }
}

}  // namespace
