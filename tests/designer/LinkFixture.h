#pragma once
// A designer control whose metadata knows one foreign key (orders.customer_id
// refers to customers.id), statements with links loaded into it, and
// stand-in datasource windows that show given field rows at given places,
// for the link lines to be routed between.
#include <map>
#include <string>

#include "DesignerFixture.h"
#include "model/DesignerControls.h"
#include "platform/ui/Controls.h"

class TvnDatasourceBase;
class TvnLink;
class TvnQueryBuilderLinkControl;

// A datasource window reduced to its field rows: CalcFieldRect gives the
// rectangle listed for the name (the caption strip for the empty name), or
// the empty rectangle.
class TRowsWindow : public TCustomControl, public TvnDatasourceWindowControl {
    VN_CLASS(TRowsWindow, TCustomControl)

public:
    using TCustomControl::TCustomControl;
    void Destroy() override;
    TCheckListBox* GetFieldsList() override { return nullptr; }
    void TuneSize() override {}
    TRect CalcFieldRect(const std::string& FieldName, bool WithFrame) override;

    // The window's datasource, which forgets the window when it goes.
    TvnDatasourceBase* Datasource = nullptr;
    std::map<std::string, TRect> Rows;
};

class LinkTest : public DesignerTest {
protected:
    void SetUp() override;

    // Loads SQL and returns the first link of its second FROM item.
    TvnLink* LoadLink(const std::string& SQL);
    // The datasource of FROM item Index of the shown member.
    TvnDatasourceBase* Item(int Index) const;
    // Gives Datasource a window at Bounds on the shown work area, showing Rows.
    TRowsWindow* AttachWindow(TvnDatasourceBase* Datasource, TRect Bounds, std::map<std::string, TRect> Rows);
    // The line of Link.
    static TvnQueryBuilderLinkControl* Line(TvnLink* Link);
};
