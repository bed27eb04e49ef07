#pragma once
// The demo's main window: the query builder filling the form, and below it
// the SQL pane that shows the query's text after every change. Text edited
// in the pane goes back to the designer with "Apply" (or Ctrl+Enter); a text
// that cannot be loaded is reported under the pane and the query stays.
#include <string>

#include "platform/ui/Forms.h"

class TButton;
class TLabel;
class TMemo;
class TPanel;
class TvnQueryBuilder;
class TvnSQLBuilderPlainText;

class TDemoForm : public TForm {
    VN_CLASS(TDemoForm, TForm)

public:
    explicit TDemoForm(TComponent* AOwner);

    // Gives the designer a query, as if it was typed into the pane and applied.
    void AssignSQL(const std::string& Text);
    // Shows the page of a sub-query (0: the main query); false when there is none.
    bool ShowPage(int Index);

    TvnQueryBuilder* QueryBuilder = nullptr;
    TvnSQLBuilderPlainText* SQLText = nullptr;
    TMemo* SQLPane = nullptr;
    TLabel* Status = nullptr;

private:
    void ApplyPane();
    void KeyDownInPane(uint16_t& Key, TShiftState Shift);
    TPanel* FBottom = nullptr;
    TButton* FApply = nullptr;
};
