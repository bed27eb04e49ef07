// What the random user assigns and types: statements of every shape the
// parser knows, and cell and dialog texts from valid expressions to garbage,
// very long texts, quotes and letters beyond ASCII.
#include "MonkeyFixture.h"
#include "UnusualStatements.h"
#include "tests/model/RandomQuery.h"
#include "tests/parser/StatementCorpus.h"

std::string MonkeyTest::RandomStatement() {
    switch (Below(8)) {
        case 0:
        case 1: {
            randomquery::TQueryGenerator generator(static_cast<uint32_t>(Random()));
            return generator.Next().Sql;
        }
        case 2: {
            const auto& corpus = StatementCorpus();
            return corpus[static_cast<size_t>(Below(static_cast<int>(corpus.size())))];
        }
        case 3:
            return "SELECT o.order_id, c.company_name FROM orders o INNER JOIN customers c ON o.customer_id = "
                   "c.customer_id LEFT JOIN order_items i ON i.order_id = o.order_id";
        case 4:
            return Chance(4) ? "" : "SELECT * FROM customers";
        default:
            return monkey::UnusualStatement(Random, 1 + Below(2));
    }
}

std::string MonkeyTest::RandomTypedText() {
    static const std::vector<std::string> texts = {
            // valid expressions and criteria
            "1",
            "o.order_id + 1",
            "COUNT(*)",
            "customers.city",
            "'Paris'",
            "> 5",
            "<> 'x'",
            "IS NULL",
            "BETWEEN 1 AND 2",
            "LIKE 'a%'",
            "IN (1, 2, 3)",
            "= (SELECT 1)",
            "IN (SELECT c.customer_id FROM customers c)",
            "alias",
            "Sum",
            "Ascending",
            "2",
            // garbage
            "((",
            ")",
            "SELECT",
            "FROM WHERE",
            "a b c",
            "%$#@!",
            "1 +",
            ",",
            ";",
            "--",
            "/*",
            "NOT",
            "AND OR",
            "CASE",
            "\t",
            " ",
            // quotes
            "'it''s'",
            "'unterminated",
            "\"quoted \"\" name\"",
            "\"",
            "'",
            "`x`",
            "[x]",
            // beyond ASCII
            "Größe",
            "\"Lieferanten_Größe\".name",
            "'Ünïcödé ✓'",
            "名前",
            "ё = 'ж'",
            "\xF0\x9F\x98\x80",
            // empty
            "",
    };
    if (Chance(25)) {
        // Very long: a long literal or a long sum.
        if (Chance(2)) return "'" + std::string(static_cast<size_t>(200 + Below(800)), 'x') + "'";
        std::string sum = "1";
        for (int i = Below(150); i > 0; --i) sum += "+1";
        return sum;
    }
    return texts[static_cast<size_t>(Below(static_cast<int>(texts.size())))];
}
