#include "programs/Folivar15/book_zir/hkCanvORPodminky.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "platform/text/Rounding.h"

#include <iterator>

// The columns of the species table, the storey row and the stand-group block
// on the current page side. Positions are centimetres of the page grid;
// German headings are narrower at the left end and wider at the
// afforestation columns, the genetics columns move the table's left part to
// the left, thinning per hectare narrows the damage and stock columns.

namespace {

/// What a column gives up to the columns beside it: the genetics columns
/// (g), thinning per hectare (p1, p2), and p2 in Czech only.
enum class TPosun : quint8 { Zadny, G, P1, P2, P2Cesky };

struct TSloupecTabulky
{
    int TSloupceTabulky::*x;
    double v;
    /// German position; 0: the same.
    double nemecky = 0;
    /// Position in the Zeru1 edition; 0: the same.
    double zeru1 = 0;
    TPosun posun = TPosun::Zadny;
};

constexpr TSloupecTabulky SloupceTabulky[] = {
    {&TSloupceTabulky::Left, 1.8, 1.4, 0, TPosun::G},     {&TSloupceTabulky::Vek, 2.5, 2.1, 0, TPosun::G},
    {&TSloupceTabulky::Zakm, 3.05, 2.65, 0, TPosun::G},   {&TSloupceTabulky::Dr, 3.5, 3.1, 0, TPosun::G},
    {&TSloupceTabulky::Zast, 4.2, 0, 0, TPosun::G},       {&TSloupceTabulky::Tl, 4.83, 0, 0, TPosun::G},
    {&TSloupceTabulky::Vys, 5.65, 0, 0, TPosun::G},       {&TSloupceTabulky::Obj, 6.33, 0, 0, TPosun::G},
    {&TSloupceTabulky::Fen, 8.6, 0, 8.68, TPosun::G},     {&TSloupceTabulky::Posk, 9.23},
    {&TSloupceTabulky::PoskProc, 9.85, 0, 0, TPosun::P1}, {&TSloupceTabulky::Imise, 10.4, 0, 0, TPosun::P1},
    {&TSloupceTabulky::Kval, 11.13, 0, 0, TPosun::P2},    {&TSloupceTabulky::ZasHa, 11.13, 0, 0, TPosun::P2},
    {&TSloupceTabulky::Souse, 11.9, 11.8, 0, TPosun::P2Cesky},
    {&TSloupceTabulky::ZasCel, 12.65, 0, 0, TPosun::P2},  {&TSloupceTabulky::Tv, 13.55, 0, 0, TPosun::P2},
    {&TSloupceTabulky::TvP, 14.35, 0, 0, TPosun::P2},     {&TSloupceTabulky::TvHa, 15.2, 0, 0, TPosun::P2},
    {&TSloupceTabulky::TvObj, 15.2},                      {&TSloupceTabulky::To, 16.05},
    {&TSloupceTabulky::ToObj, 17},                        {&TSloupceTabulky::Pro, 17.83},
    {&TSloupceTabulky::ProP, 18.55},                      {&TSloupceTabulky::Zal, 19.4},
    {&TSloupceTabulky::ZalDr, 19.93, 19.73},              {&TSloupceTabulky::ZalZast, 20.63, 20.83},
    {&TSloupceTabulky::ZalP, 21.3, 21.5},                 {&TSloupceTabulky::Right, 22.3},
    {&TSloupceTabulky::Vyb, 18.2},
};

/// A column at a distance from another, narrower in the Zeru1 edition.
struct TRelativniSloupec
{
    int TSloupceTabulky::*x;
    int TSloupceTabulky::*od;
    double d;
    double zeru1;
};

constexpr TRelativniSloupec RelativniSloupce[] = {
    {&TSloupceTabulky::BonA, &TSloupceTabulky::Obj, 0.95, 0.8},
    {&TSloupceTabulky::BonR, &TSloupceTabulky::BonA, 0.65, 0.5},
};

/// The genetics columns split the phenotype column by these shares.
constexpr double kPodilPuvodu = 0.18;
constexpr double kPodilOblasti = 0.39;

/// The diameter classes of a selection forest: five boundaries in six equal parts.
constexpr int TlouskovychTrid = 6;
constexpr int TSloupceTabulky::*HraniceTrid[] = {&TSloupceTabulky::Tlt1, &TSloupceTabulky::Tlt2,
                                                 &TSloupceTabulky::Tlt3, &TSloupceTabulky::Tlt4,
                                                 &TSloupceTabulky::Tlt5};

struct TSloupecEtaze
{
    int TSloupceEtaze::*x;
    double v;
    /// With the rotation and regeneration period; 0: the same.
    double sObmytim = 0;
};

constexpr TSloupecEtaze SloupceEtaze[] = {
    {&TSloupceEtaze::EtazR, 4.2},    {&TSloupceEtaze::PlochaL, 7},  {&TSloupceEtaze::KodL, 10.4},
    {&TSloupceEtaze::ModelL, 13.55}, {&TSloupceEtaze::ObmL, 15.55}, {&TSloupceEtaze::MelL, 17.83, 18.55},
    {&TSloupceEtaze::Right, 22.3},
};

/// In Zeru1 with the rotation, a cell ends this far after its label's column.
constexpr double kBunkaZeru1 = 0.6;

struct TSloupecSkupiny
{
    int TSloupceSkupiny::*x;
    double v;
    /// With the target management set; 0: the same.
    double sCHS = 0;
};

constexpr TSloupecSkupiny SloupceSkupiny[] = {
    {&TSloupceSkupiny::Left, 1.2},           {&TSloupceSkupiny::PlochaL, 4.12},
    {&TSloupceSkupiny::LtL, 7},              {&TSloupceSkupiny::LvsL, 8.3},
    {&TSloupceSkupiny::ChsL, 9.17},          {&TSloupceSkupiny::OrpL, 9.17, 10.27},
    {&TSloupceSkupiny::KuKodL, 13.11, 14.51}, {&TSloupceSkupiny::KuNazL, 16.15},
    {&TSloupceSkupiny::PribVzd, 20.5},       {&TSloupceSkupiny::Right, 22.3},
};

int Zaokrouhli(double x)
{
    return int(platform::text::roundHalfEven(x));
}

} // namespace

void TStrankyPorostu::SpoctiSloupceTabulky()
{
    const TVolbyTiskuZIR &v = mVolby;
    const bool nemecky = v.Jazyk == 1;
    const bool cesky = v.Jazyk != 1 && v.Jazyk != 2;
    const bool zeru1 = mStav.zeru1;
    const double levy = nemecky ? 1.4 : 1.8;
    const int g = v.GenPuvod ? Na(levy) - Na(1.2) : 0;
    const int p1 = v.probirkuPoHA ? cmX(0.25) : 0;
    const int p2 = v.probirkuPoHA ? cmX(0.25) + cmX(0.3) : 0;

    TSloupceTabulky &tx = mStav.tx;
    for (const TSloupecTabulky &s : SloupceTabulky) {
        const double poloha = zeru1 && s.zeru1 != 0 ? s.zeru1 : nemecky && s.nemecky != 0 ? s.nemecky : s.v;
        int posun = 0;
        switch (s.posun) {
        case TPosun::Zadny:
            break;
        case TPosun::G:
            posun = g;
            break;
        case TPosun::P1:
            posun = p1;
            break;
        case TPosun::P2:
            posun = p2;
            break;
        case TPosun::P2Cesky:
            posun = cesky ? p2 : 0;
            break;
        }
        tx.*s.x = Na(poloha) - posun;
    }
    for (const TRelativniSloupec &s : RelativniSloupce)
        tx.*s.x = tx.*s.od + cmX(zeru1 ? s.zeru1 : s.d);
    // Needle years only in Zeru1; elsewhere the column has no width.
    tx.Jehl = zeru1 ? tx.BonR + cmX(0.5) : tx.Fen;
    const int fenotyp = tx.Posk - tx.Fen;
    const int o = Zaokrouhli(kPodilPuvodu * fenotyp);
    tx.GenPuv = tx.Fen + o;
    tx.GenObl = tx.Fen + 2 * o;
    tx.Klon = tx.Fen + 2 * o + Zaokrouhli(kPodilOblasti * fenotyp);
    // The wood quality takes the dead wood's place before the stock per hectare.
    if (v.Tisk_Kvality_Dreviny_Misto_Sousi) {
        tx.ZasHa = tx.Souse - cmX(0.2);
        tx.Souse = tx.ZasCel;
    }
    const int trida = (tx.Vyb - tx.Tv) / TlouskovychTrid;
    for (int k = 0; k < int(std::size(HraniceTrid)); ++k)
        tx.*HraniceTrid[k] = tx.Tv + (k + 1) * trida;

    TSloupceEtaze &sy = mStav.sy;
    sy.Left = tx.Left;
    for (const TSloupecEtaze &s : SloupceEtaze)
        sy.*s.x = Na(v.Tisk_Obmyti_Obnovni_Dobu && s.sObmytim != 0 ? s.sObmytim : s.v);
    sy.StrVrsR = sy.ModelL + cmX(kBunkaZeru1);
    sy.ObmR = sy.ObmL + cmX(kBunkaZeru1);
    sy.MelR = sy.MelL + cmX(kBunkaZeru1);
    sy.Mid = (tx.Souse + tx.ZasCel) / 2;

    for (const TSloupecSkupiny &s : SloupceSkupiny)
        mStav.sx.*s.x = Na(v.CilovyHospSoub && s.sCHS != 0 ? s.sCHS : s.v);
}

quint32 podminky::PodminkyStranky(const TStavStranky &stav, const TVolbyTiskuZIR &volby)
{
    const auto jedna = [](bool plati, quint32 ano, quint32 ne) { return plati ? ano : ne; };
    return jedna(stav.zeru1, Zeru1, NeZeru1) | jedna(stav.vyberovyLes, Vyber, NeVyber) |
           jedna(volby.GenPuvod, Gen, NeGen) | jedna(volby.probirkuPoHA, Probirka, NeProbirka) |
           jedna(volby.Tisk_Kvality_Dreviny_Misto_Sousi, Kvalita, NeKvalita) |
           jedna(volby.Zhusteny_Tisk, Zhustene, NeZhustene) | jedna(volby.Tisk_Nasobnost, Nasobnost, NeNasobnost) |
           jedna(volby.mistoZalesneniObnovaLesa, ObnovaLesa, NeObnovaLesa) |
           jedna(volby.mistoSousiRedPlDreviny, RedPlocha, NeRedPlocha);
}
