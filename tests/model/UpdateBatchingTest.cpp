// Change notices: every change climbs to the root, and the changes made
// inside BeginUpdate/EndUpdate reach it once, when the outermost bracket
// closes; removing a datasource frees the objects that answer that they have
// become meaningless.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"

namespace {

class UpdateBatchingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Builder = TvnQueryBuilder::Create(nullptr);
        Root = TTestModelNode::Create(Builder->Query);
        Child = TTestModelNode::Create(Root);
        Grandchild = TTestModelNode::Create(Child);
    }
    void TearDown() override { FreeAndNil(Builder); }

    TvnQueryBuilder* Builder = nullptr;
    TTestModelNode* Root = nullptr;
    TTestModelNode* Child = nullptr;
    TTestModelNode* Grandchild = nullptr;
};

TEST_F(UpdateBatchingTest, AChangeOutsideABracketClimbsToTheRootAtOnce) {
    Grandchild->NotifySQLUpdated();
    EXPECT_EQ(Grandchild->Notices, 1);
    EXPECT_EQ(Child->Notices, 1);
    EXPECT_EQ(Root->Notices, 1);
}

TEST_F(UpdateBatchingTest, ChangesInsideBracketsAreDeliveredOnceAtTheOutermostEnd) {
    Grandchild->BeginUpdate();
    Grandchild->BeginUpdate();
    for (int i = 0; i < 3; ++i) Grandchild->NotifySQLUpdated();
    Grandchild->EndUpdate();
    EXPECT_TRUE(Grandchild->GetIsUpdating());
    EXPECT_EQ(Root->Notices, 0);
    Grandchild->EndUpdate();
    EXPECT_FALSE(Grandchild->GetIsUpdating());
    EXPECT_EQ(Grandchild->Notices, 1);
    EXPECT_EQ(Root->Notices, 1);
    Grandchild->BeginUpdate();
    Grandchild->EndUpdate();
    EXPECT_EQ(Root->Notices, 1);  // an empty bracket says nothing
}

TEST_F(UpdateBatchingTest, AnUpdatingParentHoldsItsChildrensChanges) {
    Root->BeginUpdate();
    Grandchild->NotifySQLUpdated();
    Child->NotifySQLUpdated();
    EXPECT_EQ(Child->Notices, 2);
    EXPECT_EQ(Root->Notices, 0);
    Root->EndUpdate();
    EXPECT_EQ(Root->Notices, 1);
}

TEST_F(UpdateBatchingTest, TheMainControlsBracketHoldsTheMainQuery) {
    Builder->BeginUpdate();
    Builder->BeginUpdate();
    Grandchild->NotifySQLUpdated();
    Builder->EndUpdate();
    EXPECT_TRUE(Builder->GetIsUpdating());
    EXPECT_EQ(Root->Notices, 1);
    EXPECT_TRUE(Builder->Query->SQLUpdatePending);
    Builder->EndUpdate();
    EXPECT_FALSE(Builder->GetIsUpdating());
    EXPECT_FALSE(Builder->Query->GetIsUpdating());
    EXPECT_FALSE(Builder->Query->SQLUpdatePending);
}

TEST_F(UpdateBatchingTest, AFailingDeliveryLeavesTheObjectNotUpdating) {
    Root->OnNotice = [] { throw Exception("refused"); };
    Child->BeginUpdate();
    Child->NotifySQLUpdated();
    EXPECT_THROW(Child->EndUpdate(), Exception);
    EXPECT_FALSE(Child->GetIsUpdating());
    EXPECT_FALSE(Child->SQLUpdatePending);
    Root->OnNotice = nullptr;
    Child->NotifySQLUpdated();
    EXPECT_EQ(Root->Notices, 2);
}

TEST_F(UpdateBatchingTest, AChangeMadeWhileTheNoticeIsDeliveredIsNotAnnouncedAgain) {
    // The pending flag is cleared after the delivery, so a change notified by
    // a receiver of the notice is taken as part of the batch being delivered.
    Root->OnNotice = [this] {
        Root->OnNotice = nullptr;
        Grandchild->NotifySQLUpdated();
    };
    Grandchild->BeginUpdate();
    Grandchild->NotifySQLUpdated();
    Grandchild->EndUpdate();
    EXPECT_EQ(Root->Notices, 1);
    EXPECT_FALSE(Grandchild->SQLUpdatePending);
}

TEST_F(UpdateBatchingTest, TheModelMayBeFreedByTheNoticeItDelivers) {
    Root->OnNotice = [this] { FreeAndNil(Builder); };
    Grandchild->BeginUpdate();
    Grandchild->NotifySQLUpdated();
    Grandchild->EndUpdate();
    EXPECT_EQ(Builder, nullptr);
}

TEST_F(UpdateBatchingTest, RemovingADatasourceFreesTheObjectsThatDependOnIt) {
    TTestModelNode* datasource = TTestModelNode::Create(Root);
    TTestModelNode* sibling = TTestModelNode::Create(Child);
    Grandchild->DropWith = datasource;
    EXPECT_FALSE(Root->NotifyDatasourceDestroying(datasource));
    ASSERT_EQ(Child->ComponentCount(), 1);
    EXPECT_EQ(Child->Components(0), sibling);
    EXPECT_EQ(Root->ComponentCount(), 2);

    // An object that becomes meaningless answers true; its owner frees it,
    // and its own children are not asked.
    Child->DropWith = datasource;
    sibling->DropWith = datasource;
    EXPECT_FALSE(Root->NotifyDatasourceDestroying(datasource));
    ASSERT_EQ(Root->ComponentCount(), 1);
    EXPECT_EQ(Root->Components(0), datasource);
}

}  // namespace
