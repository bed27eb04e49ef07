// The main control in a form file: every setting survives writing the form
// and reading it back, providers are found again by name, and the designer's
// own controls are never written.
#include <gtest/gtest.h>

#include <string>

#include "designer/DesignerRegistration.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/EventMetadataProvider.h"
#include "model/AddObjectFormOptions.h"
#include "model/QueryBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GraphicsObjects.h"
#include "tests/db/Owned.h"

namespace {

// Every published setting of the control, as text, in one line per setting.
std::string Settings(TvnQueryBuilder* Builder) {
    // Each setting becomes one "name=value" line, so comparing two results compares every setting
    // in one check and the failure shows the whole differing text.
    std::string text;
    auto add = [&](const std::string& name, const std::string& value) { text += name + "=" + value + "\n"; };
    // Providers are written by their component name, "-" when there is none, so a reference lost
    // on reading shows up as a changed line.
    add("SyntaxProvider", Builder->SyntaxProvider() ? Builder->SyntaxProvider()->Name() : "-");
    add("MetadataProvider", Builder->MetadataProvider() ? Builder->MetadataProvider()->Name() : "-");
    add("SnapToGrid", std::to_string(Builder->SnapToGrid()));
    add("GridSize", std::to_string(Builder->GridSize()));
    add("UnionNavBarPos", std::to_string(Builder->UnionNavBarPos()));
    add("BorderWidth", std::to_string(Builder->BorderWidth()));
    add("BorderStyle", std::to_string(Builder->BorderStyle()));
    add("BorderColor", std::to_string(Builder->BorderColor()));
    add("SplitterHeight", std::to_string(Builder->SplitterHeight()));
    add("TableColor", std::to_string(Builder->TableColor()));
    // Only the font's name and height are compared.
    add("TableFont", Builder->TableFont()->Name() + "/" + std::to_string(Builder->TableFont()->Height()));
    add("BkImagePos", std::to_string(Builder->BkImagePos()));
    add("BkImageDarkness", std::to_string(Builder->BkImageDarkness()));
    add("BkColor", std::to_string(Builder->BkColor()));
    add("TabHotTrack", std::to_string(Builder->TabHotTrack()));
    add("TabStyle", std::to_string(Builder->TabStyle()));
    add("DefColumnsPaneHeight", std::to_string(Builder->DefColumnsPaneHeight()));
    add("Options", std::to_string(Builder->AddObjectFormOptions()->ListViewStyle()) + "/" +
                           std::to_string(Builder->AddObjectFormOptions()->Width()));
    // The position and size are included, so the bounds must survive the form file as well.
    add("Bounds", std::to_string(Builder->Left()) + "," + std::to_string(Builder->Top()) + "," +
                          std::to_string(Builder->Width()) + "," + std::to_string(Builder->Height()));
    return text;
}

TEST(QueryBuilderStreaming, EverySettingSurvivesTheFormFile) {
    RegisterDesigner();
    Owned<TForm> form(TForm::Create(nullptr));
    form->SetName("Form1");
    // Both providers belong to the form and are named, so the builder's references to them can be
    // written by name and found again in the copy.
    auto* syntax = TvnSQL92SyntaxProvider::Create(form.get());
    syntax->SetName("Dialect");
    auto* metadata = TvnEventMetadataProvider::Create(form.get());
    metadata->SetName("Tables");
    auto* builder = TvnQueryBuilder::Create(form.get());
    builder->SetName("QueryBuilder1");
    builder->SetParent(form.get());
    builder->SetBounds(5, 6, 640, 480);
    builder->SetSyntaxProvider(syntax);
    builder->SetMetadataProvider(metadata);
    builder->SetSnapToGrid(false);
    builder->SetGridSize(8);
    builder->SetUnionNavBarPos(unbBottomLeft);
    builder->SetBorderWidth(2);
    builder->SetBorderStyle(qbbsUltraFlat);
    builder->SetBorderColor(clMaroon);
    builder->SetSplitterHeight(6);
    builder->SetTableColor(clInfoBk);
    // Every value set here differs from the defaults that DefaultsAreNotWritten expects to be left
    // out, so each value has to be written to be read back.
    builder->TableFont()->SetName("DejaVu Serif");
    builder->TableFont()->SetHeight(-15);
    builder->SetBkImagePos(bkipTile);
    builder->SetBkImageDarkness(bgidDark);
    builder->SetBkColor(clYellow);
    builder->SetTabHotTrack(true);
    builder->SetTabStyle(tsButtons);
    builder->SetColumnsPaneHeight(200);
    builder->AddObjectFormOptions()->SetListViewStyle(vsReport);
    builder->AddObjectFormOptions()->SetWidth(400);
    // The expected text is taken before writing, from the builder as it was set up.
    const std::string expected = Settings(builder);

    const std::string text = TFormWriter::ComponentToText(form.get());
    // The model and the designer's controls belong to the control, not to the form file.
    for (const char* inner : {"TvnUnionSubQuery", "TPopupMenu", "TvnQueryBuiderPageControl"})
        EXPECT_EQ(text.find(inner), std::string::npos) << inner << "\n" << text;

    Owned<TForm> copy(TForm::Create(nullptr));
    // The text is read into a new, empty form, and the builder is looked up by its component name.
    TFormReader::TextToComponent(text, copy.get());
    auto* read = dynamic_cast<TvnQueryBuilder*>(copy->FindComponent("QueryBuilder1"));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(Settings(read), expected);
    // The query text is not among the settings, so the copy starts with the empty query.
    EXPECT_EQ(read->GetSQL(), "SELECT");
}

TEST(QueryBuilderStreaming, DefaultsAreNotWritten) {
    RegisterDesigner();
    Owned<TForm> form(TForm::Create(nullptr));
    form->SetName("Form1");
    auto* builder = TvnQueryBuilder::Create(form.get());
    builder->SetName("QueryBuilder1");
    // The builder keeps every default here, so none of the listed property names may appear in the
    // text.
    const std::string text = TFormWriter::ComponentToText(form.get());
    for (const char* name :
         {"SnapToGrid", "GridSize", "UnionNavBarPos", "BorderStyle", "BorderColor", "SplitterHeight", "TableColor",
          "BkColor", "TabHotTrack", "TabStyle", "DefColumnsPaneHeight", "AddObjectFormOptions.Width"})
        EXPECT_EQ(text.find(name), std::string::npos) << name << "\n" << text;
    // Without a default, the background settings are always written.
    EXPECT_NE(text.find("BkImagePos = bkipTopLeft"), std::string::npos) << text;
    // "bkipTopLeft" and "bgidWhite" are the values a new control has, and they are written even
    // so.
    EXPECT_NE(text.find("BkImageDarkness = bgidWhite"), std::string::npos) << text;
}

}  // namespace
