#pragma once
// The design package loaded into the headless host for each test, with a
// form holding one query builder and an inspector to drive its properties.
#include <gtest/gtest.h>

#include <string>

#include "model/QueryBuilder.h"
#include "platform/ide/DesignPackage.h"
#include "platform/ide/ObjectInspector.h"
#include "platform/ui/Forms.h"
#include "tests/db/Owned.h"

class DesignPackageTest : public ::testing::Test {
protected:
    // The runtime's start-up: its painters are registered before any package loads.
    static void SetUpTestSuite();
    DesignPackageTest();

    // Another query builder on the form.
    TvnQueryBuilder* AddQueryBuilder(const std::string& Name);
    // The form file of Form.
    std::string FormText() const;

    TDesignPackage Package{VNQB_DESIGN_PACKAGE};
    Owned<TForm> Form{TForm::Create(nullptr)};
    TvnQueryBuilder* QueryBuilder = AddQueryBuilder("QueryBuilder1");
    TObjectInspector Inspector;
};
