/*
 * Holds the add-object dialog's options and publishes them with their defaults. Every setter
 * returns early on an unchanged value and otherwise stores it and runs OnChange through Changed,
 * so handlers see only real changes; image lists are also handed to the watcher. Width and Height
 * read the open dialog's size unless the query builder is being designed, and setting them reads
 * the dialog's size back after OnChange.
 */
#include "model/AddObjectFormOptions.h"

#include "model/QueryBuilder.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/PublishedTypes.h"

// These published defaults equal the minimums the constructor sets.
VN_PUBLISHED(TvnAddObjectSizeConstraints) {
    props.Integer("MinHeight", &TvnAddObjectSizeConstraints::MinHeight, &TvnAddObjectSizeConstraints::SetMinHeight,
                  TvnAddObjectSizeConstraints::DefaultMinHeight);
    props.Integer("MinWidth", &TvnAddObjectSizeConstraints::MinWidth, &TvnAddObjectSizeConstraints::SetMinWidth,
                  TvnAddObjectSizeConstraints::DefaultMinWidth);
}

VN_PUBLISHED(TvnAddObjectFormOptions) {
    using T = TvnAddObjectFormOptions;
    props.Enum("ListViewStyle", &T::ListViewStyle, &T::SetListViewStyle, ViewStyleInfo, vsList);
    props.Reference("ImageListSmall", &T::ImageListSmall, &T::SetImageListSmall);
    props.Reference("ImageListLarge", &T::ImageListLarge, &T::SetImageListLarge);
    props.Integer("ImageIndexTables", &T::ImageIndexTables, &T::SetImageIndexTables, -1);
    props.Integer("ImageIndexViews", &T::ImageIndexViews, &T::SetImageIndexViews, -1);
    props.Enum("Position", &T::Position, &T::SetPosition, PositionInfo, poMainFormCenter);
    props.Class("Constraints", &T::Constraints);
    // Width and Height default to the minimum size, 294 by 342.
    props.Integer("Width", &T::Width, &T::SetWidth, TvnAddObjectSizeConstraints::DefaultMinWidth);
    props.Integer("Height", &T::Height, &T::SetHeight, TvnAddObjectSizeConstraints::DefaultMinHeight);
}

TvnAddObjectSizeConstraints::TvnAddObjectSizeConstraints(TControl* control) : TSizeConstraints(control) {
    SetMinHeight(DefaultMinHeight);
    SetMinWidth(DefaultMinWidth);
}

// The constraints object is created without a control and owned here; Destroy frees it.
TvnAddObjectFormOptions::TvnAddObjectFormOptions(TvnQueryBuilder* AQueryBuilder, TComponent* Watcher)
    : QueryBuilder(AQueryBuilder), FWatcher(Watcher), FConstraints(TvnAddObjectSizeConstraints::Create()) {}

void TvnAddObjectFormOptions::Destroy() {
    FreeAndNil(FConstraints);
    inherited::Destroy();
}

// Each setter fires OnChange when its value differs, so one Assign can raise it once per differing
// property. The width and height copied are what the other options report, which is its dialog's
// size when it has one open.
void TvnAddObjectFormOptions::Assign(const TPersistent* Source) {
    const auto* other = dynamic_cast<const TvnAddObjectFormOptions*>(Source);
    if (!other) {
        inherited::Assign(Source);
        return;
    }
    SetPosition(other->Position());
    SetListViewStyle(other->ListViewStyle());
    SetImageListSmall(other->ImageListSmall());
    SetImageListLarge(other->ImageListLarge());
    SetImageIndexViews(other->ImageIndexViews());
    SetImageIndexTables(other->ImageIndexTables());
    SetConstraints(other->Constraints());
    SetWidth(other->Width());
    SetHeight(other->Height());
}

void TvnAddObjectFormOptions::Changed() {
    if (OnChange) OnChange(this);
}

// Clearing a list (null) registers nothing.
void TvnAddObjectFormOptions::Watch(TCustomImageList* ImageList) {
    if (ImageList && FWatcher) FWatcher->FreeNotification(ImageList);
}

void TvnAddObjectFormOptions::SetListViewStyle(TViewStyle Value) {
    if (Value == FListViewStyle) return;
    FListViewStyle = Value;
    Changed();
}

void TvnAddObjectFormOptions::SetImageListSmall(TCustomImageList* Value) {
    if (Value == FImageListSmall) return;
    FImageListSmall = Value;
    Watch(Value);
    Changed();
}

void TvnAddObjectFormOptions::SetImageListLarge(TCustomImageList* Value) {
    if (Value == FImageListLarge) return;
    FImageListLarge = Value;
    Watch(Value);
    Changed();
}

void TvnAddObjectFormOptions::SetImageIndexTables(int Value) {
    if (Value == FImageIndexTables) return;
    FImageIndexTables = Value;
    Changed();
}

void TvnAddObjectFormOptions::SetImageIndexViews(int Value) {
    if (Value == FImageIndexViews) return;
    FImageIndexViews = Value;
    Changed();
}

void TvnAddObjectFormOptions::SetPosition(TPosition Value) {
    if (Value == FPosition) return;
    FPosition = Value;
    Changed();
}

void TvnAddObjectFormOptions::SetConstraints(const TSizeConstraints* Value) {
    // A null source or this object itself leaves everything as is; equal limits do too, so
    // OnChange is not raised.
    if (!Value || Value == FConstraints) return;
    const bool same = Value->MinWidth() == FConstraints->MinWidth() &&
                      Value->MinHeight() == FConstraints->MinHeight() &&
                      Value->MaxWidth() == FConstraints->MaxWidth() && Value->MaxHeight() == FConstraints->MaxHeight();
    if (same) return;
    FConstraints->Assign(Value);
    Changed();
}

// While the query builder is being designed the stored size is reported even when a dialog is
// open.
bool TvnAddObjectFormOptions::SizeFollowsForm() const { return Form && !(QueryBuilder && QueryBuilder->IsDesigning()); }

int TvnAddObjectFormOptions::Width() const { return SizeFollowsForm() ? Form->Width() : FWidth; }

int TvnAddObjectFormOptions::Height() const { return SizeFollowsForm() ? Form->Height() : FHeight; }

void TvnAddObjectFormOptions::SetWidth(int Value) {
    // The check is against the stored width, not Width(): setting 500 while 500 is stored changes
    // nothing even if the open dialog is 420 wide.
    if (Value == FWidth) return;
    FWidth = Value;
    Changed();
    // The dialog's constraints may have refused the value; keep what it took.
    if (Form) FWidth = Form->Width();
}

// Works as SetWidth: OnChange lets an open dialog take the height, which is then read back, so a
// refused value does not stay stored.
void TvnAddObjectFormOptions::SetHeight(int Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Changed();
    if (Form) FHeight = Form->Height();
}
