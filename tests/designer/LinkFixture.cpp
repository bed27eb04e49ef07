/*
 * Loads statements, finds their links and lines, and gives datasources windows whose field rows
 * come from a map. AttachWindow ties each window and its datasource both ways and realigns the
 * work area, so lines are placed against those rows. LinkTest::SetUp adds one foreign-key relation
 * to the metadata.
 */
#include "LinkFixture.h"

#include "ast/Names.h"
#include "designer/LinkControl.h"
#include "designer/WorkArea.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/EventMetadataProvider.h"
#include "metadata/MetadataRelation.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Strings.h"

void TRowsWindow::Destroy() {
    // Tells the datasource to forget the window, except when the datasource is itself going away.
    if (Datasource && !Datasource->IsDestroying()) Datasource->NotifyControlDestroying(this);
    inherited::Destroy();
}

TRect TRowsWindow::CalcFieldRect(const std::string& FieldName, bool) {
    const auto found = Rows.find(FieldName);
    // A name missing from the map, the empty one included, gives the empty rectangle.
    return found == Rows.end() ? TRect{} : found->second;
}

void LinkTest::SetUp() {
    DesignerTest::SetUp();
    auto* metadata = dynamic_cast<TvnEventMetadataProvider*>(Builder->MetadataProvider());
    ASSERT_NE(metadata, nullptr);
    metadata->OnGetTableRelations = [this](TvnBaseMetadataProvider*, TSQLDatabaseObject* Table,
                                           TObjectList* Relations) {
        const std::string name = AnsiLowerCase(Table->GetObjName());
        // The relation is added when either table is asked for, matched without regard to case,
        // and always runs from orders.customer_id to customers.id.
        if (name != "orders" && name != "customers") return;
        auto* relation = TSQLMetadataRelation::Create();
        relation->PKTable = Provider->ParseObjectName("customers");
        relation->FKTable = Provider->ParseObjectName("orders");
        relation->PKColumns->Add("id");
        relation->FKColumns->Add("customer_id");
        Relations->Add(relation);
    };
}

TvnLink* LinkTest::LoadLink(const std::string& SQL) {
    Assign(SQL);
    // Each report collected so far fails the test, but the link is still looked up.
    for (const std::string& report : Reports) ADD_FAILURE() << report;
    TvnDatasourceBase* item = Item(1);
    // Null when there is no second item or it has no join.
    return item && item->GetJoinsCount() > 0 ? item->GetJoins(0) : nullptr;
}

TvnDatasourceBase* LinkTest::Item(int Index) const {
    TvnFromClause* from = Shown()->FromClause;
    return from && Index < from->GetCount() ? from->GetItems(Index) : nullptr;
}

TRowsWindow* LinkTest::AttachWindow(TvnDatasourceBase* Datasource, TRect Bounds, std::map<std::string, TRect> Rows) {
    auto* window = TRowsWindow::Create(Datasource);
    window->Datasource = Datasource;
    window->Rows = std::move(Rows);
    window->SetBoundsRect(Bounds);
    window->SetParent(ShownWorkArea());
    // The window becomes the datasource's only control, replacing any earlier one.
    Datasource->Controls.assign(1, window);
    // As a window that moved: the work area places the lines afresh.
    ShownWorkArea()->Realign();
    return window;
}

TvnQueryBuilderLinkControl* LinkTest::Line(TvnLink* Link) {
    // Null for a null link, or when its control is not a link line.
    return Link ? dynamic_cast<TvnQueryBuilderLinkControl*>(Link->GetLinkControl()) : nullptr;
}
