/*
 * Builds one random SELECT statement by recursive descent over a fixed list of sample tables.
 * Statement starts a chain of set operators, UnionPart mixes plain selects with bracketed groups,
 * and Select fills a scope of aliased sources through JoinChain and Source, then draws its select
 * list, WHERE and GROUP BY columns from that scope. Depth drops by one at each sub-query, derived
 * table, bracketed join or nested condition. At zero, only plain tables, comparisons and LIKE
 * remain, which ends the recursion. One alias counter per writer keeps every alias in a statement
 * distinct.
 */
#include "UnusualStatements.h"

#include <vector>

namespace monkey {

namespace {

// Name goes into the FROM clause verbatim, so a quoted name carries its own quotes.
struct TSampleTable {
    const char* Name;
    std::vector<const char*> Columns;
};

// The function-local static is built once, on the first call.
const std::vector<TSampleTable>& SampleTables() {
    static const std::vector<TSampleTable> tables = {
            {"categories", {"category_id", "name", "description"}},
            {"suppliers", {"supplier_id", "company_name", "city", "country"}},
            {"products", {"supplier_id", "product_code", "name", "category_id", "unit_price"}},
            {"customers", {"customer_id", "company_name", "city", "country"}},
            {"orders", {"order_id", "customer_id", "employee_id", "order_date", "ship_city"}},
            {"order_items", {"order_id", "supplier_id", "product_code", "quantity", "unit_price"}},
            {"\"Lieferanten_Größe\"", {"id", "name"}},
    };
    return tables;
}

// A name the statement can use in its conditions and select list.
struct TSource {
    std::string Alias;
    std::vector<std::string> Columns;
};

class TStatementWriter {
public:
    // The writer keeps a reference, so the caller's engine must outlive it, and every draw
    // advances that engine.
    explicit TStatementWriter(std::mt19937& Random) : FRandom(Random) {}

    std::string Statement(int Depth) {
        std::string text = UnionPart(Depth, 1 + Below(3));
        if (Chance(3)) text += " ORDER BY 1";
        return text;
    }

private:
    // Returns a value from 0 to N - 1 inclusive, so N must be at least 1.
    int Below(int N) { return std::uniform_int_distribution<int>(0, N - 1)(FRandom); }
    bool Chance(int OneIn) { return Below(OneIn) == 0; }
    template <class T>
    const T& Pick(const std::vector<T>& Items) {
        return Items[static_cast<size_t>(Below(static_cast<int>(Items.size())))];
    }

    // Members members joined by set operators, some of them bracketed groups.
    std::string UnionPart(int Depth, int Members) {
        static const std::vector<std::string> operators = {" UNION ", " UNION ALL ", " EXCEPT ", " INTERSECT "};
        std::string text;
        for (int i = 0; i < Members; ++i) {
            if (i > 0) text += Pick(operators);
            // A bracketed group always holds two members. Every Select here has width 2, so all
            // members of a set operation have the same two columns.
            if (Members > 1 && Depth > 0 && Chance(3))
                text += "(" + UnionPart(Depth - 1, 2) + ")";
            else
                text += Select(Depth, 2);
        }
        return text;
    }

    std::string Select(int Depth, int Width) {
        std::vector<TSource> scope;
        std::string from;
        // One or two comma-separated FROM items, all adding to the same scope.
        const int items = 1 + Below(2);
        for (int i = 0; i < items; ++i) {
            if (i > 0) from += ", ";
            from += JoinChain(Depth, scope);
        }
        std::string text = "SELECT ";
        if (Chance(6)) text += "DISTINCT ";
        for (int i = 0; i < Width; ++i) {
            if (i > 0) text += ", ";
            // The c1, c2 aliases are what a derived table in Source declares as its columns.
            text += Column(scope) + " AS c" + std::to_string(i + 1);
        }
        text += " FROM " + from;
        if (Chance(2)) text += " WHERE " + Condition(Depth, scope);
        if (Chance(6)) text += " GROUP BY " + Column(scope);
        return text;
    }

    std::string Column(const std::vector<TSource>& Scope) {
        const TSource& source = Pick(Scope);
        return source.Alias + "." + Pick(source.Columns);
    }

    // A source, then joins to further sources, each with an ON condition over
    // the names seen so far.
    std::string JoinChain(int Depth, std::vector<TSource>& Scope) {
        static const std::vector<std::string> joins = {" INNER JOIN ", " LEFT JOIN ", " RIGHT OUTER JOIN ",
                                                       " FULL JOIN ", " JOIN "};
        std::string text = Source(Depth, Scope);
        // Zero or one join per chain.
        const int more = Below(2);
        for (int i = 0; i < more; ++i) {
            text += Pick(joins) + Source(Depth, Scope);
            // Source has already pushed the joined table, so the ON columns may come from it or
            // from any earlier source.
            text += " ON " + Column(Scope) + " = " + Column(Scope);
        }
        return text;
    }

    std::string Source(int Depth, std::vector<TSource>& Scope) {
        // At Depth > 0 the shape is drawn from 0 to 4; only 3 and 4 nest, so a plain table comes
        // three times in five.
        const int shape = Depth > 0 ? Below(5) : 0;
        if (shape == 3) {
            // A derived table: its columns are the sub-query's aliases.
            const std::string alias = "q" + std::to_string(++FNames);
            // The sub-query builds its own scopes, so only the alias and its two columns enter the
            // outer scope.
            Scope.push_back({alias, {"c1", "c2"}});
            return "(" + UnionPart(Depth - 1, 1 + Below(2)) + ") " + alias;
        }
        if (shape == 4) {
            // A join bracketed as one source of the outer chain.
            std::vector<TSource> inner;
            // A private scope keeps this ON condition over just the two bracketed sources. They
            // join the outer scope afterwards.
            std::string text = "(" + Source(Depth - 1, inner) + " INNER JOIN " + Source(Depth - 1, inner);
            text += " ON " + Column(inner) + " = " + Column(inner) + ")";
            Scope.insert(Scope.end(), inner.begin(), inner.end());
            return text;
        }
        const TSampleTable& table = Pick(SampleTables());
        const std::string alias = "t" + std::to_string(++FNames);
        Scope.push_back({alias, std::vector<std::string>(table.Columns.begin(), table.Columns.end())});
        return std::string(table.Name) + " " + alias;
    }

    std::string Condition(int Depth, const std::vector<TSource>& Scope) {
        // At Depth 0 only cases 0 and 1 can be drawn, so no branch calls Select or Condition with
        // a negative depth.
        switch (Depth > 0 ? Below(6) : Below(2)) {
            case 0:
                return Column(Scope) + " = " + std::to_string(Below(100));
            case 1:
                return Column(Scope) + " LIKE 'a%'";
            case 2:
                // IN, EXISTS and > ALL use width-1 sub-queries, so each yields a single column.
                return Column(Scope) + " IN (" + Select(Depth - 1, 1) + ")";
            case 3:
                return "EXISTS (" + Select(Depth - 1, 1) + ")";
            case 4:
                return "NOT (" + Condition(Depth - 1, Scope) + " OR " + Condition(Depth - 1, Scope) + ")";
            default:
                return Column(Scope) + " > ALL (" + Select(Depth - 1, 1) + ")";
        }
    }

    std::mt19937& FRandom;
    int FNames = 0;
};

}  // namespace

// A fresh writer per call restarts alias numbering at 1 for each statement.
std::string UnusualStatement(std::mt19937& Random, int Depth) { return TStatementWriter(Random).Statement(Depth); }

}  // namespace monkey
