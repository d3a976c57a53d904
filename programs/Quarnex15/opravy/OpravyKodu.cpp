#include "programs/Quarnex15/opravy/OpravyKodu.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPorostOperace.h"
#include "forest/model/rutiny/LesRutiny.h"

#include <array>
#include <optional>

namespace {

// The properties by name (SLT and others name the model's accessors too).
const QString VlastnostLT = QStringLiteral("LT");
const QString VlastnostSLT = QStringLiteral("SLT");
const QString VlastnostLVS = QStringLiteral("LVS");
const QString VlastnostTER_TYP = QStringLiteral("TER_TYP");

/// Terrain type by the second character of the forest type.
struct TTerenDleLT
{
    const char *Znaky;
    const char *TerTyp; ///< nil: the terrain type stays
};
constexpr std::array TerenDleLT{TTerenDleLT{"AJXYZ", "31"}, TTerenDleLT{"GLRTUV", "21"}, TTerenDleLT{"EN", nullptr},
                                TTerenDleLT{"BCDFHIKMOPQSW", "11"}};

/// Terrain group by the terrain type (the list ends at the first 0).
struct TSkupinaTerenu
{
    std::array<int, 8> Typy;
    const char *Skupina;
};
constexpr std::array SkupinyProSLPZelvory{
    TSkupinaTerenu{{11, 21}, "U"},
    TSkupinaTerenu{{12, 22, 32}, "S"},
    TSkupinaTerenu{{13, 23, 31, 33}, "F"},
    TSkupinaTerenu{{15, 16, 25, 26, 35, 36, 45, 46}, "L"},
    TSkupinaTerenu{{29, 39, 49, 59, 69}, "E"},
    TSkupinaTerenu{{41, 42, 43}, "K"},
};
constexpr std::array SkupinyTerenu{
    TSkupinaTerenu{{11, 12, 13}, "A"},     TSkupinaTerenu{{14}, "B"}, TSkupinaTerenu{{15}, "C"},
    TSkupinaTerenu{{21, 22, 23, 24, 25}, "D"}, TSkupinaTerenu{{31, 32, 33, 34, 35}, "E"},
};

template <class S> const char *SkupinaTypu(const S &Tabulka, int Typ)
{
    for (const TSkupinaTerenu &radek : Tabulka)
        for (const int typ : radek.Typy)
            if (typ != 0 && typ == Typ)
                return radek.Skupina;
    return nullptr;
}

/// The visited elements of a fill: `Druhy` of every stand, less the typed
/// ones unless they are to be overwritten.
template <class F>
void ProPrepisovatelne(TOddeleni &Oddeleni, std::uint8_t Druhy, const QString &Vlastnost, bool PrepsatModre, F Uprava)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        for (TLesniPlosnyPrvek *prvek : PlosnePrvkyPorostu(*porost, Druhy))
            if (PrepsatModre || !JeModraHodnota(*prvek, Vlastnost))
                Uprava(*porost, *prvek);
}

constexpr std::uint8_t Pozemky = BezlesiPrvky | JinePozemkyPrvky;

/// The stand's fill through the model, each changed element marked.
void ProPorosty(TOddeleni &Oddeleni, std::uint8_t Druhy, const QString &Vlastnost, void (*Uprava)(TPorost &))
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        OznacZmenyPlosnych(*porost, Druhy, Vlastnost, Uprava);
}

} // namespace

void DoplnTER_TYPDleLT(TOddeleni &Oddeleni)
{
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        const QString lt = skupina->GetPropertyAsString(VlastnostLT);
        if (lt.size() < 2) {
            Zapis(*skupina, VlastnostTER_TYP, QString());
            continue;
        }
        for (const TTerenDleLT &radek : TerenDleLT)
            if (QLatin1String(radek.Znaky).contains(lt[1])) {
                if (radek.TerTyp)
                    Zapis(*skupina, VlastnostTER_TYP, QString::fromLatin1(radek.TerTyp));
                break;
            }
    }
}

void DoplnTerenniSkupinu(TOddeleni &Oddeleni, bool ProSLPZelvory)
{
    const QString terenniSkupina = QStringLiteral("Terenni_skupina");
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        const QString typ = skupina->GetPropertyAsString(VlastnostTER_TYP);
        if (typ.isEmpty())
            continue;
        const int t = TextNaCislo(typ);
        if (ProSLPZelvory) {
            if (const char *s = SkupinaTypu(SkupinyProSLPZelvory, t))
                Zapis(*skupina, terenniSkupina, QString::fromLatin1(s));
        } else {
            const char *s = SkupinaTypu(SkupinyTerenu, t);
            Zapis(*skupina, terenniSkupina, s ? QString::fromLatin1(s) : QString());
        }
    }
}

void DoplnLVS(TOddeleni &Oddeleni, bool PrepsatModre)
{
    TVlastnostPrvku lt(VlastnostLT), sltSkupiny(VlastnostSLT), sltPozemku(QStringLiteral("SLT_XML")), lvsPrvku(VlastnostLVS);
    ProPrepisovatelne(Oddeleni, PorostniAPozemky, VlastnostLVS, PrepsatModre, [&](TPorost &porost, TLesniPlosnyPrvek &prvek) {
        const QString ltPrvku = lt.Text(prvek);
        const QString slt =
            (prvek.InheritsFrom(TPorostniSkupina::StaticClass()) ? sltSkupiny : sltPozemku).Text(prvek);
        qint32 lvs = prvek.GetPropertyAsInteger(VlastnostLVS);
        if (!ltPrvku.isEmpty())
            lvs = TextNaCislo(ltPrvku.left(1));
        else if (!slt.isEmpty())
            lvs = TextNaCislo(slt.left(1));
        if (lvs == 0)
            lvs = PrevazujiciLVS(porost);
        if (lvs == 0)
            lvs = PrevazujiciLVS(Oddeleni);
        lvsPrvku.Zapis(prvek, lvs);
    });
}

void DoplnSLTdoBzlJp(TOddeleni &Oddeleni, bool PrepsatModre)
{
    TVlastnostPrvku lt(VlastnostLT), slt(VlastnostSLT);
    ProPrepisovatelne(Oddeleni, Pozemky, VlastnostSLT, PrepsatModre, [&](TPorost &porost, TLesniPlosnyPrvek &prvek) {
        const QString ltPrvku = lt.Text(prvek);
        if (!slt.Text(prvek).isEmpty() && ltPrvku.size() >= 2)
            slt.Zapis(prvek, ltPrvku.left(2));
        if (slt.Text(prvek).isEmpty())
            slt.Zapis(prvek, PrevazujiciSLT(porost));
        if (slt.Text(prvek).isEmpty())
            slt.Zapis(prvek, PrevazujiciSLT(Oddeleni));
    });
}

void DoplnLTdoBzlJp(TOddeleni &Oddeleni, bool PrepsatModre)
{
    TVlastnostPrvku lt(VlastnostLT);
    ProPrepisovatelne(Oddeleni, Pozemky, VlastnostLT, PrepsatModre, [&](TPorost &porost, TLesniPlosnyPrvek &prvek) {
        if (lt.Text(prvek).isEmpty())
            lt.Zapis(prvek, PrevazujiciLT(porost));
        if (lt.Text(prvek).isEmpty())
            lt.Zapis(prvek, PrevazujiciLT(Oddeleni));
    });
}

void DoplnPLTzLT(TOddeleni &Oddeleni)
{
    ProPorosty(Oddeleni, SkupinyPrvky | BezlesiPrvky, QStringLiteral("PLT"), &SpoctiPLT);
}

void DoplnPLTzLTDleStandardu(TOddeleni &Oddeleni)
{
    ProPorosty(Oddeleni, SkupinyPrvky | BezlesiPrvky, QStringLiteral("PLT"), &SpoctiPLTNahradni);
}

void DoplnCIL_HSzLT(TOddeleni &Oddeleni)
{
    ProPorosty(Oddeleni, SkupinyPrvky, QStringLiteral("CIL_HS"), &SpoctiCIL_HS);
}

void DoplnOchranuPrirody(TOddeleni &Oddeleni)
{
    // The model's fill marks what it changes.
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        TKategorieLesOdd::DoplnOchrPrirDleKategPor(*porost);
}

void ZrusNuloveNasobneHodnoty(TOddeleni &Oddeleni)
{
    ProPorosty(Oddeleni, VsechnyPlosne, QStringLiteral("OCHR_PRIR"),
               [](TPorost &porost) { porost.OdstranNuloveKodyOchrany(); });
}

void DoplnNPaZonyTarvik(TOddeleni &Oddeleni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        std::optional<qint32> zona;
        for (int status = 1; status <= 4; ++status)
            if (porost->ZvlStMN()->ObsahujeZvlSt(QString::number(status)))
                zona = status - 1;
        if (!zona)
            continue;
        for (TLesniPlosnyPrvek *prvek : PlosnePrvkyPorostu(*porost, PorostniAPozemky)) {
            Zapis(*prvek, QStringLiteral("NP_KOD"), 42);
            Zapis(*prvek, QStringLiteral("NP_Z_KOD"), *zona);
        }
    }
}
