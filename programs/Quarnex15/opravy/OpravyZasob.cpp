/*
 * Recalculates the stocks, areas, shares, stocking and site indexes of a compartment's storeys and
 * species lines, moves them ten years on, and sums how stored stocks differ from their control
 * values. The public functions choose the storeys and the order of steps, while small helpers each
 * derive one value from others, so the corrections mostly differ in which value they trust and
 * which they rewrite. Storey areas are spread anew only after the loop over the storeys has ended.
 * Storeys with a zero divisor are reported and skipped.
 */
#include "programs/Quarnex15/opravy/OpravyZasob.h"

#include "programs/Quarnex15/opravy/PoleOprav.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddBarvyZadani.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/RustoveKrivky.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "forest/model/tabulky/VynosoveTabulky.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <array>
#include <cstdlib>
#include <exception>

using platform::text::roundHalfEvenToInt32;

namespace {

// Both are pointers to functions, so the field tables are fetched at each use by a call such as
// E().
constexpr auto E = &PoleEtaze;
constexpr auto D = &PoleDreviny;

/// The stock cells of a species line, in the order the ways of entry number them.
constexpr std::array BunkyZasob{"ZAST", "DR_ZAS_HA", "DR_ZAS_CEL", "POCET_KMENU", "VYCETNI_ZAKLADNA"};

/// A report of the run, or a message where no run collects them.
void Ohlas(THlaseniOprav *Hlaseni, const QString &Text)
{
    if (Hlaseni)
        Hlaseni->Pridej(Text);
    else
        platform::ui::interaction().message(Text);
}

/// False, after naming the storey, when the area a rule divides by is 0.
bool NenulovaPlocha(TEtaz &Etaz, double Plocha, const char *Ktera, THlaseniOprav *Hlaseni)
{
    // The exact comparison with 0 is enough, as the purpose is only to keep a division from
    // running on zero; a very small area passes.
    if (Plocha != 0.0)
        return true;
    Ohlas(Hlaseni, QStringLiteral("Etáž ") + TNazvyLesOdd::CeleOznaceni(Etaz) + QStringLiteral(" má nulovou ") +
                       QString::fromUtf8(Ktera) + QStringLiteral(", nebyla přepočtena."));
    return false;
}

bool NenulovaPlochaEtaze(TEtaz &Etaz, THlaseniOprav *Hlaseni)
{
    return NenulovaPlocha(Etaz, E().ETAZ_PS.Realne(Etaz), "skutečnou plochu etáže", Hlaseni);
}

bool NenulovaPlochaSkupiny(TEtaz &Etaz, THlaseniOprav *Hlaseni)
{
    return NenulovaPlocha(Etaz, PlochaSkupiny(Etaz), "plochu porostní skupiny", Hlaseni);
}

/// The storeys whose actual area differs from their stand group's at three decimals.
QList<TEtaz *> EtazeSJinouPlochou(TOddeleni &Oddeleni)
{
    QList<TEtaz *> etaze;
    // Storeys that match their group at three decimals are left out, so the corrections built on
    // this list never touch them.
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (!ShodaNaDesetinnaMista(E().ETAZ_PS.Realne(*etaz), PlochaSkupiny(*etaz), 3))
            etaze.append(etaz);
    return etaze;
}

/// DR_ZAS_HA and DR_ZAS_CEL from the line's table stock, share and the storey's stocking.
void ZasobyZTabulkoveZasoby(TDrevina &Drevina, TEtaz &Etaz)
{
    // The share is in percent and the stocking in tenths: a table stock of 300 with share 50 and
    // stocking 8 gives 120 per hectare, and 180 in total on a group area of 1.5.
    const double naHa = D().ZAS_TAB_HA.Cele(Drevina) * D().ZAST.Cele(Drevina) / 100.0 * E().ZAKM.Cele(Etaz) / 10.0;
    D().DR_ZAS_HA.Zapis(Drevina, roundHalfEvenToInt32(naHa));
    // The total is taken from the unrounded value per hectare, so it can differ slightly from the
    // stored DR_ZAS_HA times the area.
    D().DR_ZAS_CEL.Zapis(Drevina, roundHalfEvenToInt32(naHa * PlochaSkupiny(Etaz)));
}

void PodilEtazeZPlochy(TEtaz &Etaz)
{
    // The group's area must not be 0; callers make sure by NenulovaPlochaSkupiny. An area of 1.2
    // in a group of 1.5 gives 80.
    E().PODIL_ET.Zapis(Etaz, roundHalfEvenToInt32(E().ETAZ_PS.Realne(Etaz) / PlochaSkupiny(Etaz) * 100));
}

void ZasobaNaHaZCelkove(TEtaz &Etaz)
{
    // The storey's area divides below, so callers first pass the storey through
    // NenulovaPlochaEtaze.
    const double plocha = E().ETAZ_PS.Realne(Etaz);
    for (TDrevina *drevina : DrevinyEtaze(Etaz))
        D().DR_ZAS_HA.Zapis(*drevina, roundHalfEvenToInt32(D().DR_ZAS_CEL.Cele(*drevina) / plocha));
}

void CelkovaZasobaZNaHa(TEtaz &Etaz)
{
    // This direction only multiplies, so a zero area needs no test: it simply gives zero totals.
    const double plocha = E().ETAZ_PS.Realne(Etaz);
    for (TDrevina *drevina : DrevinyEtaze(Etaz))
        D().DR_ZAS_CEL.Zapis(*drevina, roundHalfEvenToInt32(D().DR_ZAS_HA.Cele(*drevina) * plocha));
}

/// The reduced storey areas of every stand group, marking only the storeys they change.
void RozpocitejPlochyEtazi(TOddeleni &Oddeleni)
{
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina->EtazMN());
        // Areas and edit flags are saved before the spread, because it changes both and the flags
        // could not be told apart afterwards.
        QList<double> pred;
        QList<bool> editovane;
        for (TEtaz *etaz : etaze) {
            pred.append(E().ETAZ_PP.Realne(*etaz));
            editovane.append(etaz->BylEditovan());
        }
        const bool editovana = skupina->BylEditovan();
        RozpocitejETAZ_PP(*skupina);
        // The model's spread marks the whole group; a save need write only what it changed.
        skupina->SetBylEditovan(editovana);
        // A storey already marked before the spread stays marked even if its area did not change;
        // otherwise an earlier edit would be lost from the next save.
        for (qsizetype i = 0; i < etaze.size(); ++i)
            etaze[i]->SetBylEditovan(editovane[i] || E().ETAZ_PP.Realne(*etaze[i]) != pred[i]);
    }
}

/// The factors of the park's stock reductions, by species.
struct TSnizeniZasoby
{
    const char *Drevina;
    double Zona2AB, Zona2C;
};
constexpr std::array SnizeniZasob{TSnizeniZasoby{"SM", 0.6, 0.8}, TSnizeniZasoby{"JD", 0.1, 0.1},
                                  TSnizeniZasoby{"BO", 0.4, 0.4}, TSnizeniZasoby{"BK", 0.2, 0.3}};

void SnizZasoby(TOddeleni &Oddeleni, double TSnizeniZasoby::*Zona)
{
    // The factors multiply whatever is stored now, so each run reduces again: 200 of SM by 0.6
    // gives 120, and a second run gives 72. Species outside the table keep their stocks.
    const TZasobySKurou sKurou;
    for (TDrevina *drevina : DrevinyOddeleni(Oddeleni)) {
        const QString kod = BezMezer(drevina->DR_ZKR());
        for (const TSnizeniZasoby &s : SnizeniZasob)
            if (kod == QLatin1String(s.Drevina))
                for (const TVlastnost *zasoba : {&D().DR_ZAS_HA, &D().DR_ZAS_CEL})
                    zasoba->Zapis(*drevina, roundHalfEvenToInt32(zasoba->Cele(*drevina) * (s.*Zona)));
    }
}

/// The way of entry a storey's M_Z_ZASOBY gives its species lines and the
/// stock cell that shows it.
struct TZpusobDleM_Z_ZASOBY
{
    // M_Z_ZASOBY and ZPZADZAS number the ways differently, hence the table. The digit in ZPZADZAS
    // is the position of Bunka in BunkyZasob counted from 0: "2" goes with DR_ZAS_CEL. The value 4
    // has no row, so such storeys keep their colours and way of entry.
    qint32 M_Z_ZASOBY;
    const char *ZPZADZAS;
    const char *Bunka;
};
constexpr std::array ZpusobyDleM_Z_ZASOBY{
    TZpusobDleM_Z_ZASOBY{1, "2", "DR_ZAS_CEL"}, TZpusobDleM_Z_ZASOBY{2, "1", "DR_ZAS_HA"},
    TZpusobDleM_Z_ZASOBY{3, "4", "VYCETNI_ZAKLADNA"}, TZpusobDleM_Z_ZASOBY{5, "3", "POCET_KMENU"}};

/// Growth-model group of a species group: 0, 1 or 5; -1 for unknown species.
int ModelRustu(int Skupina)
{
    if (Skupina == 0 || Skupina == 3)
        return 0;
    if (Skupina == 1 || Skupina == 2 || Skupina == 4)
        return 1;
    return Skupina >= 5 && Skupina <= 12 ? 5 : -1;
}

/// Age limit of the young-stand heights: older storeys grow on the curves.
constexpr int VekMladehoPorostu = 25;
/// The growth curves the move forward uses.
constexpr int TypKrivky = 1;

void ResetujBarvy(TObecnyLesniPrvek &Prvek)
{
    VsechnyBarvyNaInfoBk(VlastnostiPrvku(&Prvek));
}

/// Height, diameter and stocks of the line ten years on; false for unknown species.
bool PosunDrevinu(TDrevina &Drevina, TEtaz &Etaz)
{
    const int skupina = SkupinaDreviny(Drevina.DR_ZKR());
    const int model = ModelRustu(skupina);
    // Leaves before anything is written, so a line of unknown species keeps its old figures.
    if (model < 0)
        return false;
    const int vek = E().VEK.Cele(Etaz);
    const qint32 vyska = D().VYSKA.Cele(Drevina);
    const qint32 tloustka = D().TLOUSTKA.Cele(Drevina);
    // Up to age 25 the new height comes from the site index and the future age, and the stored
    // height plays no part. Older lines first find the curve that passes through their present age
    // and height, then read it ten years later.
    const double h = vek <= VekMladehoPorostu
                         ? VyskaDleBonityAVeku(skupina, D().BON_A.Cele(Drevina), vek + 10)
                         : VyskaZRustoveKrivky(vek + 10, TypKrivky, model,
                                               ParametrKrivkyZVysky(vek, TypKrivky, model, vyska));
    // A diameter without a height cannot grow by the height's ratio: it is kept.
    double d = vyska > 0 ? tloustka * h / vyska : tloustka;
    // A missing diameter is replaced by one derived from the new height, as growing 0 by any ratio
    // would leave it 0. Otherwise a diameter of 20 at height 16 becomes 25 when the height reaches
    // 20.
    if (tloustka == 0)
        d = h + 0.5;
    // Height and diameter are stored before the table stock is calculated, since that calculation
    // is given only the line and must find the new values in it. The stocks follow last because
    // they start from ZAS_TAB_HA.
    D().VYSKA.Zapis(Drevina, roundHalfEvenToInt32(h));
    D().TLOUSTKA.Zapis(Drevina, roundHalfEvenToInt32(d));
    D().ZAS_TAB_HA.Zapis(Drevina, VypoctenaTabulkovaZasoba(Drevina));
    ZasobyZTabulkoveZasoby(Drevina, Etaz);
    return true;
}

/// Where a stored stock falls against its control value.
void Porovnej(qint32 Zasoba, qint32 Kontrolni, const QString &Kod, qint32 &Naho, qint32 &Dolu, qint32 &Odko,
              qint32 &Prik, qint32 &Spr)
{
    // The stock itself is added, not a count of lines. Below the control value it goes to Odko
    // when within 1 of the control without bark, else to Dolu; above it, to Prik when within 1 of
    // the control with bark, else to Naho. If the control without bark is 91, stocks of 90 to 92
    // go to Odko and 85 to Dolu.
    if (Zasoba == Kontrolni)
        Spr += Zasoba;
    else if (Zasoba < Kontrolni)
        (std::abs(Zasoba - ObjemBezKury(Kontrolni, Kod)) <= 1 ? Odko : Dolu) += Zasoba;
    else
        (std::abs(Zasoba - ObjemSKurou(Kontrolni, Kod)) <= 1 ? Prik : Naho) += Zasoba;
}

} // namespace

void DoplnBarvyDleM_Z_ZASOBY(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const qint32 m = E().M_Z_ZASOBY.Cele(*etaz);
        for (const TZpusobDleM_Z_ZASOBY &z : ZpusobyDleM_Z_ZASOBY) {
            if (z.M_Z_ZASOBY != m)
                continue;
            for (TDrevina *drevina : DrevinyEtaze(*etaz)) {
                D().ZPZADZAS.Zapis(*drevina, QString::fromLatin1(z.ZPZADZAS));
                // All five cells are coloured, not just the chosen one, so a highlight left from
                // another way of entry disappears.
                for (const char *bunka : BunkyZasob)
                    ZapisBarvu(*drevina, QString::fromLatin1(bunka), qstrcmp(bunka, z.Bunka) == 0 ? clAqua : clInfoBk);
            }
        }
    }
}

void NastavBarvyZadani(TOddeleni &Oddeleni, bool &Konflikt)
{
    // Remembers the elements with no blue cell before the colours are set. Only those that gain
    // one are marked as edited below, so elements that had blue cells already are not marked by
    // this step.
    QList<TObecnyLesniPrvek *> bezModre;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        if (!MaModrouBarvu(etaz))
            bezModre.append(etaz);
        for (TZalesneni *zalesneni : PrvkyMnoziny<TZalesneni>(etaz->ExistujiciZalesneniMN()))
            if (!MaModrouBarvu(zalesneni))
                bezModre.append(zalesneni);
    }
    // Calls the overload with one argument, which does the colouring; its result is handed on
    // through Konflikt.
    Konflikt = NastavBarvyZadani(Oddeleni);
    for (TObecnyLesniPrvek *prvek : bezModre)
        if (MaModrouBarvu(prvek))
            prvek->SetBylEditovan(true);
}

void SnizZasobyZona2AB(TOddeleni &Oddeleni)
{
    SnizZasoby(Oddeleni, &TSnizeniZasoby::Zona2AB);
}

void SnizZasobyZona2C(TOddeleni &Oddeleni)
{
    SnizZasoby(Oddeleni, &TSnizeniZasoby::Zona2C);
}

void VypoctiZnovuZasoby(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        if (E().M_Z_ZASOBY.Cele(*etaz) != 4)
            continue;
        for (TDrevina *drevina : DrevinyEtaze(*etaz)) {
            // A table stock typed by the user is kept, but the line's stocks are still
            // recalculated from it.
            if (!JeModraHodnota(*drevina, D().ZAS_TAB_HA.Jmeno()))
                D().ZAS_TAB_HA.Zapis(*drevina, VypoctenaTabulkovaZasoba(*drevina));
            ZasobyZTabulkoveZasoby(*drevina, *etaz);
        }
    }
}

void UpravZasobyVymladkovehoDubu(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        if (E().HOSP_TV.Text(*etaz) != u"N")
            continue;
        for (TDrevina *drevina : DrevinyEtaze(*etaz)) {
            const QString kod = BezMezer(drevina->DR_ZKR());
            if (kod != u"DB" && kod != u"DBZ")
                continue;
            // The table stock is overwritten even when it was typed, unlike in VypoctiZnovuZasoby,
            // and is read by age and height.
            D().ZAS_TAB_HA.Zapis(*drevina, TabZasobaHaDleVekuAVysky(E().VEK.Cele(*etaz), D().VYSKA.Cele(*drevina)));
            ZasobyZTabulkoveZasoby(*drevina, *etaz);
        }
    }
}

void SpravOdkorneneZasoby(TOddeleni &Oddeleni)
{
    // Stocks between these multiples of their control values carry bark.
    constexpr double SKurouOd = 1.05, SKurouDo = 1.3;
    constexpr qint32 NejvyssiPodilBezKury = 80;
    const auto sKurou = [](qint32 Zasoba, qint32 Kontrolni) {
        // Without a positive control value there is no ratio to judge, and the test also prevents
        // division by zero. Against a control of 100, a stock of 110 counts as carrying bark,
        // while 104 and 135 do not.
        if (Kontrolni <= 0)
            return false;
        const double pomer = double(Zasoba) / Kontrolni;
        return pomer > SKurouOd && pomer < SKurouDo;
    };
    const TZasobySKurou bezPrepinace;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const QList<TDrevina *> dreviny = DrevinyEtaze(*etaz);
        // A line's share is added once for each of its two stocks that carries bark, so it can
        // count twice: a line of share 50 gives 100 when both do and 50 when one does. The storey
        // is corrected only above 80.
        qint32 soucet = 0;
        for (TDrevina *drevina : dreviny) {
            const qint32 zast = D().ZAST.Cele(*drevina);
            if (sKurou(D().DR_ZAS_HA.Cele(*drevina), KontrolniDR_ZAS_HADleETAZ_PS(*drevina)))
                soucet += zast;
            if (sKurou(D().DR_ZAS_CEL.Cele(*drevina), KontrolniDR_ZAS_CEL(*drevina)))
                soucet += zast;
        }
        if (soucet <= NejvyssiPodilBezKury)
            continue;
        for (TDrevina *drevina : dreviny) {
            // Both control values are taken before either stock is written, so neither calculation
            // can be affected by the new figures. Every line of the storey is rewritten, including
            // those whose own stocks did not look barked.
            const qint32 naHa = KontrolniDR_ZAS_HADleETAZ_PS(*drevina);
            const qint32 celkem = KontrolniDR_ZAS_CEL(*drevina);
            D().DR_ZAS_HA.Zapis(*drevina, naHa);
            D().DR_ZAS_CEL.Zapis(*drevina, celkem);
        }
    }
}

void PrepoctiAbsolutniBonity(TOddeleni &Oddeleni)
{
    constexpr qint32 VekBonity = 35;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        if (E().VEK.Cele(*etaz) <= VekBonity)
            continue;
        for (TDrevina *drevina : DrevinyEtaze(*etaz)) {
            const qint32 vypoctena = BON_AVypoctena(*drevina);
            // The colour is touched only when Zapis returns true. A blue cell then turns yellow,
            // so that the calculated index no longer passes for one the user typed.
            if (!D().BON_A.Zapis(*drevina, vypoctena))
                continue;
            if (JeModraHodnota(*drevina, D().BON_A.Jmeno()))
                ZapisBarvu(*drevina, D().BON_A.Jmeno(), clYellow);
        }
    }
}

void PrepoctiParcialniPlochy(TOddeleni &Oddeleni)
{
    RozpocitejPlochyEtazi(Oddeleni);
}

void PrepoctiZasobuNaHa(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    const TZasobySKurou sKurou;
    // Trusts the total stock and derives the value per hectare; PrepoctiCelkovouZasobu goes the
    // opposite way, so running both in turn only adds rounding.
    for (TEtaz *etaz : EtazeSJinouPlochou(Oddeleni))
        if (NenulovaPlochaEtaze(*etaz, Hlaseni))
            ZasobaNaHaZCelkove(*etaz);
}

void PrepoctiCelkovouZasobu(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeSJinouPlochou(Oddeleni))
        CelkovaZasobaZNaHa(*etaz);
}

void VypoctiPodil_EtAEtaz_PS(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    for (TEtaz *etaz : EtazeSJinouPlochou(Oddeleni)) {
        // The typed value wins: an untyped share follows from the area, and an untyped area
        // follows from a typed share. When both were typed, neither is changed.
        if (!JeModraHodnota(*etaz, E().PODIL_ET.Jmeno())) {
            if (NenulovaPlochaSkupiny(*etaz, Hlaseni))
                PodilEtazeZPlochy(*etaz);
        } else if (!JeModraHodnota(*etaz, E().ETAZ_PS.Jmeno())) {
            // The share is in percent, so rounding the product before dividing by 100 leaves the
            // area at two decimals: 1.27 with share 40 gives 50.8, then 51, then 0.51.
            E().ETAZ_PS.Zapis(*etaz, roundHalfEvenToInt32(PlochaSkupiny(*etaz) * E().PODIL_ET.Cele(*etaz)) / 100.0);
        }
    }
}

void PrepocetEtaziNa2011(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeSJinouPlochou(Oddeleni)) {
        // Both areas divide below. The group's is tested first and ends the test if it is 0, so a
        // storey is named once at most.
        if (!NenulovaPlochaSkupiny(*etaz, Hlaseni) || !NenulovaPlochaEtaze(*etaz, Hlaseni))
            continue;
        PodilEtazeZPlochy(*etaz);
        // Stocking is converted from the group's area to the storey's: 8 on a group of 2.0 becomes
        // 10 on a storey of 1.6. The result may exceed 10, and only storeys without total stock
        // are brought back to 10 further down.
        E().ZAKM.Zapis(*etaz, roundHalfEvenToInt32(PlochaSkupiny(*etaz) * E().ZAKM.Cele(*etaz) /
                                                    E().ETAZ_PS.Realne(*etaz)));
        ZasobaNaHaZCelkove(*etaz);
        if (E().Etaz_ZAS_CELK.Cele(*etaz) == 0 && E().ZAKM.Cele(*etaz) > 10)
            E().ZAKM.Zapis(*etaz, 10);
    }
    // Runs once, after shares and stocking of all chosen storeys are final, and covers every group
    // of the compartment, not just those with a changed storey.
    RozpocitejPlochyEtazi(Oddeleni);
}

void PrepocetEtaziMetodika2011(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeSJinouPlochou(Oddeleni)) {
        if (!NenulovaPlochaSkupiny(*etaz, Hlaseni))
            continue;
        PodilEtazeZPlochy(*etaz);
        // Here the stock per hectare is kept and the total follows from the storey's area, the
        // reverse of PrepocetEtaziNa2011; stocking is not converted. No division by the storey's
        // area takes place, so only the group's is tested.
        CelkovaZasobaZNaHa(*etaz);
    }
    RozpocitejPlochyEtazi(Oddeleni);
}

void PosunVekO10Let(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                for (TDrevina *drevina : DrevinyEtaze(*etaz)) {
                    try {
                        // An unknown species skips the colour reset as well. After an exception
                        // the line is named, values already written to it stay, its colours are
                        // reset, and the move goes on with the next line.
                        if (!PosunDrevinu(*drevina, *etaz))
                            continue;
                    } catch (const std::exception &) {
                        platform::ui::interaction().message(QStringLiteral("  Chyba : ") +
                                                            TNazvyLesOdd::CeleOznaceni(*drevina));
                    }
                    ResetujBarvy(*drevina);
                }
                // The age is raised only after all lines of the storey are moved, because
                // PosunDrevinu adds the ten years itself; raising it first would take the heights
                // twenty years on. It rises even when a line could not be moved.
                E().VEK.Zapis(*etaz, E().VEK.Cele(*etaz) + 10);
                ResetujBarvy(*etaz);
            }
            ResetujBarvy(*skupina);
        }
        ResetujBarvy(*porost);
    }
}

TRozdilyZasob SpoctiRozdilyZasob(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    TRozdilyZasob r;
    for (TDrevina *drevina : DrevinyOddeleni(Oddeleni)) {
        const QString kod = drevina->DR_ZKR();
        // Stock per hectare and total stock are sorted separately, so one line can count as
        // matching in the first set of sums and as differing in the second.
        Porovnej(D().DR_ZAS_HA.Cele(*drevina), KontrolniDR_ZAS_HADleETAZ_PS(*drevina), kod, r.nahoHa, r.doluHa,
                 r.odkoHa, r.prikHa, r.sprHa);
        Porovnej(D().DR_ZAS_CEL.Cele(*drevina), KontrolniDR_ZAS_CEL(*drevina), kod, r.nahoCEL, r.doluCEL, r.odkoCEL,
                 r.prikCEL, r.sprCEL);
    }
    return r;
}
