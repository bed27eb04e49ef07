#pragma once
// The scanner framework: reads the characters of a text, normalises line
// breaks for counting lines and columns, and collects every token of the
// text before parsing starts. A token's text is the exact slice of the
// source it was read from, a view into the scanner's own copy of the
// source. A language derives from TvnBaseScanner and supplies the token
// recognition.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parser/Buffer.h"
#include "parser/CharSet.h"
#include "parser/Token.h"

// The kind that ends tokenisation.
constexpr int32_t eofSym = 0;
// The character value that stands for the end of the text.
constexpr int32_t vnEndOfText = 256;

class TvnBaseScanner {
public:
    TvnBaseScanner() = default;
    virtual ~TvnBaseScanner() = default;
    TvnBaseScanner(const TvnBaseScanner&) = delete;
    TvnBaseScanner& operator=(const TvnBaseScanner&) = delete;

    // Tokenises the whole text; called once per scanner.
    void Init(std::string_view text);
    // The token at index; any index outside the list yields the last token,
    // which is always the end-of-text token.
    const TvnToken& GetToken(int32_t index) const {
        if (index < 0 || index >= static_cast<int32_t>(tokens.size())) return tokens.back();
        return tokens[index];
    }
    int32_t TokenCount() const { return static_cast<int32_t>(tokens.size()); }

    virtual void CheckLiteral(TvnToken& token) = 0;
    // The next token of the text, by value: the list takes it over.
    virtual TvnToken NextToken() = 0;
    virtual void InitInternal() = 0;

protected:
    // Advances to the next character (line breaks become one CR each). Every
    // character of the text passes here, so the common one (no line break,
    // not the end) is read inline.
    void NextCh() {
        if (pendingLineBreaks == 0 && buffer->position < buffer->size) {
            const int32_t c = buffer->data[buffer->position];
            if (c != kLF && c != kCR) {
                charOffset = buffer->position++;
                ++pos;
                currentChar = FoldToLower(c);
                return;
            }
        }
        NextLineBreakOrEnd();
    }
    // Passes the characters for which inRun holds (given the folded
    // character), as NextCh while it holds would; inRun must not hold for a
    // line break or the end. A run within a line is read straight from the
    // buffer, without the bookkeeping of every character.
    template <class InRun>
    void SkipRun(InRun inRun) {
        while (inRun(currentChar)) {
            if (pendingLineBreaks == 0) {
                const uint8_t* data = buffer->data.data();
                int32_t end = buffer->position;
                while (end < buffer->size && inRun(FoldToLower(data[end]))) ++end;
                // The characters before end were current in turn.
                pos += end - buffer->position;
                buffer->position = end;
            }
            NextCh();
        }
    }
    static constexpr int32_t kCR = 13;
    static constexpr int32_t kLF = 10;
    static int32_t FoldToLower(int32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }
    // NextCh at a line break, a pending line break or the end of the text.
    void NextLineBreakOrEnd();
    // The source bytes from begin up to the current character, as written
    // (line breaks are not normalised here): a view into the buffer.
    std::string_view SourceSince(int32_t begin) const { return buffer->Slice(begin, charOffset); }

    // Stored by value: a long text has hundreds of thousands of tokens.
    std::vector<TvnToken> tokens;
    // The scanner's copy of the text, kept after scanning: the tokens' texts
    // are views into it.
    std::unique_ptr<TvnBuffer> buffer;
    int32_t currentChar = 0;  // folded to lower case; vnEndOfText at the end
    int32_t charOffset = 0;   // byte offset of the current character in the source
    int32_t pos = -1;
    int32_t line = 1;
    int32_t lineStart = 0;
    int32_t pendingLineBreaks = 0;
    TvnCharSet skipSet;
};

// Class descriptor of a scanner class: the virtual constructor a syntax
// provider names so that parse calls create the dialect's scanner.
struct TvnScannerClass {
    const char* ClassName;
    std::unique_ptr<TvnBaseScanner> (*Create)();
};
