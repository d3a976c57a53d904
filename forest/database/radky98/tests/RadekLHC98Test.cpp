// The unit header row: LHC.DB of a data folder made from the catalogue, in
// the current layout and in older ones, read into TLHC and written back.

#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using platform::data::FieldDefs;
using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// A row as the suite writes it, every column filled.
QVariantMap PlnyRadek()
{
    // LHO "A" and MVYCH_DO40 with six decimals already have the form the save writes, so saving
    // this row unedited can leave the file as it was. The licence periods are stored as texts;
    // KU_DATUM is a QDate.
    return {
        {"ID", 7},           {"LHC_KOD", 1234},      {"LHC_NAZ", "Šumava – jih"}, {"LHP_OD", "1.1.2020"},
        {"LHP_DO", "31.12.2029"}, {"LHP_Z_OD", "1.1.2010"}, {"LHP_Z_DO", "31.12.2019"}, {"LHP_ZORVAN", "2020"},
        {"LHP_Z_ZORVAN", "2010"}, {"LHP_LIC", "L-12"},  {"LHP_Z_LIC", "L-11"},     {"Puv_Dat", "ÚHÚL"},
        {"ETAT", 50000},     {"ETAT_TO", 30000},     {"ETAT_TV", 20000},          {"ETAT_TVYB", 100},
        {"TEZ_PROC", 12},    {"NOR_PAS", 3},         {"LHC_PN_PRO", 4},           {"LHC_IND", 5},
        {"LHC_MAX", 6},      {"LHP_NEZDAR", 7},      {"MVYCH_DO40", 12.345678},   {"LHO", "A"},
        {"LHC_KOD_ID", 99},  {"KU_DATUM", QDate(2021, 3, 4)}, {"LHC_IND_TV", 8}, {"LHC_IND_TO", 9},
    };
}

// Hashes the whole file, so a comparison covers the table's header and layout as well as its
// values. A file that cannot be opened gives an empty array.
QByteArray Otisk(const QString &Soubor)
{
    QFile f(Soubor);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// Each test calls NapisLHC before it makes its TOvr98, so the module opens a table that is already
// in the layout under test.
class RadekLHC98 : public ::testing::Test
{
protected:
    /// Writes LHC.DB anew with the catalogue's columns but `Bez`, holding one
    /// row of these values (none when empty); LHO `SirkaLHO` characters wide.
    void NapisLHC(const QStringList &Bez, const QVariantMap &Hodnoty, int SirkaLHO = 1) const
    {
        platform::data::Database data(QStringLiteral("DB_QV98"), mSlozky.Data());
        // The table is dropped first because tests call this several times on one folder, each
        // time with another layout or row.
        data.deleteTable(QStringLiteral("LHC.DB"));
        FieldDefs pole;
        for (const auto &sloupec : PoleTabulky(*TabulkaKatalogu(QStringLiteral("LHC.DB")), 0))
            if (!Bez.contains(sloupec.name, Qt::CaseInsensitive))
                pole.append(sloupec);
        // Widening the flag lets a test store it with blanks around it. When Bez left LHO out, the
        // loop finds nothing to change.
        for (auto &sloupec : pole)
            if (sloupec.name == u"LHO")
                sloupec.size = SirkaLHO;
        const auto tabulka = data.createTable(QStringLiteral("LHC.DB"), pole, 1);
        // The table then exists with its columns and no record, the case of an empty LHC.DB.
        if (Hodnoty.isEmpty())
            return;
        tabulka->append();
        // Values for columns left out by Bez are passed over, so PlnyRadek() serves every layout.
        for (auto it = Hodnoty.cbegin(); it != Hodnoty.cend(); ++it)
            if (tabulka->hasField(it.key()))
                tabulka->setValue(it.key(), it.value());
        tabulka->post();
    }
    [[nodiscard]] QString Soubor() const { return QDir(mSlozky.Data()).filePath(QStringLiteral("LHC.DB")); }
    /// The row as the module's cursor reads it now.
    static QVariantList Radek(TOvr98 &Ovr) { return Ovr.OtevriTabulku(TKomponentaOvr98::TB_LHC).values(); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TSlozkyOvr98 mSlozky;
};

} // namespace

TEST_F(RadekLHC98, ReadsEveryColumnIntoTheUnitAndAnUneditedSaveChangesNoByte)
{
    QVariantMap radek = PlnyRadek();
    radek.remove("LHP_OD"); // NULL columns stay NULL
    radek.remove("ETAT_TVYB");
    NapisLHC({}, radek);
    // Taken before the module opens the folder, so a byte changed by opening or reading would fail
    // the test as well as one changed by the save.
    const QByteArray pred = Otisk(Soubor());
    TOvr98 ovr;
    TLHC lhc;
    NactiLHC98(lhc, ovr);
    EXPECT_EQ(lhc.RId(), 7);
    EXPECT_EQ(Cti(lhc, "LHC_KOD"), "1234");
    EXPECT_EQ(Cti(lhc, "LHC_NAZ"), QStringLiteral("Šumava – jih"));
    EXPECT_EQ(Cti(lhc, "LHP_OD"), "");
    EXPECT_EQ(Cti(lhc, "PUVOD_DAT"), QStringLiteral("ÚHÚL"));
    // A NULL number reads as "0" in the unit. The equal hash after the save shows that this "0" is
    // not written over the NULL.
    EXPECT_EQ(Cti(lhc, "ETAT_TVYB"), "0");
    EXPECT_EQ(Cti(lhc, "LHP_Z_LIC"), "L-11");
    EXPECT_EQ(Cti(lhc, "LHP_NEZDAR"), "7");
    EXPECT_EQ(Cti(lhc, "MVYCH_DO40"), "12,345678");
    EXPECT_EQ(Cti(lhc, "LHC_KOD_ID"), "99");
    EXPECT_EQ(Cti(lhc, "KU_DATUM"), "4.3.2021");
    EXPECT_EQ(Cti(lhc, "LHC_IND_TO"), "9");
    EXPECT_EQ(Cti(lhc, "LHO"), "A");

    UlozLHC98(lhc, ovr);
    EXPECT_EQ(Otisk(Soubor()), pred);

    // An edit reaches its column and no other.
    const QVariantList puvodni = Radek(ovr);
    // The date is entered day first with leading zeros: "05.04.2022" must arrive as 5 April 2022.
    Zapis(lhc, "ETAT_TV", "21000");
    Zapis(lhc, "KU_DATUM", "05.04.2022");
    UlozLHC98(lhc, ovr);
    // The expected row is the old one with two cells replaced by field index, so a change in any
    // other column shows up too.
    QVariantList cekany = puvodni;
    const Table &tabulka = *ovr.Tabulka(TKomponentaOvr98::TB_LHC);
    cekany[tabulka.field(u"ETAT_TV")] = qint64(21000);
    cekany[tabulka.field(u"KU_DATUM")] = QDate(2022, 4, 5);
    EXPECT_EQ(Radek(ovr), cekany);
    EXPECT_TRUE(mUi->records().isEmpty());
}

TEST_F(RadekLHC98, NormalisesOriginFlagAndRoundingAndWritesThemBack)
{
    // PuvDat and Lho are the stored values; Puvod and Priznak are what the unit shows after the
    // load and what the save then writes.
    struct Pripad
    {
        QVariant PuvDat;
        QString Puvod;
        QVariant Lho;
        QString Priznak;
    };
    // An empty, "0" or NULL origin becomes "Zorvan 98", but "00" stays, so the rule compares the
    // text and not its numeric value. The flag is trimmed and raised to upper case: "a" and " A "
    // give "A", while "x" and the empty text give "N".
    const Pripad pripady[] = {
        {"", "Zorvan 98", "a", "A"},
        {"0", "Zorvan 98", " A ", "A"},
        {"Quarnex", "Quarnex", "A", "A"},
        {"00", "00", "x", "N"},
        {QVariant(), "Zorvan 98", "", "N"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.PuvDat.toString().toStdString() + " / " + p.Lho.toString().toStdString());
        QVariantMap radek = PlnyRadek();
        radek["Puv_Dat"] = p.PuvDat;
        radek["LHO"] = p.Lho;
        // Eight decimals are rounded to six, 1.23456789 to 1.234568, and the row holds the rounded
        // number after the save.
        radek["MVYCH_DO40"] = 1.23456789;
        NapisLHC({}, radek, 3); // some tables hold the flag with blanks
        TOvr98 ovr;
        TLHC lhc;
        NactiLHC98(lhc, ovr);
        EXPECT_EQ(Cti(lhc, "PUVOD_DAT"), p.Puvod);
        EXPECT_EQ(Cti(lhc, "LHO"), p.Priznak);
        EXPECT_EQ(Cti(lhc, "MVYCH_DO40"), "1,234568");

        // Read after the load and before the save: loading normalises the unit, and the row takes
        // the normalised values from the save.
        const QVariantList pred = Radek(ovr);
        UlozLHC98(lhc, ovr);
        const Table &tabulka = *ovr.Tabulka(TKomponentaOvr98::TB_LHC);
        QVariantList cekany = pred;
        cekany[tabulka.field(u"Puv_Dat")] = p.Puvod;
        cekany[tabulka.field(u"LHO")] = p.Priznak;
        cekany[tabulka.field(u"MVYCH_DO40")] = 1.234568;
        EXPECT_EQ(Radek(ovr), cekany);
    }
}

TEST_F(RadekLHC98, TableWithoutLHOGetsTheColumnOnTheFirstSave)
{
    NapisLHC({"LHO"}, PlnyRadek());
    TOvr98 ovr;
    TLHC lhc;
    // Set before the load so that the "N" below is seen to come from the load: a missing LHO
    // column resets the flag instead of leaving the old value.
    Zapis(lhc, "LHO", "A");
    NactiLHC98(lhc, ovr);
    EXPECT_EQ(Cti(lhc, "LHO"), "N");

    Zapis(lhc, "LHO", "a");
    UlozLHC98(lhc, ovr);
    const Table &tabulka = *ovr.Tabulka(TKomponentaOvr98::TB_LHC);
    // The added column is a text of one character. The name and the record count checked below
    // show that the existing row survived the change of layout.
    const auto &pole = tabulka.fields()[tabulka.field(u"LHO")];
    EXPECT_EQ(pole.type, platform::data::FieldType::String);
    EXPECT_EQ(pole.size, 1);
    EXPECT_EQ(tabulka.asString(u"LHO"), "A");
    EXPECT_EQ(tabulka.asString(u"LHC_NAZ"), QStringLiteral("Šumava – jih"));
    EXPECT_EQ(tabulka.recordCount(), 1);
    EXPECT_TRUE(mUi->records().isEmpty());
}

TEST_F(RadekLHC98, MissingColumnSkipsOnlyItself)
{
    // The older tables lack MVYCH_DO40 and the licences: the columns after
    // them are still read and written.
    NapisLHC({"MVYCH_DO40", "LHP_LIC"}, PlnyRadek());
    TOvr98 ovr;
    TLHC lhc;
    // These values are put in before the load. A missing column leaves its property alone, so both
    // must still be there afterwards, unlike LHO, which falls back to "N".
    Zapis(lhc, "MVYCH_DO40", "3,5");
    Zapis(lhc, "LHP_LIC", "beze změny");
    NactiLHC98(lhc, ovr);
    EXPECT_EQ(Cti(lhc, "MVYCH_DO40"), "3,5");
    EXPECT_EQ(Cti(lhc, "LHP_LIC"), QStringLiteral("beze změny"));
    EXPECT_EQ(Cti(lhc, "LHP_Z_LIC"), "L-11");
    EXPECT_EQ(Cti(lhc, "LHC_KOD_ID"), "99");
    EXPECT_EQ(Cti(lhc, "KU_DATUM"), "4.3.2021");
    EXPECT_EQ(Cti(lhc, "LHC_IND_TV"), "8");

    Zapis(lhc, "LHC_NAZ", "Nový název");
    Zapis(lhc, "KU_DATUM", "1.2.2023");
    Zapis(lhc, "LHC_IND_TO", "19");
    Zapis(lhc, "LHC_IND_TV", "18");
    Zapis(lhc, "LHC_KOD_ID", "199");
    Zapis(lhc, "LHO", "N");
    UlozLHC98(lhc, ovr);
    const Table &tabulka = *ovr.Tabulka(TKomponentaOvr98::TB_LHC);
    EXPECT_EQ(tabulka.asString(u"LHC_NAZ"), QStringLiteral("Nový název"));
    EXPECT_EQ(tabulka.asDate(u"KU_DATUM"), QDate(2023, 2, 1));
    EXPECT_EQ(tabulka.asInteger(u"LHC_IND_TO"), 19);
    EXPECT_EQ(tabulka.asInteger(u"LHC_IND_TV"), 18);
    EXPECT_EQ(tabulka.asInteger(u"LHC_KOD_ID"), 199);
    EXPECT_EQ(tabulka.asString(u"LHO"), "N");
    // The save does not add this column, although the unit holds "3,5" for it; LHO is the column
    // that a save creates.
    EXPECT_FALSE(tabulka.hasField(u"MVYCH_DO40"));
}

TEST_F(RadekLHC98, ValueThatDoesNotFitNamesItsColumnAndLeavesTheRow)
{
    // Vlastnost and Hodnota are the property and the bad value; Sloupec is the column the
    // exception has to name.
    struct Pripad
    {
        const char *Vlastnost;
        QString Hodnota;
        const char *Sloupec;
    };
    // One name of 41 characters, one text with a check mark and one date with day 32, so the
    // failures come from different kinds of value.
    const Pripad pripady[] = {
        {"LHC_NAZ", QString(41, u'x'), "LHC_NAZ"},
        {"LHP_LIC", QStringLiteral("licence ✓"), "LHP_LIC"},
        {"KU_DATUM", QStringLiteral("32.1.2020"), "KU_DATUM"},
    };
    NapisLHC({}, PlnyRadek());
    // One module serves all three cases, so a refused save must also leave the table fit for the
    // next load and save.
    TOvr98 ovr;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.Vlastnost);
        TLHC lhc;
        NactiLHC98(lhc, ovr);
        // ETAT itself fits its column. The unchanged hash below proves that a refused save does
        // not store the good part of the row either.
        Zapis(lhc, "ETAT", "1"); // a change before the bad one
        Zapis(lhc, p.Vlastnost, p.Hodnota);
        const QByteArray pred = Otisk(Soubor());
        try {
            UlozLHC98(lhc, ovr);
            FAIL() << "no error";
        } catch (const EHlavickaLHC98 &chyba) {
            EXPECT_EQ(chyba.Sloupec(), QString::fromLatin1(p.Sloupec));
            EXPECT_TRUE(QString::fromUtf8(chyba.what()).contains(QStringLiteral("do sloupce %1 tabulky LHC.DB").arg(p.Sloupec)))
                << chyba.what();
        }
        EXPECT_EQ(Otisk(Soubor()), pred);
        // The edit must have been given up: a row left in edit state would carry the partial
        // change into the next case.
        EXPECT_EQ(ovr.Tabulka(TKomponentaOvr98::TB_LHC)->state(), Table::State::Browse);
    }
}

TEST_F(RadekLHC98, EmptyTableGetsItsRowAndATableWithoutACoreColumnIsRefused)
{
    NapisLHC({}, {});
    {
        // The block closes this module before NapisLHC deletes and recreates the table it has
        // open.
        TOvr98 ovr;
        TLHC lhc;
        NactiLHC98(lhc, ovr);
        // Without a row the load still gives the unit its default origin, and the save then
        // appends a record holding it.
        EXPECT_EQ(Cti(lhc, "PUVOD_DAT"), "Zorvan 98");
        Zapis(lhc, "LHC_KOD", "77");
        UlozLHC98(lhc, ovr);
        const Table &tabulka = *ovr.Tabulka(TKomponentaOvr98::TB_LHC);
        EXPECT_EQ(tabulka.recordCount(), 1);
        EXPECT_EQ(tabulka.asInteger(u"LHC_KOD"), 77);
        EXPECT_EQ(tabulka.asString(u"Puv_Dat"), "Zorvan 98");
    }

    // Unlike MVYCH_DO40, LHP_LIC or LHO, a missing LHC_NAZ is not tolerated, neither by the load
    // nor by the save.
    NapisLHC({"LHC_NAZ"}, PlnyRadek());
    TOvr98 ovr;
    TLHC lhc;
    // The row holds 1234 here, so a "5" left after the exception shows that the columns are
    // checked before the first one is read.
    Zapis(lhc, "LHC_KOD", "5");
    try {
        NactiLHC98(lhc, ovr);
        FAIL() << "no error";
    } catch (const EHlavickaLHC98 &chyba) {
        EXPECT_EQ(chyba.Sloupec(), "LHC_NAZ");
        EXPECT_STREQ(chyba.what(), "V tabulce LHC.DB chybí sloupec LHC_NAZ.");
    }
    EXPECT_EQ(Cti(lhc, "LHC_KOD"), "5"); // nothing read
    EXPECT_THROW(UlozLHC98(lhc, ovr), EHlavickaLHC98);
}
