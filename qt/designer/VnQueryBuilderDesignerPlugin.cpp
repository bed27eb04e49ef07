/*
 * Answers Qt Designer's questions about VnQueryBuilderWidget with fixed values: the class name,
 * widget box group, tool tip, help text, header to include and a resource icon. createWidget
 * builds a fresh widget parented to the form being edited. initialize ignores the form editor it
 * is given and only sets the flag that isInitialized reports. domXml gives every new instance a
 * 640 by 420 geometry and lists sql and linkStyle with empty strings; per the widget's own rules,
 * an empty linkStyle draws with the default painter.
 */
#include "qt/designer/VnQueryBuilderDesignerPlugin.h"

#include <QIcon>

#include "qt/VnQueryBuilderWidget.h"

VnQueryBuilderDesignerPlugin::VnQueryBuilderDesignerPlugin(QObject* parent) : QObject(parent) {}

QString VnQueryBuilderDesignerPlugin::name() const { return QStringLiteral("VnQueryBuilderWidget"); }

QString VnQueryBuilderDesignerPlugin::group() const { return QStringLiteral("vnQueryBuilder"); }

QString VnQueryBuilderDesignerPlugin::toolTip() const { return QStringLiteral("Visual SQL query builder"); }

QString VnQueryBuilderDesignerPlugin::whatsThis() const {
    return QStringLiteral(
            "Builds a SELECT statement with the mouse: tables as windows, joins as lines, output "
            "columns in a grid. Read the query from the sql property or its sqlChanged signal.");
}

QString VnQueryBuilderDesignerPlugin::includeFile() const { return QStringLiteral("qt/VnQueryBuilderWidget.h"); }

QIcon VnQueryBuilderDesignerPlugin::icon() const { return QIcon(QStringLiteral(":/vnQueryBuilder/designer/icon.png")); }

bool VnQueryBuilderDesignerPlugin::isContainer() const { return false; }

// Not a container, so Designer lets no child widgets be dropped onto it.
QWidget* VnQueryBuilderDesignerPlugin::createWidget(QWidget* parent) { return new VnQueryBuilderWidget(parent); }

bool VnQueryBuilderDesignerPlugin::isInitialized() const { return FInitialized; }

void VnQueryBuilderDesignerPlugin::initialize(QDesignerFormEditorInterface*) { FInitialized = true; }

// The widget name "queryBuilder" here becomes the object name of the first instance placed on a
// form.
QString VnQueryBuilderDesignerPlugin::domXml() const {
    return QStringLiteral(
            "<ui language=\"c++\">\n"
            " <widget class=\"VnQueryBuilderWidget\" name=\"queryBuilder\">\n"
            "  <property name=\"geometry\">\n"
            "   <rect><x>0</x><y>0</y><width>640</width><height>420</height></rect>\n"
            "  </property>\n"
            "  <property name=\"sql\"><string/></property>\n"
            "  <property name=\"linkStyle\"><string/></property>\n"
            " </widget>\n"
            "</ui>\n");
}
