/*
 * Exercises the run-time class system of the framework: the property tables of element classes,
 * the registry that finds classes by name, and access to properties through text, typed accessors,
 * handles and descriptors. Many cases set up a TTestElement, go through the by-name functions and
 * compare the result with the plain getter of the element. Tests of refused writes also look at
 * the messages recorded by a ScopedInteraction. Registry order and restrictions are tested on
 * local TNexorClasses objects, while creation by name uses the global registry.
 */
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

#include "framework/tests/TestElements.h"
#include "framework/elements/E_type.h"
#include "framework/elements/FrameworkClasses.h"
#include "framework/elements/T_type.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <memory>
#include <vector>

namespace {

QStringList PropertyNames(const TElementClass &cls)
{
    QStringList names;
    for (int i = 0; i < cls.PropCount(); ++i)
        names.append(cls.Property(i).Name);
    return names;
}

// Positions matter here, not just presence: the 5 names of TElement take indexes 0 to 4 and the 8
// of TEntity 5 to 12. LastIndex is therefore 12 and Number, at 13, follows directly, which also
// shows that TOwnerEntity, the parent between them, adds no property.
TEST(E_Class, BaseOrderIsExact)
{
    const QStringList element{"ID", "Name", "OwnersCount", "Size", "WholeSize"};
    EXPECT_EQ(PropertyNames(TElement::StaticClass()), element);
    const QStringList entity{"NextElement", "ElementToFree", "ElementToRemove", "AddAllFrom",
                             "AddAllFromRev", "WholeCount", "Count", "LastIndex"};
    EXPECT_EQ(PropertyNames(TEntity::StaticClass()), element + entity);
    const TElementClass &test = TTestElement::StaticClass();
    EXPECT_EQ(test.IndexOfProperty(u"LastIndex"), 12);
    EXPECT_EQ(test.Property(13).Name, QStringLiteral("Number"));
    // Compares addresses, not contents: an equal copy of the Name entry in the derived table would
    // fail.
    EXPECT_EQ(&test.Property(1), &TElement::StaticClass().Property(1)) << "inherited entries are shared";
}

TEST(E_Class, InheritanceHoldsForTheClassAndItsAncestorsOnly)
{
    // Classes deeper and shallower than the asked one, and a sibling branch
    // at the same depth, so that a look at the wrong depth shows.
    struct Case
    {
        const char *what;
        const TElementClass &cls;
        const TElementClass &asked;
        bool expected;
    };
    const Case cases[] = {
        {"the class itself", TTestElement::StaticClass(), TTestElement::StaticClass(), true},
        {"its parent", TTestElement::StaticClass(), TOwnerEntity::StaticClass(), true},
        {"an ancestor further up", TTestElement::StaticClass(), TEntity::StaticClass(), true},
        {"the root", TTestElement::StaticClass(), TElement::StaticClass(), true},
        {"the root asked of itself", TElement::StaticClass(), TElement::StaticClass(), true},
        {"a descendant", TOwnerEntity::StaticClass(), TTestElement::StaticClass(), false},
        {"a descendant asked of the root", TElement::StaticClass(), TEntity::StaticClass(), false},
        {"a sibling branch at the same depth", TOwnerElement::StaticClass(), TNameEntity::StaticClass(), false},
        {"a class of another branch deeper than the class", TNameElement::StaticClass(),
         TTestElement::StaticClass(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.cls.InheritsFrom(c.asked), c.expected) << c.what;
}

TEST(E_Class, PropertiesAreFoundByNameInAnyAsciiCaseTheFirstOfANameWinning)
{
    // Enough names to grow the index several times over a parent's.
    TPropertyTable table(&TTestElement::StaticClass());
    const int inherited = table.Count();
    std::vector<QByteArray> names;
    for (int i = 0; i < 300; ++i)
        names.push_back("Vlastnost" + QByteArray::number(i));
    for (const QByteArray &name : names)
        table.Add(name.constData(), TTypeKind::tkInteger);
    // Both additions repeat a name in another case, one of this table and one of the parent. They
    // get entries of their own but must not take over the lookup.
    table.Add("vlastnost7", TTypeKind::tkInteger);
    table.Add("NAME", TTypeKind::tkInteger);
    // Leaves out the last two entries, the repeats: looking up their names gives the index of the
    // earlier entry, not their own.
    for (int i = 0; i < table.Count() - 2; ++i) {
        const QString &name = table.At(i).Name;
        for (const QString &asked : {name, name.toLower(), name.toUpper()})
            EXPECT_EQ(table.IndexOf(asked), i) << asked.toStdString();
    }
    EXPECT_EQ(table.IndexOf(u"VLASTNOST7"), inherited + 7);
    EXPECT_EQ(table.IndexOf(u"name"), TTestElement::StaticClass().IndexOfProperty(u"Name"));
    // Near misses of real names: a bare prefix, one number past the last 299, a leading zero, a
    // name cut short and one with a non-ASCII letter. A lookup that compared only the start of a
    // name would let some of them through.
    for (const char16_t *unknown : {u"", u"Vlastnost", u"Vlastnost300", u"Vlastnost07", u"Nam", u"Namé"})
        EXPECT_EQ(table.IndexOf(unknown), -1) << QString::fromUtf16(unknown).toStdString();
    EXPECT_EQ(TPropertyTable(nullptr).IndexOf(u"Name"), -1) << "an empty table";
}

TEST(E_Class, KindsAndStoredSpecifiers)
{
    const TElementClass &cls = TTestElement::StaticClass();
    struct Case
    {
        const char16_t *name;
        TTypeKind kind;
        TStoredSpec stored;
    };
    // The specifiers differ in when a value counts as stored: Never leaves it out, Always keeps it
    // whatever it is, and Predicate leaves the answer to the object, as DescriptorsAndInstances
    // shows for Name.
    for (const Case &c : {Case{u"ID", TTypeKind::tkInteger, TStoredSpec::Never},
                          Case{u"Name", TTypeKind::tkLString, TStoredSpec::Predicate},
                          Case{u"NextElement", TTypeKind::tkClass, TStoredSpec::Never},
                          Case{u"Flag", TTypeKind::tkEnumeration, TStoredSpec::Always},
                          Case{u"Amount", TTypeKind::tkFloat, TStoredSpec::Always},
                          Case{u"Letter", TTypeKind::tkChar, TStoredSpec::Always},
                          Case{u"Bits", TTypeKind::tkSet, TStoredSpec::Always},
                          Case{u"Link", TTypeKind::tkClass, TStoredSpec::Always}}) {
        const int index = cls.IndexOfProperty(c.name);
        ASSERT_GE(index, 0) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(cls.Property(index).Kind, c.kind) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(cls.Property(index).Stored, c.stored) << QString::fromUtf16(c.name).toStdString();
    }
    EXPECT_EQ(cls.Property(0).Default, -1);
    EXPECT_EQ(cls.Property(cls.IndexOfProperty(u"Link")).PropClass, &TEntity::StaticClass());
}

TEST(E_Class, RegistryKeepsNamesSortedAndFindsWithoutCase)
{
    TNexorClasses registry;
    // Added out of alphabetical order, so that position and number differ: TWorld comes first and
    // gets ID 0, but sorts to index 2.
    registry.AddClass(NamedOnlyClass("TWorld", TEntity::StaticClass()));
    registry.AddClass(TElement::StaticClass());
    registry.AddClass(NamedOnlyClass("TDevice", TOwnerEntity::StaticClass()));
    ASSERT_EQ(registry.GetCount(), 3);
    EXPECT_EQ(registry.GetElement(0)->GetName(), QStringLiteral("TDevice"));
    EXPECT_EQ(registry.GetElement(1)->GetName(), QStringLiteral("TElement"));
    EXPECT_EQ(registry.GetElement(2)->GetName(), QStringLiteral("TWorld"));
    EXPECT_EQ(registry.GetElement(2)->GetID(), 0) << "numbered in registration order";
    EXPECT_EQ(registry.FindClass(QStringLiteral("telement")), &TElement::StaticClass());
    // A successful FindClass also moves the current entry of the registry, here to TElement, so a
    // lookup is not free of side effects.
    EXPECT_EQ(registry.Current()->GetName(), QStringLiteral("TElement"));
    EXPECT_EQ(registry.FindClass(QStringLiteral("TNothing")), nullptr);

    registry.AddClass(TElement::StaticClass());
    registry.AddClass(TElement::StaticClass());
    EXPECT_EQ(registry.GetCount(), 5) << "a name registered twice keeps both";
    EXPECT_EQ(registry.FindClass(QStringLiteral("TELEMENT")), &TElement::StaticClass());
}

TEST(E_Class, TrustedOnlyClassesAndTheirDescendants)
{
    TNexorClasses registry;
    registry.AddClass(TElement::StaticClass());
    registry.AddClass(TEntity::StaticClass());
    // TOwnerEntity is registered with the restriction and then again without it; the plain
    // registration does not lift it.
    registry.AddClass(TOwnerEntity::StaticClass(), TClassUse::TrustedOnly);
    registry.AddClass(TOwnerEntity::StaticClass());
    // Registered without a restriction of its own, TDevice is refused because its parent
    // TOwnerEntity is restricted; TEntity, above that parent, stays usable.
    const TElementClass &device = NamedOnlyClass("TDevice", TOwnerEntity::StaticClass());
    registry.AddClass(device);
    EXPECT_TRUE(registry.IsUsableUntrusted(TEntity::StaticClass()));
    EXPECT_FALSE(registry.IsUsableUntrusted(TOwnerEntity::StaticClass()));
    EXPECT_FALSE(registry.IsUsableUntrusted(device)) << "a descendant inherits the restriction";
    EXPECT_TRUE(IsClassUsableUntrusted(TStringEntity::StaticClass()));
}

TEST(E_Class, RegistrySearchHoldsForAnyOrder)
{
    QStringList names;
    // The letter steps by 7 through the 26, and as the two share no divisor, all letters come up
    // before one repeats; i = 4 gives 28 % 26 = 2 and the name TCClass4. The number at the end
    // keeps the 60 names distinct while several share a letter.
    for (int i = 0; i < 60; ++i)
        names.append(QStringLiteral("T%1Class").arg(QChar(u'A' + (i * 7) % 26)) + QString::number(i));
    // The fixed seed makes a failing order come back on the next run. The generator carries on
    // from round to round, so the rounds do not start again from the same numbers.
    QRandomGenerator random(17);
    for (int round = 0; round < 5; ++round) {
        TNexorClasses registry;
        QStringList shuffled = names;
        // Fisher-Yates shuffle: position i, from the last down to 1, is swapped with a position
        // from 0 to i, which bounded(i + 1) gives since its limit is exclusive.
        for (qsizetype i = shuffled.size() - 1; i > 0; --i)
            shuffled.swapItemsAt(i, random.bounded(i + 1));
        for (const QString &name : shuffled) {
            auto *descriptor = new TNexorClass;
            descriptor->SetName(name);
            registry.AddClassEntry(descriptor);
        }
        for (int i = 1; i < registry.GetCount(); ++i)
            ASSERT_LE(QString::compare(registry.GetElement(i - 1)->GetName(),
                                       registry.GetElement(i)->GetName(), Qt::CaseInsensitive),
                      0);
        for (const QString &name : names)
            ASSERT_NE(registry.FindClassEntry(name.toLower()), nullptr) << name.toStdString();
    }
}

TEST(E_Class, GlobalRegistryCreatesByName)
{
    EXPECT_EQ(FindElementClass(QStringLiteral("tstringentity")), &TStringEntity::StaticClass());
    EXPECT_EQ(FindElementClass(QStringLiteral("TAliases")), nullptr) << "not registered";
    // GetElementClass differs from FindElementClass in that an unknown name throws instead of
    // giving nullptr. FAIL is reached only if nothing was thrown.
    try {
        (void)GetElementClass(QStringLiteral("TNeznama"));
        FAIL();
    } catch (const EClassNotFound &e) {
        EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("Nexor nenašel třídu TNeznama"));
    }
    {
        // The adopter is destroyed at the end of this block with the global registry as its
        // content; the lookup after the block works only if the registry was not freed along with
        // it.
        TEntity adopter;
        adopter.SetNextElement(&ElementClassRegistry());
    }
    EXPECT_EQ(FindElementClass(QStringLiteral("TEntity")), &TEntity::StaticClass())
        << "a container that adopted the registry leaves it alive";

    TOwnerEntity container;
    TElement *made = container.AddNewElement(QStringLiteral("TStringEntity"), QStringLiteral("hodnota"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassName(), QStringLiteral("TStringEntity"));
    EXPECT_EQ(made->GetName(), QStringLiteral("hodnota"));
    EXPECT_EQ(container.AddNewElement(QStringLiteral("TNeznama"), QString()), nullptr);
    EXPECT_EQ(container.GetCount(), 1);
}

TEST(E_Class, ReadingByName)
{
    TTestElement element;
    struct Case
    {
        const char *name;
        const char16_t *expected;
    };
    // Some cases look alike but differ: an unknown name gives empty text, NextElement does too
    // because it has no reader, while Link can be read and gives 0 for nil. Name falls back to the
    // class name when none was set, and LastIndex is -1 in an empty container.
    for (const Case &c : {Case{"id", u"-1"}, Case{"", u""}, Case{"Nothing", u""},
                          Case{"NAME", u"TTestElement"}, Case{"count", u"0"}, Case{"LastIndex", u"-1"},
                          Case{"OwnersCount", u"0"}, Case{"Flag", u"False"}, Case{"Amount", u"0"},
                          Case{"Link", u"0"}, Case{"NextElement", u""}}) {
        EXPECT_EQ(GetPropValueByName(&element, QString::fromLatin1(c.name)), QString::fromUtf16(c.expected))
            << c.name;
    }
}

TEST(E_Class, ReadingEachKindThroughItsReader)
{
    // Descriptors as the builder makes them: the reader of the kind alone.
    const QStringList names{QStringLiteral("Red"), QStringLiteral("Green")};
    const auto ordinal = [](qint32 v) { return [v](TElement &) { return v; }; };
    const auto fails = [](TElement &) -> qint32 { throw std::runtime_error("no value"); };
    struct Case
    {
        TTypeKind kind;
        std::function<void(TPropInfo &)> reader;
        const char16_t *expected;
    };
    // The enumeration names cover the ordinals 0 and 1, so 1 reads as Green and 2 falls back to
    // its number. A set is read as 32 unsigned bits, so -1, all bits set, gives 4294967295. The
    // wide kinds give empty text although a reader is there. A reader that throws is turned into
    // an error text, a different one for ordinals and for floats.
    const Case cases[] = {
        {TTypeKind::tkInteger, [&](TPropInfo &p) { p.ReadOrd = ordinal(-12); }, u"-12"},
        {TTypeKind::tkEnumeration, [&](TPropInfo &p) { p.ReadOrd = ordinal(1); }, u"Green"},
        {TTypeKind::tkEnumeration, [&](TPropInfo &p) { p.ReadOrd = ordinal(2); }, u"2"},
        {TTypeKind::tkSet, [&](TPropInfo &p) { p.ReadOrd = ordinal(-1); }, u"4294967295"},
        {TTypeKind::tkChar, [&](TPropInfo &p) { p.ReadOrd = ordinal(0x17E); }, u"ž"},
        {TTypeKind::tkWChar, [&](TPropInfo &p) { p.ReadOrd = ordinal(65); }, u""},
        {TTypeKind::tkFloat, [](TPropInfo &p) { p.ReadFloat = [](TElement &) { return 2.5; }; }, u"2,5"},
        {TTypeKind::tkLString, [](TPropInfo &p) { p.ReadText = [](TElement &) { return QStringLiteral("a"); }; },
         u"a"},
        {TTypeKind::tkWString, [](TPropInfo &p) { p.ReadText = [](TElement &) { return QStringLiteral("a"); }; },
         u""},
        {TTypeKind::tkClass, [](TPropInfo &p) { p.ReadElement = [](TElement &) { return nullptr; }; }, u"0"},
        // Write-only: nothing to read, and no failure either.
        {TTypeKind::tkInteger, [](TPropInfo &p) { p.WriteOrd = [](TElement &, qint32) {}; }, u""},
        {TTypeKind::tkInteger, [&](TPropInfo &p) { p.ReadOrd = fails; }, u"Err Ord Value"},
        {TTypeKind::tkFloat,
         [](TPropInfo &p) { p.ReadFloat = [](TElement &) -> double { throw std::runtime_error("no value"); }; },
         u"Err Value"},
    };
    for (const Case &c : cases) {
        TTestElement element;
        TPropInfo prop;
        prop.Name = QStringLiteral("P");
        prop.Kind = c.kind;
        prop.EnumNames = &names;
        c.reader(prop);
        EXPECT_EQ(PropValueToString(&element, prop), QString::fromUtf16(c.expected))
            << TypeKindName(c.kind).toStdString() << " " << QString::fromUtf16(c.expected).toStdString();
    }
}

TEST(E_Class, AccessorsCallWhatTheyWereMadeWithAlsoInCopiesOfTheirDescriptor)
{
    // A field written in place, a member setter whose refusal must reach the
    // caller, and callables too big to be kept in place (they own a text),
    // whose copies must outlive the table that made them.
    int textWrites = 0;
    const QString prefix = QStringLiteral("owned text ");
    std::vector<TPropInfo> copies;
    {
        TPropertyTable table(&TTestElement::StaticClass());
        TPropertyBuilder<TTestElement> p(table);
        p.Integer("Code", FieldOf(&TTestElement::mCode));
        p.Integer("Checked", &TTestElement::Checked, &TTestElement::SetChecked);
        // The prefix is captured by value, so the callables own it, while textWrites is captured
        // by reference and must live as long as a copy may be called. The getter adds the 11
        // characters of the prefix and the setter cuts them off: "owned text abc" is kept as abc.
        p.String(
            "Note", [prefix](TTestElement &e) { return prefix + e.mNote; },
            [prefix, &textWrites](TTestElement &e, const QString &v) {
                ++textWrites;
                e.mNote = v.mid(prefix.size());
            });
        p.Float("Amount", &TTestElement::Amount, &TTestElement::SetAmount);
        // The four entries just added are the last four. They are taken by position because the
        // parent class already declares the same names, and a lookup by name would return the
        // inherited entries.
        for (int i = table.Count() - 4; i < table.Count(); ++i)
            copies.push_back(table.At(i));
    }
    TTestElement e;
    const TPropInfo &code = copies[0];
    const TPropInfo &checked = copies[1];
    const TPropInfo &note = copies[2];
    const TPropInfo &amount = copies[3];

    code.WriteOrd(e, -7);
    EXPECT_EQ(e.mCode, -7);
    EXPECT_EQ(code.ReadOrd(e), -7);

    checked.WriteOrd(e, 3);
    EXPECT_EQ(checked.ReadOrd(e), 3);
    // Called directly, the accessor lets the exception through; SetPropValueByName catches it and
    // reports a message instead, as RefusedWritesKeepTheValue shows.
    EXPECT_THROW(checked.WriteOrd(e, -1), std::exception) << "the setter's refusal reaches the caller";
    EXPECT_EQ(e.Checked(), 3);

    note.WriteText(e, prefix + QStringLiteral("abc"));
    note.WriteText(e, prefix + QStringLiteral("xyz"));
    EXPECT_EQ(textWrites, 2) << "every write goes through the setter";
    EXPECT_EQ(e.mNote, QStringLiteral("xyz"));
    EXPECT_EQ(note.ReadText(e), prefix + QStringLiteral("xyz"));

    // -0.0 compares equal to 0.0, so the sign bit is what tells whether the value arrived
    // unchanged.
    amount.WriteFloat(e, -0.0);
    EXPECT_TRUE(std::signbit(e.Amount())) << "the value is passed as it is";
    EXPECT_TRUE(std::signbit(amount.ReadFloat(e)));

    // Only the accessors of the kind's family are set; an unset one says so
    // and refuses a call instead of jumping nowhere.
    EXPECT_TRUE(code.HasRead() && code.HasWrite());
    EXPECT_FALSE(code.ReadText || code.WriteFloat || code.ReadElement);
    EXPECT_FALSE(TPropInfo().HasRead() || TPropInfo().HasWrite());
    EXPECT_THROW(code.WriteText(e, QString()), std::bad_function_call);
    EXPECT_THROW((void)note.ReadOrd(e), std::bad_function_call);
}

TEST(E_Class, WritingFromText)
{
    platform::ui::ScopedInteraction ui;
    struct Case
    {
        const char *property;
        const char16_t *text;
        const char16_t *readBack;
    };
    // Number does not settle for the leading digits: 12abc gives 0, not 12. A leading space is
    // allowed, and a leading $ marks hexadecimal, so $FF is 15 * 16 + 15 = 255. Amount accepts a
    // comma or a point but reads back with a comma. Letter keeps the first character, and Colour
    // takes a name in another case or an ordinal, 2 being Blue.
    for (const Case &c : {Case{"Flag", u"TRUE", u"True"}, Case{"Flag", u"true", u"True"},
                          Case{"Flag", u"1", u"True"}, Case{"Flag", u"FALSE", u"False"},
                          Case{"Flag", u"0", u"False"}, Case{"Number", u"12abc", u"0"},
                          Case{"Number", u" 42", u"42"}, Case{"Number", u"$FF", u"255"},
                          Case{"Number", u"-7", u"-7"}, Case{"Number", u"", u"0"},
                          Case{"Amount", u"1,5", u"1,5"}, Case{"Amount", u"1.5", u"1,5"},
                          Case{"Amount", u"", u"0"}, Case{"Amount", u"abc", u"0"},
                          Case{"Amount", u"1e20", u"1E20"}, Case{"Letter", u"žluť", u"ž"},
                          Case{"Colour", u"green", u"Green"}, Case{"Colour", u"2", u"Blue"},
                          Case{"Bits", u"5", u"5"}, Case{"Label", u"Žluťoučký kůň", u"Žluťoučký kůň"},
                          Case{"Code", u"17", u"17"}, Case{"Note", u"poznámka", u"poznámka"}}) {
        TTestElement element;
        EXPECT_TRUE(SetPropValueByName(&element, QString::fromLatin1(c.property), QString::fromUtf16(c.text)));
        EXPECT_EQ(GetPropValueByName(&element, QString::fromLatin1(c.property)), QString::fromUtf16(c.readBack))
            << c.property << " <- " << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_TRUE(ui->records().isEmpty());
}

TEST(E_Class, DecimalCommaAndPointGiveTheSameFloat)
{
    TTestElement a;
    TTestElement b;
    a.SetPropertyAsString(QStringLiteral("Amount"), QStringLiteral("1,5"));
    b.SetPropertyAsString(QStringLiteral("Amount"), QStringLiteral("1.5"));
    EXPECT_EQ(a.Amount(), 1.5);
    EXPECT_EQ(a.Amount(), b.Amount());
}

TEST(E_Class, RefusedWritesKeepTheValue)
{
    platform::ui::ScopedInteraction ui;
    TTestElement element;
    element.SetNumber(4);
    element.SetChecked(3);
    element.SetColour(TTestColour::Green);

    // The result tells whether the property was found, not whether it changed: the write to
    // ReadOnly returns true and leaves 8, while an unknown name returns false.
    EXPECT_TRUE(SetPropValueByName(&element, QStringLiteral("ReadOnly"), QStringLiteral("5")));
    EXPECT_EQ(element.GetPropertyAsInteger(QStringLiteral("ReadOnly")), 8);
    EXPECT_FALSE(SetPropValueByName(&element, QStringLiteral("Nothing"), QStringLiteral("5")));

    // The setter throws for -1 and the by-name write catches it, keeping 3. The return value is
    // not checked; the sign of failure is the recorded message.
    SetPropValueByName(&element, QStringLiteral("Checked"), QStringLiteral("-1"));
    EXPECT_EQ(element.Checked(), 3);
    SetPropValueByName(&element, QStringLiteral("Colour"), QStringLiteral("purple"));
    EXPECT_EQ(element.Colour(), TTestColour::Green);

    const auto &records = ui->records();
    // Two messages for four refused writes: the read-only and the unknown property are passed over
    // silently. ASSERT stops the test before the indexes below could run past the end.
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].text, QStringLiteral("Error filling property Checked by string -1"));
    EXPECT_EQ(records[1].text, QStringLiteral("Error filling property Colour by string purple"));
}

TEST(E_Class, ReferencesTravelAsLiveHandlesOnly)
{
    platform::ui::ScopedInteraction ui;
    TTestElement holder;
    auto target = std::make_unique<TEntity>();
    holder.SetLink(target.get());
    const QString text = holder.GetPropertyAsString(QStringLiteral("Link"));
    EXPECT_NE(text, QStringLiteral("0"));

    TTestElement other;
    other.SetPropertyAsString(QStringLiteral("Link"), text);
    EXPECT_EQ(other.Link(), target.get());

    struct Case
    {
        const char *label;
        QString text;
    };
    TElement notAnEntity;
    const QString address = QString::number(reinterpret_cast<quintptr>(target.get()));
    const QString wrongClass = QString::number(ElementHandle(&notAnEntity));
    for (const Case &c : {Case{"unknown", QStringLiteral("999999")}, Case{"address", address},
                          Case{"garbage", QStringLiteral("abc")}, Case{"zero", QStringLiteral("0")}}) {
        // Link is set again before each write, so that nullptr afterwards comes from the write and
        // not from the case before.
        other.SetLink(target.get());
        other.SetPropertyAsString(QStringLiteral("Link"), c.text);
        EXPECT_EQ(other.Link(), nullptr) << c.label;
    }
    // A live handle of the wrong class is treated differently from an unknown one: the write is
    // refused and Link keeps its target, where an unknown handle clears it.
    other.SetLink(target.get());
    other.SetPropertyAsString(QStringLiteral("Link"), wrongClass);
    EXPECT_EQ(other.Link(), target.get()) << "an element of another class is refused";

    target.reset();
    EXPECT_EQ(ElementFromHandle(text.toLongLong()), nullptr) << "a stale handle gives nil";
    other.SetPropertyAsString(QStringLiteral("Link"), text);
    EXPECT_EQ(other.Link(), nullptr);
}

TEST(E_Class, HandlesStayUniqueAndTurnNilWhenTheirElementsAreFreedInAnyOrder)
{
    // Enough elements to span several blocks of the handle table, freed out
    // of order so that whole blocks empty while later ones still live.
    constexpr int count = 10000;
    std::vector<std::unique_ptr<TEntity>> elements;
    std::vector<qint32> handles;
    for (int i = 0; i < count; ++i) {
        elements.push_back(std::make_unique<TEntity>());
        handles.push_back(ElementHandle(elements.back().get()));
        ASSERT_GT(handles.back(), i ? handles[size_t(i - 1)] : 0);
    }
    // Frees the whole lower half and, above it, the elements whose index is not divisible by 3.
    // From 5000 on the survivors are 5001, 5004 and so on up to 9999, 1667 elements.
    for (int i = 0; i < count; ++i)
        if (i % 3 != 0 || i < count / 2)
            elements[size_t(i)].reset();
    // A reset pointer gives nullptr from get(), so the one comparison covers both the freed
    // elements and the living ones.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(ElementFromHandle(handles[size_t(i)]), elements[size_t(i)].get()) << i;

    const TEntity later;
    EXPECT_GT(ElementHandle(&later), handles.back()) << "a handle is never given twice";
    EXPECT_EQ(ElementFromHandle(handles.front()), nullptr);
    // Widened to qint64 before the addition, so that it cannot overflow. The next number was not
    // handed out, as later holds the newest handle.
    EXPECT_EQ(ElementFromHandle(qint64(ElementHandle(&later)) + 1), nullptr) << "not given yet";
    elements.clear();
    for (const qint32 handle : handles)
        ASSERT_EQ(ElementFromHandle(handle), nullptr);
    EXPECT_EQ(ElementFromHandle(ElementHandle(&later)), &later);
}

TEST(E_Class, ObjectPropertiesByName)
{
    TTestElement holder;
    TEntity target;
    TElement plain;
    // Unlike the text route, these functions pass the pointer itself and report a refusal by their
    // result: plain is a TElement and not a TEntity, and Number is not an object property at all.
    EXPECT_TRUE(SetObjectPropByName(&holder, QStringLiteral("link"), &target));
    EXPECT_EQ(GetObjectPropByName(&holder, QStringLiteral("Link")), &target);
    EXPECT_FALSE(SetObjectPropByName(&holder, QStringLiteral("Link"), &plain));
    EXPECT_FALSE(SetObjectPropByName(&holder, QStringLiteral("Number"), &target));
    EXPECT_EQ(GetObjectPropByName(&holder, QStringLiteral("Number")), nullptr);
    EXPECT_EQ(GetObjectPropByName(&holder, QStringLiteral("NextElement")), nullptr) << "write-only";
}

TEST(E_Class, CommandPropertiesActOnWrite)
{
    TOwnerEntity container;
    auto *child = new TOwnerEntity;
    const QString handle = QString::number(ElementHandle(child));
    // Writing NextElement adds the element to the container, which raises its owner count to 1;
    // writing ElementToFree takes it out and frees it, so the test has no delete of its own. After
    // that child dangles, and only its handle may still be asked about.
    container.SetPropertyAsString(QStringLiteral("NextElement"), handle);
    EXPECT_EQ(container.GetCount(), 1);
    EXPECT_EQ(child->GetOwnersCount(), 1);
    container.SetPropertyAsString(QStringLiteral("ElementToFree"), handle);
    EXPECT_EQ(container.GetCount(), 0);
    EXPECT_EQ(ElementFromHandle(handle.toLongLong()), nullptr);
}

TEST(E_Class, UntrustedScopeRefusesTrustedOnlyPropertiesAndWritesOnTrustedOnlyClasses)
{
    RegisterFrameworkClasses();
    TStringListElement list;
    TIniFileTool ini;
    const auto refused = [](const std::function<void()> &access) {
        try {
            access();
        } catch (const EUntrustedUse &error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    const auto saveToFile = [&] { SetPropValueByName(&list, QStringLiteral("SaveToFile"), QString()); };
    {
        const TUntrustedScope untrusted(true);
        EXPECT_EQ(refused(saveToFile),
                  QStringLiteral("Skript z datové složky nesmí použít vlastnost TStringListElement.SaveToFile"));
        EXPECT_EQ(refused([&] { (void)GetPropValueByName(&ini, QStringLiteral("Value")); }),
                  QStringLiteral("Skript z datové složky nesmí použít vlastnost TIniFileTool.Value"));
        // Section is an ordinary property; the write is refused because of the class of ini. The
        // message therefore names the class, not the property, and the check after it shows that
        // the value was not changed.
        EXPECT_EQ(refused([&] { SetPropValueByName(&ini, QStringLiteral("Section"), QStringLiteral("S")); }),
                  QStringLiteral("Skript z datové složky nesmí použít třídu TIniFileTool"));
        EXPECT_EQ(ini.Section(), QString());
        // Reading an ordinary property of such an instance and writing ordinary ones elsewhere stay.
        EXPECT_EQ(refused([&] { (void)GetPropValueByName(&ini, QStringLiteral("Section")); }), QString());
        EXPECT_EQ(refused([&] { SetPropValueByName(&list, QStringLiteral("NextValue"), QStringLiteral("a")); }),
                  QString());
        {
            // Scopes nest: the inner one with false lifts the restriction, and its end brings back
            // the state of the outer one. Section gets its value S here, which is read again after
            // both scopes.
            const TUntrustedScope lifted(false);
            EXPECT_FALSE(InUntrustedScope());
            EXPECT_EQ(refused([&] { SetPropValueByName(&ini, QStringLiteral("Section"), QStringLiteral("S")); }),
                      QString());
        }
        EXPECT_TRUE(InUntrustedScope());
    }
    EXPECT_FALSE(InUntrustedScope());
    EXPECT_EQ(ini.Section(), QStringLiteral("S"));
    EXPECT_EQ(refused([&] { (void)GetPropValueByName(&ini, QStringLiteral("Value")); }), QString());
}

TEST(E_Class, CloneCopiesStoredPropertiesOnly)
{
    TTestElement source;
    source.SetName(QStringLiteral("Vzor"));
    source.SetID(7);
    source.SetNumber(12);
    source.SetAmount(2.25);
    source.SetLabel(QStringLiteral("štítek"));
    TEntity shared;
    source.SetLink(&shared);

    std::unique_ptr<TElement> copy(CloneElement(source));
    ASSERT_EQ(copy->ClassName(), QStringLiteral("TTestElement"));
    auto &clone = static_cast<TTestElement &>(*copy);
    EXPECT_EQ(clone.GetName(), QStringLiteral("Vzor"));
    // ID is declared as never stored, so the 7 of the source is not copied and the clone keeps the
    // default -1.
    EXPECT_EQ(clone.GetID(), -1);
    EXPECT_EQ(clone.Number(), 12);
    EXPECT_EQ(clone.Amount(), 2.25);
    EXPECT_EQ(clone.Label(), QStringLiteral("štítek"));
    EXPECT_EQ(clone.Link(), &shared) << "references are shared, not copied";
}

TEST(E_Class, DescriptorsAndInstances)
{
    TNexorClass descriptor;
    // The class has to be bound before CreatePropertyElements, which makes one child element per
    // property, in table order; child 1 is thus Name, as in the table.
    descriptor.BindClass(&TTestElement::StaticClass());
    descriptor.CreatePropertyElements();
    EXPECT_EQ(descriptor.GetName(), QStringLiteral("TTestElement"));
    EXPECT_EQ(descriptor.AncestorClassName(), QStringLiteral("TOwnerEntity"));
    EXPECT_EQ(descriptor.GetCount(), descriptor.PropCount());
    EXPECT_EQ(descriptor.GetElement(1)->GetName(), QStringLiteral("Name"));
    EXPECT_EQ(descriptor.GetElement(1)->GetPropertyAsString(QStringLiteral("TypeKind")),
              QStringLiteral("tkLString"));
    EXPECT_FALSE(descriptor.IsPropertyStored(0));
    EXPECT_TRUE(descriptor.IsPropertyStored(1)) << "a predicate counts as stored";
    EXPECT_TRUE(descriptor.IsReadOrWriteOnly(descriptor.IndexOfProperty(QStringLiteral("readonly"))));

    TTestElement object;
    TNexorInstance instance;
    instance.BindObject(&object);
    const int name = instance.IndexOfProperty(QStringLiteral("Name"));
    // A descriptor knows just the class and counts a predicate as stored, while an instance asks
    // the object: Name is not stored until the object is given one.
    EXPECT_FALSE(instance.IsPropertyStored(name));
    object.SetName(QStringLiteral("x"));
    EXPECT_TRUE(instance.IsPropertyStored(name));
    const int amount = instance.IndexOfProperty(QStringLiteral("Amount"));
    instance.WritePropValue(amount, 3.5);
    EXPECT_EQ(std::get<double>(instance.ReadPropValue(amount)), 3.5);
    // A text offered to a float property does not match its kind and is ignored without an
    // exception, so 3.5 stays.
    instance.WritePropValue(amount, QStringLiteral("wrong family"));
    EXPECT_EQ(object.Amount(), 3.5);
}

TEST(E_Class, ConvenienceAccessors)
{
    TTestElement element;
    EXPECT_TRUE(element.HasProperty(QStringLiteral("LABEL")));
    EXPECT_FALSE(element.HasProperty(QStringLiteral("Labels")));
    element.SetLabel(QStringLiteral("12abc"));
    // Reading a text property as an integer takes the leading digits, so 12abc gives 12, where
    // writing the same text to Number by name gives 0.
    EXPECT_EQ(element.GetPropertyAsInteger(QStringLiteral("Label")), 12);
    element.SetPropertyAsBoolean(QStringLiteral("Flag"), true);
    EXPECT_TRUE(element.Flag());
    element.SetLabel(QStringLiteral("true"));
    EXPECT_TRUE(element.GetPropertyAsBoolean(QStringLiteral("Label")));
    element.SetPropertyAsInteger(QStringLiteral("Number"), -3);
    EXPECT_EQ(element.Number(), -3);
}

} // namespace
