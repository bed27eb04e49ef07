// The main control's appearance settings: their setters, which re-apply them
// to every designer control, and the table by which they are streamed with a
// form, in the order the form files keep.
#include "ast/MetadataProvider.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/AddObjectFormOptions.h"
#include "model/LinkPainter.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/GraphicsObjects.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PublishedTypes.h"

// The names follow the order of the enumeration's values, so a value's position in the list is the
// name written for it.
const TEnumInfo UnionNavBarPositionInfo{"TvnUnionNavBarPosition",
                                        {"unbTopRight", "unbTopLeft", "unbBottomRight", "unbBottomLeft"}};
const TEnumInfo BkImagePosInfo{"TvnBkImagePos", {"bkipTopLeft", "bkipTile"}};
const TEnumInfo BkImageDarknessInfo{"TvnBkImageDarkness", {"bgidWhite", "bgidLight", "bgidDark"}};
const TEnumInfo vnBorderStyleInfo{"TvnBorderStyle", {"qbbs3D", "qbbsFlat", "qbbsUltraFlat", "qbbsNone"}};

// The painter's own colours are streamed as sub-properties of LinkType, so
// LinkTypeName, which makes the painter, is read before them.
VN_PUBLISHED(TvnQueryBuilder) {
    using T = TvnQueryBuilder;
    props.Reference("SyntaxProvider", &T::SyntaxProvider, &T::SetSyntaxProvider);
    props.Reference("MetadataProvider", &T::MetadataProvider, &T::SetMetadataProvider);
    props.Boolean("SnapToGrid", &T::SnapToGrid, &T::SetSnapToGrid, true);
    props.Integer("GridSize", &T::GridSize, &T::SetGridSize, 2);
    props.Enum("UnionNavBarPos", &T::UnionNavBarPos, &T::SetUnionNavBarPos, UnionNavBarPositionInfo, unbTopRight);
    props.Event("OnSQLError", &T::OnSQLError);
    props.Integer("BorderWidth", &T::BorderWidth, &T::SetBorderWidth, 0);
    props.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, vnBorderStyleInfo, qbbs3D);
    props.Color("BorderColor", &T::BorderColor, &T::SetBorderColor, clNavy);
    props.Integer("SplitterHeight", &T::SplitterHeight, &T::SetSplitterHeight, 3);
    props.String("LinkTypeName", &T::LinkTypeName, &T::SetLinkTypeName);
    // LinkType has only a getter, so its sub-properties are read into whatever painter the
    // LinkTypeName entry above has just created.
    props.Class("LinkType", &T::LinkType);
    props.Color("TableColor", &T::TableColor, &T::SetTableColor, clWindow);
    props.Class("TableFont", &T::TableFont);
    props.Class("BkImage", &T::BkImage);
    props.Enum("BkImagePos", &T::BkImagePos, &T::SetBkImagePos, BkImagePosInfo);
    props.Enum("BkImageDarkness", &T::BkImageDarkness, &T::SetBkImageDarkness, BkImageDarknessInfo);
    props.Color("BkColor", &T::BkColor, &T::SetBkColor, clWhite);
    props.Event("OnGetTabHeaderText", &T::OnGetTabHeaderText);
    props.Boolean("TabHotTrack", &T::TabHotTrack, &T::SetTabHotTrack, false);
    props.Enum("TabStyle", &T::TabStyle, &T::SetTabStyle, TabStyleInfo, tsTabs);
    // Read through SetColumnsPaneHeight, so a streamed value is clamped against the control's
    // height at the time it is loaded.
    props.Integer("DefColumnsPaneHeight", &T::DefColumnsPaneHeight, &T::SetColumnsPaneHeight, 0);
    props.Class("AddObjectFormOptions", &T::AddObjectFormOptions);
    props.Boolean("TabStop", &T::TabStop, &T::SetTabStop, false);
    // The casts fix each member pointer to the exact handler type that the Event entry takes.
    props.Event("OnDragDrop", static_cast<TDragDropEvent T::*>(&T::OnDragDrop));
    props.Event("OnDragOver", static_cast<TDragOverEvent T::*>(&T::OnDragOver));
    props.Event("OnResize", static_cast<TNotifyHandler T::*>(&T::OnResize));
}

void TvnQueryBuilder::SetUnionNavBarPos(TvnUnionNavBarPosition Value) {
    // Every setter here returns early on an unchanged value, so assigning the current value never
    // re-applies anything to the designer controls.
    if (Value == FUnionNavBarPos) return;
    FUnionNavBarPos = Value;
    DoUpdateControlParams();
}

void TvnQueryBuilder::SetBorderWidth(int Value) {
    // BorderWidth is stored in FUnionBorderWidth.
    if (Value == FUnionBorderWidth) return;
    FUnionBorderWidth = Value;
    DoUpdateControlParams();
}

void TvnQueryBuilder::SetBorderStyle(TvnBorderStyle Value) {
    if (Value == FBorderStyle) return;
    FBorderStyle = Value;
    DoUpdateControlParams();
}

void TvnQueryBuilder::SetBorderColor(TColor Value) {
    if (Value == FBorderColor) return;
    FBorderColor = Value;
    DoUpdateControlParams();
}

void TvnQueryBuilder::SetSplitterHeight(int Value) {
    if (Value == FSplitterHeight) return;
    FSplitterHeight = Value;
    DoUpdateControlParams();
}

std::string TvnQueryBuilder::LinkTypeName() const { return FLinkPainter ? FLinkPainter->ClassName() : std::string(); }

void TvnQueryBuilder::SetLinkTypeName(const std::string& Value) {
    // The old painter is freed before the new one is made. A painter's class name is what
    // LinkTypeName reports, so with no painter the name reads as the empty string.
    SetLinkPainter(nullptr);
    SetLinkPainter(GetPaintersList().CreateByName(Value, this));
}

void TvnQueryBuilder::SetLinkPainter(TvnQueryBuilderLinkPainter* Value) {
    if (Value == FLinkPainter) return;
    // The control owns its painter: the one being replaced is freed here.
    if (FLinkPainter) FLinkPainter->Free();
    FLinkPainter = Value;
    // While the control is being destroyed nothing is re-applied.
    if (!IsDestroying()) DoUpdateControlParams();
}

void TvnQueryBuilder::SetTableColor(TColor Value) {
    if (Value == FTableColor) return;
    FTableColor = Value;
    DoUpdateControlParams();
}

void TvnQueryBuilder::SetTableFont(const TFont* Value) {
    // The font is copied rather than taken over, and there is no equality check, so every call
    // re-applies the settings.
    FTableFont->Assign(Value);
    DoUpdateControlParams();
}

void TvnQueryBuilder::SetBkImage(const TPicture* Value) {
    FBkImage->Assign(Value);
    // Background settings only invalidate the shown work area and do not go through
    // DoUpdateControlParams.
    RepaintBackground();
}

void TvnQueryBuilder::SetBkImagePos(TvnBkImagePos Value) {
    if (Value == FBkImagePos) return;
    FBkImagePos = Value;
    RepaintBackground();
}

void TvnQueryBuilder::SetBkImageDarkness(TvnBkImageDarkness Value) {
    if (Value == FBkImageDarkness) return;
    FBkImageDarkness = Value;
    RepaintBackground();
}

void TvnQueryBuilder::SetBkColor(TColor Value) {
    if (Value == FBkColor) return;
    FBkColor = Value;
    RepaintBackground();
}

void TvnQueryBuilder::SetTabHotTrack(bool Value) {
    if (Value == FTabHotTrack) return;
    FTabHotTrack = Value;
    DoUpdateControlParams();
}

void TvnQueryBuilder::SetTabStyle(TTabStyle Value) {
    if (Value == FTabStyle) return;
    FTabStyle = Value;
    DoUpdateControlParams();
}

void TvnQueryBuilder::SetColumnsPaneHeight(int Value) {
    // Values under 60 turn into 0. The upper bound is three quarters of the control's height: with
    // a height of 400, a value of 350 becomes 300. Below a height of 80 the bound is itself under
    // 60, and with a height of 0 every value ends as 0.
    if (Value < 60) Value = 0;
    const int bound = Height() * 6 / 8;
    if (Value > bound) Value = bound;
    if (Value == FDefColumnsPaneHeight) return;
    FDefColumnsPaneHeight = Value;
    DoUpdateControlParams();
    // Set only when the stored value changed, after the controls have been updated.
    AppliedColumnsPaneHeight = FDefColumnsPaneHeight;
}

void TvnQueryBuilder::SetAddObjectFormOptions(const TvnAddObjectFormOptions* Value) {
    FAddObjectFormOptions->Assign(Value);
}

void TvnQueryBuilder::DoUpdateControlParams() {
    // The page control takes the two tab settings directly. Every other setting reaches the
    // designer controls through the query, and only once both the main control and the query have
    // created their controls.
    if (PageControl) {
        PageControl->SetHotTrack(FTabHotTrack);
        PageControl->SetStyle(FTabStyle);
    }
    if (ControlsCreated && Query && Query->ControlsCreated) Query->DoUpdateContolParams();
}

void TvnQueryBuilder::RepaintBackground() {
    // Only the work area of the union member shown on the current page is invalidated; members not
    // shown have no control to repaint.
    if (!CurrentSubQuery) return;
    TvnUnionSubQuery* shown = CurrentSubQuery->ActiveUnionSubQuery;
    if (!shown || !shown->ControlsCreated) return;
    if (TControl* workArea = shown->GetWorkArea()) workArea->Invalidate();
}
