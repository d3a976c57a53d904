// TAB_HS written again from the management-set list: an older table gets
// its missing columns, and the module and the code lists find the new table.

#include "forest/database/dez/UDezTabHS.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using platform::data::FieldType;
using K = TKomponentaOvr98;

namespace {

/// The rows of the table, each field's value as text, "|"-joined.
QStringList Radky(platform::data::Table &Tabulka)
{
    // Moves the table's own cursor, which stands at the end afterwards. A field without a value
    // gives an empty text between two bars.
    QStringList radky;
    for (Tabulka.first(); !Tabulka.eof(); Tabulka.next()) {
        QStringList hodnoty;
        for (const QVariant &hodnota : Tabulka.values())
            hodnoty.append(hodnota.toString());
        radky.append(hodnoty.join(u'|'));
    }
    return radky;
}

QStringList JmenaPoli(const platform::data::Table &Tabulka)
{
    QStringList jmena;
    for (const auto &pole : Tabulka.fields())
        jmena.append(pole.name);
    return jmena;
}

TEST(UlozTabHS, AnOlderTableGetsItsMissingColumnsAndOneRowPerSet)
{
    platform::ui::ScopedInteraction ui;
    TSlozkyOvr98 slozky;
    {
        // The inner block closes this database and its table before the module opens the same
        // folder.
        platform::data::Database dez(QStringLiteral("test"), slozky.Dez());
        const auto stara = dez.createTable(QStringLiteral("TAB_HS.DB"),
                                           {{QStringLiteral("CISLO_HS"), FieldType::Integer, 2},
                                            {QStringLiteral("NAZEV_HS"), FieldType::String, 30},
                                            {QStringLiteral("OBMYTI"), FieldType::Float},
                                            {QStringLiteral("OBN_DOBA"), FieldType::Float},
                                            {QStringLiteral("POC_OBNOVY"), FieldType::Float},
                                            {QStringLiteral("POD_MEL_DR"), FieldType::Float},
                                            {QStringLiteral("ODVOZ_TEZ"), FieldType::String, 1}});
        stara->append();
        // The old row 999 is not in the list, so it must be gone after the rewrite: rows are
        // replaced, not merged.
        stara->setValue(u"CISLO_HS", 999);
        stara->post();
    }
    TOvr98 ovr;
    TObecnyLesniPrvek celek;
    TCiselNexor &nexor = PridejCiselNexor(celek);
    TTestovaciCiselnik ciselniky(celek);
    // Gives the code lists the module's own cursors. The assertion below makes sure of it, as
    // otherwise the binding would not be restored and the test would prove nothing about it.
    PrevezmiTabulky(ciselniky.Ciselnik(), ovr);
    ASSERT_EQ(ciselniky.Ciselnik().Tabulka(TCiselnikTab::Tb_HS), ovr.Tabulka(K::TB_HS));

    TCisHs &kysela = PridejHS(nexor, 245, 100, 20, 2);
    // The column holds 30 characters, so "loh" is lost from the last word in the table.
    kysela.mNAZEV_HS = QStringLiteral("kyselá stanoviště středních poloh"); // 33 characters
    kysela.mPOC_PROR = 10;
    kysela.mPOC_PROB = 25;
    kysela.mPOC_MYTKLID = 90;
    kysela.mMZD = 20;
    kysela.mODVOZ_TEZ = QStringLiteral("1");
    kysela.SetJdeDoSestavDTO(QStringLiteral("N"));
    kysela.mPovolenaTezbaPod80DleObmyti = QStringLiteral("N");
    // Added after 245 although its number is lower, so the expected rows show that list order is
    // kept and nothing is sorted.
    PridejHS(nexor, 12, 0, 0, 3);
    UlozTabHS(*nexor.CisHsMN(), ovr, ciselniky.Ciselnik());

    // Asked for again after the rewrite, because a pointer taken earlier would belong to the
    // cursor that was let go.
    platform::data::Table *tabulka = ovr.Tabulka(K::TB_HS);
    ASSERT_NE(tabulka, nullptr);
    EXPECT_TRUE(tabulka->isOpen());
    EXPECT_EQ(ciselniky.Ciselnik().Tabulka(TCiselnikTab::Tb_HS), tabulka);
    // The seven old columns keep their places. SEST_DTO is eighth, as the module had already added
    // it on opening, and the rewrite appends the other three in the order of its column list.
    EXPECT_EQ(JmenaPoli(*tabulka),
              QStringList({"CISLO_HS", "NAZEV_HS", "OBMYTI", "OBN_DOBA", "POC_OBNOVY", "POD_MEL_DR", "ODVOZ_TEZ",
                           "SEST_DTO", "POC_PROR", "POC_MYTKLID", "PovTezPod80"}))
        << "the module adds SEST_DTO when it opens an older table";
    // In the first row 91 is the result of POC_OBNOVY(), while 10, 90 and the last N stand in the
    // columns just added. The value 25 of mPOC_PROB has no column and does not appear. The second
    // row shows a set's defaults: an empty name and A in both flag columns.
    EXPECT_EQ(Radky(*tabulka),
              QStringList({QStringLiteral("245|kyselá stanoviště středních po|100|20|91|20|1|N|10|90|N"),
                           QStringLiteral("12||0|0|1|0||A|0|0|A")}));
    EXPECT_TRUE(ui->records().isEmpty());
    UvolniTabulky(ciselniky.Ciselnik());
}

TEST(UlozTabHS, AnEmptyListLeavesAnEmptyTable)
{
    platform::ui::ScopedInteraction ui;
    TSlozkyOvr98 slozky;
    TOvr98 ovr;
    TObecnyLesniPrvek celek;
    TCiselNexor &nexor = PridejCiselNexor(celek);
    TTestovaciCiselnik ciselniky(celek);
    // Here the code lists were not given the module's cursor, so this run also covers the path on
    // which nothing is unbound or bound again.
    UlozTabHS(*nexor.CisHsMN(), ovr, ciselniky.Ciselnik());
    platform::data::Table *tabulka = ovr.Tabulka(K::TB_HS);
    ASSERT_NE(tabulka, nullptr);
    EXPECT_EQ(tabulka->recordCount(), 0);
    // The missing columns come from the column list and not from the rows, so they are added even
    // when there are no sets.
    EXPECT_TRUE(JmenaPoli(*tabulka).contains(QStringLiteral("PovTezPod80")));
}

} // namespace
