// Printing a parse and parsing the print again: the text is a fixed point
// and the tree is unchanged (names, flags, operators, union operators).

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ParseFixture.h"
#include "StatementCorpus.h"
#include "ast/SQLBuilder.h"
#include "parser/SQL92Scanner.h"
#include "platform/core/Streams.h"

namespace {

class RoundTrip : public SQL92ParseTest, public ::testing::WithParamInterface<std::string> {
protected:
    std::string PrintMultiLine(TastNode* tree) {
        TStringStream stream;
        TSQLBuilderPlainText* builder = New<TSQLBuilderPlainText>(&stream);
        tree->BuildSQL(builder, true);
        builder->Free();
        return stream.DataString();
    }
};

TEST_P(RoundTrip, SingleLinePrintIsAFixedPointWithTheSameTree) {
    const std::string& text = GetParam();
    OwnedTree first = Parse(TvnParseEntry::Select, text);
    const std::string printed = first->GetSimpleSQL();
    OwnedTree second;
    ASSERT_NO_THROW(second = Parse(TvnParseEntry::Select, printed)) << printed;
    EXPECT_EQ(TreeText(second.get()), TreeText(first.get())) << printed;
    EXPECT_EQ(second->GetSimpleSQL(), printed);
}

TEST_P(RoundTrip, MultiLinePrintParsesToTheSameTree) {
    const std::string& text = GetParam();
    OwnedTree first = Parse(TvnParseEntry::Select, text);
    const std::string printed = PrintMultiLine(first.get());
    OwnedTree second;
    ASSERT_NO_THROW(second = Parse(TvnParseEntry::Select, printed)) << printed;
    EXPECT_EQ(TreeText(second.get()), TreeText(first.get())) << printed;
    EXPECT_EQ(PrintMultiLine(second.get()), printed);
}

// The kinds of a text's tokens, without the words the printer may drop or
// add: ASC, the ALL of an aggregate, INNER (a bare JOIN prints as INNER JOIN).
std::vector<int32_t> ComparableKinds(const std::string& text) {
    SQL92Scanner scanner;
    scanner.Init(text);
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < scanner.TokenCount(); ++i) {
        const int32_t kind = scanner.GetToken(i).kind;
        if (kind == sql92::kwAsc || kind == sql92::kwInner) continue;
        if (kind == sql92::kwAll && scanner.GetToken(i - 1).kind == sql92::syLParen) continue;
        kinds.push_back(kind);
    }
    return kinds;
}

TEST_P(RoundTrip, PrintedTextHasTheTokenKindsOfTheSource) {
    const std::string& text = GetParam();
    // A join nested without brackets prints with brackets around the group.
    static const std::set<std::string> nestedWithoutBrackets = {
            "SELECT * FROM a JOIN b JOIN c ON c.x = b.x ON b.y = a.y",
            "SELECT * FROM a JOIN b JOIN c ON 1 = 1 JOIN d ON 2 = 2 ON 3 = 3"};
    if (nestedWithoutBrackets.count(text)) GTEST_SKIP();
    OwnedTree tree = Parse(TvnParseEntry::Select, text);
    EXPECT_EQ(ComparableKinds(tree->GetSimpleSQL()), ComparableKinds(text)) << tree->GetSimpleSQL();
}

INSTANTIATE_TEST_SUITE_P(Corpus, RoundTrip, ::testing::ValuesIn(StatementCorpus()));

// Texts that print exactly as written.
struct WrittenCase {
    const char* name;
    std::string text;
};

// Failures show the text with control bytes escaped.
void PrintTo(const WrittenCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

class PrintsAsWritten : public SQL92ParseTest, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(PrintsAsWritten, SingleLine) {
    const std::string& text = GetParam().text;
    EXPECT_EQ(Print(TvnParseEntry::Select, text), text);
}

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// Line breaks inside string literals and quoted names belong to the value:
// they print byte for byte as written, whichever line break the text uses.
const WrittenCase kLineBreaks[] = {
        {"StringCrLf", "SELECT 'a\r\nb' FROM t"},
        {"StringLf", "SELECT 'a\nb' FROM t"},
        {"StringCr", "SELECT 'a\rb' FROM t"},
        {"StringLfCr", "SELECT 'a\n\rb' FROM t"},
        {"StringSeveralLines", "SELECT a FROM t WHERE b='x\r\n\r\ny\nz'"},
        {"QuotedNameCrLf", "SELECT \"a\r\nb\" FROM t"},
        {"QuotedNameLf", "SELECT \"a\nb\" FROM t"},
        {"QuotedNameCr", "SELECT \"a\rb\" FROM t"},
        {"BracketedNameCrLf", "SELECT a FROM [t\r\nu]"},
        {"BracketedNameLf", "SELECT a FROM [t\nu]"},
        {"BracketedNameCr", "SELECT a FROM [t\ru]"},
        {"QuotedAlias", "SELECT a AS \"x\ny\" FROM t"},
};

INSTANTIATE_TEST_SUITE_P(LineBreaksInQuotes, PrintsAsWritten, ::testing::ValuesIn(kLineBreaks), kCaseName);

// Numbers with an exponent are one literal, with or without a fraction.
const WrittenCase kNumbers[] = {
        {"ExponentAfterDigits", "SELECT 1E3 FROM t"},
        {"LowerCaseSignedExponent", "SELECT 1e+3, 2e-3, 07e10 FROM t"},
        {"ExponentInWhere", "SELECT a FROM t WHERE a<1e3"},
        {"ExponentInExpression", "SELECT a*1E3+2.5E-1 AS b FROM t"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, PrintsAsWritten, ::testing::ValuesIn(kNumbers), kCaseName);

// Hex, bit and national strings are one constant each, printed as written;
// with a blank after the letter, the letter is a column and the string its alias.
const WrittenCase kPrefixedStrings[] = {
        {"Hex", "SELECT X'4142' FROM t"},
        {"EachPrefixInEachCase", "SELECT x'41', B'0101', b'', N'abc', n'It''s' FROM t"},
        {"AliasOfAPrefixedString", "SELECT N'abc' AS n FROM t"},
        {"InWhere", "SELECT a FROM t WHERE a=X'41' And b Like N'%x' Escape N'!'"},
        {"InExpressions", "SELECT N'a'+n'b', CASE WHEN a=1 THEN B'1' ELSE B'0' END FROM t"},
        {"InLists", "SELECT a FROM t WHERE a IN (X'01', X'02') And f(N'x')=1"},
        {"MultiLine", "SELECT N'a\r\nb' FROM t"},
        {"LetterThenBlankIsAColumnWithAlias", "SELECT X '4142' FROM t"},
};

INSTANTIATE_TEST_SUITE_P(PrefixedStrings, PrintsAsWritten, ::testing::ValuesIn(kPrefixedStrings), kCaseName);

}  // namespace
