#pragma once
// The FROM sources visible at a point of a statement during name binding:
// outer scopes first. Every SELECT block opens a level of its own, so the
// binding can tell which sources belong to which block.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class TastSyntaxProvider;
class TSQLFromSource;

class TSQLFromSourceScope {
public:
    std::size_t GetCount() const { return Items.size(); }
    TSQLFromSource* GetItems(std::size_t Index) const { return Items.at(Index); }

    // Opens a level and appends its sources; CloseLevel removes exactly them.
    void OpenLevel(const std::vector<TSQLFromSource*>& Sources);
    void CloseLevel();

    std::size_t GetLevelCount() const { return LevelStarts.size(); }
    // Index of the first entry of a level (levels are numbered outermost first).
    std::size_t GetLevelStart(std::size_t Level) const { return LevelStarts.at(Level); }
    std::size_t GetLevelEnd(std::size_t Level) const;

    // The entries, in scope order, that a name with match key Key (see
    // TastSyntaxProvider::NameMatchKey) may denote: the sources whose alias,
    // or without an alias whose object's own name, has that key. Whether the
    // name denotes one is for the caller to decide; no other entry can.
    const std::vector<std::size_t>& FindNamed(const TastSyntaxProvider* Provider, const std::string& Key);

    // What a name (a column's qualifier, say) was bound to at the current
    // state of the scope: every name with the same key binds alike, so the
    // scope is searched once per key, not once per name. Null when nothing
    // was remembered; the remembered source itself may be null (not found).
    // Forgotten whenever a level opens or closes.
    TSQLFromSource* const* FindRemembered(const std::string& Key) const;
    void Remember(const std::string& Key, TSQLFromSource* Source) { Remembered[Key] = Source; }

private:
    void Forget();

    // Both built on demand and forgotten whenever a level opens or closes.
    std::unordered_map<std::string, TSQLFromSource*> Remembered;
    const TastSyntaxProvider* NamedProvider = nullptr;
    std::unordered_map<std::string, std::vector<std::size_t>> Named;
    std::vector<TSQLFromSource*> Items;
    std::vector<std::size_t> LevelStarts;
};
