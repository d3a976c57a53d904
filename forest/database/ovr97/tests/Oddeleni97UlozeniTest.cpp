// The element tree written into the older stand tables and read back: the
// round trip of a compartment of every element kind with its documented
// changes, the rows and identifiers of the save, the header, the code
// lists, a failing save and the deletion of every compartment.

#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/database/tests/SlozkyOvr97.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr97;

namespace {

// ASSERT_TRUE needs a function returning void and leaves only this one: after an unknown property
// the rest of the list is skipped, but the calling test goes on with a half-filled element.
// Decimals in the values are written with a comma.
void Nastav(TElement &Prvek, std::initializer_list<std::pair<const char *, const char *>> Hodnoty)
{
    for (const auto &[vlastnost, hodnota] : Hodnoty)
        ASSERT_TRUE(SetPropValueByName(&Prvek, QString::fromLatin1(vlastnost), QString::fromUtf8(hodnota)))
            << vlastnost;
}

/// A stand with a category, a note of two lines (or none), a stand group
/// with its note and a storey with tending, thinning and regeneration
/// felling, two species lines of one abbreviation (the first of a mixture,
/// PROC_SOUS 100) with damages 3, 5, 3, and two planting lines.
TPorost &PostavPorost(TDilec &Dilec, const char *Por, const char *Kategorie, bool SPoznamkou)
{
    TPorost &porost = Novy<TPorost>(Dilec.PorostMN(), QString::fromLatin1(Por));
    Nastav(porost, {{"POR", Por}, {"LES_OBL", "16"}, {"MAJ_KOD", "12"}, {"MAJ_DRUH", "3"}, {"OLH_98", "2"},
                    {"SDR_POR", "A"}, {"PAS_OHR", "B"}});
    if (SPoznamkou)
        porost.POR_TEXT() = {QStringLiteral("Smrková tyčovina,"), QStringLiteral("příliš žluťoučký kůň")};
    Nastav(Novy<TKategorie1>(porost.Kategorie1MN(), QString::fromLatin1(Kategorie)), {{"KATEGORIE", Kategorie}});
    TPorostniSkupina &skupina = Novy<TPorostniSkupina>(porost.PorostniSkupinaMN(), QStringLiteral("1a"));
    Nastav(skupina, {{"PSK", "1a"}, {"LT", "4K9"}, {"SLT", "K"}, {"PSK_P", "2,5"}, {"PSK_P0", "2,6"},
                     {"PSK_TEXT", "Okraj poškozen větrem."}, {"HOSP_TVAR", "V"}, {"PRIB_VZD", "3"}});
    TEtaz &etaz = Novy<TEtaz>(skupina.EtazMN(), QStringLiteral("1"));
    // With HS set, the post rule of storeys fills the rotation and regeneration columns from the
    // management set where the writer left them empty. Values given here take precedence over it
    // and have to come back unchanged.
    Nastav(etaz, {{"ETAZ", "1"}, {"VEK", "45"}, {"HS", "245"}, {"ETAZ_PS", "2,5"}, {"ETAZ_PP", "2,5"}, {"ZAKM", "8"},
                  {"OBMYTI", "110"}, {"OBN_DOBA", "30"}, {"POC_OBNOVY", "90"}, {"MZDs", "25"},
                  {"PRO_P", "0,4"}, {"PRO_NAL", "2"}, {"PRO_POC", "1"}, {"TV_P", "1,5"}, {"TV_NAL", "1"},
                  {"TV_POC", "2"}, {"TO_P", "0,7"}, {"TO_NAL", "3"}, {"TO_DUVOD", "4"}});
    for (const char *jmeno : {"SM", "SMs"}) {
        TDrevina &drevina = Novy<TDrevina>(etaz.DrevinaMN(), QString::fromLatin1(jmeno));
        drevina.SetDR_ZKR(QStringLiteral("SM"));
        Nastav(drevina, {{"ZAST", "50"}, {"TLOUSTKA", "24"}, {"VYSKA", "19"}, {"DR_ZAS_CEL", "310"}, {"DR_TV", "40"},
                         {"DR_TO", "12"}, {"BON_A", "3"}, {"DR_PUVOD", "A"}});
    }
    // PROC_SOUS decides what is a mixture, not the name of the element: the line named SM gets 100
    // and the one named SMs gets 0, while both rows hold the abbreviation SM.
    TDrevina &prvni = *PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()).at(0);
    Nastav(prvni, {{"PROC_SOUS", "100"}, {"IMISE", "0/1"}});
    Nastav(*PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()).at(1), {{"PROC_SOUS", "0"}});
    for (const char *druh : {"3", "5", "3"}) {
        auto *poskozeni = new TPoskozeni;
        prvni.PoskozeniMN()->SetNextElement(poskozeni);
        Nastav(*poskozeni, {{"POSKOZ_D", druh}, {"POSKOZ_R", "2"}});
    }
    for (const char *dr : {"JD", "BK"}) {
        auto *zalesneni = new TZalesneni;
        etaz.ZalesneniMN()->SetNextElement(zalesneni);
        Nastav(*zalesneni, {{"ZAL_DR", dr}, {"ZAL_DR_P", "50"}, {"ZAL_P_st", "0,3"}, {"ZAL_DRUH", "2"}});
    }
    return porost;
}

/// Compartment 12: sub-compartments A and B, a stand in each (categories
/// "1" and "3", the second without a note), non-forest land number 3
/// twice, other land with categories and another area.
TOddeleni &PostavOddeleni(TLHC &Lhc)
{
    TOddeleni &odd = Novy<TOddeleni>(Lhc.OddeleniMN(), QStringLiteral("12"));
    odd.SetODD(12);
    TDilec &a = Novy<TDilec>(odd.DilecMN(), QStringLiteral("A"));
    a.SetDIL(QStringLiteral("A"));
    // The stand of sub-compartment A is kept because the land below is hung on it; the stand in B
    // gets none. One save thus has two non-forest lands, one other land and one other area to
    // write.
    TPorost &porost = PostavPorost(a, "1", "1", true);
    TDilec &b = Novy<TDilec>(odd.DilecMN(), QStringLiteral("B"));
    b.SetDIL(QStringLiteral("B"));
    PostavPorost(b, "2", "3", false);
    for (const char *jmeno : {"3", "3a"}) {
        TBezlesi &bezlesi = Novy<TBezlesi>(porost.BezlesiMN(), QString::fromLatin1(jmeno));
        bezlesi.SetBZL(3);
        Nastav(bezlesi, {{"BZL_P_st", "0,25"}, {"BZL_VYUZ", "louka"}, {"VYUZITI", "L"}});
    }
    TJinyPozemek &jiny = Novy<TJinyPozemek>(porost.JinyPozemekMN(), QStringLiteral("2"));
    jiny.SetJP(2);
    Nastav(jiny, {{"JP_P_st", "0,5"}, {"JP_PUPFL", "A"}, {"JP_VYUZ", "cesta"}});
    for (const char *ktg : {"10a", "32b"})
        Nastav(Novy<TKategorie1>(jiny.Kategorie1MN(), QString::fromLatin1(ktg)), {{"KATEGORIE", ktg}});
    TOstatni &ostatni = Novy<TOstatni>(porost.OstatniMN(), QStringLiteral("3"));
    ostatni.SetOP(3);
    Nastav(ostatni, {{"OST_P_st", "0,1"}, {"OST_VYUZ", "skládka"}});
    return odd;
}

class Ulozeni97 : public ::testing::Test
{
protected:
    // The body runs after the member initialisers, so the module and both headers already exist
    // when the classes are registered; the trees are built or read only later, in the tests.
    Ulozeni97() { RegisterLesOddClasses(); }

    Table &T(K Komponenta) { return *mOvr->Tabulka(Komponenta); }
    /// The rows of a stand table, each as "column=value" of the columns asked.
    QStringList Radky(const QString &Soubor, const QStringList &Sloupce) const
    {
        // A second database object reads the files beside the module, so a test sees what was
        // stored and not what a cursor holds. With no columns asked, each row still gives an empty
        // string, which is how Pocet() counts.
        QStringList radky;
        platform::data::Database data(QStringLiteral("DB"), mSlozky.Data());
        const auto t = data.openTable(Soubor);
        for (t->first(); !t->eof(); t->next()) {
            QStringList radek;
            for (const QString &sloupec : Sloupce)
                radek.append(sloupec + u'=' + t->asString(sloupec));
            radky.append(radek.join(u' '));
        }
        return radky;
    }
    int Pocet(const QString &Soubor) const { return int(Radky(Soubor, {}).size()); }
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message, Kind::Warning, Kind::Error}); }

    // The folders come before the module, whose initialiser opens its tables there, and are
    // destroyed after it has closed them. Keep this order when adding members.
    platform::ui::ScopedInteraction mUi;
    TSlozkyOvr97 mSlozky;
    std::unique_ptr<TOvr97> mOvr = std::make_unique<TOvr97>();
    TLHC mLhc;
    TLHC mNactene;
};

/// The stand tables a compartment fills.
const QStringList TabulkyOddeleni{"ODDELENI.DB", "DILEC.DB", "POROST.DB",  "POR_POZN.DB", "PREKRYV.DB",
                                  "BEZLESI.DB",  "PS.DB",    "PS_POZN.DB", "ETAZ.DB",     "DREVINA.DB",
                                  "NAVRH.DB",    "POSKOZ.DB", "JINE_POZ.DB", "OST_POZ.DB"};

} // namespace

TEST_F(Ulozeni97, ACompartmentLoadsBackAsItWasSavedButForTheDocumentedChanges)
{
    TOddeleni &odd = PostavOddeleni(mLhc);
    ASSERT_TRUE(UlozOddeleni_db(odd, *mOvr));
    EXPECT_EQ(S(Zpravy()), S({}));
    // The old module goes before the new one is built; a plain assignment would have two of them
    // open at once. The compartment is then read through cursors that took no part in the save.
    mOvr.reset();
    mOvr = std::make_unique<TOvr97>();
    TOddeleni *nactene = mOvr->NajdiANactiOddeleni_db(12).release();
    ASSERT_NE(nactene, nullptr);
    mNactene.OddeleniMN()->SetNextElement(nactene); // named in its set, as the unit holds it
    EXPECT_EQ(S(Zpravy()), S({}));

    // Each difference gives the path, the property and then the saved and the loaded value. The
    // list is compared whole, so one more difference fails the test.
    QStringList rozdily;
    TPorovnaniStromu jak;
    jak.Znacky = false; // a save gives new identifiers
    Porovnej(odd, *nactene, QStringLiteral("12"), rozdily, jak);
    // The load names a repeated non-forest land number "3a" and a species
    // line of a mixture (PROC_SOUS 100) by the abbreviation its row holds.
    EXPECT_EQ(S(rozdily), S({"12/DIL A/POR 1/BZL 3.Name: BZL 3 / BZL 3a",
                             "12/DIL A/POR 1/SKUP  1a/ETAZ  1 /DREV SM .Name: DREV SM  / DREV SOJ",
                             "12/DIL B/POR 2/SKUP  1a/ETAZ  1 /DREV SM .Name: DREV SM  / DREV SOJ"}));
    // The save dropped the repeated damage 3 from the tree; a stand without
    // a note comes back with one empty line.
    const auto poskozeni = [](TOddeleni &o) {
        TEtaz &etaz = *PrvkyMnoziny<TDilec>(o.DilecMN()).at(0)->AktualniPorost()->AktualniPorostniSkupina()->AktualniEtaz();
        QStringList druhy;
        for (TPoskozeni *p : PrvkyMnoziny<TPoskozeni>(PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()).at(0)->PoskozeniMN()))
            druhy.append(p->GetPropertyAsString(QStringLiteral("POSKOZ_D")));
        return druhy;
    };
    // The saved tree itself has lost the third damage, which is why the list of differences above
    // has no line for it.
    EXPECT_EQ(poskozeni(odd), (QStringList{"3", "5"}));
    EXPECT_EQ(poskozeni(*nactene), (QStringList{"3", "5"}));
    EXPECT_EQ(PrvkyMnoziny<TDilec>(nactene->DilecMN()).at(1)->AktualniPorost()->POR_TEXT(), QStringList{QString()});
}

TEST_F(Ulozeni97, EveryRowHangsOnItsParentsIdAndTheCountersPassEveryIdOfTheirTables)
{
    TOddeleni &odd = PostavOddeleni(mLhc);
    ASSERT_TRUE(UlozOddeleni_db(odd, *mOvr));
    // The save does not replace compartment 12 but appends its rows again, with IDs going on from
    // the counters: sub-compartments 1 and 2 are followed by 3 and 4 under compartment 2.
    ASSERT_TRUE(UlozOddeleni_db(odd, *mOvr)); // a second complete copy
    mOvr.reset();
    EXPECT_EQ(Radky("ODDELENI.DB", {"VAZBA", "ODD", "ID"}), (QStringList{"VAZBA=0 ODD=12 ID=1", "VAZBA=0 ODD=12 ID=2"}));
    EXPECT_EQ(Radky("DILEC.DB", {"VAZBA", "DIL", "ID"}),
              (QStringList{"VAZBA=1 DIL=A ID=1", "VAZBA=1 DIL=B ID=2", "VAZBA=2 DIL=A ID=3", "VAZBA=2 DIL=B ID=4"}));
    EXPECT_EQ(Radky("POROST.DB", {"VAZBA", "POR", "ID"}).mid(0, 2),
              (QStringList{"VAZBA=1 POR=1 ID=1", "VAZBA=2 POR=2 ID=2"}));
    // Damage rows: under the species row, no ID, the repeated kind 3 dropped.
    const QString drevina = Radky("DREVINA.DB", {"ID"}).at(0);
    EXPECT_EQ(Radky("POSKOZ.DB", {"Vazba", "Druh_poskozeni"}).mid(0, 2),
              (QStringList{"Vazba=1 Druh_poskozeni=3", "Vazba=1 Druh_poskozeni=5"}));
    EXPECT_EQ(drevina, QStringLiteral("ID=1"));
    // Two saves of two stands, each with two kinds of damage left on its first species: 2 x 2 x 2
    // rows.
    EXPECT_EQ(Pocet("POSKOZ.DB"), 8);

    // Each counter has passed the largest ID of its table.
    QMap<QString, qint64> citace;
    for (const QString &radek : Radky("ID.DB", {"Tabulka", "ID"})) {
        // In a row such as "Tabulka=DILEC ID=4", dropping the 8 characters of "Tabulka=" and the 3
        // of "ID=" leaves the counter's name and its number.
        const QStringList casti = radek.split(u' ');
        citace.insert(casti.at(0).mid(8), casti.at(1).mid(3).toLongLong());
    }
    for (const QString &tabulka : TabulkyOddeleni) {
        if (tabulka == u"POSKOZ.DB")
            continue;
        qint64 nejvyssi = 0;
        for (const QString &id : Radky(tabulka, {"ID"}))
            nejvyssi = std::max(nejvyssi, id.mid(3).toLongLong());
        // The counter is named after the table without .DB, for example DILEC. A missing counter
        // reads as 0 from the map and fails the first check, since the second one requires an ID
        // above 0.
        const QString citac = tabulka.chopped(3);
        EXPECT_GE(citace.value(citac), nejvyssi) << citac.toStdString();
        EXPECT_GT(nejvyssi, 0) << citac.toStdString();
    }
}

TEST_F(Ulozeni97, TheProposalRowsOfAStoreyFollowItsValues)
{
    struct Pripad
    {
        const char *popis;
        std::initializer_list<std::pair<const char *, const char *>> etaz;
        QStringList radky; // kind, species and area of each proposal row of the storey
    };
    // Kind 12 is the tending of the storey, with 000 in place of a species; 11 is thinning and 10
    // regeneration felling, with a row for each species. A count or an urgency alone is enough to
    // make rows, but an area of 0,0004 counts as none.
    const Pripad pripady[] = {
        {"nothing proposed", {}, {}},
        {"a tending count alone", {{"PRO_POC", "1"}}, {"12 000 0"}},
        {"a tending area under a thousandth", {{"PRO_P", "0,0004"}}, {}},
        {"a tending urgency alone", {{"PRO_NAL", " 2 "}}, {"12 000 0"}},
        {"thinning without felling: the first species carries the area",
         {{"TV_P", "1,5"}},
         {"11 SM 1.5", "11 BK 0"}},
        {"thinning and felling: every species row carries the areas",
         {{"TV_P", "1,5"}, {"TO_P", "0,7"}},
         {"11 SM 1.5", "10 SM 0.7", "11 BK 1.5", "10 BK 0.7"}},
        {"a felling urgency alone", {{"TO_NAL", "3"}}, {"10 SM 0", "10 BK 0"}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        TSlozkyOvr97 slozky;
        TOvr97 ovr;
        TLHC lhc;
        TOddeleni &odd = Novy<TOddeleni>(lhc.OddeleniMN(), QStringLiteral("1"));
        odd.SetODD(1);
        TPorost &porost = Novy<TPorost>(Novy<TDilec>(odd.DilecMN(), QStringLiteral("a")).PorostMN(), QStringLiteral("1"));
        TEtaz &etaz = Novy<TEtaz>(Novy<TPorostniSkupina>(porost.PorostniSkupinaMN(), QStringLiteral("1")).EtazMN(),
                                  QStringLiteral("1"));
        Nastav(etaz, p.etaz);
        for (const char *zkratka : {"SM", "BK"})
            Novy<TDrevina>(etaz.DrevinaMN(), QString::fromLatin1(zkratka)).SetDR_ZKR(QString::fromLatin1(zkratka));
        ASSERT_TRUE(UlozOddeleni_db(odd, ovr));
        // This cursor follows the current storey and shows its proposals of all kinds together,
        // while TB_NAVRH and TB_TEZOB are limited to their own. The area is printed with a point,
        // so the 1,5 set above is expected as 1.5.
        Table &navrhy = *ovr.Tabulka(K::Tb_navrh1);
        QStringList radky;
        for (navrhy.first(); !navrhy.eof(); navrhy.next())
            radky.append(navrhy.asString(u"N_Druh_vykonu") + u' ' + navrhy.asString(u"N_Zkratka_dreviny").trimmed() + u' '
                         + QString::number(navrhy.asFloat(u"N_Plocha")));
        EXPECT_EQ(S(radky), S(p.radky));
    }
}

TEST_F(Ulozeni97, AFailedSaveSaysWhereLeavesTheTablesAsTheyWereAndTheSpeciesRulesWorkAfterIt)
{
    ASSERT_TRUE(UlozOddeleni_db(PostavOddeleni(mLhc), *mOvr));
    QMap<QString, int> pocty;
    for (const QString &tabulka : TabulkyOddeleni)
        pocty.insert(tabulka, Pocet(tabulka));

    TLHC druhy;
    TOddeleni &odd = PostavOddeleni(druhy);
    (void)T(K::TB_PS_POZN).setHook(Table::Event::BeforePost, [](Table &t) {
        // The rule list has no entry for TB_PS_POZN, so setting this hook and emptying it
        // afterwards takes no rule of the module away.
        if (t.state() == Table::State::Insert)
            throw std::runtime_error("disk je plný");
    });
    // The save reports the failure by a message and false; the exception does not get out.
    EXPECT_FALSE(UlozOddeleni_db(odd, *mOvr));
    EXPECT_EQ(S(Zpravy()),
              "Oddělení 12 nebylo uloženo, chyba v tabulce PS_POZN.DB: disk je plný");
    (void)T(K::TB_PS_POZN).setHook(Table::Event::BeforePost, {});
    for (const QString &tabulka : TabulkyOddeleni)
        EXPECT_EQ(Pocet(tabulka), pocty.value(tabulka)) << tabulka.toStdString();

    // A species posted into a storey with a tending row starts its own.
    Table &etaz = T(K::TB_ETAZ);
    etaz.first();
    // Moving to a storey runs none of the rules that limit the proposal views. The ranges are set
    // here before the count, which could otherwise belong to another storey.
    mOvr->NastavRozsahyNavrhu();
    const int vychovne = T(K::TB_NAVRH).recordCount();
    // PoPostuDreviny starts a row only in a view that already has some; with an empty view the
    // count below could not grow.
    ASSERT_GT(vychovne, 0);
    Table &dreviny = T(K::TB_DR);
    dreviny.append();
    dreviny.setValue(u"DR_ZKR", QStringLiteral("JD"));
    dreviny.setValue(u"ID", 9999);
    // Posting runs the species rule that a save goes without. JD gives the storey more species
    // than the view has rows, so one row is added; had the failed save left the rules detached,
    // the count would stay.
    dreviny.post();
    EXPECT_EQ(T(K::TB_NAVRH).recordCount(), vychovne + 1);
}

TEST_F(Ulozeni97, ANonForestLandThatDoesNotFitIsToldAndTheSaveGoesOn)
{
    TOddeleni &odd = PostavOddeleni(mLhc);
    TDilec &dilec = *PrvkyMnoziny<TDilec>(odd.DilecMN()).at(0);
    TBezlesi &bezlesi = *PrvkyMnoziny<TBezlesi>(PrvkyMnoziny<TPorost>(dilec.PorostMN()).at(0)->BezlesiMN()).at(0);
    Nastav(bezlesi, {{"BZL_VYUZ", "louka u potoka s olšemi a vrbami na břehu"}});
    EXPECT_TRUE(UlozOddeleni_db(odd, *mOvr));
    EXPECT_EQ(S(Zpravy()), "Chyba při ukládání bezlesí : " + bezlesi.GetPropertyAsString("CeleOznaceni").toStdString());
    mOvr.reset();
    // The row that remains is that of the second land with number 3, whose text is still louka.
    // The refused row is left out whole, not stored with its text cut.
    EXPECT_EQ(Radky("BEZLESI.DB", {"BZL", "BZL_VYUZ"}), QStringList{"BZL=3 BZL_VYUZ=louka"});
    EXPECT_EQ(Pocet("JINE_POZ.DB"), 1);
}

TEST_F(Ulozeni97, TheHeaderIsWrittenIntoTheCurrentRowAndAnOlderTableEndsItsVolumesWhereItLacksOne)
{
    struct Pripad
    {
        QStringList bez; // columns the table lacks
        QVariant puvod;  // its Puv_Dat
        QString etat;    // ETAT_TO, ETAT_TV, ETAT written
        QString puvodDat;
    };
    // The volumes are written in the order ETAT_TO, ETAT_TV, ETAT and end at the first column the
    // table lacks. Without ETAT_TV the row gets 50 and ETAT stays empty although its column
    // exists; without ETAT_TO none is written.
    for (const Pripad &p : {Pripad{{}, "LHP160", "50 60 110", "LHP160"}, Pripad{{"ETAT_TV"}, QVariant(), "50  ", "ZORVAN 97"},
                            Pripad{{"ETAT_TO"}, "0", "  ", "ZORVAN 97"}}) {
        SCOPED_TRACE(p.bez.join(u',').toStdString());
        TSlozkyOvr97 slozky;
        platform::data::Database(QStringLiteral("DB"), slozky.Data()).emptyTable(QStringLiteral("LHC.DB"));
        slozky.Radek(QStringLiteral("LHC.DB"), {{"ID", 1}, {"Puv_Dat", p.puvod}});
        slozky.BezSloupcu(QStringLiteral("LHC.DB"), p.bez);
        TLHC lhc;
        Nastav(lhc, {{"LHC_KOD", "512007"}, {"LHC_NAZ", "Horní Ves"}, {"LHP_OD", "2021"}, {"LHP_DO", "2030"},
                     {"ETAT_TO", "50"}, {"ETAT_TV", "60"}, {"ETAT", "110"}});
        {
            // The block closes the module before the table is read back. The cursor is put on the
            // first row because the save fills the row that is current.
            TOvr97 ovr;
            ovr.Tabulka(K::TB_LHC)->first();
            UlozLHC_db(lhc, ovr);
        }
        // Nastav() gave no origin: the save takes it from Puv_Dat of the row into the element,
        // with ZORVAN 97 for an unset one or 0.
        EXPECT_EQ(lhc.GetPropertyAsString(QStringLiteral("PUVOD_DAT")), p.puvodDat);
        platform::data::Database data(QStringLiteral("DB"), slozky.Data());
        const auto t = data.openTable(QStringLiteral("LHC.DB"));
        EXPECT_EQ(t->asString(u"LHC_KOD") + u' ' + t->asString(u"LHC_NAZ") + u' ' + t->asString(u"LHP_DO"),
                  QStringLiteral("512007 Horní Ves 2030"));
        QStringList etat;
        for (const QString sloupec : {"ETAT_TO", "ETAT_TV", "ETAT"})
            etat.append(t->hasField(sloupec) ? t->asString(sloupec) : QString());
        EXPECT_EQ(etat.join(u' ').toStdString(), p.etat.toStdString());
    }
}

TEST_F(Ulozeni97, TheCodeListsReplaceTheirTablesAndARefusedRowLeavesTheTableAsItWas)
{
    TCiselNexor ciselniky;
    for (const char *jmeno : {"Adam", "Bedřich", "Cyril"}) {
        auto *olh = new TOLH;
        ciselniky.OLHMN()->SetNextElement(olh);
        Nastav(*olh, {{"JMENO", jmeno}, {"KOD", "4711"}, {"CIS_LIC", "L-1"}});
    }
    // Code 7 comes twice and is stored once, without an error, unlike the repeated management set
    // below.
    for (const char *kod : {"7", "8", "7"}) {
        auto *majetek = new Tmajetky;
        ciselniky.MajetkyMN()->SetNextElement(majetek);
        Nastav(*majetek, {{"MAJ_KOD_C", kod}, {"MAJ_DRUH_C", "1"}, {"MAJ_NAZ_C", kod}});
    }
    auto *revir = new TOrgUr;
    ciselniky.OrgUr2MN()->SetNextElement(revir);
    Nastav(*revir, {{"Kod", "3"}, {"Popis", "Revír Skály"}});
    const auto hs = [&](const char *cislo) {
        auto *soubor = new TCisHs;
        ciselniky.CisHsMN()->SetNextElement(soubor);
        Nastav(*soubor, {{"CISLO_HS", cislo}, {"NAZEV_HS", "smrkový"}, {"OBMYTI", "110"}, {"MZD", "25"}});
    };
    hs("245");
    mOvr.reset();
    // The old row is written while no module of this test is open. The list for ORGUR1.DB stays
    // empty in ciselniky, so the save has to clear this row and not just add new ones.
    mSlozky.Radek(QStringLiteral("ORGUR1.DB"), {{"KOD", 1}, {"POPIS", "stará správa"}});
    mOvr = std::make_unique<TOvr97>();
    UlozCiselniky_db(ciselniky, *mOvr);
    const auto radky = [&](K komponenta, const QStringList &sloupce) {
        QStringList vysledek;
        Table &t = mOvr->OtevriTabulku(komponenta);
        for (t.first(); !t.eof(); t.next()) {
            QStringList radek;
            for (const QString &sloupec : sloupce)
                radek.append(t.asString(sloupec));
            vysledek.append(radek.join(u'|'));
        }
        return vysledek;
    };
    // Kod is a running number from 0, not the property KOD: that one, 4711, goes into ICO_RC.
    EXPECT_EQ(radky(K::TB_OLH, {"Kod", "POPIS", "ICO_RC", "CIS_LIC"}),
              (QStringList{"0|Adam|4711|L-1", "1|Bedřich|4711|L-1", "2|Cyril|4711|L-1"}));
    EXPECT_EQ(radky(K::TB_Majetky, {"MAJ_KOD", "MAJ_NAZ"}), (QStringList{"7|7", "8|8"}));
    EXPECT_EQ(radky(K::TB_OrgUr1, {"KOD"}), QStringList());
    EXPECT_EQ(radky(K::TB_OrgUr2, {"KOD", "POPIS"}), QStringList{"3|Revír Skály"});
    EXPECT_EQ(radky(K::TB_HS, {"CISLO_HS", "OBMYTI", "POD_MEL_DR"}), QStringList{"245|110|25"});

    // A management set listed twice breaks the table's key: it keeps its rows.
    hs("300");
    hs("300");
    // The list is now 245, 300, 300. Here the exception reaches the caller, unlike in the save of
    // a compartment, and the first 300 does not stay behind either.
    EXPECT_ANY_THROW(UlozCiselniky_db(ciselniky, *mOvr));
    EXPECT_EQ(radky(K::TB_HS, {"CISLO_HS"}), QStringList{"245"});
}

TEST_F(Ulozeni97, DeletingEveryCompartmentEmptiesItsTablesAndKeepsTheCounters)
{
    ASSERT_TRUE(UlozOddeleni_db(PostavOddeleni(mLhc), *mOvr));
    // The set's current compartment is the one just built, so the second save doubles its rows and
    // the deletion has to work through two compartments.
    ASSERT_TRUE(UlozOddeleni_db(*mLhc.OddeleniMN()->Oddeleni(), *mOvr));
    const QStringList citace = Radky("ID.DB", {"Tabulka", "ID"});
    mOvr->SmazVsechnaOddeleni();
    mOvr.reset();
    for (const QString &tabulka : TabulkyOddeleni)
        EXPECT_EQ(Pocet(tabulka), 0) << tabulka.toStdString();
    // The counters must not move back: IDs given after the deletion then go on above the old ones.
    EXPECT_EQ(Radky("ID.DB", {"Tabulka", "ID"}), citace);
    // The header is no row below a compartment and stays.
    EXPECT_EQ(Pocet("LHC.DB"), 1);
}
