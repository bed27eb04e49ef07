#pragma once
// A shown form filled by the main control with the registered designer, reading its
// metadata from an SQLite file or an ODBC connection string.
#include <string>

class TForm;
class TvnQueryBuilder;

struct BenchDesigner {
    BenchDesigner(int Width, int Height, bool Odbc, const std::string& Source);
    ~BenchDesigner();
    BenchDesigner(const BenchDesigner&) = delete;
    BenchDesigner& operator=(const BenchDesigner&) = delete;

    // Assigns the text and handles the posted message, so the designer shows it.
    void Assign(const std::string& SQL);

    TForm* Form;
    TvnQueryBuilder* Builder;
};
