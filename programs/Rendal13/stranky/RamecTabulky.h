#pragma once

#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/stranky/MiraStranky.h"

#include <QList>
#include <QPointF>
#include <QString>

class RendalContext;
class TRCanvas;

namespace platform::canvas {
class Canvas;
}

// The page frame of tables 2 to 5 (and the data dialog of table 6): the
// drawing conventions of a table page over its measure, the header of the
// computed unit that heads every page, and the check that the work tables
// belong to the loaded unit.

/// The header of the computed unit as a table's check reads it.
struct THlavickaSestavy
{
    THlavickaVypoctu Vypocet;
    /// Vyberny_Les "Ano" (read for tables 2, 3 and 4).
    bool VybernyLes = false;
    /// Rows per printed page of table 3.
    int RadkuNaStranceA3 = 38;

    /// The two validity years joined by "-".
    [[nodiscard]] QString Platnost() const { return Vypocet.Od + u'-' + Vypocet.Do; }
};

/// JeVypoctenaTabulka2 to JeVypoctenaTabulka6: the header of table `tabulka`
/// into `hlavicka` (passed or not), then whether its work tables exist and
/// belong to the loaded unit.
[[nodiscard]] bool JeVypoctenaTabulka(const RendalContext &kontext, int tabulka, THlavickaSestavy &hlavicka);

/// The pens of the table pages.
enum class TPeroTabulky {
    /// [PPI / 125] device pixels.
    Normalni,
    /// [0.2 column unit].
    Tluste02,
    /// [0.4 column unit].
    Tluste04,
    /// 2 device pixels.
    Pero2,
};

/// Draws a table page in columns and lines of its measure: texts by their
/// top-left corner, right-aligned texts by their right edge, texts reading
/// upwards, lines with the pens of the tables. Drawn through a turned
/// canvas, the whole page turns with it.
class TKresleniTabulky
{
public:
    TKresleniTabulky(platform::canvas::Canvas &canvas, const TMiraStranky &mira);
    TKresleniTabulky(TRCanvas &otocene, platform::canvas::Canvas &canvas, const TMiraStranky &mira);

    [[nodiscard]] platform::canvas::Canvas &Platno() const { return mPlatno; }
    [[nodiscard]] const TMiraStranky &Mira() const { return mMira; }

    void Text(double x, double y, const QString &text);
    /// Its right edge at x.
    void TextVpravo(double x, double y, const QString &text);
    /// Reading upwards (900 tenths of a degree), its corner at the position.
    void TextOtoceny(double x, double y, const QString &text);
    void Pero(TPeroTabulky pero);
    void Cara(double x1, double y1, double x2, double y2);
    /// The open polyline through the points (column, line).
    void Lomena(const QList<QPointF> &body);

private:
    TRCanvas *mOtocene = nullptr;
    platform::canvas::Canvas &mPlatno;
    const TMiraStranky &mMira;
};
