// What the canvas reports of the output-tables program share.

#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/qt/USestCanvas.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace {

// Gives null when the context has no database session; callers have to test for it.
platform::data::Database *PracovniDatabaze(const RendalContext &kontext)
{
    return kontext.Databaze ? kontext.Databaze->database(QStringLiteral("RendalPracovni")) : nullptr;
}

} // namespace

platform::canvas::ReportRows RadkyDotazu(const RendalContext &kontext, const QString &tabulka,
                                         const platform::data::Table::Filter &kde,
                                         const QList<platform::data::OrderBy> &razeni)
{
    platform::data::Database *pracovni = PracovniDatabaze(kontext);
    // Without the working database the result has neither rows nor fields, and no exception is
    // thrown.
    if (!pracovni)
        return {};
    const std::unique_ptr<platform::data::Table> t = pracovni->openTable(tabulka);
    QStringList pole;
    for (const platform::data::FieldDef &f : t->fields())
        pole << f.name;
    // One list of names both selects the columns and labels them, which keeps names and values in
    // the same order.
    return {pole, platform::data::select(*t, pole, kde, razeni)};
}

platform::canvas::ReportRows RadkyPracovniTabulky(const RendalContext &kontext, const QString &tabulka,
                                                  const QString &razeni)
{
    platform::canvas::ReportRows vse = RadkyDotazu(kontext, tabulka, {}, {});
    // No sort field means the rows stay as the query gave them.
    if (razeni.isEmpty())
        return vse;
    const int i = vse.fieldIndex(razeni);
    // A sort field that the table lacks is an error, not a silent fallback to unsorted rows.
    if (i < 0)
        throw std::runtime_error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(tabulka, razeni).toStdString());
    // Row numbers are sorted instead of rows: for the keys 20, 10, 20 the order becomes 1, 0, 2.
    // The stable sort keeps rows with equal keys in their former order.
    QList<int> poradi(vse.rowCount());
    std::iota(poradi.begin(), poradi.end(), 0);
    std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
        // Keys are compared as whole numbers, so a text that is not a number sorts as 0.
        return vse.value(a, i).toLongLong() < vse.value(b, i).toLongLong();
    });
    QList<QVariantList> radky;
    for (const int r : poradi) {
        QVariantList hodnoty;
        for (int k = 0; k < vse.fields().size(); ++k)
            hodnoty << vse.value(r, k);
        radky.append(hodnoty);
    }
    return {vse.fields(), radky};
}

void PozadujPole(const platform::canvas::ReportRows &radky, const QString &tabulka, const QStringList &pole)
{
    // Stops at the first missing field and names it together with the table.
    for (const QString &p : pole)
        if (!radky.hasField(p))
            throw std::runtime_error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(tabulka, p).toStdString());
}

QString TextNaZacatku(const platform::canvas::TSestCanvas &sestava, QStringView pole)
{
    // After the last row the cursor may stand past the end, as on a page with only a total; the
    // last row is read then.
    const int radek = std::min(sestava.Radek(), sestava.Radky().rowCount() - 1);
    return platform::canvas::ReportRow(sestava.Radky(), radek).text(pole);
}

// Moves the start of each page back to the first row of the group its first own row belongs to, so
// the drawing can add up rows printed earlier. With a group in rows 10 to 40 and a page whose own
// rows begin at 23, the start becomes 10. Groups must be contiguous.
void UrciZacatkySkupin(QList<TStrankaSkupin> &stranky, const std::function<QVariant(int)> &skupina, int radku)
{
    for (TStrankaSkupin &p : stranky) {
        // A page with only the grand total has no row of its own and keeps its start past the end.
        if (p.PrvniVlastni >= radku)
            continue;
        const QVariant prvni = skupina(p.PrvniVlastni);
        p.Zacatek = p.PrvniVlastni;
        while (p.Zacatek > 0 && skupina(p.Zacatek - 1) == prvni)
            --p.Zacatek;
    }
}

// Plans pages by following the position y as the drawing would move it: one step for a row, two
// for a sum block. An empty table gives no pages.
QList<TStrankaSkupin> StrankySkupin(const platform::canvas::ReportRows &radky,
                                    const std::function<QVariant(int)> &skupina, const TRozvrhSkupin &rozvrh)
{
    QList<TStrankaSkupin> stranky;
    const int n = radky.rowCount();
    int i = 0;
    int prenos = 0; // rows the last page carried to the next with their sum block
    while (i < n) {
        TStrankaSkupin p;
        p.Zacatek = i;
        double y = rozvrh.PrvniRadek;
        if (stranky.isEmpty()) {
            p.PrvniVlastni = i;
        } else {
            p.PrvniVlastni = stranky.last().PosledniVlastni + 1;
            // The carried row and its sum block already take space on this page: with a start of
            // 16.5 and a step of 1.5, the rows counted from here begin at 21.
            if (prenos > 0)
                y = rozvrh.PrvniRadek + 2 * rozvrh.Krok + prenos * rozvrh.Krok;
        }
        bool plna = false;
        prenos = 0;
        do {
            const QVariant klic = skupina(i);
            y += rozvrh.Krok;
            // Remembers that a row itself filled the page, before the space of a sum block is
            // added to y.
            plna = plna || y > rozvrh.PlnaStranka;
            ++i;
            if (i == n || skupina(i) != klic) {
                // The group ends on a full page, so its last row is carried to keep the sum from
                // standing alone. Otherwise the sum block still goes here, even when it runs past
                // the limit: from 49.5 it moves y to 52.5 and ends the page.
                if (y > rozvrh.PlnaStranka) {
                    prenos = 1;
                    y += rozvrh.Krok;
                } else {
                    y += 2 * rozvrh.Krok;
                }
            }
        } while (i < n && y <= rozvrh.PlnaStranka && !plna);
        // The carried row was already counted in i, so it is taken off here and becomes the first
        // own row of the next page.
        p.PosledniVlastni = i - 1 - prenos;
        stranky.append(p);
        if (i < n)
            continue;
        // When the carry happens at the end of the table, the loop makes no further page, so one
        // is added for the last row and its sum.
        if (prenos > 0) {
            const int prvni = stranky.last().PosledniVlastni + 1;
            stranky.append({prvni, prvni, n - 1});
            y = rozvrh.PrvniRadek + 2 * rozvrh.Krok;
        }
        stranky.last().PosledniVlastni = n - 1;
        // No room is left for the grand total. The page added starts at n, past the last row, by
        // which Stranka recognises it.
        if (y > rozvrh.PlnaStranka)
            stranky.append({n, n, n});
    }
    UrciZacatkySkupin(stranky, skupina, n);
    return stranky;
}

// Walks the page from its group start and calls the derived class for rows, sums and the total.
// Rows before the first own one are passed as omitted, for adding up only.
void TKresbaSkupin::Stranka(const QList<TStrankaSkupin> &stranky, int index, int radku)
{
    const TStrankaSkupin &p = stranky.at(index);
    if (p.Zacatek >= radku) {
        Celkem();
        return;
    }
    int i = p.Zacatek;
    while (i <= p.PosledniVlastni && i < radku) {
        const bool vynechat = i < p.PrvniVlastni;
        Radek(i, p, vynechat);
        ++i;
        // The look at the next row reaches past the page: a group that ends with the page gets its
        // sum here, one that continues or was carried gets it on a later page.
        if (i == radku || Skupina(i) != Skupina(i - 1))
            SoucetSkupiny(i - 1, vynechat);
    }
    // With a separate page for the total this one is not the last, so the total is printed just
    // once.
    if (index == stranky.size() - 1 && i == radku)
        Celkem();
}

void KresliStrankuSkupin(platform::canvas::TSestCanvas &sestava, const QList<TStrankaSkupin> &stranky,
                         const std::function<void(int)> &kresli)
{
    if (stranky.isEmpty())
        return;
    const int posledni = int(stranky.size()) - 1;
    // Pages are numbered from 1, the list from 0; a number out of range is held to the nearest
    // page.
    const int index = std::clamp(sestava.CisloStranky() - 1, 0, posledni);
    kresli(index);
    // Moves the cursor to the first row of the next page, where its header reads its texts. The
    // limit matters for a total page, whose last row n would give n + 1.
    sestava.NastavRadek(std::min(stranky.at(index).PosledniVlastni + 1, sestava.Radky().rowCount()));
    if (index == posledni)
        sestava.NastavKonecDat();
}

void ZacniHlavicku(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, const TRastr &rastr)
{
    // The font is set before the measure is taken from the canvas, and the raster comes last
    // because it is drawn in that measure.
    canvas.setFont({QStringLiteral("Arial"), 10});
    sestava.Mira().NastavPodleCanvasu(canvas);
    KresliRastr(canvas, sestava.Mira(), rastr);
}

// For tables that carry the unit name and validity in LHC_NAZ and Platnost; both are read from the
// row at the cursor. The validity follows its label by 0.7 inch.
void RadekLHC(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, double xPlatnosti)
{
    const platform::canvas::TOMira &m = sestava.Mira();
    canvas.textOut(m.XPalce(1.0), m.YRadky(6), TextNaZacatku(sestava, u"LHC_NAZ"));
    canvas.textOut(m.XPalce(xPlatnosti), m.YRadky(6), QStringLiteral("Platnost:"));
    canvas.textOut(m.XPalce(xPlatnosti + 0.7), m.YRadky(6), TextNaZacatku(sestava, u"Platnost"));
}

// The units differ: `pero` is in inches and `radek` in text lines, while `od` and `po` are already
// canvas coordinates. The pen width is restored.
void Cara(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, double pero, double radek, int od,
          int po)
{
    const int puvodni = canvas.pen().width;
    canvas.setPenWidth(sestava.Mira().Palce(pero));
    canvas.moveTo(od, sestava.Mira().YRadky(radek));
    canvas.lineTo(po, sestava.Mira().YRadky(radek));
    canvas.setPenWidth(puvodni);
}

// Returns null when nothing was opened: the table's file does not exist, the preview is already
// registered, or building the report failed. Only the second case passes without a message.
QWidget *OtevriSestavu(RendalContext &kontext, const QString &nazev, const QString &tabulka, const QString &titulek,
                       const std::function<std::unique_ptr<platform::canvas::TSestCanvas>()> &vytvor, bool rozsah,
                       const QString &chybaDat)
{
    if (!QFileInfo::exists(kontext.PracovniSoubor(tabulka))) {
        HlaskaChybiVypocet();
        return nullptr;
    }
    if (kontext.ExistujeSestava(nazev))
        return nullptr;
    std::unique_ptr<platform::canvas::TSestCanvas> sestava;
    try {
        sestava = vytvor();
    } catch (const std::exception &chyba) {
        // Exceptions from the builder, such as a missing field, end here; `chybaDat`, when given,
        // replaces their own text.
        platform::ui::interaction().error(chybaDat.isEmpty() ? platform::data::errorText(chyba) : chybaDat);
        return nullptr;
    }
    // The window takes over the report and is registered under its name before it is shown, so
    // that a later call finds it.
    auto *okno = new platform::canvas::TFSestCanvas(titulek, std::move(sestava), rozsah);
    kontext.RegistrujSestavu(nazev, okno);
    okno->show();
    return okno;
}
