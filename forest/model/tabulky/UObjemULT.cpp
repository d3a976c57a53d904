#include "forest/model/tabulky/UObjemULT.h"

#include "platform/text/CodePage.h"
#include "platform/text/PathResolver.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <optional>

using platform::text::PathResolver;
using platform::text::roundHalfEvenToInt32;

namespace {

constexpr double Pi = 3.1415926535897932385;

/// The lines of a text file, or nothing (with a warning) when it cannot be
/// read.
std::optional<QStringList> NactiRadky(const QString &Slozka, const QString &Jmeno)
{
    const QString cesta = PathResolver::entryPath(Slozka, Jmeno);
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        platform::ui::interaction().warning(QStringLiteral("Tabulky objemů ULT: soubor \"%1\" nelze číst.").arg(cesta));
        return std::nullopt;
    }
    QStringList radky = platform::text::decode(platform::text::Cp1250, soubor.readAll()).split(u'\n');
    for (QString &radek : radky) {
        if (radek.endsWith(u'\r'))
            radek.chop(1);
    }
    // A final line break ends the last line; it starts no empty one.
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    return radky;
}

/// The heights of the height columns of a header line; -1 for a cell that is
/// not a whole number.
QList<double> VyskySloupcu(const QString &Hlavicka)
{
    QList<double> vysky;
    const QStringList bunky = Hlavicka.split(u'\t');
    for (qsizetype i = 1; i < bunky.size(); ++i) {
        bool ok = false;
        const int vyska = bunky[i].trimmed().toInt(&ok);
        vysky.append(ok ? vyska : -1);
    }
    return vysky;
}

/// A data cell in hundredths as a value; 0 for a cell that is not a number.
double HodnotaBunky(const QString &Bunka)
{
    bool ok = false;
    const int hodnota = Bunka.trimmed().toInt(&ok);
    return ok ? hodnota / 100.0 : 0.0;
}

/// Records a filled cell of column Sloupec in the first/last fields of a row.
void ZapisVyplnenou(TTloustka &Radek, const QList<double> &Vysky, int Sloupec, int Index)
{
    if (Radek.PrvniSloupec < 0) {
        Radek.PrvniSloupec = Index;
        Radek.PrvniVyska = Vysky[Sloupec];
        // A first filled cell in the last column has no next column: no step.
        Radek.KrokNaPrvni = Sloupec + 1 < Vysky.size() ? Vysky[Sloupec + 1] - Vysky[Sloupec] : 0.0;
    }
    Radek.PosledniSloupec = Index;
    Radek.PosledniVyska = Vysky[Sloupec];
}

/// A grid row of a table file: one value per height column.
TTloustka RadekMrizky(const QString &Radek, const QList<double> &Vysky)
{
    TTloustka result;
    const QStringList bunky = Radek.split(u'\t');
    result.Tloustka = bunky.value(0).trimmed().toInt();
    for (int sloupec = 0; sloupec < Vysky.size(); ++sloupec) {
        const QString bunka = bunky.value(sloupec + 1).trimmed();
        if (bunka.isEmpty()) {
            result.Hodnoty.append(result.PrvniSloupec < 0 ? -1.0 : -2.0);
            continue;
        }
        result.Hodnoty.append(HodnotaBunky(bunka));
        ZapisVyplnenou(result, Vysky, sloupec, sloupec);
    }
    return result;
}

/// Reads the grid file of a table; false when it cannot be read.
bool NactiTabulku(TDrevinaULT &Tabulka, const QString &Slozka)
{
    const std::optional<QStringList> nactene = NactiRadky(Slozka, Tabulka.JmenoSouboru);
    if (!nactene)
        return false;
    QStringList radky;
    for (const QString &radek : *nactene) {
        if (!radek.trimmed().isEmpty())
            radky.append(radek);
    }
    if (radky.size() < 2) {
        platform::ui::interaction().warning(
            QStringLiteral("Tabulky objemů ULT: soubor \"%1\" nemá žádný řádek tlouštěk.").arg(Tabulka.JmenoSouboru));
        return false;
    }
    Tabulka.VyskySloupcu = VyskySloupcu(radky.first());
    for (qsizetype i = 1; i < radky.size(); ++i)
        Tabulka.Radky.append(RadekMrizky(radky[i], Tabulka.VyskySloupcu));
    Tabulka.PrvniTloustka = Tabulka.Radky.first().Tloustka;
    Tabulka.PosledniTloustka = Tabulka.Radky.last().Tloustka;
    Tabulka.KrokTloustky = Tabulka.Radky.size() > 1 ? Tabulka.Radky[1].Tloustka - Tabulka.PrvniTloustka : 0.0;
    Tabulka.PrvniVyska = Tabulka.Radky.first().PrvniVyska;
    Tabulka.KrokVysky = Tabulka.Radky.first().KrokNaPrvni;
    Tabulka.PosledniVyska = Tabulka.Radky.last().PosledniVyska;
    return true;
}

/// The filled cell of a grid row nearest to Sloupec (the lower one of two
/// equally near); -1 when the row has none.
int NejblizsiVyplnena(const TTloustka &Radek, int Sloupec)
{
    for (int vzdalenost = 0; vzdalenost < Radek.Hodnoty.size(); ++vzdalenost) {
        for (int s : {Sloupec - vzdalenost, Sloupec + vzdalenost}) {
            if (s >= 0 && s < Radek.Hodnoty.size() && Radek.Hodnoty[s] >= 0.0)
                return s;
        }
    }
    return -1;
}

double KoeficientTvarovychVysek(const TTloustka &Tvary, double Vyska)
{
    if (Tvary.Hodnoty.isEmpty())
        return 0.0;
    const double poloha = Tvary.KrokNaPrvni > 0.0 ? (Vyska - Tvary.PrvniVyska) / Tvary.KrokNaPrvni : 0.0;
    // Limited before it becomes a whole number, so that no height overflows.
    int index = roundHalfEvenToInt32(std::clamp(poloha, Tvary.PrvniSloupec - 1.0, Tvary.PosledniSloupec + 1.0));
    double delitel = Vyska;
    if (index < Tvary.PrvniSloupec) {
        index = Tvary.PrvniSloupec;
        delitel = Tvary.PrvniVyska;
    } else if (index > Tvary.PosledniSloupec) {
        index = Tvary.PosledniSloupec;
        delitel = Tvary.PosledniVyska;
    }
    if (delitel == 0.0)
        return 0.0;
    return Tvary.Hodnoty[index] * Pi / 4 / delitel;
}

} // namespace

void TTabulkyULT::NactiTabulkyULT(const QString &Slozka)
{
    mTabulky.clear();
    mDreviny.clear();
    const std::optional<QStringList> dreviny = NactiRadky(Slozka, QStringLiteral("ULT_Dreviny.txt"));
    const std::optional<QStringList> vv = NactiRadky(Slozka, QStringLiteral("HT_VV.txt"));
    if (!dreviny || !vv)
        return;
    // Species codes compare without regard to case; the first line of a code
    // counts.
    for (const QString &radek : *dreviny) {
        const qsizetype rovnitko = radek.indexOf(u'=');
        const QString kod = radek.left(rovnitko).toUpper();
        if (rovnitko >= 0 && !mDreviny.contains(kod))
            mDreviny.insert(kod, radek.mid(rovnitko + 1));
    }

    const QList<double> vysky = vv->isEmpty() ? QList<double>() : VyskySloupcu(vv->first());
    QList<TDrevinaULT> tabulky;
    for (qsizetype i = 1; i < vv->size(); ++i) {
        const QString &radek = (*vv)[i];
        // A blank line names no table.
        if (radek.trimmed().isEmpty())
            continue;
        const QStringList bunky = radek.split(u'\t');
        TDrevinaULT tabulka;
        tabulka.Klic = bunky.first();
        tabulka.JmenoSouboru = QStringLiteral("HT_") + tabulka.Klic + QStringLiteral(".txt");
        // The form heights: the filled cells one after another.
        TTloustka &tvary = tabulka.VyskyTvaru;
        for (int sloupec = 0; sloupec < vysky.size(); ++sloupec) {
            const QString bunka = bunky.value(sloupec + 1).trimmed();
            if (bunka.isEmpty())
                continue;
            tvary.Hodnoty.append(HodnotaBunky(bunka));
            ZapisVyplnenou(tvary, vysky, sloupec, static_cast<int>(tvary.Hodnoty.size()) - 1);
        }
        tabulky.append(tabulka);
    }
    // A table whose grid cannot be read is left out, so its key finds none.
    for (TDrevinaULT &tabulka : tabulky) {
        if (NactiTabulku(tabulka, Slozka))
            mTabulky.append(tabulka);
    }
}

int TTabulkyULT::IndexTabulkyULT(const QString &Klic) const
{
    for (int i = 0; i < mTabulky.size(); ++i) {
        if (mTabulky[i].Klic == Klic)
            return i;
    }
    return -1;
}

double TTabulkyULT::ObjemStromuULT(const QString &Kod, int Vek, int &Status, double Vyska, double Tloustka) const
{
    QString klic = mDreviny.value(Kod.toUpper());
    if (klic == u"JD")
        klic = Vek <= 80 ? QStringLiteral("JD_41") : (Vek <= 120 ? QStringLiteral("JD_81") : QStringLiteral("JD_121"));
    else if (klic == u"BO")
        klic = Vek > 80 ? QStringLiteral("BO_81") : QStringLiteral("BO_41");
    return ObjemZTabulkyULT(klic, Status, Vyska, Tloustka);
}

double TTabulkyULT::ObjemZTabulkyULT(const QString &Klic, int &Status, double Vyska, double Tloustka) const
{
    return Vyska * Tloustka * Tloustka * KoeficientULT(Klic, Status, Vyska, Tloustka) / 10000;
}

double TTabulkyULT::KoeficientULT(const QString &Klic, int &Status, double Vyska, double Tloustka) const
{
    Status = -1;
    const int index = IndexTabulkyULT(Klic);
    if (index < 0 || !(Tloustka > 0.0) || !(Vyska > 0.0) || !std::isfinite(Tloustka) || !std::isfinite(Vyska))
        return 0.0;
    const TDrevinaULT &t = mTabulky[index];
    // A table of one row or one height column has no grid cell to
    // interpolate in.
    if (t.KrokVysky <= 0.0 || t.KrokTloustky <= 0.0)
        return 0.0;
    Status = 0;

    const double h1 = t.PrvniVyska + std::floor((Vyska - t.PrvniVyska) / t.KrokVysky) * t.KrokVysky;
    const double h2 = h1 + t.KrokVysky;
    const double d1 = t.PrvniTloustka + std::floor((Tloustka - t.PrvniTloustka) / t.KrokTloustky) * t.KrokTloustky;
    const double d2 = d1 + t.KrokTloustky;
    const double c11 = KoeficientVUzluULT(t, h1, d1);
    const double c21 = KoeficientVUzluULT(t, h2, d1);
    const double c12 = KoeficientVUzluULT(t, h1, d2);
    const double c22 = KoeficientVUzluULT(t, h2, d2);
    const double f = (d2 - d1) * (h2 - h1);
    if (f == 0.0)
        return 0.0;
    return ((d2 - Tloustka) * (h2 - Vyska) * c11 + (d2 - Tloustka) * (Vyska - h1) * c21
            + (h2 - Vyska) * (Tloustka - d1) * c12 + (Vyska - h1) * (Tloustka - d1) * c22)
           / f;
}

double TTabulkyULT::KoeficientVUzluULT(const TDrevinaULT &Tabulka, double Vyska, double Tloustka)
{
    const qsizetype posledniRadek = Tabulka.Radky.size() - 1;
    if (posledniRadek < 0)
        return 0.0;
    if (Tloustka > Tabulka.PosledniTloustka)
        return KoeficientTvarovychVysek(Tabulka.VyskyTvaru, Vyska);

    int radek = 0;
    if (Tloustka >= Tabulka.PrvniTloustka && Tabulka.KrokTloustky > 0.0)
        radek = roundHalfEvenToInt32((Tloustka - Tabulka.PrvniTloustka) / Tabulka.KrokTloustky);
    else
        Tloustka = Tabulka.PrvniTloustka;
    // Rows spaced unevenly could point past the grid.
    const TTloustka &r = Tabulka.Radky[std::clamp<qsizetype>(radek, 0, posledniRadek)];
    if (r.PrvniSloupec < 0)
        return 0.0;

    int sloupec = r.PrvniSloupec;
    double g = r.PrvniVyska;
    if (Vyska > r.PosledniVyska) {
        sloupec = r.PosledniSloupec;
        g = r.PosledniVyska;
    } else if (Vyska >= r.PrvniVyska && Tabulka.KrokVysky > 0.0) {
        // Counted from the column of the table's first height, which need
        // not be the first column of the file.
        const int prvni = Tabulka.Radky.first().PrvniSloupec;
        sloupec = std::clamp(prvni + roundHalfEvenToInt32((Vyska - Tabulka.PrvniVyska) / Tabulka.KrokVysky),
                             r.PrvniSloupec, r.PosledniSloupec);
        g = Vyska;
    }
    // An empty cell between filled ones holds a marker, not a volume: the
    // nearest filled cell of the row stands in for it.
    if (r.Hodnoty[sloupec] < 0.0) {
        sloupec = NejblizsiVyplnena(r, sloupec);
        if (sloupec < 0)
            return 0.0;
        g = Tabulka.VyskySloupcu.value(sloupec);
    }
    if (g * Tloustka == 0.0)
        return 0.0;
    return r.Hodnoty[sloupec] * 10000 / (g * Tloustka * Tloustka);
}
