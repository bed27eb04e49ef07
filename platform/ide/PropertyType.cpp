/*
 * Computes how far a property's declared type is from a registered one.
 */
#include "platform/ide/PropertyType.h"

TPropertyType TPropertyType::Of(const TPropInfo* Prop) {
    return TPropertyType{Prop->Kind, Prop->PropClass, Prop->EnumType};
}

int TPropertyType::Distance(const TPropertyType& Actual) const {
    if (IsClass() || Actual.IsClass())
        return IsClass() && Actual.IsClass() && Actual.Class ? Actual.Class->InheritanceDistance(Class) : -1;
    if (Kind != Actual.Kind) return -1;
    // A registration without an enumeration matches any at distance 1, the same one at 0.
    if (!EnumType || EnumType == Actual.EnumType) return EnumType == Actual.EnumType ? 0 : 1;
    return -1;
}
