#pragma once
// Components and persistent objects with published properties of every kind,
// for the host's registry and inspector tests, and a fixture whose
// registrations are taken back after each test.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/ide/DesignModule.h"
#include "platform/ide/PropertyEditor.h"
#include "platform/ui/Colors.h"

enum TGadgetStyle { gsPlain, gsRound, gsBold };
enum TGadgetSize { gzSmall, gzLarge };
extern const TEnumInfo GadgetStyleInfo;
extern const TEnumInfo GadgetSizeInfo;

class TLook : public TPersistent {
    VN_CLASS(TLook, TPersistent)

public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }

private:
    TColor FColor = 0;
    int FWidth = 1;
};

class TFancyLook : public TLook {
    VN_CLASS(TFancyLook, TLook)

public:
    bool Glossy() const { return FGlossy; }
    void SetGlossy(bool Value) { FGlossy = Value; }

private:
    bool FGlossy = false;
};

class TGadget : public TComponent {
    VN_CLASS(TGadget, TComponent)

public:
    using TComponent::TComponent;
    void Destroy() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    int Count() const { return FCount; }
    void SetCount(int Value) { FCount = Value; }
    TGadgetStyle Style() const { return FStyle; }
    void SetStyle(TGadgetStyle Value) { FStyle = Value; }
    TGadgetSize Size() const { return FSize; }
    void SetSize(TGadgetSize Value) { FSize = Value; }
    TGadget* Partner() const { return FPartner; }
    void SetPartner(TGadget* Value) { FPartner = Value; }
    TLook* Look() const { return FLook; }

    TEvent<void(TObject*)> OnChange;

private:
    std::string FCaption;
    int FCount = 0;
    TGadgetStyle FStyle = gsPlain;
    TGadgetSize FSize = gzSmall;
    TGadget* FPartner = nullptr;
    TLook* FLook = TLook::Create();
};

class TFancyGadget : public TGadget {
    VN_CLASS(TFancyGadget, TGadget)

public:
    using TGadget::TGadget;
    void Destroy() override;

    TFancyLook* Finish() const { return FFinish; }

private:
    TFancyLook* FFinish = TFancyLook::Create();
};

// Editors that do nothing of their own; the tests only look at which one is chosen.
#define VNQB_TEST_EDITOR(TName)                 \
    class TName : public TPropertyEditor {      \
        VN_CLASS(TName, TPropertyEditor)        \
                                                \
    public:                                     \
        using TPropertyEditor::TPropertyEditor; \
    };
VNQB_TEST_EDITOR(TAnyStringEditor)
VNQB_TEST_EDITOR(TGadgetStringEditor)
VNQB_TEST_EDITOR(TCaptionEditor)
VNQB_TEST_EDITOR(TFancyCaptionEditor)
VNQB_TEST_EDITOR(TLookEditor)
VNQB_TEST_EDITOR(TFancyLookEditor)
VNQB_TEST_EDITOR(TAnyEnumEditor)
VNQB_TEST_EDITOR(TStyleEditor)
VNQB_TEST_EDITOR(TFirstCountEditor)
VNQB_TEST_EDITOR(TSecondCountEditor)
#undef VNQB_TEST_EDITOR

// Registrations made in a test belong to a module of the fixture's own and are
// removed again when the test ends.
class ScopedRegistrations : public ::testing::Test {
protected:
    ScopedRegistrations() : FScope(this) {}
    ~ScopedRegistrations() override;

private:
    TDesignModuleScope FScope;
};
