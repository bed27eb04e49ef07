// Work on whole parsed syntax trees: cloning and freeing them, listing every
// node's children, the FROM-source fixup walk, and (for comparison) parsing
// and freeing the same text. See bench/README.md.
#include <benchmark/benchmark.h>

#include <string>

#include "ast/Node.h"
#include "bench/BenchQueries.h"
#include "dialects/SQL92SyntaxProvider.h"
#include "parser/ParseProtocol.h"

namespace {

using bench_queries::kDesigner;
using bench_queries::kUnion;

// A generated statement of 128 KB: 3,000 select items, 99 left outer
// joins, an IN list of 3,000 numbers and a CASE.
std::string Large() {
    std::string text = "SELECT t0.id";
    for (int i = 1; i < 3000; ++i)
        text += ", t" + std::to_string(i % 100) + ".column_" + std::to_string(i) + " + 1 + 2 AS c" + std::to_string(i);
    text += " FROM t0";
    for (int j = 1; j < 100; ++j)
        text += " LEFT OUTER JOIN table_" + std::to_string(j) + " t" + std::to_string(j) + " ON t" + std::to_string(j) +
                ".id = t" + std::to_string(j - 1) + ".id";
    text += " WHERE t0.id > 0 AND t1.id IN (";
    for (int k = 0; k < 3000; ++k) text += (k > 0 ? ", " : "") + std::to_string(100000 + k);
    text += ") AND CASE WHEN t0.a = 1 THEN t0.b ELSE t0.c END BETWEEN 1 AND 2";
    return text;
}

TastNode* Parse(TastSQL92SyntaxProvider* provider, const std::string& text) {
    TvnParseOptions options;
    return vnParseText(provider, *provider->GetScannerClass(), *provider->GetParserClass(), text, TvnParseEntry::Select,
                       options);
}

// Adds the number of nodes below node to n, through GetMyChildren.
void Count(TastExtender* node, long& n) {
    TastChildList children;
    node->GetMyChildren(children);
    n += static_cast<long>(children.size());
    for (TastExtender* child : children) Count(child, n);
}

// Parses the text and frees the tree.
void BM_ParseFree(benchmark::State& state, std::string text) {
    auto* provider = New<TastSQL92SyntaxProvider>();
    for (auto _ : state) FreeNode(Parse(provider, text));
    provider->Free();
}

// Clones the parsed tree and frees the copy.
void BM_CloneFree(benchmark::State& state, std::string text) {
    auto* provider = New<TastSQL92SyntaxProvider>();
    TastNode* tree = Parse(provider, text);
    for (auto _ : state) {
        TastNode* copy = tree->Clone();
        FreeNode(copy);
    }
    FreeNode(tree);
    provider->Free();
}

// Lists the children of every node of the parsed tree.
void BM_Children(benchmark::State& state, std::string text) {
    auto* provider = New<TastSQL92SyntaxProvider>();
    TastNode* tree = Parse(provider, text);
    for (auto _ : state) {
        long n = 0;
        Count(tree, n);
        benchmark::DoNotOptimize(n);
    }
    FreeNode(tree);
    provider->Free();
}

// Resolves the tree's references to FROM sources (FixupObjects).
void BM_Walk(benchmark::State& state, std::string text) {
    auto* provider = New<TastSQL92SyntaxProvider>();
    TastNode* tree = Parse(provider, text);
    for (auto _ : state) {
        TSQLFromSourceScope scope;
        tree->FixupObjects(scope);
    }
    FreeNode(tree);
    provider->Free();
}

BENCHMARK_CAPTURE(BM_ParseFree, designer, kDesigner);
BENCHMARK_CAPTURE(BM_ParseFree, union, kUnion);
BENCHMARK_CAPTURE(BM_CloneFree, designer, kDesigner);
BENCHMARK_CAPTURE(BM_CloneFree, union, kUnion);
BENCHMARK_CAPTURE(BM_CloneFree, large, Large())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Children, designer, kDesigner);
BENCHMARK_CAPTURE(BM_Children, large, Large())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Walk, designer, kDesigner);
BENCHMARK_CAPTURE(BM_Walk, large, Large())->Unit(benchmark::kMillisecond);

}  // namespace
