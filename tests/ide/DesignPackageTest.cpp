// Loading design packages: Register runs once per load, its registrations go
// with the package when it is unloaded or when Register fails, and modules
// that do not load or export no Register are reported.
#include <gtest/gtest.h>

#include <string>

#include "platform/ide/ComponentPalette.h"
#include "platform/ide/DesignPackage.h"
#include "platform/ide/PropertyEditorRegistry.h"

namespace {

// Class names come out in the page's palette order.
std::vector<std::string> PaletteClassNames(const std::string& Page) {
    std::vector<std::string> names;
    for (const TComponentClass* cls : ComponentPalette().Classes(Page)) names.push_back(cls->ClassName());
    return names;
}

// Tag counts as hidden when the registry gives no editor class for TComponent's Tag property.
bool TagHidden() {
    const TPropInfo* tag = GetPropInfo(TComponent::StaticClass(), "Tag");
    return PropertyEditors().GetEditorClass(tag, TComponent::StaticClass()) == nullptr;
}

TEST(DesignPackage, RegistersOnLoadAndTakesEverythingBackOnUnload) {
    // Loading twice shows that an unload clears every registration. Without that, the second
    // Register would collide with the first one's classes.
    for (int load = 0; load < 2; ++load) {
        {
            TDesignPackage package(VNQB_TEST_PACKAGE);
            EXPECT_EQ(package.FileName(), VNQB_TEST_PACKAGE);
            EXPECT_EQ(PaletteClassNames("Test Gadgets"),
                      (std::vector<std::string>{"TPackagedGadget", "TPackagedWidget"}));
            EXPECT_TRUE(TagHidden());
        }
        // The package was destroyed at the end of the block above, so its page and its hidden Tag
        // are gone.
        EXPECT_EQ(ComponentPalette().Pages(), std::vector<std::string>{}) << "load " << load;
        EXPECT_FALSE(TagHidden());
    }
}

TEST(DesignPackage, AFailingRegisterLeavesNothingBehind) {
    try {
        // The exception thrown by the package's Register comes out of the constructor, and
        // whatever Register did before it is taken back.
        TDesignPackage package(VNQB_FAILING_TEST_PACKAGE);
        ADD_FAILURE() << "the failing package loaded";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "The gadgets are out of stock");
    }
    EXPECT_EQ(ComponentPalette().Pages(), std::vector<std::string>{});
    EXPECT_FALSE(TagHidden());
}

TEST(DesignPackage, ModulesThatAreNoPackagesAreReported) {
    try {
        TDesignPackage package("/nonexistent/libnothing.so");
        ADD_FAILURE() << "a missing file loaded";
    } catch (const EPackageError& e) {
        // rfind(..., 0) == 0 tests only the prefix, because the loader's reason after the colon
        // varies.
        EXPECT_EQ(e.Message().rfind("Cannot load package /nonexistent/libnothing.so: ", 0), 0u) << e.Message();
    }
    try {
        TDesignPackage package(VNQB_NOT_A_PACKAGE);
        ADD_FAILURE() << "a library without Register loaded";
    } catch (const EPackageError& e) {
        // This library loads, but it exports no Register, which is reported separately from a
        // failed load.
        EXPECT_EQ(e.Message(), std::string("Package ") + VNQB_NOT_A_PACKAGE + " has no Register procedure");
    }
}

}  // namespace
