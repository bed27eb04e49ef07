// Predicted decisions and the large stack: typical texts are settled without
// any way record, and deeply nested texts parse on the large stack from any
// thread. That predicted parses build the same trees as the way calculation
// is checked with the corpus in MergedWaysTest.cpp.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ParseFixture.h"
#include "parser/BaseParser.h"
#include "parser/WayPoint.h"

namespace {

// Qualified names, functions, joins, conditions, grouping, unions and
// sub-queries: the next token or the rest of the enclosing rule settles
// every decision, so the way calculation never runs.
TEST_F(SQL92ParseTest, TypicalTextsAreSettledWithoutWayRecords) {
    const std::pair<TvnParseEntry, std::string> texts[] = {
            {TvnParseEntry::Select, "SELECT a, b FROM t WHERE a = 1"},
            {TvnParseEntry::Select,
             "SELECT c.city, COUNT(o.order_id) AS n FROM customers c INNER JOIN orders o ON o.customer_id = "
             "c.customer_id LEFT OUTER JOIN items i ON i.order_id = o.order_id WHERE (c.country = 'Germany' OR "
             "c.country = 'France') AND i.quantity > 0 GROUP BY c.city HAVING COUNT(o.order_id) > 2 ORDER BY n DESC"},
            {TvnParseEntry::Select,
             "SELECT q.id FROM (SELECT o.id AS id FROM orders o) q WHERE q.id IN (SELECT id FROM orders WHERE "
             "approved_by IS NOT NULL) UNION SELECT id FROM orders"},
            {TvnParseEntry::Select, "SELECT s.db.t.c, t.*, f(a, b) x FROM s.db.t"},
            {TvnParseEntry::Expression, "a.b + f(c) * 2"},
            {TvnParseEntry::ObjectName, "catalog.schema.table"},
    };
    for (const auto& [entry, text] : texts) {
        TvnParseStatistics statistics;
        TvnParseOptions options;
        options.Statistics = &statistics;
        EXPECT_TRUE(Outcome(entry, text, options).Ok) << text;
        EXPECT_EQ(statistics.WayRecordsMade, 0) << text;
    }
}

// A text of more tokens costs no more per token than a shorter one; only
// nesting deeper than the calling thread's stack holds moves the parse to the
// large stack, which serves every thread, one parse at a time.
TEST_F(SQL92ParseTest, DeepTextsParseOnTheLargeStackFromEveryThread) {
    const std::string deep = "SELECT a FROM t WHERE " + Repeat("(", 200) + "a = 1" + Repeat(")", 200);
    const std::string tooDeep = "SELECT a FROM t WHERE " + Repeat("(", 300) + "a = 1" + Repeat(")", 300);
    std::vector<ParseOutcome> outcomes(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < outcomes.size(); ++i)
        threads.emplace_back([&, i] { outcomes[i] = Verdict(TvnParseEntry::Select, i % 2 == 0 ? deep : tooDeep); });
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].Ok, i % 2 == 0) << outcomes[i].Message;
        if (i % 2 != 0) {
            EXPECT_EQ(outcomes[i].Col, 23 + vnMaxNestingLevel);
        }
    }
    EXPECT_EQ(Print(TvnParseEntry::Select, deep),
              "SELECT a FROM t WHERE " + Repeat("(", 200) + "a=1" + Repeat(")", 200));
    EXPECT_EQ(TvnWayPoint::LiveCount(), 0);
}

}  // namespace
