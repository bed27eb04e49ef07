/*
 * Publishes the test classes' properties and frees the sub-objects each gadget owns. Each
 * VN_PUBLISHED block lists its class's properties in the order the inspector shows them, with the
 * default value last where one is given; TFancyLook adds Glossy after TLook's Color and Width.
 * ScopedRegistrations' destructor takes back from the palette and the property editor registry
 * everything registered under the fixture's module.
 */
#include "tests/ide/IdeTestClasses.h"

#include "platform/core/TypInfo.h"
#include "platform/ide/ComponentPalette.h"
#include "platform/ide/PropertyEditorRegistry.h"

const TEnumInfo GadgetStyleInfo{"TGadgetStyle", {"gsPlain", "gsRound", "gsBold"}};
const TEnumInfo GadgetSizeInfo{"TGadgetSize", {"gzSmall", "gzLarge"}};

VN_PUBLISHED(TLook) {
    // The defaults 0 and 1 match the field initialisers in the header.
    props.Color("Color", &TLook::Color, &TLook::SetColor, 0);
    props.Integer("Width", &TLook::Width, &TLook::SetWidth, 1);
}

VN_PUBLISHED(TFancyLook) { props.Boolean("Glossy", &TFancyLook::Glossy, &TFancyLook::SetGlossy, false); }

VN_PUBLISHED(TGadget) {
    props.String("Caption", &TGadget::Caption, &TGadget::SetCaption);
    props.Integer("Count", &TGadget::Count, &TGadget::SetCount, 0);
    props.Enum("Style", &TGadget::Style, &TGadget::SetStyle, GadgetStyleInfo, gsPlain);
    props.Enum("Size", &TGadget::Size, &TGadget::SetSize, GadgetSizeInfo, gzSmall);
    props.Reference("Partner", &TGadget::Partner, &TGadget::SetPartner);
    // Look is published without a setter; the inspector tests show its row as read-only.
    props.Class("Look", &TGadget::Look);
    props.Event("OnChange", &TGadget::OnChange);
}

VN_PUBLISHED(TFancyGadget) { props.Class("Finish", &TFancyGadget::Finish); }

void TGadget::Destroy() {
    // FLook is created in the field initialiser and owned by the gadget, so it is freed before the
    // base Destroy runs.
    FLook->Free();
    inherited::Destroy();
}

void TFancyGadget::Destroy() {
    FFinish->Free();
    inherited::Destroy();
}

ScopedRegistrations::~ScopedRegistrations() {
    // The key is this, the same module key FScope was given in the constructor, so only this
    // test's registrations are removed.
    ComponentPalette().UnregisterModule(this);
    PropertyEditors().UnregisterModule(this);
}
