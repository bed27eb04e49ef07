/*
 * Generates random SELECT statements over a fixed four-table schema, makes a random database
 * script for that schema, and rewrites a generated statement into a form SQLite accepts. TBuilder
 * writes one statement part by part. Every draw comes from one shared mt19937 in writing order. It
 * tracks the sources in scope, the output column types, and a statement-wide alias counter that
 * also caps the statement's size. TQueryGenerator::Next uses one TBuilder per statement. ForSqlite
 * tokenizes the text, and TSqliteWriter parses set operations, bracketed queries and FROM items
 * recursively. It wraps set operands that are not a single SELECT, and brackets comma items that
 * hold a join.
 */
#include "tests/model/RandomQuery.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <stdexcept>

namespace randomquery {

const std::vector<TTable>& Schema() {
    // Columns share names across tables (a in t1 and t2, b in t1 and t3, d in t2 and t4). Every
    // column reference the builder writes is qualified by its source's name, so these repeats
    // never have to be resolved.
    static const std::vector<TTable> tables = {
            {"t1", {{"a", TColumnType::Integer}, {"b", TColumnType::Integer}, {"c", TColumnType::Text}}},
            {"t2", {{"a", TColumnType::Integer}, {"d", TColumnType::Integer}, {"e", TColumnType::Text}}},
            {"t3", {{"b", TColumnType::Integer}, {"f", TColumnType::Integer}, {"g", TColumnType::Text}}},
            {"t4", {{"d", TColumnType::Integer}, {"h", TColumnType::Text}}},
    };
    return tables;
}

namespace {

// x'y: a quote inside a literal, and a value that LIKE 'x_y' takes but LIKE 'x!_y' ESCAPE '!' does not.
const std::vector<std::string> kTexts = {"'x'", "'y'", "'xy'", "'yx'", "'x''y'"};

}  // namespace

std::string DatabaseScript(uint32_t Seed) {
    // All draws come in a fixed order from an engine seeded with Seed, so a seed fixes the whole
    // script.
    std::mt19937 random(Seed);
    // below(n) is uniform over 0 to n-1. For example, below(3) gives 0, 1 or 2, so each table gets
    // 5 to 7 rows.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::string script;
    for (const TTable& table : Schema()) {
        script += "CREATE TABLE " + table.Name + " (";
        for (size_t i = 0; i < table.Columns.size(); ++i) {
            if (i > 0) script += ", ";
            const TColumn& column = table.Columns[i];
            script += column.Name + (column.Type == TColumnType::Integer ? " INTEGER" : " TEXT");
        }
        script += ");\n";
        const int rows = 5 + below(3);
        for (int row = 0; row < rows; ++row) {
            script += "INSERT INTO " + table.Name + " VALUES (";
            for (size_t i = 0; i < table.Columns.size(); ++i) {
                if (i > 0) script += ", ";
                // NULL is tested before the type, so either type of column is NULL about one time
                // in seven. Other integers fall in 0–3, the same range the builder's literals use,
                // so comparisons and joins find matches.
                if (below(7) == 0)
                    script += "NULL";
                else if (table.Columns[i].Type == TColumnType::Integer)
                    script += std::to_string(below(4));
                else
                    script += kTexts[static_cast<size_t>(below(static_cast<int>(kTexts.size())))];
            }
            script += ");\n";
        }
    }
    return script;
}

namespace {

// A FROM source as the statement names it, with the columns it offers.
struct TSource {
    // The name that column references are qualified with: the table's own name, or its alias sN or
    // dN.
    std::string Name;
    std::vector<TColumn> Columns;
    std::string Table;  // the schema table a table source reads, empty for a derived table
};

using TScope = std::vector<TSource>;

// A text together with the type of value it yields. It lets comparisons, IN lists and set operands
// pair like with like.
struct TTypedText {
    std::string Text;
    TColumnType Type;
};

// The FROM text plus every source it brings into scope, in writing order. Later clauses draw their
// columns from these sources.
struct TFrom {
    std::string Text;
    TScope Sources;
};

// One select list entry: its text in the list and the text an ORDER BY
// names it by (its alias, or its expression). Empty Key for * and s.*.
struct TItem {
    std::string Text;
    std::string Key;
    TColumnType Type = TColumnType::Integer;
};

// Sub-queries in conditions are only added while the sub-query depth is below this cap; derived
// tables use their own limit of 2 in Primary.
constexpr int kMaxSubQueryDepth = 3;

// Writes one statement. Each random draw goes through FRandom at the point where its text is
// written, so a statement depends only on the engine's state when writing starts.
class TBuilder {
public:
    explicit TBuilder(std::mt19937& Random) : FRandom(Random) {}

    // A quarter of statements are set operations, whose ORDER BY may name only output columns. The
    // rest are single SELECTs.
    TGeneratedStatement Statement() {
        if (Chance(0.25)) return Compound();
        return Simple();
    }

private:
    std::mt19937& FRandom;
    // One counter serves all three prefixes, s, d and c, so names are unique within a statement:
    // s1, d2, c3, and so on. Its value also measures the statement's size for Roomy.
    int FNextAlias = 0;
    // For each FROM being written, inner ones last: the tables it holds under their own names.
    std::vector<std::set<std::string>> FUnaliasedTables;

    bool Chance(double P) { return std::bernoulli_distribution(P)(FRandom); }
    // Both bounds are inclusive: Between(1, 3) gives 1, 2 or 3.
    int Between(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(FRandom); }
    template <class T>
    const T& OneOf(const std::vector<T>& Values) {
        return Values[static_cast<size_t>(Between(0, static_cast<int>(Values.size()) - 1))];
    }
    // The counter is raised before use, so the first Alias("s") gives "s1".
    std::string Alias(const char* Prefix) { return Prefix + std::to_string(++FNextAlias); }
    // Statements stay small enough to read in a failure report: once a
    // statement names this many sources, no more joins, derived tables or
    // sub-queries are added.
    bool Roomy() const { return FNextAlias < 7; }

    // The parts joined, drawn from left to right (the operands of + are drawn
    // in no fixed order, and one seed must give one statement everywhere).
    static std::string Cat(std::initializer_list<std::string> Parts) {
        // The braced list is evaluated left to right, so the draws made inside Cat's arguments
        // happen in the order the parts are written.
        std::string text;
        for (const std::string& part : Parts) text += part;
        return text;
    }

    // 0–3 is the same range DatabaseScript stores, so comparisons with these literals find
    // matching rows.
    std::string IntLiteral() { return std::to_string(Between(0, 3)); }
    std::string TextLiteral() { return OneOf(kTexts); }
    std::string Literal(TColumnType Type) { return Type == TColumnType::Integer ? IntLiteral() : TextLiteral(); }

    // A qualified column of one of Scope's sources, of Type.
    std::optional<std::string> Column(const TScope& Scope, TColumnType Type) {
        // Gathers every column of Type from all sources in scope. A scope with none gives nullopt;
        // for example, a derived table whose only column is a Text x1 has no Integer column.
        std::vector<std::string> columns;
        for (const TSource& source : Scope)
            for (const TColumn& column : source.Columns)
                if (column.Type == Type) columns.push_back(source.Name + "." + column.Name);
        if (columns.empty()) return std::nullopt;
        return OneOf(columns);
    }
    TTypedText AnyColumn(const TScope& Scope) {
        // Unlike Column, any type will do, and the column's type comes back with its text.
        std::vector<TTypedText> columns;
        for (const TSource& source : Scope)
            for (const TColumn& column : source.Columns)
                columns.push_back({source.Name + "." + column.Name, column.Type});
        return OneOf(columns);
    }

    // An integer expression over Scope's columns; Depth bounds its nesting.
    std::string IntExpression(const TScope& Scope, int Depth) {
        // The column is drawn before the leaf test, so it is also there for the default case
        // below. A leaf is taken at depth 0 or with 60% chance. It is then the column 85% of the
        // time when there is one, and otherwise a literal.
        const auto column = Column(Scope, TColumnType::Integer);
        if (Depth <= 0 || Chance(0.6)) return column && Chance(0.85) ? *column : IntLiteral();
        // There is no case 3, so a draw of 3 lands in default and negates the column drawn above,
        // or a literal.
        switch (Between(0, 7)) {
            case 4:
                return Cat({IntExpression(Scope, Depth - 1), " - (", IntExpression(Scope, Depth - 1), " - ",
                            IntLiteral(), ")"});
            case 5:
                return Cat({"-(", IntExpression(Scope, Depth - 1), " + ", IntLiteral(), ")"});
            case 6:
                return Cat({IntExpression(Scope, Depth - 1), " * (", IntExpression(Scope, Depth - 1), " + 1)"});
            case 7:
                return Cat({"(", IntExpression(Scope, Depth - 1), Chance(0.5) ? ") / 2" : ") % 3"});
            case 0:
                return Cat({IntExpression(Scope, Depth - 1), " + ", IntExpression(Scope, Depth - 1)});
            case 1:
                return Cat({IntExpression(Scope, Depth - 1), " - ", IntLiteral()});
            case 2:
                return Cat({"(", IntExpression(Scope, Depth - 1), " + ", IntLiteral(), ") * 2"});
            default:
                return "-" + (column ? *column : IntLiteral());
        }
    }
    TTypedText Expression(const TScope& Scope) {
        // A text column is tried 35% of the time. When the scope has no text column, an integer
        // expression of depth 2 is written instead.
        if (Chance(0.35)) {
            if (auto text = Column(Scope, TColumnType::Text)) return {*text, TColumnType::Text};
        }
        return {IntExpression(Scope, 2), TColumnType::Integer};
    }

    // ---- FROM ----

    // A table of the schema, aliased or (once per FROM) under its own name.
    // A sub-query may take the name again: then its own table hides the
    // outer one, for SQLite as for SQL-92.
    TFrom Table() {
        const TTable& table = OneOf(Schema());
        // FUnaliasedTables.back() holds the names used bare in the FROM being written, so one FROM
        // never names the same table twice without an alias. A nested sub-query's FROM pushes its
        // own set and may reuse the name.
        if (!FUnaliasedTables.back().count(table.Name) && Chance(0.3)) {
            FUnaliasedTables.back().insert(table.Name);
            return {table.Name, {{table.Name, table.Columns, table.Name}}};
        }
        // Otherwise the table gets a fresh alias sN, written with or without AS; the source takes
        // the alias as its name.
        const std::string name = Alias("s");
        return {table.Name + (Chance(0.5) ? " AS " : " ") + name, {{name, table.Columns, table.Name}}};
    }

    TFrom Primary(int SubDepth, int JoinDepth) {
        // kind 0–9 asks for a derived table and 10–19 for a bracketed join; the rest give a table.
        // If a derived table is not allowed, a kind below 10 falls on to the join test, and if
        // neither is allowed, a table follows.
        const int kind = Between(0, 99);
        if (kind < 10 && SubDepth < 2 && Roomy()) return Derived(SubDepth);
        if (kind < 20 && JoinDepth < 1 && Roomy()) {
            // The inner chain runs at JoinDepth + 1 so that brackets nest only one level. It has
            // at least one join, so the brackets never hold a lone table.
            TFrom inner = JoinChain(SubDepth, JoinDepth + 1, 1);
            return {"(" + inner.Text + ")", inner.Sources};
        }
        return Table();
    }

    // (SELECT ...) dN with its columns named x1, x2, ...
    TFrom Derived(int SubDepth) {
        if (Chance(0.2)) return DerivedSetOperation(SubDepth);
        // FromClause pushes its own set of bare names, so the derived table's FROM is a scope of
        // its own. It has a single item, not a comma list.
        TFrom from = FromClause(SubDepth + 1, false);
        const std::string name = Alias("d");
        std::vector<TColumn> columns;
        std::string list;
        std::string tail;
        if (Chance(0.3)) {
            // In the grouped form the key column becomes x1 with its own type, and COUNT(*)
            // becomes x2. The key is also the GROUP BY, so the list stays valid when grouped.
            const TTypedText key = AnyColumn(from.Sources);
            list = key.Text + " AS x1, COUNT(*) AS x2";
            columns = {{"x1", key.Type}, {"x2", TColumnType::Integer}};
            tail = " GROUP BY " + key.Text;
        } else {
            const int count = Between(1, 3);
            for (int i = 1; i <= count; ++i) {
                const TTypedText item = Expression(from.Sources);
                if (i > 1) list += ", ";
                list += item.Text + " AS x" + std::to_string(i);
                columns.push_back({"x" + std::to_string(i), item.Type});
            }
        }
        std::string text = "(SELECT " + std::string(Chance(0.15) ? "DISTINCT " : "") + list + " FROM " + from.Text;
        if (Chance(0.5)) text += " WHERE " + Condition(from.Sources, SubDepth + 1, 2);
        // The GROUP BY tail follows the optional WHERE, and the alias follows the closing bracket,
        // with or without AS.
        text += tail + ")" + (Chance(0.5) ? " AS " : " ") + name;
        // Outside, only the alias and its x columns are visible. The empty Table marks the source
        // as derived.
        return {text, {{name, columns, ""}}};
    }

    // (A UNION B) dN and the like: the first operand names the columns x1, x2, ...
    TFrom DerivedSetOperation(int SubDepth) {
        std::vector<TColumnType> types;
        // One or two output columns, each Integer with 70% chance. Every operand of the set
        // operation is built to these types.
        for (int i = Between(1, 2); i > 0; --i) types.push_back(Chance(0.7) ? TColumnType::Integer : TColumnType::Text);
        // NameColumns makes the first operand alias its items x1, x2, ..., which are the names the
        // outer query reads.
        const std::string text = SetOperation(types, SubDepth + 1, true);
        const std::string name = Alias("d");
        std::vector<TColumn> columns;
        for (size_t i = 0; i < types.size(); ++i) columns.push_back({"x" + std::to_string(i + 1), types[i]});
        return {"(" + text + ")" + (Chance(0.5) ? " AS " : " ") + name, {{name, columns, ""}}};
    }

    // Primary [join Primary ON ...]...; at least MinJoins joins.
    TFrom JoinChain(int SubDepth, int JoinDepth, int MinJoins) {
        TFrom chain = Primary(SubDepth, JoinDepth);
        // With room, 45% of chains get joins: one 75% of the time, otherwise two. MinJoins raises
        // the count, so a bracketed chain always has at least one join.
        const int joins = std::max(MinJoins, Roomy() && Chance(0.45) ? (Chance(0.75) ? 1 : 2) : 0);
        for (int i = 0; i < joins; ++i) {
            static const std::vector<std::string> kinds = {"INNER JOIN",      "JOIN",       "LEFT JOIN",
                                                           "LEFT OUTER JOIN", "RIGHT JOIN", "FULL JOIN",
                                                           "FULL OUTER JOIN", "CROSS JOIN"};
            const std::string& kind = OneOf(kinds);
            TFrom right = Primary(SubDepth, JoinDepth);
            // The ON condition takes chain.Sources before the right side is merged in, so its link
            // ties a left column to a right one. Only afterwards does the chain's scope grow to
            // both sides.
            TScope both = chain.Sources;
            both.insert(both.end(), right.Sources.begin(), right.Sources.end());
            chain.Text += " " + kind + " " + right.Text;
            // CROSS JOIN takes no ON.
            if (kind != "CROSS JOIN") chain.Text += " ON " + OnCondition(chain.Sources, right.Sources, both, SubDepth);
            chain.Sources = both;
        }
        return chain;
    }

    // A link between the two sides, and now and then a condition that is no
    // link: a comparison on one side, an OR, an EXISTS over both sides.
    std::string OnCondition(const TScope& Left, const TScope& Right, const TScope& Both, int SubDepth) {
        // The right column is drawn first, and the left column must match its type. If the left
        // side has no column of that type, the link becomes an IS NOT NULL test on the right
        // column.
        const TTypedText right = AnyColumn(Right);
        std::string link;
        if (auto left = Column(Left, right.Type))
            link = *left + " = " + right.Text;
        else
            link = right.Text + " IS NOT NULL";
        // Cases 0 to 3 add a further condition to the link. Case 4 adds an EXISTS over both sides
        // when there is room and depth, and otherwise leaves the link alone, as case 5 does.
        switch (Between(0, 5)) {
            case 0:
                return Cat({link, " AND ", IntColumnOrLiteral(Right), " > ", IntLiteral()});
            case 1:
                return Cat({link, " AND (", SimpleComparison(Both), " OR ", SimpleComparison(Both), ")"});
            case 2:
                return link + " AND " + SimpleComparison(Left);
            case 3:
                return "(" + link + " OR " + SimpleComparison(Right) + ")";
            case 4:
                if (Roomy() && SubDepth < kMaxSubQueryDepth)
                    return link + " AND EXISTS (" + SubSelect(Both, SubDepth, false) + ")";
                return link;
            default:
                return link;
        }
    }

    std::string SimpleComparison(const TScope& Scope) {
        const TTypedText column = AnyColumn(Scope);
        static const std::vector<std::string> ops = {"=", "<>", "<", ">=", ">", "<=", "!="};
        // 20% are null tests. Otherwise the literal has the column's type, so text is only
        // compared with text.
        if (Chance(0.2)) return column.Text + (Chance(0.5) ? " IS NULL" : " IS NOT NULL");
        return Cat({column.Text, " ", OneOf(ops), " ", Literal(column.Type)});
    }

    // One to three comma items (ForSqlite brackets those that hold joins, so
    // that SQLite binds the comma last, as SQL-92 does).
    TFrom FromClause(int SubDepth, bool AllowManyItems) {
        // Two or three items appear only when allowed and there is room, with 25% chance; of
        // those, 80% have two.
        const int items = AllowManyItems && Roomy() && Chance(0.25) ? (Chance(0.8) ? 2 : 3) : 1;
        TFrom from;
        // A fresh set of bare names for this FROM. It is popped after the items, so FROMs written
        // inside the items (derived tables, sub-queries in ON) have their own sets.
        FUnaliasedTables.emplace_back();
        for (int i = 0; i < items; ++i) {
            TFrom item = JoinChain(SubDepth, 0, 0);
            if (i > 0) from.Text += ", ";
            from.Text += item.Text;
            from.Sources.insert(from.Sources.end(), item.Sources.begin(), item.Sources.end());
        }
        FUnaliasedTables.pop_back();
        return from;
    }

    // ---- WHERE, HAVING ----

    // A condition and the operator at its top, which decides where it needs brackets.
    enum class TTop { Atom, And, Or, Not };
    // Top records the outermost operator of Text. Joined reads it to decide on brackets, and
    // Select reads it before bracketing a HAVING condition.
    struct TCondition {
        std::string Text;
        TTop Top = TTop::Atom;
    };

    // NOT (Inner), with its brackets.
    static TCondition Negated(const TCondition& Inner) { return {"NOT (" + Inner.Text + ")", TTop::Not}; }

    // Parts joined by Op. An OR inside an AND needs its brackets; an AND
    // inside an OR, or a connective inside its own kind, gets them now and
    // then, also around a NOT over a connective.
    TCondition Joined(std::vector<TCondition> Parts, TTop Op) {
        // The result's top is Op itself, so an enclosing Joined or Select sees it as a connective.
        TCondition result{"", Op};
        for (size_t i = 0; i < Parts.size(); ++i) {
            TCondition& part = Parts[i];
            const bool connective = part.Top == TTop::And || part.Top == TTop::Or;
            // AND binds tighter than OR, so an OR part inside an AND must be bracketed. An AND
            // inside an OR, or a part joined by the same operator, is bracketed half the time,
            // which leaves the meaning unchanged. Atoms and NOT parts are never bracketed here; a
            // NOT already carries its own brackets.
            const bool needed = Op == TTop::And && part.Top == TTop::Or;
            if (connective && (needed || Chance(0.5))) part.Text = "(" + part.Text + ")";
            if (i > 0) result.Text += Op == TTop::And ? " AND " : " OR ";
            result.Text += part.Text;
        }
        return result;
    }

    std::string IntColumnOrLiteral(const TScope& Scope) {
        // The argument to value_or is evaluated even when a column exists, so a literal is drawn
        // in both cases.
        return Column(Scope, TColumnType::Integer).value_or(IntLiteral());
    }

    std::string Condition(const TScope& Scope, int SubDepth, int Depth) { return Cond(Scope, SubDepth, Depth).Text; }

    TCondition Cond(const TScope& Scope, int SubDepth, int Depth) {
        // With depth left, 45% of conditions are compound: AND two times in five, OR two in five,
        // NOT one in five. Otherwise the condition is an atom. Depth 2 therefore allows at most
        // two levels of connectives.
        if (Depth > 0 && Chance(0.45)) {
            switch (Between(0, 4)) {
                case 0:
                case 1:
                    return Connected(Scope, SubDepth, Depth, TTop::And);
                case 2:
                case 3:
                    return Connected(Scope, SubDepth, Depth, TTop::Or);
                default:
                    return Negated(Cond(Scope, SubDepth, Depth - 1));
            }
        }
        return {Atom(Scope, SubDepth), TTop::Atom};
    }

    TCondition Connected(const TScope& Scope, int SubDepth, int Depth, TTop Op) {
        std::vector<TCondition> parts;
        // Two or three parts, each one level shallower.
        for (int i = Between(2, 3); i > 0; --i) parts.push_back(Cond(Scope, SubDepth, Depth - 1));
        return Joined(std::move(parts), Op);
    }

    std::string Atom(const TScope& Scope, int SubDepth) {
        // Kinds 8 to 11, which hold sub-queries, are drawn only below the depth cap and while
        // there is room. Otherwise the kind comes from 0 to 7.
        const bool sub = SubDepth < kMaxSubQueryDepth && Roomy();
        const int kind = Between(0, sub ? 11 : 7);
        // The column is drawn for every kind, including those that do not use it.
        const TTypedText column = AnyColumn(Scope);
        static const std::vector<std::string> ops = {"=", "<>", "<", ">=", ">", "<=", "!="};
        switch (kind) {
            case 0:
            case 1: {
                // A comparison with the NULL literal is unknown for every row. It therefore never
                // holds, and its NOT never holds either.
                if (Chance(0.04)) return column.Text + (Chance(0.5) ? " = NULL" : " <> NULL");
                if (column.Type == TColumnType::Text) {
                    auto other = Column(Scope, TColumnType::Text);
                    // A text column is compared with another text column 30% of the time when
                    // there is one, and that column may be itself. Otherwise it is compared with a
                    // text literal.
                    return Cat({column.Text, " ", OneOf(ops), " ", Chance(0.3) && other ? *other : TextLiteral()});
                }
                // Integer comparisons put shallow expressions on both sides.
                return Cat({IntExpression(Scope, 1), " ", OneOf(ops), " ", IntExpression(Scope, 1)});
            }
            case 2:
                return column.Text + (Chance(0.5) ? " IS NULL" : " IS NOT NULL");
            case 3: {
                // The upper bound is low plus 0 to 2, so it is never below low. For example, low 1
                // and a draw of 2 give BETWEEN 1 AND 3.
                const int low = Between(0, 2);
                return Cat({IntColumnOrLiteral(Scope), Chance(0.3) ? " NOT" : "", " BETWEEN ", std::to_string(low),
                            " AND ", std::to_string(low + Between(0, 2))});
            }
            case 4: {
                std::string list;
                // i counts down, so the last literal, at i == 1, gets no comma.
                for (int i = Between(1, 3); i > 0; --i) list += Literal(column.Type) + (i > 1 ? ", " : "");
                return column.Text + (Chance(0.3) ? " NOT" : "") + " IN (" + list + ")";
            }
            case 5: {
                // LIKE needs a text column. With none in scope, a simple comparison takes its
                // place.
                if (auto text = Column(Scope, TColumnType::Text)) {
                    static const std::vector<std::string> patterns = {"'x%'", "'%y'",  "'_y'",
                                                                      "'x'",  "'x_y'", "'x!_y' ESCAPE '!'"};
                    return Cat({*text, Chance(0.3) ? " NOT" : "", " LIKE ", OneOf(patterns)});
                }
                return SimpleComparison(Scope);
            }
            case 6:
            case 7:
                // The NOT in front has no brackets, so it applies to the whole comparison or null
                // test.
                return "NOT " + SimpleComparison(Scope);
            case 8:
            case 9: {
                // A set operation stands inside the EXISTS 15% of the time; otherwise a single
                // sub-query, which may be correlated with the outer scope.
                const std::string inner = Chance(0.15) ? OneColumnSetOperation(Scope, SubDepth, column.Type)
                                                       : SubSelect(Scope, SubDepth, false);
                return (Chance(0.4) ? "NOT EXISTS (" : "EXISTS (") + inner + ")";
            }
            case 10: {
                // IN needs a one-column sub-query of the tested column's type, so both forms are
                // built with column.Type.
                const std::string inner = Chance(0.2) ? OneColumnSetOperation(Scope, SubDepth, column.Type)
                                                      : SubSelect(Scope, SubDepth, true, column.Type);
                return column.Text + (Chance(0.35) ? " NOT" : "") + " IN (" + inner + ")";
            }
            default:
                // This is kind 11: a comparison with a scalar sub-query, which returns exactly one
                // row.
                return Cat({IntColumnOrLiteral(Scope), " ", OneOf(ops), " (", ScalarSubQuery(Scope, SubDepth), ")"});
        }
    }

    // A sub-query over its own sources, correlated with Outer now and then.
    // With OneColumn its select list is one column of Type (for IN).
    std::string SubSelect(const TScope& Outer, int SubDepth, bool OneColumn, TColumnType Type = TColumnType::Integer) {
        // The sub-query's FROM is one level deeper and has comma items 20% of the time.
        TFrom from = FromClause(SubDepth + 1, Chance(0.2));
        // Own sources come first, then the outer ones. Conditions drawn from visible may reference
        // outer columns and so correlate the sub-query.
        TScope visible = from.Sources;
        visible.insert(visible.end(), Outer.begin(), Outer.end());
        std::vector<TCondition> where;
        // The correlating comparison needs an outer column of the inner column's type; without one
        // it is dropped.
        if (!Outer.empty() && Chance(0.6)) {
            const TTypedText inner = AnyColumn(from.Sources);
            if (auto outer = Column(Outer, inner.Type))
                where.push_back({inner.Text + (Chance(0.8) ? " = " : " <> ") + *outer});
        }
        if (Chance(0.6)) where.push_back(Cond(visible, SubDepth + 1, 1));
        std::string list;
        std::string tail;
        if (OneColumn) {
            auto column = Column(from.Sources, Type);
            // With no own column of Type, the single column is a literal, so IN compares against a
            // constant.
            if (!column) column = Type == TColumnType::Integer ? IntLiteral() : TextLiteral();
            list = (Chance(0.2) ? "DISTINCT " : "") + *column;
            // Grouped by a column only: SQLite reads a number there as a position.
            if (Chance(0.2) && column->find('.') != std::string::npos) {
                tail = " GROUP BY " + *column;
                if (Chance(0.6)) tail += " HAVING COUNT(*) > 1";
            }
        } else {
            // For EXISTS the list does not matter, so it is * half the time and otherwise any own
            // column.
            list = Chance(0.5) ? "*" : AnyColumn(from.Sources).Text;
        }
        std::string text = "SELECT " + list + " FROM " + from.Text;
        for (size_t i = 0; i < where.size(); ++i) {
            // The WHERE parts are joined by AND, so an OR-topped part needs brackets only when
            // there are two parts.
            const bool bracket = where.size() > 1 && where[i].Top == TTop::Or;
            text += (i == 0 ? " WHERE " : " AND ") + (bracket ? "(" + where[i].Text + ")" : where[i].Text);
        }
        return text + tail;
    }

    // One-column sub-queries joined by UNION, EXCEPT or INTERSECT, in brackets now and then.
    std::string OneColumnSetOperation(const TScope& Outer, int SubDepth, TColumnType Type) {
        static const std::vector<std::string> ops = {"UNION", "UNION ALL", "EXCEPT", "INTERSECT"};
        auto operand = [&]() { return SubSelect(Outer, SubDepth, true, Type); };
        // Three shapes: a plain pair, a pair with both operands bracketed, or three operands with
        // a bracketed pair on one side.
        switch (Between(0, 2)) {
            case 0:
                return Cat({operand(), " ", OneOf(ops), " ", operand()});
            case 1:
                return Cat({"(", operand(), ") ", OneOf(ops), " (", operand(), ")"});
            default: {
                const std::string group = Cat({"(", operand(), " ", OneOf(ops), " ", operand(), ")"});
                if (Chance(0.5)) return Cat({group, " ", OneOf(ops), " ", operand()});
                return Cat({operand(), " ", OneOf(ops), " ", group});
            }
        }
    }

    // An aggregate over a correlated sub-query: one row, always.
    std::string ScalarSubQuery(const TScope& Outer, int SubDepth) {
        TFrom from = FromClause(SubDepth + 1, false);
        // SUM, MIN or MAX of an integer column, or COUNT(*) when the FROM has no integer column.
        const auto value = Column(from.Sources, TColumnType::Integer);
        static const std::vector<std::string> aggregates = {"MAX", "MIN", "SUM", "COUNT"};
        // An aggregate without GROUP BY gives exactly one row even over no rows (COUNT gives 0,
        // the others NULL), so the sub-query fits wherever a single value is compared.
        std::string text =
                "SELECT " + (value ? OneOf(aggregates) + "(" + *value + ")" : "COUNT(*)") + " FROM " + from.Text;
        const TTypedText inner = AnyColumn(from.Sources);
        // The correlation is added 70% of the time when the outer scope has a column of the inner
        // column's type. With an empty Outer, Column gives nullopt and there is no WHERE.
        if (auto outer = Column(Outer, inner.Type); outer && Chance(0.7))
            text += " WHERE " + inner.Text + " = " + *outer;
        return text;
    }

    // ---- aggregates ----

    TTypedText Aggregate(const TScope& Scope) {
        const TTypedText column = AnyColumn(Scope);
        // Six kinds. Case 3 needs an integer column in scope and falls back to COUNT(*). MIN and
        // MAX keep the column's type; the rest give Integer.
        switch (Between(0, 5)) {
            case 0:
                return {"COUNT(*)", TColumnType::Integer};
            case 1:
                return {"COUNT(DISTINCT " + column.Text + ")", TColumnType::Integer};
            case 2:
                return {"COUNT(" + column.Text + ")", TColumnType::Integer};
            case 3:
                if (Column(Scope, TColumnType::Integer))
                    return {Cat({Chance(0.2) ? "SUM(DISTINCT " : "SUM(", IntExpression(Scope, 1), ")"}),
                            TColumnType::Integer};
                return {"COUNT(*)", TColumnType::Integer};
            case 4:
                return {"MIN(" + column.Text + ")", column.Type};
            default:
                return {"MAX(" + column.Text + ")", column.Type};
        }
    }

    TCondition HavingCondition(const TScope& Scope, const std::vector<TTypedText>& Groups, int Depth) {
        // With depth left, 40% of conditions join two or three shallower ones by AND or OR, and a
        // quarter of those are negated.
        if (Depth > 0 && Chance(0.4)) {
            std::vector<TCondition> parts;
            for (int i = Between(2, 3); i > 0; --i) parts.push_back(HavingCondition(Scope, Groups, Depth - 1));
            const TCondition joined = Joined(std::move(parts), Chance(0.5) ? TTop::And : TTop::Or);
            return Chance(0.25) ? Negated(joined) : joined;
        }
        static const std::vector<std::string> ops = {"=", "<>", "<", ">=", ">", "<=", "!="};
        // A grouping expression may appear bare in HAVING, so 25% of leaves compare a group with a
        // literal of its type.
        if (Chance(0.25)) {
            const TTypedText& group = OneOf(Groups);
            return {Cat({group.Text, " ", OneOf(ops), " ", Literal(group.Type)})};
        }
        const TTypedText aggregate = Aggregate(Scope);
        // The aggregate drawn above is dropped here. An empty outer scope leaves the scalar
        // sub-query uncorrelated, and it is written only while there is room.
        if (Chance(0.1) && Roomy()) return {Cat({"COUNT(*) ", OneOf(ops), " (", ScalarSubQuery({}, 1), ")"})};
        // An aggregate such as SUM or MAX over a group whose values are all NULL is NULL, so this
        // test can hold.
        if (Chance(0.15)) return {aggregate.Text + " IS NULL"};
        return {Cat({aggregate.Text, " ", OneOf(ops), " ", Literal(aggregate.Type)})};
    }

    // ---- SELECT ----

    struct TSelect {
        std::string Text;  // without ORDER BY
        std::vector<TItem> Items;
        bool HasStar = false;
        // Only such a query may be ordered by a source column outside its select list.
        bool Plain = false;  // neither DISTINCT nor grouped: an ORDER BY may name any column
        TScope Sources;
    };

    // A simple SELECT at sub-query depth SubDepth. Types, when given, fixes the
    // output columns (an operand of a set operation); NameColumns names them
    // x1, x2, ... (a derived table).
    TSelect Select(const std::vector<TColumnType>* Types, int SubDepth, bool NameColumns) {
        // Comma items in FROM are allowed only at sub-query depth 0, that is, for the statement's
        // own SELECTs and the operands of a top-level set operation.
        TFrom from = FromClause(SubDepth, SubDepth == 0);
        TSelect select;
        std::string list;
        std::string groupBy;
        std::string having;
        // add keeps the list text and Items in the same order, so an item's position is
        // Items.size() at the moment it is added.
        auto add = [&](TItem item) {
            if (!list.empty()) list += ", ";
            list += item.Text;
            select.Items.push_back(std::move(item));
        };
        auto named = [&](const TTypedText& value, bool alias) {
            // An ORDER BY names an item by its alias, its expression or, for
            // a constant (which would read as a position), its position.
            // (Every column reference is qualified, so an expression without
            // a dot is constant; SQLite takes "-2" in an ORDER BY as a position too.)
            const bool constant = value.Text.find('.') == std::string::npos;
            if (NameColumns) {
                // A named item's name is also its key: the third item becomes "expr AS x3" with
                // key "x3".
                const std::string name = "x" + std::to_string(select.Items.size() + 1);
                return TItem{value.Text + " AS " + name, name, value.Type};
            }
            // An unaliased constant is keyed by its position. A literal "2" added as the third
            // item gets key "3", so ORDER BY 3 names the item instead of sorting by a constant.
            if (!alias && constant) return TItem{value.Text, std::to_string(select.Items.size() + 1), value.Type};
            if (!alias) return TItem{value.Text, value.Text, value.Type};
            const std::string name = Alias("c");
            // The alias cN is written with or without AS and becomes the key.
            return TItem{value.Text + (Chance(0.5) ? " AS " : " ") + name, name, value.Type};
        };
        if (Chance(0.25)) {
            std::vector<TTypedText> groups;
            // One or two groups. An expression is used only when it holds a column; otherwise a
            // plain column is used.
            for (int i = Between(1, 2); i > 0; --i) {
                // Now and then an expression (with a column in it: SQLite
                // reads a bare number as a position).
                const std::string expression = IntExpression(from.Sources, 1);
                if (Chance(0.2) && expression.find('.') != std::string::npos)
                    groups.push_back({expression, TColumnType::Integer});
                else
                    groups.push_back(AnyColumn(from.Sources));
            }
            for (size_t i = 0; i < groups.size(); ++i) groupBy += (i ? ", " : "") + groups[i].Text;
            if (Types) {
                for (TColumnType type : *Types) {
                    std::optional<TTypedText> pick;
                    // Each group of the wanted type replaces pick half the time, so the last
                    // accepted group wins. If none is accepted, aggregates are tried.
                    for (const TTypedText& group : groups)
                        if (group.Type == type && Chance(0.5)) pick = group;
                    // Up to 20 aggregates are drawn until one has the type; a Text column needs
                    // MIN or MAX of a text column. If none fits, a literal of the type keeps the
                    // column count and types fixed.
                    for (int attempt = 0; !pick && attempt < 20; ++attempt) {
                        const TTypedText aggregate = Aggregate(from.Sources);
                        if (aggregate.Type == type) pick = aggregate;
                    }
                    if (!pick) pick = TTypedText{Literal(type), type};
                    add(named(*pick, Chance(0.2)));
                }
            } else {
                // Each group appears in the list 80% of the time. The one or two aggregates after
                // them keep the list from being empty.
                for (const TTypedText& group : groups)
                    if (Chance(0.8)) add(named(group, Chance(0.3)));
                for (int i = Between(1, 2); i > 0; --i) {
                    const TTypedText aggregate = Aggregate(from.Sources);
                    add(named(aggregate, Chance(0.4)));
                }
            }
            if (Chance(0.5)) {
                // The whole condition in brackets now and then.
                const TCondition condition = HavingCondition(from.Sources, groups, 2);
                // Brackets go only around a condition whose top is a connective or a NOT, 30% of
                // the time.
                const bool bracket = condition.Top != TTop::Atom && Chance(0.3);
                having = bracket ? "(" + condition.Text + ")" : condition.Text;
            }
        } else if (Types) {
            for (TColumnType type : *Types) {
                TTypedText value{"", type};
                if (type == TColumnType::Integer)
                    value.Text = IntExpression(from.Sources, 1);
                else
                    value.Text = Column(from.Sources, TColumnType::Text).value_or(TextLiteral());
                add(named(value, Chance(0.2)));
            }
        } else {
            for (int i = Between(1, 4); i > 0; --i) {
                const int kind = Between(0, 99);
                // kind 0–5 gives *, 6–13 gives s.*, 14–23 gives a scalar sub-query when there is
                // room, and 24–29 gives a CASE; without room, kinds 14–23 also become a CASE. The
                // rest give an expression.
                if (kind < 6) {
                    // Star items have an empty Key. HasStar stops Simple from ordering by every
                    // key.
                    add({"*", "", TColumnType::Integer});
                    select.HasStar = true;
                } else if (kind < 14) {
                    const TSource& source = OneOf(from.Sources);
                    add({source.Name + ".*", "", TColumnType::Integer});
                    select.HasStar = true;
                } else if (kind < 24 && Roomy()) {
                    const std::string name = Alias("c");
                    add({"(" + ScalarSubQuery(from.Sources, SubDepth) + ") AS " + name, name, TColumnType::Integer});
                } else if (kind < 30) {
                    const std::string condition = Condition(from.Sources, SubDepth, 1);
                    const std::string then = IntExpression(from.Sources, 1);
                    const std::string otherwise = Chance(0.7) ? " ELSE " + IntExpression(from.Sources, 1) : "";
                    const std::string name = Alias("c");
                    add({"CASE WHEN " + condition + " THEN " + then + otherwise + " END AS " + name, name,
                         TColumnType::Integer});
                } else {
                    const TTypedText expression = Expression(from.Sources);
                    add(named(expression, Chance(0.3)));
                }
            }
        }
        const bool distinct = Chance(0.15);
        select.Text = "SELECT " + std::string(distinct ? "DISTINCT " : "") + list + " FROM " + from.Text;
        // DISTINCT or grouping limits ORDER BY to the output, so only a plain query may order by
        // other source columns.
        select.Plain = !distinct && groupBy.empty();
        select.Sources = from.Sources;
        // The WHERE is added 65% of the time; ORDER BY is left to the caller, as Text holds none.
        if (Chance(0.65)) select.Text += " WHERE " + Condition(from.Sources, SubDepth, 2);
        if (!groupBy.empty()) select.Text += " GROUP BY " + groupBy;
        if (!having.empty()) select.Text += " HAVING " + having;
        return select;
    }

    std::string Direction() {
        // No direction, ASC and DESC each come up a third of the time.
        const int pick = Between(0, 2);
        return pick == 0 ? "" : pick == 1 ? " ASC" : " DESC";
    }

    TGeneratedStatement Simple() {
        TSelect select = Select(nullptr, 0, false);
        TGeneratedStatement result{select.Text};
        // 0–4 without stars orders by every key. 5–6, or 0–4 with a star, orders by the first key
        // if it has one. Up to 7, a plain query orders by any source column. For example, order 2
        // with "*" first skips both key branches and, if plain, orders by a source column.
        const int order = Between(0, 9);
        if (order < 5 && !select.HasStar) {
            std::string keys;
            for (const TItem& item : select.Items) keys += (keys.empty() ? "" : ", ") + item.Key + Direction();
            result.Sql += " ORDER BY " + keys;
            // Every output column is a key, so rows can tie only when they are equal in every
            // column.
            result.OrderIsTotal = true;
        } else if (order < 7 && !select.Items.front().Key.empty()) {
            result.Sql += " ORDER BY " + select.Items.front().Key + Direction();
        } else if (order < 8 && select.Plain) {
            // A column that need not be selected.
            result.Sql += " ORDER BY " + AnyColumn(select.Sources).Text + Direction();
        }
        return result;
    }

    // Operands of UNION, EXCEPT and INTERSECT with output columns of Types,
    // bracketed in groups now and then; FirstItems are the first operand's.
    struct TSetOperation {
        std::string Text;
        std::vector<TItem> FirstItems;
    };

    TSetOperation SetOperationOf(const std::vector<TColumnType>& Types, int SubDepth, bool NameColumns) {
        static const std::vector<std::string> ops = {"UNION", "UNION ALL", "EXCEPT", "INTERSECT"};
        TSetOperation result;
        // Operands in the order they are written; only the first names the columns.
        auto operand = [&]() {
            // The first call sees FirstItems empty. Select adds one item per type, and there are
            // one or two types, so FirstItems is filled from then on.
            const bool first = result.FirstItems.empty();
            TSelect select = Select(&Types, SubDepth, NameColumns && first);
            if (first) result.FirstItems = select.Items;
            return select.Text;
        };
        auto op = [&]() { return " " + OneOf(ops) + " "; };
        std::string text;
        // Five shapes, grouping operands with brackets in different places. Cat evaluates left to
        // right, so the first operand() call is the leftmost operand written, and FirstItems are
        // its items.
        switch (Between(0, 4)) {
            case 0:
                text = Cat({operand(), op(), operand()});
                break;
            case 1:
                text = Cat({operand(), op(), operand(), op(), operand()});
                break;
            case 2:
                text = Cat({"(", operand(), op(), operand(), ")", op(), operand()});
                break;
            case 3:
                text = Cat({operand(), op(), "(", operand(), op(), operand(), ")"});
                break;
            default:
                text = Cat({"(", operand(), ")", op(), "(", operand(), ")"});
                break;
        }
        result.Text = text;
        return result;
    }
    std::string SetOperation(const std::vector<TColumnType>& Types, int SubDepth, bool NameColumns) {
        return SetOperationOf(Types, SubDepth, NameColumns).Text;
    }

    TGeneratedStatement Compound() {
        std::vector<TColumnType> types;
        // One or two output types, Integer each with 70% chance, shared by every operand.
        for (int i = Between(1, 2); i > 0; --i) types.push_back(Chance(0.7) ? TColumnType::Integer : TColumnType::Text);
        const TSetOperation operation = SetOperationOf(types, 0, false);
        TGeneratedStatement result{operation.Text};
        if (Chance(0.4)) {
            // Every column, by the first operand's alias or by position.
            std::string keys;
            for (size_t i = 0; i < types.size(); ++i) {
                const TItem& item = operation.FirstItems[i];
                // A key counts as an alias when it differs from the item's text, has no dot and
                // does not start with a digit. "s1.a AS c4" has key c4, which is used. "s1.a" is
                // its own key, and a constant keyed "2" starts with a digit, so both are ordered
                // by position.
                const bool aliased = item.Key != item.Text && item.Key.find('.') == std::string::npos &&
                                     !std::isdigit(static_cast<unsigned char>(item.Key[0]));
                keys += (i > 0 ? ", " : "") + (aliased ? item.Key : std::to_string(i + 1)) + Direction();
            }
            result.Sql += " ORDER BY " + keys;
            result.OrderIsTotal = true;
        }
        return result;
    }
};

}  // namespace

TGeneratedStatement TQueryGenerator::Next() {
    // A fresh builder per statement restarts the alias counter and the bare-name stack, while the
    // random engine carries on from the previous statement.
    TBuilder builder(FRandom);
    return builder.Statement();
}

// ---- ForSqlite ----

namespace {

struct TToken {
    std::string Text;
    std::string Upper;  // keywords compared case-blind
};

// Whitespace is dropped. Quoted strings, words and numbers, and the two-character operators <=,
// >=, <> and != each make one token; any other character stands alone.
std::vector<TToken> Tokens(const std::string& Sql) {
    std::vector<TToken> tokens;
    size_t i = 0;
    while (i < Sql.size()) {
        const unsigned char c = static_cast<unsigned char>(Sql[i]);
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        // A closer doubled inside ' or " quotes is an escaped quote, so 'x''y' is one token. A ]
        // is never doubled.
        if (c == '\'' || c == '"' || c == '[') {
            const char close = c == '[' ? ']' : static_cast<char>(c);
            while (true) {
                if (end >= Sql.size()) throw std::runtime_error("unclosed quote in: " + Sql);
                if (Sql[end] == close) {
                    if (close != ']' && end + 1 < Sql.size() && Sql[end + 1] == close) {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        } else if (std::isalnum(c) || c == '_') {
            // A token that starts with a digit also takes dots, so 2.5 is one token, while s1.a
            // splits into s1, . and a.
            while (end < Sql.size() && (std::isalnum(static_cast<unsigned char>(Sql[end])) || Sql[end] == '_' ||
                                        (std::isdigit(c) && Sql[end] == '.')))
                ++end;
        } else if ((c == '<' || c == '>' || c == '!') && end < Sql.size() && (Sql[end] == '=' || Sql[end] == '>')) {
            // A following = or > joins the operator, which covers <=, >=, <> and !=.
            ++end;
        }
        // Upper is only used to recognise keywords; Text keeps the token as written for the
        // output.
        TToken token{Sql.substr(i, end - i), Sql.substr(i, end - i)};
        for (char& ch : token.Upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        tokens.push_back(std::move(token));
        i = end;
    }
    return tokens;
}

// A query expression as SQLite text: Simple for one SELECT without ORDER BY,
// which can stand as an operand as it is.
struct TQueryText {
    std::string Text;
    bool Simple = false;
    bool Ordered = false;  // ends in an ORDER BY of its own
};

class TSqliteWriter {
public:
    explicit TSqliteWriter(std::vector<TToken> Tokens) : FTokens(std::move(Tokens)) {}

    std::string Statement() {
        // The whole token range must form one query expression; anything else throws.
        auto query = Query(0, FTokens.size());
        if (!query) throw std::runtime_error("not a query expression");
        return query->Text;
    }

private:
    std::vector<TToken> FTokens;

    // Checking against End keeps each parse inside its own range, such as the inside of a bracket.
    bool Is(size_t Pos, size_t End, const char* Word) const { return Pos < End && FTokens[Pos].Upper == Word; }
    bool IsSetOperator(size_t Pos, size_t End) const {
        return Is(Pos, End, "UNION") || Is(Pos, End, "EXCEPT") || Is(Pos, End, "INTERSECT");
    }

    // Open must index a "(" token. Quoted strings are single tokens, so brackets inside literals
    // are not counted.
    size_t Matching(size_t Open) const {
        int depth = 0;
        for (size_t i = Open; i < FTokens.size(); ++i) {
            if (FTokens[i].Text == "(") ++depth;
            if (FTokens[i].Text == ")" && --depth == 0) return i;
        }
        throw std::runtime_error("unmatched bracket");
    }

    static std::string Operand(const TQueryText& Query) {
        // A simple SELECT is kept as it is. Anything else is wrapped as a derived table: "A UNION
        // B" on the right becomes "SELECT * FROM (A UNION B)".
        return Query.Simple ? Query.Text : "SELECT * FROM (" + Query.Text + ")";
    }

    // Query expression over [Pos, End): set operations with ORDER BY. Empty
    // when the tokens are no query expression (a bracketed expression).
    std::optional<TQueryText> Query(size_t Pos, size_t End) {
        // A working copy of Pos lets Chain advance through the tokens.
        size_t pos = Pos;
        auto body = Chain(pos, End, false);
        if (!body) return std::nullopt;
        if (pos == End) return body;
        // After the chain, only an ORDER BY may follow. Anything else, such as an operator after a
        // bracketed expression, means this is no query.
        if (!Is(pos, End, "ORDER")) return std::nullopt;
        const std::string orderBy = Plain(pos, End);
        // A body that already ends in its own ORDER BY is wrapped, so two ORDER BY clauses never
        // follow one another.
        if (body->Ordered) return TQueryText{Operand(*body) + " " + orderBy, false, true};
        return TQueryText{body->Text + " " + orderBy, false, true};
    }

    // Terms joined by UNION and EXCEPT (Intersect: primaries joined by INTERSECT).
    std::optional<TQueryText> Chain(size_t& Pos, size_t End, bool Intersect) {
        // At the outer level each term is itself an INTERSECT chain, which gives INTERSECT the
        // tighter binding that SQL-92 gives it.
        auto first = Intersect ? Primary(Pos, End) : Chain(Pos, End, true);
        if (!first) return std::nullopt;
        TQueryText result = *first;
        bool joined = false;
        while (Intersect ? Is(Pos, End, "INTERSECT") : (Is(Pos, End, "UNION") || Is(Pos, End, "EXCEPT"))) {
            std::string op = FTokens[Pos++].Upper;
            // ALL or DISTINCT after the operator stays with it.
            if (Is(Pos, End, "ALL") || Is(Pos, End, "DISTINCT")) op += " " + FTokens[Pos++].Upper;
            auto next = Intersect ? Primary(Pos, End) : Chain(Pos, End, true);
            if (!next) return std::nullopt;
            // For "A UNION B INTERSECT C", the outer chain takes A, then the term "B INTERSECT C",
            // which is not simple. The result is "A UNION SELECT * FROM (B INTERSECT C)". A
            // non-simple first operand is wrapped the same way when the first join is written.
            result.Text = (joined ? result.Text : Operand(result)) + " " + op + " " + Operand(*next);
            result.Simple = false;
            joined = true;
        }
        // A chain already joined is a valid left operand as it is, as SQLite
        // reads from left to right; Simple stays false so that it is wrapped
        // when it stands on the right.
        return result;
    }

    std::optional<TQueryText> Primary(size_t& Pos, size_t End) {
        // A bracketed query loses its brackets and is rewritten inside them. It yields nothing
        // when its inside is no query.
        if (Is(Pos, End, "(")) {
            const size_t close = Matching(Pos);
            auto inner = Query(Pos + 1, close);
            if (!inner) return std::nullopt;
            Pos = close + 1;
            return inner;
        }
        if (!Is(Pos, End, "SELECT")) return std::nullopt;
        const size_t start = Pos;
        // A SELECT runs until a set operator or ORDER at its own level. Bracketed parts are
        // skipped whole, so a sub-query's UNION does not end it.
        while (Pos < End && !IsSetOperator(Pos, End) && !Is(Pos, End, "ORDER")) {
            Pos = FTokens[Pos].Text == "(" ? Matching(Pos) + 1 : Pos + 1;
        }
        // Its text still passes through Plain, which rewrites the sub-queries and FROM items
        // inside it.
        return TQueryText{Plain(start, Pos), true};
    }

    // Ends the FROM items of a query.
    bool IsAfterFrom(size_t Pos, size_t End) const {
        // Only these keywords end the FROM items. JOIN, ON and the words of a condition belong to
        // the items.
        for (const char* word : {"WHERE", "GROUP", "HAVING", "ORDER", "UNION", "EXCEPT", "INTERSECT"})
            if (Is(Pos, End, word)) return true;
        return false;
    }

    // A JOIN in [Pos, End) outside brackets.
    bool HasJoin(size_t Pos, size_t End) const {
        while (Pos < End) {
            if (Is(Pos, End, "JOIN")) return true;
            // Bracket contents are skipped, so joins inside derived tables or bracketed chains do
            // not count.
            Pos = FTokens[Pos].Text == "(" ? Matching(Pos) + 1 : Pos + 1;
        }
        return false;
    }

    // The FROM items from Pos on, up to the end of the FROM clause (returned);
    // of several items, each that holds a join goes in brackets.
    size_t FromItems(size_t Pos, size_t End, std::string& Text) {
        // Each item is a token range [first, last) split at top-level commas; commas inside
        // brackets are skipped along with the bracket.
        std::vector<std::pair<size_t, size_t>> items;
        size_t start = Pos;
        while (Pos < End && !IsAfterFrom(Pos, End)) {
            if (FTokens[Pos].Text == ",") {
                items.emplace_back(start, Pos);
                start = Pos + 1;
            }
            Pos = FTokens[Pos].Text == "(" ? Matching(Pos) + 1 : Pos + 1;
        }
        items.emplace_back(start, Pos);
        for (size_t i = 0; i < items.size(); ++i) {
            const auto [first, last] = items[i];
            const std::string item = Plain(first, last);
            // Of several items, those with a join are bracketed: "t1 JOIN t2 ON ..., t3" becomes
            // "(t1 JOIN t2 ON ...) , t3". A lone item stays unbracketed.
            Text += (i > 0 ? " , " : " ") + (items.size() > 1 && HasJoin(first, last) ? "(" + item + ")" : item);
        }
        return Pos;
    }

    // Tokens as they are, each bracketed query inside them rewritten, and
    // the FROM items bracketed as SQL-92 binds them.
    std::string Plain(size_t Pos, size_t End) {
        // Tokens are rejoined with single spaces, so "COUNT(*)" comes out as "COUNT ( * )".
        std::string text;
        while (Pos < End) {
            if (!text.empty()) text += " ";
            if (Is(Pos, End, "FROM")) {
                text += FTokens[Pos].Text;
                // FromItems appends the items to text itself and returns the position of the first
                // clause keyword, or End.
                Pos = FromItems(Pos + 1, End, text);
            } else if (FTokens[Pos].Text == "(") {
                const size_t close = Matching(Pos);
                std::optional<TQueryText> query;
                // A bracket starting with SELECT or "(" may hold a query. If Query rejects it, as
                // with "((a + 1) * 2)", the inside is written by Plain instead.
                if (Is(Pos + 1, close, "SELECT") || Is(Pos + 1, close, "(")) query = Query(Pos + 1, close);
                text += "(" + (query ? query->Text : Plain(Pos + 1, close)) + ")";
                Pos = close + 1;
            } else {
                text += FTokens[Pos++].Text;
            }
        }
        return text;
    }
};

}  // namespace

// Throws std::runtime_error for an unclosed quote, an unmatched bracket or text that is no query
// expression.
std::string ForSqlite(const std::string& Sql) { return TSqliteWriter(Tokens(Sql)).Statement(); }

}  // namespace randomquery
