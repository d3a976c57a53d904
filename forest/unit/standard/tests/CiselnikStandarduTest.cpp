// Code-list files: the header from the pairs whose field the table has,
// the unit code in front, the texts in code page 852.

#include "forest/unit/standard/CiselnikStandardu.h"

#include "forest/model/tests/CiselnikTestTabulky.h"

#include <gtest/gtest.h>

namespace {

using platform::data::FieldType;

// The first code has blanks and both texts hold a separator, so one table serves for the code
// forms and for the blanking.
std::unique_ptr<platform::data::Table> Tabulka()
{
    return PametovaTabulka({{QStringLiteral("KOD"), FieldType::String, 5}, {QStringLiteral("POPIS"), FieldType::String, 40}},
                           {{QStringLiteral(" 1 6"), QStringLiteral("Českomoravská @ vrchovina")},
                            {QStringLiteral("10"), QStringLiteral("Středočeská & pahorkatina")}},
                           1);
}

// CHYBI is not in the table, so the count is 3: LHC_KOD, KOD and POPIS. The "@" between two blanks
// turns into a third blank, and " 1 6" keeps its blanks in this list.
TEST(CiselnikStandardu, TheUnitCodeLeadsAndAFieldTheTableLacksIsLeftOut)
{
    const auto tabulka = Tabulka();
    // The literals are split after some hex escapes because a following "e" would be read as
    // another hex digit.
    EXPECT_EQ(CiselnikProStandard(tabulka.get(), QStringLiteral("ORG_UR1"), QStringLiteral("123"),
                                  {{"KOD", "KOD"}, {"CHYBI", "CHYBI"}, {"POPIS", "Název"}}),
              QByteArray("ORG_UR1\r\n3\r\nLHC_KOD\r\nKOD\r\nN\xA0zev\r\n@\r\n2\r\n"
                         "123@ 1 6@\xAC" "eskomoravsk\xA0   vrchovina\r\n"
                         "123@10@St\xFD" "edo\x9F" "esk\xA0   pahorkatina\r\n"));
}

// The empty unit code drops the LHC_KOD column, and " 1 6" is written as "16".
TEST(CiselnikStandardu, TheRegionListWritesItsCodesWithoutBlanks)
{
    const auto tabulka = Tabulka();
    const QByteArray text = CiselnikProStandard(tabulka.get(), QStringLiteral("LES_OBL"), {}, {{"KOD", "KOD"}});
    EXPECT_EQ(text, QByteArray("LES_OBL\r\n1\r\nKOD\r\n@\r\n2\r\n16\r\n10\r\n"));
}

// The one announced column is LHC_KOD; KOD is left out although the map names it.
TEST(CiselnikStandardu, AMissingTableGivesAFileWithoutRows)
{
    EXPECT_EQ(CiselnikProStandard(nullptr, QStringLiteral("HS"), QStringLiteral("7"), {{"KOD", "KOD"}}),
              QByteArray("HS\r\n1\r\nLHC_KOD\r\n@\r\n0\r\n"));
}

} // namespace
