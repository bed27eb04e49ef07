/*
 * Builds the add-object dialog in code and keeps it in step with the main control's add-object
 * options. AfterConstruction loads them and links them back to the dialog, a resize stores the new
 * size in them, and a change of options reloads the dialog unless the change came from that
 * resize. ShowModal refills the lists on each showing. bAddClick, also reached by double click,
 * adds the focused name to the active union member.
 */
#include "dialogs/AddObjectForm.h"

#include "ast/IdentifierQuoting.h"
#include "ast/MetadataProvider.h"
#include "ast/SyntaxProvider.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "dialogs/DialogControls.h"
#include "model/AddObjectFormOptions.h"
#include "model/Datasource.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/core/StringList.h"

namespace {

// Both lists share this setup, and a double click on either reaches lTablesDblClick with that list
// as Sender.
TListView* MakeObjectList(TvnAddObjectForm* Form, TTabSheet* Page) {
    TListView* list = TListView::Create(Form);
    list->SetParent(Page);
    list->SetReadOnly(true);
    list->SetViewStyle(vsList);
    list->OnDblClick = [Form](TObject* Sender) { Form->lTablesDblClick(Sender); };
    return list;
}

}  // namespace

// QueryBuilder is null when AOwner is not a query builder control; then no options are loaded and
// ShowModal raises.
TvnAddObjectForm::TvnAddObjectForm(TComponent* AOwner)
    : TForm(AOwner), QueryBuilder(dynamic_cast<TvnQueryBuilder*>(AOwner)) {
    BuildControls();
}

void TvnAddObjectForm::BuildControls() {
    SetName("vnAddObjectForm");
    SetCaption("Add new object");
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    // The form starts at its minimum size, which LoadOptions later replaces with the stored
    // position, constraints and size.
    SetBounds(0, 0, TvnAddObjectSizeConstraints::DefaultMinWidth, TvnAddObjectSizeConstraints::DefaultMinHeight);
    Constraints().SetMinHeight(TvnAddObjectSizeConstraints::DefaultMinHeight);
    Constraints().SetMinWidth(TvnAddObjectSizeConstraints::DefaultMinWidth);
    SetPosition(poMainFormCenter);

    Label1 = TLabel::Create(this);
    Label1->SetName("Label1");
    PlaceControl(Label1, this, 8, 8, 258, 26, TAnchors{akLeft, akTop, akRight});
    Label1->SetWordWrap(true);
    Label1->SetCaption("Select an object and press the \"Add Object\" button to add new object to the query");

    pcObjects = TPageControl::Create(this);
    pcObjects->SetName("pcObjects");
    PlaceControl(pcObjects, this, 4, 40, 277, 228, TAnchors{akLeft, akTop, akRight, akBottom});
    pcObjects->SetTabOrder(0);

    tsTables = TTabSheet::Create(this);
    tsTables->SetName("tsTables");
    tsTables->SetPageControl(pcObjects);
    tsTables->SetCaption("Tables");
    lTables = MakeObjectList(this, tsTables);
    lTables->SetName("lTables");
    // Fixed bounds instead of alClient leave the foot of the Tables page to cbAddFK; lViews has no
    // check box and fills its page.
    lTables->SetBounds(0, 0, 269, 174);
    lTables->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
    cbAddFK = TCheckBox::Create(this);
    cbAddFK->SetName("cbAddFK");
    PlaceControl(cbAddFK, tsTables, 8, 181, 185, 17, TAnchors{akLeft, akBottom});
    cbAddFK->SetCaption("Create Links From Foreign Keys");
    cbAddFK->SetChecked(true);

    tsViews = TTabSheet::Create(this);
    tsViews->SetName("tsViews");
    tsViews->SetPageControl(pcObjects);
    tsViews->SetCaption("Views");
    tsViews->SetImageIndex(1);
    lViews = MakeObjectList(this, tsViews);
    lViews->SetName("lViews");
    lViews->SetAlign(alClient);
    pcObjects->SetActivePage(tsTables);

    bAdd = TButton::Create(this);
    bAdd->SetName("bAdd");
    PlaceControl(bAdd, this, 8, 276, 75, 25, TAnchors{akLeft, akBottom});
    bAdd->SetCaption("&Add Object");
    bAdd->SetTabOrder(1);
    bAdd->OnClick = [this](TObject* Sender) { bAddClick(Sender); };

    bClose = TButton::Create(this);
    bClose->SetName("bClose");
    PlaceControl(bClose, this, 204, 276, 75, 25, TAnchors{akRight, akBottom});
    bClose->SetCaption("Close");
    // Enter and Escape both close the dialog, so adding needs the button or a double click.
    bClose->SetDefault(true);
    bClose->SetCancel(true);
    bClose->SetTabOrder(2);
    bClose->OnClick = [this](TObject* Sender) { bCloseClick(Sender); };

    OnResize = [this](TObject* Sender) { FormResize(Sender); };
}

void TvnAddObjectForm::AfterConstruction() {
    inherited::AfterConstruction();
    if (!QueryBuilder) return;
    FOptions = QueryBuilder->AddObjectFormOptions();
    LoadOptions();
    // From here on the options follow the dialog and the dialog the options.
    FOptions->Form = this;
    FOptions->OnChange = [this](TObject* Sender) { NotifyOptionsChanged(Sender); };
}

void TvnAddObjectForm::Destroy() {
    // The options may by now be linked to another dialog; only a link to this one is undone.
    if (FOptions && FOptions->Form == this) {
        FOptions->Form = nullptr;
        FOptions->OnChange = TNotifyHandler();
    }
    FOptions = nullptr;
    inherited::Destroy();
}

void TvnAddObjectForm::LoadOptions() {
    if (!FOptions) return;
    SetPosition(FOptions->Position());
    Constraints().Assign(FOptions->Constraints());
    // The stored size, not the dialog's own: a size set while the dialog is
    // open must reach it.
    SetBounds(Left(), Top(), FOptions->StoredWidth(), FOptions->StoredHeight());
    ApplyListOptions(lTables, FOptions->ImageIndexTables());
    // The Views list is restyled only while its page is attached, which ShowModal decides by the
    // dialect's view support.
    if (tsViews->PageControl()) ApplyListOptions(lViews, FOptions->ImageIndexViews());
}

void TvnAddObjectForm::ApplyListOptions(TListView* List, int ImageIndex) {
    List->SetViewStyle(FOptions->ListViewStyle());
    List->SetSmallImages(FOptions->ImageListSmall());
    List->SetLargeImages(FOptions->ImageListLarge());
    TListItems& items = List->Items();
    items.BeginUpdate();
    // The items stay and only their image index is reset; FillList sets it for newly added items.
    for (int i = 0; i < items.Count(); ++i) items.Item(i)->SetImageIndex(ImageIndex);
    items.EndUpdate();
}

void TvnAddObjectForm::NotifyOptionsChanged(TObject*) {
    // A change announced while FormResize stores the size is not reloaded, so the resize is not
    // fed back into the dialog.
    if (!FHandingOverSize) LoadOptions();
}

void TvnAddObjectForm::FormResize(TObject*) {
    if (!FOptions || FOptions->Form != this) return;
    // The new width must not be applied back with the old height.
    FHandingOverSize = true;
    try {
        FOptions->SetWidth(Width());
        FOptions->SetHeight(Height());
    } catch (...) {
        FHandingOverSize = false;
        throw;
    }
    FHandingOverSize = false;
}

void TvnAddObjectForm::FillList(TListView* List, const TStrings& Names, int ImageIndex) {
    TListItems& items = List->Items();
    items.BeginUpdate();
    items.Clear();
    for (int i = 0; i < Names.Count(); ++i) {
        TListItem* item = items.Add();
        item->SetCaption(Names.Strings(i));
        item->SetImageIndex(ImageIndex);
    }
    items.EndUpdate();
}

TModalResult TvnAddObjectForm::ShowModal() {
    TvnBaseMetadataProvider* metadata = QueryBuilder ? QueryBuilder->MetadataProvider() : nullptr;
    if (!metadata) throw Exception("No metadata provider: there are no tables or views to add.");
    TvnBaseSyntaxProvider* syntax = QueryBuilder->SyntaxProvider();
    if (!syntax) throw Exception("No syntax provider: objects cannot be added to the query.");

    TStringList names;
    const int tablesImage = FOptions ? FOptions->ImageIndexTables() : -1;
    const int viewsImage = FOptions ? FOptions->ImageIndexViews() : -1;
    metadata->GetTableNames(&names, false);
    FillList(lTables, names, tablesImage);
    const bool views = syntax->ASTSyntaxProvider->IsSupportViews();
    // Detaching the Views page hides its tab for dialects without views; LoadOptions checks the
    // same attachment.
    tsViews->SetPageControl(views ? pcObjects : nullptr);
    if (views) {
        metadata->GetViewNames(&names, false);
        FillList(lViews, names, viewsImage);
    }
    // Each showing starts on Tables, so bAddClick reads lTables until the user switches pages.
    pcObjects->SetActivePage(tsTables);
    return inherited::ShowModal();
}

void TvnAddObjectForm::bAddClick(TObject*) {
    // Any page but Views counts as tables, so only added tables get foreign-key links.
    const bool tables = pcObjects->ActivePage() != tsViews;
    TListItem* item = (tables ? lTables : lViews)->ItemFocused();
    TvnUnionSubQuery* member = QueryBuilder ? QueryBuilder->CurrentSubQuery->ActiveUnionSubQuery : nullptr;
    TvnBaseSyntaxProvider* syntax = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (!item || !member || !syntax) return;
    // The caption passes through QuoteBareName with the dialect's tree provider and is added with
    // an empty alias; links follow only when AddObject returned a datasource.
    TvnDataSourceObject* datasource = member->AddObject(QuoteBareName(item->Caption(), syntax->ASTSyntaxProvider), "");
    if (datasource && tables && cbAddFK->Checked()) member->AddFKLinksForObject(datasource);
}

void TvnAddObjectForm::bCloseClick(TObject*) { Close(); }

void TvnAddObjectForm::lTablesDblClick(TObject* Sender) {
    auto* list = dynamic_cast<TListView*>(Sender);
    // Without a focused item the double click does nothing; otherwise it acts like the Add Object
    // button.
    if (list && list->ItemFocused()) bAddClick(Sender);
}

void RegisterAddObjectForm() { TvnQueryBuilder::AddObjectFormClass = TvnAddObjectForm::StaticClass(); }
