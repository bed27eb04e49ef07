#pragma once
// One SELECT block of the model: its FROM clause and its select list (which
// also holds WHERE, GROUP BY, HAVING and the sorting). The block's operations
// add tables, derived tables and links.
#include <string>
#include <vector>

#include "model/QueryBase.h"
#include "platform/ui/Geometry.h"

class TMenuItem;
class TWinControl;
class TSQLDatabaseObject;
class TSQLSubQuerySelectExpression;
class TvnDataSourceObject;
class TvnDataSourceQuery;
class TvnDatasourceBase;
class TvnFromClause;
class TvnLink;
class TvnSelectList;

class TvnUnionSubQuery : public TvnQueryBase {
    VN_CLASS(TvnUnionSubQuery, TvnQueryBase)

public:
    // Makes the FROM clause and the select list; the first member of a root
    // becomes its shown member.
    explicit TvnUnionSubQuery(TComponent* AOwner);
    void Destroy() override;

    TvnFromClause* FromClause = nullptr;  // owned
    TvnSelectList* SelectList = nullptr;  // owned

    // Takes ownership of Node: the select list, WHERE, GROUP BY, HAVING and
    // FROM go to the select list and the FROM clause.
    void LoadFromAST(TSQLSubQueryExpression* Node) override;
    // Its own FROM sources after those of the SELECT enclosing its query.
    void GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List) override;
    TastNode* GetASTTree() override;
    TPopupMenu* GetPopupMenu() override;
    TvnUnionSubQuery* AsUnionSubQuery() override { return this; }

    // ---- controls: 0 the panel, 1 the union button, 2 the operator glyph -------------
    TControl* CreateControlInternal(int Index) override;
    void RestoreControlParams(int Index) override;
    void UpdateContolParams(int Index) override;
    // Only the shown member's panel is visible.
    bool MakeVisible(int Index) override;
    int GetControlsCount() override { return 3; }
    // The panel, its work area and the union button; null without controls.
    TWinControl* GetUnionPage() const;
    TWinControl* GetWorkArea() const;
    TControl* GetUnionButton() const;
    TControl* GetUnionOperator() override;
    void RequestAlignUnionNavbar() override;

    // The work area's menu: "Add Table", "Add Subquery", "Union", "Edit...".
    TPopupMenu* GetPopupMenuWA();
    // "New Union SubQuery", "Enclose With Brackets", "Remove" under ParentItem.
    void CreateUnionPopupMenu(TMenuItem* ParentItem);
    // Menu handlers "New Union SubQuery" and "Enclose With Brackets".
    void NewEvent(TObject* Sender);
    void BracketsEvent(TObject* Sender);

    // ---- FROM ------------------------------------------------------------------------
    // A table or view added by name; null without a syntax provider. Point
    // (0, 0) lets the work area place the window. Without an alias, a table
    // whose name another datasource of the member already has gets the first
    // free alias of name1, name2, ..., so every name in the SQL stays unique.
    TvnDataSourceObject* AddObject(const std::string& ObjectName, const std::string& Alias);
    TvnDataSourceObject* AddObjectAt(const std::string& ObjectName, TPoint Point, const std::string& Alias);
    // The same, then the links of the new table's foreign keys.
    TvnDataSourceObject* AddObjectWithFK(const std::string& ObjectName, const std::string& Alias);
    TvnDataSourceObject* AddObjectWithFKAt(const std::string& ObjectName, TPoint Point, const std::string& Alias);
    // The first of Base, Base1, Base2, ... (Base1, Base2, ... when Numbered)
    // that no datasource of the member goes by, quotes and case aside; a
    // number goes after the bare name, and the result is quoted as needed.
    std::string UnusedSourceName(const std::string& Base, bool Numbered);
    // Menu handlers "Add Subquery" (an empty derived table named Query1, or
    // the first free QueryN) and
    // "Add Table" (the control's add-object dialog).
    void AddSubQueryEvent(TObject* Sender);
    void AddTableEvent(TObject* Sender);
    // Links Field1 of Datasource1 with Field2 of Datasource2 by "=", on the
    // later of the two items. Raises when both ends are one datasource.
    TvnLink* AddLink(TvnDatasourceBase* Datasource1, const std::string& Field1, TvnDatasourceBase* Datasource2,
                     const std::string& Field2);
    TvnLink* FindLink(TvnDatasourceBase* Datasource1, const std::string& Field1, TvnDatasourceBase* Datasource2,
                      const std::string& Field2);
    // Links the table with every other table of this SELECT that one of its
    // foreign keys connects it with, unless the same link exists.
    void AddFKLinksForObject(TvnDataSourceObject* Datasource);
    void FindTablesByDBName(TSQLDatabaseObject* DatabaseObject, std::vector<TvnDataSourceObject*>& List);
};
