/*
 * Sets up a shown 400x300 form for each test, collecting error messages into Errors and clearing
 * the modal hook, then frees the form afterwards. The input helpers build Qt mouse and key events
 * and deliver them at once with QApplication::sendEvent to the control's client widget, so a test
 * can check results as soon as a helper returns. Click is a press then a release at one point, and
 * DoubleClick follows a click with a double-click event and a second release.
 */
#include "UiFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Messages are processed after Show so the form is on screen before a test places controls on it.
void UiFixture::SetUp() {
    Application->SetErrorSink([this](const std::string& message) { Errors.push_back(message); });
    Application->SetModalHook(nullptr);
    Form = TForm::Create(nullptr);
    Form->SetBounds(100, 100, 400, 300);
    Form->SetCaption("Test");
    Form->Show();
    Application->ProcessMessages();
}

void UiFixture::TearDown() {
    // The form is freed first, and pending messages are processed before the hook and error sink
    // are reset.
    FreeAndNil(Form);
    Application->ProcessMessages();
    Application->SetModalHook(nullptr);
    Application->ResetErrorSink();
}

namespace {

// p is in the control's client coordinates; it becomes the event's local position, and
// ClientToScreen(p) gives the global one.
void SendMouse(TWinControl* control, QEvent::Type type, TPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QWidget* widget = control->ClientHandle();
    const QPointF local(p.X, p.Y);
    const TPoint screen = control->ClientToScreen(p);
    QMouseEvent event(type, local, QPointF(screen.X, screen.Y), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

void UiFixture::Press(TWinControl* control, TPoint p, Qt::MouseButton button) {
    // For a press, the held-buttons state already includes the pressed button.
    SendMouse(control, QEvent::MouseButtonPress, p, button, button);
}

void UiFixture::Move(TWinControl* control, TPoint p, Qt::MouseButtons buttons) {
    // A move changes no button and carries only the buttons still held.
    SendMouse(control, QEvent::MouseMove, p, Qt::NoButton, buttons);
}

void UiFixture::Release(TWinControl* control, TPoint p, Qt::MouseButton button) {
    // After a release no buttons are held, so the held-buttons state is empty.
    SendMouse(control, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

void UiFixture::Click(TWinControl* control, TPoint p, Qt::MouseButton button) {
    Press(control, p, button);
    Release(control, p, button);
}

// Press, release, double-click, release is the order of a real double click.
void UiFixture::DoubleClick(TWinControl* control, TPoint p) {
    Click(control, p);
    SendMouse(control, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    Release(control, p);
}

void UiFixture::Key(TWinControl* control, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(control->ClientHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(control->ClientHandle(), &release);
}
