#include "programs/Quarnex15/opravy/OpravyZasahu.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

using platform::text::roundHalfEvenToInt32;

namespace {

QString S(const char *Text)
{
    return QString::fromLatin1(Text);
}

qint32 Cele(TObecnyLesniPrvek &Prvek, const char *Vlastnost)
{
    return Prvek.GetPropertyAsInteger(S(Vlastnost));
}

double Plocha(TEtaz &Etaz)
{
    TPorostniSkupina *skupina = Etaz.OwnerPorostniSkupina();
    return skupina ? skupina->Plocha() : 0.0;
}

QList<TDrevina *> Dreviny(TEtaz &Etaz)
{
    return PrvkyMnoziny<TDrevina>(Etaz.DrevinaMN());
}

/// Runs `Uprava` on every storey of the compartment with its stand.
void ProEtaze(TOddeleni &Oddeleni, const std::function<void(TPorost &, TEtaz &)> &Uprava)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
                Uprava(*porost, *etaz);
}

/// The thinning volumes of the deductive storeys that `Podminka` admits cleared.
void SmazKubiky(TOddeleni &Oddeleni, const std::function<bool(TPorost &, TEtaz &)> &Podminka)
{
    ProEtaze(Oddeleni, [&](TPorost &Porost, TEtaz &Etaz) {
        if (Etaz.GetPropertyAsString(S("ODVOZ_TEZ")) == u"D" && Podminka(Porost, Etaz))
            ZrusTVDrevin(Etaz);
    });
}

bool MimoPtaciOblasti(TPorost &Porost)
{
    // A text test: "155" reads as a bird area as well.
    const QString statuty = TKategorieLesOdd::ZvlStVcetnePrekryvu(*Porost.ZvlStMN());
    return !statuty.contains(u"55") && !statuty.contains(u"56");
}

// The area tests of whole-group fellings: an area counts when above
// MinPlocha, and is fitted to the group's when it differs by more than
// MinPlocha and lies less than these above or below it.
constexpr double MinPlocha = 0.001;
constexpr double NadSkupinou = 0.031;
constexpr double PodSkupinou = 0.011;

bool SkoroCelaSkupina(double Hodnota, double PlochaSkupiny)
{
    const double rozdil = Hodnota - PlochaSkupiny;
    return Hodnota > MinPlocha && std::abs(rozdil) > MinPlocha &&
           ((rozdil > 0 && rozdil < NadSkupinou) || (rozdil < 0 && -rozdil < PodSkupinou));
}

/// The group's area less the felling area, 0 (named) when the felling overreaches.
double ZbytekPoTezbe(TEtaz &Etaz, THlaseniOprav *Hlaseni)
{
    const double zbytek = Plocha(Etaz) - Realne(Etaz, S("TO_P"));
    if (zbytek >= 0)
        return zbytek;
    const QString text = QStringLiteral("Etáž ") + TNazvyLesOdd::CeleOznaceni(Etaz) +
                         QStringLiteral(" má plochu těžby větší než porostní skupina, plocha výchovného zásahu je 0.");
    if (Hlaseni)
        Hlaseni->Pridej(text);
    else
        platform::ui::interaction().message(text);
    return 0.0;
}

/// The storey's afforestation area spread over its afforestation lines,
/// marking the lines it changes and the storey with them.
void ZapisPlochuZalesneni(TEtaz &Etaz, double Hodnota)
{
    const QList<TZalesneni *> radky = PrvkyMnoziny<TZalesneni>(Etaz.ZalesneniMN());
    QStringList pred;
    for (TZalesneni *radek : radky)
        pred.append(radek->GetPropertyAsString(S("ZAL_P")));
    SetZAL_P(Etaz, Hodnota);
    for (qsizetype i = 0; i < radky.size(); ++i)
        if (radky[i]->GetPropertyAsString(S("ZAL_P")) != pred[i]) {
            radky[i]->SetBylEditovan(true);
            Etaz.SetBylEditovan(true);
        }
}

} // namespace

void SmazKubikyProbirek(TOddeleni &Oddeleni)
{
    SmazKubiky(Oddeleni, [](TPorost &, TEtaz &) { return true; });
}

void SmazKubikyProbirekMimoPtaciOblasti(TOddeleni &Oddeleni)
{
    SmazKubiky(Oddeleni, [](TPorost &Porost, TEtaz &) { return MimoPtaciOblasti(Porost); });
}

void SmazKubikyProbirekNad40(TOddeleni &Oddeleni)
{
    SmazKubiky(Oddeleni, [](TPorost &Porost, TEtaz &Etaz) { return MimoPtaciOblasti(Porost) && Cele(Etaz, "VEK") > 40; });
}

void SmazKubikyProbirekKdyzProcentoTO(TOddeleni &Oddeleni)
{
    SmazKubiky(Oddeleni,
               [](TPorost &Porost, TEtaz &Etaz) { return MimoPtaciOblasti(Porost) && Cele(Etaz, "PROC_HS") > 0; });
}

void SmazKubikyProbirekMimo7s56(TOddeleni &Oddeleni)
{
    SmazKubiky(Oddeleni, [](TPorost &Porost, TEtaz &) { return !(Porost.MaZvlSt(S("7")) && Porost.MaZvlSt(S("56"))); });
}

void UpravTezbyCelychSkupin(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const double plocha = Plocha(*etaz);
        if (SkoroCelaSkupina(Realne(*etaz, S("TV_P")), plocha))
            Zapis(*etaz, S("TV_P"), plocha);
        if (SkoroCelaSkupina(Realne(*etaz, S("TO_P")), plocha)) {
            Zapis(*etaz, S("TO_P"), plocha);
            const TZasobySKurou sKurou;
            for (TDrevina *drevina : Dreviny(*etaz))
                Zapis(*drevina, S("DR_TO"), Cele(*drevina, "DR_ZAS_CEL"));
        }
    }
}

void PrepocitejDR_TO(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const double tezba = Realne(*etaz, S("TO_P"));
        for (TDrevina *drevina : Dreviny(*etaz)) {
            if (JeModraHodnota(*drevina, S("DR_TO")))
                continue;
            const qint32 spoctena = roundHalfEvenToInt32(Cele(*drevina, "DR_ZAS_HA") * tezba);
            if (std::abs(spoctena - Cele(*drevina, "DR_TO")) <= 1)
                continue;
            Zapis(*drevina, S("DR_TO"), std::min(spoctena, Cele(*drevina, "DR_ZAS_CEL")));
        }
    }
}

void ProbirkaStoProcent(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const bool castSkupiny = !ShodaNaDesetinnaMista(Plocha(*etaz), Realne(*etaz, S("TV_P")), 3);
        for (TDrevina *drevina : Dreviny(*etaz)) {
            const qint32 procento = Cele(*drevina, "N_ProcentoTV");
            if (castSkupiny && JeModraHodnota(*drevina, S("N_ProcentoTV")))
                Zapis(*drevina, S("DR_TV"), roundHalfEvenToInt32(Cele(*drevina, "DR_ZAS_CEL") * procento / 100.0));
            if (procento == 100) {
                Zapis(*drevina, S("N_ObjemHaTV"), Cele(*drevina, "DR_ZAS_HA"));
                Zapis(*drevina, S("DR_TV"), Cele(*drevina, "DR_ZAS_CEL"));
            }
        }
    }
}

void NavrhniTVNaZbytekPlochy(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (Cele(*etaz, "Etaz_TV") > 0)
            OznacZmeny(*etaz, {"TV_P", "TV_NAL", "TV_POC"}, [etaz] { NastavTVNaZbytekPlochy(*etaz); });
}

void UpravPlochyVychZasahu(TOddeleni &Oddeleni)
{
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina->EtazMN());
        if (etaze.size() < 2)
            continue;
        for (TEtaz *etaz : etaze) {
            if (etaz->GetPropertyAsString(S("EtVedle")) == u"A")
                continue;
            const double plocha = Realne(*etaz, S("ETAZ_PS"));
            const double zakmenena = Cele(*etaz, "ZAKM") / 10.0 * plocha;
            for (const char *zasah : {"PRO_P", "TV_P"})
                if (ShodaNaDesetinnaMista(Realne(*etaz, S(zasah)), plocha, 5))
                    Zapis(*etaz, S(zasah), zakmenena);
        }
    }
}

void DoplnPlochyProbirek(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    constexpr double BezPlochy = 0.0001;
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        if (Realne(*etaz, S("ETAZ_PS")) < BezPlochy)
            Zapis(*etaz, S("ETAZ_PS"), Plocha(*etaz));
        if (Cele(*etaz, "EtazN_ObjemHaTV") > 0) {
            const double probirka = ZbytekPoTezbe(*etaz, Hlaseni);
            Zapis(*etaz, S("TV_P"), probirka);
            for (TDrevina *drevina : Dreviny(*etaz))
                Zapis(*drevina, S("DR_TV"), roundHalfEvenToInt32(Cele(*drevina, "N_ObjemHaTV") * probirka));
        }
        if (Cele(*etaz, "PRO_POC") > 0)
            Zapis(*etaz, S("PRO_P"), ZbytekPoTezbe(*etaz, Hlaseni));
    }
}

void SmazNalehavostBezTezby(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        if (Realne(*etaz, S("TO_P")) < MinPlocha && Cele(*etaz, "Etaz_TO") == 0)
            Zapis(*etaz, S("TO_NAL"), QString());
        if (Realne(*etaz, S("TV_P")) < MinPlocha && Cele(*etaz, "Etaz_TV") == 0)
            Zapis(*etaz, S("TV_NAL"), QString());
    }
}

void OpravDuvodTez0Ml80LetNa4a6(TOddeleni &Oddeleni)
{
    constexpr qint32 VekMytni = 80;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const qint32 vek = Cele(*etaz, "VEK");
        if (vek >= VekMytni || !(Realne(*etaz, S("TO_P")) > MinPlocha || Cele(*etaz, "Etaz_TO") > 0))
            continue;
        const QString duvod = etaz->GetPropertyAsString(S("TO_DUVOD"));
        if (duvod == u"0" || BezMezer(duvod).isEmpty())
            Zapis(*etaz, S("TO_DUVOD"), vek < Cele(*etaz, "POC_OBNOVY") ? S("4") : S("6"));
    }
}

void DoplnPlochuHolinyDoZalesneni(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (Cele(*etaz, "VEK") == 0 && Dreviny(*etaz).isEmpty())
            ZapisPlochuZalesneni(*etaz, Realne(*etaz, S("ETAZ_PP")));
}

void DoplnPlochuTezbyDoZalesneni(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const QString druh = etaz->GetPropertyAsString(S("ZAL_DRUH"));
        if (druh == u"3" || druh == u"4")
            ZapisPlochuZalesneni(*etaz, Realne(*etaz, S("TO_P")));
    }
}
