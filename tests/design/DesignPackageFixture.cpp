/*
 * Sets up the fixture declared in DesignPackageFixture.h: the designer is registered once per
 * suite, the form is named Form1, builders are added in design mode, and FormText serialises the
 * whole form.
 */
#include "tests/design/DesignPackageFixture.h"

#include "designer/DesignerRegistration.h"
#include "platform/core/FormWriter.h"

void DesignPackageTest::SetUpTestSuite() { RegisterDesigner(); }

DesignPackageTest::DesignPackageTest() { Form->SetName("Form1"); }

TvnQueryBuilder* DesignPackageTest::AddQueryBuilder(const std::string& Name) {
    auto* queryBuilder = TvnQueryBuilder::Create(Form.get());
    queryBuilder->SetName(Name);
    queryBuilder->SetDesigning(true);
    return queryBuilder;
}

std::string DesignPackageTest::FormText() const { return TFormWriter::ComponentToText(Form.get()); }
