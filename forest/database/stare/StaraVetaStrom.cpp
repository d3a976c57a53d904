/*
 * Builds the element tree of one compartment from consecutive old-plan records, and fills the unit
 * header from a single record. NactiOddeleni_LHP makes the compartment and hands it to TNacitani,
 * whose methods nest as the tree does: Dilec calls Porost, that EtazSkupina, that
 * DrevinaZalesneni. They share one reader, which only Dalsi moves, and their loops run while the
 * current record still belongs to the element being filled. Fields reach the elements through
 * tables of property name, field number and conversion. Failures caught in these methods are
 * reported and the reading goes on with a later record or element.
 */
#include "forest/database/stare/StaraVetaStrom.h"

#include "forest/database/ciselniky/CislaDrevin.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Database.h"
#include "platform/data/Record.h"
#include "platform/data/Table.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/PathResolver.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QDate>
#include <QDir>

#include <span>

namespace {

using TCtenar = TUnivStareLHPSoubor;

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

/// The value of a field: the number its digits spell, 0 without digits.
qint32 Cislo(const TCtenar &Ctenar, int Pole)
{
    return TextNaCislo(Ctenar.D(Pole));
}

/// A field of hundredths of a hectare in hectares.
double Setiny(const TCtenar &Ctenar, int Pole)
{
    return Cislo(Ctenar, Pole) / 100.0;
}

void Nastav(TElement &Prvek, const char *Vlastnost, const QVariant &Hodnota)
{
    NastavVlastnost(Prvek, VlastnostTridy(Prvek.ClassType(), Vlastnost), Hodnota);
}

QVariant Hodnota(TElement &Prvek, const char *Vlastnost)
{
    return HodnotaVlastnosti(Prvek, VlastnostTridy(Prvek.ClassType(), Vlastnost));
}

/// How a property takes its value: the field's text, its number, its
/// hundredths, or a fixed text.
enum class TPrevod { Text, Cislo, Setiny, Pevne };

// One line of a filling table. Pevne rows carry their value in Pevne and leave Pole at 0; the
// other kinds read field Pole and leave Pevne null.
struct TVlastnostZPole
{
    const char *Vlastnost;
    int Pole;
    TPrevod Prevod;
    const char *Pevne = nullptr;
};

// Applies the table from top to bottom to the reader's current record and does not move the
// reader, so the moment of the call decides which record supplies the values.
void Napln(TElement &Prvek, const TCtenar &Ctenar, std::span<const TVlastnostZPole> Tabulka)
{
    for (const TVlastnostZPole &v : Tabulka) {
        switch (v.Prevod) {
        case TPrevod::Text:
            Nastav(Prvek, v.Vlastnost, Ctenar.D(v.Pole));
            break;
        case TPrevod::Cislo:
            Nastav(Prvek, v.Vlastnost, qint64(Cislo(Ctenar, v.Pole)));
            break;
        case TPrevod::Setiny:
            Nastav(Prvek, v.Vlastnost, Setiny(Ctenar, v.Pole));
            break;
        case TPrevod::Pevne:
            Nastav(Prvek, v.Vlastnost, QString::fromLatin1(v.Pevne));
            break;
        }
    }
}

constexpr TVlastnostZPole PolePorostu[] = {
    {"PAS_OHR", 14, TPrevod::Text},       {"KATEG_ST", 9, TPrevod::Text},     {"TER_SK_POR_ST", 13, TPrevod::Text},
    {"DRUH_POZ", 0, TPrevod::Pevne, "10"}, {"SDR_POR", 0, TPrevod::Pevne, "N"},
};

// D17 goes into the three areas alike: digits 0250 set PSK_P, PSK_P0 and PSK_V to 2.5 ha. LT has
// to be filled before EtazSkupina cuts SLT out of it.
constexpr TVlastnostZPole PoleSkupiny[] = {
    {"LT", 21, TPrevod::Text},     {"PRIB_VZD", 60, TPrevod::Cislo}, {"TER_TYP", 38, TPrevod::Text},
    {"Terenni_skupina", 13, TPrevod::Text}, {"PSK_P", 17, TPrevod::Setiny}, {"PSK_P0", 17, TPrevod::Setiny},
    {"PSK_V", 17, TPrevod::Setiny},
};

// Taken once, from the first record of the group, because the storey is filled before the species
// loop starts. D38 is stored here as a number, in the group as text.
constexpr TVlastnostZPole PoleEtaze[] = {
    {"VEK", 18, TPrevod::Cislo},        {"ETAZ_PP", 17, TPrevod::Setiny},   {"ETAZ_PS", 17, TPrevod::Setiny},
    {"ZAKM", 22, TPrevod::Cislo},       {"ZP_TEZ_ST", 37, TPrevod::Cislo}, {"TER_TYP_ST", 38, TPrevod::Cislo},
    {"NALEH_ST", 46, TPrevod::Cislo},   {"M_Z_ZASOBY", 62, TPrevod::Cislo}, {"HOSP_TV", 0, TPrevod::Pevne, "V"},
};

// A species line in three parts: DR_ZAS_HA and N_ObjemHaTV are computed
// between them.
constexpr TVlastnostZPole PoleDreviny[] = {
    {"DR_ZKR", 23, TPrevod::Text},  {"ZAST", 24, TPrevod::Cislo},       {"TLOUSTKA", 27, TPrevod::Cislo},
    {"VYSKA", 26, TPrevod::Cislo},  {"BON_A", 28, TPrevod::Cislo},      {"ZAS_TAB_HA", 30, TPrevod::Cislo},
    {"DR_ZAS_CEL", 32, TPrevod::Cislo},
};
// Holds N_ProcentoTV, so this table has to be applied before N_ObjemHaTV is computed.
constexpr TVlastnostZPole PoleDrevinyTezby[] = {
    {"POCET_KMENU", 0, TPrevod::Pevne, "0"}, {"VYCETNI_ZAKLADNA", 0, TPrevod::Pevne, "0"},
    // The site index also as the genetic class: kept as the older programs did.
    {"GEN_KLAS", 28, TPrevod::Text},         {"IMISE", 61, TPrevod::Text},
    {"DR_KVAL", 45, TPrevod::Text},          {"PLOCHA_DREVINY", 25, TPrevod::Setiny},
    {"ZPZADZAS", 0, TPrevod::Pevne, "8"},    {"DR_TV", 44, TPrevod::Cislo},
    {"N_ProcentoTV", 43, TPrevod::Cislo},
};
constexpr TVlastnostZPole PoleDrevinyObnovy[] = {
    {"ZpZadTV", 0, TPrevod::Pevne, "3"},
    {"DR_TO", 40, TPrevod::Cislo},
    {"ZpZadTO", 0, TPrevod::Pevne, "1"},
};

/// The three planting slots: numeric species code, kind, area.
struct TSlotZalesneni
{
    // Field numbers, not values: the first slot reads D48, D49 and D50.
    int Drevina, Druh, Plocha;
};
constexpr TSlotZalesneni SlotyZalesneni[] = {{48, 49, 50}, {51, 52, 53}, {54, 55, 56}};

/// The two damage slots: kind and degree in tens of per cent.
struct TSlotPoskozeni
{
    int Druh, Stupen;
    const char *Prubeh;
};
constexpr TSlotPoskozeni SlotyPoskozeni[] = {{33, 34, "Z lhp načítám 1.poskozeni  "},
                                             {35, 36, "Z lhp načítám 2.poskozeni  "}};

/// The owner of a record: the kind of ownership and the owner code.
struct TMajitel
{
    qint32 Druh = 0;
    QString Kod;
};

// The hundreds of D10 give the kind, the rest begins the code, and D31 times 100 is appended as
// text: D10 = 312 and D31 = 7 give kind 3 and code "12700". Nothing is padded, so D10 = 305 with
// the same D31 gives "5700".
TMajitel Majitel(const TCtenar &Ctenar)
{
    const qint32 d10 = Cislo(Ctenar, 10);
    return {d10 / 100, QString::number(d10 % 100) + QString::number(Cislo(Ctenar, 31) * 100)};
}

// Compares with what NaplnPorost stored, so it is of use only once the stand has been filled.
bool PatriMajiteli(TPorost &Porost, const TMajitel &Majitel)
{
    return Hodnota(Porost, "MAJ_KOD").toString() == Majitel.Kod && Hodnota(Porost, "MAJ_DRUH").toInt() == Majitel.Druh;
}

/// A stand-group designation as the records are compared by it.
QString KlicSkupiny(const QString &Oznaceni)
{
    return BezMezer(UpravCastOznaceniBezNuly(Oznaceni));
}

/// Reads one compartment; every Next of the load goes through Dalsi, so
/// that a failure handler can tell whether the records moved on.
class TNacitani
{
public:
    TNacitani(TCtenar &Ctenar, platform::ui::Progress *Prubeh, TOddeleni &Oddeleni)
        : mC(Ctenar), mPrubeh(Prubeh), mOddeleni(Oddeleni)
    {
    }

    // Eof is tested first, so no field is asked for past the last record. D7 is compared as a
    // number, which makes "007" and "7" the same compartment.
    [[nodiscard]] bool VOddeleni() const { return !mC.Eof() && Cislo(mC, 7) == mOddeleni.ODD(); }
    void Dilec();

private:
    // This test and VeSkupine include the test of the level above, so a letter or designation
    // repeated in the next compartment does not carry a loop over the border.
    [[nodiscard]] bool VDilci(const QString &Dil) const { return VOddeleni() && mC.D(8) == Dil; }
    [[nodiscard]] bool VeSkupine(const QString &Dil, TPorostniSkupina &Skupina) const
    {
        return VDilci(Dil) && KlicSkupiny(Skupina.PSK()) == KlicSkupiny(mC.D(16));
    }
    void Dalsi()
    {
        mC.Next();
        ++mPrecteno;
    }
    /// After a failure: a message, and the record skipped when nothing
    /// was read since `Pred`, so that the load always goes on.
    void PoChybe(const QString &Text, qint64 Pred)
    {
        Zprava(Text);
        if (mPrecteno == Pred)
            Dalsi();
    }
    /// Passes over the records of the sub-compartment.
    void PreskocDilec(const QString &Dil)
    {
        while (VDilci(Dil))
            Dalsi();
    }
    void Ukaz(const QString &Text) const { ZobrazPrubeh(Text, mPrubeh); }

    void Porost(TDilec &Dilec);
    void NaplnPorost(TPorost &Porost);
    void EtazSkupina(TPorost &Porost, const QString &Dil);
    void DrevinaZalesneni(TEtaz &Etaz, TPorostniSkupina &Skupina, const QString &Dil);
    void Drevina(TEtaz &Etaz);
    void Zalesneni(TEtaz &Etaz);
    void Poskozeni(TDrevina &Drevina);

    TCtenar &mC;
    platform::ui::Progress *mPrubeh;
    TOddeleni &mOddeleni;
    // Only differences matter: a method notes the count on entry and compares later to see whether
    // a record was used up.
    qint64 mPrecteno = 0;
};

void TNacitani::Dilec()
{
    const QString dil = mC.D(8);
    TDilecMN *dilce = mOddeleni.DilecMN();
    dilce->SetNovyPrvek(dil);
    TDilec *dilec = dilce->Dilec();
    if (!dilec) {
        // The letter came back after another one: its records are passed
        // over, so that the load goes on.
        Zprava(QStringLiteral("nelze přidat stejný dílec"));
        PreskocDilec(dil);
        return;
    }
    dilec->SetDIL(dil);
    // An exception that Porost lets through, such as one from showing its progress text, gives up
    // the rest of the sub-compartment; what was already read stays in the tree.
    try {
        while (VDilci(dil))
            Porost(*dilec);
    } catch (const std::exception &) {
        Zprava(QStringLiteral(" Bacha Bacha"));
        PreskocDilec(dil);
    }
}

// Makes a new stand in the sub-compartment and reads the records of its owner into it. With owners
// A, B, A the first call makes A's stand and stops at B; the second makes B's stand, then finds
// A's again and goes on filling that one.
void TNacitani::Porost(TDilec &Dilec)
{
    const qint64 zacatek = mPrecteno;
    TPorostMN *porosty = Dilec.PorostMN();
    const QString pismeno = PrvniVolnePismeno(*porosty);
    porosty->SetNovyPrvekVzdy(pismeno);
    TPorost *porost = porosty->Porost();
    if (!porost) {
        Zprava(QStringLiteral(" bacha porost je nil"));
        PreskocDilec(Dilec.DIL());
        return;
    }
    porost->SetPOR(pismeno);
    try {
        NaplnPorost(*porost);
    } catch (const std::exception &) {
        Zprava(QStringLiteral(" bacha plnění NactiPorost_LHP"));
    }
    try {
        if (const TOwPopisText *popis = mC.Popis())
            porost->POR_TEXT().append(popis->RadkyPorostu());
    } catch (const std::exception &) {
        Zprava(QStringLiteral(" bacha plnění textu dle TLH."));
    }
    Ukaz(QStringLiteral("Z lhp načítám porost   ") + TNazvyLesOdd::CeleOznaceni(*porost));

    // Nothing has been read since `zacatek`, so the two counts are equal here. When PoChybe skips
    // a record, the check at the end sees a changed count and does not skip a second one.
    const qint64 pred = mPrecteno;
    try {
        while (!mC.Eof()) {
            TPorost *aktualni = porosty->Porost();
            if (!aktualni || !PatriMajiteli(*aktualni, Majitel(mC)) || mC.D(8) != Dilec.DIL()
                || Cislo(mC, 7) != mOddeleni.ODD())
                break;
            EtazSkupina(*aktualni, Dilec.DIL());
            if (mC.Eof() || PatriMajiteli(*aktualni, Majitel(mC)))
                continue;
            // A later run of an owner goes on in the stand made for it.
            const TMajitel majitel = Majitel(mC);
            // Looks among the stands already made in this sub-compartment. An owner without one
            // ends the call; if the letter is still the same, Dilec calls Porost again to make
            // that stand.
            TPorost *jeho = nullptr;
            for (TPorost *p : PrvkyMnoziny<TPorost>(porosty))
                if (PatriMajiteli(*p, majitel))
                    jeho = p;
            if (!jeho)
                break;
            porosty->SetAktualniPrvek(jeho);
        }
    } catch (const std::exception &) {
        PoChybe(QStringLiteral(" bacha cyklus NactiPorost_LHP"), pred);
    }
    // A stand that could not be filled takes no record; its record is
    // passed over, so that the next stand does not stop at it again.
    if (mPrecteno == zacatek)
        Dalsi();
}

void TNacitani::NaplnPorost(TPorost &Porost)
{
    Napln(Porost, mC, PolePorostu);
    const TMajitel majitel = Majitel(mC);
    Nastav(Porost, "DRUH_UZIV_ST", majitel.Druh);
    Nastav(Porost, "MAJ_DRUH", majitel.Druh);
    Nastav(Porost, "MAJ_KOD", majitel.Kod);
    TOrg_UrovenMN *urovne = Porost.Org_UrovenMN();
    // Fills up to two levels: D6 is added only to an empty set, D64 only while there are fewer
    // than two.
    for (const int pole : {6, 64}) {
        if (urovne->PocetPrvku() >= (pole == 6 ? 1 : 2))
            continue;
        urovne->SetNovyPrvek(mC.D(pole));
        Nastav(*urovne->Org_Uroven(), "ORG_UROVEN", Cislo(mC, pole));
    }
    TKategorie1MN *kategorie = Porost.Kategorie1MN();
    kategorie->SetNovyPrvek(mC.D(9));
    if (TKategorie1 *kategorie1 = kategorie->Kategorie1())
        Nastav(*kategorie1, "KATEGORIE", mC.D(9));
}

void TNacitani::EtazSkupina(TPorost &Porost, const QString &Dil)
{
    const QString oznaceni = UpravCastOznaceniBezNuly(mC.D(16));
    TPorostniSkupinaMN *skupiny = Porost.PorostniSkupinaMN();
    skupiny->SetNovyPrvek(oznaceni);
    TPorostniSkupina *skupina = skupiny->PorostniSkupina();
    if (!skupina) {
        Zprava(TNazvyLesOdd::CeleOznaceni(Porost) + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny.")
               + mC.D(16));
        // Steps over one record only; if the next one has the same designation, the caller comes
        // back here and it is reported in turn.
        Dalsi();
        return;
    }
    const qint64 pred = mPrecteno;
    try {
        // PSK has to be set before the loop below, because VeSkupine compares the records with it.
        Nastav(*skupina, "PSK", oznaceni);
        Napln(*skupina, mC, PoleSkupiny);
        Nastav(*skupina, "SLT", Hodnota(*skupina, "LT").toString().left(2));
        Ukaz(QStringLiteral("Z lhp načítám porSkup    ") + TNazvyLesOdd::CeleOznaceni(*skupina));

        TEtazMN *etaze = skupina->EtazMN();
        etaze->SetNovyPrvek(oznaceni);
        TEtaz &etaz = *etaze->Etaz();
        Nastav(etaz, "ETAZ", oznaceni);
        Napln(etaz, mC, PoleEtaze);
        // D19 = 451 and D59 = 2 give 2451.
        Nastav(etaz, "HS", Cislo(mC, 19) + 1000 * Cislo(mC, 59));
        // D20 packs two numbers, the last two digits being OBN_DOBA: 11030 gives OBMYTI 110 and
        // OBN_DOBA 30.
        Nastav(etaz, "OBMYTI", Cislo(mC, 20) / 100);
        Nastav(etaz, "OBN_DOBA", Cislo(mC, 20) % 100);
        Ukaz(QStringLiteral("Z lhp načítám etáž      ") + TNazvyLesOdd::CeleOznaceni(etaz));

        // DrevinaZalesneni uses up at least one record per call, also after a failure it reports,
        // so the loop comes to an end.
        while (VeSkupine(Dil, *skupina))
            DrevinaZalesneni(etaz, *skupina, Dil);
        DopoctiZAL_DR_PzPloch(*etaz.ZalesneniMN());
    } catch (const std::exception &) {
        PoChybe(QStringLiteral(" bacha NactiEtazSkupina"), pred);
    }
}

/// Adds a record's area to a storey total; a total that is not 0 takes the
/// record's urgency, and urgency "3" is the first of two interventions.
void PridejDoCelku(TEtaz &Etaz, const char *Plocha, const char *Nalehavost, const char *Pocet, double Pridavek,
                   const QString &D46)
{
    // Areas 0.40 and 0.25 from two records add up to 0.65. Once the total is not 0, the urgency
    // and the count are written again with each record, so the last one decides them. An urgency
    // "3" becomes "1" with a count of 2; another value is kept with a count of 1.
    const double celek = Hodnota(Etaz, Plocha).toDouble() + Pridavek;
    Nastav(Etaz, Plocha, celek);
    // Three decimals tell hundredths of a hectare from the rounding error of summed doubles.
    if (ShodaNaDesetinnaMista(celek, 0.0, 3))
        return;
    const bool dva = BezMezer(D46) == u"3";
    Nastav(Etaz, Nalehavost, dva ? QStringLiteral("1") : D46);
    Nastav(Etaz, Pocet, dva ? 2 : 1);
}

// Uses up one record in a storey with an age, and the remaining records of the group in one
// without. `krok` only serves the failure message, which names the step reached.
void TNacitani::DrevinaZalesneni(TEtaz &Etaz, TPorostniSkupina &Skupina, const QString &Dil)
{
    const qint64 pred = mPrecteno;
    int krok = 0;
    try {
        if (Hodnota(Etaz, "VEK").toInt() <= 0) {
            // A storey without an age: its records carry planting and
            // tending only.
            while (VeSkupine(Dil, Skupina)) {
                krok = 1;
                Zalesneni(Etaz);
                krok = 2;
                PridejDoCelku(Etaz, "PRO_P", "PRO_NAL", "PRO_POC", Setiny(mC, 47), mC.D(46));
                krok = 3;
                Dalsi();
            }
            return;
        }
        krok = 4;
        Drevina(Etaz);
        krok = 5;
        PridejDoCelku(Etaz, "PRO_P", "PRO_NAL", "PRO_POC", Setiny(mC, 47), mC.D(46));
        PridejDoCelku(Etaz, "TV_P", "TV_NAL", "TV_POC", Setiny(mC, 42), mC.D(46));
        // TO_P is added up here and not through PridejDoCelku: no count is stored, D46 is taken
        // over unchanged even when it is "3", and TO_DUVOD gets a fixed value.
        const double obnova = Hodnota(Etaz, "TO_P").toDouble() + Setiny(mC, 39);
        Nastav(Etaz, "TO_P", obnova);
        if (!ShodaNaDesetinnaMista(obnova, 0.0, 3)) {
            Nastav(Etaz, "TO_NAL", mC.D(46));
            Nastav(Etaz, "TO_DUVOD", QStringLiteral("1"));
        }
        krok = 6;
        Zalesneni(Etaz);
        krok = 7;
        // Damage hangs on the species line of this same record, so Drevina must have run and the
        // reader must not have moved yet.
        Poskozeni(*Etaz.AktualniDrevina());
        krok = 8;
        Dalsi();
    } catch (const std::exception &) {
        PoChybe(QStringLiteral(" bacha NactiDrevinaZalesneni chyb=") + QString::number(krok), pred);
    }
}

void TNacitani::Drevina(TEtaz &Etaz)
{
    TDrevinaMN *dreviny = Etaz.DrevinaMN();
    dreviny->SetNovyPrvekVzdy(mC.D(23).trimmed());
    TDrevina &drevina = *dreviny->Drevina();
    Napln(drevina, mC, PoleDreviny);
    const qint32 plocha = Cislo(mC, 17);
    // D17 is in hundredths of a hectare, hence the factor 100: D32 = 450 on D17 = 250 (2.5 ha)
    // gives 180 per hectare. An area of 0 gives 0 and avoids the division.
    Nastav(drevina, "DR_ZAS_HA",
           plocha <= 0 ? 0 : platform::text::roundHalfEvenToInt32(double(Cislo(mC, 32)) / plocha * 100.0));
    Napln(drevina, mC, PoleDrevinyTezby);
    // A percentage of DR_ZAS_HA: 180 with N_ProcentoTV 15 gives 27. Halves go to the even
    // neighbour, so 22.5 becomes 22.
    Nastav(drevina, "N_ObjemHaTV",
           platform::text::roundHalfEvenToInt32(Hodnota(drevina, "DR_ZAS_HA").toDouble()
                                                * Hodnota(drevina, "N_ProcentoTV").toDouble() / 100.0));
    Napln(drevina, mC, PoleDrevinyObnovy);
    Ukaz(QStringLiteral("Z lhp načítám drevinu  ") + TNazvyLesOdd::CeleOznaceni(drevina));
}

void TNacitani::Zalesneni(TEtaz &Etaz)
{
    TZalesneniMN *zalesneni = Etaz.ZalesneniMN();
    for (const TSlotZalesneni &slot : SlotyZalesneni) {
        // Code 0 marks an unused slot; the slots are independent, so a later one may still be
        // filled.
        const qint32 cislo = Cislo(mC, slot.Drevina);
        if (cislo == 0)
            continue;
        const QString zkratka = ZkratkaDrevinyZCisla(cislo);
        zalesneni->SetNovyPrvekVzdy(zkratka);
        TZalesneni &radek = *zalesneni->Zalesneni();
        Nastav(radek, "ZAL_DR", zkratka);
        Nastav(radek, "ZAL_DRUH", mC.D(slot.Druh));
        Nastav(radek, "ZAL_P", Setiny(mC, slot.Plocha));
        Nastav(radek, "ZpZadZal", 2);
        Ukaz(QStringLiteral("Z lhp načítám zalesnění  ") + TNazvyLesOdd::CeleOznaceni(radek));
    }
}

void TNacitani::Poskozeni(TDrevina &Drevina)
{
    TPoskozeniMN *poskozeni = Drevina.PoskozeniMN();
    for (const TSlotPoskozeni &slot : SlotyPoskozeni) {
        const qint32 druh = Cislo(mC, slot.Druh);
        if (druh == 0)
            continue;
        poskozeni->SetNovyPrvekVzdy(mC.D(slot.Druh));
        TPoskozeni &radek = *poskozeni->Poskozeni();
        Nastav(radek, "POSKOZ_D", druh);
        // The kind also as the degree's kind: kept as the older programs did.
        Nastav(radek, "POSKOZ_ST", druh);
        // Degree 3 is stored as 30.
        Nastav(radek, "POSKOZ_R", Cislo(mC, slot.Stupen) * 10);
        Ukaz(QString::fromUtf8(slot.Prubeh) + TNazvyLesOdd::CeleOznaceni(radek));
    }
}

/// The unit's row of the LHC code list: LHC_KOD as text and an empty "A".
void NactiZCiselnikuLHC(TLHC &LHC, const QString &Kod)
{
    const QString sada = MistaVyhledavani().SlozkaSady;
    const QString slozka = platform::text::PathResolver::entryPath(sada, QStringLiteral("CISELNIK"));
    platform::data::Database ciselnik(QStringLiteral("ciselnik"), slozka, nullptr,
                                      platform::data::Database::Access::ReadOnly);
    const std::unique_ptr<platform::data::Table> tabulka = ciselnik.openTable(QStringLiteral("SEZLHC00.DB"));
    // `Kod` was made from a number, so it has no leading zeros or blanks; only the value of the
    // row needs trimming.
    const bool nalezeno = tabulka->locate([&](const platform::data::Record &Radek) {
        return Radek.value(u"LHC_KOD").toString().trimmed() == Kod && Radek.value(u"A").toString().trimmed().isEmpty();
    });
    if (!nalezeno)
        return;
    for (const char *vlastnost : {"LHP_OD", "LHP_DO", "LHC_NAZ"})
        Nastav(LHC, vlastnost, tabulka->asString(QString::fromLatin1(vlastnost)));
}

} // namespace

void NactiLHC_LHP(TLHC &LHC, const TUnivStareLHPSoubor &Ctenar)
{
    // Fields of 1, 2, 2 and 1 characters make up the code: "4", "07", "00" and "1" give 407001.
    const QString kod = Ctenar.D(2) + Ctenar.D(3) + Ctenar.D(4) + Ctenar.D(5);
    Nastav(LHC, "LHC_KOD", TextNaCislo(kod));
    // The name and dates set from here on are defaults. They stay when the unit has no row in the
    // code list or the list cannot be opened, and are overwritten otherwise, so the lookup has to
    // come last.
    Nastav(LHC, "LHC_NAZ", QStringLiteral("Ze staré věty :") + kod + QStringLiteral("  ") + Ctenar.D(1));
    Nastav(LHC, "LHP_OD", platform::text::formatDate(QDate::currentDate()));
    Nastav(LHC, "LHP_DO", QString());
    Nastav(LHC, "PUVOD_DAT", QStringLiteral("LHP 160"));
    try {
        NactiZCiselnikuLHC(LHC, QString::number(Hodnota(LHC, "LHC_KOD").toInt()));
    } catch (const std::exception &) {
        Zprava(QStringLiteral("Nebudou načteny položky LHP_OD,LHP_DO,LHC_NAZ z číselníku LHC"));
    }
}

std::unique_ptr<TOddeleni> NactiOddeleni_LHP(TUnivStareLHPSoubor &Ctenar, platform::ui::Progress *Prubeh)
{
    auto oddeleni = std::make_unique<TOddeleni>();
    oddeleni->SetName(Ctenar.D(7));
    oddeleni->SetODD(Cislo(Ctenar, 7));
    ZobrazPrubeh(QStringLiteral("Z lhp načítám oddělení ") + Ctenar.D(7), Prubeh);
    TNacitani nacitani(Ctenar, Prubeh, *oddeleni);
    // Each pass takes one run of a sub-compartment letter; a record of another compartment or the
    // end of the records stops it.
    while (nacitani.VOddeleni())
        nacitani.Dilec();
    return oddeleni;
}
