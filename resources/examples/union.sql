-- Cities of customers and of suppliers, with the customers of two countries
-- in a bracketed group of their own.
(SELECT c.city, c.country FROM customers c WHERE c.country = 'Germany'
 UNION
 SELECT c.city, c.country FROM customers c WHERE c.country = 'France')
UNION ALL
SELECT s.city, s.country FROM suppliers s
