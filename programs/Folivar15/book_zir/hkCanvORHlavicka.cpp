#include "programs/Folivar15/book_zir/hkCanvORKresleni.h"
#include "programs/Folivar15/book_zir/hkCanvORPodminky.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"

// The header of the species table: column titles in three languages, most
// of them turned upright, the group titles over the damage, stock, felling
// and afforestation columns, and its ruling. Which title stands where is a
// table; each entry names the page conditions it needs and its text in
// Czech, German and English (none: not in that language).

using namespace platform::canvas;
using namespace podminky;

namespace {

using T = TSloupceTabulky;
using TSloupec = int T::*;

/// Where a title stands: turned upright from the foot of the titles (or
/// from level N), centred between two columns, or after a column's left edge.
enum class TKde : quint8 { Svisle, SvisleN, NaStred, Vlevo };

/// Levels in the header (see TUrovne).
enum class TUroven : quint8 { R, T, Y1, Y2, Y3, Y4, Y5, Y6, MeziTY1 };

/// Where an upright line stands after its column: r1 = 0.05 cm, r2 = 0.25 cm.
enum class TOdsazeni : quint8 {
    Zadne,
    R1,         ///< first line
    R1R2,       ///< second line
    R1R2R2,     ///< third line
    R2,         ///< a title of one line
    R1Tretina,  ///< r1 div 3
    R2BezR1Tretiny, ///< r2 − r1 div 3
    R1R2x07,    ///< r1 + round(0.7 r2)
    R1R2x14,    ///< r1 + round(1.4 r2)
    R1R2x09,    ///< r1 + round(0.9 r2)
    R1R2x18,    ///< r1 + round(1.8 r2)
    R1x13,      ///< round(1.3 r1)
    R1x13R2,    ///< round(1.3 r1) + r2
};

/// A horizontal title of two lines puts them above and below its level.
enum class TRadek : quint8 { Jediny, Horni, Dolni };

struct TText
{
    const char *cs;
    const char *de;
    const char *en;
};

struct TTitulek
{
    quint32 podminka;
    TKde kde;
    TSloupec od;
    TSloupec po;
    TUroven uroven;
    TOdsazeni odsazeni;
    TRadek radek;
    TText text;
};

constexpr TTitulek Svisle(quint32 p, TSloupec sloupec, TOdsazeni odsazeni, TText text)
{
    return {p, TKde::Svisle, sloupec, nullptr, TUroven::R, odsazeni, TRadek::Jediny, text};
}

constexpr TTitulek SvisleN(quint32 p, TSloupec sloupec, TOdsazeni odsazeni, TText text)
{
    return {p, TKde::SvisleN, sloupec, nullptr, TUroven::R, odsazeni, TRadek::Jediny, text};
}

constexpr TTitulek Stred(quint32 p, TSloupec od, TSloupec po, TUroven uroven, TText text,
                         TRadek radek = TRadek::Jediny)
{
    return {p, TKde::NaStred, od, po, uroven, TOdsazeni::Zadne, radek, text};
}

constexpr TTitulek Vlevo(quint32 p, TSloupec sloupec, TText text)
{
    return {p, TKde::Vlevo, sloupec, nullptr, TUroven::T, TOdsazeni::Zadne, TRadek::Jediny, text};
}

using O = TOdsazeni;
using U = TUroven;

constexpr TTitulek Titulky[] = {
    // Upright titles of the columns.
    Svisle(Zeru1, &T::Left, O::R1, {"Typ vývoje", "Typ vývoje", "Typ vývoje"}),
    Svisle(Zeru1, &T::Left, O::R1R2, {"lesa", "lesa", "lesa"}),
    // Only the first line of the German and English titles makes way for Zeru1's.
    Svisle(NeZeru1, &T::Left, O::R1, {"Hosp.", "Betriebs-", nullptr}),
    Svisle(NeZeru1, &T::Left, O::R1R2, {"soubor", nullptr, nullptr}),
    Svisle(Vzdy, &T::Left, O::R1R2, {nullptr, "form", nullptr}),
    Svisle(NeZeru1, &T::Left, O::Zadne, {nullptr, nullptr, "Manage-"}),
    Svisle(Vzdy, &T::Left, O::R1R2x07, {nullptr, nullptr, "ment set"}),
    Svisle(Vzdy, &T::Left, O::R1R2x14, {nullptr, nullptr, "of stands"}),
    Svisle(Zeru1, &T::Vek, O::R2, {"Věk", nullptr, nullptr}),
    Svisle(NeZeru1 | NeVyber, &T::Vek, O::R2, {"Věk", nullptr, nullptr}),
    Svisle(Vzdy, &T::Vek, O::R2, {nullptr, "Alter", "Age"}),
    Svisle(NeZhustene, &T::Zakm, O::R2, {"Zakmenění", "Bestockung", "Density"}),
    Svisle(Zhustene | NeVyber, &T::Zakm, O::R1, {"Zakme-", "Bestock-", "Density"}),
    Svisle(Zhustene | NeVyber, &T::Zakm, O::R1R2, {"nění", "ung", ""}),
    Svisle(Vzdy, &T::Dr, O::R2, {"Dřevina", "Baumart", "Species"}),
    Svisle(Vzdy, &T::Zast, O::R1, {"Zastou-", "Anteil", "Composi-"}),
    Svisle(Vzdy, &T::Zast, O::R1R2, {"pení", "%", "tion in %"}),
    Svisle(NeVyber, &T::Tl, O::R1, {"Výč.", nullptr, nullptr}),
    Svisle(NeVyber, &T::Tl, O::R1R2, {"tloušťka", nullptr, nullptr}),
    Svisle(Vzdy, &T::Tl, O::R1, {nullptr, "Durch-", "Breast h."}),
    Svisle(Vzdy, &T::Tl, O::R1R2, {nullptr, "messer", "diameter"}),
    Svisle(NeVyber, &T::Vys, O::R2, {"Výška", nullptr, nullptr}),
    Svisle(Vzdy, &T::Vys, O::R1, {nullptr, "Baum-", "Height"}),
    Svisle(Vzdy, &T::Vys, O::R1R2, {nullptr, "höhe", ""}),
    Svisle(NeVyber, &T::Obj, O::R1, {"Obj.stř.", nullptr, nullptr}),
    Svisle(NeVyber, &T::Obj, O::R1R2, {"kmene", nullptr, nullptr}),
    Svisle(NeVyber, &T::Obj, O::R1R2R2, {"ULT", nullptr, nullptr}),
    Svisle(Vyber, &T::Obj, O::R1, {"Kruhová", nullptr, nullptr}),
    Svisle(Vyber, &T::Obj, O::R1R2, {"základna", nullptr, nullptr}),
    Svisle(Vyber, &T::Obj, O::R1R2R2, {"m2", nullptr, nullptr}),
    Svisle(Vzdy, &T::Obj, O::R1, {nullptr, "Mittels-", "Mean"}),
    Svisle(Vzdy, &T::Obj, O::R1R2, {nullptr, "baum-", "tree"}),
    Svisle(Vzdy, &T::Obj, O::R1R2R2, {nullptr, "umfang", "volume"}),
    Svisle(Vzdy, &T::BonA, O::R1, {"Bonita", "Bonität", "Yield class"}),
    Svisle(Vzdy, &T::BonA, O::R1R2, {"abs.", "absolute", "absolute"}),
    Svisle(NeZhustene, &T::BonR, O::R1, {"Bonita.rel.", nullptr, nullptr}),
    Svisle(NeZhustene, &T::BonR, O::R1R2, {"v.3/2008Sb", nullptr, nullptr}),
    Svisle(Zhustene, &T::BonR, O::R1, {"Bon.rel.", nullptr, nullptr}),
    Svisle(Zhustene, &T::BonR, O::R1R2, {"3/2008Sb", nullptr, nullptr}),
    Svisle(Vzdy, &T::BonR, O::R1, {nullptr, "Bonität", "Yield class"}),
    Svisle(Vzdy, &T::BonR, O::R1R2, {nullptr, "Schwappach", "Schwappach"}),
    Svisle(Zeru1, &T::Jehl, O::R1, {"Ročníky", "Ročníky", "Ročníky"}),
    Svisle(Zeru1, &T::Jehl, O::R1R2, {"jehlic", "jehlic", "jehlic"}),
    Svisle(NeGen, &T::Fen, O::R1, {"Fenot.", nullptr, nullptr}),
    Svisle(NeGen, &T::Fen, O::R1R2, {"třída", nullptr, nullptr}),
    Svisle(Vzdy, &T::Fen, O::R1, {nullptr, "Genet.", "Genetics"}),
    Svisle(Vzdy, &T::Fen, O::R1R2, {nullptr, "klasifikation", ""}),
    Svisle(Gen, &T::Fen, O::R1Tretina, {"Fenot.tř.", nullptr, nullptr}),
    Svisle(Gen, &T::GenPuv, O::R1Tretina, {"Gen.původ", nullptr, nullptr}),
    Svisle(Gen, &T::GenObl, O::R1Tretina, {"Gen.pův.", nullptr, nullptr}),
    Svisle(Gen, &T::GenObl, O::R2BezR1Tretiny, {"oblast", nullptr, nullptr}),
    Svisle(Gen, &T::Klon, O::R1, {"R.s.klon", nullptr, nullptr}),
    Svisle(Probirka, &T::Imise, O::R1, {"Imise", nullptr, nullptr}),
    Svisle(Vzdy, &T::Imise, O::R2, {nullptr, "Imission", nullptr}),
    Svisle(Vzdy, &T::Imise, O::R1, {nullptr, nullptr, "Degree of"}),
    Svisle(Vzdy, &T::Imise, O::R1R2x09, {nullptr, nullptr, "damage by"}),
    Svisle(Vzdy, &T::Imise, O::R1R2x18, {nullptr, nullptr, "air pollution"}),
    Svisle(Kvalita, &T::Kval, O::R1, {"Kvalita", "Qualität", "Quality"}),
    Svisle(Kvalita, &T::Kval, O::R1R2, {"dřeva", "Schlüssel", "of wood"}),

    // Units under the group line, after the column's left edge.
    Vlevo(Vzdy, &T::Zast, {"%", "%", "%"}),
    Vlevo(NeVyber, &T::Tl, {"cm", "cm", "cm"}),
    Vlevo(NeVyber, &T::Vys, {"m", "m", "m"}),
    Vlevo(NeVyber, &T::Obj, {"m3 b.k.", "m3 ", "m3 "}),

    // Group titles.
    Stred(Vzdy, &T::Posk, &T::Imise, U::T, {"Poškození", nullptr, nullptr}),
    Stred(Vzdy, &T::Posk, &T::Imise, U::T, {nullptr, "Beschä-", "Damage"}, TRadek::Horni),
    Stred(Vzdy, &T::Posk, &T::Imise, U::T, {nullptr, "digung", ""}, TRadek::Dolni),
    Stred(Vzdy, &T::ZasHa, &T::Tv, U::T, {"Zásoba v m3 b.k.", "Vorrat in m3 o.R.", "Stock in m3 i.b."}),
    Stred(NeVyber, &T::Tv, &T::To, U::T, {"Těžba výchovná", nullptr, nullptr}),
    Stred(Vzdy, &T::Tv, &T::To, U::T, {nullptr, "Vornutzung", "Thinning"}),
    Stred(NeVyber, &T::To, &T::Pro, U::T, {"Těžba obnovní", nullptr, nullptr}),
    Stred(Vzdy, &T::To, &T::Pro, U::T, {nullptr, "Erneuerungs-", "Cutting"}, TRadek::Horni),
    Stred(Vzdy, &T::To, &T::Pro, U::T, {nullptr, "nutzung", ""}, TRadek::Dolni),
    Stred(NeVyber, &T::Pro, &T::Zal, U::T, {"Prořezávky", nullptr, nullptr}),
    Stred(Vzdy, &T::Pro, &T::Zal, U::T, {nullptr, "Durchrei-", "Cleaning"}, TRadek::Horni),
    Stred(Vzdy, &T::Pro, &T::Zal, U::T, {nullptr, "serungen", ""}, TRadek::Dolni),
    Stred(Vyber, &T::Tv, &T::Pro, U::T, {"Zásoba dle tloušťkových tříd v m3 b.k.", nullptr, nullptr}),
    Stred(Vyber, &T::Vyb, &T::Zal, U::MeziTY1, {"Těžba", nullptr, nullptr}),
    Stred(Vyber, &T::Tl, &T::Obj, U::Y2, {"Počet kmenů", nullptr, nullptr}),
    Stred(NeObnovaLesa, &T::Zal, &T::Right, U::T, {"Zalesnění", "Aufforstung", "Reforestation"}),
    Stred(ObnovaLesa, &T::Zal, &T::Right, U::T, {"Obnova lesa", "Aufforstung", "Reforestation"}),

    // Titles of the sub-columns.
    Stred(NeProbirka, &T::Posk, &T::PoskProc, U::Y1, {"Druh", nullptr, nullptr}),
    Svisle(Probirka, &T::Posk, O::R1, {"Druh", nullptr, nullptr}),
    Stred(Vzdy, &T::Posk, &T::PoskProc, U::Y1, {nullptr, "Art", "Code"}),
    Stred(Vzdy, &T::PoskProc, &T::Imise, U::Y1, {"%", "%", "%"}),
    Stred(NeProbirka, &T::Imise, &T::Kval, U::Y1, {"Imise", nullptr, nullptr}),
    // Normal Czech print leaves the stock per hectare without a title.
    Stred(Zhustene, &T::ZasHa, &T::Souse, U::Y4, {"Na 1", nullptr, nullptr}),
    Stred(Zhustene, &T::ZasHa, &T::Souse, U::Y5, {"ha", nullptr, nullptr}),
    Stred(Zhustene, &T::ZasHa, &T::Souse, U::Y6, {"pl.et.", nullptr, nullptr}),
    Stred(Vzdy, &T::ZasHa, &T::Souse, U::Y2, {nullptr, "pro 1", "Per "}),
    Stred(Vzdy, &T::ZasHa, &T::Souse, U::Y3, {nullptr, "Ha", "1Ha"}),
    Stred(NeKvalita | RedPlocha, &T::Souse, &T::ZasCel, U::Y2, {"pl.drev.", nullptr, nullptr}),
    Stred(NeKvalita | NeRedPlocha, &T::Souse, &T::ZasCel, U::Y2, {"Souše", nullptr, nullptr}),
    Stred(NeKvalita, &T::Souse, &T::ZasCel, U::Y2, {nullptr, "Dürrholz", nullptr}),
    Stred(NeKvalita, &T::Souse, &T::ZasCel, U::Y3, {nullptr, "pro 1 Ha", nullptr}),
    Stred(NeKvalita, &T::Souse, &T::ZasCel, U::Y4, {nullptr, nullptr, "Dead"}),
    Stred(NeKvalita, &T::Souse, &T::ZasCel, U::Y5, {nullptr, nullptr, "trees"}),
    Stred(NeKvalita, &T::Souse, &T::ZasCel, U::Y6, {nullptr, nullptr, "per 1ha"}),
    Stred(Vzdy, &T::ZasCel, &T::Tv, U::Y1, {"Celkem", nullptr, nullptr}),
    Stred(Vzdy, &T::ZasCel, &T::Tv, U::Y2, {nullptr, "Ins-", "total"}),
    Stred(Vzdy, &T::ZasCel, &T::Tv, U::Y3, {nullptr, "gesamt", nullptr}),

    // The fellings outside a selection forest.
    SvisleN(NeVyber | Nasobnost, &T::Tv, O::R1x13, {"Naléh.", "Dring.", "Urgency"}),
    SvisleN(NeVyber | Nasobnost, &T::Tv, O::R1x13R2, {"Násob.", "Anzahl", "Multipl."}),
    Stred(NeVyber | NeNasobnost, &T::Tv, &T::TvP, U::Y2, {"Nalé-", "Dring-", "Ur-"}),
    Stred(NeVyber | NeNasobnost, &T::Tv, &T::TvP, U::Y3, {"havost", "lichk.", "gency"}),
    Stred(NeVyber, &T::TvP, &T::TvHa, U::Y2, {"Plocha", "Fläche", "Area "}),
    Stred(NeVyber, &T::TvP, &T::TvHa, U::Y3, {"ha", "Ha", "(ha)"}),
    Stred(NeVyber | Probirka, &T::TvHa, &T::TvObj, U::Y2, {"Na 1", nullptr, nullptr}),
    Stred(NeVyber | Probirka, &T::TvHa, &T::TvObj, U::Y3, {"ha", nullptr, nullptr}),
    Stred(NeVyber, &T::TvObj, &T::To, U::Y2, {"Objem", nullptr, nullptr}),
    Stred(NeVyber, &T::TvObj, &T::To, U::Y3, {"m3", nullptr, nullptr}),
    Stred(NeVyber, &T::TvHa, &T::To, U::Y2, {nullptr, "Umfang", "Volume"}),
    Stred(NeVyber, &T::TvHa, &T::To, U::Y3, {nullptr, "m3", "m3 i.b."}),
    Stred(NeVyber, &T::To, &T::ToObj, U::Y2, {"Plocha", "Fläche", "Area "}),
    Stred(NeVyber, &T::To, &T::ToObj, U::Y3, {"ha", "Ha", "(ha)"}),
    Stred(NeVyber, &T::ToObj, &T::Pro, U::Y2, {"Objem", "Umfang", "Volume"}),
    Stred(NeVyber, &T::ToObj, &T::Pro, U::Y3, {"m3", "m3", "m3 i.b."}),
    SvisleN(NeVyber | Nasobnost, &T::Pro, O::R1x13, {"Naléh.", "Dring.", "Urgency"}),
    SvisleN(NeVyber | Nasobnost, &T::Pro, O::R1x13R2, {"Násob.", "Anzahl", "Multipl."}),
    Stred(NeVyber | NeNasobnost, &T::Pro, &T::ProP, U::Y2, {"Nalé-", "Dring-", "Ur-"}),
    Stred(NeVyber | NeNasobnost, &T::Pro, &T::ProP, U::Y3, {"havost", "lichk.", "gency"}),
    Stred(NeVyber, &T::ProP, &T::Zal, U::Y2, {"Plocha", "Fläche", "Area"}),
    Stred(NeVyber, &T::ProP, &T::Zal, U::Y3, {"ha", "Ha", "(ha)"}),

    // The selection felling and the diameter classes of a selection forest.
    Stred(Vyber, &T::Vyb, &T::Zal, U::Y2, {"výběrná", nullptr, nullptr}),
    Stred(Vyber, &T::Vyb, &T::Zal, U::Y3, {"m3 b.k.", nullptr, nullptr}),
    Stred(Vyber, &T::Tv, &T::Tlt1, U::Y2, {"8-16", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt1, &T::Tlt2, U::Y2, {"16-24", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt2, &T::Tlt3, U::Y2, {"24-36", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt3, &T::Tlt4, U::Y2, {"36-52", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt4, &T::Tlt5, U::Y2, {"52-72", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt5, &T::Vyb, U::Y2, {"nad 72", nullptr, nullptr}),
    Stred(Vyber, &T::Tv, &T::Tlt1, U::Y3, {"cm", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt1, &T::Tlt2, U::Y3, {"cm", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt2, &T::Tlt3, U::Y3, {"cm", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt3, &T::Tlt4, U::Y3, {"cm", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt4, &T::Tlt5, U::Y3, {"cm", nullptr, nullptr}),
    Stred(Vyber, &T::Tlt5, &T::Vyb, U::Y3, {"cm", nullptr, nullptr}),

    // Afforestation.
    Stred(Vzdy, &T::Zal, &T::ZalDr, U::Y1, {"Druh", "Art", "Code"}),
    Stred(Vzdy, &T::ZalDr, &T::ZalZast, U::Y2, {"Dře-", nullptr, "Tree "}),
    Stred(Vzdy, &T::ZalDr, &T::ZalZast, U::Y3, {"vina", nullptr, "species"}),
    Stred(Vzdy, &T::ZalDr, &T::ZalZast, U::Y1, {nullptr, "Baumart", nullptr}),
    Stred(Vzdy, &T::ZalZast, &T::ZalP, U::Y2, {"Zast", "Anteil", nullptr}),
    Stred(Vzdy, &T::ZalZast, &T::ZalP, U::Y3, {"v %", "in %", nullptr}),
    Stred(Vzdy, &T::ZalZast, &T::ZalP, U::Y4, {nullptr, nullptr, "Compo-"}),
    Stred(Vzdy, &T::ZalZast, &T::ZalP, U::Y5, {nullptr, nullptr, "sition"}),
    Stred(Vzdy, &T::ZalZast, &T::ZalP, U::Y6, {nullptr, nullptr, "in %"}),
    Stred(Vzdy, &T::ZalP, &T::Right, U::Y2, {"Plocha", "Fläche", "Area"}),
    Stred(Vzdy, &T::ZalP, &T::Right, U::Y3, {"ha", "Ha", "(ha)"}),
};

/// The ruling of the header: full-height lines, thick or thin, lines under
/// the group titles, and the lines between the sub-columns below them.
struct TSvisla
{
    quint32 podminka;
    TSloupec x;
};

// The total stock is a column of the stock's group: its line starts under
// the group's title, as the lines between the other columns of a group do.
constexpr TSvisla SilneSvisle[] = {
    {Vzdy, &T::Left},  {Vzdy, &T::Dr},      {Vzdy, &T::Posk}, {Gen, &T::Fen},      {Vzdy, &T::Imise},
    {Vzdy, &T::ZasHa}, {Kvalita, &T::Kval}, {Vzdy, &T::Tv},   {NeVyber, &T::To},   {NeVyber, &T::Pro},
    {Vyber, &T::Vyb},  {Vzdy, &T::Zal},     {Vzdy, &T::Right},
};

constexpr TSvisla TenkeSvisle[] = {
    {Vzdy, &T::Vek},  {Vzdy, &T::Zakm}, {Vzdy, &T::Zast}, {Vzdy, &T::Tl},       {NeVyber, &T::Vys},
    {Vzdy, &T::Obj},  {Vzdy, &T::BonA}, {Vzdy, &T::BonR}, {Zeru1, &T::Jehl},    {Gen, &T::GenPuv},
    {Gen, &T::GenObl}, {Gen, &T::Klon}, {NeGen, &T::Fen},
};

struct TVodorovna
{
    quint32 podminka;
    TSloupec od;
    TSloupec po;
};

constexpr TVodorovna PodSkupinami[] = {
    {Vzdy, &T::Posk, &T::Imise},  {Vzdy, &T::ZasHa, &T::Tv},     {NeVyber, &T::Tv, &T::Right},
    {Vyber, &T::Tv, &T::Vyb},     {Vyber, &T::Zal, &T::Right},
};

constexpr TSvisla MeziPodsloupci[] = {
    {Vzdy, &T::PoskProc}, {Vzdy, &T::Souse},    {Vzdy, &T::ZasCel},  {NeVyber, &T::TvP},   {NeVyber, &T::TvHa},
    {NeVyber, &T::TvObj}, {NeVyber, &T::ToObj}, {NeVyber, &T::ProP}, {Vyber, &T::Tlt1},    {Vyber, &T::Tlt2},
    {Vyber, &T::Tlt3},    {Vyber, &T::Tlt4},    {Vyber, &T::Tlt5},   {Vzdy, &T::ZalDr},    {Vzdy, &T::ZalZast},
    {Vzdy, &T::ZalP},
};

/// The levels of a header whose top is yH and whose bottom is yB.
struct TUrovne
{
    int yT, yR, y1, y2, y3, y4, y5, y6, yN;

    TUrovne(int yH, int yB, int h, int jazyk, bool zhustene)
    {
        const auto z = [](double y) { return int(Zaokrouhlene(y)); };
        yT = yH + h / 4;
        yR = jazyk == 0 ? z(yB - h / 3.5) : z(yB - h / 12.0);
        y1 = z(yB - 1.2 * h);
        y2 = z(yB - 1.35 * h);
        y3 = z(yB - 0.8 * h);
        y4 = zhustene ? z(yB - 1.8 * h) : z(yB - 1.5 * h);
        y5 = zhustene ? z(yB - 1.15 * h) : z(yB - 1.0 * h);
        y6 = z(yB - 0.55 * h);
        yN = zhustene ? (yR + 3 * yB) / 4 : yR;
    }

    [[nodiscard]] int operator[](TUroven u) const
    {
        switch (u) {
        case TUroven::R: return yR;
        case TUroven::T: return yT;
        case TUroven::Y1: return y1;
        case TUroven::Y2: return y2;
        case TUroven::Y3: return y3;
        case TUroven::Y4: return y4;
        case TUroven::Y5: return y5;
        case TUroven::Y6: return y6;
        case TUroven::MeziTY1: return (yT + y1) / 2;
        }
        return yT;
    }
};

int Odsazeni(TOdsazeni o, int r1, int r2)
{
    const auto z = [](double x) { return int(Zaokrouhlene(x)); };
    switch (o) {
    case TOdsazeni::Zadne: return 0;
    case TOdsazeni::R1: return r1;
    case TOdsazeni::R1R2: return r1 + r2;
    case TOdsazeni::R1R2R2: return r1 + 2 * r2;
    case TOdsazeni::R2: return r2;
    case TOdsazeni::R1Tretina: return r1 / 3;
    case TOdsazeni::R2BezR1Tretiny: return r2 - r1 / 3;
    case TOdsazeni::R1R2x07: return r1 + z(0.7 * r2);
    case TOdsazeni::R1R2x14: return r1 + z(1.4 * r2);
    case TOdsazeni::R1R2x09: return r1 + z(0.9 * r2);
    case TOdsazeni::R1R2x18: return r1 + z(1.8 * r2);
    case TOdsazeni::R1x13: return z(1.3 * r1);
    case TOdsazeni::R1x13R2: return z(1.3 * r1) + r2;
    }
    return 0;
}

const char *TextJazyka(const TText &text, int jazyk)
{
    return jazyk == 1 ? text.de : jazyk == 2 ? text.en : text.cs;
}

} // namespace

int TStrankyPorostu::VyskaHlavickyTabulky() const
{
    return mVolby.Zhusteny_Tisk ? 3 * mStav.h : int(Zaokrouhlene(2.5 * mStav.h));
}

void TStrankyPorostu::TiskHlavickyTabulky(int yH)
{
    const int h = mStav.h;
    const int yB = yH + VyskaHlavickyTabulky();
    mStav.yRadku = yB;
    mStav.radekZkontrolovan = false;
    if (!Kreslit())
        return;

    const int jazyk = mVolby.Jazyk <= 2 ? mVolby.Jazyk : 0;
    const TUrovne urovne(yH, yB, h, jazyk, mVolby.Zhusteny_Tisk);
    const quint32 plati = PodminkyStranky(mStav, mVolby);
    const TSloupceTabulky &tx = mStav.tx;
    const int r1 = cmX(0.05);
    const int r2 = cmX(0.25);
    Canvas &platno = Platno();
    Pismo(mStav.malePismo, false);
    platno.setBrushColor(clWhite);
    for (const TTitulek &t : Titulky) {
        const char *text = TextJazyka(t.text, jazyk);
        if (!text || !*text || !Splneno(t.podminka, plati))
            continue;
        const QString retezec = QString::fromUtf8(text);
        switch (t.kde) {
        case TKde::Svisle:
        case TKde::SvisleN:
            NatocPismo(&platno, 90);
            platno.textOut(tx.*t.od + Odsazeni(t.odsazeni, r1, r2),
                           t.kde == TKde::SvisleN ? urovne.yN : urovne.yR, retezec);
            Pismo(mStav.malePismo, false);
            break;
        case TKde::NaStred: {
            int y = urovne[t.uroven];
            if (t.radek == TRadek::Horni)
                y -= int(Zaokrouhlene(0.17 * h));
            else if (t.radek == TRadek::Dolni)
                y += int(Zaokrouhlene(0.29 * h));
            TextNaStred(platno, tx.*t.od, tx.*t.po, y, retezec);
            break;
        }
        case TKde::Vlevo:
            platno.textOut(tx.*t.od + mStav.i, urovne.yT, retezec);
            break;
        }
    }

    const int yPod = yH + h;
    platno.setPen(Pen{clBlack, mStav.tloustkaSilneCary, PenStyle::Solid});
    for (const TSvisla &c : SilneSvisle) {
        if (Splneno(c.podminka, plati))
            Cara(platno, tx.*c.x, yH, tx.*c.x, yB);
    }
    Cara(platno, tx.Left, yB, tx.Right, yB);
    platno.setPen(Pen{clBlack, 1, PenStyle::Solid});
    for (const TSvisla &c : TenkeSvisle) {
        if (Splneno(c.podminka, plati))
            Cara(platno, tx.*c.x, yH, tx.*c.x, yB);
    }
    for (const TVodorovna &c : PodSkupinami) {
        if (Splneno(c.podminka, plati))
            Cara(platno, tx.*c.od, yPod, tx.*c.po, yPod);
    }
    for (const TSvisla &c : MeziPodsloupci) {
        if (Splneno(c.podminka, plati))
            Cara(platno, tx.*c.x, yPod, tx.*c.x, yB);
    }
}
