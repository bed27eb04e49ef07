/*
 * Sets up the application singleton and the Qt application that backs it, and routes exceptions
 * from event handling to a replaceable error sink. TApplicationRef creates one TApplication on
 * first use. CallGuarded and TGuiApplication::notify both catch exceptions and pass them to
 * HandleException, which chooses between OnException and ShowException. A depth counter raised by
 * TDispatchGuard tracks nested handlers, and ProcessMessages flushes deferred deletions only when
 * that depth is zero. TGuiApplication fixes the style, palette, font and effects at startup, and
 * destroys the application's components before the QApplication goes away.
 */
#include "platform/ui/Application.h"

#include <QDesktopServices>
#include <QFont>
#include <QMessageBox>
#include <QPalette>
#include <QStyleFactory>
#include <QUrl>
#include <cstdio>
#include <exception>

#include "platform/ui/Colors.h"
#include "platform/ui/DispatchGuard.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GraphicsObjects.h"

namespace {

// Number of TDispatchGuard objects alive; nonzero while a guarded handler is on the stack.
int gDispatchDepth = 0;

// Always writes to stderr; a dialog appears only when a Qt application exists and the platform is
// not offscreen, so headless runs never show a box.
void DefaultErrorSink(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!qApp || QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    // The box opens non-modally and deletes itself on close, so the sink returns at once instead
    // of running a nested event loop.
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromStdString(Application->Title()),
                                QString::fromStdString(message), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Palette roles map onto the TColor system colors, so Qt-drawn widgets match custom-painted ones.
// Calls without a group set every group; the Disabled group then overrides only the three text
// roles.
QPalette FixedPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    palette.setColor(QPalette::WindowText, ToQColor(clWindowText));
    palette.setColor(QPalette::Base, ToQColor(clWindow));
    palette.setColor(QPalette::AlternateBase, ToQColor(clBtnFace));
    palette.setColor(QPalette::Text, ToQColor(clWindowText));
    palette.setColor(QPalette::Button, ToQColor(clBtnFace));
    palette.setColor(QPalette::ButtonText, ToQColor(clBtnText));
    palette.setColor(QPalette::Highlight, ToQColor(clHighlight));
    palette.setColor(QPalette::HighlightedText, ToQColor(clHighlightText));
    palette.setColor(QPalette::Light, ToQColor(clBtnHighlight));
    palette.setColor(QPalette::Midlight, ToQColor(cl3DLight));
    palette.setColor(QPalette::Mid, ToQColor(clBtnShadow));
    palette.setColor(QPalette::Dark, ToQColor(clBtnShadow));
    palette.setColor(QPalette::Shadow, ToQColor(cl3DDkShadow));
    palette.setColor(QPalette::ToolTipBase, ToQColor(clInfoBk));
    palette.setColor(QPalette::ToolTipText, ToQColor(clInfoText));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGrayText));
    return palette;
}

}  // namespace

// The depth rises for exactly the guard's lifetime, including when an exception unwinds through
// it.
TDispatchGuard::TDispatchGuard() { ++gDispatchDepth; }
TDispatchGuard::~TDispatchGuard() { --gDispatchDepth; }

int EventDispatchDepth() { return gDispatchDepth; }

// A function-local static, so exactly one instance is created, with a null owner, on first access.
TApplication* TApplicationRef::operator->() const {
    static TApplication* const instance = TApplication::Create(nullptr);
    return instance;
}

TApplicationRef::operator TApplication*() const { return operator->(); }

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), FErrorSink(DefaultErrorSink) {}

void TApplication::ResetErrorSink() { FErrorSink = DefaultErrorSink; }

// With depth above zero, objects queued by deleteLater are not flushed here, so a handler that
// pumps messages cannot delete objects its callers still use.
void TApplication::ProcessMessages() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (gDispatchDepth == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::HandleMessage() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Call only from inside a catch block; with no active exception it does nothing. Rethrowing
// classifies the exception in one place: EAbort is swallowed silently.
void TApplication::HandleException(TObject* Sender) {
    if (!std::current_exception()) return;
    try {
        throw;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown exception");
    }
}

void TApplication::ShowException(const std::string& message) {
    if (FErrorSink) FErrorSink(message);
}

// An installed opener replaces the desktop service entirely; otherwise fromUserInput turns a plain
// path or bare host name into a URL.
void TApplication::ShellOpen(const std::string& target) {
    if (FShellOpener) {
        FShellOpener(target);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(target)));
}

// FreeNotification makes Notification clear FMainForm when the form is destroyed; the old form's
// subscription is removed first.
void TApplication::SetMainForm(TCustomForm* form) {
    if (form == FMainForm) return;
    if (FMainForm) RemoveFreeNotification(FMainForm);
    FMainForm = form;
    if (form) FreeNotification(form);
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent == FMainForm) FMainForm = nullptr;
    inherited::Notification(AComponent, Operation);
}

// Exceptions from the handler go to HandleException and never escape into Qt's signal machinery.
void CallGuarded(TObject* sender, const std::function<void()>& handler) {
    TDispatchGuard guard;
    try {
        handler();
    } catch (...) {
        Application->HandleException(sender);
    }
}

TGuiApplication::TGuiApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(FixedPalette());
    TFont defaultFont;
    setFont(defaultFont.ToQFont());
    setEffectEnabled(Qt::UI_AnimateMenu, false);
    setEffectEnabled(Qt::UI_FadeMenu, false);
    setEffectEnabled(Qt::UI_AnimateCombo, false);
    setEffectEnabled(Qt::UI_AnimateTooltip, false);
    setEffectEnabled(Qt::UI_FadeTooltip, false);
    // Caption bars show whether the focus is inside their form.
    connect(this, &QApplication::focusChanged, this, [](QWidget* old, QWidget* now) {
        // Both the widget losing focus and the one gaining it are walked up to every enclosing
        // form, so both captions repaint; forms without a native handle are skipped.
        for (QWidget* w : {old, now})
            for (TControl* c = FindControl(w); c; c = c->Parent())
                if (auto* form = dynamic_cast<TCustomForm*>(c); form && form->HandleAllocated())
                    form->Handle()->update();
    });
}

TGuiApplication::~TGuiApplication() {
    // Components are destroyed while the QApplication still exists, and the deletions they queue
    // are delivered before its destructor runs.
    Application->DestroyComponents();
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TGuiApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The exception is reported and the event counts as not handled.
        Application->HandleException(nullptr);
        return false;
    }
}
