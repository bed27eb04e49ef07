// A form that uic made from a .ui file using the widget, as a Qt application
// made with Designer has it.
#include <QSignalSpy>

#include "WidgetFixture.h"
#include "model/QueryBuilder.h"
#include "ui_QueryForm.h"

namespace {

using UiFormTest = WidgetFixture;

TEST_F(UiFormTest, GeneratedFormMakesTheWidgetWithItsProperties) {
    QWidget form;
    Ui::QueryForm ui;
    ui.setupUi(&form);
    form.show();
    Settle();
    ASSERT_NE(ui.queryBuilder, nullptr);
    EXPECT_EQ(ui.queryBuilder->parentWidget(), &form);
    EXPECT_EQ(ui.queryBuilder->sql(), QStringLiteral("SELECT o.order_id FROM orders o"));
    EXPECT_EQ(ui.queryBuilder->linkStyle(), QStringLiteral("MS SQL Style"));
    EXPECT_EQ(ui.queryBuilder->queryBuilder()->Width(), ui.queryBuilder->width());

    // The application connects its database afterwards and follows the query.
    ASSERT_TRUE(ui.queryBuilder->setSqliteDatabase(QStringLiteral(VNQB_SAMPLE_DB)));
    QSignalSpy changed(ui.queryBuilder, &VnQueryBuilderWidget::sqlChanged);
    ui.queryBuilder->setSql(QStringLiteral("SELECT c.city FROM customers c"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("SELECT c.city FROM customers c"));
}

}  // namespace
