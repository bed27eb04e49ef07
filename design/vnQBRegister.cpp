// The design package of the query builder. Register puts the six components
// on the palette page "VantorQueryBuilder" and gives the control's LinkType
// property a drop-down editor listing the registered link painters by their
// user names; the chosen painter's colours are its sub-properties.
// LinkTypeName, which the form stores so that loading re-creates the painter's
// class, is hidden from the inspector. Everything else lives in the runtime
// libraries, which this module calls by name.
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/ADOMetadataProvider.h"
#include "metadata/BDEMetadataProvider.h"
#include "metadata/EventMetadataProvider.h"
#include "model/LinkPainter.h"
#include "model/QueryBuilder.h"
#include "model/SQLBuilderPlainText.h"
#include "platform/ide/ComponentPalette.h"
#include "platform/ide/PropertyEditorRegistry.h"
#include "platform/ide/StandardPropertyEditors.h"

namespace {

const char* const kDefaultLinkType = "(default)";

// The LinkType editor: a drop-down list of "(default)" and the painters'
// user names, with the painter's published properties as sub-properties that
// are read again whenever another painter is chosen.
class TvnQueryBuilderLinkPainterProperty : public TClassProperty {
    VN_CLASS(TvnQueryBuilderLinkPainterProperty, TClassProperty)

public:
    using TClassProperty::TClassProperty;

    TPropertyAttributes GetAttributes() const override {
        return inherited::GetAttributes() + TPropertyAttributes{paValueList, paSubProperties, paVolatileSubProperties} -
               TPropertyAttributes{paSortList, paReadOnly, paRevertable, paFullWidthName};
    }

    std::string GetValue() const override {
        const TvnQueryBuilderLinkPainter* painter = QueryBuilder()->LinkType();
        return painter ? painter->PainterStyle() : kDefaultLinkType;
    }

    void GetValues(const TGetStrProc& Proc) const override {
        Proc(kDefaultLinkType);
        GetPaintersList().GetUserNames(Proc);
    }

    // Only the first selected control gets the painter. A text that names no
    // painter (such as "(default)") removes the control's painter; choosing
    // the current style again gives a fresh painter with default colours.
    void SetValue(const std::string& Value) override {
        TvnQueryBuilder* queryBuilder = QueryBuilder();
        queryBuilder->SetLinkPainter(GetPaintersList().CreateByUserName(Value, queryBuilder));
    }

private:
    TvnQueryBuilder* QueryBuilder() const { return As<TvnQueryBuilder>(GetComponent(0)); }
};

}  // namespace

extern "C" void Register() {
    RegisterComponents("VantorQueryBuilder",
                       {TvnQueryBuilder::StaticClass(), TvnADOMetadataProvider::StaticClass(),
                        TvnBDEMetadataProvider::StaticClass(), TvnEventMetadataProvider::StaticClass(),
                        TvnSQL92SyntaxProvider::StaticClass(), TvnSQLBuilderPlainText::StaticClass()});
    RegisterPropertyEditor(TPropertyType::OfClass(TvnQueryBuilderLinkPainter::StaticClass()),
                           TvnQueryBuilder::StaticClass(), "LinkType",
                           TvnQueryBuilderLinkPainterProperty::StaticClass());
    RegisterPropertyEditor(TPropertyType::OfKind(pkString), TvnQueryBuilder::StaticClass(), "LinkTypeName", nullptr);
}
