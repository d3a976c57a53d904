/*
 * Checks the inheritance model tree and the model links against the registered framework classes.
 * The tree tests insert classes in every order, then drive the root's commands through its error
 * codes. The link tests build small trees in which each element owns the model that describes it,
 * apply a link and look at the described elements, not at the models. Class names resolve through
 * the registry, so registration comes before the first lookup in each test.
 */
#include "framework/tools/e_InhMdl.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/FrameworkClasses.h"
#include "framework/tools/e_ElementModel.h"
#include "framework/elements/e_SysReg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

class InheritanceModels : public ::testing::TestWithParam<std::array<const char *, 3>>
{
protected:
    static void SetUpTestSuite() { RegisterFrameworkClasses(); }
};

TInheritanceModel *OnlyItem(TInheritanceModel *model)
{
    // GetNoItems is asked first because GetItems would create a list in a model that has none.
    if (!model || model->GetNoItems() || model->GetItems()->GetCount() != 1)
        return nullptr;
    return static_cast<TInheritanceModel *>(model->GetItems()->GetElement(0));
}

// Whatever the order, the three classes must end up nested in one chain, each level holding
// exactly one item.
TEST_P(InheritanceModels, AnyOrderGivesTheClassChain)
{
    TInheritanceModelEntity root;
    for (const char *name : GetParam()) {
        root.SetNewClassName(QString::fromUtf8(name));
        ASSERT_EQ(root.Error(), 0) << name;
    }
    TInheritanceModel *element = OnlyItem(&root);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ElementClassName(), QStringLiteral("TElement"));
    TInheritanceModel *entity = OnlyItem(element);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->ElementClassName(), QStringLiteral("TEntity"));
    TInheritanceModel *ownerEntity = OnlyItem(entity);
    ASSERT_NE(ownerEntity, nullptr);
    EXPECT_EQ(ownerEntity->ElementClassName(), QStringLiteral("TOwnerEntity"));
    EXPECT_TRUE(ownerEntity->GetNoItems());

    // No model exists for this class, so the search stops at its nearest modelled ancestor,
    // TEntity, and that is no error.
    root.SetFindClassName(QStringLiteral("TNameEntity"));
    EXPECT_EQ(root.Error(), 0);
    EXPECT_EQ(root.ActualItem(), entity);
    EXPECT_EQ(root.GetActualClassName(), QStringLiteral("TEntity"));
}

std::vector<std::array<const char *, 3>> AllOrders()
{
    // The names start in ascending order, which next_permutation needs to reach all 3! = 6 orders
    // before it returns false.
    std::array<const char *, 3> names{"TElement", "TEntity", "TOwnerEntity"};
    std::vector<std::array<const char *, 3>> orders;
    do {
        orders.push_back(names);
    } while (std::next_permutation(names.begin(), names.end(), [](const char *a, const char *b) {
        // Compares the text; without this the pointers themselves would be ordered.
        return QString::fromUtf8(a) < QString::fromUtf8(b);
    }));
    return orders;
}

INSTANTIATE_TEST_SUITE_P(Orders, InheritanceModels, ::testing::ValuesIn(AllOrders()));

TEST(InheritanceModelErrors, CodesOneTwoAndThree)
{
    RegisterFrameworkClasses();
    TInheritanceModelEntity root;
    root.SetNewClassName(QStringLiteral("TEntity"));
    const struct
    {
        // The first name is registered but does not descend from TEntity, and the classless root
        // gives no fallback model. The second is not registered at all.
        const char *findName;
        qint32 error;
    } cases[] = {{"TNameElement", TInheritanceModelEntity::NoModel},
                 {"TNeznama", TInheritanceModelEntity::NotRegistered}};
    for (const auto &c : cases) {
        // Sets an actual item first, resolved to the TEntity model, so that the null check below
        // proves the failed search cleared it.
        root.SetFindClassName(QStringLiteral("TOwnerEntity"));
        ASSERT_NE(root.ActualItem(), nullptr);
        root.SetFindClassName(QString::fromUtf8(c.findName));
        EXPECT_EQ(root.Error(), c.error) << c.findName;
        EXPECT_TRUE(root.GetIsError());
        EXPECT_EQ(root.ActualItem(), nullptr);
    }
    // Asking for the name without an actual item replaces the error of the last search with 3.
    EXPECT_EQ(root.GetActualClassName(), QStringLiteral("NIL"));
    EXPECT_EQ(root.Error(), TInheritanceModelEntity::NoActualItem);

    // The TEntity model is the only item, so deleting it empties the root.
    root.SetFindClassName(QStringLiteral("TEntity"));
    root.SetDeleteActualItem(true);
    EXPECT_EQ(root.Error(), TInheritanceModelEntity::NoActualItem);
    EXPECT_TRUE(root.GetNoItems());
}

TEST(InheritanceModelErrors, ActualClassNameReplacesTheActualItem)
{
    RegisterFrameworkClasses();
    TRegisterClassModels models;
    models.SetNewClassName(QStringLiteral("TEntity"));
    ASSERT_NE(models.ActualClassModel(), nullptr) << "class models hold register class models";
    // Goes through the published property by name, so its declaration is tested along with the
    // setter.
    models.SetPropertyAsString(QStringLiteral("ActualClassName"), QStringLiteral("TElement"));
    EXPECT_EQ(models.Error(), 0);
    EXPECT_EQ(models.GetActualClassName(), QStringLiteral("TElement"));
    EXPECT_EQ(models.GetItems()->GetCount(), 1);
}

/// An element described by its own model: a model child of the same name and class.
struct Described
{
    Described(TEntity &parent, const char *name)
    {
        // The parent receives the element and the element receives the model; this struct keeps
        // plain pointers and deletes nothing, so the parent has to outlive their use.
        element = new TOwnerEntity;
        element->SetName(QString::fromUtf8(name));
        parent.SetNextElement(element);
        model = new TElementModel;
        model->SetName(QString::fromUtf8(name));
        // The mixed case makes the tests depend on class names being matched without regard to
        // case.
        model->SetElementClassName(QStringLiteral("towNerEntity"));
        element->SetNextElement(model);
    }
    TOwnerEntity *element;
    TElementModel *model;
};

// The link is held by a property of the source and points at a whole element model, so applying it
// adds the source element to the target element instead of copying a string.
TEST(ModelLinks, PropertyToElementLinkAppendsOnce)
{
    RegisterFrameworkClasses();
    TOwnerEntity tree;
    Described source(tree, "zdroj");
    Described target(tree, "cíl");
    source.model->SetNewPropertyName(QStringLiteral("Name"));
    TPropertyModel *property = source.model->LastPropertyModel();
    property->SetNewDestinationLink(target.model);
    auto *link = static_cast<TModelLink *>(property->Links()->GetElement(0));

    EXPECT_EQ(link->GetSource(), property);
    EXPECT_EQ(link->GetDestination(), target.model);
    ApplyModelLink(*link);
    // The second application must not add the element again.
    ApplyModelLink(*link);
    // Index 0 is the target's own model, added by Described.
    EXPECT_EQ(target.element->IndexOfElement(source.element), 1);
    EXPECT_EQ(target.element->GetCount(), 2) << "its model and the linked element, once";
}

TEST(ModelLinks, PropertyToPropertyLinkCopiesTheValue)
{
    RegisterFrameworkClasses();
    TOwnerEntity tree;
    Described source(tree, "zdroj");
    Described target(tree, "cíl");
    source.model->SetNewPropertyName(QStringLiteral("Name"));
    target.model->SetNewPropertyName(QStringLiteral("Name"));
    // Here the target's property holds the link, so the value flows from the linked model to the
    // holder.
    target.model->LastPropertyModel()->SetNewSourceLink(source.model->LastPropertyModel());
    auto *link = static_cast<TModelLink *>(target.model->LastPropertyModel()->Links()->GetElement(0));
    ApplyModelLink(*link);
    // The target was named differently before. Its model keeps the old name, so it no longer finds
    // this element as the one it describes.
    EXPECT_EQ(target.element->GetName(), QStringLiteral("zdroj"));
}

TEST(ModelLinks, LinkWithoutDescribedElementDoesNothing)
{
    RegisterFrameworkClasses();
    // With no owner above it, this model describes no element, which leaves the link without a
    // source to read.
    TElementModel loose;
    loose.SetNewPropertyName(QStringLiteral("Name"));
    auto *other = new TElementModel;
    loose.LastPropertyModel()->SetNewDestinationLink(other);
    ApplyModelLink(*static_cast<TModelLink *>(loose.LastPropertyModel()->Links()->GetElement(0)));
    EXPECT_EQ(other->GetCount(), 0);
}

TEST(ModelProperties, NamesReachPropertyModelsCreatedWhenMissing)
{
    RegisterFrameworkClasses();
    TElementModel model;
    EXPECT_TRUE(model.NoModelProperties());
    model.ModelProperties()->SetPropertyAsString(QStringLiteral("Name"), QStringLiteral("x"));
    TPropertyModel *created = model.LastPropertyModel();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetName(), QStringLiteral("Name"));
    EXPECT_EQ(created->Value(), QStringLiteral("x"));
    // The lower-case name must reach the same property model. Reading answers that model's handle,
    // not the value written above.
    EXPECT_EQ(model.ModelProperties()->GetPropertyAsString(QStringLiteral("name")),
              QString::number(ElementHandle(created)));
    // A count of 1 shows that the differently cased lookup created no second model.
    EXPECT_EQ(model.ModelProperties()->GetCount(), 1);
}

} // namespace
