#pragma once
// Makes the SQL-92 syntax provider component name the link properties dialog
// for links and the datasource properties dialog for datasources, so that a
// model object's EditProps shows them.
void RegisterPropertiesForms();
