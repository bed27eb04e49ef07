// The link painters as the main control and its form file see them: the
// registry in registration order with an Access-style default, painters made
// by class name, their colours with defaults streamed under LinkType, a
// colour change repainting the control's lines, and the two cardinality symbols.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "LinkFixture.h"
#include "designer/CardinalityBitmaps.h"
#include "designer/DesignerRegistration.h"
#include "designer/LinkControl.h"
#include "designer/LinkPainters.h"
#include "model/DatasourceBase.h"
#include "model/DesignerControls.h"
#include "model/Link.h"
#include "platform/core/Classes.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/ui/Bitmap.h"

namespace {

// The default painter is fetched between two registrations and must be the same object after the
// second, and each user name must appear once, in registration order. So a repeated
// RegisterDesigner neither adds the painters again nor replaces the default. The default belongs
// to no control, hence its null QueryBuilder.
TEST(LinkPainters, ThreeStylesAreRegisteredOnceWithAnAccessDefault) {
    RegisterDesigner();
    TvnQueryBuilderLinkPainter* defaultPainter = DefaultLinkPainter();
    RegisterDesigner();
    std::vector<std::string> names;
    GetPaintersList().GetUserNames([&](const std::string& Name) { names.push_back(Name); });
    EXPECT_EQ(names, (std::vector<std::string>{"Simple", "MS SQL Style", "Access Style"}));
    ASSERT_NE(defaultPainter, nullptr);
    EXPECT_EQ(DefaultLinkPainter(), defaultPainter);
    EXPECT_EQ(defaultPainter->ClassName(), "TvnQueryBuilderLinkPainterAccess");
    EXPECT_EQ(defaultPainter->QueryBuilder, nullptr);

    // User names match exactly: the lower-case spelling of the same style finds no class and gives
    // null.
    TvnQueryBuilderLinkPainter* byStyle = GetPaintersList().CreateByUserName("MS SQL Style", nullptr);
    ASSERT_NE(byStyle, nullptr);
    EXPECT_EQ(byStyle->ClassName(), "TvnQueryBuilderLinkPainterMSSQL");
    byStyle->Free();
    EXPECT_EQ(GetPaintersList().CreateByUserName("ms sql style", nullptr), nullptr);
}

// SetLinkTypeName looks the class up by exact name. A known name gives a painter whose
// QueryBuilder is the control, while a differently cased or empty name leaves LinkType null.
TEST(LinkPainters, TheControlMakesItsPainterByExactClassName) {
    RegisterDesigner();
    TvnQueryBuilder* builder = TvnQueryBuilder::Create(nullptr);
    struct Case {
        const char* Name;
        const char* Style;  // null: no painter
    };
    for (const Case& c :
         {Case{"TvnQueryBuilderLinkPainterMSSQL", "MS SQL Style"}, Case{"TvnQueryBuilderLinkPainterSimple", "Simple"},
          Case{"TvnQueryBuilderLinkPainterAccess", "Access Style"}, Case{"tvnquerybuilderlinkpaintermssql", nullptr},
          Case{"", nullptr}}) {
        // Every case reuses one control, so each assignment must replace the painter left by the
        // case before; the null cases show that the old one does not survive.
        builder->SetLinkTypeName(c.Name);
        TvnQueryBuilderLinkPainter* painter = builder->LinkType();
        if (!c.Style) {
            EXPECT_EQ(painter, nullptr) << c.Name;
            continue;
        }
        ASSERT_NE(painter, nullptr) << c.Name;
        EXPECT_EQ(painter->PainterStyle(), c.Style);
        EXPECT_EQ(painter->QueryBuilder, builder);
        EXPECT_EQ(builder->LinkTypeName(), c.Name);
    }
    builder->Free();
}

TEST(LinkPainters, ColoursHaveTheirDefaultsAndTravelWithTheForm) {
    RegisterDesigner();
    struct Case {
        const char* ClassName;
        std::vector<std::pair<const char*, TColor>> Defaults;
        const char* Changed;  // set to clRed before streaming
    };
    // Defaults lists each class's published properties in the order GetPropList returns them, each
    // with the value it must start at; Changed names one of them.
    const Case cases[] = {
            {"TvnQueryBuilderLinkPainterSimple",
             {{"LinkColor", clBlack}, {"LinkShapesColor", clWhite}},
             "LinkShapesColor"},
            {"TvnQueryBuilderLinkPainterMSSQL",
             {{"LinkColor", clBtnFace}, {"LinkColorFocused", clBtnShadow}, {"LinkLinesColor", clBlack}},
             "LinkColorFocused"},
            {"TvnQueryBuilderLinkPainterAccess", {{"LinkColor", clBlack}}, "LinkColor"},
    };
    for (const Case& c : cases) {
        TvnQueryBuilder* builder = TvnQueryBuilder::Create(nullptr);
        builder->SetLinkTypeName(c.ClassName);
        TvnQueryBuilderLinkPainter* painter = builder->LinkType();
        ASSERT_NE(painter, nullptr) << c.ClassName;
        std::vector<std::string> published;
        for (const TPropInfo* prop : GetPropList(painter->ClassType())) published.push_back(prop->Name);
        // The count check makes sure no published property is left out of Defaults before the
        // pairwise comparison.
        ASSERT_EQ(published.size(), c.Defaults.size()) << c.ClassName;
        for (std::size_t i = 0; i < c.Defaults.size(); ++i) {
            EXPECT_EQ(published[i], c.Defaults[i].first) << c.ClassName;
            const TPropInfo* prop = GetPropInfo(painter->ClassType(), c.Defaults[i].first);
            EXPECT_EQ(prop->GetOrd(painter), c.Defaults[i].second) << c.ClassName << "." << prop->Name;
        }
        // Defaults are not written; the painter's class is, before its colours.
        std::string text = TFormWriter::ComponentToText(builder);
        EXPECT_EQ(text.find("LinkType."), std::string::npos) << text;
        // Setting through the property info by a colour's text name moves exactly one colour away
        // from its default.
        SetPropText(painter, GetPropInfo(painter->ClassType(), c.Changed), "clRed");
        text = TFormWriter::ComponentToText(builder);
        const std::size_t name = text.find(std::string("LinkTypeName = '") + c.ClassName + "'");
        const std::size_t colour = text.find(std::string("LinkType.") + c.Changed + " = clRed");
        ASSERT_NE(name, std::string::npos) << text;
        ASSERT_NE(colour, std::string::npos) << text;
        // LinkTypeName must come first: read back in order, it makes the painter that the
        // following LinkType colours are assigned to.
        EXPECT_LT(name, colour);

        TvnQueryBuilder* copy = TvnQueryBuilder::Create(nullptr);
        // The copy is built from the text alone. Every listed colour, changed or default, must
        // match the original painter's, and the copy's painter must point back to the copy.
        TFormReader::TextToComponent(text, copy);
        ASSERT_NE(copy->LinkType(), nullptr) << c.ClassName;
        EXPECT_EQ(copy->LinkTypeName(), c.ClassName);
        EXPECT_EQ(copy->LinkType()->QueryBuilder, copy);
        for (const auto& [property, value] : c.Defaults) {
            const TPropInfo* prop = GetPropInfo(painter->ClassType(), property);
            EXPECT_EQ(prop->GetOrd(copy->LinkType()), prop->GetOrd(painter)) << c.ClassName << "." << property;
        }
        copy->Free();
        builder->Free();
    }
}

// A line that counts the requests to repaint it.
class TCountingLine : public TvnQueryBuilderLinkControl {
    VN_CLASS(TCountingLine, TvnQueryBuilderLinkControl)

public:
    using TvnQueryBuilderLinkControl::TvnQueryBuilderLinkControl;
    // Counts each request before passing it on, so the line still repaints as usual.
    void Invalidate() override {
        ++Invalidations;
        inherited::Invalidate();
    }
    int Invalidations = 0;
};

// Lines made while a test of this fixture runs are TCountingLine, because the control class is
// switched after the base setup and before any statement is loaded. TearDown puts the ordinary
// class back, since the setting is shared by every later test.
class LinkPainterColourTest : public LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        DesignerControlClasses().LinkControl = TCountingLine::StaticClass();
    }
    void TearDown() override {
        DesignerControlClasses().LinkControl = TvnQueryBuilderLinkControl::StaticClass();
        LinkTest::TearDown();
    }
};

TEST_F(LinkPainterColourTest, AChangedColourRepaintsEveryLineOfTheControl) {
    // The MS SQL painter is chosen before loading, so both lines are made while it is the
    // control's painter.
    Builder->SetLinkTypeName("TvnQueryBuilderLinkPainterMSSQL");
    Assign("SELECT * FROM a INNER JOIN b ON a.x = b.y INNER JOIN c ON b.y = c.z");
    std::vector<TCountingLine*> lines;
    // Items 1 and 2 each carry one join. A null cast means the line was not made as a
    // TCountingLine, and the assert below catches it.
    for (int i = 1; i <= 2; ++i) lines.push_back(dynamic_cast<TCountingLine*>(Item(i)->GetJoins(0)->GetLinkControl()));
    for (TCountingLine* line : lines) {
        ASSERT_NE(line, nullptr);
        // Loading and placing may already have invalidated the lines, so the counts start from
        // zero just before the colour changes.
        line->Invalidations = 0;
    }
    auto* painter = dynamic_cast<TvnQueryBuilderLinkPainterMSSQL*>(Builder->LinkType());
    ASSERT_NE(painter, nullptr);
    painter->SetLinkLinesColor(clRed);
    for (TCountingLine* line : lines) EXPECT_GT(line->Invalidations, 0);
    // The same colour again changes nothing.
    for (TCountingLine* line : lines) line->Invalidations = 0;
    painter->SetLinkLinesColor(clRed);
    for (TCountingLine* line : lines) EXPECT_EQ(line->Invalidations, 0);
}

// Both symbols must be 16 by 16 and transparent, with no opaque pixel in rows 0 to 7 and more than
// five in rows 8 to 15; the two images must also differ.
TEST(CardinalityBitmaps, SymbolsSitInTheLowerHalfOnATransparentGround) {
    for (const TBitmap* symbol : {&CardinalityOneBitmap(), &CardinalityManyBitmap()}) {
        ASSERT_EQ(symbol->Width(), 16);
        ASSERT_EQ(symbol->Height(), 16);
        EXPECT_TRUE(symbol->Transparent());
        const QImage drawn = symbol->DrawImage();
        int upperInk = 0;
        int lowerInk = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (qAlpha(drawn.pixel(x, y)) != 0) ++(y < 8 ? upperInk : lowerInk);
        EXPECT_EQ(upperInk, 0);
        EXPECT_GT(lowerInk, 5);
    }
    EXPECT_NE(CardinalityOneBitmap().Image(), CardinalityManyBitmap().Image());
}

}  // namespace
