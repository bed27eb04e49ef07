// What the package registers: the six components on their page with their
// pictures, the LinkType editor and the hidden LinkTypeName, all gone again
// when it is unloaded; and the package works on the process's one painter
// registry.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/ADOMetadataProvider.h"
#include "metadata/BDEMetadataProvider.h"
#include "metadata/EventMetadataProvider.h"
#include "model/LinkPainter.h"
#include "model/SQLBuilderPlainText.h"
#include "platform/ide/ComponentPalette.h"
#include "platform/ide/PropertyEditorRegistry.h"
#include "platform/ide/StandardPropertyEditors.h"
#include "platform/ui/Bitmap.h"
#include "tests/design/DesignPackageFixture.h"

namespace {

// The palette must list these classes in this exact order.
const std::vector<const TComponentClass*> kComponents = {
        TvnQueryBuilder::StaticClass(),        TvnADOMetadataProvider::StaticClass(),
        TvnBDEMetadataProvider::StaticClass(), TvnEventMetadataProvider::StaticClass(),
        TvnSQL92SyntaxProvider::StaticClass(), TvnSQLBuilderPlainText::StaticClass()};

// Asks the registry which editor class it gives a TvnQueryBuilder property. nullptr means the
// property is hidden from the inspector.
const TPropertyEditorClass* EditorOf(const char* Property) {
    return PropertyEditors().GetEditorClass(GetPropInfo(TvnQueryBuilder::StaticClass(), Property),
                                            TvnQueryBuilder::StaticClass());
}

TEST_F(DesignPackageTest, TheSixComponentsAreOnTheirPageInOrderWithTheirOwnPictures) {
    EXPECT_EQ(ComponentPalette().Pages(), std::vector<std::string>{"VantorQueryBuilder"});
    EXPECT_EQ(ComponentPalette().Classes("VantorQueryBuilder"), kComponents);
    std::vector<QImage> pictures;
    for (const TComponentClass* cls : kComponents) {
        TBitmap bitmap;
        ASSERT_TRUE(LoadPaletteBitmap(cls, bitmap)) << cls->ClassName();
        EXPECT_EQ(bitmap.Width(), 24) << cls->ClassName();
        EXPECT_EQ(bitmap.Height(), 24) << cls->ClassName();
        // Each picture is compared with every earlier one, so no two of the six may be the same.
        for (const QImage& other : pictures) EXPECT_NE(bitmap.Image(), other) << cls->ClassName();
        pictures.push_back(bitmap.Image());
    }
}

TEST_F(DesignPackageTest, TheLinkTypeEditorIsRegisteredAndLinkTypeNameHidden) {
    EXPECT_EQ(EditorOf("LinkType")->ClassName(), "TvnQueryBuilderLinkPainterProperty");
    EXPECT_EQ(EditorOf("LinkTypeName"), nullptr);
}

// Runs without the fixture. Loading the package and unloading it again must take the page away and
// return LinkType to the standard TClassProperty, and LinkTypeName to the base TPropertyEditor.
TEST(DesignPackageUnload, TakesBackThePaletteAndTheEditors) {
    { TDesignPackage package(VNQB_DESIGN_PACKAGE); }
    EXPECT_EQ(ComponentPalette().Pages(), std::vector<std::string>{});
    EXPECT_EQ(EditorOf("LinkType"), TClassProperty::StaticClass());
    EXPECT_EQ(EditorOf("LinkTypeName"), TPropertyEditor::StaticClass());
}

TEST_F(DesignPackageTest, ThePackageSharesTheProcessPainterRegistry) {
    // RTLD_NOLOAD only returns a handle when the fixture has already loaded the package, and never
    // loads it again. The dlclose at the end gives back the reference this dlopen took.
    void* handle = dlopen(VNQB_DESIGN_PACKAGE, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr) << dlerror();
    // GetPaintersList() as the package's code resolves it.
    using TGetPaintersList = TvnQueryBuilderLinkPainters& (*)();
    // The symbol name is looked up inside the package's handle, so the function found is the one
    // the package's own code calls.
    auto packagesGetPaintersList = reinterpret_cast<TGetPaintersList>(dlsym(handle, "_Z15GetPaintersListv"));
    ASSERT_NE(packagesGetPaintersList, nullptr) << dlerror();
    // The two functions return the same object, so the package and the test process use one
    // registry.
    EXPECT_EQ(&packagesGetPaintersList(), &GetPaintersList());
    dlclose(handle);
}

}  // namespace
