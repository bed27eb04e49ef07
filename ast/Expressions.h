/*
 * Declares the expression node classes: leaves, CASE parts, aggregates, one-operand wrappers,
 * operators, predicates and AND/OR collections. TSQLExpressionExpressionItem holds a single
 * operand in Expression. Most operators and predicates derive from it and add their own owned
 * child slots and flags. Each class lists its owned child pointers with VNAST_CHILDREN and copies
 * its plain fields in Assign. Outer code drives the virtuals of TSQLExpressionItem: the
 * FROM-source test, stripping, restoring and finding the left operand of a condition, and
 * IsLogical.
 */
#pragma once
// Value expressions and predicates.

#include <cstdint>
#include <string>
#include <vector>

#include "ast/Names.h"
#include "ast/Node.h"
#include "platform/core/Variant.h"

// Only pointers to these two classes are needed above the include at the end.
class TSQLSubSelectStatement;
class TSQLExpressionsList;

// Abstract base of every expression.
class TSQLExpressionItem : public TastNode {
    VNAST_NODE(TSQLExpressionItem, TastNode)
    // Does the expression belong to FromSource alone (used when a source is deleted).
    virtual bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource);
    // Strip or restore the left-hand operand of a condition (grid criteria).
    virtual void RemoveLExpression(TSQLExpressionItem* Expression);
    // Both default to doing nothing. TSQLExpressionOperation, brackets, NOT and the AND/OR
    // collections override them.
    virtual void RestoreLExpression(TSQLExpressionItem* Expression);
    // False by default. The logical operation base, NOT, EXISTS, OVERLAPS and the AND/OR
    // collections return true.
    virtual bool IsLogical();
    // Finds the left-hand operand of a condition: sets Item and returns the node
    // that takes the receiver's place in its parent.
    virtual TSQLExpressionItem* FindExpressionItem(TSQLExpressionItem*& Item);

    // Prints exactly as BuildSQL does.
    void BuildSQLCosmetic(TSQLBuilder* Builder, bool MultiLine) { BuildSQL(Builder, MultiLine); }
    // Narrows the result of TastNode::Clone with static_cast, without a runtime check.
    TSQLExpressionItem* Clone() override;
};

class TSQLExpressionConstant : public TSQLExpressionItem {
    VNAST_NODE(TSQLExpressionConstant, TSQLExpressionItem)
    Variant Value;

    TSQLExpressionConstant(TastSyntaxProvider* ASyntaxProvider, const Variant& AValue)
        : TSQLExpressionItem(ASyntaxProvider), Value(AValue) {}
    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionVariable : public TSQLExpressionItem {
    // Assign copies Name, and Name is printed as given.
    VNAST_NODE(TSQLExpressionVariable, TSQLExpressionItem)
    std::string Name;

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionColumn : public TSQLExpressionItem {
    // Printing defers entirely to the owned Column. The node belongs to a source only through that
    // column's ReferencedSource.
    VNAST_NODE(TSQLExpressionColumn, TSQLExpressionItem)
    TSQLObjectColumn* Column = nullptr;  // owned
    VNAST_CHILDREN(&Self::Column)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

class TSQLExpressionParameterlessFunction : public TSQLExpressionItem {
    // Printed as its name alone, through WriteFunctionName with this node's SyntaxProvider; this
    // code adds no brackets.
    VNAST_NODE(TSQLExpressionParameterlessFunction, TSQLExpressionItem)
    std::string Name;

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionFunction : public TSQLExpressionItem {
    // Printing defers to Function. The FROM-source test looks only at that function's parameter
    // expressions.
    VNAST_NODE(TSQLExpressionFunction, TSQLExpressionItem)
    TSQLFunction* Function = nullptr;  // owned
    VNAST_CHILDREN(&Self::Function)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

// A scalar sub-query; always printed on one line.
class TSQLExpressionSelect : public TSQLExpressionItem {
    // MoveSubQueryInProxyInternal hands SubQuery to TSQLSubSelectStatementProxy::MoveIntoProxy.
    VNAST_NODE(TSQLExpressionSelect, TSQLExpressionItem)
    TSQLSubSelectStatement* SubQuery = nullptr;  // owned, may be null
    VNAST_CHILDREN(&Self::SubQuery)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    void MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) override;
};

// WHEN ... THEN ... of a CASE (not an expression itself).
class TSQLCaseFunctionItem : public TastNode {
    VNAST_NODE(TSQLCaseFunctionItem, TastNode)
    TSQLExpressionItem* WhenExpression = nullptr;  // owned
    TSQLExpressionItem* ThenExpression = nullptr;  // owned
    // The WHEN and THEN expressions are this item's two child slots, in that order.
    VNAST_CHILDREN(&Self::WhenExpression, &Self::ThenExpression)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    virtual bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource);
};

class TSQLExpressionCaseFunction : public TSQLExpressionItem {
    VNAST_NODE(TSQLExpressionCaseFunction, TSQLExpressionItem)
    std::vector<TSQLCaseFunctionItem*> Items;      // owned
    TSQLExpressionItem* CaseExpression = nullptr;  // owned, may be null
    TSQLExpressionItem* ElseExpression = nullptr;  // owned, may be null
    VNAST_CHILDREN(&Self::Items, &Self::CaseExpression, &Self::ElseExpression)

    void Add(TSQLCaseFunctionItem* Item) { Items.push_back(Item); }
    TSQLCaseFunctionItem* GetItems(int I) const;
    int GetCount() const { return static_cast<int>(Items.size()); }

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

// name(*)
class TSQLExpressionAggregate : public TSQLExpressionItem {
    // Assign copies Name, and the subclasses add the parameters.
    VNAST_NODE(TSQLExpressionAggregate, TSQLExpressionItem)
    std::string Name;

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionAggregate1Param : public TSQLExpressionAggregate {
    VNAST_NODE(TSQLExpressionAggregate1Param, TSQLExpressionAggregate)
    TSQLExpressionItem* Param = nullptr;  // owned
    VNAST_CHILDREN(&Self::Param)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

class TSQLExpressionAggregate1ParamWPrefix : public TSQLExpressionAggregate1Param {
    VNAST_NODE(TSQLExpressionAggregate1ParamWPrefix, TSQLExpressionAggregate1Param)
    std::uint8_t Distinct = 0;  // only 1 means DISTINCT

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionAggregateWParams : public TSQLExpressionAggregate {
    VNAST_NODE(TSQLExpressionAggregateWParams, TSQLExpressionAggregate)
    TSQLExpressionsList* Params = nullptr;  // owned
    VNAST_CHILDREN(&Self::Params)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

// Base of expressions with one operand (for predicates, the left-hand side).
class TSQLExpressionExpressionItem : public TSQLExpressionItem {
    // Printing and the FROM-source test both go to the one operand. A null Expression prints
    // nothing and never belongs.
    VNAST_NODE(TSQLExpressionExpressionItem, TSQLExpressionItem)
    TSQLExpressionItem* Expression = nullptr;  // owned, may be null
    VNAST_CHILDREN(&Self::Expression)

    // Create(SyntaxProvider, Expression) adopts the operand.
    TSQLExpressionExpressionItem(TastSyntaxProvider* ASyntaxProvider, TSQLExpressionItem* AExpression)
        : TSQLExpressionItem(ASyntaxProvider), Expression(AExpression) {}

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

class TSQLExpressionOperation : public TSQLExpressionExpressionItem {
    // Gives predicates their left-operand handling. Remove frees an operand equal to the given
    // one, and Restore refills an empty slot with a clone. Find reports the operand while this
    // node keeps its place.
    VNAST_NODE(TSQLExpressionOperation, TSQLExpressionExpressionItem)
    void RemoveLExpression(TSQLExpressionItem* AExpression) override;
    void RestoreLExpression(TSQLExpressionItem* AExpression) override;
    TSQLExpressionItem* FindExpressionItem(TSQLExpressionItem*& Item) override;
};

class TSQLExpressionLogicalOperation : public TSQLExpressionOperation {
    // Differs from its base only in that IsLogical returns true.
    VNAST_NODE(TSQLExpressionLogicalOperation, TSQLExpressionOperation)
    bool IsLogical() override { return true; }
};

class TSQLExpressionBrackets : public TSQLExpressionExpressionItem {
    // Passes the left-operand calls through to the inner node. The node that FindExpressionItem
    // returns becomes the new inner node.
    VNAST_NODE(TSQLExpressionBrackets, TSQLExpressionExpressionItem)
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    void RemoveLExpression(TSQLExpressionItem* AExpression) override;
    void RestoreLExpression(TSQLExpressionItem* AExpression) override;
    TSQLExpressionItem* FindExpressionItem(TSQLExpressionItem*& Item) override;
};

class TSQLExpressionNot : public TSQLExpressionExpressionItem {
    // Passes the left-operand calls through just as the brackets node does, and counts as logical.
    VNAST_NODE(TSQLExpressionNot, TSQLExpressionExpressionItem)
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool IsLogical() override { return true; }
    void RemoveLExpression(TSQLExpressionItem* AExpression) override;
    void RestoreLExpression(TSQLExpressionItem* AExpression) override;
    TSQLExpressionItem* FindExpressionItem(TSQLExpressionItem*& Item) override;
};

class TSQLExpressionCast : public TSQLExpressionOperation {
    // Derives from TSQLExpressionOperation, so a cast takes part in the left-operand calls through
    // its operand. It prints Cast(operand As type).
    VNAST_NODE(TSQLExpressionCast, TSQLExpressionOperation)
    TSQLType* CastType = nullptr;  // owned
    VNAST_CHILDREN(&Self::CastType)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionFieldSelection : public TSQLExpressionExpressionItem {
    // Prints operand.FieldName, writing the field name through WriteIdentifier with
    // SyntaxProvider. Assign copies FieldName.
    VNAST_NODE(TSQLExpressionFieldSelection, TSQLExpressionExpressionItem)
    std::string FieldName;

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionOperator : public TSQLExpressionOperation {
    // Its own printing shows only the operand. The prefix, postfix and binary subclasses decide
    // where Operator goes.
    VNAST_NODE(TSQLExpressionOperator, TSQLExpressionOperation)
    TSQLOperator* Operator = nullptr;  // owned
    VNAST_CHILDREN(&Self::Operator)

    // The further constructors; the text forms make a new TSQLOperator, the
    // last one adopts both the operand and the operator.
    TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, const std::string& AOperatorText);
    TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, TSQLExpressionItem* AExpression,
                           const std::string& AOperatorText);
    TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, TSQLExpressionItem* AExpression,
                           TSQLOperator* AOperator);

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    // Non-virtual and prints only the operand, so subclasses call it to place the operand without
    // printing the operator twice.
    void BuildSQLExpression(TSQLBuilder* Builder, bool MultiLine);
};

class TSQLExpressionOperatorPrefix : public TSQLExpressionOperator {
    // Writes a space and the operator, then the operand. When Operator is null it skips both the
    // space and the operator.
    VNAST_NODE(TSQLExpressionOperatorPrefix, TSQLExpressionOperator)
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionOperatorPostfix : public TSQLExpressionOperator {
    // Writes the operand, then the operator; this code adds no space between them.
    VNAST_NODE(TSQLExpressionOperatorPostfix, TSQLExpressionOperator)
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

// Expression Operator RightExpression, without blanks. Long left-deep chains
// (1+1+...+1) are printed, copied and walked along their left spine in a loop.
class TSQLExpressionOperatorBinary : public TSQLExpressionOperator {
    VNAST_NODE(TSQLExpressionOperatorBinary, TSQLExpressionOperator)
    TSQLExpressionItem* RightExpression = nullptr;  // owned
    VNAST_CHILDREN(&Self::RightExpression)

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;

    // These overrides visit children by looping over the left spine. Nodes inside the spine are
    // not visited themselves; only their children are.
    void FixupObjects(TSQLFromSourceScope& Scope) override;
    void SimplifyTree() override;
    void MoveSubQueryInProxy(TObject* Owner, const ClassRef* ProxyClass) override;
    void RemoveReferencesToFromSource(TSQLFromSource* FromSource) override;
    void RefreshFieldsListRecursive(TvnBaseMetadataProvider* MetadataProvider) override;

private:
    // The left spine: this node and every operand below it that is a plain
    // binary operator node (same class, no extender), top first.
    std::vector<TSQLExpressionOperatorBinary*> LeftSpine();
    // Defined in the .cpp file and used by the walk overrides there.
    template <class Visit>
    void ForEachChildAlongSpine(Visit visit);
};

class TSQLExpressionCompWithSet : public TSQLExpressionOperator {
    // Prints the operand, the operator and the quantifier keyword. The subclasses append the set
    // itself in brackets.
    VNAST_NODE(TSQLExpressionCompWithSet, TSQLExpressionOperator)
    std::uint8_t Quantifier = 0;  // 0 All, 1 Some, 2 Any

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionCompWithSubQuery : public TSQLExpressionCompWithSet {
    // Prints the comparison followed by the bracketed sub-query. MoveSubQueryInProxyInternal
    // passes that sub-query to the proxy helper.
    VNAST_NODE(TSQLExpressionCompWithSubQuery, TSQLExpressionCompWithSet)
    TSQLSubSelectStatement* SubQuery = nullptr;  // owned, may be null
    VNAST_CHILDREN(&Self::SubQuery)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    void MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) override;
};

class TSQLExpressionCompWithSetExpression : public TSQLExpressionCompWithSet {
    // The set is any expression, printed inside brackets after the quantifier.
    VNAST_NODE(TSQLExpressionCompWithSetExpression, TSQLExpressionCompWithSet)
    TSQLExpressionItem* SetExpression = nullptr;  // owned
    VNAST_CHILDREN(&Self::SetExpression)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

class TSQLExpressionIs : public TSQLExpressionLogicalOperation {
    // Negated prints IS NOT. The word that follows comes from the subclass.
    VNAST_NODE(TSQLExpressionIs, TSQLExpressionLogicalOperation)
    bool Negated = false;

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionIsNull : public TSQLExpressionIs {
    // Adds NULL after the parent's IS or IS NOT.
    VNAST_NODE(TSQLExpressionIsNull, TSQLExpressionIs)
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionIn : public TSQLExpressionLogicalOperation {
    // Negated puts NOT before IN. The subclasses append the bracketed list or sub-query.
    VNAST_NODE(TSQLExpressionIn, TSQLExpressionLogicalOperation)
    bool Negated = false;

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
};

class TSQLExpressionInSet : public TSQLExpressionIn {
    // Values is a comma-separated TSQLExpressionsList, printed inside brackets.
    VNAST_NODE(TSQLExpressionInSet, TSQLExpressionIn)
    TSQLExpressionsList* Values = nullptr;  // owned
    VNAST_CHILDREN(&Self::Values)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

class TSQLExpressionInSubQuery : public TSQLExpressionIn {
    VNAST_NODE(TSQLExpressionInSubQuery, TSQLExpressionIn)
    TSQLSubSelectStatement* SubQuery = nullptr;  // owned, may be null
    VNAST_CHILDREN(&Self::SubQuery)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    void MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) override;
};

class TSQLExpressionBetween : public TSQLExpressionOperation {
    // Derives from TSQLExpressionOperation rather than the logical base, so IsLogical returns
    // false for BETWEEN.
    VNAST_NODE(TSQLExpressionBetween, TSQLExpressionOperation)
    bool Negated = false;
    TSQLExpressionItem* LowExpression = nullptr;   // owned
    TSQLExpressionItem* HighExpression = nullptr;  // owned
    VNAST_CHILDREN(&Self::LowExpression, &Self::HighExpression)

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

class TSQLExpressionLikeTemplate : public TSQLExpressionLogicalOperation {
    // Assign copies Operation and Negated. Escape and its expression are printed only when
    // EscapeExpression is set.
    VNAST_NODE(TSQLExpressionLikeTemplate, TSQLExpressionLogicalOperation)
    std::string Operation;  // the keyword to print ("Like")
    bool Negated = false;
    TSQLExpressionItem* Pattern = nullptr;           // owned
    TSQLExpressionItem* EscapeExpression = nullptr;  // owned, may be null
    VNAST_CHILDREN(&Self::Pattern, &Self::EscapeExpression)

    void Assign(const TPersistent* Source) override;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

class TSQLExpressionExists : public TSQLExpressionItem {
    // Derives straight from TSQLExpressionItem, so the left-operand calls use the base defaults.
    // Nothing is removed or restored, and FindExpressionItem reports no operand.
    VNAST_NODE(TSQLExpressionExists, TSQLExpressionItem)
    TSQLSubSelectStatement* SubQuery = nullptr;  // owned, may be null
    VNAST_CHILDREN(&Self::SubQuery)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool IsLogical() override { return true; }
    void MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) override;
};

class TSQLExpressionOverlaps : public TSQLExpressionItem {
    // Also derives straight from TSQLExpressionItem. The four period bounds print as two bracketed
    // pairs.
    VNAST_NODE(TSQLExpressionOverlaps, TSQLExpressionItem)
    TSQLExpressionItem* Period1Start = nullptr;  // owned
    TSQLExpressionItem* Period1End = nullptr;    // owned
    TSQLExpressionItem* Period2Start = nullptr;  // owned
    TSQLExpressionItem* Period2End = nullptr;    // owned
    VNAST_CHILDREN(&Self::Period1Start, &Self::Period1End, &Self::Period2Start, &Self::Period2End)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool IsLogical() override { return true; }
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
};

class TSQLExpressionItemsList : public TSQLExpressionItem {
    // An expression holding an ordered vector of owned items, which the AND/OR collections build
    // on.
    VNAST_NODE(TSQLExpressionItemsList, TSQLExpressionItem)
    std::vector<TSQLExpressionItem*> Items;  // owned, entries may be null
    VNAST_CHILDREN(&Self::Items)
    bool KeepPlaces = false;  // not copied by Assign

    void Add(TSQLExpressionItem* Item);
    void Insert(int Index, TSQLExpressionItem* Item);
    void Delete(int Index);
    TSQLExpressionItem* Extract(int Index);
    TSQLExpressionItem* Extract(TSQLExpressionItem* Item);
    int GetCount() const { return static_cast<int>(Items.size()); }
    TSQLExpressionItem* GetItems(int Index) const;
    void SetItems(int Index, TSQLExpressionItem* Item);

    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) override;
    void RemoveReferencesToFromSource(TSQLFromSource* FromSource) override;

protected:
    void CheckIndex(int Index, bool AllowEnd = false) const;
};

// AND / OR of its items.
class TSQLExpressionLogicalCollection : public TSQLExpressionItemsList {
    // Subclasses supply only the joining keyword, through WriteLogicalOperator, and the collection
    // itself counts as logical.
    VNAST_NODE(TSQLExpressionLogicalCollection, TSQLExpressionItemsList)
    virtual void WriteLogicalOperator(TSQLBuilder* Builder) = 0;
    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;
    bool IsLogical() override { return true; }
    void RemoveLExpression(TSQLExpressionItem* AExpression) override;
    void RestoreLExpression(TSQLExpressionItem* AExpression) override;
    TSQLExpressionItem* FindExpressionItem(TSQLExpressionItem*& Item) override;
    // Moves every item of Source, in order, to the end of this collection
    // (each wrapped in a new NOT when Negate is set); Source ends empty and
    // is not freed. Defined with the condition utilities.
    void TakeItemsFrom(TSQLExpressionLogicalCollection* Source, bool Negate);
};

class TSQLExpressionAnd : public TSQLExpressionLogicalCollection {
    VNAST_NODE(TSQLExpressionAnd, TSQLExpressionLogicalCollection)
    void WriteLogicalOperator(TSQLBuilder* Builder) override;
};

class TSQLExpressionOr : public TSQLExpressionLogicalCollection {
    VNAST_NODE(TSQLExpressionOr, TSQLExpressionLogicalCollection)
    void WriteLogicalOperator(TSQLBuilder* Builder) override;
};

// Comma-separated expression list (IN values, aggregate arguments, GROUP BY).
class TSQLExpressionsList : public TastNodeWithList {
    // Not an expression node, since it derives from TastNodeWithList. Its
    // ContainsOnlyItemsWithFromSource is a plain member that TSQLExpressionInSet calls directly.
    VNAST_NODE(TSQLExpressionsList, TastNodeWithList)
    TSQLExpressionItem* GetItems(int Index) const;
    void SetItems(int Index, TSQLExpressionItem* Item);
    bool ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource);
    void RemoveReferencesToFromSource(TSQLFromSource* FromSource) override;
};

// The child slots of these classes convert their sub-nodes to nodes, so the
// sub-nodes' classes (the sub-query statements) must be complete wherever the
// slots are used.
#include "ast/Statements.h"
