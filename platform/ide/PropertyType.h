#pragma once
// The type of a published property, as property editors are registered for
// it: a class (for class-type properties and component references, which
// also match descendants of the class), an enumeration or set type, or one of
// the plain kinds (string, integer, colour, ...).
#include "platform/core/TypInfo.h"

struct TPropertyType {
    TPropKind Kind = pkInteger;
    const ClassRef* Class = nullptr;      // class types
    const TEnumInfo* EnumType = nullptr;  // enumerations and sets; nullptr in a registration means any

    static TPropertyType OfKind(TPropKind Kind) { return TPropertyType{Kind, nullptr, nullptr}; }
    static TPropertyType OfClass(const ClassRef* Class) { return TPropertyType{pkClass, Class, nullptr}; }
    static TPropertyType OfEnum(TPropKind Kind, const TEnumInfo& EnumType) {
        return TPropertyType{Kind, nullptr, &EnumType};
    }
    // The type Prop is declared with.
    static TPropertyType Of(const TPropInfo* Prop);

    bool IsClass() const noexcept { return Kind == pkClass || Kind == pkReference; }
    // How far Actual (a property's type) is from this registered type: 0 for
    // the same type, the number of parent steps for a descendant class, 1 for
    // an enumeration matched by "any enumeration"; -1 when it does not match.
    int Distance(const TPropertyType& Actual) const;
};
