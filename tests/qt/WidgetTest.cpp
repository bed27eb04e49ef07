// The widget as a Qt developer uses it: inside a layout, the sql property and
// its signals, link styles, and the data sources it connects.
#include <QSignalSpy>
#include <QTemporaryDir>

#include "WidgetFixture.h"
#include "metadata/EventMetadataProvider.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/LinkPainter.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/core/AbstractStrings.h"
#include "qt/VnQueryBuilderWidget.h"

namespace {

// The sample database file named by VNQB_SAMPLE_DB; every test here that connects through SQLite
// opens this same file.
const QString kSampleDb = QStringLiteral(VNQB_SAMPLE_DB);

// The first datasource of the query part shown.
TvnDatasource* FirstDatasource(VnQueryBuilderWidget* builder) {
    // Follows the current subquery to its active union member. The result is null when the FROM
    // clause is empty, and also when its first item is not a TvnDatasource, since dynamic_cast
    // fails then.
    TvnUnionSubQuery* member = builder->queryBuilder()->CurrentSubQuery->ActiveUnionSubQuery;
    if (member->FromClause->GetCount() == 0) return nullptr;
    return dynamic_cast<TvnDatasource*>(member->FromClause->GetItems(0));
}

using WidgetTest = WidgetFixture;

TEST_F(WidgetTest, FillsItsPlaceInTheLayoutAndFollowsResizes) {
    TvnQueryBuilder* control = Builder->queryBuilder();
    ASSERT_TRUE(control->HandleAllocated());
    EXPECT_EQ(control->Handle()->parentWidget(), Builder);
    EXPECT_TRUE(control->Handle()->isVisible());
    EXPECT_EQ(control->Handle()->geometry(), Builder->rect());

    // After the window grows to 1000 wide, the layout gives the widget more than 900 of it. The
    // inner control and its page control then take the widget's exact size.
    Window->resize(1000, 700);
    Settle();
    EXPECT_GT(Builder->width(), 900);
    EXPECT_EQ(control->Width(), Builder->width());
    EXPECT_EQ(control->Height(), Builder->height());
    EXPECT_EQ(control->PageControl->Width(), Builder->width());

    // The layout keeps the widget at least at its minimum size.
    EXPECT_GE(Window->minimumSizeHint().width(), Builder->minimumSizeHint().width());
    EXPECT_GE(Window->minimumSizeHint().height(), Builder->minimumSizeHint().height());
    EXPECT_GE(Builder->sizeHint().width(), Builder->minimumSizeHint().width());
}

// The first table's position is checked right after loading into a widget only 90 pixels wide: it
// must be 10,10.
TEST_F(WidgetTest, ATableFindsAPlaceInAWidgetTooNarrowForIt) {
    VnQueryBuilderWidget narrow;
    narrow.resize(90, 300);
    narrow.show();
    Settle();
    // The query is set after show and Settle, so the widget already has its narrow size when the
    // table is placed.
    narrow.setSql(QStringLiteral("SELECT * FROM t"));
    ASSERT_NE(FirstDatasource(&narrow), nullptr);
    EXPECT_EQ(FirstDatasource(&narrow)->GetLeft(), 10);
    EXPECT_EQ(FirstDatasource(&narrow)->GetTop(), 10);
}

TEST_F(WidgetTest, AssignedSqlLoadsAtOnceAndIsAnnouncedOnce) {
    ASSERT_TRUE(Builder->setSqliteDatabase(kSampleDb));
    QSignalSpy changed(Builder, &VnQueryBuilderWidget::sqlChanged);
    QSignalSpy failed(Builder, &VnQueryBuilderWidget::sqlError);

    // The lower-case text is assigned through the property system, as Designer does. sql() then
    // gives the rewritten form, and the single sqlChanged carries that same rewritten text.
    Builder->setProperty("sql", QStringLiteral("select c.company_name from customers c where c.city = 'Berlin'"));
    const QString sql = Builder->sql();
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT c.company_name FROM customers c WHERE c.city")))
            << sql.toStdString();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), sql);
    // formattedSql differs from sql by spreading the query over several lines.
    EXPECT_TRUE(Builder->formattedSql().contains(QStringLiteral("\n")));

    // The same query again is no change.
    Builder->setSql(sql);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(WidgetTest, ChangesMadeInTheDesignerAreAnnounced) {
    ASSERT_TRUE(Builder->setSqliteDatabase(kSampleDb));
    QSignalSpy changed(Builder, &VnQueryBuilderWidget::sqlChanged);
    // What adding a table from the add-table dialog does.
    Builder->queryBuilder()->CurrentSubQuery->ActiveUnionSubQuery->AddObject("orders", "");
    // A change made in the model directly, not through setSql, still emits sqlChanged once, and
    // its text equals what sql() returns afterwards.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toString().contains(QStringLiteral("FROM orders")));
    EXPECT_EQ(changed.at(0).at(0).toString(), Builder->sql());
}

TEST_F(WidgetTest, TextThatDoesNotLoadIsReportedWithItsPositionAndChangesNothing) {
    Builder->setSql(QStringLiteral("SELECT a FROM t"));
    const QString before = Builder->sql();
    QSignalSpy changed(Builder, &VnQueryBuilderWidget::sqlChanged);
    QSignalSpy failed(Builder, &VnQueryBuilderWidget::sqlError);

    Builder->setSql(QStringLiteral("SELECT a\n  FROM t\n  WHERE a = 1 b"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("Bad SELECT statement"));
    EXPECT_EQ(failed.at(0).at(1).toInt(), 3);
    EXPECT_EQ(failed.at(0).at(2).toInt(), 15);
    // A text that fails to load keeps the earlier query and emits no sqlChanged.
    EXPECT_EQ(Builder->sql(), before);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(WidgetTest, LinkStylesComeFromThePainterRegistry) {
    // The names come in this order with "(default)" first, and a fresh widget reads back an empty
    // style.
    EXPECT_EQ(VnQueryBuilderWidget::linkStyles(), (QStringList{"(default)", "Simple", "MS SQL Style", "Access Style"}));
    EXPECT_EQ(Builder->linkStyle(), QString());

    struct Case {
        QString Assigned;
        QString Read;
        std::string PainterClass;
    };
    // The cases run in sequence on one widget, so each starts from the previous style. "(default)"
    // after Access Style, and an unknown name after Simple, both read back empty and clear
    // LinkTypeName instead of keeping the previous painter.
    for (const Case& c :
         {Case{"MS SQL Style", "MS SQL Style", "TvnQueryBuilderLinkPainterMSSQL"},
          Case{"Access Style", "Access Style", "TvnQueryBuilderLinkPainterAccess"}, Case{"(default)", "", ""},
          Case{"Simple", "Simple", "TvnQueryBuilderLinkPainterSimple"}, Case{"No Such Style", "", ""}}) {
        Builder->setProperty("linkStyle", c.Assigned);
        EXPECT_EQ(Builder->property("linkStyle").toString(), c.Read) << c.Assigned.toStdString();
        EXPECT_EQ(Builder->queryBuilder()->LinkTypeName(), c.PainterClass) << c.Assigned.toStdString();
    }
}

TEST_F(WidgetTest, ConnectingASourceReloadsTheQueryWithItsColumns) {
    // Without a source the query loads, its table without columns.
    Builder->setSql(QStringLiteral("SELECT * FROM customers"));
    ASSERT_NE(FirstDatasource(Builder), nullptr);
    // An empty rectangle for city means the table was drawn without that column, because nothing
    // supplied field names yet.
    EXPECT_TRUE(FirstDatasource(Builder)->CalcFieldRect("city", false).IsEmpty());
    EXPECT_EQ(Builder->metadataProvider(), nullptr);

    QSignalSpy changed(Builder, &VnQueryBuilderWidget::sqlChanged);
    // Connecting reloads the current query against the new source without changing its text, so no
    // sqlChanged is emitted, yet city now has a place in the table.
    ASSERT_TRUE(Builder->setSqliteDatabase(kSampleDb)) << Builder->lastConnectionError().toStdString();
    EXPECT_NE(Builder->metadataProvider(), nullptr);
    EXPECT_EQ(Builder->sql(), QStringLiteral("SELECT * FROM customers"));
    ASSERT_NE(FirstDatasource(Builder), nullptr);
    EXPECT_FALSE(FirstDatasource(Builder)->CalcFieldRect("city", false).IsEmpty());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(WidgetTest, ASourceThatCannotBeOpenedLeavesThePreviousOneConnected) {
    ASSERT_TRUE(Builder->setSqliteDatabase(kSampleDb));
    TvnBaseMetadataProvider* connected = Builder->metadataProvider();
    QTemporaryDir dir;
    struct Case {
        bool Odbc;
        QString Source;
        QString Error;
    };
    // A missing SQLite file and an unknown ODBC driver each fail and leave a recognisable fragment
    // in lastConnectionError. The provider pointer stays the one connected before.
    for (const Case& c : {Case{false, dir.filePath("missing.db"), "Cannot open database"},
                          Case{true, "Driver=NoSuchDriver;Database=x", "NoSuchDriver"}}) {
        const bool opened = c.Odbc ? Builder->setOdbcConnection(c.Source) : Builder->setSqliteDatabase(c.Source);
        EXPECT_FALSE(opened) << c.Source.toStdString();
        EXPECT_TRUE(Builder->lastConnectionError().contains(c.Error)) << Builder->lastConnectionError().toStdString();
        EXPECT_EQ(Builder->metadataProvider(), connected);
    }
    // A successful ODBC connection to the same file clears the error text, and the table loaded
    // afterwards gives order_date a column.
    ASSERT_TRUE(Builder->setOdbcConnection("Driver=SQLite3;Database=" + kSampleDb))
            << Builder->lastConnectionError().toStdString();
    EXPECT_TRUE(Builder->lastConnectionError().isEmpty());
    Builder->setSql(QStringLiteral("SELECT * FROM orders"));
    ASSERT_NE(FirstDatasource(Builder), nullptr);
    EXPECT_FALSE(FirstDatasource(Builder)->CalcFieldRect("order_date", false).IsEmpty());
}

TEST_F(WidgetTest, AProviderOfTheApplicationIsDroppedWhenItIsFreed) {
    // The callback supplies the same two field names for any table, so label gets a place in the
    // things table.
    auto* provider = TvnEventMetadataProvider::Create(nullptr);
    provider->OnGetSQLFieldNames = [](TvnBaseMetadataProvider*, const std::string&, TStrings* Names) {
        Names->Add("id");
        Names->Add("label");
    };
    Builder->setSql(QStringLiteral("SELECT * FROM things"));
    Builder->setMetadataProvider(provider);
    EXPECT_EQ(Builder->metadataProvider(), provider);
    ASSERT_NE(FirstDatasource(Builder), nullptr);
    EXPECT_FALSE(FirstDatasource(Builder)->CalcFieldRect("label", false).IsEmpty());

    // Freeing the provider from outside clears the widget's reference to it. A later load then
    // runs with no source and raises no error signal.
    provider->Free();
    EXPECT_EQ(Builder->metadataProvider(), nullptr);
    QSignalSpy failed(Builder, &VnQueryBuilderWidget::sqlError);
    Builder->setSql(QStringLiteral("SELECT * FROM others"));
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(Builder->sql(), QStringLiteral("SELECT * FROM others"));
}

}  // namespace
