#pragma once

#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/OMira.h"
#include "platform/canvas/SestCanvas.h"

#include <QList>

#include <algorithm>

// What the area-table reports draw with: positions in inches and text
// lines, their pens, empty cells for zero values, the sum rows.

inline constexpr double KrokRadku = 1.5;
/// Areas up to this stay empty.
inline constexpr double JenNenulove = 0.001;

/// A compartment's sum row: its `Katastr` begins with "Sou".
[[nodiscard]] inline bool JeSoucetPloTab(const platform::canvas::ReportRows &r, int i)
{
    return r.value(i, u"Katastr").toString().startsWith(QStringLiteral("Sou"));
}

/// The pages of `radku` rows from line `prvniRadek` down to `posledniRadek`.
/// `radek(i, y, prenos)` places row i at y and moves both past it (and past
/// what closes its group); at a full page it may set `prenos` to the rows
/// the next page takes over, which start it lower by as many steps. Rows a
/// full page carried at the end get a page of their own.
template <class Radek>
[[nodiscard]] QList<TStrankaSkupin> StrankySPrenosem(int radku, double prvniRadek, double posledniRadek, Radek &&radek)
{
    QList<TStrankaSkupin> stranky;
    int i = 0, prenos = 0;
    while (i < radku) {
        TStrankaSkupin p{i, i, -1};
        double y = prvniRadek;
        if (!stranky.isEmpty()) {
            p.PrvniVlastni = stranky.last().PosledniVlastni + 1;
            y += KrokRadku * prenos;
        }
        prenos = 0;
        do
            radek(i, y, prenos);
        while (i < radku && y <= posledniRadek);
        p.PosledniVlastni = i - 1 - prenos;
        stranky.append(p);
    }
    if (prenos != 0) {
        const int prvni = stranky.last().PosledniVlastni + 1;
        stranky.append({prvni, prvni, std::max(radku - 1, prvni)});
    }
    return stranky;
}

// Positions of one page: x in inches, y in lines, lines of one pen.
class TPero
{
public:
    TPero(platform::canvas::TSestCanvas &s, platform::canvas::Canvas &c) : m(s.Mira()), c(c) {}
    [[nodiscard]] int X(double x) const { return m.XPalce(x); }
    [[nodiscard]] int Y(double y) const { return m.YRadky(y); }
    void Vodorovna(double y, double x1, double x2)
    {
        c.moveTo(X(x1), Y(y));
        c.lineTo(X(x2), Y(y));
    }
    void Svisla(double x, double y1, double y2)
    {
        c.moveTo(X(x), Y(y1));
        c.lineTo(X(x), Y(y2));
    }
    void Text(double x, double y, const QString &t) { c.textOut(X(x), Y(y), t); }
    void NaStred(double x, double y, const QString &t) { TextNaStredStr(c, X(x), Y(y), t); }
    void Vpravo(double x, double y, const QString &t) { TextVpravoStr(c, X(x), Y(y), t); }
    void Cislo(double x, double y, double hodnota, const char *format)
    {
        if (hodnota > JenNenulove)
            TextVpravoReal(c, X(x), Y(y), hodnota, format);
    }
    void Kod(double x, double y, int hodnota)
    {
        if (hodnota > 0)
            TextVpravoInt(c, X(x), Y(y), hodnota, 5);
    }

private:
    const platform::canvas::TOMira &m;
    platform::canvas::Canvas &c;
};

/// "Stránka číslo:  " and the page's number, 10 points italic; the font
/// is 10 points regular afterwards.
inline void CisloStrankyPloTab(platform::canvas::TSestCanvas &s, platform::canvas::Canvas &c, double x, double y)
{
    c.setFont({QStringLiteral("Arial"), 10, platform::canvas::FontStyle::Italic});
    TPero(s, c).Text(x, y, QStringLiteral("Stránka číslo:  %1").arg(s.CisloStranky()));
    c.setFont({QStringLiteral("Arial"), 10});
}

