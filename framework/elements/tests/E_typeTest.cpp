/*
 * Exercises the typed value elements and the lists built on them, largely through properties
 * addressed by name and passed as text. A table of conversions builds an element by class name,
 * writes one property and reads another; the tests after it cover reported types, pointer handles,
 * copies, name and value splitting, lists, a file round trip and negated properties. Looking a
 * class up by name needs it registered, so the code doing such lookups calls
 * RegisterFrameworkClasses first.
 */
#include "framework/elements/E_type.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/FrameworkClasses.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

/// One conversion: a new element of `cls` (optionally given `initial` as
/// AsString), then property `writeProperty` := `text`, then `readProperty`.
struct ConversionCase
{
    const char *label;
    const char *cls;
    const char *initial;
    // Empty skips the write, so the case reads the initial value back through another property. An
    // empty text with a property given is still written, which CharIgnoresEmptyText relies on.
    const char *writeProperty;
    const char *text;
    const char *readProperty;
    const char *expected;
};

class Conversions : public ::testing::TestWithParam<ConversionCase>
{
protected:
    // Runs once before the first case, because each case finds its class by name. KindsAndNames
    // registers again in the same process, so a repeated registration has to be harmless.
    static void SetUpTestSuite() { RegisterFrameworkClasses(); }
};

TEST_P(Conversions, WriteThenRead)
{
    const ConversionCase &c = GetParam();
    std::unique_ptr<TElement> element(GetElementClass(QString::fromUtf8(c.cls)).Create());
    if (*c.initial)
        element->SetPropertyAsString(QStringLiteral("AsString"), QString::fromUtf8(c.initial));
    if (*c.writeProperty)
        element->SetPropertyAsString(QString::fromUtf8(c.writeProperty), QString::fromUtf8(c.text));
    EXPECT_EQ(element->GetPropertyAsString(QString::fromUtf8(c.readProperty)), QString::fromUtf8(c.expected));
}

// Integers going into a byte keep their low eight bits: 300 is 256 + 44 and gives 44, -1 gives
// 255. Fractions are cut towards zero, so -2,9 becomes -2. Either decimal mark is read, but a
// comma is written. Text that is not wholly a number leaves a byte or an integer as it was (12abc
// keeps 7 and 5), whereas abc sets a float to 0. Character codes are those of Windows-1250, where
// š is 154 and č is 232.
INSTANTIATE_TEST_SUITE_P(
    TypedValues, Conversions,
    ::testing::Values(
        ConversionCase{"BooleanReadsLowerCase", "TBooleanElement", "", "AsBoolean", "True", "AsString", "true"},
        ConversionCase{"BooleanTakesUpperCase", "TBooleanElement", "", "AsString", "TRUE", "Value", "True"},
        ConversionCase{"BooleanTakesLowerCase", "TBooleanElement", "", "AsString", "true", "Value", "True"},
        ConversionCase{"BooleanIgnoresYes", "TBooleanElement", "TRUE", "AsString", "yes", "AsString", "true"},
        ConversionCase{"BooleanIgnoresYesWhenFalse", "TBooleanElement", "", "AsString", "yes", "AsString", "false"},
        ConversionCase{"StringAnoIsTrue", "TStringElement", "ano", "", "", "AsBoolean", "True"},
        ConversionCase{"StringNumberIsTrue", "TStringElement", "1.5", "", "", "AsBoolean", "True"},
        ConversionCase{"StringZeroIsFalse", "TStringElement", "0", "", "", "AsBoolean", "False"},
        ConversionCase{"StringOtherTextIsFalse", "TStringElement", "yes", "", "", "AsBoolean", "False"},
        ConversionCase{"StringPartialIntegerIsZero", "TStringElement", "12abc", "", "", "AsInteger", "0"},
        ConversionCase{"StringDecimalComma", "TStringElement", "1,5", "", "", "AsFloat", "1,5"},
        ConversionCase{"StringFromFloat", "TStringElement", "", "AsFloat", "2,25", "AsString", "2,25"},
        ConversionCase{"ByteFromIntegerKeepsLowBits", "TByteElement", "", "AsInteger", "300", "Value", "44"},
        ConversionCase{"ByteFromFloatTruncates", "TByteElement", "", "AsFloat", "2.9", "Value", "2"},
        ConversionCase{"ByteFromNegativeInteger", "TByteElement", "", "AsInteger", "-1", "Value", "255"},
        ConversionCase{"ByteFromText", "TByteElement", "", "AsString", "300", "Value", "44"},
        ConversionCase{"ByteIgnoresPartialText", "TByteElement", "7", "AsString", "12abc", "Value", "7"},
        ConversionCase{"ByteFromHugeFloatKeeps", "TByteElement", "7", "AsFloat", "1E300", "Value", "7"},
        ConversionCase{"CharFromZeroKeeps", "TCharElement", "A", "AsInteger", "0", "AsString", "A"},
        ConversionCase{"CharCodeOfCzechLetter", "TCharElement", "š", "", "", "AsByte", "154"},
        ConversionCase{"CharFromCode", "TCharElement", "", "AsByte", "232", "AsString", "č"},
        ConversionCase{"CharIgnoresEmptyText", "TCharElement", "x", "AsString", "", "AsString", "x"},
        ConversionCase{"FloatToIntegerTruncates", "TFloatElement", "", "AsFloat", "-2,9", "AsInteger", "-2"},
        ConversionCase{"FloatBeyondIntegersGivesZero", "TFloatElement", "", "AsFloat", "1E20", "AsInteger", "0"},
        ConversionCase{"FloatTextHasDecimalComma", "TFloatElement", "1.5", "", "", "AsString", "1,5"},
        ConversionCase{"FloatFromNoNumberIsZero", "TFloatElement", "3", "AsString", "abc", "Value", "0"},
        ConversionCase{"IntegerIgnoresPartialText", "TIntegerElement", "5", "AsString", "12abc", "Value", "5"},
        ConversionCase{"IntegerFromFloatTruncates", "TIntegerElement", "", "AsFloat", "-2,9", "Value", "-2"},
        ConversionCase{"IntegerLowByte", "TIntegerElement", "300", "", "", "AsByte", "44"},
        ConversionCase{"PointerFromUnknownNumberIsNil", "TPointerElement", "", "AsString", "999999", "AsInteger",
                       "0"},
        ConversionCase{"BaseIgnoresEverything", "TTypeElement", "x", "AsInteger", "5", "AsInteger", "0"}),
    [](const ::testing::TestParamInfo<ConversionCase> &info) { return std::string(info.param.label); });

TEST(TypedValues, KindsAndNames)
{
    RegisterFrameworkClasses();
    const struct
    {
        const char *cls;
        const char *typ;
        const char *typeText;
    } cases[] = {{"TBooleanElement", "_Boolean", "boolean"}, {"TCharElement", "_Char", "char"},
                 {"TByteElement", "_Byte", "byte"},          {"TFloatElement", "_Float", "float"},
                 {"TStringElement", "_String", "string"},    {"TIntegerElement", "_Integer", "integer"},
                 {"TPointerElement", "_Pointer", "pointer"}, {"TPathElement", "_String", "string"},
                 {"TTypeElement", "_Other", ""}};
    for (const auto &c : cases) {
        std::unique_ptr<TElement> element(GetElementClass(QString::fromUtf8(c.cls)).Create());
        // A path reports the type of a string, so Typ does not tell the two apart; the base class
        // answers _Other with an empty type text.
        EXPECT_EQ(element->GetPropertyAsString(QStringLiteral("Typ")), QString::fromUtf8(c.typ)) << c.cls;
        EXPECT_EQ(element->GetPropertyAsString(QStringLiteral("TypeAsString")), QString::fromUtf8(c.typeText));
    }
}

TEST(TypedValues, PointerTravelsAsTheHandleOfALiveElement)
{
    auto *target = new TOwnerEntity;
    TPointerElement pointer;
    pointer.SetAsPointer(target);
    TPointerElement other;
    // The text holds a handle that is looked up again on reading, which is why deleting the target
    // turns the result into nullptr and the integer into 0 instead of leaving a stale address.
    other.SetAsString(pointer.GetAsString());
    EXPECT_EQ(other.GetAsPointer(), target);
    delete target;
    EXPECT_EQ(other.GetAsPointer(), nullptr) << "a freed element is never reached";
    EXPECT_EQ(other.GetAsInteger(), 0);
}

TEST(TypedValues, CopyKeepsValueAndNameAndAPathCopiesIntoAString)
{
    TPathElement path;
    path.SetName(QStringLiteral("Cesta"));
    path.SetAsString(QStringLiteral("/data/x"));
    // The copy is a plain TStringElement, not another TPathElement: name and text survive but the
    // path kind is dropped. Comparing the addresses of the class objects demands that exact class,
    // so a descendant would fail.
    std::unique_ptr<TTypeElement> copy(path.CreateCopy());
    EXPECT_EQ(&copy->ClassType(), &TStringElement::StaticClass());
    EXPECT_EQ(copy->GetName(), QStringLiteral("Cesta"));
    EXPECT_EQ(copy->GetAsString(), QStringLiteral("/data/x"));

    // 200 lies above 127, so a value passing through a signed byte would come back as -56.
    TByteElement byte(200);
    std::unique_ptr<TTypeElement> byteCopy(byte.CreateCopy());
    EXPECT_EQ(&byteCopy->ClassType(), &TByteElement::StaticClass());
    EXPECT_EQ(byteCopy->GetAsByte(), 200);
    EXPECT_FALSE(byteCopy->IsNameStored());
}

TEST(TypedValues, NameIsValue)
{
    const struct
    {
        const char *text;
        const char *name;
        const char *value;
    } cases[] = {{"a = 1", "a", "1"}, {"b=", "old", "b"}, {"=x", "old", "v"}, {"", "old", "v"}};
    for (const auto &c : cases) {
        // A fresh element for each text, since old and v must remain where a part is left alone.
        // "a = 1" is split at the sign and trimmed; "b=" has nothing after the sign, so b becomes
        // the value and the name stays; "=x" and the empty text change nothing.
        TStringElement element(QStringLiteral("old"), QStringLiteral("v"));
        element.SetNameIsValue(QString::fromUtf8(c.text));
        EXPECT_EQ(element.GetName(), QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(element.GetAsString(), QString::fromUtf8(c.value)) << c.text;
    }
}

TEST(IntegerList, ValuesStringSkipsPiecesThatAreNoIntegers)
{
    TIntegerListElement list;
    // The piece with a blank before 3 still counts as an integer, while x is dropped instead of
    // stored as 0, so 3 moves up to index 1.
    list.SetPropertyAsString(QStringLiteral("ValuesString"), QStringLiteral("1, x, 3"));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetValue(0), 1);
    EXPECT_EQ(list.GetValue(1), 3);
    EXPECT_TRUE(list.HasValue(3));
    EXPECT_FALSE(list.HasValue(2));
}

TEST(StringList, NextStringListTakesNamesAndPairsAndSkipsEmptyLines)
{
    TStringListElement list;
    list.SetPropertyAsString(QStringLiteral("NextStringList"), QStringLiteral("a=1\nb\n"));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetItemName(0), QStringLiteral("a"));
    EXPECT_EQ(list.GetItem(0)->GetAsString(), QStringLiteral("1"));
    EXPECT_EQ(list.GetItemName(1), QStringLiteral("b"));
    EXPECT_EQ(list.GetItem(1)->GetAsString(), QString());
    EXPECT_EQ(list.NamesString(), QStringLiteral("a,b"));
}

TEST(StringList, OwnPropertiesComeBeforeItemsOfTheSameName)
{
    TStringListElement list;
    list.AddNameValue(QStringLiteral("Simple"), QStringLiteral("item"));
    list.AddNameValue(QStringLiteral("Barva"), QStringLiteral("zelená"));
    // Reads the list's own Simple property, still at its default, and not the item; the item stays
    // reachable through GetValueByName.
    EXPECT_EQ(list.GetPropertyAsString(QStringLiteral("Simple")), QStringLiteral("False"));
    EXPECT_EQ(list.GetPropertyAsString(QStringLiteral("barva")), QStringLiteral("zelená"));
    list.SetPropertyAsString(QStringLiteral("Simple"), QStringLiteral("True"));
    EXPECT_TRUE(list.Simple());
    EXPECT_EQ(list.GetValueByName(QStringLiteral("Simple")), QStringLiteral("item"));
    // A name that is neither an own property nor an item adds an item, taking the count from 2 to
    // 3.
    list.SetPropertyAsString(QStringLiteral("Nové"), QStringLiteral("1"));
    EXPECT_EQ(list.GetIntegerByName(QStringLiteral("Nové")), 1);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(StringList, SaveAndLoadRoundTripInWindows1250)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("seznam.txt"));
    TStringListElement list;
    list.AddNameValue(QStringLiteral("Dřevina"), QStringLiteral("smrk"));
    list.SetNextName(QStringLiteral("Žádná"));
    list.SetSaveToFile(file);

    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // One byte a letter and CR LF at line ends: ř is F8, Ž is 8E, á is E1. The literal is split
    // after F8 and the first E1 because the e or d that follows would be read as another hex
    // digit.
    EXPECT_EQ(raw.readAll(), QByteArray("D\xF8""evina=smrk\r\n\x8E\xE1""dn\xE1=\r\n"));

    TStringListElement loaded;
    loaded.SetLoadFromFile(file);
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetValueByName(QStringLiteral("dřevina")), QStringLiteral("smrk"));
    loaded.SetLoadFromFile(dir.filePath(QStringLiteral("chybi.txt")));
    EXPECT_EQ(loaded.GetCount(), 2) << "a missing file adds nothing";
}

TEST(PropertyList, NegatedItemTurnsTheSign)
{
    TPropertyList list;
    // A leading minus asks for the property with its sign turned. The ID of a fresh source thus
    // has to read -1 for the item to give 1; Name is passed on as it is.
    list.SetNextName(QStringLiteral("-ID"));
    list.SetNextName(QStringLiteral("Name"));
    list.SetDelimiter(QStringLiteral(";"));
    TOwnerEntity source;
    source.SetName(QStringLiteral("Porost"));
    list.SetElement(&source);
    EXPECT_EQ(list.GetItem(0)->GetAsString(), QStringLiteral("1"));
    EXPECT_EQ(list.Catenation(), QStringLiteral("1;Porost"));
}

} // namespace
