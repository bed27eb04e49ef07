#pragma once
// Finding the main control and the union member that a component of the query
// model belongs to, and the short form of a statement used in menus and tabs.
#include <string>

class TComponent;
class TvnQueryBuilder;
class TvnUnionSubQuery;

// "SELECT " becomes "SEL " and then " FROM " becomes " FRM " (case-sensitive,
// every occurrence); a result longer than 25 characters keeps its first 25
// characters followed by " ...".
std::string AbbreviateSQL(const std::string& Text);

// Component itself when it is the main control; else its owner when that is
// the main control; else, when the owner is a model object, that object's
// main control; else null.
TvnQueryBuilder* FindQueryBuilder(TComponent* Component);

// The union member that Component's owner is or belongs to (the owner's own
// union member when the owner is a model object); else null.
TvnUnionSubQuery* FindUnionSubQuery(TComponent* Component);
