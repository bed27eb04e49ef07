#pragma once
// How a link line is drawn. The link line computes the route from one field
// row to the other; a painter draws it, in the style the main control has
// chosen (its LinkType). Painter classes are registered by name in one list
// per process; the control creates its painter from that list by class name
// (LinkTypeName), the property editor by the style's user name.
#include <functional>
#include <string>
#include <vector>

#include "model/Link.h"
#include "platform/core/Persistent.h"
#include "platform/ui/Graphics.h"

class TvnQueryBuilder;

// The four points of a route: a row's edge point, the outer end of its stub,
// the outer end of the other stub, the other row's edge point.
using TvnQueryBuilderPointArray = std::vector<TPoint>;

class TvnQueryBuilderLinkPainter : public TPersistent {
    VN_CLASS_FAMILY(TvnQueryBuilderLinkPainter, TvnQueryBuilder*)
    VN_CLASS(TvnQueryBuilderLinkPainter, TPersistent)

public:
    // AQueryBuilder, when not null, is told to repaint its links when a colour changes.
    explicit TvnQueryBuilderLinkPainter(TvnQueryBuilder* AQueryBuilder) : QueryBuilder(AQueryBuilder) {}

    // Draws the link along Points; Side1 and Side2 say on which side of its
    // window each end leaves.
    virtual void PaintLink(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, bool Focused,
                           TvnQueryBuilderLinkConnectToSide Side1, TvnQueryBuilderLinkConnectToSide Side2,
                           TvnLink* Link) = 0;
    // The style's name as the user sees it ("Simple", ...).
    virtual std::string PainterStyle() const = 0;

    // Draws Points as one polyline, DeltaY pixels lower, in Color and PenWidth.
    void DrawLine(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, TColor Color, int DeltaY, int PenWidth);

    TvnQueryBuilder* QueryBuilder = nullptr;

protected:
    // Stores a colour property; a change makes the owning control repaint its links.
    void SetColorProperty(TColor& Field, TColor Value);
};

using TvnQueryBuilderLinkPainterClass = TvnQueryBuilderLinkPainter::ClassFamily;

// The registered painter classes, in registration order.
class TvnQueryBuilderLinkPainters {
public:
    void RegisterPainter(const TvnQueryBuilderLinkPainterClass* PainterClass);
    // A new painter of the class whose name is exactly Name, or null.
    TvnQueryBuilderLinkPainter* CreateByName(const std::string& Name, TvnQueryBuilder* QueryBuilder) const;
    // A new painter of the class whose style is exactly UserName, or null.
    TvnQueryBuilderLinkPainter* CreateByUserName(const std::string& UserName, TvnQueryBuilder* QueryBuilder) const;
    // The style name of a painter class.
    static std::string GetPainterStyle(const TvnQueryBuilderLinkPainterClass* PainterClass);
    // Calls Proc with the style name of every class, in registration order.
    void GetUserNames(const std::function<void(const std::string&)>& Proc) const;
    int Count() const { return static_cast<int>(FClasses.size()); }
    const TvnQueryBuilderLinkPainterClass* Items(int Index) const {
        return FClasses.at(static_cast<std::size_t>(Index));
    }

private:
    std::vector<const TvnQueryBuilderLinkPainterClass*> FClasses;
};

// The process-wide list of painter classes.
TvnQueryBuilderLinkPainters& GetPaintersList();

// The painter of every link line whose control has none; null until the
// designer installs one. Not owned by the caller.
TvnQueryBuilderLinkPainter* DefaultLinkPainter();
// Installs the default painter (taken over; the previous one is freed).
void SetDefaultLinkPainter(TvnQueryBuilderLinkPainter* Painter);
