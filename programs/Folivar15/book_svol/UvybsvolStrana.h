#pragma once

#include <QString>

#include <array>
#include <span>

// The forest management book in the owners-association (SVOL) layout: every
// stand on facing portrait pages, the stand description on the left page and
// the planned fellings and afforestation on the right, a stand group never
// split between pages. Laid out on the printer's canvas or on a preview
// picture, on a centimetre grid of its own.

namespace platform::canvas {
class Canvas;
}

class TDrevina;
class TEtaz;
class TPorost;
class TPorostniSkupina;

/// What the selection form hands the page printer for every stand.
struct TVolbyTiskuSVOL
{
    /// The print-only-page value: above 0 no title page is printed.
    qint32 jenStrana = 0;
    /// The printer (PrinterF()), whose pages are ended; false: a preview picture.
    bool naTiskarnu = true;
    /// The printer's canvas or the picture's; not owned.
    platform::canvas::Canvas *platno = nullptr;
    /// Device units standing for 28.6 cm across and for 20 cm down (before
    /// the factor 0.96): printing, the page height and round(1.15 × page
    /// width); preview, 1.5 × the screen's width and height.
    int sirka = 0;
    int vyska = 0;
    /// 0 left pages only, 1 right pages only, any other value both.
    quint8 zpusobTisku = 1;
    /// The stand instead of the sub-compartment, or both of them.
    bool mistoDilcePorost = true;
    bool iDilecIPorost = false;
    /// The management plan beside the description of a stand group.
    bool planHospodareni = false;
    /// The least number of rows under every storey row.
    int minPocetRadku = 6;
    /// The wide left margin of a printer with a wide left edge.
    bool dorvak = false;
    /// The four species with columns of their own on the right page: two
    /// counted among the conifers, then two among the broadleaves.
    std::array<QString, 4> dreviny{QStringLiteral("SM"), QStringLiteral("BO"), QStringLiteral("BK"),
                                   QStringLiteral("DB")};
};

/// What one command carries from stand to stand.
struct TBehTiskuSVOL
{
    /// The running page number of the book; 0 asks for the title page.
    qint32 P = 0;
    /// The title page has been printed in this run, so that stands which
    /// leave P at 0 (stands without stand groups) do not print it again.
    bool titulniStrana = false;
};

/// The positions of the current page, in device units.
struct TMrizkaSVOL
{
    /// Left page: its edges, the header columns B1 … B4 and the table
    /// columns c1 … c15 (B[0] and c[0] are A).
    int A = 0, R = 0;
    std::array<int, 5> B{};
    std::array<int, 16> c{};
    /// Right page: its edges, the designation box and the columns q1 … q20
    /// (q[0] is Q).
    int Q = 0, QB = 0, QR = 0;
    std::array<int, 21> q{};
    /// Top and bottom limit of the page, row height, baseline offset, text
    /// inset, and the top of the next body row.
    int T = 0, L = 0, h = 0, b = 0, e = 0, v = 0;
};

/// A column heading centred between two columns on a header row; a species
/// heading names the index of S1 … S4 instead of a text.
struct TNadpisSVOL
{
    const char *text;
    int od;
    int po;
    int radek;
    int drevina = -1;
};

/// Lays out one stand: the page flow and the blocks of both page kinds.
class TStrankySVOL
{
public:
    TStrankySVOL(TPorost &porost, TBehTiskuSVOL &beh, const TVolbyTiskuSVOL &volby);

    /// All pages of the stand; P grows by the pages ended.
    void TiskPorostuSVOL();

    [[nodiscard]] const TMrizkaSVOL &Mrizka() const { return m; }
    /// The stand pages ended so far in this call.
    [[nodiscard]] int PocetStran() const { return mK; }
    /// Rows the group takes on either page: per storey its species lines,
    /// at least the minimum, and the storey row.
    [[nodiscard]] int VyskaSkupinySVOL(TPorostniSkupina &skupina) const;
    /// The grid and the vertical values of the current page.
    void RozmeryStranySVOL();

private:
    // Font sizes in points: labels, values and texts; designations.
    static constexpr int Popisky = 9;
    static constexpr int Oznaceni = 11;

    [[nodiscard]] int x(double cm) const;
    [[nodiscard]] int y(double cm) const;
    [[nodiscard]] platform::canvas::Canvas &Platno() const { return *mVolby.platno; }
    /// "Arial CE" in the size, bold or regular.
    void Pismo(int body, bool tucne) const;
    void Pero(int sirka, bool tecky) const;
    /// The text top of header row r.
    [[nodiscard]] int Radek(int r) const { return m.T + r * m.h + m.b; }
    [[nodiscard]] bool ZobrazitDilec() const { return !mVolby.mistoDilcePorost || mVolby.iDilecIPorost; }
    [[nodiscard]] bool ZobrazitPorost() const { return mVolby.mistoDilcePorost || mVolby.iDilecIPorost; }

    void TitulniStranaSVOL();
    void KonecStranySVOL();
    /// The groups from `od` that fit on the page begun, each drawn by
    /// `blok`; the index after the last one placed. The first group of a
    /// page is placed even when it is taller than the page, so that the
    /// layout always moves on.
    int VyplnStranu(int od, void (TStrankySVOL::*blok)(TPorostniSkupina &));
    /// The headings in the label font, between the positions they name.
    void Nadpisy(std::span<const TNadpisSVOL> nadpisy, std::span<const int> sloupce) const;
    /// The text wrapped at blanks into the width, from (x, the text top of
    /// row `radek` under yTop) one row a line.
    void ZalomenyText(const QString &text, int xLevy, int sirka, int yTop, int radek) const;

    // The left page.
    void HlavickaPopisuSVOL();
    void PopisSkupinySVOL(TPorostniSkupina &skupina);
    void TextSkupiny(TPorostniSkupina &skupina, int pocetEtazi);
    void RadekDrevinySVOL(TDrevina &drevina);
    void CaryEtazePopisuSVOL();
    void CaryRadkuPopisuSVOL(bool radekEtaze);

    // The right page.
    void HlavickaTezbySVOL();
    void TezbaSkupinySVOL(TPorostniSkupina &skupina);
    void TezbaEtazeSVOL(TEtaz &etaz);
    void CaryRadkuTezbySVOL(bool radekEtaze);

    TPorost &mPorost;
    TBehTiskuSVOL &mBeh;
    const TVolbyTiskuSVOL &mVolby;
    TMrizkaSVOL m;
    int mK = 0;
};

/// A vertical length of the SVOL grid: the centimetre grid's, then the
/// factor 0.96.
[[nodiscard]] int SvisleSVOL(int vyska, double cm);
/// The height of a preview picture that holds that many pages of a stand.
[[nodiscard]] int VyskaNahleduSVOL(const TVolbyTiskuSVOL &volby, int stran);

/// Lays out all pages of one stand (TStrankySVOL).
void TiskPorostuSVOL(TPorost &porost, TBehTiskuSVOL &beh, const TVolbyTiskuSVOL &volby);
