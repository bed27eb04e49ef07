/*
 * Keeps the current package in a function-local static. Each scope saves the previous value and
 * restores it on exit, so nested scopes unwind in order.
 */
#include "platform/ide/DesignModule.h"

namespace {
TDesignModuleId& Current() {
    static TDesignModuleId current = nullptr;
    return current;
}
}  // namespace

TDesignModuleId CurrentDesignModule() { return Current(); }

TDesignModuleScope::TDesignModuleScope(TDesignModuleId Module) : FPrevious(Current()) { Current() = Module; }

TDesignModuleScope::~TDesignModuleScope() { Current() = FPrevious; }
