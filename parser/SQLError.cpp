/*
 * Builds the parse exception, copying the failing token's position and text so they outlive the
 * scanner; with no token, the header's zero defaults stay.
 */
#include "parser/SQLError.h"

#include "parser/Token.h"

EvnSQLError::EvnSQLError(const std::string& message, const TvnToken* token) : Exception(message) {
    if (token != nullptr) {
        Pos = token->pos;
        Col = token->col;
        Line = token->line;
        TokenText = token->val;
    }
}
