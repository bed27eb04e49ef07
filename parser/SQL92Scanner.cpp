/*
 * Turns the character stream into tokens for the SQL-92 grammar. NextToken skips blanks and "--"
 * line comments, records where the token starts, then picks a branch by its first character. The
 * Take helpers move through the input with NextCh, and each returns noSym when the text is
 * malformed. After the branch, the token's text is cut from the source since its start, and
 * identifier text is reclassified through the keyword table. Comment0 saves and restores the
 * reader state itself, so a lone '-' can still be scanned as a minus sign.
 */
#include "parser/SQL92Scanner.h"

namespace {

// Line comments end only at this character, not at a bare line feed.
constexpr int32_t kCR = 13;

bool IsDigit(int32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(int32_t c) { return c >= 'a' && c <= 'z'; }  // after folding
bool IsWordChar(int32_t c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
bool IsHexDigit(int32_t c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }
bool IsBlank(int32_t c) { return c == 9 || c == 10 || c == kCR || c == ' '; }

}  // namespace

const TvnScannerClass& SQL92Scanner::ClassType() {
    static const TvnScannerClass type{"SQL92Scanner", [] { return std::unique_ptr<TvnBaseScanner>(new SQL92Scanner); }};
    return type;
}

// All control characters and the space (1 to 32) are skipped between tokens; 0 is not.
void SQL92Scanner::InitInternal() { skipSet.IncludeRange(1, 32); }

// The kind of every unquoted identifier is whatever the keyword lookup returns for its text.
void SQL92Scanner::CheckLiteral(TvnToken& token) { token.kind = sql92::LookupKeyword(token.val); }

// Called with currentChar at '-'. It peeks one character ahead, so every piece of reader state is
// saved first.
bool SQL92Scanner::Comment0() {
    const int32_t savedLine = line, savedLineStart = lineStart, savedPos = pos;
    const int32_t savedChar = currentChar, savedOffset = charOffset, savedBufferPos = buffer->position;
    NextCh();
    if (currentChar == '-') {
        while (currentChar != kCR && currentChar != vnEndOfText) NextCh();
        // A comment that runs to end of text is not restored, so the caller then sees end of text
        // and yields _EOF.
        if (currentChar == vnEndOfText) return false;
        // Records how many lines the comment crossed.
        pendingLineBreaks = line - savedLine;
        NextCh();
        return true;
    }
    // Not a comment: rewind so the '-' is scanned again as syMinus.
    line = savedLine;
    lineStart = savedLineStart;
    pos = savedPos;
    currentChar = savedChar;
    charOffset = savedOffset;
    buffer->position = savedBufferPos;
    return false;
}

// An opening character right after a close continues the same token, so 'it''s' is one literal.
// Returns false if end of text comes first, leaving the literal unterminated.
bool SQL92Scanner::TakeQuotedRuns(int32_t open, int32_t close) {
    NextCh();  // the opening character
    for (;;) {
        while (currentChar != close && currentChar != vnEndOfText) NextCh();
        if (currentChar == vnEndOfText) return false;
        NextCh();  // the closing character
        if (currentChar != open) return true;
        NextCh();
    }
}

// Called just past a '.', so "3." with no digit after it is rejected with noSym.
int32_t SQL92Scanner::TakeFraction() {
    if (!IsDigit(currentChar)) return sql92::noSym;
    SkipRun(IsDigit);
    return TakeExponent(sql92::_Real);
}

// An 'e' must be followed by digits, with an optional sign: "12e-3" gives _Real, "12e" gives
// noSym, and "12" keeps kindWithout.
int32_t SQL92Scanner::TakeExponent(int32_t kindWithout) {
    if (currentChar != 'e') return kindWithout;
    NextCh();
    if (currentChar == '+' || currentChar == '-') NextCh();
    if (!IsDigit(currentChar)) return sql92::noSym;
    SkipRun(IsDigit);
    return sql92::_Real;
}

// Accepts {d '…'}, {t '…'} and {ts '…'}, with an optional n before the quote. Each gap allows at
// most one blank character, so "{  d" with two spaces fails.
int32_t SQL92Scanner::TakeOdbcLiteral() {
    NextCh();  // "{"
    if (IsBlank(currentChar)) NextCh();
    if (currentChar == 'd') {
        NextCh();
    } else if (currentChar == 't') {
        NextCh();
        if (currentChar == 's') NextCh();
    } else {
        return sql92::noSym;
    }
    if (IsBlank(currentChar)) NextCh();
    if (currentChar == 'n') NextCh();
    if (currentChar != '\'') return sql92::noSym;
    if (!TakeQuotedRuns('\'', '\'')) return sql92::noSym;
    if (IsBlank(currentChar)) NextCh();
    if (currentChar != '}') return sql92::noSym;
    NextCh();
    return sql92::_ODBCDateTime;
}

TvnToken SQL92Scanner::NextToken() {
    using namespace sql92;
    // Alternates skipping blanks and comments until neither applies, since a comment may be
    // followed by more blanks.
    for (;;) {
        while (currentChar != vnEndOfText && skipSet.Contains(currentChar)) NextCh();
        if (currentChar == '-' && Comment0()) continue;
        break;
    }
    TvnToken token;
    token.pos = pos;
    // Columns are 1-based.
    token.col = pos - lineStart + 1;
    token.line = line;
    // Start offset that SourceSince uses to take the token text.
    const int32_t start = charOffset;
    int32_t kind = noSym;
    const int32_t c = currentChar;
    if (c == vnEndOfText) {
        kind = _EOF;
    } else if (IsLetter(c) || c == '_') {
        NextCh();
        // x'..', b'..' and n'..' are checked after one NextCh, so only a quote directly after the
        // letter counts.
        if ((c == 'x' || c == 'b' || c == 'n') && currentChar == '\'') {
            // Hex, bit and national strings; with a blank between, the letter is a name.
            kind = TakeQuotedRuns('\'', '\'') ? _PrefixedStringLiteral : noSym;
        } else {
            SkipRun(IsWordChar);
            kind = _NonQuotedIdentifier;
        }
    } else if (IsDigit(c)) {
        NextCh();
        // "0x" with no hex digit after it leaves noSym, with both characters already consumed.
        if (c == '0' && currentChar == 'x') {
            NextCh();
            if (IsHexDigit(currentChar)) {
                SkipRun(IsHexDigit);
                kind = _HexLiteral;
            }
        } else {
            SkipRun(IsDigit);
            if (currentChar == '.') {
                NextCh();
                kind = TakeFraction();
            } else {
                kind = TakeExponent(_integer);
            }
        }
    } else {
        switch (c) {
            case '@':
                NextCh();
                SkipRun(IsWordChar);
                kind = _Variable;
                break;
            case '"':
                kind = TakeQuotedRuns('"', '"') ? _QuotedIdentifier : noSym;
                break;
            case '[':
                kind = TakeQuotedRuns('[', ']') ? _QuotedIdentifier : noSym;
                break;
            case '\'':
                kind = TakeQuotedRuns('\'', '\'') ? _ASCIIStringLiteral : noSym;
                break;
            case '{':
                kind = TakeOdbcLiteral();
                break;
            // ".5" is a real number, ".*" is syDotStar, and any other '.' is syDot.
            case '.':
                NextCh();
                if (IsDigit(currentChar)) {
                    kind = TakeFraction();
                } else if (currentChar == '*') {
                    NextCh();
                    kind = syDotStar;
                } else {
                    kind = syDot;
                }
                break;
            case '<':
                NextCh();
                if (currentChar == '>') {
                    NextCh();
                    kind = syNotEqual;
                } else if (currentChar == '=') {
                    NextCh();
                    kind = syLessEqual;
                } else
                    kind = syLess;
                break;
            case '>':
                NextCh();
                if (currentChar == '=') {
                    NextCh();
                    kind = syGreaterEqual;
                } else
                    kind = syGreater;
                break;
            // A lone '!' is consumed and gives noSym.
            case '!':
                NextCh();
                if (currentChar == '=') {
                    NextCh();
                    kind = syBangEqual;
                } else if (currentChar == '>') {
                    NextCh();
                    kind = syNotGreater;
                } else if (currentChar == '<') {
                    NextCh();
                    kind = syNotLess;
                }
                break;
            default:
                // Consuming before the switch means an unknown character still becomes a
                // one-character noSym token, so scanning always advances.
                NextCh();
                switch (c) {
                    case ';':
                        kind = sySemicolon;
                        break;
                    case ',':
                        kind = syComma;
                        break;
                    case '(':
                        kind = syLParen;
                        break;
                    case ')':
                        kind = syRParen;
                        break;
                    case '*':
                        kind = syStar;
                        break;
                    case '=':
                        kind = syEqual;
                        break;
                    case '+':
                        kind = syPlus;
                        break;
                    case '-':
                        kind = syMinus;
                        break;
                    case '/':
                        kind = sySlash;
                        break;
                    case '%':
                        kind = syPercent;
                        break;
                    case '~':
                        kind = syTilde;
                        break;
                    default:
                        break;
                }
                break;
        }
    }
    token.kind = kind;
    token.val = SourceSince(start);
    if (kind == _NonQuotedIdentifier) CheckLiteral(token);
    return token;
}
