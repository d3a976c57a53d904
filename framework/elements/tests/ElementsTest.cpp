/*
 * Pins down how elements and the entities holding them share ownership, find one another and
 * exchange messages. A child may stand in several containers or twice in one; each holding is a
 * separate link, and an ordinary container letting go frees the child only when no other link
 * remains. TWeakElement serves as the probe, turning to nullptr once its element is gone. The
 * tests mix three ways out: freeing through a container, detaching without freeing, and deleting
 * the child directly, which must clear it from its containers.
 */
#include "framework/elements/Elements.h"

#include "framework/tests/TestElements.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/ElementsMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct ChildCase
{
    const char *label;
    std::function<TElement *()> make;
    int ownersCountWithTwoOwners;
};

class ChildKinds : public ::testing::TestWithParam<ChildCase>
{
};

TEST_P(ChildKinds, AppendedTwiceToOneEntitySurvivesTheFirstFree)
{
    auto owner = std::make_unique<TOwnerEntity>();
    TElement *child = GetParam().make();
    // Asked instead of the raw pointer, which dangles after the second FreeElement.
    const TWeakElement watch(child);
    owner->SetNextElement(child);
    owner->SetNextElement(child);
    EXPECT_EQ(owner->GetCount(), 2);
    EXPECT_EQ(child->GetOwnersCount(), GetParam().ownersCountWithTwoOwners);

    owner->FreeElement(child);
    ASSERT_EQ(watch.Get(), child) << "the first free only detaches";
    EXPECT_EQ(owner->GetCount(), 1);
    owner->FreeElement(child);
    EXPECT_EQ(watch.Get(), nullptr);
    EXPECT_EQ(owner->GetCount(), 0);
}

TEST_P(ChildKinds, HeldByTwoEntitiesSurvivesTheFirstContainer)
{
    auto first = std::make_unique<TOwnerEntity>();
    auto second = std::make_unique<TEntity>();
    TElement *child = GetParam().make();
    const TWeakElement watch(child);
    first->SetNextElement(child);
    second->SetNextElement(child);

    first.reset();
    ASSERT_EQ(watch.Get(), child);
    EXPECT_EQ(second->GetElement(0), child);
    second.reset();
    EXPECT_EQ(watch.Get(), nullptr);
}

TEST_P(ChildKinds, FreedDirectlyLeavesEveryContainer)
{
    auto first = std::make_unique<TOwnerEntity>();
    auto second = std::make_unique<TEntity>();
    TElement *child = GetParam().make();
    first->SetNextElement(child);
    second->SetNextElement(child);
    second->SetNextElement(child);
    // The child has to leave three entries in two containers; one left behind would be a dangling
    // pointer, met again when that container is destroyed.
    delete child;
    EXPECT_EQ(first->GetCount(), 0);
    EXPECT_EQ(second->GetCount(), 0);
}

// Elements without a published owner list count 0 owners, yet a container
// that is not the last one holding them only detaches them.
INSTANTIATE_TEST_SUITE_P(
    Elements, ChildKinds,
    ::testing::Values(ChildCase{"OwnerEntity", [] { return new TOwnerEntity; }, 2},
                      ChildCase{"OwnerElement", [] { return new TOwnerElement; }, 2},
                      ChildCase{"PlainElement", [] { return new TElement; }, 0},
                      ChildCase{"PlainEntity", [] { return new TEntity; }, 0}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Elements, FindElementByNameIgnoresCaseAndFindsUnnamedByClass)
{
    TOwnerEntity holder;
    holder.SetName(QStringLiteral("Holder"));
    auto *parameters = new TestParameters;
    auto *named = new TOwnerEntity;
    named->SetName(QStringLiteral("Žluťoučký"));
    holder.SetNextElement(parameters);
    holder.SetNextElement(named);

    EXPECT_EQ(holder.FindElementByName(QStringLiteral("TParameters")), parameters);
    EXPECT_EQ(holder.FindElementByName(QStringLiteral("tparameters")), parameters);
    EXPECT_EQ(holder.FindElementByName(QStringLiteral("ŽLUŤOUČKÝ")), named);
    EXPECT_EQ(holder.FindElementByName(QStringLiteral("nic")), nullptr);
    // A name one character shorter or longer is another name.
    EXPECT_EQ(holder.FindElementByName(QStringLiteral("žluťoučk")), nullptr);
    EXPECT_EQ(holder.FindElementByName(QStringLiteral("žluťoučkýx")), nullptr);
    // Letters outside the basic plane fold as pairs of the same length.
    auto *deseret = new TOwnerEntity;
    deseret->SetName(QString::fromUcs4(U"\U00010400b"));
    holder.SetNextElement(deseret);
    EXPECT_EQ(holder.FindElementByName(QString::fromUcs4(U"\U00010428B")), deseret);

    EXPECT_EQ(parameters->FindOwnerByName(QStringLiteral("Holder")), &holder);
    // Searching upwards minds the case, unlike FindElementByName searching downwards.
    EXPECT_EQ(parameters->FindOwnerByName(QStringLiteral("holder")), nullptr);
}

TEST(Elements, NamesCompareWithoutCaseAsQtComparesThem)
{
    // ASCII pairs one bit 0x20 apart that are no letters, letters past
    // ASCII, a fold that changes the length in Qt's eyes, surrogate pairs,
    // and a difference after a letter of each kind.
    const std::pair<const char16_t *, const char16_t *> pairs[] = {
        {u"", u""},          {u"a", u""},          {u"Abc", u"aBC"},     {u"Abc", u"aBd"},
        {u"@", u"`"},        {u"[", u"{"},         {u"]", u"}"},         {u"^", u"~"},
        {u"_", u"\x7f"},     {u"1", u"\x11"},      {u"Z", u"z"},         {u"ř", u"Ř"},
        {u"řa", u"Řb"},      {u"k", u"\u212A"},    {u"K1", u"\u212A1"},  {u"ß", u"SS"},
        {u"é", u"e"},        {u"a\u00e9", u"A\u00c9"}, {u"x\U00010400", u"X\U00010428"},
        {u"x\U00010400a", u"X\U00010428b"}, {u"VLAS PSK", u"vlas psk"}, {u"VLAS PSK", u"VLAS PSL"},
    };
    for (const auto &[a, b] : pairs) {
        const QString x = QString::fromUtf16(a);
        const QString y = QString::fromUtf16(b);
        // Qt's own comparison supplies the expected answer, so the table needs none and follows
        // the Qt in use. Both orders are tried because a shortcut may treat its two arguments
        // differently.
        const bool qt = QString::compare(x, y, Qt::CaseInsensitive) == 0;
        EXPECT_EQ(SameTextIgnoringCase(x, y), qt) << x.toStdString() << " / " << y.toStdString();
        EXPECT_EQ(SameTextIgnoringCase(y, x), qt) << y.toStdString() << " / " << x.toStdString();
    }
}

TEST(Elements, ListEdges)
{
    TOwnerEntity entity;
    auto element = std::make_unique<TOwnerEntity>();
    // Index 3 is past the end of an empty list, so nothing is inserted and no owner link is made;
    // the unique_ptr goes on owning the element.
    entity.InsertElement(3, element.get());
    EXPECT_EQ(entity.GetCount(), 0);
    EXPECT_EQ(element->GetOwnersCount(), 0);
    // This entity is as empty as neverUsed below, yet it throws: the nil answer is for an entity
    // without a child list.
    EXPECT_THROW((void)entity.GetElement(entity.GetCount()), EListError);

    TOwnerEntity fresh;
    fresh.InsertElement(0, element.release());
    ASSERT_EQ(fresh.GetCount(), 1);
    EXPECT_EQ(fresh.GetElement(0)->GetOwnersCount(), 1);
    EXPECT_THROW((void)fresh.GetElement(1), EListError);
    // Indices just past the end and below zero are ignored here, while GetElement throws for the
    // same index 1.
    fresh.RemoveElementAt(1);
    fresh.FreeElementAt(-1);
    EXPECT_EQ(fresh.GetCount(), 1);

    TEntity neverUsed;
    EXPECT_EQ(neverUsed.GetElement(5), nullptr) << "no child list yet";
}

TEST(Elements, InsertOwnerPutsTheOwnerFirst)
{
    TOwnerEntity a;
    TOwnerEntity b;
    auto child = std::make_unique<TOwnerElement>();
    a.SetNextElement(child.get());
    // The new owner goes in front of the existing one, moving a to index 1. The link is made from
    // the child's side, so it is taken back with RemoveOwner, not through b.
    child->InsertOwner(0, &b);
    EXPECT_EQ(child->GetOwner(0), &b);
    EXPECT_EQ(child->GetOwner(1), &a);
    child->RemoveOwner(&b);
    a.SetElementToRemove(child.get());
    EXPECT_TRUE(child->IsOwnerless());
}


// An owner letting a child go drops its first link only: the others keep
// their order, also where the same owner holds the child twice.
TEST(Elements, AnOwnerLettingGoDropsItsFirstLinkAndKeepsTheOrder)
{
    struct Case
    {
        const char *heldBy;
        char leaving;
        const char *left;
    };
    // In ABA with A leaving, the first A goes and BA remains; dropping the last A instead would
    // leave AB. The AA case tells one link removed from both removed.
    const Case cases[] = {
        {"A", 'A', ""}, {"AB", 'A', "B"}, {"AB", 'B', "A"}, {"AA", 'A', "A"},
        {"ABA", 'A', "BA"}, {"BAB", 'B', "AB"}, {"ABC", 'B', "AC"},
    };
    for (const Case &c : cases) {
        TOwnerEntity owners[3];
        const auto owner = [&owners](char name) { return &owners[name - 'A']; };
        auto child = std::make_unique<TOwnerElement>();
        for (const char *h = c.heldBy; *h; ++h)
            owner(*h)->SetNextElement(child.get());
        owner(c.leaving)->SetElementToRemove(child.get());

        QString left;
        for (int i = 0; i < child->GetOwnersCount(); ++i)
            left += QChar(u'A' + int(static_cast<TOwnerEntity *>(child->GetOwner(i)) - owners));
        EXPECT_EQ(left, QString::fromLatin1(c.left)) << c.heldBy << " less " << c.leaving;

        // An element that publishes no owners keeps the same links unseen.
        auto plain = std::make_unique<TNameElement>();
        for (const char *h = c.heldBy; *h; ++h)
            owner(*h)->SetNextElement(plain.get());
        owner(c.leaving)->SetElementToRemove(plain.get());
        // These owners cannot be listed, so the test compares just whether a link remains: held
        // exactly when the expected text is not empty.
        EXPECT_EQ(plain->IsHeld(), *c.left != 0) << c.heldBy << " less " << c.leaving;
        // Lets go of what is still linked without freeing it; both children belong to their
        // unique_ptr.
        for (TOwnerEntity &o : owners)
            o.ClearList();
    }
}
TEST(Elements, QuickEntityNeverFreesItsItems)
{
    // The view can let go in two ways, by ClearIt or by its destructor, and neither may free the
    // item.
    for (const bool clearFirst : {true, false}) {
        TOwnerEntity owner;
        auto *item = new TOwnerEntity;
        owner.SetNextElement(item);
        const TWeakElement watch(item);
        {
            TQuickEntity view;
            view.SetNextElement(item);
            EXPECT_EQ(item->GetOwnersCount(), 1) << "a view adds no owner";
            if (clearFirst)
                view.SetPropertyAsBoolean(QStringLiteral("ClearIt"), true);
        }
        EXPECT_EQ(watch.Get(), item) << "clearFirst=" << clearFirst;
        EXPECT_EQ(owner.GetCount(), 1);
    }
}

TEST(Elements, WholeCountCountsASharedEntityOnce)
{
    TOwnerEntity root;
    auto *a = new TOwnerEntity;
    auto *b = new TOwnerEntity;
    auto *shared = new TOwnerEntity;
    for (int i = 0; i < 3; ++i)
        shared->SetNextElement(new TNameElement);
    a->SetNextElement(shared);
    b->SetNextElement(shared);
    root.SetNextElement(a);
    root.SetNextElement(b);
    // The sum adds up child counts, entering each entity once: root 2, a 1, b 1, shared 3. The
    // shared entity itself is thus counted under both a and b; what is counted once is its
    // content, since entering it twice would give 10. The root is not included.
    EXPECT_EQ(root.GetWholeCount(), 2 + 1 + 1 + 3);
    EXPECT_EQ(root.GetPropertyAsInteger(QStringLiteral("WholeCount")), 7);
}

TEST(Elements, MarksAvoidReservedNumbersAndChange)
{
    // Starting from the current mark makes the first new one differ from it too. Only neighbours
    // are compared, so a number may come round again: the range -31999 to -3 holds 31997 values.
    qint32 previous = CurrentMark();
    for (int i = 0; i < 2000; ++i) {
        const qint32 mark = NewMark();
        ASSERT_GE(mark, -31999);
        ASSERT_LE(mark, -3);
        ASSERT_NE(mark, previous);
        previous = mark;
    }
}

TEST(Elements, SizesAndNames)
{
    TNameElement element;
    // Later sizes are compared with that of the unnamed element, so the test does not depend on a
    // fixed figure. The same three letters add 3 to a TNameElement but 4 to a TNameEntity.
    const qint32 bare = element.GetSize();
    EXPECT_EQ(element.GetName(), QStringLiteral("TNameElement"));
    EXPECT_FALSE(element.IsNameStored());
    element.SetName(QStringLiteral("abc"));
    EXPECT_EQ(element.GetSize(), bare + 3);
    EXPECT_TRUE(element.IsNameStored());

    TNameEntity entity;
    const qint32 entityBare = entity.GetSize();
    entity.SetName(QStringLiteral("abc"));
    EXPECT_EQ(entity.GetSize(), entityBare + 4);
    auto *child = new TNameElement;
    entity.SetNextElement(child);
    entity.SetNextElement(child);
    EXPECT_EQ(entity.GetWholeSize(), entity.GetSize() + child->GetSize()) << "a shared child counts once";
}

TEST(Elements, EnvelopeHandsSearchesToItsHolder)
{
    TestParameters holder;
    auto *envelope = new TEnvelopeEntity;
    holder.SetNextElement(envelope);
    auto *tool = new TOwnerEntity;
    envelope->SetNextElement(tool);

    // The envelope knows its holder but counts no owners, so a search going up from the tool has
    // to be passed on by the envelope to reach the holder.
    EXPECT_EQ(envelope->Holder(), &holder);
    EXPECT_EQ(envelope->GetOwnersCount(), 0);
    EXPECT_EQ(tool->FindOwnerByClass(TestParameters::StaticClass()), &holder);
    EXPECT_EQ(tool->FindAncestorByClass(TestParameters::StaticClass()), &holder);
    EXPECT_EQ(tool->FindOwnerByName(QStringLiteral("TParameters")), &holder);
    // The search begins with the tool itself, which already is a TOwnerEntity directly under the
    // envelope, and so returns it.
    EXPECT_EQ(tool->FindAncestorOwnedBy(TOwnerEntity::StaticClass(), envelope), tool);
}

TEST(Elements, AliasesNameAndReplaceElements)
{
    TOwnerEntity tool;
    auto *first = new TOwnerEntity;
    SetAliasedElement(tool, QStringLiteral("Input"), first);
    EXPECT_EQ(FindAliasedElement(tool, QStringLiteral("input")), first);

    const TWeakElement watch(first);
    auto *second = new TOwnerEntity;
    // Setting an alias already in use frees the element it stood for, so first must not be used
    // after this line; setting nullptr drops the alias.
    SetAliasedElement(tool, QStringLiteral("Input"), second);
    EXPECT_EQ(watch.Get(), nullptr) << "the replaced element is freed";
    EXPECT_EQ(FindAliasedElement(tool, QStringLiteral("Input")), second);

    SetAliasedElement(tool, QStringLiteral("Input"), nullptr);
    EXPECT_EQ(FindAliasedElement(tool, QStringLiteral("Input")), nullptr);
    EXPECT_EQ(FindAliasedElement(tool, QStringLiteral("TAliases")),
              tool.FindElementByClass(TAliases::StaticClass()));
}

TEST(Elements, ContainerHelpers)
{
    TOwnerEntity source;
    auto *a = new TOwnerEntity;
    auto *b = new TestParameters;
    source.SetNextElement(a);
    source.SetNextElement(b);

    TOwnerEntity forward;
    TOwnerEntity backward;
    // The property takes the source as its handle in decimal text; the children are then shared in
    // their order, as the first check below shows.
    forward.SetPropertyAsString(QStringLiteral("AddAllFrom"), QString::number(ElementHandle(&source)));
    backward.AddAllFromRev(&source);
    EXPECT_EQ(forward.GetElement(0), a);
    EXPECT_EQ(backward.GetElement(0), b);
    EXPECT_EQ(a->GetOwnersCount(), 3);
    // Descendants count as well: b is a TestParameters and is included in the 2.
    EXPECT_EQ(source.CountOfClass(TOwnerEntity::StaticClass()), 2);
    EXPECT_EQ(source.CountOfClass(TestParameters::StaticClass()), 1);

    // A child already bearing the name is returned and nothing is made; the second name is
    // missing, so a TStringEntity is added, at index 2.
    EXPECT_EQ(source.FindOrAddElement(TStringEntity::StaticClass(), QStringLiteral("tparameters")), b);
    TElement *added = source.FindOrAddElement(TStringEntity::StaticClass(), QStringLiteral("Nový"));
    EXPECT_EQ(added->ClassName(), QStringLiteral("TStringEntity"));
    EXPECT_EQ(source.GetLastIndex(), 2);

    TStringEntity *field = nullptr;
    auto *first = new TStringEntity;
    // With field still nil this only adds. ReplaceElement takes the field by reference and updates
    // it; in the next call the former element is freed and the new one goes to the end of the
    // list.
    source.ReplaceElement(field, first);
    EXPECT_EQ(field, first);
    const TWeakElement watch(first);
    source.ReplaceElement(field, new TStringEntity);
    EXPECT_EQ(watch.Get(), nullptr);
    EXPECT_EQ(source.IndexOfElement(field), source.GetLastIndex());
    // Replacing the field's element by itself keeps it, once.
    const TWeakElement kept(field);
    const int count = source.GetCount();
    // Freeing the old element before noticing that it is the new one would leave field dangling.
    source.ReplaceElement(field, field);
    EXPECT_EQ(kept.Get(), field);
    EXPECT_EQ(source.GetCount(), count);

    std::unique_ptr<TElement> envelope(source.CreateEnvelope());
    EXPECT_EQ(envelope->GetName(), QStringLiteral("Obálka: TOwnerEntity"));
    EXPECT_EQ(static_cast<TEntity &>(*envelope).GetElement(0), a) << "owned children are shared";
}

TEST(Elements, AnElementFreedDirectlyGoesThroughItsOwnersRemoval)
{
    struct CountingSet : TOwnerEntity
    {
        int removals = 0;
        // The removal has to be reached by the virtual call, so that a container overriding it
        // hears of a child leaving by plain delete too. The child stands in the set twice, hence
        // two calls.
        void SetElementToRemove(TElement *element) override
        {
            ++removals;
            TOwnerEntity::SetElementToRemove(element);
        }
    };
    CountingSet set;
    auto *child = new TOwnerEntity;
    set.SetNextElement(child);
    set.SetNextElement(child);
    delete child;
    EXPECT_EQ(set.removals, 2);
    EXPECT_EQ(set.GetCount(), 0);
}

TEST(Elements, ChildListsKeepTheirOrderAcrossTheirFirstFewChildren)
{
    // A list holds its first children in place and moves to a block when it
    // grows: every edit at the front, in the middle and at the end, on both
    // sides of that move, must leave the order a plain list would have.
    enum Op { Append, Insert, Remove, Free, FreeByElement, RemoveByElement };
    struct Step
    {
        Op op;
        int index;
    };
    // The index of Append is not used. The list grows to seven, shrinks to two, grows again to
    // five and ends at four, so edits fall on several sizes; the fifth step inserts at 4, the end
    // of a four-child list.
    const std::vector<Step> steps = {
        {Append, 0}, {Insert, 0}, {Append, 0}, {Insert, 1}, {Insert, 4}, {Insert, 0}, {Append, 0},
        {Remove, 0}, {Free, 5}, {Insert, 2}, {FreeByElement, 3}, {RemoveByElement, 0}, {Free, 0},
        {Remove, 2}, {Insert, 2}, {Append, 0}, {Append, 0}, {Free, 2}, {Remove, 0}, {Insert, 0},
    };
    TOwnerEntity entity;
    std::vector<TElement *> expected;
    // Owns children removed without being freed. Declared after entity, so they are deleted before
    // it and must hold no link to it by then.
    std::vector<std::unique_ptr<TElement>> detached;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        switch (step.op) {
        case Append:
        case Insert: {
            auto *child = new TOwnerEntity;
            const int at = step.op == Append ? int(expected.size()) : step.index;
            if (step.op == Append)
                entity.SetNextElement(child);
            else
                entity.InsertElement(at, child);
            expected.insert(expected.begin() + at, child);
            break;
        }
        case Remove:
            // The pointer is taken over first, since the erase below drops it from expected.
            // Ownership passes to the test because RemoveElementAt only detaches.
            detached.emplace_back(expected[size_t(step.index)]);
            entity.RemoveElementAt(step.index);
            expected.erase(expected.begin() + step.index);
            break;
        case RemoveByElement:
            detached.emplace_back(expected[size_t(step.index)]);
            entity.SetElementToRemove(expected[size_t(step.index)]);
            expected.erase(expected.begin() + step.index);
            break;
        case Free:
            entity.FreeElementAt(step.index);
            expected.erase(expected.begin() + step.index);
            break;
        case FreeByElement:
            entity.FreeElement(expected[size_t(step.index)]);
            expected.erase(expected.begin() + step.index);
            break;
        }
        ASSERT_EQ(entity.GetCount(), int(expected.size())) << "step " << i;
        for (size_t j = 0; j < expected.size(); ++j) {
            EXPECT_EQ(entity.GetElement(int(j)), expected[j]) << "step " << i << ", child " << j;
            EXPECT_EQ(entity.IndexOfElement(expected[j]), int(j)) << "step " << i << ", child " << j;
        }
    }
    for (const auto &child : detached)
        EXPECT_EQ(child->GetOwnersCount(), 0) << "a removed child keeps no link to the entity";

    // Another entity takes them all in order and in reverse, past the place
    // for the first few children.
    TOwnerEntity forward;
    TOwnerEntity backward;
    forward.AddAllFrom(&entity);
    backward.AddAllFromRev(&entity);
    ASSERT_EQ(forward.GetCount(), int(expected.size()));
    ASSERT_EQ(backward.GetCount(), int(expected.size()));
    for (size_t j = 0; j < expected.size(); ++j) {
        EXPECT_EQ(forward.GetElement(int(j)), expected[j]);
        EXPECT_EQ(backward.GetElement(int(expected.size() - 1 - j)), expected[j]);
    }
    forward.ClearList();
    backward.ClearList();
    for (TElement *child : expected)
        EXPECT_EQ(child->GetOwnersCount(), 1) << "only the first entity still holds it";
}

TEST(Elements, ClearListLeavesNoDanglingOwner)
{
    auto *child = new TOwnerEntity;
    {
        TOwnerEntity container;
        container.SetNextElement(child);
        container.ClearList();
        EXPECT_EQ(child->GetOwnersCount(), 0);
    }
    // The container is gone by now; a link left in the child would make this deletion reach into
    // it.
    delete child;
}

// Stands in as the message dispatcher for the length of a test and keeps what is posted or sent
// instead of delivering it. It owns the messages it keeps and puts the previous dispatcher back on
// destruction, so such objects must end in the reverse order of their creation.
class RecordingDispatcher : public TMessageDispatcher
{
public:
    RecordingDispatcher() { mPrevious = SetMessageDispatcher(this); }
    ~RecordingDispatcher() override
    {
        SetMessageDispatcher(mPrevious);
        qDeleteAll(posted);
    }
    void Post(TNexorMessage *message) override { posted.append(message); }
    void Send(TNexorMessage *message) override { posted.append(message); }

    QList<TNexorMessage *> posted;

private:
    TMessageDispatcher *mPrevious = nullptr;
};

TEST(Elements, MessagesReachTheDispatcherWithWeakParties)
{
    // Declared first, so it is destroyed last: the collected messages outlive their senders and
    // receivers, which they therefore hold weakly.
    RecordingDispatcher dispatcher;
    TOwnerEntity ownerA;
    TOwnerEntity ownerB;
    auto *sender = new TOwnerEntity;
    ownerA.SetNextElement(sender);
    ownerB.SetNextElement(sender);

    sender->PostToOwners(7, nullptr);
    ASSERT_EQ(dispatcher.posted.size(), 2);
    EXPECT_EQ(dispatcher.posted[0]->Receiver(), &ownerA);
    EXPECT_EQ(dispatcher.posted[1]->Receiver(), &ownerB);
    EXPECT_EQ(dispatcher.posted[0]->Sender(), sender);
    EXPECT_EQ(dispatcher.posted[0]->Message(), 7);

    auto *receiver = new TOwnerEntity;
    sender->PostMessageTo(9, receiver, nullptr);
    delete receiver;
    EXPECT_EQ(dispatcher.posted.last()->Receiver(), nullptr) << "a freed receiver is never reached";

    auto *data = new TOwnerEntity;
    const TWeakElement watch(data);
    auto *message = new TNexorMessage(1, sender, nullptr, data);
    // Hands data over to the message, whose deletion then frees it.
    message->SetKillData(true);
    delete message;
    EXPECT_EQ(watch.Get(), nullptr);
}

TEST(Elements, PostItWithoutWorldFreesTheMessage)
{
    auto *message = new TNexorMessage;
    const TWeakElement watch(message);
    // Posting gives the message away. With no recording dispatcher in place it is freed within
    // this call, so message dangles afterwards and the watch alone may be asked.
    message->SetPropertyAsInteger(QStringLiteral("PostIt"), 5);
    EXPECT_EQ(watch.Get(), nullptr);
}

TEST(Elements, MessageToOwnersStopsAtTheFirstHandler)
{
    struct Handler : TOwnerEntity
    {
        int calls = 0;
        bool handles = false;
        void HandleMessage(TNexorMessage &, bool &handled) override
        {
            ++calls;
            // An output: true ends the round, which begins with the owner added first, so second
            // is not called.
            handled = handles;
        }
    };
    Handler first;
    Handler second;
    first.handles = true;
    auto *element = new TOwnerElement;
    first.SetNextElement(element);
    second.SetNextElement(element);
    TNexorMessage message(3, element, nullptr, nullptr);
    bool handled = false;
    element->MessageToOwners(message, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
}

/// Records the renames its children report.
class TRenameRecorder : public TOwnerEntity
{
public:
    // Runs after the new name is set: the child gives the new name and oldName the former one.
    void ChildRenamed(TElement &child, const QString &oldName) override
    {
        renames.append(oldName + QStringLiteral("->") + child.GetName());
    }
    QStringList renames;
};

TEST(Elements, RenamedChildTellsEachContainerOnce)
{
    TRenameRecorder first;
    TRenameRecorder second;
    for (TElement *child : {static_cast<TElement *>(new TOwnerEntity), static_cast<TElement *>(new TOwnerElement)}) {
        first.SetNextElement(child);
        // A second link in the same container must not bring a second report of one rename.
        first.SetNextElement(child);
        second.SetNextElement(child);
        child->SetName(QStringLiteral("A"));
        child->SetName(QStringLiteral("A"));
        // After leaving, second must miss the change to B, which is why its list is shorter.
        second.SetElementToRemove(child);
        child->SetName(QStringLiteral("B"));
    }
    // A child not yet named reports its class name as the old name.
    const QStringList expectedFirst{"TOwnerEntity->A", "A->B", "TOwnerElement->A", "A->B"};
    EXPECT_EQ(first.renames, expectedFirst);
    EXPECT_EQ(second.renames, (QStringList{"TOwnerEntity->A", "TOwnerElement->A"}));
}

} // namespace
