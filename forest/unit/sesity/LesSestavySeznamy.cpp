// The anchored lists: one row (or a pair) per row of a set, placed by
// offsets from the template's cell "Zacatek"; the inserting lists grow a
// row above the cell "konec" for each, so that the footer moves down.

#include "forest/unit/sesity/LesSestavy.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/prezcele/LHCPrezCeleSesit.h"
#include "forest/unit/celek/E_lesCelVysledky.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "platform/office/ExcelZapis.h"

#include <span>
#include <vector>

namespace {

namespace o = platform::office;
using V = TVysledek;

/// What a cell of a list row holds.
enum class TDruh {
    Text,         ///< the property's text (whole numbers in decimal)
    Cislo,        ///< a number
    Zaokrouhleny, ///< the number rounded to a whole one, halves to even, as text
};

struct TSloupecSeznamu
{
    /// The row of the row's pair (0 or 1) and the column, from the anchor.
    int Radek;
    int Sloupec;
    TDruh Druh;
    const char *Vlastnost;
    /// Put before a text.
    const char *Predpona = nullptr;
    /// The total row holds the property's sum over the set.
    bool Secist = false;
};

/// The total row after n list rows: total rules of weight 4 under the 14
/// cells from column -1 of the rows n + PrvniCara to n + PosledniCara, with
/// Vlozit one more row above "konec", then the row n + Radek.
struct TSoucetSeznamu
{
    int PrvniCara;
    int PosledniCara;
    bool Vlozit;
    int Radek;
    int SloupecTextu;
    const char *Text;
};

/// A heading written into a fixed cell of the sheet.
struct TNadpis
{
    int Radek;
    int Sloupec;
    const char *Text;
};

struct TSeznam
{
    V Vysledek;
    /// The row of the set's first row, from the anchor.
    int PrvniRadek;
    bool Vkladat;
    /// Columns 0 to 4 hold the storey's designation.
    bool Oznaceni;
    std::span<const TSloupecSeznamu> Sloupce;
    const TSoucetSeznamu *Soucet = nullptr;
    TNadpis Nadpis{};
    /// Sorted ascending by this property's text first.
    const char *Razeni = nullptr;
    /// Two sheet rows per row of the set.
    bool DvaRadky = false;
    /// The cell "neuvedene_HS" names the management sets left out.
    bool NeuvedeneHS = false;
};

using D = TDruh;

constexpr TSloupecSeznamu SloupcePorPoKtg[] = {{0, 0, D::Text, "NKategorie"}, {0, 1, D::Text, "NOdd"},
                                               {0, 2, D::Text, "NDil"},       {0, 3, D::Text, "NPor"},
                                               {0, 4, D::Cislo, "NPlocha"},   {0, 5, D::Cislo, "NPrekryv"}};
constexpr TSloupecSeznamu SloupceProbirek[] = {{0, 5, D::Cislo, "NPlochaProb", nullptr, true},
                                               {0, 6, D::Cislo, "NPSK_P", nullptr, true}};
constexpr TSloupecSeznamu SloupceVelkychTezeb[] = {{0, 5, D::Text, "NVEK"},
                                                   {0, 6, D::Text, "NProcentoTezby"},
                                                   {0, 7, D::Cislo, "NPlochaDleProcenta"},
                                                   {0, 8, D::Cislo, "NPlochaTezby"},
                                                   {0, 9, D::Text, "NObjemTezby"}};
constexpr TSloupecSeznamu SloupceDuvodu[] = {{0, 5, D::Text, "NVEK"},         {0, 6, D::Text, "NHS"},
                                             {0, 7, D::Text, "NDUVOD"},       {0, 8, D::Cislo, "NPlochaTezby"},
                                             {0, 9, D::Text, "NObjemTezby"},  {1, 0, D::Text, "NDuvTxt", "Důvod:"}};
constexpr TSloupecSeznamu SloupceMytZakm6[] = {{0, -1, D::Text, "NHS"},          {0, 5, D::Text, "NZAKM"},
                                               {0, 6, D::Cislo, "NPSK_P"},       {0, 7, D::Text, "NZas_Celk"},
                                               {0, 8, D::Cislo, "NPlochaTezby"}, {0, 9, D::Text, "NObjemTezby"}};
constexpr TSloupecSeznamu SloupceHolin[] = {{0, 5, D::Cislo, "NEtaz_PP1"}};
constexpr TSloupecSeznamu SloupceStupne[] = {{0, 5, D::Text, "NVek"},
                                             {0, 6, D::Cislo, "NPSK_P", nullptr, true},
                                             {0, 7, D::Cislo, "NEtaz_PS1", nullptr, true}};
constexpr TSloupecSeznamu SloupceViceEtaz[] = {{0, 5, D::Text, "NStareOzn"},
                                               {0, 6, D::Cislo, "NPSK_P", nullptr, true},
                                               {0, 7, D::Cislo, "NEtaz_PS1", nullptr, true}};
constexpr TSloupecSeznamu SloupceHmotnatosti[] = {
    {0, 5, D::Text, "NDR_ZKR"}, {0, 6, D::Text, "NZAST"}, {0, 7, D::Cislo, "NHmotnatost"}};
constexpr TSloupecSeznamu SloupceKubiku[] = {{0, 0, D::Text, "Drev"},
                                             {0, 1, D::Text, "Vek_st"},
                                             {0, 2, D::Text, "Objem_TezSkut"},
                                             {0, 3, D::Zaokrouhleny, "PrumTloustka"},
                                             {0, 4, D::Text, "ObjemTezDleProc"},
                                             {0, 5, D::Zaokrouhleny, "PrumTloustkaSpoc"}};

constexpr TSoucetSeznamu SoucetProbirek{0, 0, true, 1, -1, "Celkem :"};
constexpr TSoucetSeznamu SoucetStupne{-1, 0, false, 0, 0, "Celkem : "};

constexpr TSeznam Probirky(V vysledek)
{
    return {.Vysledek = vysledek, .PrvniRadek = 0, .Vkladat = true, .Oznaceni = true, .Sloupce = SloupceProbirek,
            .Soucet = &SoucetProbirek};
}
constexpr TSeznam Duvody(V vysledek)
{
    return {.Vysledek = vysledek, .PrvniRadek = 0, .Vkladat = false, .Oznaceni = true, .Sloupce = SloupceDuvodu,
            .DvaRadky = true, .NeuvedeneHS = true};
}
constexpr TSeznam ViceEtazi(V vysledek, const char *nadpis)
{
    return {.Vysledek = vysledek, .PrvniRadek = 0, .Vkladat = false, .Oznaceni = true, .Sloupce = SloupceViceEtaz,
            .Soucet = &SoucetStupne, .Nadpis = {3, 5, nadpis}};
}
constexpr TSeznam Prosty(V vysledek, std::span<const TSloupecSeznamu> sloupce)
{
    return {.Vysledek = vysledek, .PrvniRadek = 0, .Vkladat = false, .Oznaceni = true, .Sloupce = sloupce};
}

constexpr const char *Oznaceni[] = {"NOdd", "NDil", "NPor", "NPSK", "NEtaz"};

/// A column with the reader of its property and its sum over the set.
struct TCtenySloupec
{
    TSloupecSeznamu Popis;
    TCteniVlastnosti Vlastnost;
    double Suma = 0;
};

void ZapisBunku(const TCtenySloupec &sloupec, int radek, TElement &prvek)
{
    const TSloupecSeznamu &popis = sloupec.Popis;
    switch (popis.Druh) {
    case D::Text:
        ZapisUZacatku(radek, popis.Sloupec, QString::fromUtf8(popis.Predpona) + sloupec.Vlastnost.Text(prvek));
        return;
    case D::Cislo:
        ZapisCisloUZacatku(radek, popis.Sloupec, sloupec.Vlastnost.Cislo(prvek));
        return;
    case D::Zaokrouhleny:
        ZapisUZacatku(radek, popis.Sloupec, ZaokrouhlenyText(sloupec.Vlastnost.Cislo(prvek)));
        return;
    }
}

void ZapisSeznam(TSestava &sestava, const TSeznam &seznam)
{
    TVysledkovaMnozina &sada = sestava.Vysledky.Vysledek(seznam.Vysledek);
    if (seznam.Razeni)
        sada.SeradPodleRetezce(QString::fromLatin1(seznam.Razeni), true);
    const QList<TElement *> radky = RadkySady(sada);
    const TElementClass &trida = *sada.TridaPrvku();
    std::vector<TCtenySloupec> sloupce;
    if (seznam.Oznaceni)
        for (int j = 0; j < int(std::size(Oznaceni)); ++j)
            sloupce.push_back({{0, j, D::Text, Oznaceni[j]}, TCteniVlastnosti(trida, Oznaceni[j])});
    for (const TSloupecSeznamu &popis : seznam.Sloupce)
        sloupce.push_back({popis, TCteniVlastnosti(trida, popis.Vlastnost)});

    if (seznam.Nadpis.Text)
        o::zapisText(seznam.Nadpis.Radek, seznam.Nadpis.Sloupec, QString::fromUtf8(seznam.Nadpis.Text));
    const int radkuNaPrvek = seznam.DvaRadky ? 2 : 1;
    // One inserted row per element, all in one block before the writing.
    if (seznam.Vkladat)
        o::vlozRadekUJmena(QStringLiteral("konec"), int(radky.size()));
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const int radek = seznam.PrvniRadek + radkuNaPrvek * int(i);
        for (TCtenySloupec &sloupec : sloupce) {
            ZapisBunku(sloupec, radek + sloupec.Popis.Radek, *radky[i]);
            if (sloupec.Popis.Secist)
                sloupec.Suma += sloupec.Vlastnost.Cislo(*radky[i]);
        }
    }
    if (const TSoucetSeznamu *soucet = seznam.Soucet) {
        const int n = int(radky.size());
        for (int r = n + soucet->PrvniCara; r <= n + soucet->PosledniCara; ++r)
            CaraSouctuUZacatku(r);
        if (soucet->Vlozit)
            o::vlozRadekUJmena(QStringLiteral("konec"));
        ZapisUZacatku(n + soucet->Radek, soucet->SloupecTextu, QString::fromUtf8(soucet->Text));
        for (const TCtenySloupec &sloupec : sloupce)
            if (sloupec.Popis.Secist)
                ZapisCisloUZacatku(n + soucet->Radek, sloupec.Popis.Sloupec, sloupec.Suma);
    }
    vyplnPojmenovaneBunky(&sestava.Lhc, nullptr);
    if (seznam.NeuvedeneHS) {
        TCisHsMN *sady = sestava.Ciselniky ? sestava.Ciselniky->CisHsMN() : nullptr;
        o::zapisVedleJmena(QStringLiteral("neuvedene_HS"), 0, 0,
                           QStringLiteral("Neuvedené HS: ") + (sady ? sady->HScoNejdouDoSestavDTO() : QString()));
    }
}

} // namespace

void ZapisPorPoKtg(TSestava &s)
{
    ZapisSeznam(s, {.Vysledek = V::PorostyPoKategoriich, .PrvniRadek = 1, .Vkladat = true, .Oznaceni = false,
                    .Sloupce = SloupcePorPoKtg});
}
void ZapisPror(TSestava &s) { ZapisSeznam(s, Probirky(V::PlanovaneProrezavky)); }
void ZapisProrNal(TSestava &s) { ZapisSeznam(s, Probirky(V::PlanovaneProrezavkyNal1)); }
void ZapisDo40(TSestava &s) { ZapisSeznam(s, Probirky(V::ProbirkaDo40)); }
void ZapisDo40Nal(TSestava &s) { ZapisSeznam(s, Probirky(V::ProbirkaDo40Nal1)); }
void ZapisNad40(TSestava &s) { ZapisSeznam(s, Probirky(V::ProbirkaNad40)); }
void ZapisNad40Nal(TSestava &s) { ZapisSeznam(s, Probirky(V::ProbirkaNad40Nal1)); }
void ZapisVEL_TEZB(TSestava &s) { ZapisSeznam(s, Prosty(V::VelkeTezby, SloupceVelkychTezeb)); }
void ZapisDUV_TEZBVse(TSestava &s) { ZapisSeznam(s, Duvody(V::DuvodyTezbyVsechny)); }
void ZapisDUV_TEZBPod80(TSestava &s) { ZapisSeznam(s, Duvody(V::DuvodyTezbyPod80let)); }
void ZapisDUV_TEZB1ha(TSestava &s) { ZapisSeznam(s, Duvody(V::DuvodyTezbyVetsi1Ha)); }
void ZapisMytZakm6(TSestava &s)
{
    TSeznam seznam = Prosty(V::MytEtZakm6, SloupceMytZakm6);
    seznam.Razeni = "HSODDDILPOR";
    ZapisSeznam(s, seznam);
}
void ZapisHol_vxyz(TSestava &s) { ZapisSeznam(s, Prosty(V::Holiny_vxyz, SloupceHolin)); }
void ZapisEtSt1(TSestava &s)
{
    ZapisSeznam(s, {.Vysledek = V::EtazStup1, .PrvniRadek = 0, .Vkladat = false, .Oznaceni = true,
                    .Sloupce = SloupceStupne, .Soucet = &SoucetStupne, .Nadpis = {3, 5, "První věkový stupeň"}});
}
void ZapisVicEtSt1a(TSestava &s) { ZapisSeznam(s, ViceEtazi(V::ViceEtazStup1a, "První věkový stupeň v etáži")); }
void ZapisVicEtSt2a(TSestava &s) { ZapisSeznam(s, ViceEtazi(V::ViceEtazStup2a, "Druhý věkový stupeň v etáži")); }
void ZapisVicEtSt3a(TSestava &s) { ZapisSeznam(s, ViceEtazi(V::ViceEtazStup3a, "Třetí věkový stupeň v etáži")); }
void ZapisVicEtSt4a(TSestava &s) { ZapisSeznam(s, ViceEtazi(V::ViceEtazStup4a, "Čvrtý věkový stupeň v etáži")); }
void ZapisDrevHmot(TSestava &s) { ZapisSeznam(s, Prosty(V::SeznDrevinHmotn, SloupceHmotnatosti)); }
void ZapisSKubTezDr(TSestava &s)
{
    ZapisSeznam(s, {.Vysledek = V::KubikyTezbyDleDrevin, .PrvniRadek = 1, .Vkladat = false, .Oznaceni = false,
                    .Sloupce = SloupceKubiku, .Nadpis = {3, 4, "Těžby dle dřevin a věkových stupňů"}});
}
