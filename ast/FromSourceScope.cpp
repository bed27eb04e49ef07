/*
 * Keeps the FROM sources of all open SELECT levels in one flat vector, with LevelStarts recording
 * where each level begins. Two caches sit on top of it. Remembered holds binding results. Named
 * maps name keys to entry indexes for one provider. Both are dropped whenever a level opens or
 * closes.
 */
#include "ast/FromSourceScope.h"

#include "ast/Names.h"
#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"

void TSQLFromSourceScope::OpenLevel(const std::vector<TSQLFromSource*>& Sources) {
    Forget();
    // The start is recorded before the append, so an empty Sources still opens a level, one whose
    // start equals its end.
    LevelStarts.push_back(Items.size());
    Items.insert(Items.end(), Sources.begin(), Sources.end());
}

void TSQLFromSourceScope::CloseLevel() {
    Forget();
    // Needs an open level. Truncating to the innermost start removes exactly what its OpenLevel
    // appended.
    Items.resize(LevelStarts.back());
    LevelStarts.pop_back();
}

std::size_t TSQLFromSourceScope::GetLevelEnd(std::size_t Level) const {
    // The innermost level ends at the end of Items; any other level ends where the next one
    // starts. For example, starts {0, 3} with 5 items give level 0 as [0, 3) and level 1 as [3,
    // 5).
    return Level + 1 < LevelStarts.size() ? LevelStarts[Level + 1] : Items.size();
}

TSQLFromSource* const* TSQLFromSourceScope::FindRemembered(const std::string& Key) const {
    const auto found = Remembered.find(Key);
    return found == Remembered.end() ? nullptr : &found->second;
}

void TSQLFromSourceScope::Forget() {
    Remembered.clear();
    Named.clear();
    NamedProvider = nullptr;
}

const std::vector<std::size_t>& TSQLFromSourceScope::FindNamed(const TastSyntaxProvider* Provider,
                                                               const std::string& Key) {
    static const std::vector<std::size_t> none;
    if (!Provider) return none;
    // The index depends on the provider's match keys, so it is rebuilt only when the provider
    // changes or after Forget.
    if (Provider != NamedProvider) {
        Named.clear();
        NamedProvider = Provider;
        for (std::size_t i = 0; i < Items.size(); ++i) {
            const TSQLFromSource* source = Items[i];
            // An aliased source is indexed under its alias only, never under its object's name.
            if (source->Alias) {
                Named[Provider->NameMatchKey(source->Alias->Name)].push_back(i);
            } else if (auto* object = dynamic_cast<const TSQLFromObject*>(source); object && object->DatabaseObject) {
                Named[Provider->NameMatchKey(object->DatabaseObject->GetObjName())].push_back(i);
            }
        }
    }
    const auto found = Named.find(Key);
    return found == Named.end() ? none : found->second;
}
