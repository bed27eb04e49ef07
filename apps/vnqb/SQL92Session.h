#pragma once
// The SQL-92 dialect object a command parses with, freed at scope end.

#include "dialects/SQL92SyntaxProvider.h"

class SQL92Session {
public:
    SQL92Session() : FProvider(New<TastSQL92SyntaxProvider>()) {}
    ~SQL92Session() { FProvider->Free(); }
    SQL92Session(const SQL92Session&) = delete;
    SQL92Session& operator=(const SQL92Session&) = delete;

    TastSyntaxProvider* Provider() const { return FProvider; }

private:
    TastSQL92SyntaxProvider* FProvider;
};
