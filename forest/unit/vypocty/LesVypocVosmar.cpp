#include "forest/unit/vypocty/LesVypocVosmar.h"

#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_ClassProperty.h"

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using lesvypoc::Jednotka;

/// Where a column's value comes from; Kategorie and Katastr: the stand's
/// categories and the stand group's cadastre name as the inputs keep them,
/// Dreviny: a sum over the storey's species lines, Podklady: a text of the
/// storey or of an element above it, or a number of the storey, that the
/// inputs read already, Mzd: the
/// storey's MZD share, none where the inputs know the storey needs none.
enum class TZdroj { Oddeleni, Kategorie, ZvlSt, Skupina, Katastr, Etaz, Dreviny, Podklady, Mzd };

/// How the row holds a value.
enum class TDruhHodnoty { Cele, Realne, Text };

/// A column of the extract: the table field, the row property, what the row
/// holds it as, and the model property it copies. The storey totals of the
/// model sum a value of the species lines, which the inputs hold already.
struct TSloupec
{
    TPoleVysledku Pole;
    TDruhHodnoty Druh;
    TZdroj Zdroj;
    const char *VlastnostModelu;
    qint32 TPodkladyDreviny::*Scitana = nullptr;
    const QString &(*Prevzaty)(TPodkladyOddeleni &, const TPodkladyEtaze &) = nullptr;
    /// A number of the storey that the inputs read already.
    qint32 TPodkladyEtaze::*Cele = nullptr;
    double TPodkladyEtaze::*Realne = nullptr;
};

using D = TDruhPole;
using H = TDruhHodnoty;
using Z = TZdroj;
using P = TPodkladyOddeleni;
using E = TPodkladyEtaze;

// In the order of the table.
const TSloupec Sloupce[] = {
    {{"Oddeleni", D::I, 0, "nOddeleni"}, H::Cele, Z::Oddeleni, "ODD"},
    {{"Dilec", D::A, 2, "nDilec"}, H::Text, Z::Podklady, "DIL", nullptr,
     [](P &p, const E &e) -> const QString & { return p.Porost(p.Skupina(e)).DIL; }},
    {{"Porost", D::A, 2, "nPorost"}, H::Text, Z::Podklady, "POR", nullptr,
     [](P &p, const E &e) -> const QString & { return p.Porost(p.Skupina(e)).POR; }},
    {{"Psk", D::A, 15, "nPsk"}, H::Text, Z::Podklady, "PSK", nullptr,
     [](P &p, const E &e) -> const QString & { return p.Skupina(e).PSK; }},
    {{"Etaz", D::A, 4, "nEtaz"}, H::Text, Z::Podklady, "ETAZ", nullptr,
     [](P &, const E &e) -> const QString & { return e.ETAZ; }},
    {{"PSK_P", D::F, 0, "nPSK_P"}, H::Realne, Z::Skupina, "Plocha"},
    {{"Etaz_PP", D::F, 0, "nEtaz_PP"}, H::Realne, Z::Podklady, "ETAZ_PP", nullptr, nullptr, nullptr, &E::ETAZ_PP},
    {{"Etaz_PS", D::F, 0, "nEtaz_PS"}, H::Realne, Z::Podklady, "ETAZ_PS", nullptr, nullptr, nullptr, &E::ETAZ_PS},
    {{"Kateg", D::A, 15, "nKateg"}, H::Text, Z::Kategorie, "KategorieVcetnePrekryvu"},
    {{"Zvl_St", D::A, 15, "nZvl_St"}, H::Text, Z::ZvlSt, "ZvlStVcetnePrekryvu"},
    {{"LT", D::A, 4, "nLT"}, H::Text, Z::Podklady, "LT", nullptr,
     [](P &p, const E &e) -> const QString & { return p.Skupina(e).LT; }},
    {{"KU_KOD", D::F, 0, "nKU_KOD"}, H::Cele, Z::Skupina, "KU_KOD"},
    {{"KU_NAZ", D::A, 15, "nKU_NAZ"}, H::Text, Z::Katastr, "KU_NAZ"},
    {{"HS", D::I, 0, "nHS"}, H::Cele, Z::Podklady, "HS", nullptr, nullptr, &E::HS},
    {{"Vek", D::I, 0, "nVek"}, H::Cele, Z::Podklady, "VEK", nullptr, nullptr, &E::VEK},
    {{"Zakm", D::I, 0, "nZakm"}, H::Cele, Z::Podklady, "ZAKM", nullptr, nullptr, &E::ZAKM},
    {{"ZAS_HA", D::I, 0, "nZAS_HA"}, H::Cele, Z::Dreviny, "Etaz_ZAS_HA", &TPodkladyDreviny::DR_ZAS_HA},
    {{"ZAS_CEL", D::I, 0, "nZAS_CEL"}, H::Cele, Z::Dreviny, "Etaz_ZAS_CELK", &TPodkladyDreviny::DR_ZAS_CEL},
    {{"PRO_NAL", D::A, 2, "nPRO_NAL"}, H::Text, Z::Podklady, "PRO_NAL", nullptr,
     [](P &, const E &e) -> const QString & { return e.PRO_NAL; }},
    {{"PRO_POC", D::I, 0, "nPRO_POC"}, H::Cele, Z::Podklady, "PRO_POC", nullptr, nullptr, &E::PRO_POC},
    {{"PRO_P", D::F, 0, "nPRO_P"}, H::Realne, Z::Podklady, "PRO_P", nullptr, nullptr, nullptr, &E::PRO_P},
    {{"TV_NAL", D::A, 2, "nTV_NAL"}, H::Text, Z::Podklady, "TV_NAL", nullptr,
     [](P &, const E &e) -> const QString & { return e.TV_NAL; }},
    {{"TV_POC", D::I, 0, "nTV_POC"}, H::Cele, Z::Podklady, "TV_POC", nullptr, nullptr, &E::TV_POC},
    {{"TV_ZAS", D::I, 0, "nTV_ZAS"}, H::Cele, Z::Dreviny, "Etaz_TV", &TPodkladyDreviny::DR_TV},
    {{"TV_P", D::F, 0, "nTV_P"}, H::Realne, Z::Podklady, "TV_P", nullptr, nullptr, nullptr, &E::TV_P},
    {{"TEZ_PROC", D::I, 0, "nTEZ_PROC"}, H::Cele, Z::Etaz, "M_TEZ_PROC"},
    {{"OBMYTI", D::I, 0, "nOBMYTI"}, H::Cele, Z::Podklady, "OBMYTI", nullptr, nullptr, &E::OBMYTI},
    {{"OBN_DOBA", D::I, 0, "nOBN_DOBA"}, H::Cele, Z::Podklady, "OBN_DOBA", nullptr, nullptr, &E::OBN_DOBA},
    {{"TO_ZAS", D::I, 0, "nTO_ZAS"}, H::Cele, Z::Dreviny, "Etaz_TO", &TPodkladyDreviny::DR_TO},
    {{"TO_P", D::F, 0, "nTO_P"}, H::Realne, Z::Podklady, "TO_P", nullptr, nullptr, nullptr, &E::TO_P},
    {{"MZD", D::A, 4, "nMZD"}, H::Text, Z::Mzd, "MZD_xml"},
    {{"ZAL_DRUH", D::A, 2, "nZAL_DRUH"}, H::Text, Z::Podklady, "ZAL_DRUH", nullptr,
     [](P &, const E &e) -> const QString & { return e.ZAL_DRUH; }},
    {{"ZAL_P", D::F, 0, "nZAL_P"}, H::Realne, Z::Podklady, "ZAL_P", nullptr, nullptr, nullptr, &E::ZAL_P},
};
constexpr int PocetSloupcu = int(std::size(Sloupce));

/// The class whose property a source names.
const TElementClass &TridaZdroje(TZdroj zdroj)
{
    switch (zdroj) {
    case Z::Oddeleni:
        return TOddeleni::StaticClass();
    case Z::Kategorie:
        return TKategorie1MN::StaticClass();
    case Z::ZvlSt:
        return TZvlStMN::StaticClass();
    case Z::Skupina:
    case Z::Katastr:
        return TPorostniSkupina::StaticClass();
    case Z::Etaz:
    case Z::Dreviny:
    case Z::Podklady:
    case Z::Mzd:
        break;
    }
    return TEtaz::StaticClass();
}

/// Each column's slot among the row's values of its kind, in column order.
const std::array<size_t, PocetSloupcu> &Sloty()
{
    static const std::array<size_t, PocetSloupcu> sloty = [] {
        std::array<size_t, PocetSloupcu> v{};
        size_t pocty[3] = {0, 0, 0};
        for (int i = 0; i < PocetSloupcu; ++i)
            v[size_t(i)] = pocty[int(Sloupce[i].Druh)]++;
        if (pocty[0] != THodnotyVybLHP::PocetCelych || pocty[1] != THodnotyVybLHP::PocetRealnych
            || pocty[2] != THodnotyVybLHP::PocetTextu)
            throw std::logic_error("výpis LHP: počty hodnot řádku neodpovídají sloupcům");
        return v;
    }();
    return sloty;
}

/// A column bound: its slot and the model property it reads.
struct TVazba
{
    const TSloupec *Sloupec;
    size_t Slot;
    const TPropInfo *Vlastnost;
};

constexpr size_t PocetZdroju = size_t(Z::Mzd) + 1;

/// The columns bound to the model's properties once, each source's in
/// column order: a copy from a source walks its own columns only.
std::span<const TVazba> Vazby(TZdroj zdroj)
{
    static const std::array<std::vector<TVazba>, PocetZdroju> vazby = [] {
        std::array<std::vector<TVazba>, PocetZdroju> v;
        for (int i = 0; i < PocetSloupcu; ++i) {
            const TSloupec &s = Sloupce[i];
            std::vector<TVazba> &zdroje = v[size_t(s.Zdroj)];
            if (s.Zdroj == Z::Dreviny || s.Zdroj == Z::Podklady) {
                zdroje.push_back({&s, Sloty()[size_t(i)], nullptr});
                continue;
            }
            const TPropInfo &vlastnost = lesvypoc::Vlastnost(TridaZdroje(s.Zdroj), s.VlastnostModelu);
            const TValueFamily rodina = ValueFamilyOfKind(vlastnost.Kind);
            const TValueFamily ocekavana = s.Druh == H::Cele     ? TValueFamily::Ordinal
                                           : s.Druh == H::Realne ? TValueFamily::Float
                                                                 : TValueFamily::Text;
            if (rodina != ocekavana)
                throw std::logic_error(std::string("výpis LHP: vlastnost ") + s.VlastnostModelu + " je jiného druhu");
            zdroje.push_back({&s, Sloty()[size_t(i)], &vlastnost});
        }
        return v;
    }();
    return vazby[size_t(zdroj)];
}

/// Copies the columns of `zdroj` from `prvek` into `radek`, the texts as the
/// pass holds them.
void Kopiruj(THodnotyVybLHP &radek, TZdroj zdroj, TElement &prvek, TPodkladyOddeleni &podklady)
{
    for (const TVazba &v : Vazby(zdroj)) {
        switch (v.Sloupec->Druh) {
        case H::Cele:
            radek.Cela[v.Slot] = v.Vlastnost->ReadOrd(prvek);
            break;
        case H::Realne:
            radek.Realna[v.Slot] = v.Vlastnost->ReadFloat(prvek);
            break;
        case H::Text:
            radek.Texty[v.Slot] = podklady.Sdileny(v.Vlastnost->ReadText(prvek));
            break;
        }
    }
}

/// Sets the text columns of `zdroj`, a value the inputs keep, to `text`.
void Nastav(THodnotyVybLHP &radek, TZdroj zdroj, const QString &text)
{
    for (const TVazba &v : Vazby(zdroj))
        radek.Texty[v.Slot] = text;
}

/// The values of the storey and the elements above it that the inputs read
/// already.
void Prevezmi(THodnotyVybLHP &radek, TPodkladyOddeleni &podklady, const TPodkladyEtaze &etaz)
{
    for (const TVazba &v : Vazby(Z::Podklady)) {
        switch (v.Sloupec->Druh) {
        case H::Cele:
            radek.Cela[v.Slot] = etaz.*(v.Sloupec->Cele);
            break;
        case H::Realne:
            radek.Realna[v.Slot] = etaz.*(v.Sloupec->Realne);
            break;
        case H::Text:
            radek.Texty[v.Slot] = v.Sloupec->Prevzaty(podklady, etaz);
            break;
        }
    }
}

/// The storey totals from the species lines: the sums of whole numbers that
/// the model's Etaz_ totals give.
void Secti(THodnotyVybLHP &radek, std::span<const TPodkladyDreviny> dreviny)
{
    for (const TVazba &v : Vazby(Z::Dreviny)) {
        qint32 soucet = 0;
        for (const TPodkladyDreviny &drevina : dreviny)
            soucet += drevina.*(v.Sloupec->Scitana);
        radek.Cela[v.Slot] = soucet;
    }
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TVybLHPVosmar, TOwnerEntity, Jednotka)

void TVybLHPVosmar::DeclareProperties(TPropertyBuilder<TVybLHPVosmar> &p)
{
    using T = TVybLHPVosmar;
    for (int c = 0; c < PocetSloupcu; ++c) {
        const TSloupec &s = Sloupce[c];
        const size_t i = Sloty()[size_t(c)];
        switch (s.Druh) {
        case H::Cele:
            p.Integer(s.Pole.Vlastnost, [i](T &x) { return x.mHodnoty.Cela[i]; },
                      [i](T &x, qint32 v) { x.mHodnoty.Cela[i] = v; });
            break;
        case H::Realne:
            p.Float(s.Pole.Vlastnost, [i](T &x) { return x.mHodnoty.Realna[i]; },
                    [i](T &x, double v) { x.mHodnoty.Realna[i] = v; });
            break;
        case H::Text:
            p.String(s.Pole.Vlastnost, [i](T &x) { return x.mHodnoty.Texty[i]; },
                     [i](T &x, const QString &v) { x.mHodnoty.Texty[i] = v; });
            break;
        }
    }
}

NEXOR_IMPLEMENT_CLASS(TVybLHPVosmarMN, TVysledkovaMnozina, Jednotka)

void TVybLHPVosmarMN::DeclareProperties(TPropertyBuilder<TVybLHPVosmarMN> &) {}

TVybLHPVosmarMN::TVybLHPVosmarMN() : TVysledkovaMnozina(TVybLHPVosmar::StaticClass(), QStringLiteral("VybLHPVos")) {}

void TVybLHPVosmarMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    // The values of the compartment, stand and stand group are read once and
    // copied into each of their storeys' rows; the designations come from
    // the inputs, and so does each row's key: the stand group's short
    // designation (the compartment number, DIL, POR and the PSK without
    // blanks) and ETAZ.
    THodnotyVybLHP hodnoty;
    Kopiruj(hodnoty, Z::Oddeleni, *podklady.Oddeleni(), podklady);
    for (const TPodkladyDilce &dilec : podklady.Dilce()) {
        for (int p = dilec.PrvniPorost; p < dilec.PrvniPorost + dilec.PocetPorostu; ++p) {
            TPodkladyPorostu &po = podklady.Porosty()[size_t(p)];
            TPorost &porost = *po.Porost;
            Nastav(hodnoty, Z::Kategorie, podklady.KategorieVcetnePrekryvu(po));
            Kopiruj(hodnoty, Z::ZvlSt, *porost.ZvlStMN(), podklady);
            for (int s = po.PrvniSkupina; s < po.PrvniSkupina + po.PocetSkupin; ++s) {
                TPodkladySkupiny &skupina = podklady.Skupiny()[size_t(s)];
                Kopiruj(hodnoty, Z::Skupina, *skupina.Skupina, podklady);
                Nastav(hodnoty, Z::Katastr, podklady.KU_NAZ(skupina));
                const QString psk = BezMezer(skupina.PSK);
                for (int e = skupina.PrvniEtaz; e < skupina.PrvniEtaz + skupina.PocetEtazi; ++e) {
                    TPodkladyEtaze &podkladyEtaze = podklady.Etaze()[size_t(e)];
                    TEtaz &etaz = *podkladyEtaze.Etaz;
                    Kopiruj(hodnoty, Z::Etaz, etaz, podklady);
                    Prevezmi(hodnoty, podklady, podkladyEtaze);
                    // The model's MZD share is none for a storey that needs
                    // none: the answer the inputs keep for the felling lists
                    // decides, and the share is not asked it again.
                    Nastav(hodnoty, Z::Mzd,
                           podklady.MusiBytMZD(podkladyEtaze) ? podklady.Sdileny(TMZDLesOdd::MZD_xmlPovinne(etaz))
                                                              : QString());
                    Secti(hodnoty, podklady.Dreviny(podkladyEtaze));
                    Radek<TVybLHPVosmar>(
                        Klic().Cislo(podklady.ODD()).Text(po.DIL).Text(po.POR).Text(psk).Text(podkladyEtaze.ETAZ))
                        .mHodnoty = hodnoty;
                }
            }
        }
    }
}

const TTabulkaVysledku &TVybLHPVosmarMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka = [] {
        std::vector<TPoleVysledku> pole;
        for (const TSloupec &s : Sloupce)
            pole.push_back(s.Pole);
        return TTabulkaVysledku(std::move(pole));
    }();
    return tabulka;
}
