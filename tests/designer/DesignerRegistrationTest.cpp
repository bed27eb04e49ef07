// After the designer is registered, a control's about item opens the about
// dialog and the dialects hand out drawable union-operator glyphs.
#include <gtest/gtest.h>

#include <string>

#include "designer/AboutForm.h"
#include "designer/DesignerRegistration.h"
#include "designer/UnionOperatorGlyphs.h"
#include "model/QueryBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace {

TEST(DesignerRegistration, TheAboutItemOpensTheAboutDialogAndGlyphsAreDrawable) {
    RegisterDesigner();
    RegisterDesigner();  // a second call changes nothing
    TvnQueryBuilder* control = TvnQueryBuilder::Create(nullptr);
    std::string shown;
    Application->SetModalHook([&](TCustomForm& form) {
        shown = form.ClassName();
        form.SetModalResult(mrOk);
    });
    control->AboutEvent(nullptr);
    Application->SetModalHook(nullptr);
    control->Free();
    EXPECT_EQ(shown, TfVnQBAboutForm::StaticClass()->ClassName());
    for (const char* name : {"VNQB_UNION", "VNQB_INTERSECTALL"})
        EXPECT_NE(FindUnionOperatorGlyph(name), nullptr) << name;
}

}  // namespace
