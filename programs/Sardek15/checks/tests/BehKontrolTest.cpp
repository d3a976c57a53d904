// The check run over the sample unit: its status texts, the interrupt, the
// check set read before every compartment, and the findings the sample's
// data imply, listed by hand from the generator's rules.

#include "programs/Sardek15/checks/BehKontrol.h"

#include "TestoveOddeleni.h"
#include "VzorekKontrol.h"

#include "programs/Sardek15/checks/KontrolyCiselniku.h"
#include "programs/Sardek15/checks/KontrolyDelekTextu.h"
#include "programs/Sardek15/checks/KontrolyKategorii.h"
#include "programs/Sardek15/checks/KontrolyOznaceni.h"
#include "programs/Sardek15/checks/TabulkaChyb.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/streams/T_saver.h"
#include "platform/dbase/Table.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

/// The texts of the rows of an error table, read back without their trailing blanks.
QList<QStringList> RadkyTabulky(const QString &cesta)
{
    const auto tabulka = platform::dbase::Table::open(cesta);
    QList<QStringList> radky;
    for (int i = 0; i < tabulka.recordCount(); ++i) {
        QStringList radek;
        for (const QVariant &hodnota : tabulka.record(i).values)
            radek.append(hodnota.toString());
        radky.append(radek);
    }
    return radky;
}

class BehKontrol : public ::testing::Test
{
protected:
    /// A run over a fresh unit with the module of the data folder.
    TKonecBehu Spust(const TOknoBehu &okno, const TKatalogKontrol &katalog = TKatalogKontrol::Vestaveny())
    {
        TLesniCelek celek;
        celek.NastavOvr98(new TOvr98(mVzorek.Data()));
        return KontrolujCelek(celek, mTabulka, okno, katalog);
    }
    /// A window whose boxes give `mnozina` and whose status texts are kept.
    TOknoBehu Okno(const TMnozinaKontrol &mnozina = TMnozinaKontrol::Plna())
    {
        return {[this, mnozina] {
                    ++mSestaveni;
                    return mnozina;
                },
                [this](const QString &text) { mStavy.append(text); }, [this] { return mPreruseni; }};
    }
    [[nodiscard]] QList<QStringList> Radky() const { return RadkyTabulky(mTabulka->Cesta()); }

    TVzorekKontrol mVzorek;
    std::unique_ptr<TTabulkaChyb> mTabulka;
    QStringList mStavy;
    int mSestaveni = 0;
    bool mPreruseni = false;
};

// Messages of the sample's findings.
const char *const M1 = "Chybné označení dílce - Dílec musí být označen velkým písmenem.";
const char *const M2 = "Chybí předcházející dílec \"`\"";
const char *const M3 = "Chybné označení porostu - Porost musí být označen malým písmenem.";
const char *const M5 = "V dilci není jen jeden porost";
const char *const M6 = "Porost je jiný než dílec";
const char *const M83_1 = " Označení PSK \" 1a\" neodpovídá označení etáží \" 1\".";
const char *const M83_21 = " Označení PSK \" 1a\" neodpovídá označení etáží \" 2/ 1\".";
const char *const M83_2_1 = " Označení PSK \" 2a\" neodpovídá označení etáží \" 1\".";
const char *const M83_2_21 = " Označení PSK \" 2a\" neodpovídá označení etáží \" 2/ 1\".";
const char *const M85 = "Etáž  1 : Problém s indexem.";
const char *const M86 = "V porostu se vyskytují dvě etáže stejného názvu.";

QStringList V(const char *odd, const char *dil, const char *por, const char *skup, const char *etaz, int cislo,
              const QString &text)
{
    return {QString::fromUtf8(odd), QString::fromUtf8(dil), QString::fromUtf8(por), QString::fromUtf8(skup),
            QString::fromUtf8(etaz), QString::number(cislo), text};
}
QStringList V(const char *odd, const char *dil, const char *por, const char *skup, const char *etaz, int cislo,
              const char *text)
{
    return V(odd, dil, por, skup, etaz, cislo, QString::fromUtf8(text));
}
/// Check 56 of a storey " 1 " or " 2 " of that age.
QStringList V56(const char *odd, const char *dil, const char *por, const char *skup, const char *etaz, int vek)
{
    return V(odd, dil, por, skup, etaz, 56, QStringLiteral("Věk etáže %1 neodpovídá označení skupiny.").arg(vek));
}

TEST_F(BehKontrol, TheSampleGivesTheDesignationFindingsItsDataImply)
{
    // Texts read back without their trailing blanks. Sub-compartments a, b and stands 1, 2 are no letters of their kind;
    // a comes after "`", which no sub-compartment is called; the stand
    // groups 1a, 2a are named other than their storeys 1 and 2; storeys 1
    // are older than age class 1, and two storeys 1 in one stand break the
    // index rules.
    const QList<QStringList> ocekavane{
        V("1", "a", "", "", "", 1, M1), V("1", "a", "", "", "", 2, M2),
        V("1", "a", "1", "", "", 3, M3), V("1", "a", "1", "", "", 6, M6),
        V("1", "a", "1", " 1a", "", 83, M83_1), V56("1", "a", "1", " 1a", " 1", 52),

        V("2", "a", "", "", "", 1, M1), V("2", "a", "", "", "", 2, M2), V("2", "a", "", "", "", 5, M5),
        V("2", "a", "1", "", "", 3, M3), V("2", "a", "1", "", "", 6, M6),
        V("2", "a", "1", " 1a", "", 83, M83_21), V56("2", "a", "1", " 1a", " 1", 117),
        V("2", "a", "1", " 1a", " 1", 85, M85), V("2", "a", "1", " 1a", " 1", 86, M86),
        V("2", "a", "1", " 2a", "", 83, M83_2_1), V56("2", "a", "1", " 2a", " 1", 34),
        V("2", "a", "1", " 2a", " 1", 85, M85), V("2", "a", "1", " 2a", " 1", 86, M86),
        V("2", "a", "2", "", "", 3, M3), V("2", "a", "2", "", "", 6, M6),
        V("2", "a", "2", " 1a", "", 83, M83_1), V56("2", "a", "2", " 1a", " 1", 34),
        V("2", "b", "", "", "", 1, M1),
        V("2", "b", "1", "", "", 3, M3), V("2", "b", "1", "", "", 6, M6),
        V("2", "b", "1", " 1a", "", 83, M83_1), V56("2", "b", "1", " 1a", " 1", 71),
        V("2", "b", "1", " 1a", " 1", 85, M85), V("2", "b", "1", " 1a", " 1", 86, M86),
        V("2", "b", "1", " 2a", "", 83, M83_2_21), V56("2", "b", "1", " 2a", " 1", 108),
        V("2", "b", "1", " 2a", " 1", 85, M85), V("2", "b", "1", " 2a", " 1", 86, M86),
        V56("2", "b", "1", " 2a", " 2", 5),

        V("3", "a", "", "", "", 1, M1), V("3", "a", "", "", "", 2, M2),
        V("3", "a", "1", "", "", 3, M3), V("3", "a", "1", "", "", 6, M6),
        V("3", "a", "1", " 1a", "", 83, M83_1), V56("3", "a", "1", " 1a", " 1", 62),

        V("4", "a", "", "", "", 1, M1), V("4", "a", "", "", "", 2, M2), V("4", "a", "", "", "", 5, M5),
        V("4", "a", "1", "", "", 3, M3), V("4", "a", "1", "", "", 6, M6),
        V("4", "a", "1", " 1a", "", 83, M83_1), V56("4", "a", "1", " 1a", " 1", 127),
        V("4", "a", "1", " 1a", " 1", 85, M85), V("4", "a", "1", " 1a", " 1", 86, M86),
        V("4", "a", "1", " 2a", "", 83, M83_2_1), V56("4", "a", "1", " 2a", " 1", 44),
        V("4", "a", "1", " 2a", " 1", 85, M85), V("4", "a", "1", " 2a", " 1", 86, M86),
        V("4", "a", "2", "", "", 3, M3), V("4", "a", "2", "", "", 6, M6),
        V("4", "a", "2", " 1a", "", 83, M83_1), V56("4", "a", "2", " 1a", " 1", 44),
        V("4", "b", "", "", "", 1, M1),
        V("4", "b", "1", "", "", 3, M3), V("4", "b", "1", "", "", 6, M6),
        V("4", "b", "1", " 1a", "", 83, M83_21), V56("4", "b", "1", " 1a", " 1", 81),
        V("4", "b", "1", " 1a", " 1", 85, M85), V("4", "b", "1", " 1a", " 1", 86, M86),
        V("4", "b", "1", " 2a", "", 83, M83_2_1), V56("4", "b", "1", " 2a", " 1", 118),
        V("4", "b", "1", " 2a", " 1", 85, M85), V("4", "b", "1", " 2a", " 1", 86, M86),

        V("5", "a", "", "", "", 1, M1), V("5", "a", "", "", "", 2, M2),
        V("5", "a", "1", "", "", 3, M3), V("5", "a", "1", "", "", 6, M6),
        V("5", "a", "1", " 1a", "", 83, M83_21), V56("5", "a", "1", " 1a", " 1", 72),
        V56("5", "a", "1", " 1a", " 2", 7),
    };
    EXPECT_EQ(Spust(Okno(JenCisla(KontrolyOznaceni()))), TKonecBehu::Provedeno);
    EXPECT_EQ(Radky(), ocekavane);
    EXPECT_EQ(mVzorek.mUi->records().size(), 0) << "no message box";
    EXPECT_EQ(mStavy.last(), QStringLiteral("Kontroly provedeny"));
    EXPECT_EQ(QDir::cleanPath(mTabulka->Cesta()), QDir(mVzorek.Data()).filePath(QStringLiteral("TB_CHyby.DBF")));
}

TEST_F(BehKontrol, TheSampleGivesTheDerivedValueFindingsItsTablesImply)
{
    // The sample stores no nature protection and no terrain type or group.
    // Its per-stand protection tables name stand group 1a of stand a/1 in
    // compartments 1 to 4 (PO 1, PP 4, EVL and SCHU 4711 in 1; CHKO 12 in
    // zone 2 and PR 5 in 2; NPR 7 in 3; NP 3 in zone 1 in 4) and group 2a
    // of compartment 3 (NPP 5), which that compartment does not have.
    const auto ochrana = [](const char *odd, const char *odvozena) {
        return V(odd, "a", "1", "", "", 127,
                 QStringLiteral("U por.sk.  1a je ochrana prirody  je různý od ochrany prirody dle tabulky KategPor= ")
                     + QString::fromUtf8(odvozena) + u'.');
    };
    const QList<QStringList> ocekavane{
        ochrana("1", "EVL:4711; PO:1; PP:4; SCHU:4711; "),
        ochrana("2", "CHKO:12; CHKO-Z:2; PR:5; "),
        ochrana("3", "NPR:7; "),
        ochrana("4", "NP:3; NP-Z:1; "),
    };
    EXPECT_EQ(Spust(Okno(Jen({108, 127}))), TKonecBehu::Provedeno);
    EXPECT_EQ(Radky(), ocekavane);
}

TEST_F(BehKontrol, TheSampleGivesTheCodeListCategoryAndTextFindingsItsDataImply)
{
    // The sample's nine stands (generator numbers 0, 5, 6, 7, 10, 15, 16, 17,
    // 20) and thirteen stand groups leave the pooled-stand code, the owner
    // and its kind empty or 0, and their groups' management form, potential
    // owner, office, area quality and tax exemption 0 or empty: one finding
    // of 18, 21, 30, 97 a stand and of 16, 23, 25, 26, 29, 105 a group. No
    // PLT is stored (125 a group). Only stand 1/a/1 has a row of its own in
    // PorKtg.DB, so every stand's categories differ from the table's (8); of
    // the five stands with special status 55 only that one is in PorZvl.DB
    // (126). The five non-stocked lands (even numbers) have no kind, forest
    // type or site series (101, 128 twice), nor the three other lands (102)
    // or the two other areas (123). Fifteen storeys have a management set
    // other than 245, whose rotation and regeneration period differ from the
    // stored 100 and 20 (41 twice), and the fourteen damage rows are all 11 (88).
    TMnozinaKontrol mnozina = JenCisla(KontrolyCiselniku());
    for (const std::span<const TKontrola> soubor : {KontrolyKategorii(), KontrolyDelekTextu()})
        for (const TKontrola &kontrola : soubor)
            mnozina.Nastav(kontrola.Cislo, true);
    ASSERT_EQ(Spust(Okno(mnozina)), TKonecBehu::Provedeno);
    const QList<QStringList> radky = Radky();
    QMap<int, int> pocty;
    for (const QStringList &radek : radky)
        ++pocty[radek[5].toInt()];
    const QMap<int, int> ocekavane{{8, 9},    {16, 13}, {18, 9},   {21, 9},   {23, 13}, {25, 13}, {26, 13},
                                   {29, 13},  {30, 9},  {41, 30},  {88, 14},  {97, 9},  {101, 5}, {102, 3},
                                   {105, 13}, {123, 2}, {125, 13}, {126, 4}, {128, 10}};
    EXPECT_EQ(pocty, ocekavane);
    // Compartment 1 in full, in the walk's order.
    const QList<QStringList> prvni{
        V("1", "a", "1", "", "", 8,
          "Kategorie z tabulky PorKTG.DB (zorvan\\číselníky DEZ\\ktg zvlst. a ochr prir\\kategorie):\"32a\" se liší "
          "od kategorie v porostu \"10a\""),
        V("1", "a", "1", "", "", 18, "Označení druhu majitele\"0\" neni v číselníku."),
        V("1", "a", "1", "", "", 21, "Označení v kolonce sdružený porost\"\" neni v číselníku."),
        V("1", "a", "1", "", "", 30, "Číslo majitele \"\" neni v číselníku."),
        V("1", "a", "1", "", "", 97, "V porostu je  OLH=\"12\" ,ale v tabulce majitelů je \"*zz2*\"."),
        V("1", "a", "1", "", "", 101, "V bezlesí 1 chybná zkratka."),
        V("1", "a", "1", "", "", 102, "V jinem pozemku 2 chybná zkratka."),
        V("1", "a", "1", "", "", 128, "U bezlesi 1  je chybně nebo chybí LT."),
        V("1", "a", "1", "", "", 128, "U bezlesi 1  je chybně nebo chybí SLT."),
        V("1", "a", "1", "", "", 125, "U por.sk.  1a  je PLT= \"\" různý od PLT dle tabulky= 4K."),
        V("1", "a", "1", " 1a", "", 23, "Označení potencionálního vlastníka \"0\" neni v číselníku."),
        V("1", "a", "1", " 1a", "", 25, "Označení okresního úřadu \"0\" není v číselníku."),
        V("1", "a", "1", " 1a", "", 105, "Označení obce s rozšířenou působností \"0\" není v číselníku."),
        V("1", "a", "1", " 1a", "", 26, "Označení kvality plochy \"0\" není v číselníku."),
        V("1", "a", "1", " 1a", "", 29, "Označení osvobození od daně \"\" není v číselníku."),
        V("1", "a", "1", " 1a", "", 16, "Hospodářský způsob \"0\" neni v číselníku."),
        V("1", "a", "1", " 1a", " 1", 41, "Hospodářský soubor \"255\" má v DEZ obmýtí 110 ,ale v zápisníku je 100"),
        V("1", "a", "1", " 1a", " 1", 41, "Hospodářský soubor \"255\" má v DEZ obnovní dobu 30 ,ale v zápisníku je 20"),
        V("1", "a", "1", " 1a", " 1", 88, "U dřeviny \"MD\" je poškození \"11\" různé od 26."),
    };
    EXPECT_EQ(radky.mid(0, prvni.size()), prvni);
    EXPECT_EQ(radky.value(prvni.size()).value(0), QStringLiteral("2")) << "nothing more in compartment 1";
    EXPECT_EQ(mVzorek.mUi->records().size(), 0) << "no message box";
}

TEST_F(BehKontrol, TheStatusLineFollowsTheRunAndTheSetIsReadBeforeEveryCompartment)
{
    ASSERT_EQ(Spust(Okno()), TKonecBehu::Provedeno);
    QStringList ocekavane{QStringLiteral("připravuji lhc"), QStringLiteral("načítám číselníky"),
                          QStringLiteral("načítám DEZ")};
    for (int odd = 1; odd <= 5; ++odd)
        ocekavane << QStringLiteral("Nact xx %1").arg(odd) << QStringLiteral("Kont xx %1").arg(odd) << QString();
    ocekavane << QStringLiteral("Kontroly provedeny");
    EXPECT_EQ(mStavy, ocekavane);
    EXPECT_EQ(mSestaveni, 6) << "before every compartment, and before number 116";
}

TEST_F(BehKontrol, TwoRunsWriteTheSameTableAfresh)
{
    ASSERT_EQ(Spust(Okno()), TKonecBehu::Provedeno);
    const auto obsah = [this] {
        QFile f(mTabulka->Cesta());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray prvni = obsah();
    ASSERT_EQ(Spust(Okno()), TKonecBehu::Provedeno);
    EXPECT_EQ(obsah(), prvni);
}

TEST_F(BehKontrol, WithEveryBoxOffEveryCompartmentIsWalkedAndNothingFound)
{
    ASSERT_EQ(Spust(Okno(TMnozinaKontrol())), TKonecBehu::Provedeno);
    EXPECT_EQ(Radky(), QList<QStringList>());
    EXPECT_EQ(mStavy.filter(QStringLiteral("Kont xx")).size(), 5);
}

TEST_F(BehKontrol, AnErrorEndsTheRunAndKeepsTheRowsFoundBeforeIt)
{
    TKatalogKontrol katalog = TKatalogKontrol::Vestaveny();
    katalog.Nastav(87, TUrovenKontroly::Etaz, [](TKontext &k) {
        if (k.Oddeleni.ODD() == 2)
            throw std::runtime_error("porucha");
    });
    EXPECT_THROW((void)Spust(Okno(JenCisla(KontrolyOznaceni())), katalog), std::runtime_error);
    const QList<QStringList> radky = Radky();
    ASSERT_EQ(radky.size(), 6 + 9) << "compartment 1, and 2 up to its first storey's check 87";
    EXPECT_EQ(radky.last(), V("2", "a", "1", " 1a", " 1", 86, M86));
    EXPECT_EQ(mStavy.last(), QStringLiteral("Kont xx 2"));
}

TEST_F(BehKontrol, AnInterruptFinishesTheCompartmentInHandAndLoadsNoOther)
{
    TOknoBehu okno = Okno();
    okno.Stav = [this](const QString &text) {
        mStavy.append(text);
        if (text == QStringLiteral("Kont xx 2"))
            mPreruseni = true;
    };
    EXPECT_EQ(Spust(okno), TKonecBehu::Preruseno);
    const QList<QStringList> radky = Radky();
    ASSERT_FALSE(radky.isEmpty());
    EXPECT_EQ(radky.last(), V("2", "b", "1", " 2a", " 2", 139,
                              QStringLiteral("Nesoulad podílu etáže(PODIL_ET)100<>20, plochy por.skupiny(PSK_P) a "
                                             "skutečné plochy etáže(ETAZ_PS)")))
        << "compartment 2 walked to its end";
    EXPECT_EQ(mStavy.filter(QStringLiteral("Nact xx")).size(), 2);
    EXPECT_EQ(mStavy.last(), QStringLiteral("Kontroly přerušeny"));
}

TEST_F(BehKontrol, ASpeciesOfTheSampleMissingFromItsListIsOneMoreFindingNamingItsStorey)
{
    // The first species line of compartment 1 (stand a/1, group 1a, storey 1) becomes XX.
    TVzorekKontrol zmeneny([](TOddeleni &oddeleni) {
        if (oddeleni.ODD() == 1)
            PrvkyMnoziny<TDrevina>(oddeleni.Dilec()->AktualniPorost()->AktualniPorostniSkupina()->AktualniEtaz()->DrevinaMN())
                .first()
                ->SetDR_ZKR(QStringLiteral("XX"));
    });
    const TMnozinaKontrol ciselniky = JenCisla(KontrolyCiselniku());
    ASSERT_EQ(Spust(Okno(ciselniky)), TKonecBehu::Provedeno);
    const QList<QStringList> puvodni = Radky();

    TLesniCelek celek;
    celek.NastavOvr98(new TOvr98(zmeneny.Data()));
    std::unique_ptr<TTabulkaChyb> tabulka;
    ASSERT_EQ(KontrolujCelek(celek, tabulka, Okno(ciselniky)), TKonecBehu::Provedeno);
    QList<QStringList> nove = RadkyTabulky(tabulka->Cesta());
    for (const QStringList &radek : puvodni)
        nove.removeOne(radek);
    EXPECT_EQ(nove, QList<QStringList>{V("1", "a", "1", " 1a", " 1", 36,
                                         QString::fromUtf8("Označení dřeviny \"XX\"není v číselníku."))});
}

TEST_F(BehKontrol, ARunWithEveryBoxLeavesEveryCompartmentAsItWasLoaded)
{
    const QString soubor = QDir(mVzorek.Data()).filePath(QStringLiteral("oddeleni.nex"));
    const auto ulozeny = [&](TOddeleni &oddeleni) {
        SaveElementFile(oddeleni, soubor);
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Compartment step 72 walks its compartment with every box between two
    // savings of it in a catalogue of its own. A walk with the GIS passes
    // alone goes first: the walk makes the empty sets it passes, and the
    // passes write the marks, sums and P0135 fields they are for.
    TKatalogKontrol katalog = TKatalogKontrol::Vestaveny();
    int porovnanych = 0;
    katalog.Nastav(72, TUrovenKontroly::Oddeleni, [&](TKontext &k) {
        TSeznamChyb radky;
        KontrolujOddeleni(k.Oddeleni, radky, Jen({72, 103}), k.Beh);
        const QByteArray pred = ulozeny(k.Oddeleni);
        KontrolujOddeleni(k.Oddeleni, radky, TMnozinaKontrol::Plna(), k.Beh);
        EXPECT_FALSE(radky.Radky.isEmpty());
        EXPECT_EQ(ulozeny(k.Oddeleni), pred) << "compartment " << k.Oddeleni.ODD();
        ++porovnanych;
    });
    EXPECT_EQ(Spust(Okno(Jen({72})), katalog), TKonecBehu::Provedeno);
    EXPECT_EQ(porovnanych, 5);
}

} // namespace

namespace {

/// Felling and afforestation values that give the second catalogue folder
/// findings, on every storey of compartment 2 and its afforestation rows.
void ZmenTezbyAZalesneni(TOddeleni &oddeleni)
{
    if (oddeleni.ODD() != 2)
        return;
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    etaz->SetPropertyAsString(QStringLiteral("TV_POC"), QStringLiteral("3"));
                    etaz->SetPropertyAsString(QStringLiteral("PRO_POC"), QStringLiteral("2"));
                    etaz->SetPropertyAsString(QStringLiteral("TO_ZPUSOB"), QStringLiteral("6"));
                    etaz->SetPropertyAsString(QStringLiteral("TO_NAL"), QStringLiteral("1"));
                    for (TZalesneni *zalesneni : PrvkyMnoziny<TZalesneni>(etaz->ZalesneniMN()))
                        zalesneni->SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QStringLiteral("9"));
                }
            }
}

/// Every value of every row, blanks kept, a line a row.
QString TextTabulky(const QString &cesta)
{
    const auto tabulka = platform::dbase::Table::open(cesta);
    QString text;
    for (int i = 0; i < tabulka.recordCount(); ++i) {
        QStringList radek;
        for (const QVariant &hodnota : tabulka.record(i).values)
            radek.append(hodnota.toString());
        text += radek.join(u'|') + u'\n';
    }
    return text;
}

} // namespace

TEST_F(BehKontrol, EveryBoxGivesTheRecordedFindingsInTheirOrderOnTheSampleAndOnAChangedCopy)
{
    // The recorded tables are what the run wrote before its reads were made
    // faster: the findings and their order must not move.
    struct TPripad
    {
        const char *Soubor;
        std::function<void(TOddeleni &)> Uprava;
    };
    const TPripad pripady[] = {{"vzorek.txt", {}}, {"zmeneny.txt", &ZmenTezbyAZalesneni}};
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Soubor);
        TVzorekKontrol vzorek(p.Uprava);
        TLesniCelek celek;
        celek.NastavOvr98(new TOvr98(vzorek.Data()));
        std::unique_ptr<TTabulkaChyb> tabulka;
        ASSERT_EQ(KontrolujCelek(celek, tabulka, Okno()), TKonecBehu::Provedeno);
        QFile ocekavany(QStringLiteral(SUITE_SOURCE_DIR "/testdata/sardek15/") + QString::fromLatin1(p.Soubor));
        ASSERT_TRUE(ocekavany.open(QIODevice::ReadOnly));
        EXPECT_EQ(TextTabulky(tabulka->Cesta()).toStdString(), QString::fromUtf8(ocekavany.readAll()).toStdString());
    }
}
