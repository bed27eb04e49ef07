/*
 * Implements the standard controls on Qt widgets: a painted label, plus a bridged line edit, combo
 * box, push button and check box. Each windowed control creates its widget in CreateWidget and
 * copies its stored fields into it in InitWidget. Its setters update the field and, when FHandle
 * exists, the widget as well. Widget signals write user changes back into the fields and fire
 * events. FSettingText or FSyncing mutes those signals during programmatic updates, so an event
 * fires once per change.
 */
#include "platform/ui/StdCtrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/WidgetBridge.h"

void SetBaseColor(QWidget* widget, TColor color, QPalette::ColorRole role) {
    // A null widget is ignored, so callers may pass FHandle before a window exists.
    if (!widget) return;
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
}

// ---- TCustomLabel -------------------------------------------------------------------

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 65;
    FHeight = 17;
    FAutoSize = true;
    FControlStyle.Include(csOpaque);
}

int TCustomLabel::TextFlags() const {
    // TextShowMnemonic makes '&' underline the next character instead of being drawn.
    int flags = FShowAccelChar ? Qt::TextShowMnemonic : 0;
    flags |= FAlignment == taCenter ? Qt::AlignHCenter : FAlignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    flags |= FLayout == tlCenter ? Qt::AlignVCenter : FLayout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    flags |= FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    return flags;
}

void TCustomLabel::AdjustSize() {
    if (!FAutoSize) return;
    const QFontMetrics metrics(FFont->ToQFont());
    // Empty text is measured as one space, so an auto-sized label keeps one line of height.
    const QString text = QString::fromStdString(FText.empty() ? std::string(" ") : FText);
    // Wrapping text is laid out in the current width (at least 1) with 10000 pixels of room below,
    // so only the height follows the text. Unwrapped text gets a wide box and sets the width. The
    // height is at least one font line, so a caption that wraps to three lines takes three lines'
    // height.
    const QRect bounds = FWordWrap ? metrics.boundingRect(QRect(0, 0, std::max(1, FWidth), 10000), TextFlags(), text)
                                   : metrics.boundingRect(QRect(0, 0, 10000, 100), TextFlags(), text);
    const int width = FWordWrap ? FWidth : bounds.width();
    SetBounds(FLeft, FTop, width, std::max(bounds.height(), metrics.height()));
}

void TCustomLabel::SetAlignment(TAlignment value) {
    FAlignment = value;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
    FLayout = value;
    Invalidate();
}

// Wrapping and access-key display change the measured size, so these setters resize before
// repainting. Alignment, layout and transparency only repaint.
void TCustomLabel::SetWordWrap(bool value) {
    FWordWrap = value;
    AdjustSize();
    Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
    FTransparent = value;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
    FShowAccelChar = value;
    AdjustSize();
    Invalidate();
}

void TCustomLabel::TextChanged() {
    AdjustSize();
    Invalidate();
}

void TCustomLabel::FontChanged() {
    AdjustSize();
    Invalidate();
}

void TCustomLabel::Paint() {
    TCanvas& canvas = *Canvas();
    // A transparent label skips the fill, so only the text is painted.
    if (!FTransparent) {
        canvas.Brush().SetColor(FColor);
        canvas.FillRect(ClientRect());
    }
    QPainter* p = canvas.Handle();
    p->setFont(FFont->ToQFont());
    // Disabled labels draw in clGrayText whatever the font colour.
    p->setPen(ToQColor(FEnabled ? FFont->Color() : clGrayText));
    p->drawText(QRect(0, 0, FWidth, FHeight), TextFlags(), QString::fromStdString(FText));
}

// ---- TCustomEdit --------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 121;
    FHeight = 21;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    FControlStyle = TControlStyle{csCaptureMouse, csSetCaption, csDoubleClicks};
}

QLineEdit* TCustomEdit::Editor() const { return static_cast<QLineEdit*>(FHandle); }

QWidget* TCustomEdit::CreateWidget() {
    auto* edit = new TBridge<QLineEdit>(this, TWidgetRole::Whole);
    FClientHandle = edit;
    QObject::connect(edit, &QLineEdit::textChanged, [this](const QString& text) {
        // Skips changes made by InitWidget or TextChanged while FSettingText is set.
        if (FSettingText) return;
        CallGuarded(this, [&] {
            FText = text.toStdString();
            Change();
        });
    });
    return edit;
}

void TCustomEdit::InitWidget() {
    TWinControl::InitWidget();
    QLineEdit* edit = Editor();
    edit->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    FSettingText = true;
    edit->setText(QString::fromStdString(FText));
    FSettingText = false;
    edit->setReadOnly(FReadOnly);
    // A MaxLength of 0 or less means a limit of 32767 characters.
    edit->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
    // Any non-zero PasswordChar turns on password echo.
    edit->setEchoMode(FPasswordChar ? QLineEdit::Password : QLineEdit::Normal);
    edit->setFrame(FBorderStyle != bsNone);
    SetBaseColor(edit, FColor, QPalette::Base);
}

void TCustomEdit::TextChanged() {
    // FText is pushed only when the widget shows different text. Change fires either way, once per
    // programmatic change.
    if (FHandle && Editor()->text().toStdString() != FText) {
        FSettingText = true;
        Editor()->setText(QString::fromStdString(FText));
        FSettingText = false;
    }
    Change();
}

void TCustomEdit::ColorChanged() {
    SetBaseColor(FHandle, FColor, QPalette::Base);
    TWinControl::ColorChanged();
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

bool TCustomEdit::ContextPopupAt(TPoint screenPos) {
    // The base class handles the request first. Only if it reports nothing shown does Qt's
    // standard edit menu appear, and that menu is deleted when it closes.
    if (TWinControl::ContextPopupAt(screenPos)) return true;
    if (!FHandle) return false;
    QMenu* menu = Editor()->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QPoint(screenPos.X, screenPos.Y));
    return true;
}

void TCustomEdit::WndProc(TMessage& Message) {
    if (Message.Msg == WM_CONTEXTMENU) {
        // LParam carries the screen point as two signed 16-bit halves. A Result of 1 reports that
        // a menu was shown.
        Message.Result = ContextPopupAt(LParamToPoint(Message.LParam)) ? 1 : 0;
        return;
    }
    TWinControl::WndProc(Message);
}

void TCustomEdit::SetReadOnly(bool value) {
    FReadOnly = value;
    if (FHandle) Editor()->setReadOnly(value);
}

void TCustomEdit::SetMaxLength(int value) {
    FMaxLength = value;
    if (FHandle) Editor()->setMaxLength(value > 0 ? value : 32767);
}

void TCustomEdit::SetPasswordChar(char value) {
    FPasswordChar = value;
    if (FHandle) Editor()->setEchoMode(value ? QLineEdit::Password : QLineEdit::Normal);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
    FBorderStyle = value;
    if (FHandle) Editor()->setFrame(value != bsNone);
}

void TCustomEdit::SelectAll() {
    if (FHandle) Editor()->selectAll();
}

int TCustomEdit::SelStart() const {
    if (!FHandle) return 0;
    // With a selection this is the selection's start; otherwise it is the cursor position.
    return Editor()->hasSelectedText() ? Editor()->selectionStart() : Editor()->cursorPosition();
}

// Counts QString UTF-16 units, so a character outside the Basic Multilingual Plane counts as two.
int TCustomEdit::SelLength() const { return FHandle ? static_cast<int>(Editor()->selectedText().size()) : 0; }

void TCustomEdit::SetSelStart(int value) {
    if (FHandle) Editor()->setCursorPosition(value);
}

void TCustomEdit::SetSelLength(int value) {
    // Selects value characters from the current SelStart, so set SelStart first. SetSelStart(2)
    // followed by SetSelLength(3) selects characters 2 to 4.
    if (FHandle) Editor()->setSelection(SelStart(), value);
}

// ---- TComboBox ----------------------------------------------------------------------

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 145;
    FHeight = 21;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    FControlStyle = TControlStyle{csCaptureMouse, csSetCaption, csDoubleClicks};
    FItems = TStringList::Create();
    // Every edit of Items rebuilds the widget's list and re-validates ItemIndex.
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
}

TComboBox::~TComboBox() { FItems->Free(); }

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(FHandle); }

QWidget* TComboBox::CreateWidget() {
    auto* combo = new TBridge<QComboBox>(this, TWidgetRole::Whole);
    FClientHandle = combo;
    // A user's choice copies the item's string into FText and then fires OnSelect before OnChange.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), [this](int index) {
        if (FSyncing) return;
        CallGuarded(this, [&] {
            FItemIndex = index;
            FText = index >= 0 && index < FItems->Count() ? FItems->Strings(index) : FText;
            Select();
            Change();
        });
    });
    QObject::connect(combo, &QComboBox::editTextChanged, [this](const QString& text) {
        if (FSyncing) return;
        CallGuarded(this, [&] {
            FText = text.toStdString();
            // Typed text selects the item with the same string, or -1 when none matches.
            FItemIndex = FItems->IndexOf(FText);
            Change();
        });
    });
    return combo;
}

void TComboBox::InitWidget() {
    TWinControl::InitWidget();
    QComboBox* combo = Combo();
    combo->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    FSyncing = true;
    // csDropDownList gives a list-only combo; the other styles are editable. FSyncing mutes any
    // signal this reconfiguration emits.
    combo->setEditable(FStyle != csDropDownList);
    combo->setMaxVisibleItems(FDropDownCount);
    FSyncing = false;
    SetBaseColor(combo, FColor, QPalette::Base);
    ItemsChanged();
}

void TComboBox::ItemsChanged() {
    // An index beyond a shrunken list is dropped. Index 3 becomes -1 once Items falls to two
    // strings.
    if (FItemIndex >= FItems->Count()) FItemIndex = -1;
    if (!FHandle) return;
    QComboBox* combo = Combo();
    FSyncing = true;
    // The widget is refilled from scratch, and then its selection and edit text are restored.
    combo->clear();
    for (int i = 0; i < FItems->Count(); ++i) combo->addItem(QString::fromStdString(FItems->Strings(i)));
    combo->setCurrentIndex(FItemIndex);
    if (combo->isEditable()) combo->setEditText(QString::fromStdString(FText));
    FSyncing = false;
}

void TComboBox::SetItemIndex(int value) {
    // Out-of-range values become -1 with empty text, so SetItemIndex(5) on three items gives -1
    // and "". Neither OnChange nor OnSelect fires here.
    if (value < -1 || value >= FItems->Count()) value = -1;
    FItemIndex = value;
    FText = value >= 0 ? FItems->Strings(value) : std::string();
    if (FHandle) {
        FSyncing = true;
        Combo()->setCurrentIndex(value);
        if (Combo()->isEditable()) Combo()->setEditText(QString::fromStdString(FText));
        FSyncing = false;
    }
}

void TComboBox::SetStyle(TComboBoxStyle value) {
    FStyle = value;
    // InitWidget is rerun on the live widget to switch its editability.
    if (FHandle) InitWidget();
}

void TComboBox::SetDropDownCount(int value) {
    FDropDownCount = value;
    if (FHandle) Combo()->setMaxVisibleItems(value);
}

void TComboBox::TextChanged() {
    // FText picks the matching item. An editable combo shows the text itself, while a list-only
    // combo selects the matching index, or -1 when none matches.
    FItemIndex = FItems->IndexOf(FText);
    if (FHandle) {
        FSyncing = true;
        if (Combo()->isEditable())
            Combo()->setEditText(QString::fromStdString(FText));
        else
            Combo()->setCurrentIndex(FItemIndex);
        FSyncing = false;
    }
}

void TComboBox::ColorChanged() {
    SetBaseColor(FHandle, FColor, QPalette::Base);
    TWinControl::ColorChanged();
}

void TComboBox::Change() {
    if (OnChange) OnChange(this);
}

void TComboBox::Select() {
    if (OnSelect) OnSelect(this);
}

// ---- TButton --------------------------------------------------------------------------

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
    FTabStop = true;
    FControlStyle = TControlStyle{csSetCaption, csDoubleClicks};
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
    FWidth = 75;
    FHeight = 25;
    FColor = clBtnFace;
    FParentColor = false;
}

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(FHandle); }

QWidget* TButton::CreateWidget() {
    auto* button = new TBridge<QPushButton>(this, TWidgetRole::Whole);
    FClientHandle = button;
    QObject::connect(button, &QPushButton::clicked, [this] { CallGuarded(this, [&] { Click(); }); });
    return button;
}

void TButton::InitWidget() {
    TWinControl::InitWidget();
    Button()->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    Button()->setText(QString::fromStdString(FText));
    Button()->setDefault(FDefault);
    // Auto-default is off, so focus alone does not make a button default in Qt. Enter reaches
    // buttons through CM_DIALOGKEY instead.
    Button()->setAutoDefault(false);
}

void TButton::TextChanged() {
    if (FHandle) Button()->setText(QString::fromStdString(FText));
}

void TButton::SetDefault(bool value) {
    FDefault = value;
    if (FHandle) Button()->setDefault(value);
}

void TButton::Click() {
    // The parent form's ModalResult is set before TButtonControl::Click runs, so handlers of this
    // click already see it.
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
    TButtonControl::Click();
}

void TButton::WndProc(TMessage& Message) {
    if (Message.Msg == CM_DIALOGKEY) {
        const auto key = static_cast<uint16_t>(Message.WParam);
        const bool focused = Focused();
        // Enter clicks the default or focused button and Escape clicks the cancel button, only
        // while the button is shown and enabled. A Result of 1 marks the key as handled. Other
        // CM_DIALOGKEY messages return without base processing.
        if (((key == VK_RETURN && (FDefault || focused)) || (key == VK_ESCAPE && FCancel)) && Showing() && FEnabled) {
            Click();
            Message.Result = 1;
        }
        return;
    }
    TButtonControl::WndProc(Message);
}

// ---- TCheckBox ------------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    FWidth = 97;
    FHeight = 17;
}

QCheckBox* TCheckBox::Box() const { return static_cast<QCheckBox*>(FHandle); }

QWidget* TCheckBox::CreateWidget() {
    auto* box = new TBridge<QCheckBox>(this, TWidgetRole::Whole);
    FClientHandle = box;
    QObject::connect(box, &QCheckBox::clicked, [this] {
        CallGuarded(this, [&] {
            const Qt::CheckState qt = Box()->checkState();
            // The user's click is read back from Qt before Click fires, so handlers see the new
            // State.
            FState = qt == Qt::Checked ? cbChecked : qt == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
            Click();
        });
    });
    return box;
}

void TCheckBox::InitWidget() {
    TWinControl::InitWidget();
    QCheckBox* box = Box();
    box->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    box->setText(QString::fromStdString(FText));
    box->setTristate(FAllowGrayed);
    box->setCheckState(FState == cbChecked ? Qt::Checked : FState == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    // taLeftJustify puts the caption to the left of the box by reversing the layout direction.
    box->setLayoutDirection(FAlignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::TextChanged() {
    if (FHandle) Box()->setText(QString::fromStdString(FText));
}

void TCheckBox::SetState(TCheckBoxState value) {
    // An unchanged state fires no Click.
    if (value == FState) return;
    FState = value;
    if (FHandle) {
        // Signals are blocked while the widget is updated, so only the Click below reports the
        // change.
        const QSignalBlocker block(Box());
        // Tristate is also turned on for cbGrayed, so the widget can show that state even without
        // AllowGrayed.
        Box()->setTristate(FAllowGrayed || value == cbGrayed);
        Box()->setCheckState(value == cbChecked  ? Qt::Checked
                             : value == cbGrayed ? Qt::PartiallyChecked
                                                 : Qt::Unchecked);
    }
    Click();
}

void TCheckBox::SetAlignment(TAlignment value) {
    FAlignment = value;
    if (FHandle) Box()->setLayoutDirection(value == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}
