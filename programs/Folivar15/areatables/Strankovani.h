#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>

// What the page printers of the area tables share: where a page is drawn and
// how it ends. On the printer a page that is not output is laid out on a
// measuring canvas of the printer's resolution (nothing reaches the paper, no
// sheet is begun after it); in the preview every page is a page of its own.

namespace platform::canvas {
class Canvas;
class MeasuringCanvas;
} // namespace platform::canvas
namespace platform::data {
class Table;
}

/// The fields of one output record, by name.
using TZaznam = QList<QPair<QString, QVariant>>;

/// Appends and posts one record: each field the table has gets its value, a
/// text cut to the field's width as the work tables have always taken it.
void ZapisZaznam(platform::data::Table &tabulka, const TZaznam &hodnoty);

class TStrankovani
{
public:
    TStrankovani(platform::canvas::Canvas &platno, bool naTiskarnu);
    ~TStrankovani();
    TStrankovani(const TStrankovani &) = delete;
    TStrankovani &operator=(const TStrankovani &) = delete;

    /// Whether the current page reaches the paper (every preview page does).
    void SetVystup(bool vystup) { mVystup = vystup || !mNaTiskarnu; }
    [[nodiscard]] bool Vystup() const { return mVystup; }
    [[nodiscard]] bool NaTiskarnu() const { return mNaTiskarnu; }
    /// The canvas of the current page.
    [[nodiscard]] platform::canvas::Canvas &Platno();
    /// Ends the page: a new printer sheet when the page was output, the next
    /// page of the preview; pending window messages then run.
    void Konec();

private:
    platform::canvas::Canvas &mPlatno;
    bool mNaTiskarnu;
    bool mVystup = true;
    std::unique_ptr<platform::canvas::MeasuringCanvas> mMerici;
};
