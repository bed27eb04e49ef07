// The user's part in the dialogs the steps open, played on every pass of the
// modal loop: the add-object dialog adds tables, the properties dialogs get
// random edits and then OK or Cancel, any other dialog is cancelled. A dialog
// that refuses to close (it shows why) gets Cancel on its next pass. What a
// cancelled properties dialog was given must not reach the query.
#include "MonkeyFixture.h"
#include "dialogs/AddObjectForm.h"
#include "dialogs/DatasourcePropsForm.h"
#include "dialogs/LinkPropsForm.h"
#include "platform/ui/ComCtrls.h"

namespace {

constexpr uint16_t kEscape = 0x1B;

void Cancel(TCustomForm& Form) {
    if (!Form.DialogKey(kEscape)) Form.SetModalResult(mrCancel);
}

}  // namespace

void MonkeyTest::PlayDialog(TCustomForm& Form) {
    const int pass = DialogPasses[&Form]++;
    if (pass > 0) {
        Log("  the dialog stayed open: Cancel");
        Cancel(Form);
        if (Form.ModalResult() == mrNone) Form.SetModalResult(mrCancel);
        DialogPasses.erase(&Form);
        return;
    }
    // A cell edit left open in the grid is committed when the dialog takes
    // the focus: what a cancelled dialog must keep is the SQL it opened on.
    SQLBefore = Builder->GetSQL();
    if (auto* add = dynamic_cast<TvnAddObjectForm*>(&Form)) {
        if (Chance(3)) add->cbAddFK->SetChecked(!add->cbAddFK->Checked());
        const int additions = Below(4);
        for (int i = 0; i < additions && add->ModalResult() == mrNone; ++i) {
            TListView* list = add->lViews->Items().Count() > 0 && Chance(4) ? add->lViews : add->lTables;
            if (list->Items().Count() == 0) continue;
            TListItem* entry = list->Items().Item(Below(list->Items().Count()));
            list->SetItemFocused(entry);
            Log("  add " + entry->Caption() + (add->cbAddFK->Checked() ? " with its keys" : ""));
            if (Chance(2))
                add->bAdd->Click();
            else
                list->OnDblClick(list);  // as a double click delivers it
        }
        if (add->ModalResult() == mrNone) add->bClose->Click();
    } else if (auto* link = dynamic_cast<TvnLinkPropsForm*>(&Form)) {
        std::string log = "  in the link dialog:";
        if (Chance(2)) {
            link->cbAllFromLeft->SetChecked(!link->cbAllFromLeft->Checked());
            log += " all from the left " + std::string(link->cbAllFromLeft->Checked() ? "on" : "off");
        }
        if (Chance(2)) {
            link->cbAllFromRight->SetChecked(!link->cbAllFromRight->Checked());
            log += " all from the right " + std::string(link->cbAllFromRight->Checked() ? "on" : "off");
        }
        if (link->pSimple->Visible() && Chance(3)) {
            const std::string typed =
                    Chance(2) && link->cbOperator->Items()->Count() > 0
                            ? link->cbOperator->Items()->Get(Below(link->cbOperator->Items()->Count()))
                            : RandomTypedText();
            log += " operator \"" + typed + "\"";
            link->cbOperator->SetText(typed);
        }
        if (link->pExpression->Visible() && Chance(3)) {
            const std::string typed = RandomTypedText();
            log += " condition \"" + typed + "\"";
            link->eExpression->SetText("");
            Type(link->eExpression, typed);
        }
        const bool ok = !Chance(4);
        Log(log + (ok ? ", OK" : ", Cancel"));
        if (ok) {
            link->BitBtn1->Click();
        } else {
            Cancel(Form);
            StepMustKeepSQL = true;
        }
    } else if (auto* datasource = dynamic_cast<TvnDatasourcePropsForm*>(&Form)) {
        const std::string typed = RandomTypedText();
        const bool ok = !Chance(4);
        Log("  alias \"" + typed + "\"" + (ok ? ", OK" : ", Cancel"));
        datasource->eAlias->SetText("");
        Type(datasource->eAlias, typed);
        if (ok) {
            datasource->BitBtn1->Click();
        } else {
            Cancel(Form);
            StepMustKeepSQL = true;
        }
    } else {
        Log("  cancel the dialog " + Form.ClassName());
        Cancel(Form);
    }
    if (Form.ModalResult() != mrNone) DialogPasses.erase(&Form);
}
