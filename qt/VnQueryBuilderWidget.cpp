#include "qt/VnQueryBuilderWidget.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <exception>
#include <mutex>

#include "designer/DesignerRegistration.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "dialogs/AddObjectForm.h"
#include "dialogs/PropertiesFormsRegistration.h"
#include "metadata/EventMetadataProvider.h"
#include "metadata/SourceMetadataProvider.h"
#include "model/LinkPainter.h"
#include "model/QueryBuilder.h"
#include "model/SQLBuilderPlainText.h"
#include "parser/SQLError.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"

namespace {

// The designer's control classes, painters and dialogs, made known once per process.
void RegisterOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterDesigner();
        RegisterAddObjectForm();
        RegisterPropertiesForms();
    });
}

// Owns the widget's components and hears when a provider connected from
// outside is freed.
class TWidgetComponents : public TComponent {
    VN_CLASS(TWidgetComponents, TComponent)

public:
    using TComponent::TComponent;
    TEvent<void(TComponent* Freed)> OnRemoved;

    void Notification(TComponent* AComponent, TOperation Operation) override {
        if (Operation == opRemove && OnRemoved) OnRemoved(AComponent);
        inherited::Notification(AComponent, Operation);
    }
};

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

struct VnQueryBuilderWidget::Private {
    TWidgetComponents* Components = nullptr;
    TvnQueryBuilder* Control = nullptr;
    TvnSQLBuilderPlainText* Formatted = nullptr;
    // Answers every question with nothing while no source is connected, so a
    // query still loads (its tables without columns).
    TvnEventMetadataProvider* NoSource = nullptr;
    // The connected provider (null for none) and, for a source the widget
    // opened, the component that owns that provider and its connection.
    TvnBaseMetadataProvider* Provider = nullptr;
    TComponent* SourceComponents = nullptr;
    QString ConnectionError;
    // The text of the empty query, which a new source has no reason to reload.
    std::string EmptySql;
    // The text sqlChanged carried last; a change notice with the same text says nothing.
    QString ReportedSql;
    // Set while a new source reloads the query: the load's steps are not reported one by one.
    bool Reloading = false;
};

VnQueryBuilderWidget::VnQueryBuilderWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    RegisterOnce();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->Components = TWidgetComponents::Create(nullptr);
    d->Components->OnRemoved = [this](TComponent* Freed) {
        if (Freed == d->Provider) {
            d->Provider = nullptr;
            d->Control->SetMetadataProvider(d->NoSource);
        }
    };
    d->Control = TvnQueryBuilder::Create(d->Components);
    d->Control->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(d->Components));
    d->NoSource = TvnEventMetadataProvider::Create(d->Components);
    d->Control->SetMetadataProvider(d->NoSource);
    d->Formatted = TvnSQLBuilderPlainText::Create(d->Components);
    d->Formatted->OnSQLUpdated = [this](TObject*) { queryUpdated(); };
    d->Formatted->SetQueryBuilder(d->Control);
    d->EmptySql = d->Control->GetSQL();
    d->ReportedSql = sql();
    d->Control->SetBounds(0, 0, width(), height());
}

VnQueryBuilderWidget::~VnQueryBuilderWidget() {
    // The control's widget goes before Qt deletes this widget's children.
    d->Components->OnRemoved = nullptr;
    d->Components->Free();
    if (d->SourceComponents) d->SourceComponents->Free();
}

TvnQueryBuilder* VnQueryBuilderWidget::queryBuilder() const { return d->Control; }

QString VnQueryBuilderWidget::sql() const { return FromUtf8(d->Control->GetSQL()); }

QString VnQueryBuilderWidget::formattedSql() const { return FromUtf8(d->Formatted->GetSQL()); }

void VnQueryBuilderWidget::setSql(const QString& text) { loadSql(Utf8(text)); }

bool VnQueryBuilderWidget::loadSql(const std::string& text) {
    // Without an error handler on the control, a failed load raises the error
    // itself, which carries the position of a syntax error.
    try {
        d->Control->LoadSQL(text);
        return true;
    } catch (const EvnSQLError& error) {
        emit sqlError(FromUtf8(error.Message()), error.Line, error.Col);
    } catch (const Exception& error) {
        emit sqlError(FromUtf8(error.Message()), 0, 0);
    } catch (const std::exception& error) {
        emit sqlError(QString::fromUtf8(error.what()), 0, 0);
    }
    return false;
}

void VnQueryBuilderWidget::queryUpdated() {
    if (d->Reloading) return;
    const QString text = sql();
    if (text == d->ReportedSql) return;
    d->ReportedSql = text;
    emit sqlChanged(text);
}

QString VnQueryBuilderWidget::linkStyle() const {
    TvnQueryBuilderLinkPainter* painter = d->Control->LinkType();
    return painter ? FromUtf8(painter->PainterStyle()) : QString();
}

void VnQueryBuilderWidget::setLinkStyle(const QString& style) {
    if (style == linkStyle()) return;
    d->Control->SetLinkPainter(GetPaintersList().CreateByUserName(Utf8(style), d->Control));
}

QStringList VnQueryBuilderWidget::linkStyles() {
    RegisterOnce();
    QStringList styles{QStringLiteral("(default)")};
    GetPaintersList().GetUserNames([&](const std::string& name) { styles.append(FromUtf8(name)); });
    return styles;
}

bool VnQueryBuilderWidget::setSqliteDatabase(const QString& path) { return connectSource(false, path); }

bool VnQueryBuilderWidget::setOdbcConnection(const QString& connectionString) {
    return connectSource(true, connectionString);
}

QString VnQueryBuilderWidget::lastConnectionError() const { return d->ConnectionError; }

bool VnQueryBuilderWidget::connectSource(bool odbc, const QString& source) {
    TComponent* components = TComponent::Create(nullptr);
    TvnBaseMetadataProvider* provider = nullptr;
    try {
        provider = OpenMetadataProvider(components, odbc, Utf8(source));
        // Listing the tables opens the source now, so that a wrong one fails here.
        TStringList names;
        provider->GetTableNames(&names, false);
    } catch (const std::exception& error) {
        components->Free();
        d->ConnectionError = QString::fromUtf8(error.what());
        if (auto* own = dynamic_cast<const Exception*>(&error)) d->ConnectionError = FromUtf8(own->Message());
        return false;
    }
    d->ConnectionError.clear();
    TComponent* previous = d->SourceComponents;
    d->SourceComponents = components;
    useProvider(provider);
    if (previous) previous->Free();
    return true;
}

void VnQueryBuilderWidget::setMetadataProvider(TvnBaseMetadataProvider* provider) {
    if (provider == d->Provider) return;
    TComponent* previous = d->SourceComponents;
    d->SourceComponents = nullptr;
    useProvider(provider);
    if (previous) previous->Free();
}

TvnBaseMetadataProvider* VnQueryBuilderWidget::metadataProvider() const { return d->Provider; }

void VnQueryBuilderWidget::useProvider(TvnBaseMetadataProvider* provider) {
    if (d->Provider) d->Provider->RemoveFreeNotification(d->Components);
    d->Provider = provider;
    if (provider) provider->FreeNotification(d->Components);
    d->Control->SetMetadataProvider(provider ? provider : d->NoSource);
    // The tables of the query fetch their columns when they are loaded: load
    // the query again through the empty statement, so that it really loads.
    const std::string text = d->Control->GetSQL();
    if (text == d->EmptySql) return;
    d->Reloading = true;
    loadSql("");
    loadSql(text);
    d->Reloading = false;
    queryUpdated();
}

QSize VnQueryBuilderWidget::sizeHint() const { return {720, 480}; }

QSize VnQueryBuilderWidget::minimumSizeHint() const { return {240, 180}; }

void VnQueryBuilderWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The designer's windows are built when the widget first shows, at the
    // size its layout gave it: the panes take their first sizes from it.
    d->Control->SetBounds(0, 0, width(), height());
    d->Control->SetParentWindow(this);
}

void VnQueryBuilderWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d->Control->SetBounds(0, 0, width(), height());
}
