// The main control's services to the model: the short form of statements,
// the provider references and the shared context menu.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/QueryBuilderLookup.h"
#include "platform/ui/Menus.h"

namespace {

// Only upper-case SELECT and FROM are shortened, so the lower-case row comes back unchanged. A
// result longer than 25 characters is cut: "SEL abcdefghijklm FRM tuvw" has 26, so its first 25
// are kept and " ..." is appended. The next row has exactly 25 and stays whole.
TEST(AbbreviateSQLTest, ShortensKeywordsCaseSensitivelyAndCutsLongTexts) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
            {"SELECT a FROM t", "SEL a FRM t"},
            {"select a from t", "select a from t"},
            {"SELECT x FROM (SELECT y FROM u) q", "SEL x FRM (SEL y FRM u) q"},
            // 26 characters after the replacements: cut to 25.
            {"SELECT abcdefghijklm FROM tuvw", "SEL abcdefghijklm FRM tuv ..."},
            {"SELECT abcdefghijkl FROM tuvw", "SEL abcdefghijkl FRM tuvw"},
            {"", ""},
    };
    // Streaming the input text into the failure message shows which row failed.
    for (const Case& c : cases) EXPECT_EQ(AbbreviateSQL(c.Text), c.Expected) << c.Text;
}

// Each test builds its own control with no owner and frees it in TearDown, so no menu items or
// provider links carry over between tests.
class QueryBuilderServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Builder = TvnQueryBuilder::Create(nullptr); }
    void TearDown() override { FreeAndNil(Builder); }

    // Captions of the top-level items of the context menu.
    std::vector<std::string> TopLevelCaptions() const {
        std::vector<std::string> captions;
        // Only the direct children of the menu root are read here; nested items are checked
        // through their parent item.
        TMenuItem* items = Builder->ContextMenu->Items();
        for (int i = 0; i < items->Count(); ++i) captions.push_back(items->Items(i)->Caption());
        return captions;
    }

    TvnQueryBuilder* Builder = nullptr;
};

// level3's owner is an unnamed node whose owner is level1. A plain TComponent in the owner chain
// stops the climb, so its child finds no control even though the control sits further up. A null
// start gives null.
TEST_F(QueryBuilderServicesTest, FindQueryBuilderClimbsThroughModelObjectsOnly) {
    TTestModelNode* level1 = TTestModelNode::Create(Builder);
    TTestModelNode* level3 = TTestModelNode::Create(TTestModelNode::Create(level1));
    EXPECT_EQ(FindQueryBuilder(level3), Builder);
    EXPECT_EQ(FindQueryBuilder(Builder), Builder);
    TComponent* plain = TComponent::Create(level1);
    EXPECT_EQ(FindQueryBuilder(TComponent::Create(plain)), nullptr);
    EXPECT_EQ(FindQueryBuilder(nullptr), nullptr);
}

TEST_F(QueryBuilderServicesTest, AFreedProviderIsDropped) {
    TComponent* form = TComponent::Create(nullptr);
    auto* provider = TvnSQL92SyntaxProvider::Create(form);
    Builder->SetSyntaxProvider(provider);
    EXPECT_EQ(Builder->SyntaxProvider(), provider);
    // Freeing the provider must clear the control's reference, or SyntaxProvider() would hand back
    // a freed object.
    provider->Free();
    EXPECT_EQ(Builder->SyntaxProvider(), nullptr);

    // A provider that outlives the control is not told about it any more.
    provider = TvnSQL92SyntaxProvider::Create(form);
    Builder->SetSyntaxProvider(provider);
    // The control goes first while the form still owns the provider. Freeing the form then frees
    // the provider after the control is gone; the test passes by not crashing.
    FreeAndNil(Builder);
    form->Free();
}

TEST_F(QueryBuilderServicesTest, MenuItemsCarryTheirSettingsAndNest) {
    int clicks = 0;
    TObject* tagged = Builder;
    // As the assertions below show, the three flags after the handler are default, checked and
    // enabled, and the last argument ends up in Tag.
    TMenuItem* parent = Builder->PopupMenuAddItem(nullptr, "Union", TNotifyHandler(), true, false, true, nullptr);
    TMenuItem* child = Builder->PopupMenuAddItem(
            parent, "Remove", [&](TObject*) { ++clicks; }, false, true, false, tagged);
    // Completion appends a separator and the about item after the added items, as the expected
    // captions show.
    Builder->PopupMenuCompleted();

    EXPECT_EQ(TopLevelCaptions(), (std::vector<std::string>{"Union", "-", "About Vantor QueryBuilder..."}));
    EXPECT_TRUE(parent->Default());
    ASSERT_EQ(parent->Count(), 1);
    EXPECT_EQ(parent->Items(0), child);
    EXPECT_TRUE(child->Checked());
    EXPECT_FALSE(child->Enabled());
    EXPECT_FALSE(child->Default());
    // Tag holds the tag object's address. With a null tag object it stays 0, as the parent shows.
    EXPECT_EQ(reinterpret_cast<TObject*>(child->Tag()), tagged);
    EXPECT_EQ(parent->Tag(), 0);
    // Nested items are owned by the context menu itself, not by the parent item they are listed
    // under.
    EXPECT_EQ(child->Owner(), Builder->ContextMenu);
    ASSERT_TRUE(static_cast<bool>(child->OnClick));
    child->OnClick.Handler()(child);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QueryBuilderServicesTest, ClearingTheMenuFreesItsItems) {
    // The baseline counts whatever the menu owns before any item is added, so the check below
    // measures only what the rounds leave behind.
    const int ownedWhenEmpty = Builder->ContextMenu->ComponentCount();
    for (int round = 0; round < 3; ++round) {
        TMenuItem* parent = Builder->PopupMenuAddItem(nullptr, "Union", TNotifyHandler(), false, false, true, nullptr);
        Builder->PopupMenuAddItem(parent, "Remove", TNotifyHandler(), false, false, true, nullptr);
        Builder->PopupMenuCompleted();
        // Clearing must also free the nested child, the separator and the about item: after each
        // of the three rounds the owned count is back at the baseline.
        Builder->PopupMenuClear();
        EXPECT_TRUE(TopLevelCaptions().empty());
        EXPECT_EQ(Builder->ContextMenu->ComponentCount(), ownedWhenEmpty);
    }
}

TEST_F(QueryBuilderServicesTest, PopupShowsTheSharedMenuAtThePoint) {
    TPoint shownAt{-1, -1};
    // The hook takes the place of showing the menu on screen, so the test can see which menu was
    // shown and at which point.
    SetPopupHook([&](TPopupMenu& menu, TPoint screen) {
        EXPECT_EQ(&menu, Builder->ContextMenu);
        shownAt = screen;
    });
    Builder->PopupMenuAddItem(nullptr, "Add Table", TNotifyHandler(), false, false, true, nullptr);
    Builder->PopupMenuCompleted();
    Builder->PopupMenuPopup(TPoint{30, 40});
    EXPECT_EQ(shownAt, (TPoint{30, 40}));
    EXPECT_EQ(ShownPopupItems(), (std::vector<std::string>{"Add Table", "-", "About Vantor QueryBuilder..."}));
    // Closing the menu and removing the hook keep this popup from affecting later tests.
    Builder->ContextMenu->CloseUp();
    SetPopupHook(nullptr);
}

}  // namespace
