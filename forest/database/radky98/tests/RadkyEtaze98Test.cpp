// Storey, species, afforestation and damage rows: one storey of a data
// folder made from the catalogue, read into the element tree and written
// back.

#include "forest/database/radky98/RadkyEtaze98.h"
#include "forest/database/tests/ModulSRadky.h"
#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <functional>

using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr98;

namespace {

// The rows form a chain in which VAZBA holds the ID of the row above: unit 1, compartment 2,
// sub-compartment 3, stand 4, stand group 5, storey 6. The species and proposal rows of the tests
// hang on the storey.
constexpr qint64 kSkupina = 5;
constexpr qint64 kEtaz = 6;

// Makes an element and hands it to the set. The returned pointer is for filling the element; no
// caller here deletes it.
template <class E, class S> E *Pridej(S *Mnozina)
{
    auto *prvek = new E;
    Mnozina->SetNextElement(prvek);
    return prvek;
}

/// One storey (ID 6) of compartment 1, sub-compartment A, stand 1, stand
/// group " 1": the test writes its row and the rows below it.
class RadkyEtaze : public ModulSRadky
{
protected:
    /// Writes the unit down to the stand group, then `Radky`, and opens the
    /// module on the storey.
    void Otevri(const std::function<void(TRadkyOvr98 &)> &Radky)
    {
        // The parent rows are written before the test's own callback runs, so the storey and the
        // rows below it find their parents in place.
        ModulSRadky::Otevri([&](TRadkyOvr98 &radky) {
            radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
            radky.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 1}, {u"ID", 2}});
            radky.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 2}, {u"DIL", QStringLiteral("A")}, {u"ID", 3}});
            radky.Pridej(QStringLiteral("POROST.DB"), {{u"VAZBA", 3}, {u"POR", QStringLiteral("1")}, {u"ID", 4}});
            radky.Pridej(QStringLiteral("PS.DB"),
                         {{u"VAZBA", 4}, {u"PSK", QStringLiteral(" 1")}, {u"ID", kSkupina}});
            // New rows take their numbers after 100, clear of the IDs the tests write by hand: the
            // first appended proposal gets 101.
            radky.NastavCitac(QStringLiteral("NAVRH"), 100);
            radky.NastavCitac(QStringLiteral("DREVINA"), 100);
            Radky(radky);
        });
        // Sets the module on the compartment, from where its cursors show the storey and the rows
        // below it. A failed assertion here leaves this helper and not the calling test.
        ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("1")));
    }

    /// The storey row with these values besides its key.
    static void Etaz(TRadkyOvr98 &Radky, TRadkyOvr98::THodnoty Hodnoty = {})
    {
        // The row is added with its key first and the other values are then set one by one, found
        // by ID. A test can thus name any column, and a NULL too, without repeating the key.
        Radky.Pridej(QStringLiteral("ETAZ.DB"), {{u"VAZBA", kSkupina}, {u"ETAZ", QStringLiteral("1")}, {u"ID", kEtaz}});
        for (const auto &[sloupec, hodnota] : Hodnoty)
            Radky.Uprav(QStringLiteral("ETAZ.DB"), kEtaz, sloupec, hodnota);
    }
    static void Drevina(TRadkyOvr98 &Radky, qint64 Id, const QString &Zkratka, TRadkyOvr98::THodnoty Hodnoty = {})
    {
        // The species row hangs on the storey through VAZBA; the IDs chosen by the tests also give
        // the order of the lines.
        Radky.Pridej(QStringLiteral("DREVINA.DB"), {{u"VAZBA", kEtaz}, {u"ID", Id}, {u"DR_ZKR", Zkratka}});
        for (const auto &[sloupec, hodnota] : Hodnoty)
            Radky.Uprav(QStringLiteral("DREVINA.DB"), Id, sloupec, hodnota);
    }
    static void Navrh(TRadkyOvr98 &Radky, qint64 Id, int Druh, const QString &Zkratka,
                      TRadkyOvr98::THodnoty Hodnoty = {})
    {
        // Druh decides which properties the row feeds: 10 the TO_ ones, 11 the TV_ ones and 12 the
        // PRO_ ones of the storey, while 3 is read as an afforestation line.
        Radky.Pridej(QStringLiteral("NAVRH.DB"),
                     {{u"Vazba", kEtaz}, {u"N_Druh_vykonu", Druh}, {u"ID", Id}, {u"N_Zkratka_dreviny", Zkratka}});
        for (const auto &[sloupec, hodnota] : Hodnoty)
            Radky.Uprav(QStringLiteral("NAVRH.DB"), Id, sloupec, hodnota);
    }

    /// The stand group of the storey, without storeys at first.
    TPorostniSkupina &Skupina()
    {
        // The group is made on first use and kept, so storeys loaded later in a test join the same
        // group.
        if (!mSkupina) {
            mSkupina = Pridej<TPorostniSkupina>(mLhc.AktualniPorostVzdy()->PorostniSkupinaMN());
            mSkupina->SetPSK(QStringLiteral("1"));
        }
        return *mSkupina;
    }

    /// The storey with its species lines as the load makes them.
    TEtaz &Nacti(bool BezBarev = false)
    {
        // Each call adds a further storey to the group. A test that wants only the reloaded one
        // calls FreeAll() on the set first and must not use its older references after that.
        auto *etaz = Pridej<TEtaz>(Skupina().EtazMN());
        NactiEtazZRadku98(*etaz, *mOvr, BezBarev);
        Table &dreviny = T(K::TB_DR);
        // The reader takes the row the cursor stands on, so the loop moves the cursor and the
        // reader fills one new line per row. The loop leaves the cursor at the end of the view.
        for (dreviny.first(); !dreviny.eof(); dreviny.next())
            NactiDrevinuZRadku98(*Pridej<TDrevina>(etaz->DrevinaMN()), *mOvr, BezBarev);
        return *etaz;
    }

    /// Writes the storey and its species lines as the save does: a new line
    /// gets a new row.
    void Uloz(TEtaz &Etaz, bool BezBarev = false)
    {
        // The writers store into the current row of their cursor, so each element has to be found,
        // or its row appended, before it is written. The storey goes first, then its species lines
        // in their order in the set.
        ASSERT_TRUE(mOvr->NajdiEtaz(Etaz));
        ASSERT_TRUE(ZapisEtazDoRadku98(Etaz, *mOvr, BezBarev));
        for (int i = 0; i < Etaz.DrevinaMN()->GetCount(); ++i) {
            auto &drevina = static_cast<TDrevina &>(*Etaz.DrevinaMN()->GetElement(i));
            // A negative RId marks a line that has no row yet; NovaDrevina() below sets it to -1
            // for this.
            if (drevina.RId() < 0) {
                mOvr->NovaDrevina();
                // The new row's ID and link are copied into the element before the write, so a
                // second Uloz finds this row instead of appending another.
                TOvr98::PrevezmiIdAVazbu(drevina, T(K::TB_DR));
            } else {
                ASSERT_TRUE(mOvr->NajdiDrevinu(drevina));
            }
            ASSERT_TRUE(ZapisDrevinuDoRadku98(drevina, *mOvr, BezBarev));
        }
    }

    static TDrevina &NovaDrevina(TEtaz &Etaz, const QString &Zkratka)
    {
        auto *drevina = Pridej<TDrevina>(Etaz.DrevinaMN());
        drevina->SetDR_ZKR(Zkratka);
        // Uloz appends a row for the line because of this -1.
        drevina->SetRId(-1);
        return *drevina;
    }
    static TDrevina &DrevinaEtaze(TEtaz &Etaz, int i)
    {
        return static_cast<TDrevina &>(*Etaz.DrevinaMN()->GetElement(i));
    }

    /// The rows of a cursor's view as "column=value" texts of these columns,
    /// separated by "|".
    static std::string Radky(Table &Tabulka, const QStringList &Sloupce)
    {
        // A standard string lets a failed comparison print readable text. An empty result means
        // that the view has no row.
        return RadkyTabulky(Tabulka, Sloupce).join(u'|').toStdString();
    }

    /// The messages and errors shown, separated by "|".
    [[nodiscard]] std::string Zpravy() const
    {
        // Comparing this with "" is how the tests check that nothing was shown to the user.
        return mUi->texts({Kind::Message, Kind::Error}).join(u'|').toStdString();
    }

    // The root of the element tree. The storeys have to hang in it for their full designation and
    // for values kept by a parent element.
    TLHC mLhc;
    // Points to the group inside the tree of mLhc; Skupina() fills it on first use.
    TPorostniSkupina *mSkupina = nullptr;
};

} // namespace

TEST_F(RadkyEtaze, YearsOfTwoDigitsAreThisCenturysOrTheLastAndOthersAreStoredInFull)
{
    Otevri([](TRadkyOvr98 &r) { Etaz(r); });
    // Ulozeny is the number in the row, Rok the year the storey must show for it.
    struct Cteni
    {
        QVariant Ulozeny;
        int Rok;
    };
    // Numbers 0 to 49 belong to 2000 and 50 to 99 to 1900: 49 gives 2049 and 50 gives 1950. From
    // 100 up the number is the year itself, so 120 stays 120. NULL counts as 0 and gives 2000.
    for (const Cteni &c : {Cteni{7, 2007}, Cteni{49, 2049}, Cteni{50, 1950}, Cteni{99, 1999}, Cteni{0, 2000},
                           Cteni{120, 120}, Cteni{2050, 2050}, Cteni{1949, 1949}, Cteni{QVariant(), 2000}}) {
        SCOPED_TRACE(c.Ulozeny.toString().toStdString());
        Table &etaze = T(K::TB_ETAZ);
        // The value is changed through the module's own cursor, so the next load sees it without
        // opening the folder again.
        etaze.edit();
        etaze.setValue(u"Rok_zjisteni_zasoby", c.Ulozeny);
        etaze.post();
        TEtaz etaz;
        NactiEtazZRadku98(etaz, *mOvr, false);
        EXPECT_EQ(Cti(etaz, "Rok_zjisteni_zasoby"), QString::number(c.Rok));
    }

    // 1950 to 2049 keep two digits for the other programs; every other year
    // reads back as itself only in full.
    struct Ulozeni
    {
        int Rok;
        int Ulozeny;
    };
    // 2049 is stored as 49 and 2000 as 0. 1900 has to stay whole, since a stored 0 would read back
    // as 2000. For 0 and -4 nothing is stored, and the 33 put in beforehand remains.
    for (const Ulozeni &z : {Ulozeni{2007, 7}, Ulozeni{1999, 99}, Ulozeni{1950, 50}, Ulozeni{2049, 49},
                             Ulozeni{2000, 0}, Ulozeni{2050, 2050}, Ulozeni{2123, 2123}, Ulozeni{1949, 1949},
                             Ulozeni{1900, 1900}, Ulozeni{500, 500}, Ulozeni{0, 33}, Ulozeni{-4, 33}}) {
        SCOPED_TRACE(z.Rok);
        Table &etaze = T(K::TB_ETAZ);
        etaze.edit();
        // 33 is not the stored form of any year in the list, so finding it afterwards means that
        // the writer left the column alone.
        etaze.setValue(u"Rok_zjisteni_zasoby", 33);
        etaze.post();
        TEtaz etaz;
        NactiEtazZRadku98(etaz, *mOvr, false);
        Zapis(etaz, "Rok_zjisteni_zasoby", QString::number(z.Rok));
        ASSERT_TRUE(ZapisEtazDoRadku98(etaz, *mOvr, false));
        EXPECT_EQ(etaze.asInteger(u"Rok_zjisteni_zasoby"), z.Ulozeny);
        // Years of zero or less were not stored; the row still holds 33 and would read back as
        // 2033.
        if (z.Rok > 0) {
            TEtaz zpet;
            NactiEtazZRadku98(zpet, *mOvr, false);
            EXPECT_EQ(Cti(zpet, "Rok_zjisteni_zasoby"), QString::number(z.Rok));
        }
    }
    EXPECT_EQ(Zpravy(), "");
}

TEST_F(RadkyEtaze, TheStoreyRowAndItsColoursGoBothWaysAndMzdNotEnteredStaysNotEntered)
{
    Otevri([](TRadkyOvr98 &r) {
        // ZAKM and ZAKM_ET differ on purpose, 3 against 8, and so do their colours, 1 against 2.
        // The values read below therefore show which of the two columns was used.
        Etaz(r, {{u"HS", 245}, {u"ETAZ_PP", 1.2345678}, {u"PODIL_ET", 60}, {u"VEK", 45}, {u"ZAKM", 3},
                 {u"ZAKM_ET", 8}, {u"EtVedle", QStringLiteral("A")}, {u"MZD", QVariant()}, {u"TBH_P", 0.5},
                 {u"HS_br", 5}, {u"ZAKM_ET_br", 2}, {u"ZAKM_br", 1}});
    });
    TEtaz &etaz = Nacti();
    EXPECT_EQ(Cti(etaz, "HS"), QStringLiteral("245"));
    EXPECT_EQ(Cti(etaz, "ETAZ_PP"), QStringLiteral("1,234568"));
    EXPECT_EQ(Cti(etaz, "PODIL_ET"), QStringLiteral("60"));
    EXPECT_EQ(Cti(etaz, "ZAKM"), QStringLiteral("8")) << "ZAKM_ET in the current layout";
    EXPECT_EQ(Cti(etaz, "EtVedle"), QStringLiteral("A"));
    EXPECT_EQ(Cti(etaz, "MZDs"), QString());
    EXPECT_EQ(Cti(etaz, "Puvodni_oznaceni"), QStringLiteral("1"));
    EXPECT_EQ(etaz.RId(), kEtaz);
    EXPECT_EQ(etaz.Vazba(), kSkupina);
    // The colour numbers seen in these tests are 1 for white, 2 for yellow and 5 for aqua. Yellow
    // for ZAKM confirms that its colour also comes from ZAKM_ET_br.
    EXPECT_EQ(BarvaProperty(&etaz, QStringLiteral("HS")), clAqua);
    EXPECT_EQ(BarvaProperty(&etaz, QStringLiteral("ZAKM")), clYellow);
    EXPECT_FALSE(mOvr->StaryFormatEtazi());

    struct Pripad
    {
        const char *Mzd;
        QVariant Ulozeny;
    };
    // An empty text and "0" are different answers: the first must be stored as NULL and the second
    // as the number 0.
    for (const Pripad &p : {Pripad{"", QVariant()}, Pripad{"0", 0}, Pripad{"35", 35}}) {
        SCOPED_TRACE(p.Mzd);
        Zapis(etaz, "MZDs", QString::fromLatin1(p.Mzd));
        NastavBarvuProperty(&etaz, QStringLiteral("VEK"), clWhite);
        Uloz(etaz);
        Table &etaze = T(K::TB_ETAZ);
        // Compared as a QVariant because an integer could not tell NULL from 0.
        EXPECT_EQ(etaze.value(u"MZD"), p.Ulozeny);
        EXPECT_EQ(etaze.asInteger(u"ZAKM_ET"), 8);
        EXPECT_EQ(etaze.asInteger(u"ZAKM"), 8) << "both columns of the stocking";
        EXPECT_EQ(etaze.asInteger(u"VEK_br"), 1);
        // HS was not recoloured, so its number must survive a save that changes the colour of VEK.
        EXPECT_EQ(etaze.asInteger(u"HS_br"), 5);
        EXPECT_EQ(etaze.state(), Table::State::Edit) << "the writer leaves its row in edit";
        TEtaz zpet;
        NactiEtazZRadku98(zpet, *mOvr, false);
        EXPECT_EQ(Cti(zpet, "MZDs"), QString::fromLatin1(p.Mzd));
    }
}

TEST_F(RadkyEtaze, TheFirstStoreyTableWithoutPodilEtSwitchesTheModuleToTheOlderLayout)
{
    // The table has to be rewritten before the module opens it. With both columns gone it has the
    // older layout, in which ZAKM alone holds the stocking.
    PrepisTabulku(QStringLiteral("ETAZ.DB"), {QStringLiteral("PODIL_ET"), QStringLiteral("ZAKM_ET")});
    Otevri([](TRadkyOvr98 &r) { Etaz(r, {{u"ZAKM", 7}, {u"EtVedle", QStringLiteral("A")}}); });
    ASSERT_FALSE(T(K::TB_ETAZ).hasField(u"PODIL_ET"));
    TEtaz etaz;
    NactiEtazZRadku98(etaz, *mOvr, false);
    // The first read of a storey row finds the layout and sets this flag; nothing in the test sets
    // it by hand.
    EXPECT_TRUE(mOvr->StaryFormatEtazi());
    EXPECT_EQ(Cti(etaz, "ZAKM"), QStringLiteral("7"));
    EXPECT_EQ(Cti(etaz, "EtVedle"), QString()) << "not read in the older layout";
    EXPECT_EQ(Zpravy(), "");

    // Written back where the columns exist; read again in the older layout.
    Zapis(etaz, "ZAKM", QStringLiteral("9"));
    ASSERT_TRUE(ZapisEtazDoRadku98(etaz, *mOvr, false));
    EXPECT_EQ(T(K::TB_ETAZ).asInteger(u"ZAKM"), 9);
    TEtaz zpet;
    NactiEtazZRadku98(zpet, *mOvr, false);
    EXPECT_EQ(Cti(zpet, "ZAKM"), QStringLiteral("9"));
}

/// A storey table's missing columns, and whether the older layout is allowed.
struct TNekompatibilni
{
    QStringList Bez;
    // Passed to the module before the first read. It permits the complete older layout and does
    // not excuse a mixed one, as the second case shows.
    bool Povolit;
};

class Nekompatibilni : public RadkyEtaze, public ::testing::WithParamInterface<TNekompatibilni>
{
};

TEST_P(Nekompatibilni, AStoreyTableOfNeitherLayoutEndsTheProgram)
{
    PrepisTabulku(QStringLiteral("ETAZ.DB"), GetParam().Bez);
    Otevri([](TRadkyOvr98 &r) { Etaz(r); });
    // This must come before the first storey is read, because that read is what settles the
    // layout.
    mOvr->SetPovolitStaryFormatEtazi(GetParam().Povolit);
    TEtaz etaz;
    EXPECT_THROW(NactiEtazZRadku98(etaz, *mOvr, false), EUkonceniAplikace);
    EXPECT_EQ(Zpravy(), "Data nejsou kompatibilní s Zorvan2011. Je třeba provést konverzi.");
    // A refused table must not leave the module switched to the older layout.
    EXPECT_FALSE(mOvr->StaryFormatEtazi());
}

// In the first case PODIL_ET is missing and the older layout is forbidden. In the second the older
// layout is allowed, but the table still has PODIL_ET and lacks only ZAKM_ET, so it fits neither
// layout.
INSTANTIATE_TEST_SUITE_P(Etaze, Nekompatibilni,
                         ::testing::Values(TNekompatibilni{{QStringLiteral("PODIL_ET")}, false},
                                           TNekompatibilni{{QStringLiteral("ZAKM_ET")}, true}));

TEST_F(RadkyEtaze, TheStoreysProposalsComeFromTheFirstRowOfEachViewAndTheCleaningRowIsWrittenByTheStorey)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        Drevina(r, 11, QStringLiteral("SM"));
        // The cleaning row carries "000" instead of a species. It belongs to the storey as a
        // whole, so the storey's writer stores it and no species line does.
        Navrh(r, 20, 12, QStringLiteral("000"),
              {{u"N_Plocha", 0.25}, {u"N_Nalehavost", 2}, {u"Pocet_Zasahu", 3}, {u"N_Plocha_br", 5}});
        Navrh(r, 21, 11, QStringLiteral("SM"), {{u"N_Plocha", 1.5}, {u"N_Nalehavost", 1}, {u"Pocet_Zasahu", 2}});
        // The area and the reason of this row go to the storey as TO_P and TO_DUVOD, while its
        // volume of 50 goes to the species line as DR_TO.
        Navrh(r, 22, 10, QStringLiteral("SM"), {{u"N_Plocha", 0.8}, {u"Duvod", 4}, {u"N_Objem", 50}});
    });
    TEtaz &etaz = Nacti();
    EXPECT_EQ(Cti(etaz, "PRO_P"), QStringLiteral("0,25"));
    EXPECT_EQ(Cti(etaz, "PRO_NAL"), QStringLiteral("2"));
    EXPECT_EQ(Cti(etaz, "PRO_POC"), QStringLiteral("3"));
    EXPECT_EQ(BarvaProperty(&etaz, QStringLiteral("PRO_P")), clAqua);
    EXPECT_EQ(Cti(etaz, "TV_P"), QStringLiteral("1,5"));
    EXPECT_EQ(Cti(etaz, "TV_POC"), QStringLiteral("2"));
    EXPECT_EQ(Cti(etaz, "TO_P"), QStringLiteral("0,8"));
    EXPECT_EQ(Cti(etaz, "TO_DUVOD"), QStringLiteral("4"));
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 0), "DR_TO"), QStringLiteral("50"));

    // PRO_P 0.0004 rounds to nothing at three places: no cleaning.
    Zapis(etaz, "PRO_P", QStringLiteral("0,0004"));
    Zapis(etaz, "PRO_NAL", QString());
    Zapis(etaz, "PRO_POC", QStringLiteral("0"));
    Uloz(etaz);
    // Row 20 was there before the save, so an empty view means that the storey's write removed it.
    EXPECT_EQ(Radky(T(K::TB_Pror), {"ID"}), "");

    // A new cleaning is a new row of the storey.
    Zapis(etaz, "PRO_P", QStringLiteral("0,3"));
    // The blanks around the urgency are dropped: " 1 " is stored as 1.
    Zapis(etaz, "PRO_NAL", QStringLiteral(" 1 "));
    Uloz(etaz);
    EXPECT_EQ(Radky(T(K::TB_Pror), {"N_Zkratka_dreviny", "N_Druh_vykonu", "N_Plocha", "N_Nalehavost", "Pocet_Zasahu"}),
              "N_Zkratka_dreviny=000 N_Druh_vykonu=12 N_Plocha=0.3 N_Nalehavost=1 Pocet_Zasahu=0");
    TEtaz zpet;
    NactiEtazZRadku98(zpet, *mOvr, false);
    EXPECT_EQ(Cti(zpet, "PRO_P"), QStringLiteral("0,3"));

    // No tending and no felling any more: their rows go with the storey's
    // write (the species lines' values go with them).
    for (const char *v : {"TV_P", "TO_P", "PRO_P"})
        Zapis(etaz, v, QStringLiteral("0"));
    for (const char *v : {"TV_NAL", "TV_POC", "TO_NAL", "TO_DUVOD", "TO_ZPUSOB", "PRO_NAL"})
        Zapis(etaz, v, QString());
    // The species line still holds the 50 read from row 22. It is cleared as well, so that writing
    // the line after the storey has no felling left to store.
    Zapis(DrevinaEtaze(etaz, 0), "DR_TO", QStringLiteral("0"));
    Uloz(etaz);
    // Rows 21 and 22 and the new cleaning row must all be gone from this view.
    EXPECT_EQ(Radky(T(K::Tb_navrh1), {"ID"}), "");
    EXPECT_EQ(Zpravy(), "");
}

TEST_F(RadkyEtaze, AStoreyWithoutProposalsChangesNothingInTheProposalTable)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        Drevina(r, 11, QStringLiteral("SM"), {{u"ZAST", 100}});
    });
    const QString soubor = QDir(mSlozky.Data()).filePath(QStringLiteral("NAVRH.DB"));
    const auto otisk = [&] {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    // Taken after the module has opened the folder, so the comparison covers what the load and the
    // save do to the file.
    const QByteArray pred = otisk();
    TEtaz &etaz = Nacti();
    Uloz(etaz);
    EXPECT_EQ(otisk(), pred);
}

TEST_F(RadkyEtaze, ASpeciesLineTakesItsAbbreviationNormalisedAsGivenOrFromItsRow)
{
    // The row's text stays the original designation; DR_ZKR is normalised
    // whether the load gives the normalised text or the reader reads it.
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        Drevina(r, 11, QStringLiteral("bk"));
        Drevina(r, 12, QStringLiteral(" sm"));
        Drevina(r, 13, QStringLiteral("DBZ"));
    });
    // The first text is the normalised abbreviation, upper case, without the leading blank and
    // filled up to three characters, so " sm" becomes "SM ". The second is the designation exactly
    // as the row has it.
    const char *ocekavane[][2] = {{"BK ", "bk"}, {"SM ", " sm"}, {"DBZ", "DBZ"}};
    // In one pass the reader gets a null pointer and takes the abbreviation from the row; in the
    // other it gets the normalised text from the caller. Both must end the same.
    for (const bool dana : {false, true}) {
        SCOPED_TRACE(dana);
        auto *etaz = Pridej<TEtaz>(Skupina().EtazMN());
        NactiEtazZRadku98(*etaz, *mOvr, true);
        Table &dreviny = T(K::TB_DR);
        int i = 0;
        for (dreviny.first(); !dreviny.eof(); dreviny.next(), ++i) {
            QString zkratka = dreviny.asString(u"DR_ZKR");
            UpravZkratkuDreviny(zkratka);
            auto *drevina = Pridej<TDrevina>(etaz->DrevinaMN());
            NactiDrevinuZRadku98(*drevina, *mOvr, true, nullptr, 0, dana ? &zkratka : nullptr);
            EXPECT_EQ(drevina->DR_ZKR(), QString::fromLatin1(ocekavane[i][0]));
            EXPECT_EQ(drevina->Puvodni_oznaceni(), QString::fromLatin1(ocekavane[i][1]));
            EXPECT_EQ(drevina->RId(), 11 + i);
            EXPECT_EQ(drevina->Vazba(), kEtaz);
        }
        // Without this count an empty view would pass the test with nothing checked.
        EXPECT_EQ(i, 3);
    }
}

TEST_F(RadkyEtaze, TheKthLineOfASpeciesOwnsItsKthFellingRow)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        Drevina(r, 11, QStringLiteral("SM"));
        Drevina(r, 12, QStringLiteral("BK"));
        Drevina(r, 13, QStringLiteral("SM"));
        Navrh(r, 20, 11, QStringLiteral("SM"), {{u"N_Objem", 10}, {u"N_Plocha", 1.5}});
        Navrh(r, 21, 11, QStringLiteral("BK"), {{u"N_Objem", 30}});
        Navrh(r, 22, 11, QStringLiteral("SM"), {{u"N_Objem", 20}});
    });
    TEtaz &etaz = Nacti();
    ASSERT_EQ(etaz.DrevinaMN()->GetCount(), 3);
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 0), "DR_TV"), QStringLiteral("10"));
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 1), "DR_TV"), QStringLiteral("30"));
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 2), "DR_TV"), QStringLiteral("20"));

    // Written back each into its own row.
    Zapis(DrevinaEtaze(etaz, 2), "DR_TV", QStringLiteral("25"));
    Uloz(etaz);
    EXPECT_EQ(Radky(T(K::TB_NAVRH), {"ID", "N_Zkratka_dreviny", "N_Objem"}),
              "ID=20 N_Zkratka_dreviny=SM N_Objem=10|ID=21 N_Zkratka_dreviny=BK N_Objem=30|"
              "ID=22 N_Zkratka_dreviny=SM N_Objem=25");
}

TEST_F(RadkyEtaze, ASecondLineOfASpeciesWithoutItsOwnFellingRowReadsNoneAndAppendsItsOwn)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        Drevina(r, 11, QStringLiteral("SM"));
        Drevina(r, 13, QStringLiteral("SM"));
        Navrh(r, 20, 11, QStringLiteral("SM"), {{u"N_Objem", 10}, {u"N_Plocha", 1.5}, {u"N_Procento", 12}});
    });
    TEtaz &etaz = Nacti();
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 0), "DR_TV"), QStringLiteral("10"));
    // The line must not borrow the row of the first SM line: it shows 0 for the volume and the
    // percentage, not 10 and 12.
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 1), "DR_TV"), QStringLiteral("0"));
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 1), "N_ProcentoTV"), QStringLiteral("0"));

    // The full save writes without the table rules; the second line's row
    // is its own append.
    Zapis(DrevinaEtaze(etaz, 1), "DR_TV", QStringLiteral("7"));
    {
        // The table rules are off for as long as this object lives, so the block has to enclose
        // the whole save.
        const TBezUdalostiDrevinANavrhu bezPravidel(*mOvr);
        Uloz(etaz);
    }
    // Row 20 is unchanged and the second line has its own row, numbered 101 from the counter set
    // in Otevri.
    EXPECT_EQ(Radky(T(K::TB_NAVRH), {"ID", "N_Zkratka_dreviny", "N_Objem", "N_Druh_vykonu"}),
              "ID=20 N_Zkratka_dreviny=SM N_Objem=10 N_Druh_vykonu=11|"
              "ID=101 N_Zkratka_dreviny=SM N_Objem=7 N_Druh_vykonu=11");
    EXPECT_EQ(Radky(T(K::TB_ETAZ), {"ID"}), "ID=6");
}

TEST_F(RadkyEtaze, TheStoreysFellingAreaIsStoredOnItsCarrierAndZeroOnEveryOtherSpecies)
{
    Otevri([](TRadkyOvr98 &r) { Etaz(r); });
    TEtaz &etaz = Nacti();
    // The areas and the urgency are entered on the storey, while the volumes below belong to the
    // species lines. The save has to bring both together in the proposal rows.
    Zapis(etaz, "TV_P", QStringLiteral("1,5"));
    Zapis(etaz, "TO_P", QStringLiteral("0,8"));
    Zapis(etaz, "TO_NAL", QStringLiteral("2"));
    for (const auto &[zkratka, tv, to] : {std::tuple{"SM", "10", "5"}, std::tuple{"BK", "20", "6"}}) {
        TDrevina &drevina = NovaDrevina(etaz, QString::fromLatin1(zkratka));
        Zapis(drevina, "DR_TV", QString::fromLatin1(tv));
        Zapis(drevina, "DR_TO", QString::fromLatin1(to));
    }
    Uloz(etaz);
    const QStringList sloupce{"N_Zkratka_dreviny", "N_Plocha", "N_Objem"};
    // The first line, SM, carries the whole 1.5 and BK gets 0, so the area is found once in the
    // storey's rows. The urgency checked further down is repeated in each row instead.
    EXPECT_EQ(Radky(T(K::TB_NAVRH), sloupce),
              "N_Zkratka_dreviny=SM N_Plocha=1.5 N_Objem=10|N_Zkratka_dreviny=BK N_Plocha=0 N_Objem=20");
    EXPECT_EQ(Radky(T(K::TB_TEZOB), sloupce),
              "N_Zkratka_dreviny=SM N_Plocha=0.8 N_Objem=5|N_Zkratka_dreviny=BK N_Plocha=0 N_Objem=6");
    EXPECT_EQ(Radky(T(K::TB_TEZOB), {"N_Nalehavost"}), "N_Nalehavost=2|N_Nalehavost=2");

    // The storey is dropped and read anew, so the checks below see what the rows hold and not what
    // was typed in. The reference etaz is not used after this.
    mSkupina->EtazMN()->FreeAll();
    TEtaz &zpet = Nacti();
    ASSERT_EQ(zpet.DrevinaMN()->GetCount(), 2);
    // On loading, the line whose row holds the area is marked as the carrier, and the storey gets
    // its 1,5 back from that row.
    EXPECT_EQ(Cti(DrevinaEtaze(zpet, 0), "JedinaProTV_P"), QStringLiteral("True"));
    EXPECT_EQ(Cti(DrevinaEtaze(zpet, 1), "JedinaProTV_P"), QStringLiteral("False"));
    EXPECT_EQ(Cti(DrevinaEtaze(zpet, 0), "JedinaProTO_P"), QStringLiteral("True"));
    EXPECT_EQ(Cti(zpet, "TV_P"), QStringLiteral("1,5"));
    EXPECT_EQ(Zpravy(), "");
}

TEST_F(RadkyEtaze, ASpeciesWithoutItsRowInTheStoreysRegenerationFellingIsReported)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        Drevina(r, 11, QStringLiteral("SM"));
        Drevina(r, 12, QStringLiteral("BK"), {{u"ZAST", 40}});
        // SM has a row of kind 10 and BK has none, although the storey has such a felling. That
        // gap is what the reader reports.
        Navrh(r, 20, 10, QStringLiteral("SM"),
              {{u"N_Objem", 50}, {u"N_Plocha", 0.8}, {u"ZpZadTV", QStringLiteral("3")}});
    });
    TEtaz &etaz = Nacti();
    TDrevina &buk = DrevinaEtaze(etaz, 1);
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 0), "DR_TO"), QStringLiteral("50"));
    // Entered as the storey's area ("3"): that cell is typed by hand.
    EXPECT_EQ(BarvaProperty(&etaz, QStringLiteral("TO_P_ZORVAN")), clAqua);
    EXPECT_EQ(BarvaProperty(&DrevinaEtaze(etaz, 0), QStringLiteral("DR_TO")), clInfoBk);
    // The load goes on after the message: BK stays in the storey with volume 0 and is not the
    // carrier of the area.
    EXPECT_EQ(Cti(buk, "DR_TO"), QStringLiteral("0"));
    EXPECT_EQ(Cti(buk, "JedinaProTO_P"), QStringLiteral("False"));
    EXPECT_EQ(Zpravy(), (TNazvyLesOdd::CeleOznaceni(buk)
                         + QStringLiteral(" chybí v TO dřevina. Zruš TO a navrhni jej znovu."))
                            .toStdString());
}

TEST_F(RadkyEtaze, ImiseZeroSlashOneIsStoredAsZeroOne)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        Drevina(r, 11, QStringLiteral("SM"), {{u"IMISE", QStringLiteral("01")}});
        Drevina(r, 12, QStringLiteral("BK"), {{u"IMISE", QStringLiteral("2")}});
    });
    TEtaz &etaz = Nacti();
    // The row keeps "01" and the element shows "0/1". The conversion applies to this value alone;
    // "2" passes unchanged in both directions.
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 0), "IMISE"), QStringLiteral("0/1"));
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 1), "IMISE"), QStringLiteral("2"));
    Uloz(etaz);
    EXPECT_EQ(Radky(T(K::TB_DR), {"IMISE"}), "IMISE=01|IMISE=2");
}

TEST_F(RadkyEtaze, UnderBarkVolumesReadBackExactlyAndTheDisplaySwitchChangesNothingStored)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        // STAV_ZPRAC is not given here and stays NULL, which marks the volumes as stored over
        // bark. A "0" in row 12 means the same, so its 1000 reads as 1000.
        Drevina(r, 11, QStringLiteral("SM"), {{u"DR_ZAS_CELK", 1234}, {u"DR_ZAS_HA", 300}});
        // Stored over bark: an empty remainder, or "0".
        Drevina(r, 12, QStringLiteral("BK"), {{u"DR_ZAS_CELK", 1000}, {u"STAV_ZPRAC", QStringLiteral("0")}});
    });
    TEtaz &etaz = Nacti();
    EXPECT_EQ(Cti(DrevinaEtaze(etaz, 1), "DR_ZAS_CEL"), QStringLiteral("1000"));

    // The three columns that together say how a volume is stored: the total, the volume per
    // hectare and the remainder. The comparison lets two saves be checked at once.
    struct Stav
    {
        QVariant Celkem, Ha, Zbytek;
        bool operator==(const Stav &) const = default;
    };
    const auto stav = [&] {
        Table &dreviny = T(K::TB_DR);
        // Uloz ends on the last species line, row 12, so the cursor has to be brought back to row
        // 11 before its columns are read.
        EXPECT_TRUE(dreviny.locate(QStringLiteral("ID"), {11}));
        return Stav{dreviny.value(u"DR_ZAS_CELK"), dreviny.value(u"DR_ZAS_HA"), dreviny.value(u"STAV_ZPRAC")};
    };
    const auto ulozVse = [&](bool BezKury) {
        // The display switch is set both ways around a save. It may change what the user sees, but
        // not the stored numbers, and the save must leave it as it found it.
        PrepinaceModelu().ZasobyBezKury = BezKury;
        Uloz(etaz);
        EXPECT_EQ(PrepinaceModelu().ZasobyBezKury, BezKury) << "the user's switch is kept";
        return stav();
    };

    const Stav nadKurou = ulozVse(false);
    EXPECT_EQ(nadKurou, ulozVse(true));
    // With storing under bark off, the row keeps its original volumes and the remainder stays
    // NULL.
    EXPECT_EQ(nadKurou, (Stav{1234.0, qint64(300), QVariant()}));

    SetUkladatOdkorneneData(true);
    const Stav podKurou = ulozVse(false);
    EXPECT_EQ(podKurou, ulozVse(true));
    EXPECT_EQ(podKurou.Celkem.toInt(), ObjemBezKury(1234, QStringLiteral("SM")));
    EXPECT_EQ(podKurou.Ha.toInt(), ObjemBezKury(300, QStringLiteral("SM")));
    // The remainder is the total taken under bark and back over bark, minus the original, plus 5.
    // If the way there and back ends at 1235, the text is "6"; if it returns exactly 1234, the
    // text is "5", which cannot be taken for the "0" of a volume over bark.
    EXPECT_EQ(podKurou.Zbytek.toString(),
              QString::number(ObjemSKurou(ObjemBezKury(1234, QStringLiteral("SM")), QStringLiteral("SM")) - 1234 + 5));
    // Switched off before the reload, so the reader has to recognise volumes under bark by the
    // row's remainder and not by this setting.
    SetUkladatOdkorneneData(false);

    // Read back over bark, whatever the display switch says meanwhile.
    PrepinaceModelu().ZasobyBezKury = true;
    mSkupina->EtazMN()->FreeAll();
    TEtaz &zpet = Nacti();
    EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury);
    PrepinaceModelu().ZasobyBezKury = false;
    // The remainder corrects the total to exactly 1234. The volume per hectare has no remainder of
    // its own, so the next check expects just what the conversion there and back gives for 300.
    EXPECT_EQ(Cti(DrevinaEtaze(zpet, 0), "DR_ZAS_CEL"), QStringLiteral("1234"));
    EXPECT_EQ(Cti(DrevinaEtaze(zpet, 0), "DR_ZAS_HA"),
              QString::number(ObjemSKurou(ObjemBezKury(300, QStringLiteral("SM")), QStringLiteral("SM"))));
    EXPECT_EQ(Zpravy(), "");
}

// The parameter says whether the proposal table has the STAV_ZPRAC column for the remainder.
class ObjemyTezeb : public RadkyEtaze, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ObjemyTezeb, FellingVolumesGoUnderBarkOnlyWhereTheRowKeepsTheRemainder)
{
    const bool seStavem = GetParam();
    if (seStavem) // the conversion program's target tables carry the remainder
        PrepisTabulku(QStringLiteral("NAVRH.DB"), {},
                      {{QStringLiteral("STAV_ZPRAC"), platform::data::FieldType::String, 2}});
    Otevri([](TRadkyOvr98 &r) { Etaz(r); });
    // Makes sure that each run really tests its own layout, since the expected volumes depend on
    // it.
    ASSERT_EQ(T(K::TB_NAVRH).hasField(u"STAV_ZPRAC"), seStavem);
    TEtaz &etaz = Nacti();
    Zapis(etaz, "TV_P", QStringLiteral("1"));
    Zapis(etaz, "TO_P", QStringLiteral("1"));
    TDrevina &smrk = NovaDrevina(etaz, QStringLiteral("SM"));
    Zapis(smrk, "DR_TV", QStringLiteral("100"));
    Zapis(smrk, "N_ObjemHaTV", QStringLiteral("40"));
    Zapis(smrk, "DR_TO", QStringLiteral("77"));
    // The setting is on for the save alone. The reload further down runs with it off and must
    // still give the volumes over bark.
    SetUkladatOdkorneneData(true);
    Uloz(etaz);
    SetUkladatOdkorneneData(false);
    const QString sm = QStringLiteral("SM");
    // Without the column there is nowhere to keep the remainder, so 100 is stored unchanged. With
    // it the volume goes under bark, and either way the reload shows 100.
    EXPECT_EQ(T(K::TB_NAVRH).asInteger(u"N_Objem"), seStavem ? ObjemBezKury(100, sm) : 100);
    EXPECT_EQ(T(K::TB_NAVRH).asInteger(u"N_ObjemHa"), seStavem ? ObjemBezKury(40, sm) : 40);
    EXPECT_EQ(T(K::TB_TEZOB).asInteger(u"N_Objem"), seStavem ? ObjemBezKury(77, sm) : 77);

    mSkupina->EtazMN()->FreeAll();
    TEtaz &zpet = Nacti();
    ASSERT_EQ(zpet.DrevinaMN()->GetCount(), 1);
    EXPECT_EQ(Cti(DrevinaEtaze(zpet, 0), "DR_TV"), QStringLiteral("100"));
    EXPECT_EQ(Cti(DrevinaEtaze(zpet, 0), "DR_TO"), QStringLiteral("77"));
    EXPECT_EQ(Zpravy(), "");
}

INSTANTIATE_TEST_SUITE_P(StavZpracovani, ObjemyTezeb, ::testing::Bool());

TEST_F(RadkyEtaze, WithoutColoursNoColourColumnIsReadOrWrittenAndTheWayOfFellingStays)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r, {{u"HS_br", 5}});
        Drevina(r, 11, QStringLiteral("SM"), {{u"ZAST_br", 5}});
        Navrh(r, 20, 10, QStringLiteral("SM"), {{u"N_Objem", 50}, {u"ZpZadTV", QStringLiteral("2")},
                                                {u"N_Objem_br", 2}, {u"N_Plocha", 1}});
    });
    TEtaz &etaz = Nacti(true);
    TDrevina &smrk = DrevinaEtaze(etaz, 0);
    // A load without colours leaves the elements without descriptors, yet the way of felling "2"
    // is read, because it is a plain value of the row.
    EXPECT_EQ(VlastnostiPrvku(&etaz), nullptr) << "no descriptors are made";
    EXPECT_EQ(VlastnostiPrvku(&smrk), nullptr);
    EXPECT_EQ(Cti(smrk, "ZpZadTO"), QStringLiteral("2"));
    // The descriptors are made by hand and given new colours. If the save below wrote colours
    // after all, the 5 in HS_br and ZAST_br would change.
    ZajistiVlastnosti(&etaz);
    ZajistiVlastnosti(&smrk);
    NastavBarvuProperty(&etaz, QStringLiteral("HS"), clWhite);
    NastavBarvuProperty(&smrk, QStringLiteral("ZAST"), clWhite);
    Uloz(etaz, true);
    EXPECT_EQ(T(K::TB_ETAZ).asInteger(u"HS_br"), 5);
    EXPECT_EQ(T(K::TB_DR).asInteger(u"ZAST_br"), 5);
    EXPECT_EQ(Radky(T(K::TB_TEZOB), {"ZpZadTV", "N_Objem_br"}), "ZpZadTV=2 N_Objem_br=2");

    // With colours the way of the felling follows the storey's area cell.
    Uloz(etaz);
    // The same storey saved with colours replaces the "2" by "1", so the argument for colours also
    // decides who sets ZpZadTV.
    EXPECT_EQ(Radky(T(K::TB_TEZOB), {"ZpZadTV"}), "ZpZadTV=1");
}

TEST_F(RadkyEtaze, AValueThatDoesNotFitItsColumnIsReportedByColumnAndTheRowKeepsItsValues)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r, {{u"HS", 245}, {u"VEK", 40}});
        Drevina(r, 11, QStringLiteral("SM"), {{u"ZAST", 60}});
    });
    TEtaz &etaz = Nacti();
    TDrevina &smrk = DrevinaEtaze(etaz, 0);
    // 40000 does not fit the HS column, while 41 for VEK would. The test wants neither stored, so
    // a row is written whole or not at all.
    Zapis(etaz, "HS", QStringLiteral("40000"));
    Zapis(etaz, "VEK", QStringLiteral("41"));
    ASSERT_TRUE(mOvr->NajdiEtaz(etaz));
    // The writer shows the error and returns false; it does not throw. The species writer below
    // behaves the same way.
    EXPECT_FALSE(ZapisEtazDoRadku98(etaz, *mOvr, false));
    Zapis(smrk, "GEN_PUVOD_OBLAST", QStringLiteral("příliš dlouhá"));
    Zapis(smrk, "ZAST", QStringLiteral("70"));
    ASSERT_TRUE(mOvr->NajdiDrevinu(smrk));
    EXPECT_FALSE(ZapisDrevinuDoRadku98(smrk, *mOvr, false));

    const QStringList zpravy = mUi->texts({Kind::Error});
    ASSERT_EQ(zpravy.size(), 2);
    // The message opens with a fixed text and the storey's designation; the column at fault comes
    // in the part after the line break.
    EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Nemohu uložit etáž \"") + TNazvyLesOdd::CeleOznaceni(etaz)
                                     + QStringLiteral("\" do tabulky DB ic=2\n")))
        << zpravy[0].toStdString();
    EXPECT_TRUE(zpravy[0].contains(u"HS")) << zpravy[0].toStdString();
    EXPECT_TRUE(zpravy[1].startsWith(QStringLiteral("21a\n"))) << zpravy[1].toStdString();
    EXPECT_TRUE(zpravy[1].contains(u"GEN_PUVOD_OBLAST")) << zpravy[1].toStdString();

    // The old module is closed before a new one opens the same folder. The values below therefore
    // come from the files and not from a row still being edited.
    mOvr.reset();
    mOvr.emplace();
    ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("1")));
    EXPECT_EQ(Radky(T(K::TB_ETAZ), {"HS", "VEK"}), "HS=245 VEK=40");
    EXPECT_EQ(Radky(T(K::TB_DR), {"ZAST", "GEN_PUVOD_OBLAST"}), "ZAST=60 GEN_PUVOD_OBLAST=");
}

TEST_F(RadkyEtaze, ANewStoreyIsWrittenIntoItsAppendedRowWithoutChangingATablesLayout)
{
    Otevri([](TRadkyOvr98 &r) { Etaz(r); });
    const QString etazDb = QDir(mSlozky.Data()).filePath(QStringLiteral("ETAZ.DB"));
    // A copy of the columns before the write, to be compared with those after it.
    const platform::data::FieldDefs pole = T(K::TB_ETAZ).fields();
    auto *etaz = Pridej<TEtaz>(Skupina().EtazMN());
    etaz->SetETAZ(QStringLiteral("2"));
    Zapis(*etaz, "VEK", QStringLiteral("30"));
    Zapis(*etaz, "TBH_P", QStringLiteral("0,5"));
    mOvr->NovaEtaz(); // in insert state, as the save leaves it for the writer
    ASSERT_EQ(T(K::TB_ETAZ).state(), Table::State::Insert);
    // The new element takes its ID and link from the appended row first, so that element and row
    // belong together when the writer runs.
    TOvr98::PrevezmiIdAVazbu(*etaz, T(K::TB_ETAZ));
    ASSERT_TRUE(ZapisEtazDoRadku98(*etaz, *mOvr, false));
    EXPECT_EQ(T(K::TB_ETAZ).fields(), pole);
    // The new storey comes first in the view. The old row was written with its key alone, so its
    // VEK and TBH_P are still empty.
    EXPECT_EQ(Radky(T(K::TB_ETAZ), {"ETAZ", "VEK", "TBH_P"}),
              "ETAZ=" + etaz->ETAZ().toStdString() + " VEK=30 TBH_P=0.5|ETAZ=1 VEK= TBH_P=");
    EXPECT_EQ(etaz->Puvodni_oznaceni(), etaz->ETAZ());
    EXPECT_EQ(Zpravy(), "");
}

TEST_F(RadkyEtaze, AfforestationAndDamageLinesGoBothWays)
{
    Otevri([](TRadkyOvr98 &r) {
        Etaz(r);
        Drevina(r, 11, QStringLiteral("SM"));
        // A damage row hangs on the species line, here 11, and not on the storey. No ID is given
        // for it.
        r.Pridej(QStringLiteral("POSKOZ.DB"), {{u"Vazba", 11}, {u"Druh_poskozeni", 3}, {u"Stupen_poskozeni", 2},
                                               {u"Stupen_poskozeni_br", 5}});
        Navrh(r, 20, 3, QStringLiteral("BK"),
              {{u"N_Plocha", 0.4567891}, {u"N_Procento", 60}, {u"ZpZadTV", QStringLiteral("2")},
               {u"N_Druh_vykonu_br", 5}, {u"N_Procento_br", 2}});
    });
    TEtaz &etaz = Nacti();
    auto *zalesneni = Pridej<TZalesneni>(etaz.ZalesneniMN());
    // Reads the current row of the afforestation cursor, which holds the one row of kind 3, number
    // 20.
    NactiZalesneniZRadku98(*zalesneni, *mOvr, false);
    EXPECT_EQ(zalesneni->RId(), 20);
    EXPECT_EQ(zalesneni->Vazba(), kEtaz);
    EXPECT_EQ(Cti(*zalesneni, "ZAL_DRUH"), QStringLiteral("3"));
    EXPECT_EQ(zalesneni->Puvodni_oznaceni(), QStringLiteral("3"));
    EXPECT_EQ(Cti(*zalesneni, "ZAL_DR"), QStringLiteral("BK"));
    EXPECT_EQ(Cti(*zalesneni, "ZAL_DR_P"), QStringLiteral("60"));
    EXPECT_EQ(Cti(*zalesneni, "ZpZadZal"), QStringLiteral("2"));
    EXPECT_EQ(BarvaProperty(&etaz, QStringLiteral("ZAL_DRUH")), clAqua) << "the kind's colour is the storey's";
    EXPECT_EQ(BarvaProperty(zalesneni, QStringLiteral("ZAL_DR_P")), clYellow);

    TDrevina &smrk = DrevinaEtaze(etaz, 0);
    // Nacti left the species cursor at its end. It has to stand on row 11 again, because the
    // damage cursor shows the rows of the current species.
    T(K::TB_DR).first();
    auto *poskozeni = Pridej<TPoskozeni>(smrk.PoskozeniMN());
    // Set so that the 0 below is seen to come from the reader, which resets the number of a damage
    // line.
    poskozeni->SetRId(9);
    NactiPoskozeniZRadku98(*poskozeni, *mOvr, false);
    EXPECT_EQ(poskozeni->RId(), 0);
    EXPECT_EQ(poskozeni->Vazba(), 11);
    EXPECT_EQ(Cti(*poskozeni, "POSKOZ_D"), QStringLiteral("3"));
    EXPECT_EQ(Cti(*poskozeni, "POSKOZ_R"), QStringLiteral("2"));
    EXPECT_EQ(poskozeni->Puvodni_oznaceni(), QStringLiteral("3"));
    EXPECT_EQ(BarvaProperty(poskozeni, QStringLiteral("POSKOZ_R")), clAqua);

    Zapis(*zalesneni, "ZAL_DRUH", QStringLiteral("4"));
    Zapis(*zalesneni, "ZAL_DR_P", QStringLiteral("40"));
    // The colour is changed on the storey, and the write of the afforestation line must bring it
    // as 2 into N_Druh_vykonu_br.
    NastavBarvuProperty(&etaz, QStringLiteral("ZAL_DRUH"), clYellow);
    ASSERT_TRUE(mOvr->NajdiZalesneni(*zalesneni));
    ASSERT_TRUE(ZapisZalesneniDoRadku98(*zalesneni, *mOvr, false));
    EXPECT_EQ(zalesneni->Puvodni_oznaceni(), QStringLiteral("4"));
    // The area 0.4567891 is rounded to six places, 0.456789. The original designation has followed
    // the new kind, so the line can be found under it later.
    EXPECT_EQ(Radky(T(K::TB_ZAL), {"N_Druh_vykonu", "N_Plocha", "N_Procento", "ZpZadTV", "N_Druh_vykonu_br"}),
              "N_Druh_vykonu=4 N_Plocha=0.456789 N_Procento=40 ZpZadTV=2 N_Druh_vykonu_br=2");

    Zapis(*poskozeni, "POSKOZ_R", QStringLiteral("4"));
    ASSERT_TRUE(mOvr->NajdiPoskozeni(*poskozeni));
    ZapisPoskozeniDoRadku98(*poskozeni, *mOvr, false);
    // The degree changes to 4 while its colour number 5 is written back as it was.
    EXPECT_EQ(Radky(T(K::Tb_Poskoz), {"Druh_poskozeni", "Stupen_poskozeni", "Stupen_poskozeni_br"}),
              "Druh_poskozeni=3 Stupen_poskozeni=4 Stupen_poskozeni_br=5");

    // A line whose kind's colour cannot be stored (it belongs to no storey)
    // is stored all the same, after the colour step's two messages.
    TZalesneni sirotek;
    sirotek.SetZAL_DR(QStringLiteral("DB"));
    Zapis(sirotek, "ZAL_DRUH", QStringLiteral("2"));
    // The element was not loaded from the table, so it needs a fresh row for the writer to fill.
    mOvr->NovyRadekNavrhu();
    // The writer still returns true here: the missing storey costs the line its colour but not its
    // values.
    ASSERT_TRUE(ZapisZalesneniDoRadku98(sirotek, *mOvr, false));
    const QStringList chyby = mUi->texts({Kind::Error});
    ASSERT_EQ(chyby.size(), 2);
    EXPECT_TRUE(chyby[0].startsWith(QStringLiteral("Chyba při uložení barev zalesneni b13\n")))
        << chyby[0].toStdString();
    EXPECT_EQ(chyby[1], QStringLiteral("Chyba při uložení zalesneni ") + TNazvyLesOdd::CeleOznaceni(sirotek));
    EXPECT_EQ(Radky(T(K::TB_ZAL), {"N_Druh_vykonu", "N_Zkratka_dreviny"}),
              "N_Druh_vykonu=2 N_Zkratka_dreviny=DB|N_Druh_vykonu=4 N_Zkratka_dreviny=BK");

    // A damage row that does not fit reaches the caller and changes nothing.
    Zapis(*poskozeni, "POSKOZ_R", QStringLiteral("99999"));
    ASSERT_TRUE(mOvr->NajdiPoskozeni(*poskozeni));
    // Unlike the storey and species writers, this one throws and shows nothing itself, so the
    // error count below is still the 2 from the afforestation line.
    EXPECT_THROW(ZapisPoskozeniDoRadku98(*poskozeni, *mOvr, false), ERadek98);
    // The 4 saved earlier in the test must still stand in the row after the failed write.
    EXPECT_EQ(Radky(T(K::Tb_Poskoz), {"Stupen_poskozeni"}), "Stupen_poskozeni=4");
    EXPECT_EQ(mUi->count(Kind::Error), 2);
    EXPECT_EQ(mUi->count(Kind::Message), 0);
}
