#pragma once

#include "platform/canvas/OMira.h"
#include "platform/canvas/ReportRows.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace platform::canvas {

class Canvas;
class RecordingCanvas;

/// A canvas report and its pages, without the preview window: the rows it
/// draws in order, the page head and body drawn by the report, the page list
/// made by paginating, a page drawn for the preview and a range of pages
/// printed. Each page is drawn afresh from its first row, as the layouts
/// lay out pages one after another.
class TSestCanvas
{
public:
    /// Draws on the canvas; the body advances the rows it draws and sets
    /// the end of the data when they are exhausted.
    using TKresba = std::function<void(TSestCanvas &, Canvas &)>;

    TSestCanvas(QString nazev, ReportRows radky, bool naSirku, TKresba hlavicka, TKresba telo);
    ~TSestCanvas();
    TSestCanvas(const TSestCanvas &) = delete;
    TSestCanvas &operator=(const TSestCanvas &) = delete;

    [[nodiscard]] const QString &Nazev() const { return mNazev; }
    [[nodiscard]] bool NaSirku() const { return mNaSirku; }

    // ---- What the drawings use --------------------------------------------
    [[nodiscard]] const ReportRows &Radky() const { return mRadky; }
    /// The current row (from 0); the row count at the end.
    [[nodiscard]] int Radek() const { return mRadek; }
    [[nodiscard]] ReportRow AktualniRadek() const { return {mRadky, mRadek}; }
    [[nodiscard]] bool JeKonecRadku() const { return mRadek >= mRadky.rowCount(); }
    void DalsiRadek() { ++mRadek; }
    /// Moves to a row (from 0): a body that lays out its pages itself
    /// leaves the rows at the next page's first row.
    void NastavRadek(int radek) { mRadek = radek; }
    void NastavKonecDat() { mKonecDat = true; }
    /// The number of the page being drawn, from 1.
    [[nodiscard]] int CisloStranky() const { return mCisloStranky; }
    [[nodiscard]] TOMira &Mira() { return mMira; }

    // ---- Pages -------------------------------------------------------------
    /// Lays out every page once on a picture that is not kept and notes
    /// where each begins; an empty report has no pages.
    void Strankuj();
    [[nodiscard]] int PocetStranek() const { return int(mStranky.size()); }
    /// The page (from 1) drawn on a picture of 8.5 × 12 inches (12 × 8.5
    /// landscape) at that resolution; an empty report gives its head alone.
    [[nodiscard]] std::unique_ptr<RecordingCanvas> Stranka(int cislo, int bodyNaPalec);
    /// Draws pages `od` to `po` on the canvas, each page after the first
    /// started by `novaStranka`; the pages before the range are laid out
    /// off the canvas so that the rows advance. `zacatek` runs before the
    /// first page drawn. The number of pages drawn.
    int Vykresli(int od, int po, Canvas &canvas, const std::function<void()> &zacatek,
                 const std::function<void()> &novaStranka);

private:
    /// Head and body of the page that begins at the current row.
    void KresliStranku(Canvas &canvas);

    QString mNazev;
    ReportRows mRadky;
    bool mNaSirku;
    TKresba mHlavicka;
    TKresba mTelo;
    TOMira mMira;
    int mRadek = 0;
    bool mKonecDat = false;
    int mCisloStranky = 1;
    /// The first row of each page.
    QList<int> mStranky;
};

/// How a print shows itself: the caption of its notice, the notice's text
/// for each page drawn ("%1" the page's number; none when empty), and the
/// message of a printer error (the error's own when empty).
struct TOznameniTisku
{
    QString Nadpis = QStringLiteral("Posílám sestavu na tiskárnu");
    QString Stranka;
    QString ChybaTiskarny;
};

/// Prints pages `od` to `po` of the report on the application's printer in
/// the report's orientation, which is put back afterwards. A busy printer:
/// "Tiskárna je zaneprázdněna !" and nothing printed; an error aborts the
/// job and shows its message.
void TiskniRozsah(TSestCanvas &sestava, int od, int po, const TOznameniTisku &oznameni = {});
/// Prints the report's first page `kopii` times in one job, each copy after
/// the first on a new sheet, as TiskniRozsah prints.
void TiskniKopie(TSestCanvas &sestava, int kopii);

} // namespace platform::canvas
