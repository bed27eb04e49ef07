#pragma once
// The component palette of the design-time host: pages of component classes,
// each page and each class in the order of registration. A class's palette
// picture is the embedded bitmap resource named after the class in upper case
// ("TVNQUERYBUILDER" for TvnQueryBuilder).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ide/DesignModule.h"

class TBitmap;

class TComponentPalette {
public:
    // Adds Classes, in this order, at the end of Page (created after the
    // existing pages when new). A class already on the palette raises
    // EComponentError "Component class <name> is already registered" and
    // nothing of the call is added.
    void RegisterComponents(const std::string& Page, const std::vector<const TComponentClass*>& Classes);
    // Removes every class that the package Module registered, and the pages left empty.
    void UnregisterModule(TDesignModuleId Module);

    std::vector<std::string> Pages() const;
    // The classes on Page (case-insensitive), in registration order; empty for an unknown page.
    std::vector<const TComponentClass*> Classes(const std::string& Page) const;
    // The page of Class, or "" when it is not on the palette.
    std::string PageOf(const ClassRef* Class) const;

private:
    struct TEntry {
        const TComponentClass* Class;
        TDesignModuleId Module;
    };
    struct TPage {
        std::string Name;
        std::vector<TEntry> Entries;
    };
    TPage* FindPage(const std::string& Name);
    std::vector<TPage> FPages;
};

// The host's one palette.
TComponentPalette& ComponentPalette();

// Registers Classes on Page of the host's palette (see TComponentPalette).
void RegisterComponents(const std::string& Page, const std::vector<const TComponentClass*>& Classes);

// Loads the palette picture of Class into Bitmap; false when the class has none.
bool LoadPaletteBitmap(const ClassRef* Class, TBitmap& Bitmap);
