#pragma once
// The query model as text, one model object per line, indented two blanks
// per level: the union tree of the statement with its set operators, each
// SELECT's FROM items with their links and its select-list rows, and every
// sub-query under the object that owns it.
#include <string>

class TvnSubQuery;

std::string DescribeModel(TvnSubQuery* Query);
