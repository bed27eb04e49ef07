// The query builder widget in a Qt window, with the query it builds shown below it.
// Usage: qt-embed [database.sqlite] [--screenshot picture.png]
#include <QApplication>
#include <QPlainTextEdit>
#include <QSplitter>
#include <cstdio>

#include <qt/VnQueryBuilderWidget.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QSplitter window(Qt::Vertical);
    auto* builder = new VnQueryBuilderWidget(&window);
    auto* text = new QPlainTextEdit(&window);
    // Each SQL change replaces the text pane with the widget's formatted query. An error replaces
    // it with the message and its line and column.
    QObject::connect(builder, &VnQueryBuilderWidget::sqlChanged, text,
                     [=] { text->setPlainText(builder->formattedSql()); });
    QObject::connect(builder, &VnQueryBuilderWidget::sqlError, text, [=](const QString& message, int line, int col) {
        text->setPlainText(QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(col));
    });
    // A first argument that is not an option is opened as the SQLite file. A failed open prints
    // the reason and exits with 1.
    if (args.size() > 1 && !args[1].startsWith("--") && !builder->setSqliteDatabase(args[1])) {
        std::fprintf(stderr, "%s\n", qPrintable(builder->lastConnectionError()));
        return 1;
    }
    builder->setSql(
            "SELECT c.company_name, o.order_date FROM customers c INNER JOIN orders o "
            "ON o.customer_id = c.customer_id ORDER BY o.order_date");
    // The builder, at index 0, takes the splitter's spare height over the text pane.
    window.setStretchFactor(0, 3);
    window.resize(960, 680);
    window.show();
    // Without --screenshot the event loop runs as usual. With it, pending events are processed
    // once, the query is printed, and the window is saved to the path that follows the option.
    const qsizetype shot = args.indexOf("--screenshot");
    if (shot < 0) return app.exec();
    QApplication::processEvents();
    std::printf("%s\n", qPrintable(builder->sql()));
    // The exit code is 0 only when the picture was saved and the query is not empty.
    return window.grab().save(args.value(shot + 1)) && !builder->sql().isEmpty() ? 0 : 1;
}
