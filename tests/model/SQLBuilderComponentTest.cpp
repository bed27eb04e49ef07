// The SQL builder components: attaching to a main control, the refresh that
// takes a copy of the query, the multi-line text printed from that copy, the
// detached state after either side goes away, and the component read from a
// form file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ast/Node.h"
#include "ast/SQLBuilder.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/SQLBuilderPlainText.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Events.h"
#include "platform/core/FormReader.h"

namespace {

// Two main controls whose queries print different statements, and a counter
// of the refreshes of every component made by NewComponent.
class SQLBuilderComponentTest : public ::testing::Test {
protected:
    // Provider is created before either control because NewControl hands it to each control, and
    // every object here is owned by Form, so freeing Form in TearDown takes all of them with it.
    void SetUp() override {
        Form = TComponent::Create(nullptr);
        Provider = TvnSQL92SyntaxProvider::Create(Form);
        First = NewControl("SELECT a, b FROM t");
        Second = NewControl("SELECT c FROM u");
    }
    void TearDown() override { FreeAndNil(Form); }

    // The syntax provider is set before Assign loads the text, so each control starts with a
    // parsed main query and its own distinct statement.
    TvnQueryBuilder* NewControl(const std::string& Text) {
        auto* control = TvnQueryBuilder::Create(Form);
        control->SetSyntaxProvider(Provider);
        Assign(control, Text);
        return control;
    }
    // Replaces the main query of Control by Text, in one update bracket.
    void Assign(TvnQueryBuilder* Control, const std::string& Text) {
        TSQLSelectStatement* statement = Provider->ParseSelect(Text);
        // The bracket makes Clear and LoadFromAST one completed change, so attached components
        // refresh once, at EndUpdate. Inside an outer bracket, as in
        // TheTextIsThatOfTheLastRefresh, this EndUpdate refreshes nothing and only the outer
        // EndUpdate does.
        Control->BeginUpdate();
        Control->Query->Clear();
        Control->Query->LoadFromAST(statement);
        Control->EndUpdate();
    }
    TvnSQLBuilderPlainText* NewComponent(const std::string& Name) {
        auto* component = TvnSQLBuilderPlainText::Create(Form);
        // Each component made here records its Name on every refresh. A test that replaces
        // OnSQLUpdated stops that component from recording.
        component->OnSQLUpdated = [this, Name](TObject*) { Refreshes.push_back(Name); };
        return component;
    }
    // Membership is checked by pointer identity against the control's current SQLBuilders list.
    static bool Lists(TvnQueryBuilder* Control, TvnBaseSQLBuilder* Component) {
        const auto& list = Control->SQLBuilders;
        return std::find(list.begin(), list.end(), Component) != list.end();
    }

    TComponent* Form = nullptr;
    TvnBaseSyntaxProvider* Provider = nullptr;
    TvnQueryBuilder* First = nullptr;
    TvnQueryBuilder* Second = nullptr;
    std::vector<std::string> Refreshes;
};

// A component with no control has empty text and has not yet called its handler.
TEST_F(SQLBuilderComponentTest, ANewComponentIsEmptyAndSilent) {
    TvnSQLBuilderPlainText* component = NewComponent("c");
    EXPECT_EQ(component->QueryBuilder(), nullptr);
    EXPECT_EQ(component->GetSQL(), "");
    EXPECT_TRUE(Refreshes.empty());
}

// Attaching again to the control it already has neither fires a second refresh nor adds a
// duplicate entry to the control's list.
TEST_F(SQLBuilderComponentTest, AttachingRefreshesOnceAndTheSameControlAgainNothing) {
    TvnSQLBuilderPlainText* component = NewComponent("c");
    component->SetQueryBuilder(First);
    EXPECT_EQ(Refreshes, std::vector<std::string>{"c"});
    EXPECT_EQ(First->SQLBuilders, std::vector<TvnBaseSQLBuilder*>{component});
    component->SetQueryBuilder(First);
    EXPECT_EQ(Refreshes.size(), 1u);
    EXPECT_EQ(First->SQLBuilders.size(), 1u);
}

// The component prints its copy with CRLF between clauses, while the control's own tree prints on
// one line. The caller owns the tree returned by GetASTTree and must free it with FreeNode.
TEST_F(SQLBuilderComponentTest, TheTextIsMultiLineWhereTheControlsIsOnOneLine) {
    TvnSQLBuilderPlainText* component = NewComponent("c");
    component->SetQueryBuilder(First);
    EXPECT_EQ(component->GetSQL(), "SELECT a, b\r\nFROM t");
    TastNode* tree = First->Query->GetASTTree();
    EXPECT_EQ(tree->GetSimpleSQL(), "SELECT a, b FROM t");
    FreeNode(tree);
}

TEST_F(SQLBuilderComponentTest, TheTextIsThatOfTheLastRefresh) {
    TvnSQLBuilderPlainText* component = NewComponent("c");
    std::string seenInHandler;
    // The handler reads GetSQL, which shows that the copy is already replaced by the time
    // OnSQLUpdated fires.
    component->OnSQLUpdated = [&](TObject* Sender) {
        EXPECT_EQ(Sender, component);
        seenInHandler = component->GetSQL();
    };
    component->SetQueryBuilder(First);
    EXPECT_EQ(seenInHandler, "SELECT a, b\r\nFROM t");
    // A change inside the control's bracket reaches the component at its end.
    First->BeginUpdate();
    Assign(First, "SELECT z FROM t");
    EXPECT_EQ(component->GetSQL(), "SELECT a, b\r\nFROM t");
    First->EndUpdate();
    EXPECT_EQ(seenInHandler, "SELECT z\r\nFROM t");
    EXPECT_EQ(component->GetSQL(), "SELECT z\r\nFROM t");
}

// Two AddObject calls in one bracket give one refresh per component, in attach order. Query->Add
// outside any bracket is a completed change of its own, adding two more refreshes for a total of
// 4.
TEST_F(SQLBuilderComponentTest, ComponentsRefreshInAttachOrderOncePerCompletedChange) {
    NewComponent("first")->SetQueryBuilder(First);
    NewComponent("second")->SetQueryBuilder(First);
    Refreshes.clear();
    First->BeginUpdate();
    First->Query->FirstSelect()->AddObject("u", "");
    First->Query->FirstSelect()->AddObject("v", "");
    EXPECT_TRUE(Refreshes.empty());
    First->EndUpdate();
    EXPECT_EQ(Refreshes, (std::vector<std::string>{"first", "second"}));
    First->Query->Add();
    EXPECT_EQ(Refreshes.size(), 4u);
}

// Two refreshes follow, one for each attach, and the text is taken from Second's query.
TEST_F(SQLBuilderComponentTest, MovingToAnotherControlLeavesTheFirstAndRefreshesFromTheSecond) {
    TvnSQLBuilderPlainText* component = NewComponent("c");
    component->SetQueryBuilder(First);
    component->SetQueryBuilder(Second);
    EXPECT_FALSE(Lists(First, component));
    EXPECT_TRUE(Lists(Second, component));
    EXPECT_EQ(Refreshes.size(), 2u);
    EXPECT_EQ(component->GetSQL(), "SELECT c\r\nFROM u");
}

// Detaching clears the text without calling the handler, so the count stays at the single refresh
// from attaching.
TEST_F(SQLBuilderComponentTest, DetachingLeavesTheListDropsTheTextAndFiresNothing) {
    TvnSQLBuilderPlainText* component = NewComponent("c");
    component->SetQueryBuilder(First);
    component->SetQueryBuilder(nullptr);
    EXPECT_FALSE(Lists(First, component));
    EXPECT_EQ(component->GetSQL(), "");
    EXPECT_EQ(Refreshes.size(), 1u);
}

// Refreshes reaches 2: one from attaching to First and one from attaching to Second. The component
// owned by First was not made through NewComponent, so it records nothing.
TEST_F(SQLBuilderComponentTest, AControlDestroyedFirstLeavesTheComponentDetachedAndReusable) {
    TvnSQLBuilderPlainText* component = NewComponent("c");
    component->SetQueryBuilder(First);
    // A component the control owns goes with it, after it was detached.
    TvnSQLBuilderPlainText::Create(First)->SetQueryBuilder(First);
    FreeAndNil(First);
    EXPECT_EQ(component->QueryBuilder(), nullptr);
    EXPECT_EQ(component->GetSQL(), "");
    component->SetQueryBuilder(Second);
    EXPECT_EQ(Second->SQLBuilders, std::vector<TvnBaseSQLBuilder*>{component});
    EXPECT_EQ(Refreshes.size(), 2u);
    EXPECT_EQ(component->GetSQL(), "SELECT c\r\nFROM u");
}

// Freeing a component removes it from its control's list, so the control never keeps a pointer to
// a freed builder.
TEST_F(SQLBuilderComponentTest, AComponentDestroyedFirstLeavesTheControlsList) {
    TvnSQLBuilderPlainText* kept = NewComponent("kept");
    TvnSQLBuilderPlainText* freed = NewComponent("freed");
    kept->SetQueryBuilder(First);
    freed->SetQueryBuilder(First);
    freed->Free();
    EXPECT_EQ(First->SQLBuilders, std::vector<TvnBaseSQLBuilder*>{kept});
}

TEST_F(SQLBuilderComponentTest, AHandlerMayFreeTheControlInTheMiddleOfANotice) {
    TvnSQLBuilderPlainText* first = NewComponent("first");
    TvnSQLBuilderPlainText* second = NewComponent("second");
    first->SetQueryBuilder(First);
    second->SetQueryBuilder(First);
    // This handler replaces the recording one, so neither component adds to Refreshes. It frees
    // First from inside the notice, and the loop over the list must then stop touching the freed
    // control.
    first->OnSQLUpdated = [this](TObject*) { FreeAndNil(First); };
    First->BeginUpdate();
    First->Query->FirstSelect()->AddObject("w", "");
    First->EndUpdate();  // the first handler frees the control
    EXPECT_EQ(First, nullptr);
    EXPECT_EQ(first->QueryBuilder(), nullptr);
    EXPECT_EQ(second->QueryBuilder(), nullptr);
    // The second component ends detached with empty text, whether or not its handler ran before
    // the control went away.
    EXPECT_EQ(second->GetSQL(), "");
}

// The control is stored after the component that names it, so the reference
// is resolved once the whole form is read; attaching then refreshes once.
TEST(SQLBuilderComponentStreaming, AComponentReadFromAFormAttachesToItsControl) {
    int refreshes = 0;
    TMethodTable methods;
    // The form reader resolves the OnSQLUpdated value FormSQLUpdated by looking up this name in
    // the table.
    methods.Add<void(TObject*)>("FormSQLUpdated", [&](TObject*) { ++refreshes; });
    TComponent* form = TComponent::Create(nullptr);
    TFormReader::TextToComponent(
            "object Form1: TComponent\n"
            "  object SQLBuilder1: TvnSQLBuilderPlainText\n"
            "    QueryBuilder = QueryBuilder1\n"
            "    OnSQLUpdated = FormSQLUpdated\n"
            "  end\n"
            "  object QueryBuilder1: TvnQueryBuilder\n"
            "  end\n"
            "end\n",
            form, nullptr, &methods);
    // FindComponent looks components up by their form names, and the dynamic_cast checks that each
    // has the class written in the text.
    auto* component = dynamic_cast<TvnSQLBuilderPlainText*>(form->FindComponent("SQLBuilder1"));
    auto* control = dynamic_cast<TvnQueryBuilder*>(form->FindComponent("QueryBuilder1"));
    // ASSERT ends the test here if either lookup failed, so neither pointer is dereferenced when
    // null.
    ASSERT_TRUE(component && control);
    EXPECT_EQ(component->QueryBuilder(), control);
    EXPECT_EQ(control->SQLBuilders, std::vector<TvnBaseSQLBuilder*>{component});
    EXPECT_EQ(refreshes, 1);
    form->Free();
}

// A component whose class names a builder that cannot write into a stream.
class TNoStreamSQLBuilder : public TvnBaseSQLBuilder {
    VN_CLASS(TNoStreamSQLBuilder, TvnBaseSQLBuilder)

public:
    using TvnBaseSQLBuilder::TvnBaseSQLBuilder;
    // This returns the plain builder class, which writes no stream, so the base class must refuse
    // it.
    const ClassRef* SQLBuilderClass() override { return TSQLBuilder::StaticClass(); }
};

TEST(SQLBuilderComponentClass, ABuilderClassThatWritesNoStreamIsRefusedAtCreation) {
    TComponent* form = TComponent::Create(nullptr);
    // Creation throws EInvalidCast, and the zero ComponentCount shows the failed component is not
    // left in its owner's list.
    EXPECT_THROW(TNoStreamSQLBuilder::Create(form), EInvalidCast);
    EXPECT_EQ(form->ComponentCount(), 0);
    form->Free();
}

}  // namespace
