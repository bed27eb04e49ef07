/*
 * Implements the painter base's shared drawing and colour helpers, the list of registered painter
 * classes with lookup by class name or by style name, and the process-wide default painter. The
 * list and the default painter each live in a function-local static, built on first use. The
 * default slot frees the painter it holds whenever another is installed, and at process exit.
 */
#include "model/LinkPainter.h"

#include <memory>

#include "model/QueryBuilder.h"
#include "platform/ui/Canvas.h"

void TvnQueryBuilderLinkPainter::DrawLine(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, TColor Color,
                                          int DeltaY, int PenWidth) {
    // Points is const, so a copy is shifted and drawn; the caller's route stays as it was. With
    // DeltaY 2, a point (40,10) is drawn at (40,12).
    TvnQueryBuilderPointArray shifted = Points;
    for (TPoint& point : shifted) point.Y += DeltaY;
    Canvas.Pen().SetColor(Color);
    Canvas.Pen().SetWidth(PenWidth);
    Canvas.Polyline(shifted);
}

void TvnQueryBuilderLinkPainter::SetColorProperty(TColor& Field, TColor Value) {
    // An equal value returns early, so setting a colour to what it already is causes no repaint.
    if (Field == Value) return;
    Field = Value;
    if (QueryBuilder) QueryBuilder->DoUpdateControlParams();
}

void TvnQueryBuilderLinkPainters::RegisterPainter(const TvnQueryBuilderLinkPainterClass* PainterClass) {
    FClasses.push_back(PainterClass);
}

TvnQueryBuilderLinkPainter* TvnQueryBuilderLinkPainters::CreateByName(const std::string& Name,
                                                                      TvnQueryBuilder* QueryBuilder) const {
    // Linear search in registration order: when two classes share a name, the one registered first
    // wins.
    for (const auto* painterClass : FClasses)
        if (painterClass->ClassName() == Name) return painterClass->Create(QueryBuilder);
    return nullptr;
}

TvnQueryBuilderLinkPainter* TvnQueryBuilderLinkPainters::CreateByUserName(const std::string& UserName,
                                                                          TvnQueryBuilder* QueryBuilder) const {
    for (const auto* painterClass : FClasses)
        if (GetPainterStyle(painterClass) == UserName) return painterClass->Create(QueryBuilder);
    return nullptr;
}

std::string TvnQueryBuilderLinkPainters::GetPainterStyle(const TvnQueryBuilderLinkPainterClass* PainterClass) {
    // The style name comes from a throwaway instance with no QueryBuilder, freed at once.
    // CreateByUserName and GetUserNames therefore build and free one temporary painter per
    // registered class on each call.
    TvnQueryBuilderLinkPainter* painter = PainterClass->Create(nullptr);
    std::string style = painter->PainterStyle();
    painter->Free();
    return style;
}

void TvnQueryBuilderLinkPainters::GetUserNames(const std::function<void(const std::string&)>& Proc) const {
    for (const auto* painterClass : FClasses) Proc(GetPainterStyle(painterClass));
}

TvnQueryBuilderLinkPainters& GetPaintersList() {
    static TvnQueryBuilderLinkPainters painters;
    return painters;
}

namespace {

struct TPainterRelease {
    void operator()(TvnQueryBuilderLinkPainter* painter) const { painter->Free(); }
};

// The deleter calls Free, so reset() releases the painter that was installed before.
std::unique_ptr<TvnQueryBuilderLinkPainter, TPainterRelease>& DefaultPainterSlot() {
    static std::unique_ptr<TvnQueryBuilderLinkPainter, TPainterRelease> painter;
    return painter;
}

}  // namespace

TvnQueryBuilderLinkPainter* DefaultLinkPainter() { return DefaultPainterSlot().get(); }

void SetDefaultLinkPainter(TvnQueryBuilderLinkPainter* Painter) { DefaultPainterSlot().reset(Painter); }
