#pragma once
// The SQL-92 scanner: a state machine over the SQL-92 token classes that
// skips line comments and maps words to keyword kinds.

#include <memory>

#include "parser/BaseScanner.h"
#include "parser/SQL92Tokens.h"

class SQL92Scanner : public TvnBaseScanner {
public:
    static const TvnScannerClass& ClassType();

    void CheckLiteral(TvnToken& token) override;
    TvnToken NextToken() override;
    void InitInternal() override;

    // With "-" current: skips a "--" comment to the end of its line and
    // returns true; otherwise leaves the scanner where it was.
    bool Comment0();

private:
    // Reads quoted runs closed by close; a directly following open character
    // continues the token. False when the text ends inside a run.
    bool TakeQuotedRuns(int32_t open, int32_t close);
    // Digits after a ".": the fraction and an optional exponent of a real.
    int32_t TakeFraction();
    // After the digits of a number: an exponent ("e", an optional sign and at
    // least one digit) makes it a real; without one the number keeps
    // kindWithout. An "e" without digits is no token.
    int32_t TakeExponent(int32_t kindWithout);
    int32_t TakeOdbcLiteral();
};
