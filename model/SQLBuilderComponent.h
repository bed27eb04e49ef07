#pragma once
// A component that follows one main control and delivers its query as
// formatted SQL text after every change. It keeps a copy of the query's tree
// from the last change and prints it with the text builder its class names.
// A detached component (null assigned, or its control destroyed) holds no
// copy and delivers the empty string until it is attached again.
#include <string>

#include "platform/core/Classes.h"
#include "platform/ui/ControlTypes.h"

class TastNode;
class TSQLBuilder;
class TStringStream;
class TvnQueryBuilder;

class TvnBaseSQLBuilder : public TComponent {
    VN_CLASS(TvnBaseSQLBuilder, TComponent)

public:
    explicit TvnBaseSQLBuilder(TComponent* AOwner);
    void AfterConstruction() override;
    void Destroy() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The class of the text builder this component prints with; it must be
    // a builder that writes into a stream (TSQLBuilderStream or a descendant).
    virtual const ClassRef* SQLBuilderClass() = 0;

    TvnQueryBuilder* QueryBuilder() const { return FQueryBuilder; }
    // Attaches to Value (leaving the previous control) and refreshes once;
    // null detaches and drops the copy.
    void SetQueryBuilder(TvnQueryBuilder* Value);
    // Takes a fresh copy of the query, then fires OnSQLUpdated.
    void SQLUpdated();
    // The query as multi-line text; empty while no copy is held.
    std::string GetSQL();

    TNotifyHandler OnSQLUpdated;

private:
    void DropQueryTree();

    TStringStream* FStream = nullptr;          // owned
    TSQLBuilder* FBuilder = nullptr;           // owned, writes into FStream
    TvnQueryBuilder* FQueryBuilder = nullptr;  // not owned, watched
    // The statement as of the last refresh, owned; null while detached.
    TastNode* FQueryTree = nullptr;
};
