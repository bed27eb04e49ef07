/*
 * Builds a mock-up of a query designer window from standard controls, with every table, field, row
 * and option written into the code. AfterConstruction first draws two icons into the image list,
 * then adds the toolbar, the button bar, the object pages and a splitter. Last comes a client
 * panel that holds the column grid and a scroll box with three table windows joined by lines.
 * Aligned controls take their space in the order they are created, so the build order fixes the
 * layout. TJoinLine and TColumnGrid replace painting and editing where stock controls fall short.
 */
#include "GalleryForm.h"

#include <QPainter>

#include "platform/ui/Buttons.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/StdCtrls.h"

namespace {

// A line between two field rows of two table windows, with round ends.
class TJoinLine : public TGraphicControl {
    VN_CLASS(TJoinLine, TGraphicControl)

public:
    using TGraphicControl::TGraphicControl;

protected:
    // Draws an elbow from the left edge at y=8, across to the middle, down to Height()-8, then out
    // to the right edge. For the first line (90×66) that is y 8 to 58, bending at x=45.
    void Paint() override {
        TCanvas& c = *Canvas();
        const int y1 = 8;
        const int y2 = Height() - 8;
        const int mid = Width() / 2;
        c.Pen().SetColor(clBlack);
        c.Polyline({{0, y1}, {mid, y1}, {mid, y2}, {Width(), y2}});
        c.Brush().SetColor(clWhite);
        // The open 8-pixel circle is centred on x=4 at the start of the line.
        c.Ellipse(0, y1 - 4, 8, y1 + 4);
        c.Brush().SetColor(clBlack);
        // The filled arrowhead points right, with its tip at Width()-1 and a length of 8 pixels.
        c.Polygon({{Width() - 1, y2}, {Width() - 9, y2 - 4}, {Width() - 9, y2 + 4}});
    }
};

// The column grid: check boxes in the output column, a pick list for the
// sort type and an ellipsis button for expressions.
class TColumnGrid : public TStringGrid {
    VN_CLASS(TColumnGrid, TStringGrid)

public:
    using TStringGrid::TStringGrid;

protected:
    // The list editor is needed because it can show both the pick-list and the ellipsis styles
    // that GetEditStyle requests.
    TInplaceEdit* CreateEditor() override { return TInplaceEditList::Create(this); }
    TEditStyle GetEditStyle(int ACol, int) override {
        // Column 4 (Sort Type) gets a pick list and column 2 (Expression) an ellipsis button, in
        // every row.
        return ACol == 4 ? esPickList : ACol == 2 ? esEllipsis : esSimple;
    }
    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override {
        // Only body cells of column 1 (Output) are drawn here; the header row and all other
        // columns use the default drawing.
        if (ACol != 1 || ARow == 0) {
            TStringGrid::DrawCell(ACol, ARow, ARect, AState);
            return;
        }
        const std::string text = Cells(ACol, ARow);
        // An empty cell, as in the blank last row, gets no check box.
        if (text.empty()) return;
        const int left = ARect.Left + (ARect.Width() - CheckGlyphSize) / 2;
        const int top = ARect.Top + (ARect.Height() - CheckGlyphSize) / 2;
        // "1" draws a checked box; any other non-empty text, such as "0", draws an unchecked one.
        DrawFrameControl(*Canvas(), Bounds(left, top, CheckGlyphSize, CheckGlyphSize), DFC_BUTTON,
                         DFCS_BUTTONCHECK | (text == "1" ? unsigned(DFCS_CHECKED) : 0u) | DFCS_FLAT);
    }
};

// Small pictures for the object list, drawn rather than loaded.
void DrawObjectIcon(TBitmap& bitmap, bool view) {
    // The fuchsia fill is the transparent colour that AddMasked keys on. A view icon is green and
    // a table icon blue, and the loop draws row lines at y=8 and y=11.
    bitmap.SetSize(16, 16);
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clFuchsia);
    c.FillRect(Rect(0, 0, 16, 16));
    c.Pen().SetColor(view ? RGB(0, 96, 0) : RGB(0, 64, 128));
    c.Brush().SetColor(view ? RGB(200, 235, 200) : RGB(210, 225, 245));
    c.Rectangle(1, 2, 15, 14);
    c.Brush().SetColor(view ? RGB(0, 128, 0) : RGB(0, 84, 168));
    c.FillRect(Rect(2, 3, 14, 6));
    c.Pen().SetColor(view ? RGB(0, 96, 0) : RGB(0, 64, 128));
    for (int y = 8; y < 14; y += 3) {
        c.MoveTo(2, y);
        c.LineTo(14, y);
    }
    c.ReleaseHandle();
}

// Creates a field-list window inside parent. The checked and selected values index the list, where
// "*" is item 0.
TForm* TableWindow(TComponent* owner, TWinControl* parent, const std::string& caption, TRect bounds,
                   const std::vector<std::string>& fields, const std::vector<int>& checked, int selected) {
    TForm* window = TForm::Create(owner);
    window->SetBorderStyle(bsSizeToolWin);
    window->SetParent(parent);
    window->SetCaption(caption);
    window->SetBoundsRect(bounds);
    TCheckListBox* list = TCheckListBox::Create(window);
    list->SetParent(window);
    list->SetBorderStyle(bsNone);
    list->SetAlign(alClient);
    // Because "*" comes first, field indexes shift by one: for Orders, checked {2,4} marks
    // CustomerID and OrderDate, and selected 2 is CustomerID.
    list->Items()->Add("*");
    for (const std::string& field : fields) list->Items()->Add(field);
    for (int index : checked) list->SetChecked(index, true);
    // A selected value of -1 leaves no item selected.
    list->SetItemIndex(selected);
    window->Show();
    return window;
}

}  // namespace

TGalleryForm::TGalleryForm(TComponent* AOwner) : TForm(AOwner) {}

void TGalleryForm::AfterConstruction() {
    inherited::AfterConstruction();
    SetCaption("Query Designer - orders.sql");
    SetBounds(40, 40, 820, 580);

    FImages = TImageList::Create(this);
    // The table icon goes in at index 0 and the view icon at index 1; the object list uses index
    // 0.
    for (bool view : {false, true}) {
        TBitmap* icon = TBitmap::Create();
        DrawObjectIcon(*icon, view);
        FImages->AddMasked(*icon, clFuchsia);
        // AddMasked copies the image into the list, so the temporary bitmap can be freed here.
        icon->Free();
    }

    // The toolbar takes the top, the button bar the bottom and the pages the left side, before the
    // client panel fills the rest.
    BuildToolbar();
    BuildButtonBar();
    BuildObjectPages();

    TSplitter* splitter = TSplitter::Create(this);
    splitter->SetLeft(300);
    splitter->SetWidth(4);
    splitter->SetParent(this);

    TPanel* main = TPanel::Create(this);
    main->SetParent(this);
    main->SetBevelOuter(bvNone);
    main->SetAlign(alClient);
    // The grid is built before the work area, so the bottom-aligned grid and its splitter claim
    // the bottom before the alClient scroll box fills the space left.
    BuildGrid(main);
    BuildWorkArea(main);
}

void TGalleryForm::BuildToolbar() {
    TPanel* bar = TPanel::Create(this);
    bar->SetParent(this);
    bar->SetHeight(34);
    bar->SetAlign(alTop);

    TImage* logo = TImage::Create(this);
    logo->SetParent(bar);
    logo->SetBounds(6, 5, 24, 24);
    TBitmap& picture = logo->Picture().Bitmap();
    picture.SetSize(24, 24);
    TCanvas& c = picture.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, 24, 24));
    c.Pen().SetColor(RGB(0, 64, 128));
    c.Brush().SetColor(RGB(255, 200, 60));
    c.Ellipse(2, 2, 22, 22);
    c.Brush().SetColor(RGB(0, 84, 168));
    c.Polygon({{8, 7}, {17, 12}, {8, 17}});
    c.ReleaseHandle();

    const char* captions[] = {"Q", "U1", "U2"};
    int left = 38;
    for (const char* caption : captions) {
        TSpeedButton* button = TSpeedButton::Create(this);
        button->SetParent(bar);
        button->SetBounds(left, 5, 30, 24);
        button->SetCaption(caption);
        // All three buttons share group index 1, so they act as a radio group with only one button
        // down at a time.
        button->SetGroupIndex(1);
        button->Font().SetStyle(TFontStyles{fsBold});
        // Each button is 30 wide with a 31-pixel step, so after three buttons left is 38+3·31 =
        // 131.
        left += 31;
    }
    // Controls(0) is the logo, which was parented first, so index 1 is the "Q" button.
    static_cast<TSpeedButton*>(bar->Controls(1))->SetDown(true);

    TLabel* find = TLabel::Create(this);
    find->SetParent(bar);
    find->SetCaption("&Find:");
    // The find controls are placed from left=131: the label at 145, the edit at 181, the combo box
    // at 339 and the button at 477.
    find->SetLeft(left + 14);
    find->SetTop(10);

    TEdit* edit = TEdit::Create(this);
    edit->SetParent(bar);
    edit->SetBounds(left + 50, 6, 150, 22);
    edit->SetText("Customers");

    TComboBox* combo = TComboBox::Create(this);
    combo->SetParent(bar);
    combo->SetBounds(left + 208, 6, 130, 22);
    combo->SetStyle(csDropDownList);
    for (const char* item : {"Plain lines", "Banded lines", "Simple"}) combo->Items()->Add(item);
    combo->SetItemIndex(0);

    TButton* go = TButton::Create(this);
    go->SetParent(bar);
    go->SetBounds(left + 346, 5, 75, 24);
    go->SetCaption("&Refresh");
}

void TGalleryForm::BuildButtonBar() {
    TPanel* bar = TPanel::Create(this);
    bar->SetParent(this);
    bar->SetHeight(40);
    bar->SetAlign(alBottom);

    TCheckBox* box = TCheckBox::Create(this);
    box->SetParent(bar);
    box->SetBounds(10, 11, 230, 18);
    box->SetCaption("Create links from foreign keys");
    box->SetChecked(true);

    TLabel* status = TLabel::Create(this);
    status->SetParent(bar);
    status->SetCaption("3 tables, 2 links");
    status->SetLeft(260);
    status->SetTop(13);
    status->Font().SetColor(clGrayText);

    TBitBtn* ok = TBitBtn::Create(this);
    ok->SetParent(bar);
    ok->SetKind(bkOK);
    // Both buttons are placed from the bar's width at creation time, 172 and 88 pixels from its
    // right edge; right anchoring keeps them there when the form is resized.
    ok->SetBounds(bar->Width() - 172, 7, 78, 26);
    ok->SetAnchors(TAnchors{akTop, akRight});

    TBitBtn* cancel = TBitBtn::Create(this);
    cancel->SetParent(bar);
    cancel->SetKind(bkCancel);
    cancel->SetBounds(bar->Width() - 88, 7, 78, 26);
    cancel->SetAnchors(TAnchors{akTop, akRight});
}

void TGalleryForm::BuildObjectPages() {
    TPageControl* pages = TPageControl::Create(this);
    pages->SetParent(this);
    pages->SetWidth(210);
    pages->SetAlign(alLeft);

    TTabSheet* tables = TTabSheet::Create(this);
    tables->SetPageControl(pages);
    tables->SetCaption("Tables");
    TTabSheet* views = TTabSheet::Create(this);
    views->SetPageControl(pages);
    views->SetCaption("Views");
    TTabSheet* options = TTabSheet::Create(this);
    options->SetPageControl(pages);
    options->SetCaption("Options");

    TListView* list = TListView::Create(this);
    list->SetParent(tables);
    list->SetAlign(alClient);
    list->SetViewStyle(vsList);
    list->SetSmallImages(FImages);
    list->SetLargeImages(FImages);
    for (const char* name :
         {"Categories", "Customers", "Employees", "Order Details", "Orders", "Products", "Shippers", "Suppliers"}) {
        TListItem* item = list->Items().Add();
        item->SetCaption(name);
        item->SetImageIndex(0);
    }
    // Item 1 is "Customers", the same text that is in the Find box.
    list->SetItemFocused(list->Items().Item(1));

    TCheckListBox* checks = TCheckListBox::Create(this);
    checks->SetParent(options);
    checks->SetAlign(alClient);
    for (const char* name : {"Snap to grid", "Show cardinality", "Hot-track tabs", "Flat check boxes"})
        checks->Items()->Add(name);
    checks->SetChecked(0, true);
    checks->SetChecked(1, true);
    pages->SetActivePage(tables);
}

void TGalleryForm::BuildWorkArea(TWinControl* parent) {
    TScrollBox* area = TScrollBox::Create(this);
    area->SetParent(parent);
    area->SetAlign(alClient);
    area->SetColor(clWhite);

    // Orders spans x 20–150 and y 16–166, Customers starts at x=240, and Shippers spans x 80–200
    // from y=200; the join lines below are placed against these edges.
    TableWindow(this, area, "Orders o", Bounds(20, 16, 130, 150),
                {"OrderID", "CustomerID", "EmployeeID", "OrderDate", "ShipVia", "Freight"}, {2, 4}, 2);
    TableWindow(this, area, "Customers c", Bounds(240, 60, 140, 128), {"CustomerID", "CompanyName", "City", "Country"},
                {2, 3}, -1);
    TableWindow(this, area, "Shippers s", Bounds(80, 200, 120, 96), {"ShipperID", "CompanyName", "Phone"}, {}, -1);

    // The join lines lie between the windows' field rows.
    TJoinLine* first = TJoinLine::Create(this);
    first->SetParent(area);
    // This line spans x 154–244 and y 78–144, so it runs from just past the right edge of Orders
    // into the left edge of Customers, at y 86 and 136.
    first->SetBounds(154, 78, 90, 66);
    first->SendToBack();
    TJoinLine* second = TJoinLine::Create(this);
    second->SetParent(area);
    // This line spans x 40–84 and y 142–252, dropping from inside Orders at y=150 to the left edge
    // of Shippers at y=244.
    second->SetBounds(40, 142, 44, 110);
    second->SendToBack();
}

void TGalleryForm::BuildGrid(TWinControl* parent) {
    TStringGrid* grid = TColumnGrid::Create(this);
    grid->SetParent(parent);
    grid->SetHeight(150);
    grid->SetAlign(alBottom);
    // Column 0 is a 12-pixel indicator column, followed by seven data columns.
    grid->SetColCount(8);
    grid->SetRowCount(6);
    grid->SetDefaultRowHeight(18);
    grid->SetRowHeights(0, 19);
    grid->SetColWidths(0, 12);
    grid->SetColWidths(1, 44);
    grid->SetColWidths(2, 130);
    grid->SetColWidths(3, 70);
    grid->SetColWidths(4, 84);
    grid->SetColWidths(5, 70);
    grid->SetColWidths(6, 64);
    grid->SetColWidths(7, 110);
    const char* headers[] = {"", "Output", "Expression", "Alias", "Sort Type", "Sort Order", "Group By", "Criteria"};
    for (int c = 0; c < 8; ++c) grid->SetCells(c, 0, headers[c]);
    // Each row holds 7 values because column 0 stays blank. Below, c+1 skips the indicator column
    // and r+1 skips the header, filling rows 1 to 5 of the 6.
    const char* rows[][7] = {
            {"1", "o.OrderID", "", "Ascending", "1", "", ""},
            {"1", "c.CompanyName", "Company", "", "", "", ""},
            {"1", "o.Freight", "", "Descending", "2", "", "> 100"},
            {"0", "c.Country", "", "", "", "", "= 'Germany'"},
            {"", "", "", "", "", "", ""},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c) grid->SetCells(c + 1, r + 1, rows[r][c]);
    // These options are added to the grid's existing ones rather than replacing them.
    grid->SetOptions(grid->Options() +
                     TGridOptions{goEditing, goColSizing, goRowMoving, goAlwaysShowEditor, goDrawFocusSelected});
    // The focus starts on the first row's Sort Type cell, so with goAlwaysShowEditor its pick-list
    // editor is the one on show.
    grid->SetCol(4);
    grid->SetRow(1);

    TSplitter* splitter = TSplitter::Create(this);
    splitter->SetAlign(alBottom);
    splitter->SetHeight(4);
    // Created after the grid and also aligned to the bottom, the splitter sits just above the
    // grid.
    splitter->SetParent(parent);
}
