/*
 * Turns token writes into text. The public TSQLBuilder methods call a virtual Internal hook and
 * then update AtLineStart and AfterSpace, which is how redundant blanks and empty lines are
 * suppressed. TSQLBuilderStream adds writing to a stream and truncating it on reset. The
 * plain-text and HTML builders decide how each kind of token looks.
 */
#include "ast/SQLBuilder.h"

#include "ast/IdentifierQuoting.h"
#include "platform/core/Streams.h"
#include "platform/core/Strings.h"

// ---- TSQLBuilder ------------------------------------------------------------------

void TSQLBuilder::Written() {
    // Any token clears both flags, so the next Space or NewLine really emits something.
    AtLineStart = false;
    AfterSpace = false;
}

// Truncates the output first, then sets both flags, so a Space or NewLine at the very start emits
// nothing.
void TSQLBuilder::ResetBuilder() {
    ResetBuilderInternal();
    AtLineStart = true;
    AfterSpace = true;
}

void TSQLBuilder::NewLine() {
    // At line start nothing is emitted, so NewLine followed by NewLine gives one break and no
    // empty line.
    if (!AtLineStart) NewLineInternal();
    AtLineStart = true;
    AfterSpace = true;
}

void TSQLBuilder::NewLineOrSpace(bool ANewLine) {
    if (ANewLine)
        NewLine();
    else
        Space();
}

void TSQLBuilder::Space() {
    // The flag is set after the hook. In the plain-text builder the hook itself goes through
    // WriteSymbol and clears it.
    if (!AfterSpace) SpaceInternal();
    AfterSpace = true;
}

void TSQLBuilder::SpaceForce() {
    // Emits a blank even after white space or at line start. Callers use this for deliberate
    // indentation.
    SpaceInternal();
    AfterSpace = true;
}

void TSQLBuilder::WriteKeyword(const std::string& Text) {
    WriteKeywordInternal(Text);
    Written();
}

void TSQLBuilder::WriteIdentifier(const std::string& Name, const TastSyntaxProvider* SyntaxProvider) {
    WriteIdentifierInternal(QuoteIdentifier(Name, SyntaxProvider));
    Written();
}

void TSQLBuilder::WriteAlias(const std::string& Name, const TastSyntaxProvider* SyntaxProvider) {
    // The third argument to QuoteIdentifier selects alias rules; otherwise this is the same as
    // WriteIdentifier.
    WriteIdentifierInternal(QuoteIdentifier(Name, SyntaxProvider, true));
    Written();
}

void TSQLBuilder::WriteFunctionName(const std::string& Name, const TastSyntaxProvider* SyntaxProvider) {
    // Only names that are not plain identifiers go through QuoteIdentifier.
    WriteIdentifierInternal(IsPlainIdentifier(Name) ? Name : QuoteIdentifier(Name, SyntaxProvider));
    Written();
}

void TSQLBuilder::WriteSymbol(const std::string& Text) {
    WriteSymbolInternal(Text);
    Written();
}

void TSQLBuilder::WriteNumber(const std::string& Text) {
    WriteNumberInternal(Text);
    Written();
}

void TSQLBuilder::WriteString(const std::string& Text) {
    WriteStringInternal(Text);
    Written();
}

// ---- TSQLBuilderStream ------------------------------------------------------------

void TSQLBuilderStream::WriteString(const std::string& Text) {
    // Empty text writes nothing. Otherwise the bytes go to the stream at its current position.
    if (!Text.empty()) Stream->WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
}

void TSQLBuilderStream::ResetBuilderInternal() {
    // Rewinds before shrinking, so later writes start at offset 0 of an empty stream.
    Stream->SetPosition(0);
    Stream->SetSize(0);
}

// ---- TSQLBuilderPlainText ---------------------------------------------------------

// The blank and the line break go through the public symbol writer, so a
// blank leaves AtLineStart false.
void TSQLBuilderPlainText::SpaceInternal() { WriteSymbol(" "); }
// NewLine sets AtLineStart back to true after this hook returns, so going through WriteSymbol does
// not leave it false.
void TSQLBuilderPlainText::NewLineInternal() { WriteSymbol(NewLineText); }
void TSQLBuilderPlainText::WriteKeywordInternal(const std::string& Text) { WriteString(Text); }
void TSQLBuilderPlainText::WriteIdentifierInternal(const std::string& Text) { WriteString(Text); }
void TSQLBuilderPlainText::WriteSymbolInternal(const std::string& Text) { WriteString(Text); }
void TSQLBuilderPlainText::WriteNumberInternal(const std::string& Text) { WriteString(Text); }
void TSQLBuilderPlainText::WriteStringInternal(const std::string& Text) { WriteString(Text); }

// ---- TSQLBuilderHTML --------------------------------------------------------------

std::string TSQLBuilderHTML::EscapeHTML(const std::string& Text) {
    std::string out;
    out.reserve(Text.size());
    // Escapes byte by byte. Only the four listed characters are replaced; every other byte is
    // copied unchanged.
    for (char c : Text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void TSQLBuilderHTML::SpaceInternal() { WriteString(" "); }
// The break is written as "<br/>" and NewLineText is not used here.
void TSQLBuilderHTML::NewLineInternal() { WriteString("<br/>"); }

void TSQLBuilderHTML::WriteKeywordInternal(const std::string& Text) {
    // Keywords are lower-cased, then escaped, then wrapped. For example, "SELECT" becomes
    // KeywordBegin + "select" + KeywordEnd.
    WriteString(KeywordBegin + EscapeHTML(AnsiLowerCase(Text)) + KeywordEnd);
}

void TSQLBuilderHTML::WriteIdentifierInternal(const std::string& Text) {
    WriteString(IdentifierBegin + EscapeHTML(Text) + IdentifierEnd);
}

void TSQLBuilderHTML::WriteSymbolInternal(const std::string& Text) {
    WriteString(SymbolBegin + EscapeHTML(Text) + SymbolEnd);
}

void TSQLBuilderHTML::WriteNumberInternal(const std::string& Text) { WriteString(EscapeHTML(Text)); }
void TSQLBuilderHTML::WriteStringInternal(const std::string& Text) { WriteString(EscapeHTML(Text)); }
