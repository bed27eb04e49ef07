/*
 * Implements the palette as a vector of pages, each holding its entries in registration order.
 * Every entry records CurrentDesignModule at the moment it was registered, so UnregisterModule can
 * remove one package's classes. Page names are matched case-insensitively through SameText, and
 * ComponentPalette holds the one shared instance.
 */
#include "platform/ide/ComponentPalette.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Resources.h"

void TComponentPalette::RegisterComponents(const std::string& Page,
                                           const std::vector<const TComponentClass*>& Classes) {
    // The whole list is checked before anything is added, so a failing call changes nothing. For
    // example, [A, B, A] fails at index 2, finding A earlier in the list.
    for (std::size_t i = 0; i < Classes.size(); ++i) {
        const bool repeated = std::find(Classes.begin(), Classes.begin() + static_cast<std::ptrdiff_t>(i),
                                        Classes[i]) != Classes.begin() + static_cast<std::ptrdiff_t>(i);
        if (repeated || !PageOf(Classes[i]).empty())
            throw EComponentError(Format("Component class %s is already registered", Classes[i]->ClassName()));
    }
    TPage* page = FindPage(Page);
    // A new page goes after the existing ones. The pointer is taken after emplace_back, so a
    // reallocation cannot leave it dangling.
    if (!page) page = &FPages.emplace_back(TPage{Page, {}});
    for (const TComponentClass* cls : Classes) page->Entries.push_back(TEntry{cls, CurrentDesignModule()});
}

void TComponentPalette::UnregisterModule(TDesignModuleId Module) {
    // Entries go first, then every page left empty is dropped.
    for (TPage& page : FPages)
        std::erase_if(page.Entries, [Module](const TEntry& entry) { return entry.Module == Module; });
    std::erase_if(FPages, [](const TPage& page) { return page.Entries.empty(); });
}

std::vector<std::string> TComponentPalette::Pages() const {
    std::vector<std::string> names;
    for (const TPage& page : FPages) names.push_back(page.Name);
    return names;
}

std::vector<const TComponentClass*> TComponentPalette::Classes(const std::string& Page) const {
    std::vector<const TComponentClass*> classes;
    // FindPage reuses a matching page, so at most one page matches.
    for (const TPage& page : FPages)
        if (SameText(page.Name, Page))
            for (const TEntry& entry : page.Entries) classes.push_back(entry.Class);
    return classes;
}

std::string TComponentPalette::PageOf(const ClassRef* Class) const {
    for (const TPage& page : FPages)
        for (const TEntry& entry : page.Entries)
            if (entry.Class == Class) return page.Name;
    return {};
}

TComponentPalette::TPage* TComponentPalette::FindPage(const std::string& Name) {
    for (TPage& page : FPages)
        if (SameText(page.Name, Name)) return &page;
    return nullptr;
}

TComponentPalette& ComponentPalette() {
    // Created on first use.
    static TComponentPalette palette;
    return palette;
}

void RegisterComponents(const std::string& Page, const std::vector<const TComponentClass*>& Classes) {
    ComponentPalette().RegisterComponents(Page, Classes);
}

bool LoadPaletteBitmap(const ClassRef* Class, TBitmap& Bitmap) {
    // The resource name is the class name in upper case. A class whose resource has no data
    // reports false, and Bitmap is left untouched.
    const std::string name = UpperCase(Class->ClassName());
    if (!FindResource(name).Data) return false;
    Bitmap.LoadFromResourceName(name);
    return true;
}
