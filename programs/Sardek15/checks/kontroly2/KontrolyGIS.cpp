#include "programs/Sardek15/checks/kontroly2/KontrolyGIS.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/PorovnaniP0110.h"

#include "forest/database/gis/LesMarvik.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_ClassProperty.h"
#include "platform/text/IniFile.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <cmath>
#include <exception>

namespace {

using U = TUrovenKontroly;
using S = TSloupecGIS;
using platform::text::roundHalfEven;

TTabulkyGIS &Tabulky(TKontext &k)
{
    if (!k.Beh.GIS)
        k.Beh.GIS = std::make_shared<TTabulkyGIS>();
    return *k.Beh.GIS;
}

/// The rows of the compartment in P0110: the table found through the finder
/// until a compartment of the run has been found in it, then that table.
TRadkyPloch RadkyP0110(TKontext &k)
{
    TTabulkyGIS &gis = Tabulky(k);
    const qint64 odd = k.Oddeleni.ODD();
    if (gis.P0110)
        return gis.P0110->Vyber(nullptr, &odd);
    if (!gis.Hledac->VyhledejP0110(k.Oddeleni.ODD(), QString(), QString(), QString(), false, 0))
        return {};
    gis.P0110 = gis.Hledac->Q_P0110BzlJineOst();
    return gis.Hledac->Q_P0110();
}

/// The rows of the compartment in P0135; only the first compartment of a
/// run may ask for the table.
TRadkyPloch RadkyP0135(TKontext &k)
{
    TTabulkyGIS &gis = Tabulky(k);
    const qint64 odd = k.Oddeleni.ODD();
    if (gis.P0135)
        return gis.P0135->Vyber(nullptr, &odd);
    if (gis.P0135Hledana)
        return {};
    gis.P0135Hledana = true;
    if (!gis.Hledac->VyhledejP0135(k.Oddeleni.ODD(), false))
        return {};
    gis.P0135 = gis.Hledac->Tabulka(gis.Hledac->AdresarMarviku);
    return gis.Hledac->Q_P0135();
}

/// Whether the texts are equal with their blanks left out, as BezMezer
/// leaves them, without the texts made: every row of a table seeks its
/// elements by designation.
bool StejneBezMezer(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    for (;; ++i, ++j) {
        while (i < a.size() && a[i] == u' ')
            ++i;
        while (j < b.size() && b[j] == u' ')
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i] != b[j])
            return false;
    }
}

/// The first element of the set whose designation is `oznaceni`, blanks aside.
template <class E> E *PodleOznaceni(TLesniMnozina *mnozina, const QString &oznaceni, const QString &(E::*jmeno)() const)
{
    for (int i = 0; mnozina && i < mnozina->GetCount(); ++i) {
        TElement *prvek = mnozina->GetElement(i);
        if (prvek && prvek->InheritsFrom(E::StaticClass()) && StejneBezMezer((static_cast<E *>(prvek)->*jmeno)(), oznaceni))
            return static_cast<E *>(prvek);
    }
    return nullptr;
}

/// The lands of the stand with that number (one per cadastral part).
template <class E>
QList<E *> PozemkyCisla(const TKontext &k, TLesniMnozina *mnozina, const char *vlastnost, const QString &cislo)
{
    const QString hledane = BezMezer(cislo);
    QList<E *> pozemky;
    for (E *prvek : PrvkyMnoziny<E>(mnozina))
        if (k.Text(*prvek, vlastnost) == hledane)
            pozemky.append(prvek);
    return pozemky;
}

/// How badly a land fits a P0110 row by its cadastral data: the lowest
/// score is the land the row stands for.
int Skore(const TKontext &k, TLesniPlosnyPrvek &pozemek, const TSloupceGIS &t, int radek)
{
    int skore = 0;
    if (t.Ma(S::SK_PARC) && t.Text(radek, S::SK_PARC) != k.Text(pozemek, "SKUPPARC"))
        ++skore;
    if (t.Ma(S::KU_KOD)) {
        const QString kod = BezMezerNeboNula(t.Text(radek, S::KU_KOD));
        bool cele = false;
        const qint64 hodnota = kod.toLongLong(&cele);
        if (!cele || hodnota != pozemek.KU_KOD())
            ++skore;
        else if (kod.size() == 9 && hodnota / 100000 != pozemek.LES_URAD())
            ++skore;
    }
    return skore;
}

template <class E> E *NejlepeOdpovidajici(const TKontext &k, const QList<E *> &pozemky, const TSloupceGIS &t, int radek)
{
    E *nejlepsi = nullptr;
    int nejmensi = 0;
    for (E *pozemek : pozemky) {
        const int skore = Skore(k, *pozemek, t, radek);
        if (!nejlepsi || skore < nejmensi) {
            nejlepsi = pozemek;
            nejmensi = skore;
        }
    }
    return nejlepsi;
}

/// An integer property set to the number, as its decimal text sets it: the
/// passes mark every element they visit, and the text is parsed again else.
void NastavCele(const TKontext &k, TElement &prvek, const char *vlastnost, qint32 cislo)
{
    const TPropInfo *info = k.Vlastnost(prvek, vlastnost);
    if (info && info->Kind == TTypeKind::tkInteger && info->HasWrite() && !info->TrustedOnly) {
        try {
            info->WriteOrd(prvek, cislo);
            return;
        } catch (const std::exception &) {
            // Written again through the text, which tells the failure.
        }
    }
    k.Nastav(prvek, vlastnost, QString::number(cislo));
}

void Oznac(const TKontext &k, TElement &prvek)
{
    NastavCele(k, prvek, "KontrolaP0110", 1);
}

/// PLOCHA and VYMERA of the row added to the element's sums.
void PrictiPlochy(const TKontext &k, TLesniPlosnyPrvek &prvek, const TSloupceGIS &t, int radek)
{
    static const std::pair<TSloupecGIS, const char *> soucty[] = {{S::PLOCHA, "PlochaDleP0110"},
                                                                   {S::VYMERA, "VymeraDleP0110"}};
    for (const auto &[sloupec, vlastnost] : soucty)
        NastavCislo(k, prvek, vlastnost, Cislo(k, prvek, vlastnost) + t.Cislo(radek, sloupec));
}

/// Step 4 of the pass: the stand group or land that Skupina names, sought
/// among other lands, other areas, non-stocked lands and stand groups.
bool NajdiPlochu(TKontext &k, TPorost &porost, const TSloupceGIS &t, int radek)
{
    const QString skupina = t.Text(radek, S::SKUPINA);
    const auto pozemek = [&](TLesniPlosnyPrvek &prvek, char druh) {
        PorovnejPozemek(k, prvek, druh, t, radek);
        PrictiPlochy(k, prvek, t, radek);
    };
    if (auto jine = PozemkyCisla<TJinyPozemek>(k, porost.JinyPozemekMN(), "JP", skupina); !jine.isEmpty()) {
        Oznac(k, *jine.first());
        TJinyPozemek *jiny = NejlepeOdpovidajici(k, jine, t, radek);
        if (t.Ma(S::PLOCHA))
            Oznac(k, *jiny);
        pozemek(*jiny, 'J');
        return true;
    }
    if (auto ostatni = PozemkyCisla<TOstatni>(k, porost.OstatniMN(), "OST", skupina); !ostatni.isEmpty()) {
        Oznac(k, *ostatni.first());
        pozemek(*ostatni.first(), 'O');
        return true;
    }
    if (auto bezlesi = PozemkyCisla<TBezlesi>(k, porost.BezlesiMN(), "BZL", skupina); !bezlesi.isEmpty()) {
        TBezlesi *zvolene = NejlepeOdpovidajici(k, bezlesi, t, radek);
        if (t.Ma(S::PLOCHA))
            Oznac(k, *zvolene);
        pozemek(*zvolene, 'B');
        return true;
    }
    if (TPorostniSkupina *s = PodleOznaceni<TPorostniSkupina>(porost.PorostniSkupinaMN(), skupina,
                                                             &TPorostniSkupina::PSK)) {
        Oznac(k, *s);
        porost.PorostniSkupinaMN()->SetAktualniPrvek(s);
        PorovnejSkupinu(k, *s, t, radek);
        PrictiPlochy(k, *s, t, radek);
        return true;
    }
    return false;
}

/// The marks and sums of the pass at 0, as a compartment loads: a pass
/// over a compartment walked before gives what the first one gave.
void NulujP0110(const TKontext &k)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(k.Oddeleni.DilecMN())) {
        NastavCele(k, *dilec, "KontrolaP0110", 0);
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            NastavCele(k, *porost, "KontrolaP0110", 0);
            // The areas of PlochyPorostu, without the numbers it reads of them.
            const auto nuluj = [&](TLesniPlosnyPrvek &plocha) {
                NastavCele(k, plocha, "KontrolaP0110", 0);
                NastavCislo(k, plocha, "PlochaDleP0110", 0);
                NastavCislo(k, plocha, "VymeraDleP0110", 0);
            };
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                nuluj(*skupina);
            for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(porost->BezlesiMN()))
                nuluj(*bezlesi);
            for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(porost->JinyPozemekMN()))
                nuluj(*jiny);
            for (TOstatni *ostatni : PrvkyMnoziny<TOstatni>(porost->OstatniMN()))
                nuluj(*ostatni);
        }
    }
}

/// Number 72 at the compartment: the P0110 pass, before the walk.
void PruchodP0110(TKontext &k)
{
    NulujP0110(k);
    const TRadkyPloch radky = RadkyP0110(k);
    if (radky.PocetRadku() == 0) {
        k.Zapis(72, 0, Zprava(72, 'O', {QString::number(k.Oddeleni.ODD())}));
        return;
    }
    const TSloupceGIS t(radky, *Tabulky(k).SloupceP0110);
    TDilecMN *dilce = k.Oddeleni.DilecMN();
    for (int r = 0; r < radky.PocetRadku(); ++r) {
        // CISLO only names a row in its findings.
        const auto cislo = [&] { return t.Text(r, S::CISLO); };
        TDilec *dilec = PodleOznaceni<TDilec>(dilce, t.Text(r, S::DILEC), &TDilec::DIL);
        if (!dilec) {
            k.Zapis(72, 0, Zprava(72, 'D', {t.Text(r, S::DILEC), cislo()}));
            continue;
        }
        dilce->SetAktualniPrvek(dilec);
        Oznac(k, *dilec);
        TPorost *porost = PodleOznaceni<TPorost>(dilec->PorostMN(), t.Text(r, S::POROST), &TPorost::POR);
        if (!porost) {
            k.Zapis(72, 1, Zprava(72, 'P', {t.Text(r, S::POROST), cislo()}));
            continue;
        }
        dilec->PorostMN()->SetAktualniPrvek(porost);
        Oznac(k, *porost);
        PorovnejPorost(k, *porost, t, r);
        if (!NajdiPlochu(k, *porost, t, r))
            k.Zapis(72, 2, Zprava(72, 'Q', {t.Text(r, S::SKUPINA), cislo()}));
    }
}

void NeniVP0110(TKontext &k, U uroven)
{
    const TPlochaVKontrole p(k, uroven);
    if (Cele(k, *p.Prvek, "KontrolaP0110") != 1)
        k.Zapis(72, p.Radek,
                Zprava(72, p.Varianta, {p.Cislo, QString::number(p.Prvek->KU_KOD()), k.Text(*p.Prvek, "SKUPPARC")}));
}

qint64 Zaokrouhlene(double hodnota, double rad)
{
    return qint64(roundHalfEven(hodnota * rad));
}

void Plocha0AP0110(TKontext &k, U uroven)
{
    const TPlochaVKontrole p(k, uroven);
    const double p0 = Cislo(k, *p.Prvek, "Plocha0"), dleP0110 = Cislo(k, *p.Prvek, "PlochaDleP0110");
    if (std::abs(Zaokrouhlene(p0, 10000) - Zaokrouhlene(dleP0110, 10000)) > 51) {
        const auto text = [](double x) { return PevneSTeckou(x, 7, 4); };
        k.Zapis(70, p.Radek, Zprava(70, p.Varianta, {p.Cislo, text(p0), text(dleP0110)}));
    }
}

void VymeraAP0110(TKontext &k, U uroven)
{
    const TPlochaVKontrole p(k, uroven);
    const double vymera = Cislo(k, *p.Prvek, "Vymera"), dleP0110 = Cislo(k, *p.Prvek, "VymeraDleP0110");
    if (Zaokrouhlene(vymera, 100) != Zaokrouhlene(dleP0110, 100))
        k.Zapis(71, p.Radek,
                Zprava(71, p.Varianta,
                       {p.Cislo, Plocha3(vymera), Plocha3(dleP0110), QString::number(p.Prvek->KU_KOD()),
                        k.Text(*p.Prvek, "SKUPPARC")}));
}

/// Step 2 of number 103: the P0135 fellings into the stand groups they name.
void NactiTezbyP0135(TKontext &k, const TRadkyPloch &radky)
{
    VynulujZasahyP0135(k.Oddeleni);
    const TSloupceGIS t(radky, *Tabulky(k).SloupceP0135);
    for (int r = 0; r < radky.PocetRadku(); ++r) {
        const QString dil = t.Text(r, S::DILEC), por = t.Text(r, S::POROST), psk = t.Text(r, S::SKUPINA);
        TDilec *dilec = PodleOznaceni<TDilec>(k.Oddeleni.DilecMN(), dil, &TDilec::DIL);
        TPorost *porost = dilec ? PodleOznaceni<TPorost>(dilec->PorostMN(), por, &TPorost::POR) : nullptr;
        TPorostniSkupina *s =
            porost ? PodleOznaceni<TPorostniSkupina>(porost->PorostniSkupinaMN(), psk, &TPorostniSkupina::PSK)
                   : nullptr;
        if (!s) {
            if (dilec)
                k.Oddeleni.DilecMN()->SetAktualniPrvek(dilec);
            if (porost)
                dilec->PorostMN()->SetAktualniPrvek(porost);
            k.Zapis(103, !dilec ? 0 : !porost ? 1 : 2,
                    Zprava(103, 'n', {QString::number(k.Oddeleni.ODD()) + dil + por + psk, t.Text(r, S::CISLO)}));
            continue;
        }
        NastavCele(k, *s, "SRAFA", int(t.Cislo(r, S::KOD_SRF)));
        if (t.Ma(S::PROCENTO))
            k.Nastav(*s, "ProcTO_P0135", t.Text(r, S::PROCENTO));
        else
            NastavCislo(k, *s, "ProcTO_P0135", 100);
        SetPl_Zasahu_P0135(*s, Pl_Zasahu_P0135(*s) + t.Cislo(r, S::PLOCHA));
    }
}

/// Step 3 of number 103 for one stand group.
void PorovnejTezbu(TKontext &k, TPorostniSkupina &s)
{
    if (Cislo(k, s, "Proc_P0135") < 0.001)
        NastavCislo(k, s, "Proc_P0135", 100);
    const double g = roundHalfEven(Cislo(k, s, "TO_P_P0135") * Cislo(k, s, "Proc_P0135")) / 100;
    const double z = Skup_TO_P(s);
    if (ShodaNaDesetinnaMista(g, z, 3))
        return;
    if (z < 0.001)
        k.Zapis(103, 3, Zprava(103, 'a', {Plocha3(g)}));
    else if (g < 0.001)
        k.Zapis(103, 3, Zprava(103, 'b', {Plocha3(z)}));
    else if (std::abs(g - z) > 0.03 && std::abs(1 - g / z) > 0.15)
        k.Zapis(103, 3, Zprava(103, 'c', {Plocha3(g), Plocha3(z)}));
}

/// Number 103 at the compartment: the fellings of P0135 against the storeys'.
void TezbyP0135(TKontext &k)
{
    if (const TRadkyPloch radky = RadkyP0135(k); radky.PocetRadku() > 0)
        NactiTezbyP0135(k, radky);
    // The current elements name the group in the findings.
    TDilecMN *dilce = k.Oddeleni.DilecMN();
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(dilce)) {
        dilce->SetAktualniPrvek(dilec);
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            dilec->PorostMN()->SetAktualniPrvek(porost);
            for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                porost->PorostniSkupinaMN()->SetAktualniPrvek(s);
                PorovnejTezbu(k, *s);
            }
        }
    }
}

const TKontrola Kontroly[] = {
    {72, U::Oddeleni, &PruchodP0110},
    {103, U::Oddeleni, &TezbyP0135},
    KONTROLY_PLOCH(72, NeniVP0110),
    KONTROLY_PLOCH(70, Plocha0AP0110),
    KONTROLY_PLOCH(71, VymeraAP0110),
};

} // namespace

TTabulkyGIS::TTabulkyGIS()
    : Hledac(std::make_unique<tMarvikNacti>())
    , SloupceP0110(std::make_unique<TIndexySloupcuGIS>())
    , SloupceP0135(std::make_unique<TIndexySloupcuGIS>())
{
}

TTabulkyGIS::~TTabulkyGIS() = default;

std::span<const TKontrola> KontrolyGIS()
{
    return Kontroly;
}

void KontrolujOddeleniP0110(TStavBehu &stav, const QSet<QString> &oddeleni, TZapisovacChyb &zapisovac)
{
    if (!stav.GIS)
        stav.GIS = std::make_shared<TTabulkyGIS>();
    tMarvikNacti &hledac = *stav.GIS->Hledac;
    hledac.AdresarMarviku = platform::text::IniFile(SouborNastaveni(QStringLiteral("vqv.ini")))
                                .readString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK"), QStringLiteral("C:\\"));
    // The path comes from a settings file: only an existing dBase table is opened.
    const QFileInfo soubor(CestaVyhledavani(hledac.AdresarMarviku));
    if (!soubor.isFile() || soubor.suffix().compare(u"dbf", Qt::CaseInsensitive) != 0) {
        platform::ui::interaction().message(QStringLiteral("Nemohu otevřít tabulku P0110ODD"));
        return;
    }
    hledac.vyhledejQ_P0110ODD();
    const TRadkyPloch &radky = hledac.Q_P0110ODD();
    for (int r = 0; r < radky.PocetRadku(); ++r) {
        const QString odd = BezMezer(radky.Text(r, 0));
        if (!oddeleni.contains(odd))
            zapisovac.Zapis({odd, {}, {}, {}, {}, QStringLiteral("116"),
                             QStringLiteral("Oddeleni je v P0110 ale chybí v zorvanu")});
    }
}
