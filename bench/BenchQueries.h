// Statements that several benchmark programs parse, so that their rows can be set against
// each other.
#pragma once

namespace bench_queries {

// A query the designer produces: three tables, an outer join, AND/OR criteria, grouping,
// a group condition and sorting (about 340 bytes).
inline constexpr const char* kDesigner =
        "SELECT c.city, COUNT(o.order_id) AS n, SUM(i.quantity * i.unit_price) AS revenue "
        "FROM customers c INNER JOIN orders o ON o.customer_id = c.customer_id "
        "LEFT OUTER JOIN order_items i ON i.order_id = o.order_id "
        "WHERE (c.country = 'Germany' OR c.country = 'France') AND i.quantity > 0 "
        "GROUP BY c.city HAVING COUNT(o.order_id) > 2 ORDER BY revenue DESC";

// A union whose first block reads a derived table and has an IN sub-query.
inline constexpr const char* kUnion =
        "SELECT q.id, q.total FROM (SELECT o.order_id AS id, SUM(i.quantity) AS total FROM orders o "
        "JOIN order_items i ON i.order_id = o.order_id GROUP BY o.order_id) q "
        "WHERE q.id IN (SELECT order_id FROM orders WHERE approved_by IS NOT NULL) "
        "UNION SELECT order_id, 0 FROM orders WHERE ship_city = 'Paris'";

}  // namespace bench_queries
