// The rows of compartments, sub-compartments and stands, with the stand's
// organisation levels, special status and note.

#include "forest/database/radky98/RadkyPorostu98.h"
#include "forest/database/tests/ModulSRadky.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "platform/data/Database.h"

using platform::data::Table;
using K = TKomponentaOvr98;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// Compartment 12 (ID 2) of unit 1, its sub-compartment A (ID 10) and the
/// stands under it, each given as its values.
void Radky(TRadkyOvr98 &Radky, const QList<QVariantMap> &Porosty = {})
{
    // VAZBA of a row holds the ID of the row above it, so the chain runs LHC 1, compartment 2,
    // sub-compartment 10. A changed ID here must be changed in the VAZBA of the rows below and in
    // the tests' expected numbers.
    Radky.Pridej(QStringLiteral("LHC.DB"), {{"ID", 1}});
    Radky.Pridej(QStringLiteral("ODDELENI.DB"), {{"VAZBA", 1}, {"ODD", 12}, {"ID", 2}, {"ODD_br", 5}});
    Radky.Pridej(QStringLiteral("DILEC.DB"), {{"VAZBA", 2}, {"DIL", QStringLiteral("A")}, {"ID", 10}, {"DIL_br", 2}});
    for (const QVariantMap &porost : Porosty)
        Radky.Pridej(QStringLiteral("POROST.DB"), porost);
}

// Fixture whose tests read and write whichever rows are current in mOvr. The tests therefore call
// Otevri first and put the row to be saved in edit before calling a Zapis function.
class RadkyPorostu98 : public ModulSRadky
{
protected:
    /// The stands' rows under sub-compartment A, each of VAZBA 10 and these values.
    void Otevri(const QList<QVariantMap> &Porosty = {})
    {
        QList<QVariantMap> radky = Porosty;
        // insert replaces a VAZBA the caller may have given, so stands from this fixture can't end
        // up under another parent.
        for (QVariantMap &radek : radky)
            radek.insert(QStringLiteral("VAZBA"), 10);
        // The qualified name picks the base class's Otevri, which this one hides; without it the
        // call would not reach the base.
        ModulSRadky::Otevri([&](TRadkyOvr98 &r) { Radky(r, radky); });
        // Selects compartment 12 for the reads that follow. A failed ASSERT here leaves only this
        // helper, and the calling test still runs on.
        ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("12")));
    }
    /// The note rows of the current stand: ID and text.
    [[nodiscard]] QList<std::pair<qint64, QString>> Poznamky() const
    {
        QList<std::pair<qint64, QString>> radky;
        // Walks the shared table itself, so its cursor stands at the end afterwards. Code that
        // needs a certain note row has to position again.
        Table &t = T(K::TB_POR_POZN);
        for (t.first(); !t.eof(); t.next())
            radky.append({t.asInteger(u"ID"), t.asString(u"POZNAMKA")});
        return radky;
    }
};

} // namespace

TEST_F(RadkyPorostu98, CompartmentAndSubCompartmentRoundTripWithTheirColours)
{
    Otevri();
    TOddeleni oddeleni;
    // The last argument true means "without colours". Here it is false, so ODD_br 5 arrives as
    // clAqua on the property ODD.
    NactiOddeleniZRadku98(oddeleni, *mOvr, false);
    EXPECT_EQ(oddeleni.RId(), 2);
    EXPECT_EQ(oddeleni.Vazba(), 1);
    EXPECT_EQ(oddeleni.ODD(), 12);
    EXPECT_EQ(oddeleni.Puvodni_oznaceni(), QStringLiteral("12"));
    EXPECT_EQ(BarvaProperty(&oddeleni, QStringLiteral("ODD")), clAqua);

    TDilec dilec;
    NactiDilecZRadku98(dilec, *mOvr, true);
    EXPECT_EQ(dilec.RId(), 10);
    EXPECT_EQ(dilec.Puvodni_oznaceni(), QStringLiteral("A"));
    EXPECT_EQ(VlastnostiPrvku(&dilec), nullptr) << "no descriptors without colours";

    oddeleni.SetODD(13);
    NastavBarvuProperty(&oddeleni, QStringLiteral("ODD"), clWhite);
    T(K::TB_ODD).edit();
    ZapisOddeleniDoRadku98(oddeleni, *mOvr, false);
    // The save fills the row but doesn't post it; that stays with the caller, as the
    // sub-compartment part below does.
    EXPECT_EQ(T(K::TB_ODD).state(), Table::State::Edit);
    EXPECT_EQ(T(K::TB_ODD).asInteger(u"ODD"), 13);
    EXPECT_EQ(T(K::TB_ODD).asInteger(u"ODD_br"), 1);
    // Saving also moves the original designation on from 12 to 13, keeping it in step with the
    // number now in the row.
    EXPECT_EQ(oddeleni.Puvodni_oznaceni(), QStringLiteral("13"));

    dilec.SetDIL(QStringLiteral("B"));
    T(K::TB_DL).edit();
    ZapisDilecDoRadku98(dilec, *mOvr, true);
    T(K::TB_DL).post();
    EXPECT_EQ(T(K::TB_DL).asString(u"DIL"), QStringLiteral("B"));
    EXPECT_EQ(T(K::TB_DL).asInteger(u"DIL_br"), 2) << "kept without colours";
    EXPECT_EQ(dilec.Puvodni_oznaceni(), QStringLiteral("B"));
}

TEST_F(RadkyPorostu98, ReadsAStandRowAndWritesItBack)
{
    Otevri({{{"POR", QStringLiteral("1")}, {"ID", 20}, {"PAS_OHR", QStringLiteral("a")},
             {"LES_OBL", QStringLiteral("5")}, {"KAT_SPEC", 3}, {"ZVL_STATUS", 55}, {"MAJ_KOD", 1234},
             {"MAJ_DRUH", 2}, {"OLH", QStringLiteral("12")}, {"ORG_UROVEN1", 0}, {"ORG_UROVEN2", 5},
             {"SDR_POR", QStringLiteral("x")}, {"DRUH_POZ", 10}, {"POR_br", 5}, {"OLH_br", 2}}});
    TPorost porost;
    NactiPorostZRadku98(porost, *mOvr, false);
    EXPECT_EQ(porost.RId(), 20);
    EXPECT_EQ(porost.Vazba(), 10);
    EXPECT_EQ(porost.POR(), QStringLiteral("1"));
    EXPECT_EQ(porost.Puvodni_oznaceni(), QStringLiteral("1"));
    EXPECT_EQ(Cti(porost, "MAJ_KOD"), QStringLiteral("1234"));
    EXPECT_EQ(Cti(porost, "MAJ_DRUH"), QStringLiteral("2"));
    EXPECT_EQ(Cti(porost, "KAT_SPEC"), QStringLiteral("3"));
    EXPECT_EQ(Cti(porost, "OLH_98n"), QStringLiteral("12"));
    EXPECT_EQ(Cti(porost, "SDR_POR"), QStringLiteral("x"));
    // Levels are joined by "$" in column order. The 0 of level 1 is kept as a place holder, while
    // the empty level 3 at the end adds nothing.
    EXPECT_EQ(Cti(porost, "ORG_UROVEN"), QStringLiteral("0$5"));
    // The single column ZVL_STATUS becomes one element of the stand's status list, marked by
    // Z_Porostu as coming from the stand.
    const QList<TZvlSt *> statuty = porost.ZvlStMN()->Statuty();
    ASSERT_EQ(statuty.size(), 1);
    EXPECT_EQ(statuty.first()->ZVL_STATUT(), QStringLiteral("55"));
    EXPECT_EQ(Cti(*statuty.first(), "Z_Porostu"), QStringLiteral("True"));
    EXPECT_EQ(BarvaProperty(&porost, QStringLiteral("POR")), clAqua);
    EXPECT_TRUE(mUi->records().isEmpty());

    // OLH is stored as the number of its digits, PAS_OHR in capitals.
    struct Pripad
    {
        const char *Olh;
        qint64 Ulozeno;
    };
    Table &t = T(K::TB_Porost);
    // From "A12B" the letters are dropped and 12 remains; "bez" has no digit and gives 0. Nothing
    // posts between the passes, so the second save goes over the same open row.
    for (const Pripad &p : {Pripad{"A12B", 12}, Pripad{"bez", 0}}) {
        Zapis(porost, "OLH_98", QString::fromLatin1(p.Olh));
        t.edit();
        ZapisPorostDoRadku98(porost, *mOvr, false);
        EXPECT_EQ(t.asString(u"OLH"), QString::number(p.Ulozeno)) << p.Olh;
    }
    EXPECT_EQ(t.asString(u"PAS_OHR"), QStringLiteral("A"));
    EXPECT_EQ(t.asInteger(u"ZVL_STATUS"), 55);
    EXPECT_EQ(t.asInteger(u"MAJ_KOD"), 1234);
    // POR_br comes back as 5 because the read put clAqua in the descriptor and the save turned it
    // into its number again.
    EXPECT_EQ(t.asInteger(u"POR_br"), 5);
    EXPECT_EQ(t.asInteger(u"KATEGORIE"), 0) << "no categories";
    EXPECT_EQ(t.asInteger(u"KATEGORIE_br"), -1) << "no descriptor";

    // The main category as its number.
    auto *kategorie = new TKategorie1;
    porost.Kategorie1MN()->SetNextElement(kategorie);
    Zapis(*kategorie, "KATEGORIE", QStringLiteral("32a"));
    t.edit();
    ZapisPorostDoRadku98(porost, *mOvr, false);
    // "32a" is stored as 321: the digits stay and the letter a becomes a final 1.
    EXPECT_EQ(t.asInteger(u"KATEGORIE"), 321);
}

TEST_F(RadkyPorostu98, PasOhrIsReadAsStoredAndSavedInCapitalsWithoutBlanks)
{
    Otevri({{{"POR", QStringLiteral("1")}, {"ID", 20}}});
    // A wider column, as other programs' tables may have it.
    mOvr->DB_zr98().widenField(QStringLiteral("POROST.DB"), QStringLiteral("PAS_OHR"), 4);
    Table &t = T(K::TB_Porost);
    t.first();
    t.edit();
    // Four characters, which fill the widened column exactly; the blanks on both sides are what
    // the save has to remove.
    t.setValue(u"PAS_OHR", QStringLiteral(" ab "));
    t.post();
    TPorost porost;
    NactiPorostZRadku98(porost, *mOvr, true);
    // Trimming and capitalising before the comparison means only the letters are checked here, not
    // the blanks or the case.
    EXPECT_EQ(Cti(porost, "PAS_OHR_XML").trimmed().toUpper(), QStringLiteral("AB"));
    t.edit();
    ZapisPorostDoRadku98(porost, *mOvr, true);
    EXPECT_EQ(t.asString(u"PAS_OHR"), QStringLiteral("AB"));
}

TEST_F(RadkyPorostu98, OrganisationLevelsKeepTheirPositions)
{
    struct Pripad
    {
        const char *Por;
        QVariant U1, U2, U3;
        const char *Urovne;    // ORG_UROVEN of the stand read
        const char *Ulozene;   // the three columns after the save, "-" NULL
    };
    const QVariant N; // NULL
    // An empty level before a filled one is read as 0 and also saved as 0, so 3, NULL, 3 becomes
    // "3$0$3" and then 3, 0, 3. Empty levels after the last filled one stay NULL, as in stand 4.
    const QList<Pripad> pripady{
        {"1", 0, 5, N, "0$5", "0 5 -"},
        {"2", 3, N, 3, "3$0$3", "3 0 3"},           // one code twice: two elements
        {"3", N, N, 7, "0$0$7", "0 0 7"},           // level 3 alone stays level 3
        {"4", 4, N, N, "4", "4 - -"},
        {"5", N, N, N, "", "- - -"},
    };
    QList<QVariantMap> porosty;
    for (const Pripad &p : pripady)
        porosty.append({{"POR", QString::fromLatin1(p.Por)}, {"ID", 20 + QString::fromLatin1(p.Por).toInt()},
                        {"ORG_UROVEN1", p.U1}, {"ORG_UROVEN2", p.U2}, {"ORG_UROVEN3", p.U3}});
    Otevri(porosty);
    Table &t = T(K::TB_Porost);
    const QStringList sloupce{QStringLiteral("ORG_UROVEN1"), QStringLiteral("ORG_UROVEN2"), QStringLiteral("ORG_UROVEN3")};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.Por);
        TPorost porost;
        // NajdiPorost gets nothing but the stand, so its designation, parent and ID are filled
        // first. The ID is 20 plus the designation, as in the rows built above.
        porost.SetPOR(QString::fromLatin1(p.Por));
        porost.SetPuvodni_oznaceni(QString::fromLatin1(p.Por));
        porost.SetVazba(10);
        porost.SetRId(20 + porost.POR().toInt());
        ASSERT_TRUE(mOvr->NajdiPorost(porost));
        NactiPorostZRadku98(porost, *mOvr, true);
        EXPECT_EQ(Cti(porost, "ORG_UROVEN"), QString::fromLatin1(p.Urovne));
        t.edit();
        ZapisPorostDoRadku98(porost, *mOvr, true);
        QStringList ulozene;
        for (const QString &sloupec : sloupce)
            ulozene.append(t.isNull(sloupec) ? QStringLiteral("-") : t.asString(sloupec));
        EXPECT_EQ(ulozene.join(u' '), QString::fromLatin1(p.Ulozene));
    }
}

TEST_F(RadkyPorostu98, TheNoteIsStoredInPiecesOf255Characters)
{
    Otevri({{{"POR", QStringLiteral("1")}, {"ID", 20}}});
    TPorost porost;
    NactiPorostZRadku98(porost, *mOvr, false);
    QString text;
    for (int i = 0; text.size() < 600; ++i)
        text += QStringLiteral("řádek %1 ").arg(i);
    // The cut at 600 may leave a blank at the end. Trimming it and filling up with x gives exactly
    // 600 characters with a visible last one.
    text = text.left(600).trimmed().leftJustified(600, u'x');
    struct Pripad
    {
        int Delka;
        QList<int> Kusy;
    };
    // The order matters: going from 600 to 100 characters must remove two surplus rows, and 256
    // must add one again. 255 still fits one piece, and an empty note keeps one row with empty
    // text.
    const Pripad pripady[] = {{600, {255, 255, 90}}, {100, {100}}, {256, {255, 1}}, {255, {255}}, {0, {0}}};
    Table &t = T(K::TB_Porost);
    t.edit();
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.Delka);
        const QString poznamka = text.left(p.Delka);
        Zapis(porost, "POR_TEXT_Vse", poznamka);
        ZapisPorostDoRadku98(porost, *mOvr, false);
        const auto radky = Poznamky();
        // Must stop the test on a mismatch, since the loop below indexes Kusy by the number of
        // rows found.
        ASSERT_EQ(radky.size(), p.Kusy.size());
        QString spojene;
        for (qsizetype i = 0; i < radky.size(); ++i) {
            // Pieces are numbered from 0 in reading order, so joining them by ID gives the note
            // back unchanged.
            EXPECT_EQ(radky[i].first, i);
            EXPECT_EQ(radky[i].second.size(), p.Kusy[i]);
            spojene += radky[i].second;
        }
        EXPECT_EQ(spojene, poznamka);
        EXPECT_EQ(t.state(), Table::State::Edit);
    }

    // Without colours the note rows keep theirs.
    Table &poznamky = T(K::TB_POR_POZN);
    // Poznamky left the cursor at the end. The last case, the empty note, left a single row, and
    // this one gets a colour unlike a newly written one.
    poznamky.first();
    poznamky.edit();
    poznamky.setValue(u"POZNAMKA_br", 2);
    poznamky.post();
    Zapis(porost, "POR_TEXT_Vse", QStringLiteral("jiná"));
    ZapisPorostDoRadku98(porost, *mOvr, true);
    EXPECT_EQ(Poznamky().value(0).second, QStringLiteral("jiná"));
    EXPECT_EQ(poznamky.asInteger(u"POZNAMKA_br"), 2);
    // The same save with colours replaces the 2 by the number of the note property's own colour.
    ZapisPorostDoRadku98(porost, *mOvr, false);
    EXPECT_EQ(poznamky.asInteger(u"POZNAMKA_br"), BarvaNaCislo(BarvaProperty(&porost, QStringLiteral("POR_TEXT_Vse"))));
}

TEST_F(RadkyPorostu98, WithoutColoursNoColourColumnIsWritten)
{
    Otevri({{{"POR", QStringLiteral("1")}, {"ID", 20}, {"POR_br", 2}, {"SDR_POR_br", 5}}});
    Table &t = T(K::TB_Porost);
    // A copy of the row taken before anything is saved; its values are in the order of fields(),
    // so one index serves both below.
    const QVariantList pred = t.values();
    TPorost porost;
    NactiPorostZRadku98(porost, *mOvr, false); // the descriptors have colours now
    // White would be stored as 1 while the row holds 2, so a colour written despite the true below
    // would show.
    NastavBarvuProperty(&porost, QStringLiteral("POR"), clWhite);
    t.edit();
    ZapisPorostDoRadku98(porost, *mOvr, true);
    for (int i = 0; i < t.fields().size(); ++i) {
        if (JeBarevnySloupec(t.fields()[i].name)) {
            EXPECT_EQ(t.value(i), pred.value(i)) << t.fields()[i].name.toStdString();
        }
    }
}

TEST_F(RadkyPorostu98, AValueThatDoesNotFitLeavesTheRowAsStored)
{
    Otevri({{{"POR", QStringLiteral("1")}, {"ID", 20}, {"SDR_POR", QStringLiteral("x")}}});
    TPorost porost;
    NactiPorostZRadku98(porost, *mOvr, true);
    // This value fits, and is changed so that the test can tell a save refused as a whole from one
    // that stops half way.
    Zapis(porost, "SDR_POR", QStringLiteral("y"));
    porost.SetPOR(QStringLiteral("12")); // one character wide
    Table &t = T(K::TB_Porost);
    t.edit();
    try {
        ZapisPorostDoRadku98(porost, *mOvr, true);
        FAIL() << "no error";
    } catch (const ERadek98 &chyba) {
        EXPECT_EQ(chyba.Sloupec(), QStringLiteral("POR"));
        EXPECT_TRUE(chyba.Zprava().contains(QStringLiteral("do sloupce POR tabulky POROST.DB")));
    }
    EXPECT_EQ(t.asString(u"POR"), QStringLiteral("1"));
    EXPECT_EQ(t.asString(u"SDR_POR"), QStringLiteral("x"));
    // The original designation moves on only with a successful save, so after the error it still
    // names the stored row.
    EXPECT_EQ(porost.Puvodni_oznaceni(), QStringLiteral("1"));
    EXPECT_TRUE(Poznamky().isEmpty());
}

TEST_F(RadkyPorostu98, AStandWithStatusesAlreadyIsTold)
{
    Otevri({{{"POR", QStringLiteral("1")}, {"ID", 20}, {"ZVL_STATUS", 55}}});
    TPorost porost;
    // Position 2 is filled before the read. The read reports this with one message but still goes
    // on, and puts the row's 55 at position 1.
    porost.SetZVL_STATUTn(2, QStringLiteral("7"));
    NactiPorostZRadku98(porost, *mOvr, true);
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{QStringLiteral(" V porostu ") + porost.GetPropertyAsString(QStringLiteral("CeleOznaceni"))
                          + QStringLiteral(" už jsou zvláštní statuty.")});
    EXPECT_EQ(porost.ZVL_STATUTn(1), QStringLiteral("55"));
}
