/*
 * Pins down the two message tables and the error classes built on them. Numbers with a text must
 * give it to the letter, the remaining ones up to 25 an empty text, and numbers outside 1 to 25
 * must throw. The later tests check how a compiler error joins its detail and how a run-time error
 * keeps its place.
 */
#include <gtest/gtest.h>

#include "script/nxl/NxlErrors.h"

namespace {

TEST(NxlErrors, RunTimeTableGivesEachMessageVerbatim)
{
    const std::vector<std::pair<int, QString>> cases = {
        {1, u"Nevyčíslitelný výraz"_qs},
        {2, u"Nevyjádřitelná proměnná"_qs},
        {3, u"Typová neshoda"_qs},
        {4, u"Objekt není TElement"_qs},
        {5, u"Špatné jméno property"_qs},
        {6, u"Prvek neexistuje"_qs},
        {7, u"Přiřazení nelze provést"_qs},
        {8, u"Input musí být prvek nikoliv hodnota"_qs},
        {9, u"Není zadaný žádný nástroj"_qs},
        {10, u"Není boolean"_qs},
        {11, u"Není ordinární typ"_qs},
        {12, u"Vnitřní chyba"_qs},
        {13, u"Špatný typ pro case"_qs},
        {14, u"Objekt není TEntity"_qs},
        {15, u"Nepoužitelný typ property"_qs},
    };
    // Asks both the lookup function and the error object, so the two cannot drift apart.
    for (const auto &[number, message] : cases) {
        EXPECT_EQ(RunTimeMessage(number), message) << number;
        const TRunTimeError error(number);
        EXPECT_EQ(error.Message(), message) << number;
        EXPECT_EQ(error.Number(), number);
    }
    // These numbers are valid but have no text, unlike 26, which throws.
    for (int number = 16; number <= 25; ++number)
        EXPECT_TRUE(TLangError(number).Message().isEmpty()) << number;
}

TEST(NxlErrors, CompilerTableGivesEachMessageVerbatim)
{
    const QStringList table = {
        u"Očekávám "_qs, u"Zde nesmí být "_qs, u"Chyba v syntaxi"_qs,
        u"Není povoleno použití proměnné volané odkazem"_qs, u"Příliš mnoho proměnných"_qs,
        u"Není ordinální typ"_qs, u"Nepovolený typ"_qs, u"Typová neshoda"_qs, u"Nedává ukazatel na prvek"_qs,
        u"Neznámý typ"_qs, u"Proměnná již existuje"_qs, u"Properta již byla zadána"_qs, u"Neznámý nástroj"_qs,
        u"Properta neexistuje"_qs, u"Neznámý identifikátor"_qs, u"Neuzavřený řetězec"_qs,
        u"Neočekávaný konec souboru"_qs, u"Příliš mnoho parametrů"_qs,
        u"Kolize mezi NameDivider a OwnerDivider"_qs, u"Tento znak není povolen: "_qs,
        u"Identifikátor byl již použit"_qs};
    // The list counts from 0 and the errors from 1: table[15], the unclosed string, is error 16,
    // the number the tokenizer raises.
    for (int i = 0; i < table.size(); ++i)
        EXPECT_EQ(CompilerMessage(i + 1), table[i]) << i + 1;
    for (int number = 22; number <= 25; ++number)
        EXPECT_TRUE(CompilerMessage(number).isEmpty()) << number;
}

TEST(NxlErrors, CompilerErrorAppendsTheDetailWithoutSeparator)
{
    // The blank in "Očekávám THEN" belongs to the table's text, so it remains at the end when the
    // detail is empty.
    const struct
    {
        int number;
        QString detail;
        QString message;
    } cases[] = {
        {1, u"THEN"_qs, u"Očekávám THEN"_qs},
        {20, u"#"_qs, u"Tento znak není povolen: #"_qs},
        {1, QString(), u"Očekávám "_qs},
        {3, QString(), u"Chyba v syntaxi"_qs},
    };
    for (const auto &c : cases) {
        // Line and column differ, so swapping them would be noticed.
        const TCompilerError error(c.number, 4, 7, c.detail);
        EXPECT_EQ(error.Message(), c.message);
        EXPECT_EQ(error.Number(), c.number);
        EXPECT_EQ(error.Line(), 4);
        EXPECT_EQ(error.Column(), 7);
    }
}

TEST(NxlErrors, NumbersOutsideTheTablesAreRefused)
{
    // The nearest numbers on both sides of the valid range, and a negative one.
    for (const int number : {0, -1, 26}) {
        EXPECT_THROW((void)TRunTimeError(number), std::out_of_range) << number;
        EXPECT_THROW((void)TCompilerError(number, 0, 1, {}), std::out_of_range) << number;
    }
}

TEST(NxlErrors, TheInnermostPlaceIsKept)
{
    TRunTimeError error(3);
    EXPECT_FALSE(error.HasPlace());
    // A place of -1 counts as none and must not block the real one that follows.
    error.SetPlace(-1, -1);
    EXPECT_FALSE(error.HasPlace());
    error.SetPlace(5, 9);
    // The first real place wins, so code further out can set its own place without asking whether
    // one is already there.
    error.SetPlace(2, 1);
    EXPECT_EQ(error.Line(), 5);
    EXPECT_EQ(error.Column(), 9);
}

} // namespace
