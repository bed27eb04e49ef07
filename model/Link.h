#pragma once
// One piece of the ON condition of a FROM item: normally a comparison of a
// field of one datasource with a field of another, drawn as a line between
// the two field rows. The item's ON condition is the AND of the expressions
// of the links it owns.
#include <string>

#include "model/QueryBuilderControlOwner.h"

class TSQLExpressionItem;
class TvnDatasourceBase;

enum TvnQueryBuilderLinkCardinality { qblcUnknown, qblcOne, qblcMany };
enum TvnQueryBuilderLinkConnectType { ctInner, ctOuter };
enum TvnQueryBuilderLinkConnectToSide { csLeft, csRight };

class TvnLink : public TvnQueryBuilderControlOwner {
    VN_CLASS(TvnLink, TvnQueryBuilderControlOwner)

public:
    // AOwner must be a FROM item (else EInvalidCast); the link becomes its last join.
    explicit TvnLink(TComponent* AOwner);
    void Destroy() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TvnDatasourceBase* OwnerDatasource = nullptr;  // the item whose ON condition holds the link
    TvnDatasourceBase* LeftDatasource = nullptr;   // not owned, watched
    std::string LeftField;                         // as the database names it; empty for a
                                                   // link between whole items
    TvnDatasourceBase* RightDatasource = nullptr;  // not owned, watched
    std::string RightField;
    TvnQueryBuilderLinkCardinality LeftCardinality = qblcUnknown;
    TvnQueryBuilderLinkCardinality RightCardinality = qblcUnknown;
    TSQLExpressionItem* LinkExpression = nullptr;  // owned

    void GetASTChildren(std::vector<TastNode*>& List) override;

    // ---- the line (the code is in LinkControl.cpp) -----------------------------------
    // Control 0 is the line on the union member's work area, behind the other lines.
    TControl* CreateControlInternal(int Index) override;
    // Repaints the line.
    void UpdateContolParams(int Index) override;
    int GetControlsCount() override { return 1; }
    // "Remove", "Edit..." and the control's own items.
    TPopupMenu* GetPopupMenu() override;
    // The line, or null.
    TControl* GetLinkControl() const { return GetControls(0); }

    void SetLeftDatasource(TvnDatasourceBase* Datasource);
    void SetRightDatasource(TvnDatasourceBase* Datasource);
    void SetLeftField(const std::string& Name);
    void SetRightField(const std::string& Name);
    TSQLExpressionItem* GetLinkExpression() const { return LinkExpression; }
    // Takes ownership of Expression; one that prints as the current one is
    // freed and the current one kept.
    void SetLinkExpression(TSQLExpressionItem* Expression);
    // Outer when the owning item's join keeps every row of the items before
    // it (left side) or of itself (right side).
    TvnQueryBuilderLinkConnectType GetLeftType() const;
    TvnQueryBuilderLinkConnectType GetRightType() const;
    // Many at the foreign-key end and one at the referenced end when the two
    // fields are a single-field foreign key between the two tables; else unknown.
    void CalcCardinality();
    // The first datasource reached from Item through the first member of each group.
    static TvnDatasourceBase* CalcDatasource(TvnDatasourceBase* Item);

private:
    // After an end changed: the work area computes the line's box afresh and
    // the line repaints.
    void ReplaceControl();
};
