#pragma once
// Which design package a registration belongs to. While the package loader
// runs a package's Register procedure, every palette entry and property editor
// registered is recorded under that package, so that unloading the package
// removes exactly what it added. Registrations made by the host itself belong
// to no package (nullptr) and stay for the life of the process.

// Identifies a loaded design package (its library handle).
using TDesignModuleId = const void*;

// The package whose Register procedure is running; nullptr outside one.
TDesignModuleId CurrentDesignModule();

// Makes Module the current package for the lifetime of the scope.
class TDesignModuleScope {
public:
    explicit TDesignModuleScope(TDesignModuleId Module);
    ~TDesignModuleScope();
    TDesignModuleScope(const TDesignModuleScope&) = delete;
    TDesignModuleScope& operator=(const TDesignModuleScope&) = delete;

private:
    TDesignModuleId FPrevious;
};
