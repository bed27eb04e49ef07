/*
 * Maps SQL-92 token kind numbers to their texts and looks words up as keywords. One table holds a
 * text per kind: the symbol or a description for token classes and punctuation, and the lower-case
 * spelling for keywords. On the first lookup, a keyword index is built from the kinds that
 * IsKeywordKind accepts. It buckets their spellings by length and case-folded first character, so
 * LookupKeyword compares a word with only the few keywords of its bucket. Words that match none,
 * and words that are empty or too long, come back as _NonQuotedIdentifier; IsReservedKeyword then
 * narrows matches to kinds below kwFirstNonReserved.
 */
#include "parser/SQL92Tokens.h"

#include <array>
#include <string>
#include <vector>

namespace sql92 {
namespace {

// Indexed by kind number, from 0 to maxT. KeywordIndex both groups and compares against the
// lower-case spellings of the keyword kinds. Other kinds hold the symbol or a description used
// when a kind is shown. Some texts, such as "integer" and "real", appear twice: once as a token
// class and once further on as a word.
constexpr std::array<std::string_view, maxT + 1> kKindTexts = {"EOF",
                                                               "integer",
                                                               "real",
                                                               "ODBC date/time",
                                                               "identifier",
                                                               "quoted identifier",
                                                               "hex literal",
                                                               "string literal",
                                                               "variable",
                                                               ";",
                                                               "order",
                                                               "by",
                                                               ",",
                                                               "asc",
                                                               "desc",
                                                               "union",
                                                               "except",
                                                               "intersect",
                                                               "all",
                                                               "(",
                                                               ")",
                                                               "where",
                                                               "having",
                                                               "select",
                                                               "distinct",
                                                               "group",
                                                               "*",
                                                               "=",
                                                               ".*",
                                                               "as",
                                                               "from",
                                                               "cross",
                                                               "join",
                                                               "inner",
                                                               "left",
                                                               "right",
                                                               "full",
                                                               "outer",
                                                               "on",
                                                               "or",
                                                               "and",
                                                               "not",
                                                               "is",
                                                               "null",
                                                               "like",
                                                               "escape",
                                                               "between",
                                                               "in",
                                                               "exists",
                                                               "some",
                                                               "any",
                                                               "+",
                                                               "-",
                                                               "/",
                                                               "%",
                                                               "~",
                                                               "current_timestamp",
                                                               "current_user",
                                                               "session_user",
                                                               "system_user",
                                                               "case",
                                                               "when",
                                                               "then",
                                                               "else",
                                                               "end",
                                                               ".",
                                                               "bigint",
                                                               "int8",
                                                               "bigserial",
                                                               "serial8",
                                                               "bit",
                                                               "varbit",
                                                               "varchar",
                                                               "character",
                                                               "char",
                                                               "interval",
                                                               "numeric",
                                                               "decimal",
                                                               "boolean",
                                                               "bool",
                                                               "box",
                                                               "bytea",
                                                               "cidr",
                                                               "circle",
                                                               "date",
                                                               "double",
                                                               "precision",
                                                               "float8",
                                                               "inet",
                                                               "integer",
                                                               "int",
                                                               "int4",
                                                               "line",
                                                               "lseg",
                                                               "macaddr",
                                                               "money",
                                                               "path",
                                                               "point",
                                                               "polygon",
                                                               "real",
                                                               "float4",
                                                               "smallint",
                                                               "int2",
                                                               "serial",
                                                               "serial4",
                                                               "text",
                                                               "time",
                                                               "timetz",
                                                               "timestamp",
                                                               "timestamptz",
                                                               "varying",
                                                               "without",
                                                               "zone",
                                                               "with",
                                                               "avg",
                                                               "max",
                                                               "min",
                                                               "sum",
                                                               "count",
                                                               "cast",
                                                               "ada",
                                                               "c",
                                                               "catalog_name",
                                                               "character_set_catalog",
                                                               "character_set_name",
                                                               "character_set_schema",
                                                               "class_origin",
                                                               "cobol",
                                                               "collation_catalog",
                                                               "collation_name",
                                                               "collation_schema",
                                                               "column_name",
                                                               "command_function",
                                                               "committed",
                                                               "condition_number",
                                                               "connection_name",
                                                               "constraint_catalog",
                                                               "constraint_name",
                                                               "constraint_schema",
                                                               "cursor_name",
                                                               "data",
                                                               "datetime_interval_code",
                                                               "datetime_interval_precision",
                                                               "dynamic_function",
                                                               "fortran",
                                                               "length",
                                                               "message_length",
                                                               "message_octet_length",
                                                               "message_text",
                                                               "more",
                                                               "mumps",
                                                               "name",
                                                               "nullable",
                                                               "number",
                                                               "pascal",
                                                               "pli",
                                                               "repeatable",
                                                               "returned_length",
                                                               "returned_octet_length",
                                                               "returned_sqlstate",
                                                               "row_count",
                                                               "scale",
                                                               "schema_name",
                                                               "serializable",
                                                               "server_name",
                                                               "subclass_origin",
                                                               "table_name",
                                                               "type",
                                                               "uncommitted",
                                                               "unnamed",
                                                               "<>",
                                                               "!=",
                                                               "<=",
                                                               "!>",
                                                               "<",
                                                               ">=",
                                                               "!<",
                                                               ">",
                                                               "prefixed string literal",
                                                               "unrecognised text"};

// Longer than every keyword.
constexpr size_t kKeywordLengthLimit = 32;

// The keywords grouped by length and first letter, so that a lookup compares
// a word with the one or two keywords of its group only.
class KeywordIndex {
public:
    // Visits the kind range in ascending order, so each group lists its kinds from the lowest up;
    // Find therefore returns the lower kind when two keyword kinds share a spelling. Only texts
    // starting with a lower-case letter or '_' enter, so symbols such as "<>" are never found by a
    // word lookup.
    KeywordIndex() {
        for (int32_t kind = kwFirst; kind <= kwLast; ++kind)
            if (IsKeywordKind(kind)) FGroups[Group(kKindTexts[kind])].push_back(kind);
    }
    // word in any case; not empty.
    int32_t Find(std::string_view word) const {
        // Group already fixes the length, so every candidate has the word's length and
        // EqualsFolded may index both at the same position. Example: "Select" and "SELECT" both go
        // to group 6 * 32 + 19 = 211, which is the group of "select".
        for (int32_t kind : FGroups[Group(word)])
            if (EqualsFolded(kKindTexts[kind], word)) return kind;
        // No keyword of the group matched, so the word is an ordinary identifier.
        return _NonQuotedIdentifier;
    }

private:
    // keyword (in lower case) and word, of the same length, are the same
    // word when ASCII capitals are folded.
    static bool EqualsFolded(std::string_view keyword, std::string_view word) {
        // Only the word is folded, because keyword texts are stored in lower case: "SeLeCt"
        // matches "select". Any character other than an ASCII capital must equal the keyword's
        // character exactly.
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = word[i];
            if (keyword[i] != ((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c)) return false;
        }
        return true;
    }
    // Capital and small letters share their group: 'a'..'z', 'A'..'Z' and
    // '_' fold into 0..31.
    static constexpr size_t kFirstLetters = 32;
    // The result stays inside FGroups only for words shorter than kKeywordLengthLimit, which
    // LookupKeyword and the static_assert ensure; the word must not be empty. Characters other
    // than letters also land in some group (a '0', 0x30, masks to 16 like 'p'). This costs at most
    // an extra comparison, never a wrong match. '_' masks to 31, which no letter shares.
    static size_t Group(std::string_view word) { return word.size() * kFirstLetters + (word[0] & (kFirstLetters - 1)); }
    // One list per length and folded first character: 32 lengths times 32 characters gives 1024
    // lists, most of them empty.
    std::array<std::vector<int32_t>, kKeywordLengthLimit * kFirstLetters> FGroups;
};

// Built once, on the first call, as a function-local static, whose initialization C++ runs only
// once even when several threads call at the same time. Later calls share it read-only.
const KeywordIndex& Keywords() {
    static const KeywordIndex index;
    return index;
}

// Checked at compile time: every kind text, keyword or not, is shorter than kKeywordLengthLimit.
// As a result, Group of any keyword text in the constructor stays inside FGroups.
static_assert([] {
    for (std::string_view text : kKindTexts)
        if (text.size() >= kKeywordLengthLimit) return false;
    return true;
}());

}  // namespace

// Kinds outside 0..maxT give an empty view instead of reading past the table. The views refer to
// string literals, so they stay valid for the whole program.
std::string_view KindText(int32_t kind) {
    if (kind < 0 || kind > maxT) return {};
    return kKindTexts[kind];
}

// A kind counts as a keyword when it lies in kwFirst..kwLast and its text begins with a lower-case
// letter or '_'. This excludes operators such as "<=", and descriptions beginning with a capital
// such as "ODBC date/time", wherever they lie.
bool IsKeywordKind(int32_t kind) {
    if (kind < kwFirst || kind > kwLast) return false;
    char first = kKindTexts[kind][0];
    return (first >= 'a' && first <= 'z') || first == '_';
}

int32_t LookupKeyword(std::string_view word) {
    // Rejects empty words before Group would read word[0], and words of kKeywordLengthLimit or
    // more characters before Group would index past FGroups. Neither can be a keyword, since every
    // kind text is shorter than the limit.
    if (word.empty() || word.size() >= kKeywordLengthLimit) return _NonQuotedIdentifier;
    return Keywords().Find(word);
}

bool IsReservedKeyword(std::string_view word) {
    int32_t kind = LookupKeyword(word);
    // A word is reserved when it is a keyword whose kind lies below kwFirstNonReserved.
    // Non-keywords fail the first test, so their _NonQuotedIdentifier value is never compared with
    // the bound.
    return kind != _NonQuotedIdentifier && kind < kwFirstNonReserved;
}

}  // namespace sql92
