// The syntax provider components: forwarding to the tree-level dialect, the
// parse operations that report instead of raising, aggregate names, and the
// list of connected query builder controls.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LogicTestSupport.h"
#include "dialects/EditPropsFormRegistry.h"
#include "dialects/QueryBuilderLink.h"
#include "dialects/vnSQL92SynProvider.h"
#include "parser/SQLError.h"

namespace {

// Copies the list into a vector, so a whole list can be compared in one EXPECT_EQ and is printed
// in full on failure.
std::vector<std::string> Lines(const TStringList& List) {
    std::vector<std::string> lines;
    for (int i = 0; i < List.Count(); ++i) lines.push_back(List.Get(i));
    return lines;
}

// Each test gets an ownerless provider, freed in TearDown because no owner frees it.
class SQL92Component : public ::testing::Test {
protected:
    void TearDown() override { Provider->Free(); }

    TvnSQL92SyntaxProvider* Provider = TvnSQL92SyntaxProvider::Create(nullptr);

    // An error list that already holds lines from an earlier question.
    TStringList Errors;
    // The two earlier lines show whether a parse clears the error list on failure or leaves it
    // alone on success.
    void SetUp() override {
        Errors.Add("earlier line 1");
        Errors.Add("earlier line 2");
    }
};

// The component's dialect is the tree-level SQL92 provider, and every view, union, bracket and
// derived-table capability it reports must be on. Quotes are double quotes on both sides. With no
// object there is no properties dialog.
TEST_F(SQL92Component, CreatesTheSQL92DialectWithEveryCapability) {
    TastSyntaxProvider* dialect = Provider->ASTSyntaxProvider;
    ASSERT_TRUE(Is<TastSQL92SyntaxProvider>(dialect));
    for (bool flag : {dialect->IsSupportViews(), dialect->IsSupportUnions(), dialect->IsSupportBracketsInUnions(),
                      dialect->IsSupportDerivedTables(), dialect->IsSupportSubQueryUnions(),
                      dialect->IsSupportSubQueryBracketsInUnions(), dialect->IsSupportSubQueryDerivedTables()})
        EXPECT_TRUE(flag);
    EXPECT_EQ(Provider->GetQuoteBegin(), "\"");
    EXPECT_EQ(Provider->GetQuoteEnd(), "\"");
    EXPECT_EQ(Provider->GetEditPropsFormClass(nullptr), nullptr);
}

// A form file finds a component class by its registered name and calls its virtual constructor
// with the owner. The dialect must be built on that path too, and the owner must list the new
// component as its only one.
TEST_F(SQL92Component, IsCreatedByClassNameAsAFormFileDoes) {
    TComponent* owner = TComponent::Create(nullptr);
    const auto* classRef = ClassOf<TComponent::ClassFamily>(FindClass("TvnSQL92SyntaxProvider"));
    ASSERT_NE(classRef, nullptr);
    TComponent* created = classRef->Create(owner);
    EXPECT_NE(static_cast<TvnSQL92SyntaxProvider*>(created)->ASTSyntaxProvider, nullptr);
    EXPECT_EQ(owner->ComponentCount(), 1);
    owner->Free();
}

// A control on the same form as the provider: when it learns that the
// provider goes away it frees a tree built for the provider's dialect.
class TreeHoldingControl : public TComponent {
    VN_CLASS(TreeHoldingControl, TComponent)
public:
    using TComponent::TComponent;
    TvnBaseSyntaxProvider* Provider = nullptr;
    TSQLExpressionItem* Tree = nullptr;
    bool Notified = false;

    // On the removal notice for its provider, the control checks that the dialect still exists and
    // parses with it. std::exchange returns the tree it replaces, so the first FreeNode frees the
    // old tree and the second frees the one just parsed.
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation != opRemove || AComponent != Provider) return;
        Notified = true;
        ASSERT_NE(Provider->ASTSyntaxProvider, nullptr);
        FreeNode(std::exchange(Tree, Provider->ParseLogicalExpression("a = 1", nullptr, true)));
        FreeNode(std::exchange(Tree, nullptr));
    }
};

// Freeing the provider sends opRemove to the other components of the form while its dialect is
// still alive. By the time Free returns, the control must have been notified and must have let go
// of its tree.
TEST_F(SQL92Component, DialectOutlivesTheRemovalNotice) {
    TComponent* form = TComponent::Create(nullptr);
    auto* provider = TvnSQL92SyntaxProvider::Create(form);
    auto* control = TreeHoldingControl::Create(form);
    control->Provider = provider;
    control->Tree = provider->ParseLogicalExpression("b = 2", nullptr, true);
    provider->Free();
    EXPECT_TRUE(control->Notified);
    EXPECT_EQ(control->Tree, nullptr);
    form->Free();
}

TEST_F(SQL92Component, BaseComponentAloneIsAbstract) {
    // The base component cannot be made through its class reference; asking for it raises
    // EAbstractError.
    EXPECT_THROW(TvnBaseSyntaxProvider::StaticClass()->Create(nullptr), EAbstractError);
}

// The created source belongs to the component's dialect, and its whole name, dot included, is
// quoted as one identifier. A quoted upper-case name and a qualified lower-case one count as
// equal. GetComparisonOperators replaces the list's contents, so the stale line goes.
TEST_F(SQL92Component, ForwardsToTheTreeLevelDialect) {
    NodePtr<TSQLFromObject> source(Provider->CreateSQLFromObject("dbo.Orders", ""));
    EXPECT_EQ(source->SyntaxProvider, Provider->ASTSyntaxProvider);
    EXPECT_EQ(Text(source.get()), "\"dbo.Orders\"");

    NodePtr<TSQLDatabaseObject> quoted(Provider->ParseObjectName("\"ORDERS\""));
    NodePtr<TSQLDatabaseObject> plain(Provider->ParseObjectName("sales.orders"));
    EXPECT_TRUE(Provider->IsDBObjectNamesEqual(quoted.get(), plain.get()));

    TStringList operators;
    operators.Add("stale");
    Provider->GetComparisonOperators(&operators);
    EXPECT_EQ(Lines(operators), (std::vector<std::string>{"=", ">", ">=", "<", "<=", "<>"}));
}

// A SELECT with FROM but no sources still parses, but an empty WHERE does not. With no error list,
// each parse kind raises EvnSQLError with its own fixed message.
TEST_F(SQL92Component, StatementExpressionAndNameParsesRaise) {
    NodePtr<TSQLSelectStatement> statement(Provider->ParseSelect("SELECT a FROM t WHERE b = 1"));
    EXPECT_EQ(Text(statement.get()), "SELECT a FROM t WHERE b=1");
    NodePtr<TSQLSelectStatement> withoutSources(Provider->ParseSelect("SELECT * FROM"));
    EXPECT_NE(withoutSources, nullptr);

    struct Case {
        const char* Text;
        const char* Message;
        void (*Parse)(TvnSQL92SyntaxProvider*, const char*);
    };
    // The lambdas capture nothing, so they convert to the function pointer; FreeNode disposes of a
    // tree if a parse unexpectedly succeeds.
    const Case cases[] = {
            {"SELECT * FROM t WHERE", "Bad SELECT statement",
             [](TvnSQL92SyntaxProvider* p, const char* t) { FreeNode(p->ParseSelect(t)); }},
            {"a +", "Bad expression",
             [](TvnSQL92SyntaxProvider* p, const char* t) { FreeNode(p->ParseExpression(t, nullptr)); }},
            {"a..", "Bad object name",
             [](TvnSQL92SyntaxProvider* p, const char* t) { FreeNode(p->ParseObjectName(t)); }},
    };
    for (const Case& c : cases) {
        try {
            c.Parse(Provider, c.Text);
            // Reached only when the parse returned instead of raising.
            ADD_FAILURE() << c.Text << " parsed";
        } catch (const EvnSQLError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
    }
}

// With an error list, a failed expression parse replaces the list's contents with its one message
// and still raises. A successful parse leaves the earlier lines in place.
TEST_F(SQL92Component, ExpressionParseReportsItsErrorAsTheOnlyLineAndRaises) {
    NodePtr<TSQLExpressionItem> expression(Provider->ParseExpression("a + 1", &Errors));
    ASSERT_NE(expression, nullptr);
    EXPECT_EQ(Errors.Count(), 2);  // untouched on success

    try {
        FreeNode(Provider->ParseExpression("a +", &Errors));
        ADD_FAILURE() << "a + parsed";
    } catch (const EvnSQLError& error) {
        EXPECT_EQ(error.Message(), "Bad expression");
    }
    EXPECT_EQ(Lines(Errors), std::vector<std::string>{"Bad expression"});
}

// A select item parse reports rather than raises: it returns null, and the list holds only its
// message.
TEST_F(SQL92Component, SelectItemParseReportsItsErrorAsTheOnlyLine) {
    EXPECT_EQ(Provider->ParseSelectItem("a +", &Errors), nullptr);
    EXPECT_EQ(Lines(Errors), std::vector<std::string>{"Bad select item"});

    NodePtr<TSQLSelectItem> item(Provider->ParseSelectItem("a + 1 AS total", &Errors));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Text(item.get()), "a+1 AS total");
}

// With the last argument false, a criterion such as > 5 parses to a comparison whose left operand
// is null and prints as >5. With it true, the left operand is required, so the same text fails,
// returns null and reports.
TEST_F(SQL92Component, CriteriaParseNeedsTheLeftOperandOnlyWhenAsked) {
    NodePtr<TSQLExpressionItem> criterion(Provider->ParseLogicalExpression("> 5", &Errors, false));
    auto* comparison = dynamic_cast<TSQLExpressionOperatorBinary*>(criterion.get());
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->Expression, nullptr);
    EXPECT_EQ(Text(comparison), ">5");
    EXPECT_EQ(Errors.Count(), 2);  // untouched on success

    EXPECT_EQ(Provider->ParseLogicalExpression("> 5", &Errors, true), nullptr);
    EXPECT_EQ(Lines(Errors), std::vector<std::string>{"Bad logical expression"});
}

TEST_F(SQL92Component, AnswersAggregateNameQuestions) {
    struct Case {
        const char* Name;
        bool Star, OneParam, Prefixed;
    };
    // Only count is a star aggregate, in any case but not with leading space. No name here is a
    // one-parameter aggregate. count and SUM are prefixed aggregates.
    for (const Case& c : {Case{"count", true, false, true}, Case{" count", false, false, false},
                          Case{"SUM", false, false, true}, Case{"median", false, false, false}}) {
        EXPECT_EQ(Provider->IsNameOfStarAggregate(c.Name), c.Star) << c.Name;
        EXPECT_EQ(Provider->IsNameOfAggregate(c.Name), c.OneParam) << c.Name;
        EXPECT_EQ(Provider->IsNameOfPrefixedAggregate(c.Name), c.Prefixed) << c.Name;
    }
    // Whitespace, including tab and newline, is trimmed. count, sum and avg come back with only
    // the first letter capital, while median and mÄx are upper-cased whole, with the Ä left as it
    // is.
    for (const auto& [name, normalized] : std::vector<std::pair<std::string, std::string>>{
                 {" count ", "Count"}, {"sum", "Sum"}, {"\tAvG\n", "Avg"}, {"median", "MEDIAN"}, {" mÄx ", "MÄX"}})
        EXPECT_EQ(Provider->AggregateNormalize(name), normalized) << name;
}

// A control that records when it is asked to re-read the capabilities.
class RecordingControl : public TvnQueryBuilderLink {
public:
    // Log is held by reference, so the vector must outlive the control.
    RecordingControl(std::string AName, std::vector<std::string>& ALog) : Name(std::move(AName)), Log(ALog) {}
    void ReadSyntaxProviderCaps() override { Log.push_back(Name); }

    std::string Name;
    std::vector<std::string>& Log;
};

// The list keeps duplicates, so first, registered twice, is asked twice, in registration order.
// Unregistering removes only its earliest entry, leaving second then first. Unregistering a
// control that was never registered is ignored.
TEST_F(SQL92Component, KeepsConnectedControlsInRegistrationOrder) {
    std::vector<std::string> log;
    RecordingControl first("first", log), second("second", log), stranger("stranger", log);
    Provider->RegisterQueryBuilder(&first);
    Provider->RegisterQueryBuilder(&second);
    Provider->RegisterQueryBuilder(&first);
    Provider->SendCapsChangedNotifications();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));

    Provider->UnregisterQueryBuilder(&first);
    Provider->UnregisterQueryBuilder(&stranger);
    log.clear();
    Provider->SendCapsChangedNotifications();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

// A control that disconnects itself while it re-reads; every control is still asked once.
TEST_F(SQL92Component, ControlMayDisconnectWhileItReReads) {
    std::vector<std::string> log;
    // Leaving unregisters itself from inside the notification, removing its entry from the list
    // being walked. The walk must still reach staying exactly once, and only staying must remain
    // registered.
    struct Leaving : RecordingControl {
        using RecordingControl::RecordingControl;
        TvnBaseSyntaxProvider* From = nullptr;
        void ReadSyntaxProviderCaps() override {
            RecordingControl::ReadSyntaxProviderCaps();
            From->UnregisterQueryBuilder(this);
        }
    } leaving("leaving", log);
    leaving.From = Provider;
    RecordingControl staying("staying", log);
    Provider->RegisterQueryBuilder(&leaving);
    Provider->RegisterQueryBuilder(&staying);
    Provider->SendCapsChangedNotifications();
    EXPECT_EQ(log, (std::vector<std::string>{"leaving", "staying"}));
    EXPECT_EQ(Provider->QueryBuilders, std::vector<TvnQueryBuilderLink*>{&staying});
}

// Objects and properties dialogs of made-up kinds: the registry knows both
// only by their class references.
class TvnRegistryTestObject : public TComponent {
    VN_CLASS(TvnRegistryTestObject, TComponent)
public:
    using TComponent::TComponent;
};
class TvnRegistryTestSpecialObject : public TvnRegistryTestObject {
    VN_CLASS(TvnRegistryTestSpecialObject, TvnRegistryTestObject)
public:
    using TvnRegistryTestObject::TvnRegistryTestObject;
};
// Three levels: very special derives from special, which derives from object, and no dialog is
// ever registered for very special itself.
class TvnRegistryTestVerySpecialObject : public TvnRegistryTestSpecialObject {
    VN_CLASS(TvnRegistryTestVerySpecialObject, TvnRegistryTestSpecialObject)
public:
    using TvnRegistryTestSpecialObject::TvnRegistryTestSpecialObject;
};
class TvnRegistryTestForm : public TComponent {
    VN_CLASS(TvnRegistryTestForm, TComponent)
public:
    using TComponent::TComponent;
};
class TvnRegistryTestSpecialForm : public TComponent {
    VN_CLASS(TvnRegistryTestSpecialForm, TComponent)
public:
    using TComponent::TComponent;
};

// The dialog registered for the object's own class, else for its nearest
// ancestor that has one; a later registration for a class replaces the earlier.
TEST_F(SQL92Component, NamesTheDialogRegisteredForTheNearestClassOfTheObject) {
    // Object gets the plain form and special the special form. Very special has none of its own,
    // so it inherits its parent's. A plain TComponent has no registered class above it and gets
    // null.
    RegisterEditPropsFormClass(TvnRegistryTestObject::StaticClass(), TvnRegistryTestForm::StaticClass());
    RegisterEditPropsFormClass(TvnRegistryTestSpecialObject::StaticClass(), TvnRegistryTestSpecialForm::StaticClass());
    TComponent* owner = TComponent::Create(nullptr);
    TComponent* plain = TComponent::Create(owner);
    TComponent* object = TvnRegistryTestObject::Create(owner);
    TComponent* special = TvnRegistryTestSpecialObject::Create(owner);
    TComponent* verySpecial = TvnRegistryTestVerySpecialObject::Create(owner);

    EXPECT_EQ(Provider->GetEditPropsFormClass(plain), nullptr);
    EXPECT_EQ(Provider->GetEditPropsFormClass(object), TvnRegistryTestForm::StaticClass());
    EXPECT_EQ(Provider->GetEditPropsFormClass(special), TvnRegistryTestSpecialForm::StaticClass());
    EXPECT_EQ(Provider->GetEditPropsFormClass(verySpecial), TvnRegistryTestSpecialForm::StaticClass());

    // Re-registering special replaces its form, and very special now inherits the replacement;
    // object's own registration is untouched.
    RegisterEditPropsFormClass(TvnRegistryTestSpecialObject::StaticClass(), TvnRegistryTestForm::StaticClass());
    EXPECT_EQ(Provider->GetEditPropsFormClass(verySpecial), TvnRegistryTestForm::StaticClass());
    EXPECT_EQ(Provider->GetEditPropsFormClass(object), TvnRegistryTestForm::StaticClass());
    owner->Free();
}

}  // namespace
