// The add-object options of a main control: change notices, copying, and the
// size they share with the dialog while it exists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/AddObjectForm.h"
#include "model/AddObjectFormOptions.h"
#include "platform/ui/ImgList.h"
#include "tests/db/Owned.h"
#include "tests/model/QueryModelFixture.h"

namespace {

// SetUp fetches the control's own options and counts OnChange calls, checking that each one names
// the options object as its sender.
class AddObjectFormOptionsTest : public QueryModelTest {
protected:
    void SetUp() override {
        QueryModelTest::SetUp();
        Options = Builder->AddObjectFormOptions();
        Options->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Options);
            ++Changes;
        };
    }

    TvnAddObjectFormOptions* Options = nullptr;
    int Changes = 0;
};

TEST_F(AddObjectFormOptionsTest, OneSetOfOptionsPerControlWithTheDialogsDefaults) {
    EXPECT_EQ(Builder->AddObjectFormOptions(), Options);
    // Owned frees the second control at scope end; it must get a separate options object.
    Owned<TvnQueryBuilder> other(TvnQueryBuilder::Create(nullptr));
    EXPECT_NE(other->AddObjectFormOptions(), Options);

    EXPECT_EQ(Options->ListViewStyle(), vsList);
    EXPECT_EQ(Options->Position(), poMainFormCenter);
    EXPECT_EQ(Options->ImageIndexTables(), -1);
    EXPECT_EQ(Options->ImageIndexViews(), -1);
    EXPECT_EQ(Options->Width(), 294);
    EXPECT_EQ(Options->Height(), 342);
    EXPECT_EQ(Options->Constraints()->MinWidth(), 294);
    EXPECT_EQ(Options->Constraints()->MinHeight(), 342);
    EXPECT_EQ(Options->Constraints()->MaxWidth(), 0);
    EXPECT_EQ(Options->Constraints()->MaxHeight(), 0);
}

// Every property tells OnChange about a new value, and keeps quiet about the same one.
TEST_F(AddObjectFormOptionsTest, OnlyANewValueIsReported) {
    Owned<TImageList> images(TImageList::Create(nullptr));
    // The constraints are created raw and freed by hand at the end, after the options have copied
    // them.
    TvnAddObjectSizeConstraints* wider = TvnAddObjectSizeConstraints::Create();
    wider->SetMinWidth(400);
    struct Case {
        const char* Property;
        std::function<void()> Set;
    };
    const std::vector<Case> cases = {
            {"ListViewStyle", [&] { Options->SetListViewStyle(vsReport); }},
            {"ImageListSmall", [&] { Options->SetImageListSmall(images.get()); }},
            {"ImageListLarge", [&] { Options->SetImageListLarge(images.get()); }},
            {"ImageIndexTables", [&] { Options->SetImageIndexTables(3); }},
            {"ImageIndexViews", [&] { Options->SetImageIndexViews(4); }},
            {"Position", [&] { Options->SetPosition(poScreenCenter); }},
            {"Constraints", [&] { Options->SetConstraints(wider); }},
            {"Width", [&] { Options->SetWidth(500); }},
            {"Height", [&] { Options->SetHeight(600); }},
    };
    // Changes is reset for each property: the first set must report exactly one change, and
    // setting the same value again must report none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Property);
        Changes = 0;
        c.Set();
        EXPECT_EQ(Changes, 1);
        c.Set();
        EXPECT_EQ(Changes, 1);
    }
    EXPECT_EQ(Options->Constraints()->MinWidth(), 400);
    EXPECT_NE(Options->Constraints(), wider);  // copied, not taken over
    wider->Free();
}

TEST_F(AddObjectFormOptionsTest, AssignCopiesEveryPropertyAndRefusesOtherClasses) {
    Owned<TImageList> small(TImageList::Create(nullptr));
    Owned<TImageList> large(TImageList::Create(nullptr));
    Owned<TvnAddObjectFormOptions> source(TvnAddObjectFormOptions::Create(nullptr));
    source->SetListViewStyle(vsSmallIcon);
    source->SetImageListSmall(small.get());
    source->SetImageListLarge(large.get());
    source->SetImageIndexTables(1);
    source->SetImageIndexViews(2);
    source->SetPosition(poDesigned);
    TvnAddObjectSizeConstraints limits;
    limits.SetMaxHeight(800);
    source->SetConstraints(&limits);
    source->SetWidth(320);
    source->SetHeight(360);

    Options->Assign(source.get());
    EXPECT_EQ(Options->ListViewStyle(), vsSmallIcon);
    EXPECT_EQ(Options->ImageListSmall(), small.get());
    EXPECT_EQ(Options->ImageListLarge(), large.get());
    EXPECT_EQ(Options->ImageIndexTables(), 1);
    EXPECT_EQ(Options->ImageIndexViews(), 2);
    EXPECT_EQ(Options->Position(), poDesigned);
    EXPECT_EQ(Options->Constraints()->MaxHeight(), 800);
    EXPECT_EQ(Options->Width(), 320);
    EXPECT_EQ(Options->Height(), 360);
    // Nine properties differ from the defaults and nine notices arrive, one per property copied
    // rather than a single notice for the whole Assign.
    EXPECT_EQ(Changes, 9);

    Owned<TImageList> unrelated(TImageList::Create(nullptr));
    // A source of an unrelated class makes Assign throw EConvertError.
    EXPECT_THROW(Options->Assign(unrelated.get()), EConvertError);
}

TEST_F(AddObjectFormOptionsTest, AFreedImageListIsDropped) {
    TImageList* images = TImageList::Create(nullptr);
    Options->SetImageListSmall(images);
    Options->SetImageListLarge(images);
    // Freeing the image list clears both references to it, so neither property is left pointing at
    // freed memory.
    images->Free();
    EXPECT_EQ(Options->ImageListSmall(), nullptr);
    EXPECT_EQ(Options->ImageListLarge(), nullptr);
}

TEST_F(AddObjectFormOptionsTest, TheSizeIsStoredUntilTheDialogExistsAndThenFollowsIt) {
    Options->SetWidth(350);
    EXPECT_EQ(Options->Width(), 350);

    Owned<TvnAddObjectForm> form(TvnAddObjectForm::Create(Builder));
    // The new dialog takes the stored width of 350 and the default height of 342.
    EXPECT_EQ(form->Width(), 350);
    EXPECT_EQ(form->Height(), 342);

    // The user resizes the dialog: the options follow.
    form->SetBounds(form->Left(), form->Top(), 420, 400);
    EXPECT_EQ(Options->Width(), 420);
    EXPECT_EQ(Options->StoredWidth(), 420);
    EXPECT_EQ(Options->StoredHeight(), 400);

    // The application sets a size: the dialog takes it, within its limits,
    // and the options keep what it took.
    Options->SetWidth(500);
    EXPECT_EQ(form->Width(), 500);
    Options->SetWidth(100);
    // 100 is below the MinWidth of 294, so the dialog clamps to 294, and that clamped value is
    // what gets stored.
    EXPECT_EQ(form->Width(), 294);
    EXPECT_EQ(Options->StoredWidth(), 294);

    // A dialog whose size changes unnoticed: the options read the dialog's
    // size, except while the control is designed.
    form->OnResize = TNotifyHandler();
    form->SetBounds(form->Left(), form->Top(), 450, 400);
    EXPECT_EQ(Options->Width(), 450);
    Builder->SetDesigning(true, false);
    // While the control is being designed, Width() returns the stored 294 rather than the dialog's
    // 450.
    EXPECT_EQ(Options->Width(), 294);
    Builder->SetDesigning(false, false);

    // Once the dialog is gone the stored size is read again.
    form.reset();
    // After reset frees the dialog, Width() falls back to the stored 294, not the dialog's last
    // 450.
    EXPECT_EQ(Options->Width(), 294);
    Options->SetWidth(300);
    EXPECT_EQ(Options->Width(), 300);
}

// Options changed while the dialog exists are pushed to it at once: the view style of both lists,
// the image index of an existing table entry, and the position.
TEST_F(AddObjectFormOptionsTest, ChangedOptionsReachTheOpenDialog) {
    Owned<TvnAddObjectForm> form(TvnAddObjectForm::Create(Builder));
    form->lTables->Items().Add()->SetCaption("orders");
    Options->SetListViewStyle(vsReport);
    Options->SetImageIndexTables(2);
    Options->SetPosition(poScreenCenter);
    EXPECT_EQ(form->lTables->ViewStyle(), vsReport);
    EXPECT_EQ(form->lViews->ViewStyle(), vsReport);
    EXPECT_EQ(form->lTables->Items().Item(0)->ImageIndex(), 2);
    EXPECT_EQ(form->Position(), poScreenCenter);
}

}  // namespace
