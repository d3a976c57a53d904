#pragma once

#include "programs/Folivar15/book_zir/hkCanvOR.h"
#include "programs/Folivar15/book_zir/hkCanvOREvidence.h"

// The page engine of one stand: the page state while the stand is laid out,
// the centimetre grid of the current page side, and the services the blocks
// of a page use to begin, end and break pages.

class TPorostniSkupina;

/// Left and right edges of the cells of the stand header (device x).
struct TSloupceZahlavi
{
    int Left = 0, OznL = 0, OznR = 0, PlochaL = 0, PlochaR = 0, KatL = 0, KatR = 0, LhcL = 0, PlatL = 0,
        RevirL = 0, StranaL = 0, StranaR = 0, Right = 0;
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
    /// Left edge of the species table.
    int txLeft = 0;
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
    /// Where the current page is laid out: the output canvas, or the
    /// measuring one while the page is skipped.
    [[nodiscard]] platform::canvas::Canvas &Platno();
    /// The book font in the size, bold or normal.
    void Pismo(int size, bool tucne);

    // The centimetre grid of a 28.6 cm wide page.
    [[nodiscard]] int cmX(double v) const;
    /// A column position at v on the current page side, or at v − d.
    [[nodiscard]] int Na(double v, double d = 0) const;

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
    /// bottom: records pages, a new page and the header (T stays); true when
    /// the page was broken. The caller draws its table header again at
    /// Stav().dalsiY.
    bool KontrolaKonceStrany(int y);

    // Blocks.
    /// The stand header, beginning a page (P + 1) unless only measured; sets
    /// dalsiY and zbyva.
    void TiskZahlavi(bool sPopisem, bool jenMerit);
    /// The height a stand group needs on a page.
    [[nodiscard]] int VyskaPorostniSkupiny(TPorostniSkupina &skupina);
    /// The stand group from dalsiY on; dalsiY follows it.
    void TiskPorostniSkupiny(TPorostniSkupina &skupina);
    /// The DAZ records page after a book page.
    void TiskEvidenceZIR();
    /// The records page by municipalities after a book page.
    void TiskEvidenceDleObci();

private:
    /// The places where one page ends and the next begins.
    enum class TPrechod : quint8 { NovyPorost, ZlomStrany, KontrolaKonceStrany, EvidenceZIR, EvidenceObce };
    void Prechod(TPrechod prechod);
    void ZaznamyPredZlomem();
    void TitulniStrana();
    /// The thick closing line under the stand and the program mark.
    void UzaviraciCara(int y);
    [[nodiscard]] int HorniOkraj() const;

    TPorost &mPorost;
    TBehTiskuZIR &mBeh;
    const TVolbyTiskuZIR &mVolby;
    TStavStranky mStav;
};
