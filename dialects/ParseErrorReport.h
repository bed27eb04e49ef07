#pragma once
// How the parse operations hand a parse error's message to a caller's error list.

#include <string>

#include "platform/core/AbstractStrings.h"

// Replaces the whole content of Errors, when given, by the one line Message.
inline void ReportParseError(TStrings* Errors, const std::string& Message) {
    if (!Errors) return;
    Errors->Clear();
    Errors->Add(Message);
}
