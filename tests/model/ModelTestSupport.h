#pragma once
// A model object for tests: it makes a given number of panels as its
// controls, keeps their left edge while they do not exist, counts the change
// notices that reach it and can be told to answer a datasource removal.
#include <functional>
#include <string>
#include <vector>

#include "model/QueryBuilderControlOwner.h"

class TTestModelNode : public TvnQueryBuilderControlOwner {
    VN_CLASS(TTestModelNode, TvnQueryBuilderControlOwner)

public:
    using TvnQueryBuilderControlOwner::TvnQueryBuilderControlOwner;

    int ControlCount = 0;
    // Left edge of control 0, saved before it is freed and restored after it is made.
    int SavedLeft = 0;
    int Notices = 0;
    // Runs on every change notice that reaches this object, after it was passed up
    // (so it may free the model).
    std::function<void()> OnNotice;
    // What NotifyDatasourceDestroyingInternal answers for the datasource given here.
    TvnQueryBuilderControlOwner* DropWith = nullptr;
    // The calls of the control hooks, "create 0", "save 0", ...
    std::vector<std::string> Calls;
    // When set, also receives every call, prefixed by the object's name.
    std::vector<std::string>* Journal = nullptr;

    TControl* CreateControlInternal(int Index) override;
    void SaveControlParams(int Index) override;
    void RestoreControlParams(int Index) override;
    void UpdateContolParams(int Index) override;
    int GetControlsCount() override { return ControlCount; }
    void DoSQLUpdated() override;
    bool NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource) override;

private:
    void Record(const char* Call, int Index);
};
