// The LinkType property of the query builder, driven through the inspector as
// a developer does: "(default)" and the painters' user names to choose from,
// the chosen painter's colours as sub-properties, LinkTypeName hidden but
// written to the form file, and the painter restored when the form is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/LinkPainters.h"
#include "model/LinkPainter.h"
#include "platform/core/FormReader.h"
#include "tests/design/DesignPackageFixture.h"

namespace {

using Names = std::vector<std::string>;
using LinkTypeEditorTest = DesignPackageTest;

// A fresh builder has no painter, so the value shows "(default)" and there are no sub-properties.
// The choices are "(default)" followed by the painters' user names in registration order.
TEST_F(LinkTypeEditorTest, AFreshControlShowsDefaultAndOffersThePaintersInRegistrationOrder) {
    Inspector.SetSelection({QueryBuilder});
    EXPECT_EQ(Inspector.Editor("LinkType").ClassName(), "TvnQueryBuilderLinkPainterProperty");
    EXPECT_EQ(Inspector.Value("LinkType"), "(default)");
    EXPECT_EQ(Inspector.Values("LinkType"), (Names{"(default)", "Simple", "MS SQL Style", "Access Style"}));
    EXPECT_EQ(Inspector.PropertyNames("LinkType"), Names{});
}

TEST_F(LinkTypeEditorTest, AttributesAreAnUnsortedEditableListWithVolatileSubProperties) {
    Inspector.SetSelection({QueryBuilder});
    // The class editor's multiple selection stays; value list (0), sub-properties (1) and
    // volatile sub-properties (9) are added; sorting, read-only and the rest are gone.
    EXPECT_EQ(Inspector.Attributes("LinkType"),
              (TPropertyAttributes{paValueList, paSubProperties, paMultiSelect, paVolatileSubProperties}));
    // Bits 0, 1, 3 and 9 give 1 + 2 + 8 + 512 = 523, which places paMultiSelect at bit 3.
    EXPECT_EQ(Inspector.Attributes("LinkType").Bits(), 0b10'0000'1011u);
}

// A text matches only a user name spelled exactly, with the same case and no blanks. Anything
// else, including "(default)" and the empty string, leaves no painter and shows "(default)".
TEST_F(LinkTypeEditorTest, EachTextGivesThePainterWhoseUserNameItIsExactlyOrNone) {
    struct Case {
        const char* Text;
        const char* PainterClass;  // "" for none
        const char* Shown;
    };
    const Case cases[] = {
            {"Simple", "TvnQueryBuilderLinkPainterSimple", "Simple"},
            {"MS SQL Style", "TvnQueryBuilderLinkPainterMSSQL", "MS SQL Style"},
            {"Access Style", "TvnQueryBuilderLinkPainterAccess", "Access Style"},
            {"(default)", "", "(default)"},
            {"Dotted Style", "", "(default)"},
            {"simple", "", "(default)"},
            {" Simple", "", "(default)"},
            {"", "", "(default)"},
    };
    Inspector.SetSelection({QueryBuilder});
    for (const Case& c : cases) {
        // Each case starts from an MS SQL painter, so the test shows that an unmatched text
        // removes the painter instead of keeping it.
        QueryBuilder->SetLinkTypeName("TvnQueryBuilderLinkPainterMSSQL");
        Inspector.SetValue("LinkType", c.Text);
        EXPECT_EQ(QueryBuilder->LinkTypeName(), c.PainterClass) << "'" << c.Text << "'";
        EXPECT_EQ(Inspector.Value("LinkType"), c.Shown) << "'" << c.Text << "'";
        // A painter made through the editor points back at the builder that holds it.
        if (QueryBuilder->LinkType()) {
            EXPECT_EQ(QueryBuilder->LinkType()->QueryBuilder, QueryBuilder);
        }
    }
}

TEST_F(LinkTypeEditorTest, DefaultRemovesThePainterAndTheFormStoresNoPainterClass) {
    Inspector.SetSelection({QueryBuilder});
    Inspector.SetValue("LinkType", "Access Style");
    // Choosing a style writes the painter class to the form as LinkTypeName.
    EXPECT_NE(FormText().find("LinkTypeName = 'TvnQueryBuilderLinkPainterAccess'"), std::string::npos) << FormText();
    Inspector.SetValue("LinkType", "(default)");
    EXPECT_EQ(QueryBuilder->LinkType(), nullptr);
    const std::string text = FormText();
    // Searching for "LinkType" covers both LinkTypeName and any LinkType.* colour lines, so none
    // of them may remain.
    EXPECT_EQ(text.find("LinkType"), std::string::npos) << text;
    Owned<TForm> copy(TForm::Create(nullptr));
    TFormReader::TextToComponent(text, copy.get());
    auto* read = dynamic_cast<TvnQueryBuilder*>(copy->FindComponent("QueryBuilder1"));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(read->LinkType(), nullptr);
}

// Choosing the style already in use replaces the painter. The colours set before are lost and the
// defaults, clBtnFace and clBlack, return.
TEST_F(LinkTypeEditorTest, ChoosingTheCurrentStyleAgainGivesANewPainterWithDefaultColours) {
    Inspector.SetSelection({QueryBuilder});
    Inspector.SetValue("LinkType", "MS SQL Style");
    Inspector.SetValue("LinkType.LinkColor", "clRed");
    Inspector.SetValue("LinkType.LinkLinesColor", "clNavy");
    EXPECT_EQ(Inspector.Value("LinkType.LinkColor"), "clRed");
    Inspector.SetValue("LinkType", "MS SQL Style");
    EXPECT_EQ(QueryBuilder->LinkTypeName(), "TvnQueryBuilderLinkPainterMSSQL");
    EXPECT_EQ(Inspector.Value("LinkType.LinkColor"), "clBtnFace");
    EXPECT_EQ(Inspector.Value("LinkType.LinkLinesColor"), "clBlack");
}

// With several builders selected, the value shown and the value set both belong to the first one
// in the selection; the others are left alone.
TEST_F(LinkTypeEditorTest, WithSeveralControlsSelectedOnlyTheFirstGetsThePainter) {
    TvnQueryBuilder* second = AddQueryBuilder("QueryBuilder2");
    second->SetLinkTypeName("TvnQueryBuilderLinkPainterAccess");
    Inspector.SetSelection({QueryBuilder, second});
    EXPECT_EQ(Inspector.Value("LinkType"), "(default)");
    Inspector.SetValue("LinkType", "Simple");
    EXPECT_EQ(QueryBuilder->LinkTypeName(), "TvnQueryBuilderLinkPainterSimple");
    EXPECT_EQ(second->LinkTypeName(), "TvnQueryBuilderLinkPainterAccess");

    // Reversing the selection makes second the first, so it is now the one shown and changed.
    Inspector.SetSelection({second, QueryBuilder});
    EXPECT_EQ(Inspector.Value("LinkType"), "Access Style");
    Inspector.SetValue("LinkType", "(default)");
    EXPECT_EQ(second->LinkType(), nullptr);
    EXPECT_EQ(QueryBuilder->LinkTypeName(), "TvnQueryBuilderLinkPainterSimple");
}

TEST_F(LinkTypeEditorTest, SubPropertiesAreTheChosenPaintersColoursAndEditThePainter) {
    Inspector.SetSelection({QueryBuilder});
    // Expanded once, the sub-property list follows each new painter because the sub-properties are
    // volatile.
    Inspector.Expand("LinkType");
    const std::pair<const char*, Names> styles[] = {
            {"MS SQL Style", {"LinkColor", "LinkColorFocused", "LinkLinesColor"}},
            {"Simple", {"LinkColor", "LinkShapesColor"}},
            {"Access Style", {"LinkColor"}},
            {"(default)", {}},
            {"MS SQL Style", {"LinkColor", "LinkColorFocused", "LinkLinesColor"}},
    };
    for (const auto& [style, names] : styles) {
        Inspector.SetValue("LinkType", style);
        EXPECT_EQ(Inspector.PropertyNames("LinkType"), names) << style;
    }
    // Editing a sub-property writes straight into the builder's painter, and the colour not edited
    // keeps its default.
    Inspector.SetValue("LinkType.LinkColorFocused", "clLime");
    auto* painter = dynamic_cast<TvnQueryBuilderLinkPainterMSSQL*>(QueryBuilder->LinkType());
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->LinkColorFocused(), clLime);
    EXPECT_EQ(painter->LinkColor(), clBtnFace);
}

// LinkTypeName has no inspector row but is written to the form. The test requires its line to come
// before the colour lines, so a reader meeting the lines in order has the painter before its
// colours.
TEST_F(LinkTypeEditorTest, LinkTypeNameIsHiddenFromTheInspectorButWrittenBeforeTheColours) {
    Inspector.SetSelection({QueryBuilder});
    EXPECT_FALSE(Inspector.HasProperty("LinkTypeName"));
    EXPECT_TRUE(Inspector.HasProperty("LinkType"));
    Inspector.SetValue("LinkType", "Simple");
    Inspector.SetValue("LinkType.LinkShapesColor", "clYellow");
    const std::string text = FormText();
    const std::size_t name = text.find("LinkTypeName = 'TvnQueryBuilderLinkPainterSimple'");
    const std::size_t colour = text.find("LinkType.LinkShapesColor = clYellow");
    ASSERT_NE(name, std::string::npos) << text;
    ASSERT_NE(colour, std::string::npos) << text;
    EXPECT_LT(name, colour) << text;
}

// The round trip rebuilds the MS SQL painter on the read builder, with the two colours set and the
// default clBtnShadow for the one left alone. A new inspector then shows the same style name and
// colour.
TEST_F(LinkTypeEditorTest, TheChosenPainterAndItsColoursSurviveTheFormFile) {
    Inspector.SetSelection({QueryBuilder});
    Inspector.SetValue("LinkType", "MS SQL Style");
    Inspector.SetValue("LinkType.LinkColor", "clRed");
    Inspector.SetValue("LinkType.LinkLinesColor", "clNavy");
    const std::string text = FormText();

    Owned<TForm> copy(TForm::Create(nullptr));
    TFormReader::TextToComponent(text, copy.get());
    auto* read = dynamic_cast<TvnQueryBuilder*>(copy->FindComponent("QueryBuilder1"));
    ASSERT_NE(read, nullptr) << text;
    auto* painter = dynamic_cast<TvnQueryBuilderLinkPainterMSSQL*>(read->LinkType());
    ASSERT_NE(painter, nullptr) << text;
    EXPECT_EQ(painter->QueryBuilder, read);
    EXPECT_EQ(painter->LinkColor(), clRed);
    EXPECT_EQ(painter->LinkColorFocused(), clBtnShadow);
    EXPECT_EQ(painter->LinkLinesColor(), clNavy);

    TObjectInspector readInspector;
    readInspector.SetSelection({read});
    EXPECT_EQ(readInspector.Value("LinkType"), "MS SQL Style");
    EXPECT_EQ(readInspector.Value("LinkType.LinkLinesColor"), "clNavy");
}

}  // namespace
