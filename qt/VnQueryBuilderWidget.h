#pragma once
// The query builder as a Qt widget: put it into any layout, give it a data
// source, and read the query from the `sql` property or follow it through
// sqlChanged. It hosts the query builder control with the SQL-92 dialect.
// This header is all a Qt application needs; the control itself is reached
// through queryBuilder() by code that uses the component library directly.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class TvnBaseMetadataProvider;
class TvnQueryBuilder;

class VnQueryBuilderWidget : public QWidget {
    Q_OBJECT
    // The query on one line, as the designer shows it. Assigning loads the
    // text at once; a text that cannot be loaded leaves the query as it was
    // and is reported through sqlError.
    Q_PROPERTY(QString sql READ sql WRITE setSql NOTIFY sqlChanged)
    // How link lines are drawn: one of linkStyles(); "" (or "(default)", or
    // a name that is no style) draws with the default painter.
    Q_PROPERTY(QString linkStyle READ linkStyle WRITE setLinkStyle)

public:
    explicit VnQueryBuilderWidget(QWidget* parent = nullptr);
    ~VnQueryBuilderWidget() override;

    QString sql() const;
    void setSql(const QString& text);
    // The query as formatted multi-line SQL.
    QString formattedSql() const;

    QString linkStyle() const;
    void setLinkStyle(const QString& style);
    // "(default)" followed by the registered link styles, in registration order.
    static QStringList linkStyles();

    // Connects the tables, views and columns of a SQLite database file (opened
    // read-only) or of an ODBC connection string. The source is opened at
    // once: true when it could be read; on failure the previous source stays
    // connected and lastConnectionError() tells why. A new source reloads the
    // current query, so its tables show the new source's columns.
    bool setSqliteDatabase(const QString& path);
    bool setOdbcConnection(const QString& connectionString);
    QString lastConnectionError() const;
    // Connects a metadata provider of the component library instead (not
    // owned; when it is freed the widget goes back to none). Null: none, so
    // the query's tables show no columns and the add-table list stays empty.
    void setMetadataProvider(TvnBaseMetadataProvider* provider);
    TvnBaseMetadataProvider* metadataProvider() const;

    // The hosted control.
    TvnQueryBuilder* queryBuilder() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After every change of the query, made by the user or by a load; carries sql().
    void sqlChanged(const QString& sql);
    // A text given to setSql was not loaded: the error's message and, for a
    // syntax error, the 1-based line and column of the failing token (0 otherwise).
    void sqlError(const QString& message, int line, int column);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Private;
    void queryUpdated();
    void useProvider(TvnBaseMetadataProvider* provider);
    bool connectSource(bool odbc, const QString& source);
    bool loadSql(const std::string& text);
    std::unique_ptr<Private> d;
};
