// The Qt Designer plug-in, loaded the way Designer loads it: what it shows in
// the widget box and the widget it makes.
#include <gtest/gtest.h>
#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>
#include <set>

#include "qt/VnQueryBuilderWidget.h"

namespace {

// The loader is static, so the plug-in library is loaded once and both tests share its instance. A
// failed load is reported through EXPECT with the loader's error text. qobject_cast then returns
// null, and each test stops on that with ASSERT_NE.
QDesignerCustomWidgetInterface* LoadPlugin() {
    static QPluginLoader loader(QStringLiteral(VNQB_DESIGNER_PLUGIN));
    QObject* instance = loader.instance();
    EXPECT_NE(instance, nullptr) << loader.errorString().toStdString();
    return qobject_cast<QDesignerCustomWidgetInterface*>(instance);
}

TEST(DesignerPluginTest, DescribesTheWidgetForTheWidgetBox) {
    QDesignerCustomWidgetInterface* plugin = LoadPlugin();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), QStringLiteral("VnQueryBuilderWidget"));
    EXPECT_EQ(plugin->group(), QStringLiteral("vnQueryBuilder"));
    EXPECT_FALSE(plugin->toolTip().isEmpty());
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("qt/VnQueryBuilderWidget.h"));
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_FALSE(plugin->icon().isNull());
    EXPECT_GE(plugin->icon().actualSize(QSize(64, 64)).width(), 32);

    // The template names the class and sets the two properties of the widget.
    QXmlStreamReader xml(plugin->domXml());
    QString widgetClass;
    std::set<QString> properties;
    // Only start elements are examined. If several widget elements appeared, the last one's class
    // would win. Property names go into a set, so duplicates collapse and their order in the
    // template does not matter.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("widget"))
            widgetClass = xml.attributes().value(QLatin1String("class")).toString();
        if (xml.name() == QLatin1String("property"))
            properties.insert(xml.attributes().value(QLatin1String("name")).toString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(widgetClass, plugin->name());
    // The set must hold exactly these three names, geometry among them.
    EXPECT_EQ(properties, (std::set<QString>{"geometry", "sql", "linkStyle"}));
}

TEST(DesignerPluginTest, MakesAWorkingWidget) {
    QDesignerCustomWidgetInterface* plugin = LoadPlugin();
    ASSERT_NE(plugin, nullptr);
    plugin->initialize(nullptr);
    EXPECT_TRUE(plugin->isInitialized());
    QWidget form;
    // The unique_ptr owns the widget, and made is destroyed before form. A QObject removes itself
    // from its parent when deleted, so form does not delete it a second time.
    std::unique_ptr<QWidget> made(plugin->createWidget(&form));
    auto* builder = qobject_cast<VnQueryBuilderWidget*>(made.get());
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->parentWidget(), &form);

    // What Designer's property editor does.
    EXPECT_TRUE(builder->setProperty("sql", QStringLiteral("select name from things")));
    // Reading the property back gives the query as printed, with keywords in capitals, not the
    // string that was assigned.
    EXPECT_EQ(builder->property("sql").toString(), QStringLiteral("SELECT name FROM things"));
    EXPECT_TRUE(builder->setProperty("linkStyle", QStringLiteral("Access Style")));
    EXPECT_EQ(builder->property("linkStyle").toString(), QStringLiteral("Access Style"));
}

}  // namespace
