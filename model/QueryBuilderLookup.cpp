/*
 * Walks from a model component to the main control or union member it belongs to, looking only at
 * the component itself and its direct owner, and shortens statement text for menus and tabs.
 * Neither lookup climbs further than one owner, so a component nested two levels below a model
 * object finds nothing.
 */
#include "model/QueryBuilderLookup.h"

#include "model/QueryBuilder.h"
#include "model/QueryBuilderControlOwner.h"

namespace {

std::string ReplaceAll(std::string Text, const std::string& From, const std::string& To) {
    std::string::size_type pos = 0;
    while ((pos = Text.find(From, pos)) != std::string::npos) {
        Text.replace(pos, From.size(), To);
        // The search resumes past the inserted text, so a To that contains From is not replaced
        // again and the loop cannot run forever.
        pos += To.size();
    }
    return Text;
}

}  // namespace

std::string AbbreviateSQL(const std::string& Text) {
    constexpr std::string::size_type MaxLength = 25;
    // For example "SELECT a FROM t" becomes "SEL a FRM t", which is 11 characters and so is kept
    // whole.
    std::string result = ReplaceAll(ReplaceAll(Text, "SELECT ", "SEL "), " FROM ", " FRM ");
    if (result.size() > MaxLength) result = result.substr(0, MaxLength) + " ...";
    return result;
}

TvnQueryBuilder* FindQueryBuilder(TComponent* Component) {
    if (!Component) return nullptr;
    if (auto* builder = dynamic_cast<TvnQueryBuilder*>(Component)) return builder;
    TComponent* owner = Component->Owner();
    if (auto* builder = dynamic_cast<TvnQueryBuilder*>(owner)) return builder;
    if (auto* modelOwner = dynamic_cast<TvnQueryBuilderControlOwner*>(owner)) return modelOwner->QueryBuilder;
    return nullptr;
}

TvnUnionSubQuery* FindUnionSubQuery(TComponent* Component) {
    if (!Component) return nullptr;
    TComponent* owner = Component->Owner();
    if (auto* modelOwner = dynamic_cast<TvnQueryBuilderControlOwner*>(owner)) {
        // An owner that is itself a union member wins over the union member it records.
        if (TvnUnionSubQuery* member = modelOwner->AsUnionSubQuery()) return member;
        return modelOwner->UnionSubQuery;
    }
    return nullptr;
}
