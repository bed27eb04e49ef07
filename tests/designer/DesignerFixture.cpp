/*
 * Builds each test's designer control so that it fills the base fixture's form, with the SQL-92
 * dialect and an event metadata provider, and collects every SQL error report in Reports. SetUp
 * and Assign both end with ProcessMessages, so posted work such as the handling of assigned SQL
 * has run before the test looks.
 */
#include "DesignerFixture.h"

#include "designer/DesignerRegistration.h"
#include "designer/WorkArea.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/EventMetadataProvider.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Application.h"

void DesignerTest::SetUp() {
    RegisterDesigner();
    UiFixture::SetUp();
    Form->SetBounds(0, 0, 900, 600);
    Builder = TvnQueryBuilder::Create(Form);
    Builder->SetAlign(alClient);
    Builder->SetParent(Form);
    Provider = TvnSQL92SyntaxProvider::Create(Form);
    Builder->SetSyntaxProvider(Provider);
    Builder->SetMetadataProvider(TvnEventMetadataProvider::Create(Form));
    Builder->OnSQLError = [this](TObject*, const std::string& ASQL, const std::string& AErrors) {
        Reports.push_back(ASQL + " | " + AErrors);
    };
    Application->ProcessMessages();
}

void DesignerTest::TearDown() { UiFixture::TearDown(); }

void DesignerTest::Assign(const std::string& SQL) {
    Builder->SetSQL(SQL);
    Application->ProcessMessages();
}

TvnUnionSubQuery* DesignerTest::Shown() const { return Builder->Query->ActiveUnionSubQuery; }

TvnQueryBuilderWorkArea* DesignerTest::ShownWorkArea() const {
    // Null when the shown member's work area is of another class.
    return dynamic_cast<TvnQueryBuilderWorkArea*>(Shown()->GetWorkArea());
}
