/*
 * Runtime property metadata helpers. They map enum names to and from ordinals and set masks to and
 * from "[a, b]" text, keep a global color-identifier table, and look up a class's properties along
 * its ClassParent chain. GetPropText and SetPropText use these to convert any property value to
 * and from text by kind, throwing EPropertyError on text they cannot parse. IsStoredFor decides
 * whether a value should be written, comparing it with its default.
 */
#include "platform/core/TypInfo.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Strings.h"

std::string TEnumInfo::NameOf(std::int64_t value) const {
    // An ordinal outside the name list gives an empty string, which GetPropText turns into the
    // number.
    if (value < 0 || value >= static_cast<std::int64_t>(Names.size())) return {};
    return Names[static_cast<std::size_t>(value)];
}

std::int64_t TEnumInfo::ValueOf(std::string_view name) const {
    // Case-insensitive; the first matching name wins, and -1 means there is none.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], name)) return static_cast<std::int64_t>(i);
    return -1;
}

// Bit i stands for Names[i], and bits with no name are ignored. Example: bits 0b101 over names {A,
// B, C} give "[A, C]", or "A,C" without brackets.
std::string SetToString(const TEnumInfo& info, std::uint64_t bits, bool brackets) {
    std::string out;
    for (std::size_t i = 0; i < info.Names.size() && i < 64; ++i) {
        if (!(bits & (std::uint64_t{1} << i))) continue;
        if (!out.empty()) out += brackets ? ", " : ",";
        out += info.Names[i];
    }
    return brackets ? "[" + out + "]" : out;
}

std::uint64_t StringToSet(const TEnumInfo& info, std::string_view text) {
    std::string body = Trim(text);
    // Brackets are optional, but an opening one needs a closing one. "[" alone fails, since its
    // last character is also '['.
    if (!body.empty() && body.front() == '[') {
        if (body.back() != ']') throw EPropertyError("Invalid property value");
        body = body.substr(1, body.size() - 2);
    }
    std::uint64_t bits = 0;
    std::size_t start = 0;
    while (start <= body.size()) {
        const std::size_t comma = body.find(',', start);
        const std::string item = Trim(
                std::string_view(body).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // An empty item is allowed only last, so "[a,]" and "[]" parse but "a,,b" and ",a" throw.
        // Names are trimmed and matched case-insensitively.
        if (!item.empty()) {
            const std::int64_t v = info.ValueOf(item);
            if (v < 0 || v >= 64) throw EPropertyError("Invalid property value");
            bits |= std::uint64_t{1} << v;
        } else if (comma != std::string::npos) {
            throw EPropertyError("Invalid property value");
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return bits;
}

namespace {
// A function-local static, so the table exists before any registration. RegisterColorIdents
// replaces it whole.
std::vector<TIdentMapEntry>& ColorIdents() {
    static std::vector<TIdentMapEntry> idents;
    return idents;
}
}  // namespace

void RegisterColorIdents(std::vector<TIdentMapEntry> entries) { ColorIdents() = std::move(entries); }

bool ColorToIdent(std::int64_t color, std::string& ident) {
    // The first entry with the value wins, so of duplicate values the earlier name is used.
    for (const auto& e : ColorIdents())
        if (e.Value == color) {
            ident = e.Name;
            return true;
        }
    return false;
}

bool IdentToColor(std::string_view ident, std::int64_t& color) {
    for (const auto& e : ColorIdents())
        if (SameText(e.Name, ident)) {
            color = e.Value;
            return true;
        }
    return false;
}

bool TPropInfo::IsStoredFor(const TObject* obj) const {
    // A StoredFn that returns false vetoes storing whatever the value is.
    if (StoredFn && !StoredFn(obj)) return false;
    switch (Kind) {
        case pkInteger:
        case pkBoolean:
        case pkEnum:
        case pkSet:
        case pkColor:
            // Ordinal kinds are stored when there is no default or when the value differs from it.
            return !Default || GetOrd(obj) != *Default;
        case pkString:
        case pkBinary:
        case pkEvent:
            return !GetStr(obj).empty();
        case pkReference:
            return GetObj(obj) != nullptr;
        case pkClass:
            return true;
    }
    return true;
}

std::vector<const TPropInfo*> GetPropList(const ClassRef* cls) {
    std::vector<const ClassRef*> chain;
    // chain runs from cls up to the root ancestor and is walked in reverse, so base-class
    // properties come first.
    for (const ClassRef* c = cls; c; c = c->ClassParent()) chain.push_back(c);
    std::vector<const TPropInfo*> list;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const auto& prop : (*it)->OwnProperties()) {
            auto same = std::find_if(list.begin(), list.end(),
                                     [&](const TPropInfo* p) { return SameText(p->Name, prop->Name); });
            // A redeclared name replaces the ancestor's entry in place. Base {Left, Top} with
            // derived {Top, Width} gives Left, the derived Top, then Width.
            if (same != list.end())
                *same = prop.get();
            else
                list.push_back(prop.get());
        }
    }
    return list;
}

const TPropInfo* GetPropInfo(const ClassRef* cls, std::string_view name) {
    // Searches from the most derived class upward, so a redeclaration hides the ancestor's
    // property. Names are case-insensitive.
    for (const ClassRef* c = cls; c; c = c->ClassParent())
        for (const auto& prop : c->OwnProperties())
            if (SameText(prop->Name, name)) return prop.get();
    return nullptr;
}

std::string GetPropText(const TObject* obj, const TPropInfo* prop) {
    switch (prop->Kind) {
        case pkInteger:
            return IntToStr(prop->GetOrd(obj));
        case pkBoolean:
            return prop->GetOrd(obj) ? "True" : "False";
        case pkEnum: {
            const std::int64_t value = prop->GetOrd(obj);
            const std::string name = prop->EnumType->NameOf(value);
            return name.empty() ? IntToStr(value) : name;
        }
        case pkSet:
            return SetToString(*prop->EnumType, static_cast<std::uint64_t>(prop->GetOrd(obj)));
        case pkColor: {
            const std::int64_t color = prop->GetOrd(obj);
            std::string ident;
            return ColorToIdent(color, ident) ? ident : IntToStr(color);
        }
        case pkString:
        case pkBinary:
        case pkEvent:
            return prop->GetStr(obj);
        case pkReference: {
            // A referenced object that is not a TComponent yields an empty name, as does no object
            // at all.
            const auto* c = dynamic_cast<const TComponent*>(prop->GetObj(obj));
            return c ? c->Name() : std::string();
        }
        case pkClass:
            break;
    }
    return {};
}

namespace {
// Accepts surrounding blanks, a '+' or '-' sign and a '$' hex prefix, with at most 18 digits.
// Anything else fails without touching value.
bool TryParseInt64(std::string_view text, std::int64_t& value) {
    std::string t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.erase(0, 1);
    }
    int base = 10;
    if (!t.empty() && t[0] == '$') {
        base = 16;
        t.erase(0, 1);
    }
    if (t.empty() || t.size() > 18) return false;
    std::int64_t v = 0;
    for (char c : t) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = v * base + d;
    }
    value = negative ? -v : v;
    return true;
}
}  // namespace

void SetPropText(TObject* obj, const TPropInfo* prop, std::string_view text) {
    auto invalid = [] { return EPropertyError("Invalid property value"); };
    std::int64_t v = 0;
    switch (prop->Kind) {
        case pkInteger:
            if (!TryParseInt64(text, v)) throw invalid();
            prop->SetOrd(obj, v);
            return;
        case pkBoolean:
            // Boolean text is matched case-insensitively but is not trimmed.
            if (SameText(text, "True"))
                prop->SetOrd(obj, 1);
            else if (SameText(text, "False"))
                prop->SetOrd(obj, 0);
            else
                throw invalid();
            return;
        case pkEnum:
            v = prop->EnumType->ValueOf(Trim(text));
            if (v < 0) throw invalid();
            prop->SetOrd(obj, v);
            return;
        case pkSet:
            prop->SetOrd(obj, static_cast<std::int64_t>(StringToSet(*prop->EnumType, text)));
            return;
        case pkColor:
            // A color identifier is tried before a number.
            if (!IdentToColor(Trim(text), v) && !TryParseInt64(text, v)) throw invalid();
            prop->SetOrd(obj, v);
            return;
        case pkString:
        case pkBinary:
            prop->SetStr(obj, std::string(text));
            return;
        // These kinds cannot be set from text. They, and any kind not listed, reach the throw
        // below.
        case pkClass:
        case pkReference:
        case pkEvent:
            break;
    }
    throw invalid();
}
