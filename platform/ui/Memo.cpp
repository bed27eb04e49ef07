/*
 * Backs TMemo with a bridged QPlainTextEdit and keeps FText in step with it in both directions.
 * User edits copy the widget's text into FText and fire OnChange. A programmatic text change
 * pushes FText to the widget with FSettingText set, so the widget's own signal does not report the
 * same change a second time.
 */
#include "platform/ui/Memo.h"

#include <QPlainTextEdit>

#include "platform/ui/Application.h"
#include "platform/ui/WidgetBridge.h"

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 185;
    FHeight = 89;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    FControlStyle = TControlStyle{csCaptureMouse, csSetCaption, csDoubleClicks};
}

// Valid only while FHandle holds the widget made by CreateWidget.
QPlainTextEdit* TMemo::Editor() const { return static_cast<QPlainTextEdit*>(FHandle); }

QWidget* TMemo::CreateWidget() {
    auto* edit = new TBridge<QPlainTextEdit>(this, TWidgetRole::Whole);
    FClientHandle = edit;
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this, edit] {
        if (FSettingText) return;
        CallGuarded(this, [&] {
            FText = edit->toPlainText().toStdString();
            if (OnChange) OnChange(this);
        });
    });
    return edit;
}

void TMemo::InitWidget() {
    TWinControl::InitWidget();
    QPlainTextEdit* edit = Editor();
    edit->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // Loading the stored text must not fire OnChange, so the text-changed handler is muted around
    // it.
    FSettingText = true;
    edit->setPlainText(QString::fromStdString(FText));
    FSettingText = false;
    edit->setReadOnly(FReadOnly);
    edit->setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    SetBaseColor(edit, FColor, QPalette::Base);
}

void TMemo::TextChanged() {
    // The widget is rewritten only when its text differs, which avoids resetting the editor when
    // both already match. OnChange fires either way.
    if (FHandle && Editor()->toPlainText().toStdString() != FText) {
        FSettingText = true;
        Editor()->setPlainText(QString::fromStdString(FText));
        FSettingText = false;
    }
    if (OnChange) OnChange(this);
}

void TMemo::ColorChanged() {
    SetBaseColor(FHandle, FColor, QPalette::Base);
    TWinControl::ColorChanged();
}

void TMemo::SetReadOnly(bool value) {
    FReadOnly = value;
    if (FHandle) Editor()->setReadOnly(value);
}

void TMemo::SetWordWrap(bool value) {
    FWordWrap = value;
    if (FHandle) Editor()->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
