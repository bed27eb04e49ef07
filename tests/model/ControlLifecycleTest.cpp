// The visual controls of the model tree: made and freed recursively, state
// kept across their re-creation, and a control freed from outside taking its
// model object with it.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"

namespace {

// The model objects owned by Owner, in order (its controls left out).
std::vector<TComponent*> ModelChildren(TComponent* Owner) {
    std::vector<TComponent*> children;
    for (int i = 0; i < Owner->ComponentCount(); ++i)
        if (Is<TvnQueryBuilderControlOwner>(Owner->Components(i))) children.push_back(Owner->Components(i));
    return children;
}

// A main control with a root object (the main query's place) holding two
// children, the first of which holds a grandchild; each object has one control.
class ControlLifecycleTest : public ::testing::Test {
protected:
    // Root is owned by Builder->Query, so every node reaches the main control through its owners;
    // all four share one journal, which records calls across nodes in order.
    void SetUp() override {
        Builder = TvnQueryBuilder::Create(nullptr);
        Root = TTestModelNode::Create(Builder->Query);
        First = TTestModelNode::Create(Root);
        Second = TTestModelNode::Create(Root);
        Grandchild = TTestModelNode::Create(First);
        Root->SetName("Root");
        First->SetName("First");
        Second->SetName("Second");
        Grandchild->SetName("Grandchild");
        for (TTestModelNode* node : {Root, First, Second, Grandchild}) {
            node->ControlCount = 1;
            node->Journal = &Journal;
        }
    }
    // Only the main control is freed here; the nodes are not freed one by one.
    void TearDown() override { FreeAndNil(Builder); }

    TvnQueryBuilder* Builder = nullptr;
    TTestModelNode* Root = nullptr;
    TTestModelNode* First = nullptr;
    TTestModelNode* Second = nullptr;
    TTestModelNode* Grandchild = nullptr;
    std::vector<std::string> Journal;
};

TEST_F(ControlLifecycleTest, ObjectsFindTheirMainControlAtAnyDepth) {
    EXPECT_EQ(Root->QueryBuilder, Builder);
    EXPECT_EQ(Grandchild->QueryBuilder, Builder);
    // A node outside any main control has none; freeing its owner below takes it along.
    TComponent* unrelated = TComponent::Create(nullptr);
    TTestModelNode* stray = TTestModelNode::Create(unrelated);
    EXPECT_EQ(stray->QueryBuilder, nullptr);
    unrelated->Free();
}

TEST_F(ControlLifecycleTest, CreateControlBuildsTheWholeSubtreeOnce) {
    // A child can't make controls while its parent has none.
    EXPECT_FALSE(First->CanCreateControls());
    Root->CreateControl();
    for (TTestModelNode* node : {Root, First, Second, Grandchild}) {
        EXPECT_TRUE(node->ControlsCreated);
        ASSERT_NE(node->GetControls(0), nullptr);
        EXPECT_EQ(node->GetControls(0)->Owner(), node);
        EXPECT_TRUE(node->GetControls(0)->Visible());
        EXPECT_EQ(node->GetControls(1), nullptr);
    }
    EXPECT_TRUE(First->CanCreateControls());
    TControl* before = First->GetControls(0);
    // Further calls once controls exist build nothing new: the same control stays and First
    // records only one create and one restore.
    Root->CreateControl();
    First->CreateControl();
    EXPECT_EQ(First->GetControls(0), before);
    EXPECT_EQ(First->Calls, (std::vector<std::string>{"create 0", "restore 0"}));
}

TEST_F(ControlLifecycleTest, DestroyControlSavesStateThatTheNextControlsGetBack) {
    Root->CreateControl();
    // A change made on the control, to be saved when it is destroyed.
    Second->GetControls(0)->SetLeft(37);
    Root->DestroyControl();
    for (TTestModelNode* node : {Root, First, Second, Grandchild}) {
        EXPECT_FALSE(node->ControlsCreated);
        EXPECT_TRUE(node->Controls.empty());
        EXPECT_EQ(node->GetControls(0), nullptr);
    }
    EXPECT_EQ(Second->SavedLeft, 37);
    Root->DestroyControl();  // nothing left to destroy
    EXPECT_EQ(Second->Calls, (std::vector<std::string>{"create 0", "restore 0", "save 0"}));

    // The recreated control gets the saved position back through restore.
    Root->CreateControl();
    EXPECT_EQ(Second->GetControls(0)->Left(), 37);
}

TEST_F(ControlLifecycleTest, ControlsAreMadeParentFirstAndFreedChildrenFirst) {
    Root->CreateControl();
    // Creation goes parent first and depth first, each node restoring straight after it creates;
    // destruction saves children before their parent.
    EXPECT_EQ(Journal, (std::vector<std::string>{"Root create 0", "Root restore 0", "First create 0", "First restore 0",
                                                 "Grandchild create 0", "Grandchild restore 0", "Second create 0",
                                                 "Second restore 0"}));
    Journal.clear();
    Root->DestroyControl();
    EXPECT_EQ(Journal, (std::vector<std::string>{"Grandchild save 0", "First save 0", "Second save 0", "Root save 0"}));
}

TEST_F(ControlLifecycleTest, NewObjectGetsControlsWhenItsParentHasThem) {
    // A child added before the parent has controls gets them when the tree is built; one added
    // afterwards must be asked itself, and with ControlCount 2 it fills slots 0 and 1.
    TTestModelNode* late = TTestModelNode::Create(Second);
    late->ControlCount = 1;
    EXPECT_FALSE(late->CanCreateControls());
    Root->CreateControl();
    EXPECT_NE(late->GetControls(0), nullptr);

    TTestModelNode* later = TTestModelNode::Create(Second);
    later->ControlCount = 2;
    ASSERT_TRUE(later->CanCreateControls());
    later->CreateControl();
    EXPECT_NE(later->GetControls(1), nullptr);
}

TEST_F(ControlLifecycleTest, FreeingAControlFromOutsideFreesItsModelObject) {
    Root->CreateControl();
    TControl* window = First->GetControls(0);
    // The window is freed directly, not through the model.
    window->Free();
    EXPECT_EQ(ModelChildren(Root), std::vector<TComponent*>{Second});  // First and its grandchild are gone
    EXPECT_NE(Second->GetControls(0), nullptr);
}

TEST_F(ControlLifecycleTest, NotifyControlDestroyingDetachesTheControl) {
    Root->CreateControl();
    TControl* window = Second->GetControls(0);
    // Detaching empties the slot and the control's owner, so freeing the window afterwards no
    // longer takes the model object with it, unlike the previous test.
    Second->NotifyControlDestroying(window);
    EXPECT_EQ(Second->GetControls(0), nullptr);
    EXPECT_EQ(window->Owner(), nullptr);
    // Root's notification on the window is dropped too, before the window is freed.
    Root->RemoveFreeNotification(window);
    window->Free();
    EXPECT_EQ(ModelChildren(Root), (std::vector<TComponent*>{First, Second}));  // the model object stays
}

TEST_F(ControlLifecycleTest, FreeingAModelObjectFreesItsControlsWithoutSavingThem) {
    Root->CreateControl();
    Journal.clear();
    // Freeing a model object drops its controls with no save calls; a later DestroyControl saves
    // only the nodes that remain.
    First->Free();
    EXPECT_EQ(ModelChildren(Root), std::vector<TComponent*>{Second});
    EXPECT_TRUE(Journal.empty());
    Root->DestroyControl();
    EXPECT_EQ(Journal, (std::vector<std::string>{"Second save 0", "Root save 0"}));
}

TEST_F(ControlLifecycleTest, AppearanceUpdateReachesOnlyExistingControls) {
    // Before any controls exist the update reaches no node; afterwards every node's last call is
    // the update of control 0.
    Root->DoUpdateContolParams();
    EXPECT_TRUE(Grandchild->Calls.empty());
    Root->CreateControl();
    Root->DoUpdateContolParams();
    for (TTestModelNode* node : {Root, First, Second, Grandchild}) EXPECT_EQ(node->Calls.back(), "update 0");
}

}  // namespace
