// The customer editions' layouts of the book workbook as data: each one's
// template, prototype blocks, cell map and code tables, written by one
// writer. Blocks are copied to the running row with their heights counted
// so that page breaks fall where the page-height limit would be passed.

#include "programs/Folivar15/workbooks/SesityKnihy.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"
#include "platform/office/ExcelZapis.h"

#include <QStringList>

#include <array>
#include <string_view>
#include <span>

namespace o = platform::office;

namespace {

/// The element a cell reads: the unit, the stand's compartment,
/// sub-compartment or the stand itself, the stand group, the group's first
/// storey (or the storey of a storey line), and on a storey line its
/// species, the species' first damage and the afforestation.
enum class TZdroj : quint8 { LHC, Oddeleni, Dilec, Porost, Skupina, Etaz, Drevina, Poskozeni, Zalesneni };

/// A text cell at a row offset of its block: the label, then the property's
/// text and the suffix; the characters from `tucne` on (0: none) are bold in
/// that size.
struct TText
{
    int radek;
    int sloupec;
    TZdroj zdroj;
    const char *popis;
    const char *vlastnost;
    int tucne = 0;
    int velikost = 8;
    const char *pripona = "";
};

/// A number cell: the sum of its properties, written only above `prah`.
struct TCislo
{
    int radek;
    int sloupec;
    TZdroj zdroj;
    std::array<const char *, 3> vlastnosti;
    double prah = -1e300;
};

struct TKod
{
    const char *kod;
    const char *nazev;
};

/// A management zone by HS modulo 1000, with the palette entry and colour
/// its cells take.
struct TZona
{
    int kod;
    const char *nazev;
    int paleta;
    quint8 r, g, b;
};

struct TBlok
{
    int od;
    int po;
};

/// How the stand groups follow one another on the sheet.
enum class TTok : quint8 {
    /// A stand header and its groups, broken where the page-height limit
    /// would be passed.
    Porosty,
    /// Cards of a stand header and one group, four to a page; in the two-up
    /// variant two side by side, the right one in the left one's rows.
    Karty,
    /// Every stand group on a page of its own, under the stand header, with
    /// a line per storey, species and afforestation.
    Skupiny,
};

struct TRozvrh
{
    const char *sablona;
    /// Rows 1 to this are the prototypes, deleted at the end.
    int prototypu;
    TBlok zahlavi, skupina, pokracovani, pata;
    /// The filler row that completes a page; 0: a page is not filled.
    int vypln;
    /// After a break inside a stand its header is written again.
    bool opakovatZahlavi;
    /// Row offset of the species' first line in the group block.
    int radekDrevin;
    std::span<const TText> textyZahlavi, textySkupiny, textyPaty;
    std::span<const TCislo> cislaSkupiny, cislaPaty;
    std::span<const TKod> segmenty;
    std::span<const TZona> zony;
    const char *popisSegmentu;
    /// The designations are written a second time in this column (0: not).
    int druheOznaceni;
    /// The stand's zoning follows from its special statuses, and status
    /// "99" has a name of its own.
    bool zonaceZeStatutu;
    const char *nazevStatutu99;
    TTok tok = TTok::Porosty;
    /// The species listed (0: all, each further six in a continuation block).
    int drevin = 0;
    /// Cards side by side, the right one this many columns over (0: one-up).
    int posunKarty = 0;
    /// Pages take side A or B by the page mode: side B's prototypes this
    /// many rows below side A's, its columns `posunStranyB` over (0: one side).
    int sadaB = 0;
    int posunStranyB = 0;
    /// The header's column of the page number (0: none).
    int sloupecStrany = 0;
    /// The footer shows the group's area for these segments only.
    std::span<const char *const> segmentyPlochy{};
    /// The stand header's and group's cells beyond their tables: areas,
    /// zone, categories, segment, layers, the species grid and the footer.
    bool mistaTarvik = true;
    /// The storey lines of TTok::Skupiny: the line's prototype row and the
    /// cells of its storey (first line only), species and afforestation.
    int radekEtaze = 0;
    std::span<const TText> textyEtaze{};
    std::span<const TCislo> cislaEtaze{};
    std::span<const TText> textyDreviny{};
    std::span<const TText> textyZalesneni{};
    std::span<const TCislo> cislaZalesneni{};
};

/// The rows of `a` followed by those of `b`: a table that extends another.
template <class T, size_t N, size_t M>
constexpr std::array<T, N + M> Spoj(const std::array<T, N> &a, const std::array<T, M> &b)
{
    std::array<T, N + M> t{};
    for (size_t i = 0; i < N; ++i)
        t[i] = a[i];
    for (size_t i = 0; i < M; ++i)
        t[N + i] = b[i];
    return t;
}

/// `K` rows of `a` from row `od`: a table that takes part of another.
template <size_t K, class T, size_t N>
constexpr std::array<T, K> Vyber(const std::array<T, N> &a, size_t od)
{
    std::array<T, K> t{};
    for (size_t i = 0; i < K; ++i)
        t[i] = a[od + i];
    return t;
}

// ---- code tables ----

constexpr TKod SegmentyTarvik[] = {
    {"00", "Holina jako cílový stav"},
    {"01", "Holina se sledovanou sukcesí"},
    {"02", "Holina k zalesnění"},
    {"18", "Cílové porosty s trvalým managementem"},
    {"19", "Cílové porosty ponechané samovolnému vývoji"},
    {"21", "Přechodné mladé porosty  s usměrňujícím zásahem bez hroubí"},
    {"22", "Přechodné mladé porosty s\u00A0usměrňujícím zásahem s hroubím"},
    {"23", "Přechodné mladé porosty bez zásahu"},
    {"24", "Přechodné porosty středního věku vyžadující zásah"},
    {"25", "Přechodné porosty středního bez zásahu"},
    {"26", "Přechodné dospělé porosty s účelovým výběrem"},
    {"27", "Přechodné dospělé porosty bez zásahu"},
    {"28", "Přechodné vrstevnaté porosty bez zásahu"},
    {"29", "Přechodné vrstevnaté porosty se zásahem"},
    {"31", "Vzdálené mladé porosty s usměrňujícím zásahem bez hroubí"},
    {"32", "Vzdálené mladé porosty s\u00A0usměrňujícím zásahem s hroubím"},
    {"33", "Vzdálené mladé porosty bez zásahu"},
    {"34", "Vzdálené porosty středního věku vyžadující zásah"},
    {"35", "Vzdálené porosty středního věku bez zásahu"},
    {"36", "Vzdálené dospělé porosty s účelovým výběrem"},
    {"37", "Vzdálené dospělé porosty bez zásahu"},
    {"38", "Vzdálené vrstevnaté porosty bez zásahu"},
    {"39", "Vzdálené vrstevnaté porosty se zásahem"},
};

/// The Zelvory table: four rows of its own before the Tarvik ones.
constexpr auto SegmentyZelvory = Spoj(std::to_array<TKod>({{"0", "Holina"},
                                                           {"1", "Mladé porosty"},
                                                           {"2", "Porosty středního věku"},
                                                           {"3", "Zralé porosty"}}),
                                      std::to_array(SegmentyTarvik));

/// Tarvik 2008: the Tarvik segments with "03", and "21" with a single blank.
constexpr auto Segmenty2008 = [] {
    std::array<TKod, 1 + std::size(SegmentyTarvik)> t{};
    size_t i = 0;
    for (const TKod &k : SegmentyTarvik) {
        t[i++] = k;
        if (std::string_view(k.kod) == "02")
            t[i++] = {"03", "Plocha s ponechanými polomy"};
    }
    for (TKod &k : t)
        if (std::string_view(k.kod) == "21")
            k.nazev = "Přechodné mladé porosty s usměrňujícím zásahem bez hroubí";
    return t;
}();

constexpr TKod SegmentyMeravin[] = {
    {"1", "Cílový"}, {"2", "Přechodný"}, {"3", "Jehličnatý"}, {"4", "Akátový"}, {"5", "Výmladkový"},
};

constexpr TZona ZonyTarvik[] = {
    {11, "suťové jilmové javořiny a skeletové a zakrslé smrkové bučiny a bukové smrčiny", 33, 0, 128, 0},
    {12, "Vrchovištní smrčiny", 34, 170, 255, 57},
    {13, "Rašelinný blatkový bor, borová březina a vrchovištní kleč", 35, 168, 168, 105},
    {14, "Luh olše šedé a montánní jasanová olšina", 36, 21, 231, 126},
    {20, "Zonální smrčiny", 37, 255, 255, 20},
    {521, "Kyselé a chudé smrkové bučiny", 38, 210, 126, 21},
    {526, "Jedlové bučiny", 39, 255, 84, 42},
    {546, "Smrkové bučiny na svěžích a hlinitých stanovištích", 40, 126, 189, 210},
    {547, "Obohacené a bohaté smrkové bučiny s javory na skeletovitých svazích", 41, 42, 105, 231},
    {560, "Vlhké a podmáčené smrkové bučiny a smrkové jedliny", 42, 231, 126, 210},
    {720, "Chudé, kyselé a kamenité  bukové smrčiny", 43, 147, 63, 42},
    {740, "Svěží a svahové bukové smrčiny", 44, 84, 21, 147},
    {760, "Smrčiny na oglejených stanovištích horských poloh", 45, 168, 0, 210},
    {780, "Podmáčené a rašelinné smrčiny", 46, 105, 105, 105},
};

/// The Zelvory zones: three of its own before the Tarvik ones, which keep
/// their palette entries.
constexpr auto ZonyZelvory = Spoj(std::to_array<TZona>({{30, "Bučiny na vápenci exponované", 47, 0, 160, 160},
                                                        {34, "Bučiny na vápenci (dubové, jedlové)", 48, 160, 200, 0},
                                                        {44, "Bučiny a dubové bučiny bohaté", 49, 200, 160, 0}}),
                                  std::to_array(ZonyTarvik));

constexpr TZona ZonyMeravin[] = {
    {13, "RELIKTNÍ BORY", 33, 255, 255, 0},
    {15, "SMÍŠENÉ LESY EXTRÉMNÍCH STANOVIŠŤ S PŘEVAHOU DUBU", 34, 255, 0, 0},
    {16, "HABRO-LIPOVÉ JAVOŘINY", 35, 0, 255, 0},
    {20, "KAMENITÉ A VYSÝCHAVÉ HABROVÉ DOUBRAVY S BUKEM", 36, 240, 120, 0},
    {22, "KYSELÉ HABROVÉ DOUBRAVY S BUKEM", 37, 128, 64, 0},
    {24, "BOHATÉ BUKOVÉ DOUBRAVY S HABREM", 38, 0, 255, 255},
    {28, "PODMÁČENÉ OLŠINY A LUŽNÍ SPOLEČENSTVA", 39, 128, 128, 128},
    {40, "LIPO-DUBOVÉ BUČINY S HABREM", 40, 128, 128, 0},
    {44, "BOHATÉ DUBOVÉ BUČINY S HABREM", 41, 35, 145, 209},
    {46, "HUMUSEM OBOHACENÉ A OGLEJENÉ DUBOVÉ BUČINY", 42, 0, 128, 0},
};

// ---- cell maps ----

using Z = TZdroj;

constexpr TText ZahlaviTarvik[] = {
    {0, 3, Z::LHC, "LHC:  ", "LHC_KOD", 5},
    {0, 5, Z::LHC, "", "LHC_NAZ"},
    {2, 5, Z::Porost, "PLO: ", "LES_OBL_nazev", 4},
    {6, 8, Z::Porost, "Pásmo ohrožení:  ", "PAS_OHR", 16},
    {7, 3, Z::Porost, "Zonace:  ", "ZONACE", 8},
    {7, 4, Z::Porost, "Číslo zóny:  ", "CISLO_ZONY", 12},
    {7, 6, Z::Porost, "Lesnický úsek:  ", "ORG_UROVEN3", 15},
    {7, 8, Z::Porost, "", "ORG_UROVEN3_nazev"},
};

/// Zelvory and Meravin: the Tarvik header with the stand's comment.
constexpr auto ZahlaviZelvory =
    Spoj(std::to_array(ZahlaviTarvik), std::to_array<TText>({{8, 3, Z::Porost, "Komentář:", "POR_TEXT_Vse"}}));

constexpr TText SkupinaTarvik[] = {
    {2, 3, Z::Skupina, "", "LT"},
    {2, 4, Z::Etaz, "", "HS"},
    {3, 3, Z::Skupina, "Katastr.úz.:  ", "NazevKatastru", 14},
    {4, 3, Z::Skupina, "Komentář:", "PSK_TEXT"},
    {5, 9, Z::Etaz, "", "VEK"},
};

constexpr TCislo CislaSkupinyTarvik[] = {
    {0, 4, Z::Skupina, {"Plocha"}},
    {4, 7, Z::Etaz, {"ETAZ_PS"}},
};

/// Zelvory and Meravin: the group block is five rows, the species start on
/// its third.
constexpr TText SkupinaZelvory[] = {
    {1, 3, Z::Skupina, "", "LT"},
    {1, 4, Z::Etaz, "", "HS"},
    {1, 5, Z::Skupina, "Katastr.úz.:  ", "NazevKatastru", 14},
    {1, 9, Z::Etaz, "", "VEK"},
    {2, 3, Z::Skupina, "Komentář:", "PSK_TEXT"},
};

/// Meravin: the Zelvory group with the label of the site code.
constexpr auto SkupinaMeravin =
    Spoj(std::to_array(SkupinaZelvory), std::to_array<TText>({{0, 8, Z::Skupina, "Kód lok./druh:", ""}}));

constexpr TCislo CislaSkupinyZelvory[] = {
    {0, 4, Z::Skupina, {"Plocha"}},
    {1, 7, Z::Etaz, {"ETAZ_PS"}},
};

constexpr TText PataTarvik[] = {
    {0, 8, Z::Etaz, "Min. pod. MZD:  ", "MZD_xml", 16, 8, "%"},
};

constexpr TCislo CislaPatyTarvik[] = {
    {0, 5, Z::Etaz, {"TO_P", "TV_P", "PRO_P"}},
    {0, 7, Z::Etaz, {"ZAL_P"}, 0.0001},
    {2, 3, Z::Etaz, {"PRO_P"}, 0.0001},
    {2, 4, Z::Etaz, {"TV_P"}, 0.0001},
    {2, 5, Z::Etaz, {"TO_P"}, 0.0001},
};

constexpr TText PataZelvory[] = {
    {0, 8, Z::Etaz, "Min.pod.MZD:  ", "MZDs", 14, 8, "%"},
};

constexpr TCislo CislaPatyZelvory[] = {
    {2, 3, Z::Etaz, {"TO_P", "TV_P", "PRO_P"}, 0.001},
    {2, 4, Z::Etaz, {"TV_P"}, 0.0001},
    {2, 5, Z::Etaz, {"Etaz_TV", "Etaz_TO"}, 0},
};

constexpr TRozvrh Tarvik{
    "HK_TRV.xlt", 38, {1, 8}, {9, 17}, {15, 17}, {18, 20}, 36, true, 6,
    ZahlaviTarvik, SkupinaTarvik, PataTarvik, CislaSkupinyTarvik, CislaPatyTarvik,
    SegmentyTarvik, ZonyTarvik, "Segment typu porostu:  ", 0, false, nullptr,
};

constexpr TRozvrh Zelvory{
    "HK_Zelvory.xlt", 31, {1, 9}, {10, 14}, {12, 14}, {15, 17}, 0, false, 2,
    ZahlaviZelvory, SkupinaZelvory, PataZelvory, CislaSkupinyZelvory, CislaPatyZelvory,
    SegmentyZelvory, ZonyZelvory, "Typ porostu:  ", 21, false, nullptr,
};

constexpr TRozvrh Meravin{
    "HK_Meravin.xlt", 31, {1, 9}, {10, 14}, {12, 14}, {15, 17}, 0, false, 2,
    ZahlaviZelvory, SkupinaMeravin, PataZelvory, CislaSkupinyZelvory, CislaPatyZelvory,
    SegmentyMeravin, ZonyMeravin, "Typ porostu:  ", 21, true, "Ochranné pásmo NP Meravin",
};

/// Tarvik 2008: a card of 21 rows, the header's seven (its last row of the
/// Tarvik header left out), the group's nine and the footer's three.
constexpr auto Zahlavi2008 = [] {
    std::array<TText, std::size(ZahlaviTarvik) - 4> t{};
    size_t i = 0;
    for (const TText &b : ZahlaviTarvik)
        if (b.radek < 7)
            t[i++] = b;
    return t;
}();

/// One-up, each page on the side of its page mode: side B's prototypes
/// below side A's and ten columns over, so that the book begins below both.
constexpr TRozvrh Tarvik2008E = [] {
    TRozvrh t{"HK_TRV2008E.xlt", 68, {1, 7}, {8, 16}, {14, 16}, {17, 19}, 0, false, 6,
              Zahlavi2008, SkupinaTarvik, PataTarvik, CislaSkupinyTarvik, CislaPatyTarvik,
              Segmenty2008, ZonyTarvik, "Segment typu porostu:  ", 0, false, nullptr, TTok::Karty, 6, 0};
    t.sadaB = 34;
    t.posunStranyB = 10;
    return t;
}();

constexpr TRozvrh Tarvik2008B{
    "HK_TRV2008B.xlt", 68, {1, 7}, {8, 16}, {14, 16}, {17, 19}, 0, false, 6,
    Zahlavi2008, SkupinaTarvik, PataTarvik, CislaSkupinyTarvik, CislaPatyTarvik,
    Segmenty2008, ZonyTarvik, "Segment typu porostu:  ", 0, false, nullptr, TTok::Karty, 6, 15,
};

/// The second Tarvik layout, without the park's records: two sides by the
/// page mode, six species, the group's area in the footer only for two
/// segments.
constexpr auto SkupinaTarvikO = Spoj(Vyber<4>(std::to_array(SkupinaTarvik), 0),
                                     std::to_array<TText>({{4, 9, Z::Etaz, "", "VEK"}}));

constexpr auto PataTarvikO =
    Spoj(std::to_array(PataTarvik), std::to_array<TText>({{1, 6, Z::Etaz, "", "ZAL_DRUH_Tarvik"}}));

/// The Tarvik footer's numbers without the sum of the interventions.
constexpr auto CislaPatyTarvikO = Vyber<std::size(CislaPatyTarvik) - 1>(std::to_array(CislaPatyTarvik), 1);

constexpr const char *SegmentyPlochy[] = {"29", "39"};

constexpr TRozvrh TarvikO{
    "HK_TRVo.xlt", 68, {1, 9}, {10, 17}, {15, 17}, {18, 20}, 0, true, 5,
    ZahlaviZelvory, SkupinaTarvikO, PataTarvikO, CislaSkupinyTarvik, CislaPatyTarvikO,
    SegmentyTarvik, ZonyTarvik, "Segment typu porostu:   ", 0, false, nullptr, TTok::Porosty, 6, 0,
    34, 10, 10, SegmentyPlochy,
};

/// Horvale: a page per stand group, the first prototype set on right-hand
/// pages (page modes 2 and 4; 3 alternates, from the left), the second on
/// left-hand ones.
constexpr TText ZahlaviHorvale[] = {
    {0, 3, Z::LHC, "LHC:  ", "LHC_KOD", 5},
    {0, 5, Z::LHC, "", "LHC_NAZ"},
    {1, 5, Z::Porost, "PLO: ", "LES_OBL_nazev", 4},
};

constexpr TText SkupinaHorvale[] = {
    {1, 3, Z::Etaz, "HS: ", "HS"},
    {1, 5, Z::Skupina, "LVS: ", "LVS"},
    {1, 7, Z::Skupina, "Typ man.: ", "TypManag"},
    {2, 3, Z::Skupina, "Ter. typ: ", "TER_TYP"},
    {2, 5, Z::Skupina, "Ter. sk.: ", "Terenni_skupina"},
    {3, 3, Z::Skupina, "KÚ: ", "NazevKatastru"},
    {3, 6, Z::Skupina, "Les. úřad: ", "LES_URAD_Nazev"},
    {4, 3, Z::Skupina, "Botan. lok.: ", "BotanLok"},
    {4, 6, Z::Skupina, "Zool. lok.: ", "ZoolLok"},
    {5, 3, Z::Skupina, "Face: ", "Face"},
    {5, 6, Z::Porost, "Vlastník: ", "MAJ_KOD"},
    {5, 8, Z::Skupina, "Stup. přir.: ", "StupPrir"},
    {6, 7, Z::Etaz, "MZD: ", "MZDs", 0, 8, "%"},
};

constexpr TCislo CislaSkupinyHorvale[] = {
    {0, 4, Z::Skupina, {"Plocha"}},
};

constexpr TText EtazHorvale[] = {
    {0, 1, Z::Etaz, "", "ETAZ"},
    {0, 5, Z::Etaz, "", "PRO_NAL"},
    {0, 6, Z::Etaz, "", "TV_NAL"},
    {0, 7, Z::Etaz, "", "TO_NAL"},
};

constexpr TCislo CislaEtazeHorvale[] = {
    {0, 2, Z::Etaz, {"ETAZ_PS"}},       {0, 3, Z::Etaz, {"Etaz_ZAS_HA"}, 0}, {0, 4, Z::Etaz, {"Etaz_ZAS_CELK"}, 0},
    {0, 8, Z::Etaz, {"PRO_P"}, 0.0001}, {0, 9, Z::Etaz, {"TV_P"}, 0.0001},   {0, 10, Z::Etaz, {"TO_P"}, 0.0001},
};

constexpr TText DrevinaHorvale[] = {
    {0, 11, Z::Drevina, "", "DR_ZKR"},      {0, 12, Z::Drevina, "", "ZAST"},
    {0, 13, Z::Drevina, "", "GEN_KLAS"},    {0, 14, Z::Poskozeni, "", "POSKOZ_D"},
    {0, 15, Z::Poskozeni, "", "POSKOZ_R"},  {0, 16, Z::Drevina, "", "IMISE"},
};

constexpr TText ZalesneniHorvale[] = {
    {0, 17, Z::Zalesneni, "", "ZAL_DR"},
    {0, 18, Z::Zalesneni, "", "ZAL_DR_P"},
};

constexpr TCislo CislaZalesneniHorvale[] = {
    {0, 19, Z::Zalesneni, {"ZAL_P"}, 0.0001},
};

constexpr TRozvrh Horvale = [] {
    TRozvrh h{"HK_Horvale.xlt", 54, {1, 6}, {7, 14}, {15, 15}, {15, 15}, 0, false, 0,
              ZahlaviHorvale, SkupinaHorvale, {}, CislaSkupinyHorvale, {},
              {}, {}, "", 0, false, nullptr, TTok::Skupiny};
    h.sadaB = 27;
    h.sloupecStrany = 10;
    h.mistaTarvik = false;
    h.radekEtaze = 15;
    h.textyEtaze = EtazHorvale;
    h.cislaEtaze = CislaEtazeHorvale;
    h.textyDreviny = DrevinaHorvale;
    h.textyZalesneni = ZalesneniHorvale;
    h.cislaZalesneni = CislaZalesneniHorvale;
    return h;
}();

/// Whether page `p` is written in page mode `rezim`, and on side B.
std::pair<bool, bool> StranaRezimu(int rezim, qint32 p)
{
    const qint32 k = p % 8;
    switch (rezim) {
    case 1: return {p % 2 == 0, false};
    case 2: return {p % 2 != 0, true};
    case 3: return {true, p % 2 != 0};
    case 4: return {true, true};
    case 5: return {k == 0 || k == 1 || k == 4 || k == 5, k == 0 || k == 4};
    case 6: return {k == 2 || k == 3 || k == 6 || k == 7, k == 2 || k == 6};
    default: return {true, false};
    }
}

/// The rows of a card, two spare rows below its footer included.
constexpr int RadkuKarty = 21;

/// Zoning of the Meravin stands by special status; a later status wins.
constexpr TKod ZonaceMeravin[] = {{"2", "I."}, {"3", "II."}, {"4", "III."}, {"99", "OP"}};

constexpr double VyskaRadku = 12.75;

[[nodiscard]] int Radku(const TBlok &blok)
{
    return blok.po - blok.od + 1;
}

QString Text(TElement &prvek, const char *jmeno)
{
    return TextVlastnosti(prvek, QString::fromLatin1(jmeno));
}

/// The elements a block of one stand group reads.
struct TPrvky
{
    TPorost *porost = nullptr;
    TPorostniSkupina *skupina = nullptr;
    TEtaz *etaz = nullptr;
    TDrevina *drevina = nullptr;
    TPoskozeni *poskozeni = nullptr;
    TZalesneni *zalesneni = nullptr;

    [[nodiscard]] TElement *Prvek(TZdroj zdroj) const
    {
        TDilec *dilec = porost->OwnerDilec();
        switch (zdroj) {
        case TZdroj::LHC: return porost->OwnerLHC();
        case TZdroj::Oddeleni: return dilec ? dilec->OwnerOddeleni() : nullptr;
        case TZdroj::Dilec: return dilec;
        case TZdroj::Porost: return porost;
        case TZdroj::Skupina: return skupina;
        case TZdroj::Etaz: return etaz;
        case TZdroj::Drevina: return drevina;
        case TZdroj::Poskozeni: return poskozeni;
        case TZdroj::Zalesneni: return zalesneni;
        }
        return nullptr;
    }
};

/// One book in one layout: the running row and the page total.
class TSesitRozvrhu final : public TSesitKnihy
{
public:
    explicit TSesitRozvrhu(const TRozvrh &rozvrh) : r(rozvrh) {}

    [[nodiscard]] QString Sablona() const override { return QString::fromLatin1(r.sablona); }
    void Zacni(const TTiskDoSesitu &tisk) override
    {
        mRadek = r.prototypu + 1;
        mStrana = 0;
        mPozice = 1;
        mSada = 0;
        mPosunStrany = 0;
        mPis = true;
        mPrava = tisk.rezimStran == 2 || tisk.rezimStran == 4;
    }
    void ZapisPorost(TPorost &porost, qint32 &strana, const TVolbyTiskuZIR &, const TTiskDoSesitu &tisk) override;
    void Ukonci(const TTiskDoSesitu &) override
    {
        // A left card without its right one leaves that one's prototype
        // copy, which goes.
        if (r.posunKarty > 0 && mPozice % 2 == 0)
            o::smazOblastListu(mRadek, r.posunKarty, mRadek + RadkuKarty - 1, 2 * r.posunKarty - 1);
        o::smazRadkyListu(1, r.prototypu, mRadek);
    }

private:
    /// Copies the block to the running row (or only adds its height); the
    /// row it stands at.
    int Blok(const TBlok &blok, bool kopirovat, double &vyska);
    /// Writes a text as the original's formula text: one that reads as a
    /// number becomes a number; one that starts with "=" stays a text.
    void Napis(int radek, int sloupec, const QString &text) const;
    void Tucne(int radek, int sloupec, int od, int velikost) const;
    void Cislo(int radek, int sloupec, double hodnota) const { o::zapisCisloVzorcem(radek, S(sloupec), hodnota); }
    void Texty(int a, std::span<const TText> texty, const TPrvky &prvky) const;
    void Cisla(int a, std::span<const TCislo> cisla, const TPrvky &prvky) const;

    double Zahlavi(TPorost &porost, bool kopirovat);
    double Skupina(TPorostniSkupina &skupina, bool kopirovat);
    /// A storey's lines: as many as its species or afforestation lines, at
    /// least one, the storey's cells on the first; the last one underlined.
    double EtazRadky(TEtaz &etaz, TPrvky prvky, bool kopirovat);
    void DokonciStranu(qint32 &strana, const TTiskDoSesitu &tisk);
    void PorostPoSkupinach(TPorost &porost, qint32 &strana, const TTiskDoSesitu &tisk);
    void PorostVKartach(TPorost &porost, qint32 &strana, const TTiskDoSesitu &tisk);
    void PorostStranamiSkupin(TPorost &porost, qint32 &strana, const TTiskDoSesitu &tisk);
    /// The side and output of the page `strana` begins.
    void ZacniStranu(qint32 strana, const TTiskDoSesitu &tisk);
    /// A column of the block being written.
    [[nodiscard]] int S(int sloupec) const { return sloupec + mPosunStrany + mPosun; }
    [[nodiscard]] const TZona *Zona(TEtaz *etaz) const;
    [[nodiscard]] QString Oznaceni(TPorost &porost, TPorostniSkupina *skupina) const;

    const TRozvrh &r;
    int mRadek = 0;
    /// The height of what stands on the current page, in points.
    double mStrana = 0;
    /// The card's place on its page, 1 to 4.
    int mPozice = 1;
    /// The columns the current page's side is shifted by.
    int mPosunStrany = 0;
    /// The columns the block being written is shifted by on its page: a
    /// right card's.
    int mPosun = 0;
    /// The block's rows are there already (a right card): cells only.
    bool mBezKopie = false;
    /// The current page is written; a page left out is only measured.
    bool mPis = true;
    /// The rows side B's prototypes stand below side A's, for this page.
    int mSada = 0;
    /// The page number the stand header shows.
    qint32 mCisloStrany = 0;
    /// Horvale: the page is a right-hand one, on the first prototype set.
    bool mPrava = false;
};

int TSesitRozvrhu::Blok(const TBlok &blok, bool kopirovat, double &vyska)
{
    const int radek = mRadek;
    o::kopirujRadkySVyskou(blok.od + mSada, blok.po + mSada, radek, kopirovat && !mBezKopie, vyska);
    if (kopirovat)
        mRadek += Radku(blok);
    return radek;
}

void TSesitRozvrhu::Napis(int radek, int sloupec, const QString &text) const
{
    if (text.startsWith(u'='))
        o::zapisText(radek, S(sloupec), text);
    else
        o::zapisVzorec(radek, S(sloupec), text);
}

void TSesitRozvrhu::Tucne(int radek, int sloupec, int od, int velikost) const
{
    if (od > 0)
        o::nastavPismoZnaku(radek, S(sloupec), od, 200, QStringLiteral("Arial"), velikost, QStringLiteral("Bold"));
}

void TSesitRozvrhu::Texty(int a, std::span<const TText> texty, const TPrvky &prvky) const
{
    for (const TText &t : texty) {
        TElement *prvek = prvky.Prvek(t.zdroj);
        QString hodnota = *t.vlastnost && prvek ? Text(*prvek, t.vlastnost) : QString();
        const bool prazdne = BezMezer(hodnota).isEmpty();
        // A value that is not there leaves its suffix out.
        if (!prazdne)
            hodnota += QString::fromUtf8(t.pripona);
        Napis(a + t.radek, t.sloupec, QString::fromUtf8(t.popis) + hodnota);
        Tucne(a + t.radek, t.sloupec, t.tucne, t.velikost);
    }
}

void TSesitRozvrhu::Cisla(int a, std::span<const TCislo> cisla, const TPrvky &prvky) const
{
    for (const TCislo &c : cisla) {
        TElement *prvek = prvky.Prvek(c.zdroj);
        if (!prvek)
            continue;
        double soucet = 0;
        for (const char *vlastnost : c.vlastnosti)
            if (vlastnost)
                soucet += StrToFloatOrZero(Text(*prvek, vlastnost));
        if (soucet > c.prah)
            Cislo(a + c.radek, c.sloupec, soucet);
    }
}

const TZona *TSesitRozvrhu::Zona(TEtaz *etaz) const
{
    if (!etaz)
        return nullptr;
    const int hs = CelaVlastnost(*etaz, QStringLiteral("HS")) % 1000;
    for (const TZona &z : r.zony)
        if (z.kod == hs)
            return &z;
    return nullptr;
}

QString TSesitRozvrhu::Oznaceni(TPorost &porost, TPorostniSkupina *skupina) const
{
    TDilec *dilec = porost.OwnerDilec();
    TOddeleni *oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    QString oznaceni = (oddeleni ? QString::number(oddeleni->ODD()) : QString()).rightJustified(3, u' ');
    oznaceni += dilec ? BezMezer(dilec->DIL()) : QString();
    oznaceni += BezMezer(porost.POR());
    if (skupina)
        oznaceni += BezMezer(skupina->PSK());
    return oznaceni;
}

double TSesitRozvrhu::Zahlavi(TPorost &porost, bool kopirovat)
{
    double vyska = 0;
    const int a = Blok(r.zahlavi, kopirovat, vyska);
    if (!kopirovat)
        return vyska;
    TPorostniSkupina *prvniSkupina = porost.PorostniSkupinaMN()->GetCount() > 0
                                         ? PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN()).first()
                                         : nullptr;
    TEtaz *etaz = prvniSkupina && prvniSkupina->EtazMN()->GetCount() > 0
                      ? PrvkyMnoziny<TEtaz>(prvniSkupina->EtazMN()).first()
                      : nullptr;
    const QList<TZvlSt *> statuty = porost.ZvlStMN()->Statuty();
    if (r.zonaceZeStatutu)
        for (TZvlSt *status : statuty)
            for (const TKod &k : ZonaceMeravin)
                if (BezMezer(Text(*status, "ZVL_STATUT")) == QLatin1String(k.kod))
                    porost.SetPropertyAsString(QStringLiteral("ZONACE"), QString::fromUtf8(k.nazev));
    const TPrvky prvky{&porost, prvniSkupina, etaz};
    Texty(a, r.textyZahlavi, prvky);

    TDilec *dilec = porost.OwnerDilec();
    TOddeleni *oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    const QString odd = oddeleni ? QString::number(oddeleni->ODD()) : QString();
    Napis(a + 2, 2, odd);
    Tucne(a + 2, 2, 1, 14);
    if (r.sloupecStrany)
        Napis(a, r.sloupecStrany, QString::number(mCisloStrany));
    const QString oznaceniDilce = odd.rightJustified(3, u' ') + (dilec ? BezMezer(dilec->DIL()) : QString());
    Napis(a + 3, 2, oznaceniDilce);
    Tucne(a + 3, 2, 4, 14);
    const QString oznaceniPorostu = Oznaceni(porost, nullptr);
    Napis(a + 5, 2, oznaceniPorostu);
    Tucne(a + 5, 2, 5, 14);
    if (r.druheOznaceni)
        Napis(a + 5, r.druheOznaceni, oznaceniPorostu);
    if (!r.mistaTarvik)
        return vyska;
    if (TLHC *lhc = porost.OwnerLHC()) {
        Napis(a + 1, 5, QStringLiteral("Platnost LHP:   ") + Text(*lhc, "LHP_OD") + u'-' + Text(*lhc, "LHP_DO"));
        Tucne(a + 1, 5, 16, 8);
    }
    if (oddeleni)
        Cislo(a + 2, 4, POR_P(*oddeleni));
    if (dilec)
        Cislo(a + 3, 4, POR_P(*dilec));
    Cislo(a + 5, 4, POR_P(porost));
    if (const TZona *zona = Zona(etaz)) {
        Napis(a + 5, 5, QString::fromUtf8(zona->nazev));
        for (int radek : {a + 4, a + 5})
            for (int sloupec = 1; sloupec <= 5; ++sloupec)
                o::obarviBunku(zona->paleta, radek, S(sloupec), zona->r, zona->g, zona->b);
    }

    // The categories and special statuses share a row grown for the longer.
    QStringList nazvy;
    for (TZvlSt *status : statuty)
        nazvy.append(r.nazevStatutu99 && BezMezer(Text(*status, "ZVL_STATUT")) == u"99"
                         ? QString::fromUtf8(r.nazevStatutu99)
                         : Text(*status, "ZVL_STATUT_nazev"));
    const int kategorii = porost.Kategorie1MN()->GetCount();
    const double vyskaRadku =
        std::max(VyskaRadku * std::max<qsizetype>(nazvy.size(), 1), VyskaRadku * ((kategorii + 1) / 3 + 1));
    double zmena = 0;
    o::nastavVyskuRadku(a + 6, true, zmena, vyskaRadku, VyskaRadku);
    Napis(a + 6, 3, QStringLiteral("Kategorie: ") + Text(*porost.Kategorie1MN(), "KategorieVcetnePrekryvuSMezerama"));
    Tucne(a + 6, 3, 11, 8);
    Napis(a + 6, 4, QStringLiteral("Zvl.statut: ") + nazvy.join(QStringLiteral("     ")));
    Tucne(a + 6, 4, 12, 8);
    return vyska + zmena;
}

double TSesitRozvrhu::Skupina(TPorostniSkupina &skupina, bool kopirovat)
{
    double vyska = 0;
    const int a = Blok(r.skupina, kopirovat, vyska);
    TPorost &porost = *skupina.OwnerPorost();
    TEtaz *etaz = skupina.EtazMN()->GetCount() > 0 ? PrvkyMnoziny<TEtaz>(skupina.EtazMN()).first() : nullptr;
    QList<TDrevina *> dreviny = etaz ? PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()) : QList<TDrevina *>();
    if (r.drevin > 0 && dreviny.size() > r.drevin)
        dreviny.resize(r.drevin);
    const TPrvky prvky{&porost, &skupina, etaz};
    if (kopirovat) {
        const QString oznaceni = Oznaceni(porost, &skupina);
        Napis(a, 2, oznaceni);
        Tucne(a, 2, 6, 14);
        if (r.druheOznaceni)
            Napis(a, r.druheOznaceni, oznaceni);
        Texty(a, r.textySkupiny, prvky);
        Cisla(a, r.cislaSkupiny, prvky);
    }
    if (!r.mistaTarvik) {
        if (kopirovat)
            // The storeys 1 to 3 the group has.
            for (int i = 1; i <= std::min<int>(skupina.EtazMN()->GetCount(), 3); ++i)
                Napis(a + 6, 2 + i, QStringLiteral("%1 x").arg(i));
        for (TEtaz *e : PrvkyMnoziny<TEtaz>(skupina.EtazMN()))
            vyska += EtazRadky(*e, prvky, kopirovat);
        return vyska;
    }
    if (kopirovat) {
        QString segment;
        if (etaz)
            for (const TKod &k : r.segmenty)
                if (BezMezer(etaz->ETAZ()) == QLatin1String(k.kod))
                    segment = QString::fromUtf8(k.nazev);
        const QString popis = QString::fromUtf8(r.popisSegmentu);
        Napis(a, 5, popis + segment);
        Tucne(a, 5, int(popis.size()) - 1, 8);
        if (etaz) {
            const QString vrstvy = Text(*etaz, "STR_VRS");
            for (int i = 0; i < 4; ++i)
                if (vrstvy.contains(QChar(u'1' + i)))
                    Napis(a + r.radekDrevin - 3, 6 + i, QStringLiteral("X"));
        }
    }
    // Six species a line of blocks; each further six take a continuation block.
    for (qsizetype i = 0; i < dreviny.size(); ++i) {
        if (i > 0 && i % 6 == 0) {
            const int k = Blok(r.pokracovani, kopirovat, vyska);
            if (kopirovat)
                o::teckovanaCaraPodBunkami(k - 1, S(3), 3, 7, 0);
        }
        if (!kopirovat)
            continue;
        const int radek = a + r.radekDrevin + 3 * int(i / 6);
        const int sloupec = 4 + int(i % 6);
        TDrevina &d = *dreviny[i];
        Napis(radek, sloupec, d.DR_ZKR());
        Napis(radek + 1, sloupec, Text(d, "ZAST"));
        Napis(radek + 2, sloupec, Text(d, "GEN_KLAS"));
    }
    const int p = Blok(r.pata, kopirovat, vyska);
    if (kopirovat) {
        Texty(p, r.textyPaty, prvky);
        Cisla(p, r.cislaPaty, prvky);
        const QString segment = etaz ? BezMezer(etaz->ETAZ()) : QString();
        for (const char *kod : r.segmentyPlochy)
            if (segment == QLatin1String(kod))
                Cislo(p, 5, skupina.Plocha());
        if (etaz) {
            const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(etaz->ZalesneniMN());
            for (qsizetype i = 0; i < std::min<qsizetype>(zalesneni.size(), 3); ++i) {
                Napis(p + 1, 7 + int(i), Text(*zalesneni[i], "ZAL_DR"));
                Cislo(p + 2, 7 + int(i), StrToFloatOrZero(Text(*zalesneni[i], "ZAL_P")));
            }
        }
    }
    return vyska;
}

void TSesitRozvrhu::ZacniStranu(qint32 strana, const TTiskDoSesitu &tisk)
{
    mCisloStrany = strana;
    if (r.tok == TTok::Skupiny) {
        mSada = mPrava ? 0 : r.sadaB;
        return;
    }
    if (r.sadaB == 0)
        return;
    const auto [pis, stranaB] = StranaRezimu(tisk.rezimStran, strana);
    // Cards are all written; the mode only gives their page a side.
    mPis = r.tok == TTok::Karty || (tisk.jenStrana > 0 ? strana == tisk.jenStrana : pis);
    mSada = stranaB ? r.sadaB : 0;
    mPosunStrany = stranaB ? r.posunStranyB : 0;
}

double TSesitRozvrhu::EtazRadky(TEtaz &etaz, TPrvky prvky, bool kopirovat)
{
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());
    const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(etaz.ZalesneniMN());
    const qsizetype radku = std::max<qsizetype>({dreviny.size(), zalesneni.size(), 1});
    prvky.etaz = &etaz;
    double vyska = 0;
    int radek = 0;
    for (qsizetype i = 0; i < radku; ++i) {
        radek = Blok({r.radekEtaze, r.radekEtaze}, kopirovat, vyska);
        if (!kopirovat)
            continue;
        if (i == 0) {
            Texty(radek, r.textyEtaze, prvky);
            Cisla(radek, r.cislaEtaze, prvky);
        }
        prvky.drevina = i < dreviny.size() ? dreviny[i] : nullptr;
        prvky.zalesneni = i < zalesneni.size() ? zalesneni[i] : nullptr;
        const QList<TPoskozeni *> poskozeni =
            prvky.drevina ? PrvkyMnoziny<TPoskozeni>(prvky.drevina->ExistujiciPoskozeniMN()) : QList<TPoskozeni *>();
        prvky.poskozeni = poskozeni.isEmpty() ? nullptr : poskozeni.first();
        if (prvky.drevina)
            Texty(radek, r.textyDreviny, prvky);
        if (prvky.zalesneni) {
            Texty(radek, r.textyZalesneni, prvky);
            Cisla(radek, r.cislaZalesneni, prvky);
        }
    }
    if (kopirovat)
        o::caraPodBunkami(radek, S(1), 2, 16);
    return vyska;
}

void TSesitRozvrhu::DokonciStranu(qint32 &strana, const TTiskDoSesitu &tisk)
{
    const double limit = tisk.vyskaStrany;
    if (r.vypln > 0) {
        double vypln = 0;
        o::kopirujRadkySVyskou(r.vypln, r.vypln, mRadek, false, vypln);
        double vyplneno = 0;
        while (vypln > 0 && mStrana + vypln + vyplneno < limit) {
            o::kopirujRadkySVyskou(r.vypln, r.vypln, mRadek, true, vyplneno);
            ++mRadek;
        }
    }
    // A page left out by the page mode leaves no rows and no break.
    if (mPis)
        o::vlozKonecStranky(mRadek, 1);
    mStrana = 0;
    ++strana;
    ZacniStranu(strana, tisk);
}

void TSesitRozvrhu::ZapisPorost(TPorost &porost, qint32 &strana, const TVolbyTiskuZIR &, const TTiskDoSesitu &tisk)
{
    if (r.tok == TTok::Karty)
        PorostVKartach(porost, strana, tisk);
    else if (r.tok == TTok::Skupiny)
        PorostStranamiSkupin(porost, strana, tisk);
    else
        PorostPoSkupinach(porost, strana, tisk);
}

void TSesitRozvrhu::PorostStranamiSkupin(TPorost &porost, qint32 &strana, const TTiskDoSesitu &tisk)
{
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN())) {
        ZacniStranu(strana, tisk);
        (void)Zahlavi(porost, true);
        (void)Skupina(*skupina, true);
        o::vlozKonecStranky(mRadek, 1);
        ++strana;
        if (tisk.rezimStran == 3)
            mPrava = !mPrava;
    }
}

void TSesitRozvrhu::PorostPoSkupinach(TPorost &porost, qint32 &strana, const TTiskDoSesitu &tisk)
{
    const double limit = tisk.vyskaStrany;
    // Every stand begins a page.
    ZacniStranu(strana, tisk);
    const QList<TPorostniSkupina *> skupiny = PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN());
    bool zahlavi = false;
    for (TPorostniSkupina *skupina : skupiny) {
        const double vyskaSkupiny = Skupina(*skupina, false);
        if (!zahlavi) {
            if (Zahlavi(porost, false) + vyskaSkupiny + mStrana > limit && mStrana > 0)
                DokonciStranu(strana, tisk);
            mStrana += Zahlavi(porost, mPis);
            zahlavi = true;
        } else if (vyskaSkupiny + mStrana > limit) {
            DokonciStranu(strana, tisk);
            if (r.opakovatZahlavi)
                mStrana += Zahlavi(porost, mPis);
        }
        mStrana += Skupina(*skupina, mPis);
    }
    if (zahlavi)
        DokonciStranu(strana, tisk);
}

void TSesitRozvrhu::PorostVKartach(TPorost &porost, qint32 &strana, const TTiskDoSesitu &tisk)
{
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN())) {
        // One-up, a page of two cards begins at places 1 and 3: its side
        // follows from the page number of its first card.
        if (r.sadaB > 0 && mPozice % 2 == 1)
            ZacniStranu(strana, tisk);
        // The right card of a pair goes into the rows of the left one.
        const bool vpravo = r.posunKarty > 0 && mPozice % 2 == 0;
        mPosun = vpravo ? r.posunKarty : 0;
        mBezKopie = vpravo;
        const int a = mRadek;
        (void)Zahlavi(porost, true);
        (void)Skupina(*skupina, true);
        mRadek = a + RadkuKarty;
        if (r.posunKarty > 0 && !vpravo)
            mRadek = a;
        mPosun = 0;
        mBezKopie = false;
        ++strana;
        // A page holds four cards; one-up, two of them.
        if (mPozice == 4 || (r.posunKarty == 0 && mPozice == 2)) {
            ++mRadek;
            o::vlozKonecStranky(mRadek, 1);
            ++mRadek;
        }
        mPozice = mPozice % 4 + 1;
    }
}

} // namespace

std::unique_ptr<TSesitKnihy> SesitRozvrhu(TRozvrhSesitu rozvrh, bool evidenceTarvik)
{
    switch (rozvrh) {
    case TRozvrhSesitu::Tarvik: return std::make_unique<TSesitRozvrhu>(evidenceTarvik ? Tarvik : TarvikO);
    // Two cards side by side without the records, one-up with them.
    case TRozvrhSesitu::Tarvik2008: return std::make_unique<TSesitRozvrhu>(evidenceTarvik ? Tarvik2008E : Tarvik2008B);
    case TRozvrhSesitu::Horvale: return std::make_unique<TSesitRozvrhu>(Horvale);
    case TRozvrhSesitu::Zelvory: return std::make_unique<TSesitRozvrhu>(Zelvory);
    case TRozvrhSesitu::Meravin: return std::make_unique<TSesitRozvrhu>(Meravin);
    case TRozvrhSesitu::Obecny: break;
    }
    return nullptr;
}
