-- Products that sold more than average, with their category; the average
-- comes from a derived table and the category list from a sub-query.
SELECT p.name, t.sold
FROM products p
  INNER JOIN (SELECT i.product_code, i.supplier_id, SUM(i.quantity) AS sold
              FROM order_items i GROUP BY i.product_code, i.supplier_id) t
    ON t.product_code = p.product_code AND t.supplier_id = p.supplier_id
WHERE p.category_id IN (SELECT c.category_id FROM categories c WHERE c.name <> 'Misc')
ORDER BY t.sold DESC
