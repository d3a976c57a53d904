/*
 * Describes elements by models and carries values between the live elements along links. An
 * element model holds property models, child element models and images in named sub-lists, and a
 * property model holds its links in another. A link stores one linked model as its child and finds
 * the other end by climbing its owners; its class decides which end is the source. ApplyModelLink
 * resolves both ends to live elements through GetModelElement, then either sets a property or adds
 * a child.
 */
#include "framework/tools/e_ElementModel.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_type.h"
#include "framework/elements/ElementsSubLists.h"

namespace {

// Keys of the sub-lists: the methods that fetch a list and those that test it for emptiness must
// use the same name.
const QString LinksName = QStringLiteral("LINKS");
const QString PropertiesName = QStringLiteral("PROPERTIES");
const QString ElementsName = QStringLiteral("ELEMENTS");
const QString ImagesName = QStringLiteral("IMAGES");

/// The nearest element of class `cls` above `element` (not the element itself).
TElement *AncestorAbove(TElement &element, const TElementClass &cls)
{
    // An element can have several owners; they are tried in order and the first one that leads to
    // a match wins.
    for (int i = 0; i < element.GetOwnersCount(); ++i) {
        if (TEntity *owner = element.GetOwner(i)) {
            if (TElement *found = owner->FindAncestorByClass(cls))
                return found;
        }
    }
    return nullptr;
}

// What a link end stands for: a property of a live element, the live element itself, or something
// that ApplyModelLink ignores.
enum class LinkEnd { Property, Element, Other };

LinkEnd KindOfEnd(const TElement &model)
{
    // Compares the exact class because TElementModel derives from TPropertyModel, so an
    // InheritsFrom test would take element models for properties too.
    if (&model.ClassType() == &TPropertyModel::StaticClass())
        return LinkEnd::Property;
    if (model.InheritsFrom(TElementModel::StaticClass()))
        return LinkEnd::Element;
    return LinkEnd::Other;
}

} // namespace

// ----------------------------------------------------------------- links

NEXOR_IMPLEMENT_CLASS(TModelLink, TOwnerEntity, "e_ElementModel")

void TModelLink::DeclareProperties(TPropertyBuilder<TModelLink> &p)
{
    p.Element<TElement>("Source", &TModelLink::GetSource).NotStored();
    p.Element<TElement>("Destination", &TModelLink::GetDestination).NotStored();
}

TElement *TModelLink::GetDestination()
{
    // A plain TModelLink has no ends, so ApplyModelLink leaves it without effect; the two
    // subclasses supply them.
    return nullptr;
}

TElement *TModelLink::GetSource()
{
    return nullptr;
}

void TModelLink::SetLinkedModel(TElement *model)
{
    // Keeps the link at one child at most. LinkedModel reads index 0 and would otherwise go on
    // answering the earlier model.
    FreeAll();
    SetNextElement(model);
}

TElement *TModelLink::LinkedModel()
{
    return GetCount() > 0 ? GetElement(0) : nullptr;
}

TElement *TModelLink::HoldingModel()
{
    // The climb passes the Links list and stops at the model that holds it. This may be an element
    // model, as that is a property model as well.
    return AncestorAbove(*this, TPropertyModel::StaticClass());
}

NEXOR_IMPLEMENT_CLASS(TSourceModelLink, TModelLink, "e_ElementModel")

void TSourceModelLink::DeclareProperties(TPropertyBuilder<TSourceModelLink> &) {}

TElement *TSourceModelLink::GetDestination()
{
    // The holder receives: the value comes from the linked model.
    return HoldingModel();
}

TElement *TSourceModelLink::GetSource()
{
    return LinkedModel();
}

NEXOR_IMPLEMENT_CLASS(TDestinationModelLink, TModelLink, "e_ElementModel")

void TDestinationModelLink::DeclareProperties(TPropertyBuilder<TDestinationModelLink> &) {}

TElement *TDestinationModelLink::GetDestination()
{
    // The reverse of TSourceModelLink: the holder gives and the linked model receives.
    return LinkedModel();
}

TElement *TDestinationModelLink::GetSource()
{
    return HoldingModel();
}

// ------------------------------------------------------------ TPropertyModel

NEXOR_IMPLEMENT_CLASS(TPropertyModel, TOwnerEntity, "e_ElementModel")

void TPropertyModel::DeclareProperties(TPropertyBuilder<TPropertyModel> &p)
{
    using M = TPropertyModel;
    p.Boolean("LinkOnly", &M::LinkOnly, &M::SetLinkOnly);
    p.String("Alias", &M::Alias, &M::SetAlias);
    p.String("Value", &M::Value, &M::SetValue);
    p.Element<TOwnerEntity>("Links", &M::Links).NotStored();
    p.Boolean("NoLinks", &M::NoLinks).NotStored();
    p.Element<TPropertyModel>("NewSourceLink", nullptr, &M::SetNewSourceLink).NotStored();
    p.Element<TPropertyModel>("NewDestinationLink", nullptr, &M::SetNewDestinationLink).NotStored();
}

TOwnerEntity *TPropertyModel::Links()
{
    return SubList<TOwnerEntity>(*this, LinksName);
}

bool TPropertyModel::NoLinks()
{
    return SubListIsEmpty<TOwnerEntity>(*this, LinksName);
}

void TPropertyModel::SetNewSourceLink(TPropertyModel *model)
{
    if (!model)
        return;
    // The new link makes this model the destination and `model` the source. Links are appended
    // without a search for an equal one, so the same call twice gives two links.
    auto *link = new TSourceModelLink;
    link->SetLinkedModel(model);
    Links()->SetNextElement(link);
}

void TPropertyModel::SetNewDestinationLink(TPropertyModel *model)
{
    if (!model)
        return;
    auto *link = new TDestinationModelLink;
    link->SetLinkedModel(model);
    Links()->SetNextElement(link);
}

TElement *TPropertyModel::GetModelElement()
{
    // A property has no live element of its own; it belongs to the one described by the nearest
    // element model above it.
    TElement *model = AncestorAbove(*this, TElementModel::StaticClass());
    return model ? static_cast<TElementModel *>(model)->GetModelElement() : nullptr;
}

// ---------------------------------------------------------- TModelProperties

NEXOR_IMPLEMENT_CLASS(TModelProperties, TOwnerEntity, "e_ElementModel")

void TModelProperties::DeclareProperties(TPropertyBuilder<TModelProperties> &) {}

TPropertyModel *TModelProperties::PropertyModel(const QString &name)
{
    return SubList<TPropertyModel>(*this, name);
}

QString TModelProperties::GetPropertyAsString(const QString &name)
{
    // Reading gives the handle of the property model as decimal text, not its Value, whereas
    // SetPropertyAsString writes the Value.
    return QString::number(ElementHandle(PropertyModel(name)));
}

void TModelProperties::SetPropertyAsString(const QString &name, const QString &value)
{
    PropertyModel(name)->SetValue(value);
}

// ------------------------------------------------------------- TElementModel

NEXOR_IMPLEMENT_CLASS(TElementModel, TPropertyModel, "e_ElementModel")

void TElementModel::DeclareProperties(TPropertyBuilder<TElementModel> &p)
{
    using M = TElementModel;
    p.Integer("ImageIndex", &M::ImageIndex, &M::SetImageIndex);
    p.String("ElementClassName", &M::ElementClassName, &M::SetElementClassName);
    p.String("Comment", &M::Comment, &M::SetComment);
    p.String("AttachToPropertyName", &M::AttachToPropertyName, &M::SetAttachToPropertyName);
    p.Element<TModelProperties>("ModelProperties", &M::ModelProperties).NotStored();
    // A second name for the same list as ModelProperties.
    p.Element<TModelProperties>("Properties", &M::ModelProperties).NotStored();
    p.Element<TOwnerEntity>("ModelElements", &M::ModelElements).NotStored();
    p.Element<TStringListElement>("Images", &M::Images).NotStored();
    p.Boolean("NoModelProperties", &M::NoModelProperties).NotStored();
    p.Boolean("NoModelElements", &M::NoModelElements).NotStored();
    p.Boolean("NoImages", &M::NoImages).NotStored();
    p.Element<TPropertyModel>("LastPropertyModel", &M::LastPropertyModel).NotStored();
    p.String("NewPropertyName", nullptr, &M::SetNewPropertyName).NotStored();
    p.String("NewElementName", nullptr, &M::SetNewElementName).NotStored();
    p.String("NewImage", nullptr, &M::SetNewImage).NotStored();
}

TModelProperties *TElementModel::ModelProperties()
{
    return SubList<TModelProperties>(*this, PropertiesName);
}

TOwnerEntity *TElementModel::ModelElements()
{
    return SubList<TOwnerEntity>(*this, ElementsName);
}

TStringListElement *TElementModel::Images()
{
    return SubList<TStringListElement>(*this, ImagesName);
}

bool TElementModel::NoModelProperties()
{
    return SubListIsEmpty<TModelProperties>(*this, PropertiesName);
}

bool TElementModel::NoModelElements()
{
    return SubListIsEmpty<TOwnerEntity>(*this, ElementsName);
}

bool TElementModel::NoImages()
{
    return SubListIsEmpty<TStringListElement>(*this, ImagesName);
}

TPropertyModel *TElementModel::LastPropertyModel()
{
    // Uses FindSubList since the list may be absent, which gives nil. The search runs backwards
    // and skips children that are not property models.
    TModelProperties *properties = FindSubList<TModelProperties>(*this, PropertiesName);
    if (!properties)
        return nullptr;
    for (int i = properties->GetCount() - 1; i >= 0; --i) {
        TElement *item = properties->GetElement(i);
        if (item && item->InheritsFrom(TPropertyModel::StaticClass()))
            return static_cast<TPropertyModel *>(item);
    }
    return nullptr;
}

void TElementModel::SetNewPropertyName(const QString &name)
{
    // Each assignment appends another model, even for a name already present. LastPropertyModel
    // then answers the new one, so it can be filled in next.
    auto *model = new TPropertyModel;
    model->SetName(name);
    ModelProperties()->SetNextElement(model);
}

void TElementModel::SetNewElementName(const QString &name)
{
    // Only the name is set; GetModelElement also compares ElementClassName, so that has to be
    // assigned before the model can find its element.
    auto *model = new TElementModel;
    model->SetName(name);
    ModelElements()->SetNextElement(model);
}

void TElementModel::SetNewImage(const QString &image)
{
    Images()->SetNextValue(image);
}

TElement *TElementModel::GetModelElement()
{
    const QString name = GetName();
    // A live element owns its model, so it is sought among the owners. Name and class must both
    // match, which passes over owners such as the list holding the model. The class name is
    // compared as a whole, so an element of a derived class does not match, nor does one renamed
    // since. Of several matches the first owner is taken.
    for (int i = 0; i < GetOwnersCount(); ++i) {
        TEntity *owner = GetOwner(i);
        if (owner && owner->GetName().compare(name, Qt::CaseInsensitive) == 0
            && TAsciiCaseInsensitive{}(owner->ClassName(), mElementClassName))
            return owner;
    }
    return nullptr;
}

// ------------------------------------------------------------------ links

void ApplyModelLink(TModelLink &link)
{
    // An end is nil when, for example, the link has no linked model or lies under no property
    // model.
    TElement *source = link.GetSource();
    TElement *destination = link.GetDestination();
    if (!source || !destination)
        return;
    // Settled before the casts below, which hold only for property models and classes derived from
    // them.
    const LinkEnd sourceKind = KindOfEnd(*source);
    const LinkEnd destinationKind = KindOfEnd(*destination);
    if (sourceKind == LinkEnd::Other || destinationKind == LinkEnd::Other)
        return;
    // Both elements must exist by now; a link applied earlier does nothing and is not remembered
    // here for another try.
    TElement *sourceElement = static_cast<TPropertyModel *>(source)->GetModelElement();
    TElement *destinationElement = static_cast<TPropertyModel *>(destination)->GetModelElement();
    if (!sourceElement || !destinationElement)
        return;
    if (destinationKind == LinkEnd::Property) {
        // A source property gives its current text, so "5" in one element's property arrives as
        // "5" in the other's. A source element gives its handle as a decimal number.
        const QString value = sourceKind == LinkEnd::Property
                                  ? sourceElement->GetPropertyAsString(source->GetName())
                                  : QString::number(ElementHandle(sourceElement));
        destinationElement->SetPropertyAsString(destination->GetName(), value);
    } else if (destinationElement->InheritsFrom(TEntity::StaticClass())) {
        auto *entity = static_cast<TEntity *>(destinationElement);
        // For an element as destination the source element itself becomes a child, even if the
        // source end is one of its properties. The index test keeps a link applied twice from
        // adding it twice.
        if (entity->IndexOfElement(sourceElement) < 0)
            entity->SetNextElement(sourceElement);
    }
}
