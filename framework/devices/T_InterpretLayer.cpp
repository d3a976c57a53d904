/*
 * Keeps the display settings of a layer together with the interpret that is to draw it. Colour and
 * symbol settings are held in the layer and copied to the interpret both when a setting changes
 * and when an interpret is installed, so the two may arrive in either order. The container type
 * grows its rectangle as elements with rectangles are added to it.
 */
#include "framework/devices/T_UniversalInterpret.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

// ------------------------------------------------------------ TInterpretLayer

NEXOR_IMPLEMENT_CLASS(TInterpretLayer, TRectEntity, "T_UniversalInterpret")

void TInterpretLayer::DeclareProperties(TPropertyBuilder<TInterpretLayer> &p)
{
    using T = TInterpretLayer;
    p.String("LayerClassName", &T::LayerClassName, &T::SetLayerClassName);
    p.String("LayerType", &T::LayerType, &T::SetLayerType);
    p.String("Path", &T::Path, &T::SetPath);
    p.Integer("Color", &T::Color, &T::SetColor);
    p.Boolean("UseColor", &T::UseColor, &T::SetUseColor);
    p.Integer("Symbol", &T::Symbol, &T::SetSymbol);
    p.Boolean("UseSymbol", &T::UseSymbol, &T::SetUseSymbol);
    p.Boolean("SwitchedOff", &T::SwitchedOff, &T::SetSwitchedOff);
    // Not stored itself: InterpretName is stored in its place, and setting that name creates a new
    // interpret of the class.
    p.Element<TInterpret>("Interpret", &T::Interpret, &T::SetInterpret).NotStored();
    p.String("InterpretName", &T::InterpretName, &T::SetInterpretName);
    p.Float("MinScaleNumber", &T::MinScaleNumber, &T::SetMinScaleNumber);
    p.Float("MaxScaleNumber", &T::MaxScaleNumber, &T::SetMaxScaleNumber);
    p.Float("VirtualScale", &T::VirtualScale, &T::SetVirtualScale);
    p.Float("BackVirtualScale", &T::BackVirtualScale, &T::SetBackVirtualScale);
    p.Boolean("AsText", &T::AsText, &T::SetAsText);
    p.Integer("Transparency", &T::Transparency, &T::SetTransparency);
}

QString TInterpretLayer::LayerClassName() const
{
    return mLayerClass ? mLayerClass->ClassName() : QString();
}

void TInterpretLayer::SetLayerClassName(const QString &name)
{
    // An unknown name leaves no class, and LayerClassName then reads as empty.
    mLayerClass = FindElementClass(name);
}

void TInterpretLayer::PassToInterpret(const QString &name, qint32 value)
{
    // Without an interpret the value stays in the layer's field, and SetInterpret passes it on
    // later.
    if (TInterpret *interpret = Interpret())
        interpret->SetPropertyAsInteger(name, value);
}

void TInterpretLayer::PassToInterpret(const QString &name, bool value)
{
    if (TInterpret *interpret = Interpret())
        interpret->SetPropertyAsBoolean(name, value);
}

void TInterpretLayer::SetColor(qint32 value)
{
    mColor = value;
    PassToInterpret(QStringLiteral("COLOR"), value);
}

void TInterpretLayer::SetUseColor(bool value)
{
    mUseColor = value;
    PassToInterpret(QStringLiteral("USECOLOR"), value);
}

void TInterpretLayer::SetSymbol(qint32 value)
{
    mSymbol = value;
    PassToInterpret(QStringLiteral("SYMBOL"), value);
}

void TInterpretLayer::SetUseSymbol(bool value)
{
    mUseSymbol = value;
    PassToInterpret(QStringLiteral("USESYMBOL"), value);
}

TInterpret *TInterpretLayer::Interpret() const
{
    return static_cast<TInterpret *>(mInterpret.Get());
}

void TInterpretLayer::SetInterpret(TInterpret *interpret)
{
    // Stored before the settings are passed, because PassToInterpret finds its target through
    // Interpret().
    mInterpret.Reset(interpret);
    if (!interpret)
        return;
    // The layer's values replace those the interpret came with, including defaults that were never
    // set on the layer.
    PassToInterpret(QStringLiteral("COLOR"), mColor);
    PassToInterpret(QStringLiteral("SYMBOL"), mSymbol);
    PassToInterpret(QStringLiteral("USECOLOR"), mUseColor);
    PassToInterpret(QStringLiteral("USESYMBOL"), mUseSymbol);
}

QString TInterpretLayer::InterpretName() const
{
    const TInterpret *interpret = Interpret();
    return interpret ? interpret->ClassName() : QString();
}

void TInterpretLayer::SetInterpretName(const QString &name)
{
    const TInterpret *current = Interpret();
    if (current && current->GetName().compare(name, Qt::CaseInsensitive) == 0)
        return;
    const TElementClass *cls = FindElementClass(name);
    // A name that is unknown, cannot be created or is no interpret removes the current interpret
    // instead of keeping it. The inheritance test also makes the cast below valid.
    if (!cls || !cls->CanCreate() || !cls->InheritsFrom(TInterpret::StaticClass())) {
        SetInterpret(nullptr);
        return;
    }
    // Precedes Create, so if it throws, nothing is created and the current interpret stays.
    CheckUntrustedCreate(*cls);
    SetInterpret(static_cast<TInterpret *>(cls->Create()));
}

void TInterpretLayer::SetAsText(bool value)
{
    mAsText = value;
}

// -------------------------------------------------------- TInterpretContainer

NEXOR_IMPLEMENT_CLASS(TInterpretContainer, TRectEntity, "T_UniversalInterpret")

void TInterpretContainer::DeclareProperties(TPropertyBuilder<TInterpretContainer> &) {}

void TInterpretContainer::SetNextElement(TElement *element)
{
    // Only elements with a rectangle widen the container; others, and null, go straight to the
    // inherited method.
    if (element && element->InheritsFrom(TRectEntity::StaticClass()))
        GetRectangle()->WidenByRectangle(*static_cast<TRectEntity *>(element)->GetRectangle());
    TRectEntity::SetNextElement(element);
}
