/*
 * Stores a set of numbers 0..255 as four 64-bit words, with member m at bit m & 63 of word m >> 6.
 * Include, Exclude and Contains ignore members outside 0..255, so callers need no range check.
 * Unite, Intersects, Empty and equality work a whole word at a time. Next walks members in
 * ascending order, which gives loops the form for (k = s.Next(0); k < 256; k = s.Next(k + 1)).
 */
#pragma once
// Fixed-size bit sets: TvnCharSet holds 8-bit characters, TvnTokenSet token
// kind numbers (at most 256 kinds).

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

class TvnBitSet256 {
public:
    constexpr TvnBitSet256() = default;
    constexpr TvnBitSet256(std::initializer_list<int> members) {
        for (int m : members) Include(m);
    }

    constexpr void Include(int member) {
        if (member >= 0 && member < 256) FBits[member >> 6] |= uint64_t{1} << (member & 63);
    }
    constexpr void Exclude(int member) {
        if (member >= 0 && member < 256) FBits[member >> 6] &= ~(uint64_t{1} << (member & 63));
    }
    constexpr bool Contains(int member) const {
        return member >= 0 && member < 256 && ((FBits[member >> 6] >> (member & 63)) & 1) != 0;
    }
    constexpr void IncludeRange(int first, int last) {
        for (int m = first; m <= last; ++m) Include(m);
    }
    // Adds every member of other; returns whether this set grew.
    constexpr bool Unite(const TvnBitSet256& other) {
        bool grew = false;
        for (int i = 0; i < 4; ++i) {
            uint64_t merged = FBits[i] | other.FBits[i];
            // Compares before storing, so grew reports whether any word gained a bit, which lets
            // fixpoint loops stop.
            grew = grew || merged != FBits[i];
            FBits[i] = merged;
        }
        return grew;
    }
    constexpr bool Intersects(const TvnBitSet256& other) const {
        return ((FBits[0] & other.FBits[0]) | (FBits[1] & other.FBits[1]) | (FBits[2] & other.FBits[2]) |
                (FBits[3] & other.FBits[3])) != 0;
    }
    // The smallest member not below from, or 256 when there is none.
    constexpr int Next(int from) const {
        // Starts in the word that holds from, shifted so that bit 0 is from; each later word
        // starts at its bit 0. For example, from 70 checks word 1 from bit 6, and a set bit 3
        // places further gives 73.
        for (int word = from >> 6; word < 4 && from < 256; ++word, from = word << 6) {
            const uint64_t rest = FBits[word] >> (from & 63);
            if (rest != 0) return from + std::countr_zero(rest);
        }
        return 256;
    }
    constexpr bool Empty() const { return (FBits[0] | FBits[1] | FBits[2] | FBits[3]) == 0; }
    constexpr bool operator==(const TvnBitSet256&) const = default;

private:
    std::array<uint64_t, 4> FBits{};
};

using TvnCharSet = TvnBitSet256;
using TvnTokenSet = TvnBitSet256;

// Matches the 256 members a set can hold, and serves as the end value for Next loops.
constexpr int charSetSize = 256;
