// The SQL-92 scanner: token classes, positions, line breaks, comments and
// the keyword table.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "parser/SQL92Scan.h"

using namespace sql92;

namespace {

// An expected token in a ScanCase. Its position is compared only when line is nonzero, and then
// line and col are checked together, so cases that give only kind and text leave both at zero.
struct Tok {
    int32_t kind;
    std::string val;
    int32_t line = 0;  // 0: not checked
    int32_t col = 0;
};

// A token with its own copy of the text: a scanner's tokens view its copy of
// the source, which ends with the scanner.
struct ScannedToken {
    int32_t kind;
    // Counts characters of the source after line breaks are normalised, so a CR LF pair takes one
    // position. TokensAreSlicesOfTheText maps it back to a byte offset.
    int32_t pos;
    int32_t col;
    int32_t line;
    std::string val;
};

// The result includes the scanner's end-of-text token as its last element. Each text is copied
// into a std::string because the scanner, and with it the source its tokens view, is destroyed
// when this function returns.
std::vector<ScannedToken> Scan(const std::string& text) {
    SQL92Scanner scanner;
    scanner.Init(text);
    std::vector<ScannedToken> tokens;
    for (int32_t i = 0; i < scanner.TokenCount(); ++i) {
        const TvnToken& token = scanner.GetToken(i);
        tokens.push_back({token.kind, token.pos, token.col, token.line, std::string(token.val)});
    }
    return tokens;
}

// The name becomes the test's name through the lambda given to INSTANTIATE_TEST_SUITE_P, so it
// must be unique and hold only letters, digits and underscores.
struct ScanCase {
    const char* name;
    std::string text;
    std::vector<Tok> tokens;  // without the end-of-text token
};

// Failures show the text with control bytes escaped.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

class ScannerCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScannerCases, YieldsTokens) {
    const ScanCase& c = GetParam();
    std::vector<ScannedToken> tokens = Scan(c.text);
    // Asserting the count first stops the loop from indexing past either vector. The extra one is
    // the end-of-text token, checked separately below.
    ASSERT_EQ(tokens.size(), c.tokens.size() + 1) << c.text;
    for (size_t i = 0; i < c.tokens.size(); ++i) {
        SCOPED_TRACE("token " + std::to_string(i));
        EXPECT_EQ(tokens[i].kind, c.tokens[i].kind);
        EXPECT_EQ(tokens[i].val, c.tokens[i].val);
        if (c.tokens[i].line != 0) {
            EXPECT_EQ(tokens[i].line, c.tokens[i].line);
            EXPECT_EQ(tokens[i].col, c.tokens[i].col);
        }
    }
    // Even an empty text yields this token, whose text is the word EOF rather than a slice of the
    // source.
    EXPECT_EQ(tokens.back().kind, _EOF);
    EXPECT_EQ(tokens.back().val, "EOF");
}

const ScanCase kScanCases[] = {
        {"Empty", "", {}},
        {"KeywordCase", "select Select SELECT", {{kwSelect, "select"}, {kwSelect, "Select"}, {kwSelect, "SELECT"}}},
        {"CrLfLine",
         "SELECT a,\r\nFROM t",
         {{kwSelect, "SELECT", 1, 1},
          {_NonQuotedIdentifier, "a", 1, 8},
          {syComma, ",", 1, 9},
          {kwFrom, "FROM", 2, 1},
          {_NonQuotedIdentifier, "t", 2, 6}}},
        {"LoneLfLine",
         "SELECT a,\nFROM t",
         {{kwSelect, "SELECT", 1, 1},
          {_NonQuotedIdentifier, "a", 1, 8},
          {syComma, ",", 1, 9},
          {kwFrom, "FROM", 2, 1},
          {_NonQuotedIdentifier, "t", 2, 6}}},
        {"LoneCrLine",
         "SELECT a,\rFROM t",
         {{kwSelect, "SELECT", 1, 1},
          {_NonQuotedIdentifier, "a", 1, 8},
          {syComma, ",", 1, 9},
          {kwFrom, "FROM", 2, 1},
          {_NonQuotedIdentifier, "t", 2, 6}}},
        {"BlankLinesCount",
         "a\n\nb\r\n\r\nz",
         {{_NonQuotedIdentifier, "a", 1, 1}, {_NonQuotedIdentifier, "b", 3, 1}, {_NonQuotedIdentifier, "z", 5, 1}}},
        {"LfCrIsOneBreak", "a\n\rb", {{_NonQuotedIdentifier, "a", 1, 1}, {_NonQuotedIdentifier, "b", 2, 1}}},
        {"TabsAndControls",
         "\ta\x01\x1f"
         "b",
         {{_NonQuotedIdentifier, "a", 1, 2}, {_NonQuotedIdentifier, "b", 1, 5}}},
        {"DotStar", "t.*", {{_NonQuotedIdentifier, "t"}, {syDotStar, ".*"}}},
        {"DotThenStar", "t . *", {{_NonQuotedIdentifier, "t"}, {syDot, "."}, {syStar, "*"}}},
        {"Reals", "1.5e-3 .5 2.25E+10 3.0", {{_Real, "1.5e-3"}, {_Real, ".5"}, {_Real, "2.25E+10"}, {_Real, "3.0"}}},
        {"IntegerDotIsNoSym", "1.", {{noSym, "1."}}},
        {"ExponentNeedsDigit", "1.5e+x", {{noSym, "1.5e+"}, {_NonQuotedIdentifier, "x"}}},
        {"ExponentAfterDigits",
         "1e5 1E3 2e+10 7E-2 0e1",
         {{_Real, "1e5"}, {_Real, "1E3"}, {_Real, "2e+10"}, {_Real, "7E-2"}, {_Real, "0e1"}}},
        {"ExponentAfterDigitsNeedsDigit",
         "1e 2e+ 3ex",
         {{noSym, "1e"}, {noSym, "2e+"}, {noSym, "3e"}, {_NonQuotedIdentifier, "x"}}},
        {"NoExponentAfterBareDot", "1.e5", {{noSym, "1."}, {_NonQuotedIdentifier, "e5"}}},
        {"Hex", "0x1F 0xab", {{_HexLiteral, "0x1F"}, {_HexLiteral, "0xab"}}},
        {"HexWithoutDigit", "0x", {{noSym, "0x"}}},
        {"LeadingZeros", "007", {{_integer, "007"}}},
        {"StringDoubledQuote", "'O''Brien'", {{_ASCIIStringLiteral, "'O''Brien'"}}},
        {"UnterminatedString", "'abc\r\ndef", {{noSym, "'abc\r\ndef"}}},
        {"LineBreaksInQuotesAreKept",
         "'a\nb' \"c\r\nd\" [e\rf] 'g\n\rh' x",
         {{_ASCIIStringLiteral, "'a\nb'", 1, 1},
          {_QuotedIdentifier, "\"c\r\nd\"", 2, 4},
          {_QuotedIdentifier, "[e\rf]", 3, 4},
          {_ASCIIStringLiteral, "'g\n\rh'", 4, 4},
          {_NonQuotedIdentifier, "x", 5, 4}}},
        {"PrefixedStrings",
         "X'4142' x'41' B'0101' b'' N'abc' n'It''s'",
         {{_PrefixedStringLiteral, "X'4142'"},
          {_PrefixedStringLiteral, "x'41'"},
          {_PrefixedStringLiteral, "B'0101'"},
          {_PrefixedStringLiteral, "b''"},
          {_PrefixedStringLiteral, "N'abc'"},
          {_PrefixedStringLiteral, "n'It''s'"}}},
        {"PrefixLetterThenBlankIsAName",
         "X '41' nx'a' e'1'",
         {{_NonQuotedIdentifier, "X"},
          {_ASCIIStringLiteral, "'41'"},
          {_NonQuotedIdentifier, "nx"},
          {_ASCIIStringLiteral, "'a'"},
          {_NonQuotedIdentifier, "e"},
          {_ASCIIStringLiteral, "'1'"}}},
        {"UnterminatedPrefixedString", "N'a\nb", {{noSym, "N'a\nb"}}},
        {"QuotedIdentifier",
         "\"a \"\"b\"\"\" [x y][z] [a]]",
         {{_QuotedIdentifier, "\"a \"\"b\"\"\""},
          {_QuotedIdentifier, "[x y][z]"},
          {_QuotedIdentifier, "[a]"},
          {noSym, "]"}}},
        {"UnterminatedBracket", "[abc", {{noSym, "[abc"}}},
        {"Variables", "@p @ @_x1", {{_Variable, "@p"}, {_Variable, "@"}, {_Variable, "@_x1"}}},
        {"QuotedWordsAreNoKeywords",
         "\"select\" [select] @select",
         {{_QuotedIdentifier, "\"select\""}, {_QuotedIdentifier, "[select]"}, {_Variable, "@select"}}},
        {"LineComment", "a -- note\r\nb", {{_NonQuotedIdentifier, "a", 1, 1}, {_NonQuotedIdentifier, "b", 2, 1}}},
        {"CommentAtEnd", "a --", {{_NonQuotedIdentifier, "a", 1, 1}}},
        {"CommentThenBlankLine", "--x\n\nb", {{_NonQuotedIdentifier, "b", 3, 1}}},
        {"MinusNoComment", "a-b", {{_NonQuotedIdentifier, "a"}, {syMinus, "-"}, {_NonQuotedIdentifier, "b"}}},
        {"TwoMinus",
         "a - - b",
         {{_NonQuotedIdentifier, "a"}, {syMinus, "-", 1, 3}, {syMinus, "-", 1, 5}, {_NonQuotedIdentifier, "b", 1, 7}}},
        {"MinusBeforeLineBreak", "-\nb", {{syMinus, "-", 1, 1}, {_NonQuotedIdentifier, "b", 2, 1}}},
        {"NoBlockComments",
         "/* x */",
         {{sySlash, "/"}, {syStar, "*"}, {_NonQuotedIdentifier, "x"}, {syStar, "*"}, {sySlash, "/"}}},
        {"Comparisons",
         "<> != <= !> < >= !< > =",
         {{syNotEqual, "<>"},
          {syBangEqual, "!="},
          {syLessEqual, "<="},
          {syNotGreater, "!>"},
          {syLess, "<"},
          {syGreaterEqual, ">="},
          {syNotLess, "!<"},
          {syGreater, ">"},
          {syEqual, "="}}},
        {"Singles",
         ";,()*+-/%~",
         {{sySemicolon, ";"},
          {syComma, ","},
          {syLParen, "("},
          {syRParen, ")"},
          {syStar, "*"},
          {syPlus, "+"},
          {syMinus, "-"},
          {sySlash, "/"},
          {syPercent, "%"},
          {syTilde, "~"}}},
        {"NoSymCharacters",
         "! # $ & : ? \\ ^ ` | }",
         {{noSym, "!"},
          {noSym, "#"},
          {noSym, "$"},
          {noSym, "&"},
          {noSym, ":"},
          {noSym, "?"},
          {noSym, "\\"},
          {noSym, "^"},
          {noSym, "`"},
          {noSym, "|"},
          {noSym, "}"}}},
        {"HighBytesAndNul",
         std::string("a\xc3\xa4"
                     "b\0z",
                     6),
         {{_NonQuotedIdentifier, "a"},
          {noSym, "\xc3"},
          {noSym, "\xa4"},
          {_NonQuotedIdentifier, "b"},
          {noSym, std::string(1, '\0')},
          {_NonQuotedIdentifier, "z"}}},
        {"OdbcLiterals",
         "{d '2001-01-01'} {ts '2001-01-01 10:00:00'} { t n'x' } {D'a''b'}",
         {{_ODBCDateTime, "{d '2001-01-01'}"},
          {_ODBCDateTime, "{ts '2001-01-01 10:00:00'}"},
          {_ODBCDateTime, "{ t n'x' }"},
          {_ODBCDateTime, "{D'a''b'}"}}},
        {"OdbcTwoBlanks",
         "{  d '1'}",
         {{noSym, "{ "}, {_NonQuotedIdentifier, "d"}, {_ASCIIStringLiteral, "'1'"}, {noSym, "}"}}},
        {"OdbcWrongLetter",
         "{x '1'}",
         {{noSym, "{"}, {_NonQuotedIdentifier, "x"}, {_ASCIIStringLiteral, "'1'"}, {noSym, "}"}}},
        {"IdentifierStopsAtHighByte",
         "ab\xe9"
         "z",
         {{_NonQuotedIdentifier, "ab"}, {noSym, "\xe9"}, {_NonQuotedIdentifier, "z"}}},
        {"NonReservedKeyword", "Name TYPE data", {{kwName, "Name"}, {kwType, "TYPE"}, {kwData, "data"}}},
};

INSTANTIATE_TEST_SUITE_P(Scanner, ScannerCases, ::testing::ValuesIn(kScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scanner, EmptyTextEndsAtLineOneColumnOne) {
    std::vector<ScannedToken> tokens = Scan("");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].line, 1);
    EXPECT_EQ(tokens[0].col, 1);
    EXPECT_EQ(tokens[0].pos, 0);
}

TEST(Scanner, GetTokenOutsideTheListIsTheEndToken) {
    SQL92Scanner scanner;
    scanner.Init("a b");
    // For "a b" the token list is a, b and the end token, so both index -1 and index 3 fall
    // outside it and return the end token instead of failing.
    EXPECT_EQ(scanner.GetToken(-1).kind, _EOF);
    EXPECT_EQ(scanner.GetToken(3).kind, _EOF);
    EXPECT_EQ(scanner.GetToken(1000).val, "EOF");
    EXPECT_EQ(scanner.GetToken(1).val, "b");
}

// The tokens' texts are views into the scanner's own copy of the source, so
// they stay valid when the string it scanned is gone (as a temporary is).
TEST(Scanner, TokenTextsOutliveTheScannedString) {
    SQL92Scanner scanner;
    scanner.Init(std::string("SELECT first_long_column_name FROM t"));
    // Five tokens: SELECT, the column name, FROM, t and the end token. The strings are checked
    // after the temporary passed to Init has already been destroyed.
    ASSERT_EQ(scanner.TokenCount(), 5);
    EXPECT_EQ(scanner.GetToken(1).val, "first_long_column_name");
    EXPECT_EQ(scanner.GetToken(3).val, "t");
}

TEST(Scanner, EveryKeywordInEveryCaseHasItsKind) {
    int words = 0;
    // Kinds between kwFirst and kwLast that are not keyword kinds are skipped, and only the rest
    // are counted in words.
    for (int32_t kind = kwFirst; kind <= kwLast; ++kind) {
        if (!IsKeywordKind(kind)) continue;
        ++words;
        std::string lower(KindText(kind)), upper = lower;
        // The cast to unsigned char keeps std::toupper defined for bytes above 127, which would
        // otherwise be passed as negative values.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        std::vector<ScannedToken> tokens = Scan(lower + " " + upper);
        // Two words separated by a blank must give exactly two tokens plus the end token, so a
        // keyword that scanned as several pieces would fail here.
        ASSERT_EQ(tokens.size(), 3u) << lower;
        EXPECT_EQ(tokens[0].kind, kind) << lower;
        EXPECT_EQ(tokens[1].kind, kind) << upper;
        EXPECT_EQ(tokens[1].val, upper);
    }
    // Pins the number of keyword kinds, so adding or removing a keyword means updating this count.
    // The checks below show that IsReservedKeyword ignores case and that NAME, though it scans as
    // kwName, is not reserved.
    EXPECT_EQ(words, 148);
    EXPECT_TRUE(IsReservedKeyword("Left"));
    EXPECT_FALSE(IsReservedKeyword("NAME"));
    EXPECT_FALSE(IsReservedKeyword("orders"));
}

// Every token's text is the exact slice of the source at its position, and
// line and column agree with that position, which counts a line break (CR LF,
// a lone LF or a lone CR) as one character.
TEST(Scanner, TokensAreSlicesOfTheText) {
    // The three texts mix every kind of line break, a line comment, bytes that scan as noSym, and
    // quoted values that span lines, so positions after each of these are checked.
    const std::string corpus[] = {
            "SELECT a.b, 'x''y' AS \"q\"\r\nFROM t -- c\n  WHERE x >= 1.5e3\rAND y <> 0x1f",
            "select\n\n\n[a]\r\n\r\n{ts '1'}, @v ! # \x80 .5 t.* -\n- x",
            "'multi\r\nline' \"id\r\nx\" [a\nb\rc] 'd\n\re' z",
    };
    for (const std::string& text : corpus) {
        // The source offset of every normalised character, and whether it breaks a line.
        std::vector<size_t> offsets;
        std::vector<bool> breaks;
        // For example, "a\r\nb" gives offsets 0, 1, 3 and breaks false, true, false. The pair is
        // one entry, so b has position 2, and offsets[2] is its byte offset 3.
        for (size_t i = 0; i < text.size(); ++i) {
            offsets.push_back(i);
            const bool crLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
            const bool lf = text[i] == '\n' && !(i + 1 < text.size() && text[i + 1] == '\r');
            // A CR always breaks a line, while an LF breaks one only if no CR follows it. That
            // makes LF CR a single break, counted at the CR, and CR LF a single break, because the
            // LF is skipped by the increment below.
            breaks.push_back(text[i] == '\r' || lf);
            if (crLf) ++i;
        }
        // A final entry for the end of the text lets a token that runs to the last byte have a
        // valid end offset.
        offsets.push_back(text.size());
        std::vector<ScannedToken> tokens = Scan(text);
        // The end token's text, the word EOF, is not a slice of the source, so it is left out of
        // the comparison.
        tokens.pop_back();
        for (const ScannedToken& t : tokens) {
            SCOPED_TRACE(t.val);
            ASSERT_LT(static_cast<size_t>(t.pos), offsets.size());
            const size_t begin = offsets[t.pos];
            EXPECT_EQ(text.substr(begin, t.val.size()), t.val);
            // The token must end on a character boundary in the offsets list, never between the CR
            // and LF of a pair.
            EXPECT_NE(std::find(offsets.begin(), offsets.end(), begin + t.val.size()), offsets.end());
            int line = 1;
            int32_t lineStart = 0;
            for (int32_t i = 0; i < t.pos; ++i)
                if (breaks[i]) {
                    ++line;
                    lineStart = i + 1;
                }
            EXPECT_EQ(t.line, line);
            EXPECT_EQ(t.col, t.pos - lineStart + 1);
        }
    }
}

}  // namespace
