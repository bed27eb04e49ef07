// A design package for the loader tests. Its Register puts two components of
// its own on the page "Test Gadgets" and hides every component's Tag; built
// with VNQB_TEST_PACKAGE_FAILS it fails after registering them.
#include "platform/core/Component.h"
#include "platform/ide/ComponentPalette.h"
#include "platform/ide/PropertyEditorRegistry.h"

namespace {

class TPackagedGadget : public TComponent {
    VN_CLASS(TPackagedGadget, TComponent)

public:
    using TComponent::TComponent;
};

class TPackagedWidget : public TComponent {
    VN_CLASS(TPackagedWidget, TComponent)

public:
    using TComponent::TComponent;
};

}  // namespace

extern "C" void Register() {
    RegisterComponents("Test Gadgets", {TPackagedGadget::StaticClass(), TPackagedWidget::StaticClass()});
    RegisterPropertyEditor(TPropertyType::OfKind(pkInteger), TComponent::StaticClass(), "Tag", nullptr);
#ifdef VNQB_TEST_PACKAGE_FAILS
    throw EComponentError("The gadgets are out of stock");
#endif
}
