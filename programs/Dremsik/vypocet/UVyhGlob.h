#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

// The records and sums of the harvest outlook: the options of a run, the
// cohorts of a species decade by decade, the species record the walk fills,
// and the summaries per management set and age class.

/// How the first decade takes its regeneration felling or its thinning.
enum class TPrvniDecennium { Model, Skutecnost, Etat };

/// The options of a run (the options window holds them).
struct TVolbyVyhledu
{
    int PocetDecennii = 4; ///< N, 2 to 10: the run keeps the decades 0 to N
    bool Ochranne = true;  ///< off: stands whose category begins with "2" are left out
    bool Zony = true;      ///< off: stand groups of zone 2, 6, 10 or 11 are left out
    TPrvniDecennium TezbaObnovni = TPrvniDecennium::Model;
    TPrvniDecennium TezbaVychovna = TPrvniDecennium::Model;

    /// Whether the run needs the first pass (a share of the etat).
    [[nodiscard]] bool PruchodEtatu() const
    {
        return TezbaObnovni == TPrvniDecennium::Etat || TezbaVychovna == TPrvniDecennium::Etat;
    }
};

/// One cohort of a species in one decade.
struct TKohorta
{
    double ZakladniVek = 0; ///< selects the growth-table row; kept from decade to decade
    double Vek = 0;         ///< grows by 10 per decade
    double Zasoba = 0;
    double Plocha = 0;
    double Tezba = 0;
    double TezbaPlocha = 0;
    double Probirka = 0;
    double ZasobaPoTezbe = 0;
    double Prirust = 0;      ///< the stock of the next decade less the stock after felling
    double KoefRustu = 1;    ///< growth value ten years on divided by the value now
    bool Mlady = false;      ///< the stock comes from the growth table
    bool Novy = false;       ///< created in this decade by a regeneration felling
};

/// The cohorts of one decade, with the growth values of its last lookup
/// and the ages of its first cohort (for the trace view).
struct TDecenniumDetail
{
    std::vector<TKohorta> Kohorty;
    double TabZasPoc = 0;
    double TabZasKon = 0;
    double VekPoc = 0;
    double VekKon = 0;
};

/// The working record of one species: what the walk takes from the stand,
/// the stand group, the storey and the species, and its decades 0 to N.
struct TZaznamDreviny
{
    int CisRec = 0;
    QString Kategorie;
    int HS = 0;
    QString KlicHS;
    int Zona = 0;
    int Obmyti = 0;
    int ObnDoba = 0;
    double EtazPP = 0;  ///< storey area, ha
    double TO_P = 0;    ///< regeneration-felling area placed in the storey, ha
    int Zakm = 0;       ///< stocking, tenths
    int Vek = 0;        ///< the storey's age
    QString DrZkr;
    int DrKod = 0;
    int DrevTab = 0;    ///< growth group: 0 SM, 1 BO, 2 DB, 3 BK
    int Zast = 0;       ///< share, per cent
    int Bonita = 0;     ///< BON_A
    double ZasobaCelkem = 0; ///< DR_ZAS_CEL
    double TezbaObnovni = 0; ///< DR_TO
    double TezbaVychovna = 0; ///< DR_TV
    std::vector<TDecenniumDetail> Decennia;
};

/// The trace row of one species of pass 2: the species record and the
/// first cohort of the decades 0 to 3 (a field past the last decade stays
/// empty).
struct TRadekLadeni
{
    int CisRec = 0;
    QString Kat;
    int HS = 0;
    int Obmyti = 0;
    int ObnDoba = 0;
    int Vek = 0; ///< base age of the first cohort, rounded
    double PlochaEt = 0;
    int Zakm = 0;
    QString DrevZkr;
    int DrevKod = 0;
    int DrevTab = 0;
    int Zast = 0;
    int Bonita = 0;
    std::array<std::optional<double>, 4> Zas;
    std::array<std::optional<double>, 4> Prir;
    std::array<std::optional<double>, 4> TV;
};

/// The key of a management set: "HS" and the set in the format "%4d".
[[nodiscard]] QString KlicHS(int hs);

/// The age classes 0 to 30 of one kind of species.
inline constexpr int PocetVekovychStupnu = 31;

/// One entry of a summary's decade block.
struct TPolozkaSumare
{
    double Zasoba = 0;
    double Plocha = 0;
    double Tezba = 0;
    double TezbaPlocha = 0;
    double Probirka = 0;
    double Prirust = 0;
};

/// One entry of the first-pass table.
struct TPolozkaPruchodu1
{
    double Zasoba = 0;
    double Tezba = 0;
    double Probirka = 0;
    bool MaTezbu = false;
    bool PodZasobou = false;
    double PodilTezby = 0;
};

/// The kinds of a decade block: conifers (code below 40), broadleaves, all.
enum TDruhDreviny { Jehlicnate = 0, Listnate = 1, Vsechny = 2 };

using TBlokDecennia = std::array<std::array<TPolozkaSumare, 3>, PocetVekovychStupnu>;

/// The sums of one management set, or of all of them ("Celkem").
struct TSumarHS
{
    QString Klic;
    QString Kategorie;
    int Obmyti = 0;
    int ObnDoba = 0;
    std::array<TPolozkaPruchodu1, PocetVekovychStupnu> Pruchod1{};
    std::vector<TBlokDecennia> Decennia; ///< decades 0 to N
};

/// The summaries by key; "Celkem" sorts first, as the workbooks list them.
using TSumare = std::map<QString, TSumarHS>;

inline const QString KlicCelkem = QStringLiteral("Celkem");

/// The growth group of a species abbreviation ("sm" 0, "bo" 1, "db" 2,
/// "bk" 3), ignoring case; -1 when the mapping does not name it.
[[nodiscard]] int SkupinaRustuDreviny(const QString &zkratka);
