/*
 * Builds a component tree from form text. TFormReader passes the text, or the unread rest of a
 * stream, to a Reader. The Reader walks nested "object [Name:] Class ... end" blocks with a
 * TParser, creating or reusing components and assigning each "Path = value" line through the
 * type-info property setters. Reference values are queued as fixups and assigned only after the
 * whole tree is read, so a reference may name a component declared later in the text. Each
 * component read gets BeginReading and EndReading around its block and is recorded in order. After
 * the fixups each gets Loaded, parents before children; if reading the text fails, each gets
 * CancelReading instead.
 */
#include "platform/core/FormReader.h"

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/FormTextParser.h"
#include "platform/core/Streams.h"
#include "platform/core/Strings.h"
#include "platform/core/TypInfo.h"

namespace {

class Reader {
public:
    // The parser constructor reads the first token, so ReadObject can check for "object" at once.
    // methods may be null, and then any event property in the text fails.
    Reader(std::string_view text, const TMethodTable* methods) : FParser(text), FMethods(methods) {}

    // A null root makes a new root owned by owner; otherwise the text is read into root. The text
    // must hold exactly one top-level object followed by end of input.
    TComponent* ReadRoot(TComponent* root, TComponent* owner) {
        try {
            FRoot = ReadObject(root, owner, true);
            FParser.CheckToken(TParser::toEOF);
        } catch (...) {
            // Only a root created here is freed; a caller-supplied root stays alive. Forget first
            // removes the root, and everything whose Owner chain leads to it, from FLoaded, so
            // CancelReading below skips them.
            if (!root && FRoot) {
                Forget(FRoot);
                FRoot->Free();
            }
            for (TComponent* c : FLoaded) c->CancelReading();
            throw;
        }
        // Fixups wait until every object exists, and Loaded follows them so each component already
        // has its references set.
        ResolveFixups();
        for (TComponent* c : FLoaded) c->Loaded();
        return FRoot;
    }

private:
    // A deferred reference assignment: Path is the dotted component name to look up from the root
    // once reading is done.
    struct Fixup {
        TObject* Instance;
        const TPropInfo* Prop;
        std::string Path;
    };

    // Reads "object [Name:] Class ... end". For the root, `existing` is the
    // component to read into (or null) and `owner` the owner of a new root;
    // for nested objects `owner` is the enclosing component.
    TComponent* ReadObject(TComponent* existing, TComponent* owner, bool isRoot) {
        FParser.CheckTokenSymbol("object");
        FParser.NextToken();
        FParser.CheckToken(TParser::toSymbol);
        std::string name;
        std::string className = FParser.TokenString();
        // A colon after the first symbol means that symbol was the name. "object Button1: TButton"
        // gives name Button1 and class TButton, while "object TButton" leaves the name empty.
        if (FParser.NextToken() == ':') {
            name = className;
            FParser.NextToken();
            FParser.CheckToken(TParser::toSymbol);
            className = FParser.TokenString();
            FParser.NextToken();
        }

        bool created = false;
        // An unnamed nested object is always created new. A named one reuses the owner's existing
        // child of that name, so text can update components that already exist.
        TComponent* component = isRoot ? existing : (name.empty() ? nullptr : owner->FindComponent(name));
        if (component) {
            // A reused component must be of the named class or a descendant of it.
            if (!component->ClassType()->InheritsFrom(FindClass(className)))
                throw EReadError(Format("Error reading %s: class %s does not match %s", name, className,
                                        component->ClassName()));
        } else {
            const auto* family = ClassOf<TComponentClass>(FindClass(className));
            if (!family) throw EReadError(Format("Error reading %s: %s is not a component class", name, className));
            component = family->Create(owner);
            created = true;
        }
        // FRoot is set before the body is read so ReadRoot can free a newly created root if
        // reading it fails.
        if (isRoot) FRoot = component;

        try {
            if (!name.empty()) component->SetName(name);
            component->BeginReading();
            // Recorded before its children, so FLoaded lists parents ahead of children and Loaded
            // runs in that order.
            FLoaded.push_back(component);
            while (!FParser.TokenSymbolIs("end")) {
                if (FParser.TokenSymbolIs("object")) {
                    ReadObject(nullptr, component, false);
                } else {
                    ReadProperty(component);
                }
            }
            component->EndReading();
            // Consumes "end" only after EndReading, leaving the parser on the token after the
            // block.
            FParser.NextToken();
        } catch (...) {
            // A nested component created here is dropped from FLoaded, along with everything it
            // owns, and then freed. Reused components and the root are left for the caller.
            if (created && !isRoot) {
                Forget(component);
                component->Free();
            }
            throw;
        }
        return component;
    }

    // Drops component and everything it owns from the loaded list.
    void Forget(TComponent* component) {
        // Matches the component itself and every component whose Owner chain passes through it.
        std::erase_if(FLoaded, [component](TComponent* c) {
            for (TComponent* o = c; o; o = o->Owner())
                if (o == component) return true;
            return false;
        });
    }

    // Example: "Font.Size = 10" gives parts {Font, Size}. Font is looked up on the component's
    // class, must be a class-kind property holding an object, and Size is then looked up on that
    // object and set.
    void ReadProperty(TComponent* component) {
        FParser.CheckToken(TParser::toSymbol);
        std::string path = FParser.TokenString();
        std::vector<std::string> parts{path};
        while (FParser.NextToken() == '.') {
            FParser.NextToken();
            FParser.CheckToken(TParser::toSymbol);
            parts.push_back(FParser.TokenString());
            path += "." + FParser.TokenString();
        }
        FParser.CheckToken('=');
        FParser.NextToken();

        // Property errors are rethrown as EReadError naming the component and the full dotted
        // path.
        auto fail = [&](const std::string& reason) {
            return EReadError(Format("Error reading %s.%s: %s", component->Name(), path, reason));
        };
        TObject* target = component;
        const TPropInfo* prop = nullptr;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            prop = GetPropInfo(target->ClassType(), parts[i]);
            if (!prop) throw fail(Format("Property %s does not exist", parts[i]));
            if (i + 1 < parts.size()) {
                // An intermediate that is not a class-kind property has no sub-properties, so the
                // next name is reported as missing.
                if (prop->Kind != pkClass) throw fail(Format("Property %s does not exist", parts[i + 1]));
                target = prop->GetObj(target);
                if (!target) throw fail(Format("Property %s is not assigned", parts[i]));
            }
        }
        try {
            ReadValue(target, prop);
        } catch (const EPropertyError& e) {
            throw fail(e.Message());
        }
    }

    void ReadValue(TObject* target, const TPropInfo* prop) {
        switch (prop->Kind) {
            case pkString:
            case pkBinary:
                // Binary data may be written either as a braced hex block or as an ordinary
                // string.
                prop->SetStr(target,
                             prop->Kind == pkBinary && FParser.Token() == '{' ? FParser.ReadBinary() : ReadString());
                return;
            case pkSet:
                SetPropText(target, prop, ReadSetText());
                return;
            case pkReference:
                // The referenced component may not exist yet, so only the path is stored now.
                FFixups.push_back({target, prop, ReadDottedSymbol()});
                return;
            case pkEvent: {
                const std::string handler = ReadDottedSymbol();
                // The handler name is looked up in the caller's method table, and the property
                // receives both the name and the function.
                const std::any* fn = FMethods ? FMethods->Find(handler) : nullptr;
                if (!fn) throw EPropertyError(Format("Method %s not found", handler));
                prop->SetEvent(target, handler, *fn);
                return;
            }
            case pkClass:
                throw EPropertyError("Invalid property value");
            default:
                // A number is stored directly as the ordinal, so an enum or color may be given by
                // its value. Only Boolean refuses numbers and needs True or False.
                if (FParser.Token() == TParser::toInteger) {
                    if (prop->Kind == pkBoolean) throw EPropertyError("Invalid property value");
                    prop->SetOrd(target, FParser.TokenInt());
                    FParser.NextToken();
                    return;
                }
                // Otherwise a single identifier is parsed by SetPropText, such as an enum name or
                // a color identifier.
                FParser.CheckToken(TParser::toSymbol);
                SetPropText(target, prop, FParser.TokenString());
                FParser.NextToken();
                return;
        }
    }

    // One or more string tokens joined by '+'.
    std::string ReadString() {
        // Example: 'ab' + 'cd' yields abcd. The parser is left on the first token that is not a
        // '+'.
        FParser.CheckToken(TParser::toString);
        std::string value = FParser.TokenString();
        while (FParser.NextToken() == '+') {
            FParser.NextToken();
            FParser.CheckToken(TParser::toString);
            value += FParser.TokenString();
        }
        return value;
    }

    // Rebuilds "[a, b]" as "[a,b]" for StringToSet, and "[]" gives an empty set. Only
    // comma-separated identifiers are accepted between the brackets.
    std::string ReadSetText() {
        FParser.CheckToken('[');
        std::string text = "[";
        if (FParser.NextToken() != ']') {
            while (true) {
                FParser.CheckToken(TParser::toSymbol);
                text += FParser.TokenString();
                if (FParser.NextToken() == ']') break;
                FParser.CheckToken(',');
                text += ",";
                FParser.NextToken();
            }
        }
        FParser.NextToken();
        return text + "]";
    }

    std::string ReadDottedSymbol() {
        FParser.CheckToken(TParser::toSymbol);
        std::string value = FParser.TokenString();
        while (FParser.NextToken() == '.') {
            FParser.NextToken();
            FParser.CheckToken(TParser::toSymbol);
            value += "." + FParser.TokenString();
        }
        return value;
    }

    TComponent* Resolve(const std::string& path) const {
        std::vector<std::string> names;
        std::size_t start = 0;
        while (true) {
            const std::size_t dot = path.find('.', start);
            names.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        // A bare name equal to the root's own name means the root itself, unless the root also
        // owns a child of that name; the child then wins.
        if (names.size() == 1 && SameText(names[0], FRoot->Name()) && !FRoot->FindComponent(names[0])) return FRoot;
        // Otherwise each dotted part is looked up as a child of the previous component, starting
        // at the root. "Panel1.Button1" finds Panel1 in the root, then Button1 in Panel1.
        TComponent* c = FRoot;
        for (const std::string& n : names) {
            c = c->FindComponent(n);
            if (!c) return nullptr;
        }
        return c;
    }

    void ResolveFixups() {
        for (const Fixup& f : FFixups) {
            // A path that resolves to nothing is skipped and leaves the property unset.
            if (TComponent* target = Resolve(f.Path)) {
                try {
                    f.Prop->SetObj(f.Instance, target);
                } catch (const EPropertyError& e) {
                    throw EReadError(Format("Error reading %s: %s", f.Prop->Name, e.Message()));
                }
            }
        }
    }

    TParser FParser;
    const TMethodTable* FMethods;
    TComponent* FRoot = nullptr;
    std::vector<TComponent*> FLoaded;
    std::vector<Fixup> FFixups;
};

}  // namespace

TComponent* TFormReader::TextToComponent(std::string_view text, TComponent* root, TComponent* owner,
                                         const TMethodTable* methods) {
    Reader reader(text, methods);
    return reader.ReadRoot(root, owner);
}

TComponent* TFormReader::ReadComponent(TStream* stream, TComponent* root, TComponent* owner,
                                       const TMethodTable* methods) {
    // Reads from the current position to the end. A position past the end gives an empty text
    // rather than a negative size.
    std::string text(static_cast<std::size_t>(std::max<std::int64_t>(0, stream->Size() - stream->Position())), '\0');
    stream->ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    return TextToComponent(text, root, owner, methods);
}
