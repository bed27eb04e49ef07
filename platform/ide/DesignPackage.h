#pragma once
// Loading a design package: a shared module that exports
//
//   extern "C" void Register();
//
// The host loads the module, then calls Register, which puts the package's
// components on the palette and registers its property editors. Everything
// registered during that call belongs to the package and is removed again
// when the package is unloaded (when the TDesignPackage is destroyed). If
// Register fails, what it registered so far is removed, the module is
// unloaded and the exception passes on.
//
// Unload a package only when no inspector holds editors of its classes.
#include <string>

#include "platform/core/Exceptions.h"

class EPackageError : public Exception {
public:
    using Exception::Exception;
};

class TDesignPackage {
public:
    // Loads FileName and runs its Register. EPackageError "Cannot load package
    // <file>: <reason>" when the module does not load, "Package <file> has no
    // Register procedure" when it exports none.
    explicit TDesignPackage(const std::string& FileName);
    ~TDesignPackage();
    TDesignPackage(const TDesignPackage&) = delete;
    TDesignPackage& operator=(const TDesignPackage&) = delete;

    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
    void* FHandle = nullptr;
};
