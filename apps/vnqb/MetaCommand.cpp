// vnqb meta: asks a metadata provider over a database for its tables, views, the columns
// of a SELECT text or the foreign keys of a table, and prints one entry per line.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "apps/vnqb/Command.h"
#include "apps/vnqb/CommandSupport.h"
#include "ast/MetadataProvider.h"
#include "ast/Names.h"
#include "ast/Node.h"
#include "metadata/MetadataRelation.h"
#include "metadata/SourceMetadataProvider.h"

namespace {

// The parsed command line of vnqb meta: which kind of provider to open, whether system objects are
// listed, and the question words in order.
struct MetaRequest {
    bool UseOdbc = false;
    std::string Source;  // the connection string or the file
    bool System = false;
    std::vector<std::string> Words;  // the question and its argument
};

// Unlike SplitArguments, this treats an argument starting with '-' as a word once a first word has
// been seen, so a SELECT text or table name that begins with '-' still gets through. --odbc,
// --sqlite and --system are recognised anywhere.
MetaRequest ReadMetaRequest(const std::vector<std::string>& args) {
    MetaRequest request;
    bool haveSource = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--odbc" || arg == "--sqlite") {
            // A second --odbc or --sqlite is rejected, even if it is of the same kind as the
            // first.
            if (haveSource) throw UsageError{"give one of --odbc and --sqlite"};
            if (i + 1 == args.size()) throw UsageError{arg + " needs a value"};
            request.UseOdbc = arg == "--odbc";
            request.Source = args[++i];
            haveSource = true;
        } else if (arg == "--system") {
            request.System = true;
        } else if (arg.size() > 1 && arg[0] == '-' && request.Words.empty()) {
            throw UsageError{"unknown option " + arg};
        } else {
            request.Words.push_back(arg);
        }
    }
    if (!haveSource) throw UsageError{"give --odbc CONNECTION-STRING or --sqlite FILE"};
    if (request.Words.empty()) throw UsageError{"say what to list"};
    const std::string& what = request.Words[0];
    // Each question has a fixed word count that includes itself: tables and views take 1, fields
    // and relations take 2, and 0 marks an unknown word. For example, "fields" followed by the
    // quoted text "SELECT a FROM t" gives 2 words, but left unquoted it gives 5 and is refused.
    const size_t wanted = (what == "tables" || what == "views") ? 1 : (what == "fields" || what == "relations") ? 2 : 0;
    if (wanted == 0) throw UsageError{"unknown question '" + what + "'"};
    if (request.Words.size() != wanted)
        throw UsageError{what + (wanted == 1 ? " takes no argument" : " takes one argument")};
    return request;
}

// The relations of a table given as NAME or SCHEMA.NAME, one per line.
void PrintRelations(TvnBaseMetadataProvider* provider, const std::string& table) {
    // The name node is freed through FreeNode when the function returns, including when
    // GetTableRelations throws.
    std::unique_ptr<TSQLDatabaseObject, void (*)(TSQLDatabaseObject*)> name(TSQLDatabaseObject::Create(nullptr),
                                                                            [](TSQLDatabaseObject* n) { FreeNode(n); });
    // Splits at every dot and adds each part in order, so "dbo.orders" adds "dbo" and then
    // "orders". A name with no dot adds one part, and "a..b" adds "a", an empty part and "b".
    for (size_t start = 0;;) {
        const size_t dot = table.find('.', start);
        name->AddName(table.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    TObjectListOf<TSQLMetadataRelation> relations;
    provider->GetTableRelations(name.get(), &relations);
    for (TSQLMetadataRelation* relation : relations) std::printf("%s\n", relation->Text().c_str());
}

int RunMeta(const std::vector<std::string>& args) {
    const MetaRequest request = ReadMetaRequest(args);
    // The components live under one owner that frees them all.
    const std::unique_ptr<TComponent, FreeObject> owner(TComponent::Create(nullptr));
    // provider is used only while owner is alive, that is, until this function returns.
    TvnBaseMetadataProvider* provider = OpenMetadataProvider(owner.get(), request.UseOdbc, request.Source);

    const std::string& what = request.Words[0];
    // relations prints its own lines. The other three questions fill a string list that is printed
    // below.
    if (what == "relations") {
        PrintRelations(provider, request.Words[1]);
        return kExitOk;
    }
    const std::unique_ptr<TStringList, FreeObject> names(TStringList::Create());
    if (what == "tables")
        provider->GetTableNames(names.get(), request.System);
    else if (what == "views")
        provider->GetViewNames(names.get(), request.System);
    else
        provider->GetFields(request.Words[1], names.get());
    for (int i = 0; i < names->Count(); ++i) std::printf("%s\n", names->Get(i).c_str());
    return kExitOk;
}

}  // namespace

const VnqbCommand MetaCommand = {
        "meta",
        "vnqb meta (--odbc CONNECTION-STRING | --sqlite FILE) tables|views|fields SQL|relations TABLE [--system]\n",
        RunMeta};
