/*
 * Publishes the system register and its class models to the property system, so that their values
 * and child lists can be reached by name. Each DeclareProperties binds names to the getters and
 * setters of the header, while the list getters pass a fixed name to SubList, which finds that
 * child of the element or makes it. A caller goes from TSystemRegister to ClassModels and from
 * there to the current TRegisterClassModel.
 */
#include "framework/elements/e_SysReg.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_type.h"
#include "framework/elements/ElementsSubLists.h"

NEXOR_IMPLEMENT_CLASS(TRegisterPropertyModel, TOwnerEntity, "e_SysReg")

void TRegisterPropertyModel::DeclareProperties(TPropertyBuilder<TRegisterPropertyModel> &p)
{
    using M = TRegisterPropertyModel;
    p.String("Alias", &M::Alias, &M::SetAlias);
    p.Integer("ImageIndex", &M::ImageIndex, &M::SetImageIndex);
    p.String("Editor", &M::Editor, &M::SetEditor);
}

NEXOR_IMPLEMENT_CLASS(TRegisterClassModel, TInheritanceModel, "e_SysReg")

void TRegisterClassModel::DeclareProperties(TPropertyBuilder<TRegisterClassModel> &p)
{
    using M = TRegisterClassModel;
    p.String("Alias", &M::Alias, &M::SetAlias);
    p.Integer("ImageIndex", &M::ImageIndex, &M::SetImageIndex);
    p.Integer("ImageSelectedIndex", &M::ImageSelectedIndex, &M::SetImageSelectedIndex);
    p.String("Editor", &M::Editor, &M::SetEditor);
    p.String("Interpret", &M::Interpret, &M::SetInterpret);
    p.String("SubClass", &M::SubClass, &M::SetSubClass);
    // The getter itself is the accessor, so reading the property by name may create the child.
    // NotStored keeps a list that can be fetched again from its owner out of the stored
    // properties.
    p.Element<TOwnerEntity>("PropertyModels", &M::PropertyModels).NotStored();
    p.Element<TOwnerEntity>("Shell", &M::Shell).NotStored();
}

TOwnerEntity *TRegisterClassModel::PropertyModels()
{
    // The text is the key under which the child is found again; changing it would leave an
    // existing list unfound and start an empty one.
    return SubList<TOwnerEntity>(*this, QStringLiteral("PROPERTY MODELS"));
}

TOwnerEntity *TRegisterClassModel::Shell()
{
    return SubList<TOwnerEntity>(*this, QStringLiteral("SHELL"));
}

NEXOR_IMPLEMENT_CLASS(TRegisterClassModels, TInheritanceModelEntity, "e_SysReg")

void TRegisterClassModels::DeclareProperties(TPropertyBuilder<TRegisterClassModels> &p)
{
    p.Element<TRegisterClassModel>("ActualClassModel", &TRegisterClassModels::ActualClassModel).NotStored();
}

TRegisterClassModel *TRegisterClassModels::ActualClassModel() const
{
    TInheritanceModel *item = ActualItem();
    // The class check must come before the cast: a current item of another class, like no current
    // item, gives nullptr.
    return item && item->InheritsFrom(TRegisterClassModel::StaticClass()) ? static_cast<TRegisterClassModel *>(item)
                                                                           : nullptr;
}

const TElementClass &TRegisterClassModels::GetDefaultItemClass() const
{
    return TRegisterClassModel::StaticClass();
}

NEXOR_IMPLEMENT_CLASS(TSystemRegister, TOwnerEntity, "e_SysReg")

void TSystemRegister::DeclareProperties(TPropertyBuilder<TSystemRegister> &p)
{
    using R = TSystemRegister;
    p.Element<TStringListElement>("Images", &R::Images).NotStored();
    p.Element<TStringListElement>("Cursors", &R::Cursors).NotStored();
    p.Element<TRegisterClassModels>("ClassModels", &R::ClassModels).NotStored();
}

TStringListElement *TSystemRegister::Images()
{
    return SubList<TStringListElement>(*this, QStringLiteral("IMAGES"));
}

TStringListElement *TSystemRegister::Cursors()
{
    return SubList<TStringListElement>(*this, QStringLiteral("CURSORS"));
}

TRegisterClassModels *TSystemRegister::ClassModels()
{
    return SubList<TRegisterClassModels>(*this, QStringLiteral("CLASS MODELS"));
}
