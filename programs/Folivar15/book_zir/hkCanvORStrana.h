#pragma once

#include "programs/Folivar15/book_zir/hkCanvOR.h"
#include "programs/Folivar15/book_zir/hkCanvOREvidence.h"

// The page engine of one stand: the page state while the stand is laid out,
// the centimetre grid of the current page side, and the services the blocks
// of a page use to begin, end and break pages.

class TDrevina;
class TEtaz;
class TPorostniSkupina;
class TPoskozeni;
class TZalesneni;

/// Left and right edges of the cells of the stand header (device x).
struct TSloupceZahlavi
{
    int Left = 0, OznL = 0, OznR = 0, PlochaL = 0, PlochaR = 0, KatL = 0, KatR = 0, LhcL = 0, PlatL = 0,
        RevirL = 0, StranaL = 0, StranaR = 0, Right = 0;
};

/// Left edges of the columns of the species table (device x); Right is its
/// right edge, Vyb and Tlt1 … Tlt5 the columns of a selection forest.
struct TSloupceTabulky
{
    int Left = 0, Vek = 0, Zakm = 0, Dr = 0, Zast = 0, Tl = 0, Vys = 0, Obj = 0, BonA = 0, BonR = 0, Jehl = 0,
        Fen = 0, GenPuv = 0, GenObl = 0, Klon = 0, Posk = 0, PoskProc = 0, Imise = 0, Kval = 0, ZasHa = 0,
        Souse = 0, ZasCel = 0, Tv = 0, TvP = 0, TvHa = 0, TvObj = 0, To = 0, ToObj = 0, Pro = 0, ProP = 0,
        Zal = 0, ZalDr = 0, ZalZast = 0, ZalP = 0, Right = 0, Vyb = 0, Tlt1 = 0, Tlt2 = 0, Tlt3 = 0, Tlt4 = 0,
        Tlt5 = 0;
};

/// Edges of the cells of the storey row (device x).
struct TSloupceEtaze
{
    int Left = 0, EtazR = 0, PlochaL = 0, KodL = 0, ModelL = 0, ObmL = 0, MelL = 0, Right = 0, StrVrsR = 0,
        ObmR = 0, MelR = 0, Mid = 0;
};

/// Left edges of the cells of the stand-group block (device x).
struct TSloupceSkupiny
{
    int Left = 0, PlochaL = 0, LtL = 0, LvsL = 0, ChsL = 0, OrpL = 0, KuKodL = 0, KuNazL = 0, PribVzd = 0,
        Right = 0;
};

/// The page state of one stand, in device units.
struct TStavStranky
{
    /// The centimetre grid's extents: page width − 2 and page height − 22.
    int W = 0;
    int H = 0;
    /// The lowest usable y.
    int bottom = 0;
    /// Line height and text inset (h div 4).
    int h = 0;
    int i = 0;
    /// Top of the current block, and the y at which the stand or the page began.
    int T = 0;
    int y0 = 0;
    /// Text rows of the stand header, at least 2.
    int radkyZahlavi = 2;
    bool pravaStrana = false;
    /// From a stand header until the first storey under it is drawn.
    bool cerstveZahlavi = false;
    /// bottom − the lowest y used so far, and that y (where the next block starts).
    int zbyva = 0;
    int dalsiY = 0;
    /// The top of the current row of the species table, and whether the row
    /// has had its page-break check.
    int yRadku = 0;
    bool radekZkontrolovan = false;
    /// The stand is a selection forest; the unit's customer editions.
    bool vyberovyLes = false;
    bool zeru1 = false;
    bool hoval = false;
    bool jelmensko = false;
    // Font sizes in points.
    int malePismo = 7;
    int normalniPismo = 9;
    int velkePismo = 12;
    int skupinovePismo = 9;
    int znackovePismo = 3;
    int tloustkaSilneCary = 3;
    /// The colour behind the designations; a category may change it for the stand.
    platform::canvas::Color barvaZahlavi = 0;
    // Columns of the current page side.
    /// Left margin: 0.1 cm on a left page, 1.4 cm on a right one.
    int x0 = 0;
    TSloupceZahlavi hx;
    TSloupceTabulky tx;
    TSloupceEtaze sy;
    TSloupceSkupiny sx;
    TSloupceEvidence evidence;
};

/// Lays out one stand: TiskPorostu and the services of its blocks.
class TStrankyPorostu
{
public:
    TStrankyPorostu(TPorost &porost, TBehTiskuZIR &beh, const TVolbyTiskuZIR &volby);

    /// All pages of the stand and the records pages after them.
    void TiskPorostu();

    [[nodiscard]] TStavStranky &Stav() { return mStav; }
    [[nodiscard]] TBehTiskuZIR &Beh() { return mBeh; }
    [[nodiscard]] const TVolbyTiskuZIR &Volby() const { return mVolby; }
    /// The current page is output: its blocks draw; on a skipped page they
    /// only compute their positions.
    [[nodiscard]] bool Kreslit() const { return !mBeh.preskocit; }
    /// Where the current page is laid out: the output canvas, or the
    /// measuring one while the page is skipped.
    [[nodiscard]] platform::canvas::Canvas &Platno();
    /// The book font in the size, bold or normal.
    void Pismo(int size, bool tucne);

    // The centimetre grid of a 28.6 cm wide page.
    [[nodiscard]] int cmX(double v) const;
    /// A column position at v on the current page side, or at v − d.
    [[nodiscard]] int Na(double v, double d = 0) const;
    /// The text top of a line whose top is y: a fifth of a line lower, a
    /// tenth in condensed print.
    [[nodiscard]] int TextRadku(int y) const;

    // Pages.
    /// Every column position for the current page side.
    void SpoctiSloupce();
    /// A page numbered n is about to begin: its side and whether it is output.
    void NovaStrana(qint32 n);
    /// Ends the current printer page unless it is skipped or previewed.
    void KonecStrany();
    /// Page break between stand groups: records pages, a new page, the header.
    void ZlomStrany();
    /// Page break between table rows when the row at y starts below the
    /// bottom: records pages, a new page, the header (T stays) and the table
    /// header under it, where the rows go on; true when the page was broken.
    bool KontrolaKonceStrany(int y);

    // Blocks.
    /// The stand header, beginning a page (P + 1) unless only measured; sets
    /// dalsiY and zbyva.
    void TiskZahlavi(bool sPopisem, bool jenMerit);
    /// The height a stand group needs on a page.
    [[nodiscard]] int VyskaPorostniSkupiny(TPorostniSkupina &skupina);
    /// The stand group from dalsiY on; dalsiY follows it.
    void TiskPorostniSkupiny(TPorostniSkupina &skupina);
    /// The storey row at dalsiY, its species table and totals; `cerstve`: the
    /// first storey after a stand header (which draws the table header),
    /// `vice`: the group has more than one storey. dalsiY follows the storey.
    void TiskEtaze(TEtaz &etaz, bool cerstve, bool vice);
    /// The species table header from yH down; the rows start below it.
    void TiskHlavickyTabulky(int yH);
    /// The height of the species table header.
    [[nodiscard]] int VyskaHlavickyTabulky() const;

    // Rows of the species table, each at Stav().yRadku.
    /// The next row.
    void DalsiRadek();
    /// The storey's own cells in its first row.
    void TiskRadkuEtaze(TEtaz &etaz);
    void TiskDreviny(TDrevina &drevina);
    void TiskPoskozeni(TPoskozeni &poskozeni);
    void TiskZalesneni(TZalesneni &zalesneni);
    /// The ruling of the current row.
    void TiskMrizkyRadku();
    /// The totals row of a storey; `vice`: of one of several in its group.
    void TiskSouctuEtaze(TEtaz &etaz, bool vice);
    /// The totals row of a stand group with several storeys.
    void TiskSouctuPorostniSkupiny(TPorostniSkupina &skupina);
    /// The DAZ records page after a book page.
    void TiskEvidenceZIR();
    /// The records page by municipalities after a book page.
    void TiskEvidenceDleObci();

private:
    /// The places where one page ends and the next begins.
    enum class TPrechod : quint8 { NovyPorost, ZlomStrany, KontrolaKonceStrany, ZlomEtaze, EvidenceZIR, EvidenceObce };
    void Prechod(TPrechod prechod);
    void ZaznamyPredZlomem();
    /// The page-break check of the current row, once a row: before its
    /// first cell, so that a row's cells and its ruling share a page.
    /// Whether the row is drawn.
    [[nodiscard]] bool ZacatekRadku();
    /// Columns of the species table, the storey row and the stand group.
    void SpoctiSloupceTabulky();
    void TitulniStrana();
    /// The thick closing line under the stand and the program mark.
    void UzaviraciCara(int y);
    [[nodiscard]] int HorniOkraj() const;

    TPorost &mPorost;
    TBehTiskuZIR &mBeh;
    const TVolbyTiskuZIR &mVolby;
    TStavStranky mStav;
};

/// The rows a storey takes in the species table: each species as many as it
/// has damage entries (at least one), or the afforestation entries when they
/// are more.
[[nodiscard]] int PocetRadkuEtaze(TEtaz &etaz);
