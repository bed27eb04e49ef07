#pragma once
// A multi-line text editor: the text is the control's Text, lines separated
// by line feeds; OnChange runs on every edit.
#include "platform/ui/Controls.h"

class QPlainTextEdit;

class TMemo : public TWinControl {
    VN_CLASS(TMemo, TWinControl)

public:
    explicit TMemo(TComponent* AOwner);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    TNotifyHandler OnChange;

protected:
    QWidget* CreateWidget() override;
    void InitWidget() override;
    void TextChanged() override;
    void ColorChanged() override;

private:
    QPlainTextEdit* Editor() const;
    bool FReadOnly = false;
    bool FWordWrap = true;
    bool FSettingText = false;
};
