#pragma once
// The visual controls of the designer as the query model sees them. The
// model makes a control of the class registered here for each of its objects
// once the main control's window exists, places it, fills it and keeps it in
// step with the model, through the platform's control classes and the small
// interfaces below. The designer library registers the classes and
// implements the interfaces; without a registration an object simply gets
// no control of that kind, and the model works as before.
#include <string>

#include "platform/core/Classes.h"
#include "platform/ui/Geometry.h"

class TCheckListBox;
class TControl;
class TPanel;
class TSplitter;
class TStringGrid;
class TWinControl;

// The control classes, each created with its model object as the owner.
struct TvnDesignerControlClasses {
    // A sub-query's page (a TTabSheet that implements TvnQueryPageControl).
    const TComponentClass* QueryTabSheet = nullptr;
    // A union member's panel (implements TvnUnionPageControl).
    const TComponentClass* UnionSubQueryTabSheet = nullptr;
    // A union member's button on the navigation bar (a TSpeedButton).
    const TComponentClass* UnionButton = nullptr;
    // The operator glyph of a union member or group (implements TvnUnionOperatorControl).
    const TComponentClass* UnionOperator = nullptr;
    // The brackets of a group on the navigation bar.
    const TComponentClass* LeftBracket = nullptr;
    const TComponentClass* RightBracket = nullptr;
    // A datasource's window (implements TvnDatasourceWindowControl).
    const TComponentClass* DataSourceControl = nullptr;
    // A link's line on the work area.
    const TComponentClass* LinkControl = nullptr;
    // A select list's grid (a TStringGrid that implements TvnSelectListGridControl).
    const TComponentClass* SelectListControl = nullptr;
};

// The process-wide registration.
TvnDesignerControlClasses& DesignerControlClasses();

// A sub-query's page: it carries the union navigation bar.
class TvnQueryPageControl {
public:
    // The bar on which the union buttons, operator glyphs and brackets sit.
    virtual TWinControl* GetNavBar() = 0;

protected:
    ~TvnQueryPageControl() = default;
};

// A union member's panel: the work area on top, the splitter, the columns pane below.
class TvnUnionPageControl {
public:
    virtual TPanel* GetWorkAreaPane() = 0;
    // The scroll box on which datasource windows and link lines live.
    virtual TWinControl* GetWorkArea() = 0;
    virtual TSplitter* GetSplitter() = 0;
    virtual TPanel* GetColumnsPane() = 0;

protected:
    ~TvnUnionPageControl() = default;
};

// The work area's placement of a new window.
class TvnWorkAreaControl {
public:
    // A free place for Window on the work area.
    virtual TPoint FindPos(TControl* Window) = 0;

protected:
    ~TvnWorkAreaControl() = default;
};

// A datasource's window: a caption, a field check-list, a size that fits it.
class TvnDatasourceWindowControl {
public:
    // The field rows: "*" first, then the fields.
    virtual TCheckListBox* GetFieldsList() = 0;
    // Sizes the window to show its rows.
    virtual void TuneSize() = 0;
    // The rectangle of a field's row in the window's client coordinates
    // (with the frame: in the coordinates of the window's outer edge); an
    // empty name gives the caption strip.
    virtual TRect CalcFieldRect(const std::string& FieldName, bool WithFrame) = 0;

protected:
    ~TvnDatasourceWindowControl() = default;
};

// The operator glyph between two items of the navigation bar.
class TvnUnionOperatorControl {
public:
    virtual void SetUnionOperator(const std::string& Operator) = 0;
    virtual void SetAll(bool All) = 0;
    // Redraws the glyph for the operator and flag set.
    virtual void UpdateContent() = 0;

protected:
    ~TvnUnionOperatorControl() = default;
};

// The select-list grid.
class TvnSelectListGridControl {
public:
    // Settles the in-place editor before the cells are rewritten.
    virtual void UpdateEditorState() = 0;
    // Appends a row and returns its index.
    virtual int AddRow() = 0;

protected:
    ~TvnSelectListGridControl() = default;
};
