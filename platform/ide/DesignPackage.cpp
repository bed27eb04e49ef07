/*
 * Loads a shared module, runs its exported Register inside a TDesignModuleScope tied to the module
 * handle, and removes everything registered under that handle from the palette and the editor
 * registry before closing the module. This happens both when Register fails and when the package
 * is destroyed.
 */
#include "platform/ide/DesignPackage.h"

#include <dlfcn.h>

#include "platform/core/Strings.h"
#include "platform/ide/ComponentPalette.h"
#include "platform/ide/PropertyEditorRegistry.h"

namespace {

void UnregisterPackage(void* Handle) {
    ComponentPalette().UnregisterModule(Handle);
    PropertyEditors().UnregisterModule(Handle);
}

}  // namespace

TDesignPackage::TDesignPackage(const std::string& FileName) : FFileName(FileName) {
    FHandle = dlopen(FileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) throw EPackageError(Format("Cannot load package %s: %s", FileName, dlerror()));
    using TRegisterProc = void (*)();
    auto* registerProc = reinterpret_cast<TRegisterProc>(dlsym(FHandle, "Register"));
    try {
        if (!registerProc) throw EPackageError(Format("Package %s has no Register procedure", FileName));
        TDesignModuleScope scope(FHandle);
        registerProc();
    } catch (...) {
        // Undoes the partial registration before dlclose, so no entry outlives the module it came
        // from.
        UnregisterPackage(FHandle);
        dlclose(FHandle);
        throw;
    }
}

TDesignPackage::~TDesignPackage() {
    UnregisterPackage(FHandle);
    dlclose(FHandle);
}
