// The component palette: pages and classes in registration order, pages found
// regardless of case, a class only once, and a package's classes removed with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ide/ComponentPalette.h"
#include "platform/ui/Bitmap.h"
#include "tests/ide/IdeTestClasses.h"

namespace {

using ComponentPaletteTest = ScopedRegistrations;
using Classes = std::vector<const TComponentClass*>;

// These helpers return the class references the tests register and compare.
const TComponentClass* Gadget() { return TGadget::StaticClass(); }
const TComponentClass* FancyGadget() { return TFancyGadget::StaticClass(); }
const TComponentClass* Component() { return TComponent::StaticClass(); }

TEST_F(ComponentPaletteTest, PagesAndClassesKeepTheirRegistrationOrder) {
    // Pages keep the order of their first registration, not alphabetical order. Within a page,
    // classes keep the order of the list, so FancyGadget comes before Gadget.
    RegisterComponents("Gadgets", {FancyGadget(), Gadget()});
    RegisterComponents("Basics", {Component()});
    EXPECT_EQ(ComponentPalette().Pages(), (std::vector<std::string>{"Gadgets", "Basics"}));
    // The page name is looked up ignoring case, and an unknown page gives an empty list rather
    // than an error.
    EXPECT_EQ(ComponentPalette().Classes("gadgets"), (Classes{FancyGadget(), Gadget()}));
    EXPECT_EQ(ComponentPalette().PageOf(Component()), "Basics");
    EXPECT_EQ(ComponentPalette().Classes("Nowhere"), Classes{});
}

TEST_F(ComponentPaletteTest, ALaterCallAddsToAnExistingPageWhateverTheCase) {
    RegisterComponents("Gadgets", {Gadget()});
    // This page name differs only in case, so no second page is made and the page keeps the first
    // call's spelling.
    RegisterComponents("GADGETS", {FancyGadget()});
    EXPECT_EQ(ComponentPalette().Pages(), (std::vector<std::string>{"Gadgets"}));
    EXPECT_EQ(ComponentPalette().Classes("Gadgets"), (Classes{Gadget(), FancyGadget()}));
}

TEST_F(ComponentPaletteTest, AClassRegisteredTwiceIsRefusedAndNothingOfTheCallIsAdded) {
    RegisterComponents("Gadgets", {Gadget()});
    // The first call repeats a class registered earlier; the second names one class twice within
    // the call. In both cases the error names again.back().
    for (const Classes& again : {Classes{FancyGadget(), Gadget()}, Classes{Component(), Component()}}) {
        try {
            RegisterComponents("More", again);
            ADD_FAILURE() << "registered " << again.back()->ClassName() << " twice";
        } catch (const EComponentError& e) {
            EXPECT_EQ(e.Message(), "Component class " + again.back()->ClassName() + " is already registered");
        }
    }
    // FancyGadget was first in the refused call yet is on no page, so the whole call is checked
    // before anything is added. PageOf gives "" for an unregistered class, and "More" never
    // appears.
    EXPECT_EQ(ComponentPalette().Pages(), (std::vector<std::string>{"Gadgets"}));
    EXPECT_EQ(ComponentPalette().PageOf(FancyGadget()), "");
}

TEST_F(ComponentPaletteTest, UnregisteringAModuleRemovesItsClassesAndThePagesLeftEmpty) {
    // Only the address of otherModule is used, as the key of a second module.
    int otherModule = 0;
    RegisterComponents("Gadgets", {Gadget()});
    {
        // While the scope lives, registrations belong to &otherModule. Gadget, registered before
        // the scope, stays with the fixture's module.
        TDesignModuleScope scope(&otherModule);
        RegisterComponents("Gadgets", {FancyGadget()});
        RegisterComponents("Basics", {Component()});
    }
    ComponentPalette().UnregisterModule(&otherModule);
    // "Basics" is removed once it is empty. "Gadgets" stays because Gadget still belongs to
    // another module.
    EXPECT_EQ(ComponentPalette().Pages(), (std::vector<std::string>{"Gadgets"}));
    EXPECT_EQ(ComponentPalette().Classes("Gadgets"), (Classes{Gadget()}));
}

TEST_F(ComponentPaletteTest, AClassWithoutAPictureResourceHasNoPaletteBitmap) {
    TBitmap bitmap;
    // On failure the bitmap is left empty, not partly loaded.
    EXPECT_FALSE(LoadPaletteBitmap(Gadget(), bitmap));
    EXPECT_TRUE(bitmap.Empty());
}

}  // namespace
