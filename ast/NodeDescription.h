#pragma once
// Text descriptions of syntax tree nodes, for the tool's tree command and for
// tests: one line per node with its class name and its own scalar fields in
// name=value form (names, operator texts, flags, union operators,
// quantifiers, sizes).

#include <string>

class TastExtender;

// The node's line; sub-nodes are not described.
std::string DescribeNode(TastExtender* node);

// One line per node of the tree, parent before children, each indented two
// blanks per level below root and ended by a newline. Empty child slots are
// skipped. Walks with an explicit stack, so deep trees are described too.
std::string DescribeTree(TastExtender* root);
