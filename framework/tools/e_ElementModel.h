#pragma once

#include "framework/elements/Elements.h"

// Element models: element trees that describe elements declaratively (a
// class, property values, sub-element models, images and links that copy
// values between properties of the described elements).

class TStringListElement;
class TModelProperties;

/// A link between two models; its only child is the linked model.
class TModelLink : public TOwnerEntity
{
    NEXOR_CLASS(TModelLink)
public:
    TModelLink() = default;
    [[nodiscard]] virtual TElement *GetDestination();
    [[nodiscard]] virtual TElement *GetSource();
    /// Frees any children, then appends the model.
    void SetLinkedModel(TElement *model);

protected:
    /// The linked model (the first child); nil when none.
    [[nodiscard]] TElement *LinkedModel();
    /// The nearest property model above the link.
    [[nodiscard]] TElement *HoldingModel();
};

/// Source: the linked model; destination: the property model holding the link.
class TSourceModelLink : public TModelLink
{
    NEXOR_CLASS(TSourceModelLink)
public:
    TSourceModelLink() = default;
    [[nodiscard]] TElement *GetDestination() override;
    [[nodiscard]] TElement *GetSource() override;
};

/// Source: the property model holding the link; destination: the linked model.
class TDestinationModelLink : public TModelLink
{
    NEXOR_CLASS(TDestinationModelLink)
public:
    TDestinationModelLink() = default;
    [[nodiscard]] TElement *GetDestination() override;
    [[nodiscard]] TElement *GetSource() override;
};

/// The model of one property: the value to set, and links.
class TPropertyModel : public TOwnerEntity
{
    NEXOR_CLASS(TPropertyModel)
public:
    TPropertyModel() = default;

    [[nodiscard]] bool LinkOnly() const { return mLinkOnly; }
    void SetLinkOnly(bool value) { mLinkOnly = value; }
    [[nodiscard]] const QString &Alias() const { return mAlias; }
    void SetAlias(const QString &value) { mAlias = value; }
    [[nodiscard]] const QString &Value() const { return mValue; }
    void SetValue(const QString &value) { mValue = value; }

    /// The "LINKS" child, created on first use.
    [[nodiscard]] TOwnerEntity *Links();
    [[nodiscard]] bool NoLinks();
    void SetNewSourceLink(TPropertyModel *model);
    void SetNewDestinationLink(TPropertyModel *model);

    /// The element the model describes: that of the nearest element model above it.
    [[nodiscard]] virtual TElement *GetModelElement();

private:
    bool mLinkOnly = false;
    QString mAlias;
    QString mValue;
};

/// The "PROPERTIES" list of an element model. By-name property access
/// reaches its property models, not its own published properties.
class TModelProperties : public TOwnerEntity
{
    NEXOR_CLASS(TModelProperties)
public:
    TModelProperties() = default;
    /// The handle of the property model of that name, created when missing.
    [[nodiscard]] QString GetPropertyAsString(const QString &name) override;
    /// Sets the Value of the property model of that name, created when missing.
    void SetPropertyAsString(const QString &name, const QString &value) override;
    [[nodiscard]] TPropertyModel *PropertyModel(const QString &name);
};

/// The model of an element: its class, property models, sub-element models and images.
class TElementModel : public TPropertyModel
{
    NEXOR_CLASS(TElementModel)
public:
    TElementModel() = default;

    [[nodiscard]] qint32 ImageIndex() const { return mImageIndex; }
    void SetImageIndex(qint32 value) { mImageIndex = value; }
    [[nodiscard]] const QString &ElementClassName() const { return mElementClassName; }
    void SetElementClassName(const QString &value) { mElementClassName = value; }
    [[nodiscard]] const QString &Comment() const { return mComment; }
    void SetComment(const QString &value) { mComment = value; }
    [[nodiscard]] const QString &AttachToPropertyName() const { return mAttachToPropertyName; }
    void SetAttachToPropertyName(const QString &value) { mAttachToPropertyName = value; }

    /// The "PROPERTIES" child, created on first use.
    [[nodiscard]] TModelProperties *ModelProperties();
    /// The "ELEMENTS" child, created on first use.
    [[nodiscard]] TOwnerEntity *ModelElements();
    /// The "IMAGES" child, created on first use.
    [[nodiscard]] TStringListElement *Images();
    [[nodiscard]] bool NoModelProperties();
    [[nodiscard]] bool NoModelElements();
    [[nodiscard]] bool NoImages();
    /// The last property model; nil when none.
    [[nodiscard]] TPropertyModel *LastPropertyModel();
    void SetNewPropertyName(const QString &name);
    void SetNewElementName(const QString &name);
    void SetNewImage(const QString &image);

    /// The first owner named like the model (without regard to case) whose
    /// class is ElementClassName; nil when none.
    [[nodiscard]] TElement *GetModelElement() override;

private:
    qint32 mImageIndex = 0;
    QString mElementClassName;
    QString mComment;
    QString mAttachToPropertyName;
};

/// Copies a value along one link between the elements its two ends describe;
/// a link with a missing end or a missing described element does nothing.
void ApplyModelLink(TModelLink &link);
