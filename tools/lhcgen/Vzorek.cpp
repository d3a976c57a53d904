// The sample unit: five compartments of one to three stands whose elements
// together give every level and kind the stand tables hold, with Czech
// texts; values vary from element to element as in a real unit.

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"
#include "tools/lhcgen/TabulkySady.h"
#include "tools/lhcgen/VzorekSorbelu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_Class.h"

#include <iterator>
#include <stdexcept>

namespace lhcgen {

namespace {

// Sets a property from text. When SetPropValueByName reports failure, the property name travels as
// the text of the exception, which main prints before it ends with code 1, so a refused value
// stops the run instead of leaving a gap in the unit.
void Nastav(TElement &Prvek, const char *Vlastnost, const QString &Hodnota)
{
    if (!SetPropValueByName(&Prvek, QString::fromLatin1(Vlastnost), Hodnota))
        throw std::invalid_argument(Vlastnost);
}

// Adds a named element to the set and returns the set's current element, so it relies on
// SetNovyPrvek making the new element current. The cast is unchecked: E must be the class this set
// really creates.
template <class E> E &Novy(TLesniMnozina *Mnozina, const QString &Jmeno)
{
    Mnozina->SetNovyPrvek(Jmeno);
    return *static_cast<E *>(Mnozina->AktualniPrvek());
}

const char *const PopisyPorostu[] = {
    "Smrková tyčovina s vtroušeným bukem, okraje poškozené větrem.",
    "Smíšená kmenovina na svahu nad potokem, v nižší části podmáčená.",
    "Bukové mlaziny s jedlí a klenem, zmlazení smrku pod porostem.",
    "Kultura dubu zimního v oplocence, doplnit jedlí a lípou.",
};
const char *const PopisySkupin[] = {
    "Výstavky modřínu podél cesty na jižním okraji.",
    "Hniloba smrku po loupání jelení zvěří.",
    "Žluťoučké jaro: kvetoucí kručinka na světlinách.",
};
const char *const Kategorie[] = {"10a", "32a", "10a", "21b"};
const int HS[] = {245, 255, 431, 1305};
const char *const Dreviny[] = {"SM", "BK", "JD", "MD", "BO", "DB"};

/// A storey with its species lines, and by its age a cleaning, a tending
/// or a regeneration felling; every other one afforested.
void PridejEtaz(TPorostniSkupina &Skupina, const QString &Etaz, int n, double Plocha)
{
    TEtaz &etaz = Novy<TEtaz>(Skupina.EtazMN(), Etaz);
    etaz.SetETAZ(Etaz);
    // Storey "1" gets an age from 15 to 134; 37 shares no factor with 120, so ages repeat only
    // after 120 values of n (n = 1 gives 52, n = 4 gives 43). Another storey gets 5 to 14 and so
    // always takes the cleaning branch below.
    const int vek = Etaz == u"1" ? 15 + (n * 37) % 120 : 5 + n % 10;
    Nastav(etaz, "VEK", QString::number(vek));
    Nastav(etaz, "HS", QString::number(HS[n % std::size(HS)]));
    // QString::number writes a decimal point whatever the locale; the area properties are given
    // with a decimal comma here.
    Nastav(etaz, "ETAZ_PS", QString::number(Plocha, 'f', 2).replace(u'.', u','));
    Nastav(etaz, "ETAZ_PP", QString::number(Plocha, 'f', 2).replace(u'.', u','));
    Nastav(etaz, "ZAKM", QString::number(7 + n % 4));
    Nastav(etaz, "OBMYTI", QStringLiteral("100"));
    Nastav(etaz, "OBN_DOBA", QStringLiteral("20"));
    Nastav(etaz, "Rok_zjisteni_zasoby", QStringLiteral("2021"));
    const QString polovina = QString::number(Plocha / 2, 'f', 2).replace(u'.', u',');
    // Exactly one kind of felling is planned, on half the storey's area: cleaning below 20,
    // tending from 20 to 80, regeneration above 80. The species volumes further down use the same
    // age limits, so change both together.
    if (vek < 20) {
        Nastav(etaz, "PRO_P", polovina);
        Nastav(etaz, "PRO_NAL", QStringLiteral("2"));
        Nastav(etaz, "PRO_POC", QStringLiteral("1"));
    } else if (vek <= 80) {
        Nastav(etaz, "TV_P", polovina);
        Nastav(etaz, "TV_NAL", QStringLiteral("1"));
        Nastav(etaz, "TV_POC", QStringLiteral("1"));
    } else {
        Nastav(etaz, "TO_P", polovina);
        Nastav(etaz, "TO_NAL", QStringLiteral("1"));
        Nastav(etaz, "TO_DUVOD", QStringLiteral("4"));
    }
    const int drevin = 2 + n % 2;
    for (int d = 0; d < drevin; ++d) {
        // With at most three lines drawn from six species in a cycle, no species occurs twice in a
        // storey.
        const QString zkratka = QString::fromLatin1(Dreviny[(n + d) % std::size(Dreviny)]);
        TDrevina &drevina = Novy<TDrevina>(etaz.DrevinaMN(), zkratka);
        drevina.SetDR_ZKR(zkratka);
        // The shares add up to 100: 80 + 20 for two species, 60 + 20 + 20 for three.
        Nastav(drevina, "ZAST", QString::number(d == 0 ? 100 - 20 * (drevin - 1) : 20));
        Nastav(drevina, "TLOUSTKA", QString::number(8 + vek / 4));
        Nastav(drevina, "VYSKA", QString::number(5 + vek / 6));
        Nastav(drevina, "BON_A", QString::number(24 + n % 8));
        // The age factor uses integer division, so it rises in steps at 40, 80 and 120 years. An
        // area of 1.25 at age 52 gives 1.25 * 180 * 2 = 450 for the first species and 100 for each
        // of the others; DR_TV of the first is then 450 / 8 = 56.
        const int zasoba = int(Plocha * (d == 0 ? 180 : 40) * (1 + vek / 40));
        Nastav(drevina, "DR_ZAS_CEL", QString::number(zasoba));
        if (vek >= 20 && vek <= 80)
            Nastav(drevina, "DR_TV", QString::number(zasoba / 8));
        else if (vek > 80)
            Nastav(drevina, "DR_TO", QString::number(zasoba * 4 / 10));
        // One in three consecutive sums qualifies, so a storey of three species has exactly one
        // damaged line and a storey of two has at most one.
        if ((n + d) % 3 == 0) {
            TPoskozeni &poskozeni = Novy<TPoskozeni>(drevina.PoskozeniMN(), QStringLiteral("11"));
            poskozeni.SetPOSKOZ_D(11);
            Nastav(poskozeni, "POSKOZ_R", QString::number(10 + n % 30));
        }
    }
    if (n % 2 == 1) {
        // Made directly and linked in with SetNextElement, not through Novy, so it gets no name
        // here. Odd n means three species, hence n + 2 picks the storey's third one: MD for n = 1.
        auto *zalesneni = new TZalesneni;
        etaz.ZalesneniMN()->SetNextElement(zalesneni);
        Nastav(*zalesneni, "ZAL_DR", QString::fromLatin1(Dreviny[(n + 2) % std::size(Dreviny)]));
        Nastav(*zalesneni, "ZAL_DR_P", QStringLiteral("100"));
        Nastav(*zalesneni, "ZAL_P_st", QStringLiteral("0,2"));
        Nastav(etaz, "ZAL_DRUH", QString::number(1 + n % 5));
    }
}

// The stand's content follows from n alone, with no random source, which keeps repeated runs
// equal. The remainders by 2, 3 and 4 decide which optional parts it gets.
void PridejPorost(TDilec &Dilec, const QString &Por, int n)
{
    TPorost &porost = Novy<TPorost>(Dilec.PorostMN(), Por);
    porost.SetPOR(Por);
    porost.SetLES_OBL(QString::fromLatin1(OblastiVzorku[size_t(n) % OblastiVzorku.size()]));
    Nastav(porost, "OLH_98", QStringLiteral("12"));
    Nastav(porost, "ORG_UROVEN1", QStringLiteral("1"));
    Nastav(porost, "ORG_UROVEN2", QString::number(1 + n % 2));
    // Called before the text property is set, as is done for PSK_TEXT below; groups that get no
    // text skip the call.
    porost.VytvorVlastnosti();
    Nastav(porost, "POR_TEXT_Vse", QString::fromUtf8(PopisyPorostu[n % std::size(PopisyPorostu)]));
    const QString kategorie = QString::fromLatin1(Kategorie[n % std::size(Kategorie)]);
    Nastav(Novy<TKategorie1>(porost.Kategorie1MN(), kategorie), "KATEGORIE", kategorie);
    // "32b" is not among Kategorie, so the second category cannot repeat the first.
    if (n % 3 == 1)
        Nastav(Novy<TKategorie1>(porost.Kategorie1MN(), QStringLiteral("32b")), "KATEGORIE", QStringLiteral("32b"));
    if (n % 2 == 0)
        porost.SetZVL_STATUTn(1, QStringLiteral("55"));
    if (n % 2 == 0) {
        Novy<TBezlesi>(porost.BezlesiMN(), QStringLiteral("1")).SetBZL(1);
        Nastav(*porost.AktualniBezlesi(), "BZL_P_st", QStringLiteral("0,25"));
        Nastav(*porost.AktualniBezlesi(), "KU_KOD", QStringLiteral("600011"));
    }
    // The sample's stand numbers are 0, 5, 6, 7, 10, 15, 16, 17 and 20. Other land falls on 0, 6
    // and 15 and other areas on 5 and 17, so a compartment has at most one of each. Their names
    // "2" and "3" differ because the test of the older tables collects both kinds of a compartment
    // in one map by name.
    if (n % 3 == 0) {
        Novy<TJinyPozemek>(porost.JinyPozemekMN(), QStringLiteral("2")).SetJP(2);
        Nastav(*porost.AktualniJinyPozemek(), "KU_KOD", QStringLiteral("600029"));
    }
    if (n % 4 == 1)
        Novy<TOstatni>(porost.OstatniMN(), QStringLiteral("3")).SetOP(3);
    const int skupin = 1 + n % 2;
    for (int s = 1; s <= skupin; ++s) {
        const QString psk = QString::number(s) + u'a';
        TPorostniSkupina &skupina = Novy<TPorostniSkupina>(porost.PorostniSkupinaMN(), psk);
        skupina.SetPSK(psk);
        // The remainder is taken before the multiplication, so areas run from 0.75 to 4.75 in
        // steps of 0.5; n = 0, s = 1 gives 1.25.
        const double plocha = 0.75 + (n * 7 + s) % 9 * 0.5;
        skupina.SetPlocha(plocha);
        // The code and the target management set come from the same row, so they agree with the
        // forest-type table of the suite.
        const TLesniTypVzorku &typ = LesniTypyVzorku[size_t(n + s) % LesniTypyVzorku.size()];
        Nastav(skupina, "LT", QString::fromLatin1(typ.Kod));
        Nastav(skupina, "KU_KOD", QString::number(s == 1 ? 600011 : 600029));
        Nastav(skupina, "CIL_HS", QString::number(typ.CilovyHS));
        Nastav(skupina, "MAJ_KOD", QString::number(s == 1 ? 101 : 102));
        // Even n has one group, so this holds just for the first group of the stands with two.
        if ((n + s) % 2 == 0) {
            skupina.VytvorVlastnosti();
            Nastav(skupina, "PSK_TEXT", QString::fromUtf8(PopisySkupin[(n + s) % std::size(PopisySkupin)]));
        }
        PridejEtaz(skupina, QStringLiteral("1"), n + s, s == 1 ? plocha : plocha * 0.8);
        // Passing n + s + 1 moves the species cycle on by one: for n = 5, s = 1 the upper storey
        // starts with SM and the lower with BK.
        if ((n + s) % 3 == 0)
            PridejEtaz(skupina, QStringLiteral("2"), n + s + 1, plocha * 0.2);
    }
}

/// Compartment `Poradi` (from 0): 1 to 5, each of one or two
/// sub-compartments of one or two stands.
std::unique_ptr<TOddeleni> OddeleniVzorku(int Poradi)
{
    auto odd = std::make_unique<TOddeleni>();
    odd->SetODD(Poradi + 1);
    // Stand numbers start at 5 * Poradi and run on across the sub-compartments. A compartment has
    // at most three stands, so the ranges never overlap: Poradi 1 gives 5 and 6 in "a" and 7 in
    // "b".
    int n = Poradi * 5;
    const int dilcu = 1 + Poradi % 2;
    for (int d = 0; d < dilcu; ++d) {
        const QString dil = QString(QChar(u'a' + d));
        TDilec &dilec = Novy<TDilec>(odd->DilecMN(), dil);
        dilec.SetDIL(dil);
        for (int p = 1; p <= 1 + (Poradi + d) % 2; ++p, ++n)
            PridejPorost(dilec, QString::number(p), n);
    }
    return odd;
}

} // namespace

TObsahCelku Vzorek()
{
    // The unit's code and name are repeated in ZapisVzorekSorbelu for its stands; change them in
    // both places.
    return {[](TLHC &lhc) {
                Nastav(lhc, "LHC_KOD", QStringLiteral("512007"));
                Nastav(lhc, "LHC_NAZ", QStringLiteral("LHC Horní Ves – ukázkový celek"));
                Nastav(lhc, "LHP_OD", QStringLiteral("2021"));
                Nastav(lhc, "LHP_DO", QStringLiteral("2030"));
            },
            5, &OddeleniVzorku, &ZapisVzorekSorbelu};
}

TObsahCelku SyntetickyCelek(int Oddeleni)
{
    // The count is captured by value because the function object outlives this call.
    // PostavOddeleniCelku is given numbers from 1, while Poradi starts at 0.
    return {[Oddeleni](TLHC &lhc) {
                Nastav(lhc, "LHC_KOD", QStringLiteral("900000"));
                Nastav(lhc, "LHC_NAZ", QStringLiteral("Syntetický celek %1 oddělení").arg(Oddeleni));
                Nastav(lhc, "LHP_OD", QStringLiteral("2021"));
                Nastav(lhc, "LHP_DO", QStringLiteral("2030"));
            },
            Oddeleni, [](int Poradi) { return lesodd_bench::PostavOddeleniCelku(Poradi + 1); }, {}};
}

} // namespace lhcgen
