/*
 * Builds the benchmark form in a fixed order: register the designer, size the form, create the
 * query builder on it with the SQL-92 dialect and the opened metadata provider, then show the form
 * and process pending messages before any timing starts.
 */
#include "BenchDesigner.h"

#include "designer/DesignerRegistration.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/SourceMetadataProvider.h"
#include "model/QueryBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

BenchDesigner::BenchDesigner(int Width, int Height, bool Odbc, const std::string& Source) {
    RegisterDesigner();
    Form = TForm::Create(nullptr);
    Form->SetBounds(0, 0, Width, Height);
    Builder = TvnQueryBuilder::Create(Form);
    Builder->SetParent(Form);
    Builder->SetAlign(alClient);
    Builder->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(Form));
    Builder->SetMetadataProvider(OpenMetadataProvider(Form, Odbc, Source));
    Form->Show();
    Application->ProcessMessages();
}

BenchDesigner::~BenchDesigner() { Form->Free(); }

void BenchDesigner::Assign(const std::string& SQL) {
    Builder->SetSQL(SQL);
    Application->ProcessMessages();
}
