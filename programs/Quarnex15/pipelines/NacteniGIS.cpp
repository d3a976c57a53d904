#include "programs/Quarnex15/pipelines/NacteniGIS.h"

#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "programs/Quarnex15/opravy/OpravyZasob.h"

#include "forest/database/gis/LesMarvik.h"
#include "forest/database/gis/UTab_Odd.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <memory>

namespace {

/// What the two GIS pipelines do differently.
struct TTabulkaGIS
{
    /// "P0110" or "P0135": the table, its mapping file and its sections are named after it.
    const char *Nazev;
    bool (*Vyhledej)(tMarvikNacti &, qint32 ODD, bool ZobrazitVyber);
    const TRadkyPloch &(tMarvikNacti::*Radky)() const;
    /// Before the search, on the compartment as loaded.
    void (*Priprav)(TOddeleni &, const TTabulkuDoOdd &);
    /// After the rows were carried.
    void (*Dokonci)(TOddeleni &);
};

bool VyhledejP0110(tMarvikNacti &Hledac, qint32 ODD, bool ZobrazitVyber)
{
    return Hledac.VyhledejP0110(ODD, {}, {}, {}, ZobrazitVyber, 0);
}

bool VyhledejP0135(tMarvikNacti &Hledac, qint32 ODD, bool ZobrazitVyber)
{
    return Hledac.VyhledejP0135(ODD, ZobrazitVyber);
}

bool PlniCislaListu(const TTabulkuDoOdd &Mapa)
{
    for (const TPolozkaMapy &polozka : Mapa.HodnotyNaplneni())
        if (polozka.Levo.compare(u"PridejCislo_TEL", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void PripravPlochy(TOddeleni &Oddeleni, const TTabulkuDoOdd &Mapa)
{
    // The table rebuilds the owner sheet numbers it fills.
    if (PlniCislaListu(Mapa))
        SmazVlastniky(Oddeleni);
    bool konflikt = false;
    NastavBarvyZadani(Oddeleni, konflikt);
    DoplnBarvyDleM_Z_ZASOBY(Oddeleni);
    NastavPriznakyMenit(Oddeleni);
    SpoctiPodil_TO_P(Oddeleni);
}

void PripravTezby(TOddeleni &Oddeleni, const TTabulkuDoOdd &)
{
    NastavPriznakyMenit(Oddeleni);
    VynulujZasahyP0135(Oddeleni);
}

void Nic(TOddeleni &) {}

void UplatniTezby(TOddeleni &Oddeleni)
{
    UplatniZasahyP0135(Oddeleni);
}

constexpr TTabulkaGIS TabulkaP0110{"P0110", &VyhledejP0110, &tMarvikNacti::Q_P0110, &PripravPlochy, &Nic};
constexpr TTabulkaGIS TabulkaP0135{"P0135", &VyhledejP0135, &tMarvikNacti::Q_P0135, &PripravTezby, &UplatniTezby};

/// The mapping file of the suite's folder with the table's four sections,
/// read and split; the run ends when it is faulty.
TTabulkuDoOdd NactiMapu(const TTabulkaGIS &Tabulka)
{
    const QString nazev = QString::fromLatin1(Tabulka.Nazev);
    TTabulkuDoOdd mapa;
    mapa.cestaNaIniFile =
        platform::text::PathResolver::entryPath(MistaVyhledavani().SlozkaSady, nazev + QStringLiteral("NAC.INI"));
    mapa.PolozkyVyberuSection = QStringLiteral("PolozkyVyberu_%1_skupina").arg(nazev);
    mapa.podminkypolozekVyberuSection = QStringLiteral("podminkypolozekVyberu_%1_skupina").arg(nazev);
    mapa.plnenePolozkyVObjektechSection = QStringLiteral("plnenePolozkyVObjektech_%1_skupina").arg(nazev);
    mapa.naplneniPolozekSection = QStringLiteral("naplneniPolozek_%1_skupina").arg(nazev);
    if (!mapa.NactiNastaveni() || !mapa.RozeberNaplneni())
        throw EPrevodZastaven(QStringLiteral("V souboru ") + mapa.cestaNaIniFile +
                              QStringLiteral(" není v pořádku připojení na tabulku. "));
    return mapa;
}

/// The state of one run: the finder that reads each table once, and whether
/// its search window is shown (until a table was found, and again after a
/// compartment it lacks).
struct TBehGIS
{
    const TTabulkaGIS &Tabulka;
    TTabulkuDoOdd Mapa;
    tMarvikNacti Hledac;
    bool ZobrazitVyber = true;

    void Oddeleni(TOddeleni &Oddeleni)
    {
        if (!Tabulka.Vyhledej(Hledac, Oddeleni.ODD(), ZobrazitVyber)) {
            // Nothing of the table is carried: the compartment is written as it was loaded.
            platform::ui::interaction().message(QStringLiteral("Oddělení \"%1\" neni v %2.")
                                                    .arg(Oddeleni.ODD())
                                                    .arg(QString::fromLatin1(Tabulka.Nazev)));
            ZobrazitVyber = true;
            return;
        }
        ZobrazitVyber = false;
        Tabulka.Priprav(Oddeleni, Mapa);
        // A copy: the transfer keeps the rows it walks.
        TTabulkuDoOdd prenos = Mapa;
        prenos.LOdd = &Oddeleni;
        prenos.TabHodnot = &(Hledac.*Tabulka.Radky)();
        prenos.TabulkaCela = Hledac.Q_P0110BzlJineOst();
        prenos.cestaNaTabulku = Hledac.AdresarMarviku;
        if (!prenos.KontrolujNastaveni())
            throw EPrevodZastaven(QStringLiteral("V souboru ") + Mapa.cestaNaIniFile +
                                  QStringLiteral(" není v pořádku připojení na tabulku ") + Hledac.AdresarMarviku);
        if (&Tabulka == &TabulkaP0110)
            prenos.VytvorChybejiciPrvky(0);
        prenos.PrenesRadek(1, 0, {}, {}, {});
        prenos.PrenesVse();
        Tabulka.Dokonci(Oddeleni);
    }
};

void NacteniGIS(TRamecPrevodu &Ramec, const TTabulkaGIS &Tabulka, const TOtazkaZalohy &Zaloha)
{
    Ramec.Celek().SetRezimNacitani(0);
    TBehGIS beh{Tabulka, NactiMapu(Tabulka), {}};
    TPrevodMezi98 prevod;
    if (&Tabulka == &TabulkaP0110)
        prevod.UpravCil = [&Ramec](TOvr98 &Cil) {
            if (Ramec.Celek().LHC().GetPropertyAsBoolean(QStringLiteral("VerzeProHoval")))
                Cil.DoplnFace();
            if (Cil.VerzeProNarodniPark())
                Cil.DoplnPrirStan();
        };
    prevod.Krok = [&beh](TOddeleni &Oddeleni) { beh.Oddeleni(Oddeleni); };
    prevod.DotazNaZalohu = Zaloha;
    PrevodMezi98(Ramec, prevod);
}

} // namespace

void NacteniPlochP0110(TRamecPrevodu &Ramec, const TOtazkaZalohy &Zaloha)
{
    NacteniGIS(Ramec, TabulkaP0110, Zaloha);
}

void NacteniTezebP0135(TRamecPrevodu &Ramec, const TOtazkaZalohy &Zaloha)
{
    // A plain "no" (1) to the felling-volume questions of ways 4, 5 and 6:
    // each run asks them again, whatever an earlier run answered for all.
    for (qint32 &odpoved : PrepinaceModelu().OdpovedZpusobTezby)
        odpoved = 1;
    NacteniGIS(Ramec, TabulkaP0135, Zaloha);
}

struct TNacitaniPloch::TStav
{
    TBehGIS Beh;
};

TNacitaniPloch::TNacitaniPloch()
    : mStav(new TStav{TBehGIS{TabulkaP0110, NactiMapu(TabulkaP0110), {}}})
{
}

TNacitaniPloch::~TNacitaniPloch() = default;

void TNacitaniPloch::Oddeleni(TOddeleni &Oddeleni)
{
    mStav->Beh.Oddeleni(Oddeleni);
}
