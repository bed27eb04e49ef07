#pragma once
// Random SELECT statements of the shapes a user rarely builds by hand, over
// the tables of the sample database: sub-queries nested several levels deep
// in conditions, derived tables, joins bracketed inside joins, unions with
// bracketed groups and an ORDER BY. Every statement is valid for the SQL-92
// parser; one seed always gives the same statements.
#include <random>
#include <string>

namespace monkey {

// Depth bounds how deeply sub-queries, derived tables and bracketed joins nest.
std::string UnusualStatement(std::mt19937& Random, int Depth);

}  // namespace monkey
