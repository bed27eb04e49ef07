#include "ModelTestSupport.h"

#include "platform/ui/ExtCtrls.h"

void TTestModelNode::Record(const char* Call, int Index) {
    const std::string entry = std::string(Call) + " " + std::to_string(Index);
    Calls.push_back(entry);
    if (Journal) Journal->push_back(Name() + " " + entry);
}

TControl* TTestModelNode::CreateControlInternal(int Index) {
    Record("create", Index);
    return TPanel::Create(this);
}

void TTestModelNode::SaveControlParams(int Index) {
    Record("save", Index);
    if (Index == 0) SavedLeft = GetControls(0)->Left();
}

void TTestModelNode::RestoreControlParams(int Index) {
    Record("restore", Index);
    if (Index == 0) GetControls(0)->SetLeft(SavedLeft);
}

void TTestModelNode::UpdateContolParams(int Index) { Record("update", Index); }

void TTestModelNode::DoSQLUpdated() {
    // Passing the notice up may free this object (when a handler further up
    // frees the model), so nothing of it is read afterwards.
    const std::function<void()> handler = OnNotice;
    ++Notices;
    inherited::DoSQLUpdated();
    if (handler) handler();
}

bool TTestModelNode::NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource) {
    return Datasource == DropWith;
}
