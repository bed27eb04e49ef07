// Many widgets made and destroyed in one application, each in a layout with
// a database connected and a query loaded; and a window deleted while the
// keyboard focus is inside the widget.
#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "WidgetFixture.h"
#include "model/QueryBuilder.h"
#include "qt/VnQueryBuilderWidget.h"

namespace {

using WidgetLifetimeTest = WidgetFixture;

TEST_F(WidgetLifetimeTest, FiftyWidgetsComeAndGoInALayout) {
    const QString query = QStringLiteral(
            "SELECT o.order_id, c.company_name FROM orders o INNER JOIN customers c ON o.customer_id = "
            "c.customer_id");
    std::string printed;
    for (int round = 0; round < 50; ++round) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* builder = new VnQueryBuilderWidget;
        layout->addWidget(builder);
        window.resize(600 + round, 400);
        window.show();
        ASSERT_TRUE(builder->setSqliteDatabase(QStringLiteral(VNQB_SAMPLE_DB))) << round;
        builder->setSql(query);
        Settle();
        window.resize(500, 300 + round);
        Settle();
        // Every round prints the query as the first one did.
        if (round == 0) printed = builder->sql().toStdString();
        ASSERT_EQ(builder->sql().toStdString(), printed) << round;
        ASSERT_EQ(builder->queryBuilder()->Width(), builder->width()) << round;
    }
    EXPECT_NE(printed.find("INNER JOIN"), std::string::npos) << printed;
}

TEST_F(WidgetLifetimeTest, WindowDeletedWithTheFocusInsideTheWidget) {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    auto* builder = new VnQueryBuilderWidget;
    layout->addWidget(builder);
    window->show();
    builder->setSql(QStringLiteral("SELECT * FROM t"));
    Settle();
    QPointer<QWidget> inner = builder->queryBuilder()->Handle();
    QApplication::setActiveWindow(window.get());
    inner->setFocus();
    ASSERT_TRUE(inner->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == inner);
    window.reset();
    Settle();
    EXPECT_TRUE(inner.isNull());
}

}  // namespace
