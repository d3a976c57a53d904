#include "script/E_props.h"

#include "ScriptTestSupport.h"
#include "framework/elements/E_Class.h"

// Property lists: one property, all properties of an object, and bags.

namespace {

using Props = ScriptTest;

TEST_F(Props, DynamicPropertiesAreChildrenFoundWithoutRegardToCase)
{
    TDynamicProperties bag;
    // Through the element's own operations, as every caller reaches properties.
    TElement &element = bag;
    element.SetPropertyAsInteger(QStringLiteral("x"), 5);
    EXPECT_EQ(element.GetPropertyAsInteger(QStringLiteral("X")), 5);
    EXPECT_TRUE(element.HasProperty(QStringLiteral("X")));
    EXPECT_EQ(element.GetPropertyAsInteger(QStringLiteral("nikdy")), 0);
    EXPECT_EQ(element.GetPropertyAsString(QStringLiteral("nikdy")), QString());
    EXPECT_FALSE(element.GetPropertyAsBoolean(QStringLiteral("nikdy")));
    EXPECT_FALSE(element.HasProperty(QStringLiteral("nikdy")));
    EXPECT_EQ(bag.GetCount(), 1);

    // A value is converted by the kind of the child that holds it.
    bag.SetPropertyAsString(QStringLiteral("X"), QStringLiteral("12"));
    bag.SetPropertyAsString(QStringLiteral("x"), QStringLiteral("dvanáct"));
    EXPECT_EQ(bag.GetPropertyAsString(QStringLiteral("x")), QStringLiteral("12"));
    bag.SetPropertyAsString(QStringLiteral("text"), QStringLiteral("dvanáct"));
    bag.SetPropertyAsBoolean(QStringLiteral("ano"), true);
    EXPECT_TRUE(bag.GetPropertyAsBoolean(QStringLiteral("ANO")));
    QStringList kinds;
    for (int i = 0; i < bag.GetCount(); ++i)
        kinds.append(bag.GetElement(i)->ClassName() + u' ' + bag.GetElement(i)->GetName());
    EXPECT_EQ(kinds, (QStringList{"TIntegerElement x", "TStringElement text", "TBooleanElement ano"}));

    // Scripts read and write the bag like any element.
    auto *scripted = new TDynamicProperties;
    scripted->SetName(QStringLiteral("Vlastnosti"));
    mModel->SetNextElement(scripted);
    const auto interpreter = Run(QStringLiteral("Vlastnosti.Barva = 'zelená'\nVlastnosti.BARVA"));
    EXPECT_EQ(interpreter->Vystup(), QStringList{QStringLiteral("zelená")});
}

TEST_F(Props, InstancePropertiesWalkThePublishedPropertiesOfAnObject)
{
    auto *a = static_cast<TTestElement *>(Child(QStringLiteral("Tri.a")));
    a->SetLink(static_cast<TEntity *>(Child(QStringLiteral("Tri"))));
    TInstanceProperties instance;
    EXPECT_EQ(instance.InstClassName(), QStringLiteral("Unknown class"));
    EXPECT_EQ(instance.PropIndex(), -1);
    instance.SetPropIndex(0);
    EXPECT_EQ(instance.ActualProperty(), nullptr);

    instance.SetInstance(a);
    EXPECT_EQ(instance.GetName(), QStringLiteral("TTestElement_Instance"));
    EXPECT_EQ(instance.InstClassName(), QStringLiteral("TTestElement"));
    EXPECT_EQ(instance.PropCount(), GetPropCount(a));

    instance.SetPropName(QStringLiteral("number"));
    EXPECT_EQ(instance.PropName(), QStringLiteral("Number"));
    EXPECT_EQ(instance.PropString(), QStringLiteral("1"));
    EXPECT_EQ(instance.PropKind(), TTypeKind::tkInteger);
    instance.SetPropName(QStringLiteral("Nic"));
    EXPECT_EQ(instance.PropName(), QStringLiteral("Number"));
    instance.SetPropIndex(instance.PropCount());
    EXPECT_EQ(instance.PropName(), QStringLiteral("Number"));
    instance.SetPropString(QStringLiteral("9"));
    EXPECT_EQ(a->Number(), 9);

    // A class property shows the held element's handle.
    instance.SetPropName(QStringLiteral("Link"));
    EXPECT_EQ(instance.PropString(), QString::number(ElementHandle(Child(QStringLiteral("Tri")))));
    EXPECT_EQ(instance.ActualProperty()->PropLongInt(), ElementHandle(Child(QStringLiteral("Tri"))));
    EXPECT_EQ(instance.ActualProperty()->GetName(), QStringLiteral("Link"));
    EXPECT_TRUE(instance.ActualProperty()->IsStored());

    // Own properties first, then the object's; an unknown name reads empty
    // and writes nothing.
    EXPECT_EQ(instance.GetPropertyAsString(QStringLiteral("PropCount")), QString::number(GetPropCount(a)));
    EXPECT_EQ(instance.GetPropertyAsString(QStringLiteral("Label")), QString());
    instance.SetPropertyAsString(QStringLiteral("label"), QStringLiteral("nový"));
    EXPECT_EQ(a->Label(), QStringLiteral("nový"));
    EXPECT_EQ(instance.PropName(), QStringLiteral("Label"));
    EXPECT_EQ(instance.GetPropertyAsString(QStringLiteral("Nic")), QString());
    instance.SetPropertyAsString(QStringLiteral("Nic"), QStringLiteral("x"));
    EXPECT_EQ(instance.PropString(), QStringLiteral("nový"));

    instance.SetIsList(true);
    ASSERT_EQ(instance.GetCount(), GetPropCount(a));
    for (int i = 0; i < instance.GetCount(); ++i)
        EXPECT_EQ(instance.GetItemName(i), GetPropNameByIndex(a, i));
    const auto *label = instance.FindItemByName(QStringLiteral("Label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetAsString(), QStringLiteral("nový"));
    instance.SetIsList(false);
    EXPECT_EQ(instance.GetCount(), 0);
}

TEST_F(Props, APropertyOfAnObject)
{
    TProperty property;
    EXPECT_EQ(property.TypeKind(), TTypeKind::tkUnknown);
    EXPECT_EQ(property.PropString(), QString());
    EXPECT_EQ(property.PropLongInt(), 0);
    EXPECT_FALSE(property.IsStored());

    auto *a = static_cast<TTestElement *>(Child(QStringLiteral("Tri.a")));
    property.SetInstance(a);
    property.SetPropIndex(IndexOfPropName(a, QStringLiteral("Colour")));
    EXPECT_EQ(property.GetName(), QStringLiteral("Colour"));
    property.SetPropString(QStringLiteral("Blue"));
    EXPECT_EQ(property.PropString(), QStringLiteral("Blue"));
    EXPECT_EQ(property.PropLongInt(), 2);
    EXPECT_EQ(property.TypeKind(), TTypeKind::tkEnumeration);

    property.SetPropIndex(IndexOfPropName(a, QStringLiteral("OwnersCount")));
    EXPECT_FALSE(property.IsStored());
}

} // namespace
