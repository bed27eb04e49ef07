/*
 * Holds a dataset's result as an in-memory row set plus a cursor index. OpenRowSet replaces the
 * row set and builds one TField per column, navigation moves the index, and each field reads its
 * cell through CurrentValue. Field definitions come from the open rows or, when the dataset is
 * closed, from DescribeFields.
 */
#include "platform/db/DataSet.h"

#include "platform/db/DBErrors.h"

// Delegates to the owning dataset, which clears and refills this list.
void TFieldDefs::Update() { FDataSet->InitFieldDefs(); }

const TFieldDef* TFieldDefs::Items(int index) const {
    // With three definitions, index 3 raises "List index out of bounds (3)".
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return &FItems[size_t(index)];
}

const TFieldValue& TField::Value() const { return FDataSet->CurrentValue(FIndex); }

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner), FFieldDefs(this) {}

void TDataSet::Close() {
    FActive = false;
    FRows = TRowSet();
    FRecNo = 0;
    // The fields are owned here and dropped with the rows, so TField pointers from FindField do
    // not outlive a Close.
    FFields.clear();
}

void TDataSet::First() { FRecNo = 0; }

void TDataSet::Next() {
    // Once Eof holds, further calls leave the cursor where it is.
    if (!Eof()) ++FRecNo;
}

TField* TDataSet::FindField(std::string_view name) const {
    for (const auto& field : FFields)
        if (SameText(field->FieldName(), name)) return field.get();
    return nullptr;
}

TField* TDataSet::FieldByName(std::string_view name) const {
    if (TField* field = FindField(name)) return field;
    // DatabaseError always throws, so nothing is returned after it.
    DatabaseError("Field '" + std::string(name) + "' not found");
}

void TDataSet::OpenRowSet(TRowSet rows) {
    Close();
    FRows = std::move(rows);
    // Each field keeps its column index i, which Value later passes to CurrentValue.
    for (size_t i = 0; i < FRows.Columns.size(); ++i)
        FFields.push_back(
                std::make_unique<TField>(this, int(i), TFieldDef{FRows.Columns[i].Name, FRows.Columns[i].DataType}));
    FActive = true;
}

void TDataSet::DatabaseError(const std::string& message) const {
    // Prefixes the component name, as in "Query1: No current record". An unnamed dataset gives the
    // bare message.
    throw EDatabaseError(Name().empty() ? message : Name() + ": " + message);
}

void TDataSet::InitFieldDefs() {
    const std::vector<TRowSetColumn> columns = FActive ? FRows.Columns : DescribeFields();
    FFieldDefs.Clear();
    for (const TRowSetColumn& column : columns) FFieldDefs.Add({column.Name, column.DataType});
}

const TFieldValue& TDataSet::CurrentValue(int column) const {
    // The checks run in this order, so a closed dataset reports that it is closed rather than that
    // there is no current record.
    if (!FActive) DatabaseError("Cannot perform this operation on a closed dataset");
    if (Eof()) DatabaseError("No current record");
    return FRows.Rows[size_t(FRecNo)][size_t(column)];
}
