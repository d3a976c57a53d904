#pragma once

#include "programs/Folivar15/areatables/E_leslhc.h"

#include "platform/canvas/CanvasTypes.h"

#include <QString>

#include <array>
#include <memory>

// The area table of the print program: compartment by compartment every
// stand with its wooded land by cadastral area, its non-forest and other land
// by kind of land use, its land outside PUPFL and its totals; or the unit sum
// alone. Drawn on the printer's canvas or a preview, with an RTF line and an
// output record per row when asked.

namespace platform::canvas {
class Canvas;
class RecordingCanvas;
} // namespace platform::canvas
namespace platform::data {
class Table;
}
namespace platform::office {
class RtfLines;
}
class TOddeleni;

/// The 21 options of one run, in their order.
struct TVolbyPlochoveTabulky
{
    /// 1: the compartment drawn; none in the unit sum. Not owned.
    TOddeleni *oddeleni = nullptr;
    // 2, the page counter, is the argument of TiskniPlochovouTabulku.
    /// 3: where everything is drawn. In the preview (naTiskarnu false) a
    /// RecordingCanvas: every page is a page of its own. Not owned.
    platform::canvas::Canvas *platno = nullptr;
    /// 4: receives the RTF lines; none for no RTF. Not owned.
    platform::office::RtfLines *richEdit = nullptr;
    /// 5: receives one record per row; none for no records. Not owned.
    platform::data::Table *vystup = nullptr;
    /// 6, 7: the logical page (28.6 cm × 20 cm) in device units.
    int sirkaStranky = 0;
    int vyskaStranky = 0;
    /// 8: printer page breaks; false: the preview's.
    bool naTiskarnu = true;
    /// 9: the unit sum instead of a compartment.
    bool souhrnZaCelek = false;
    /// 10, 21: where the unit sum takes its compartments (a set of loaded
    /// compartments, or the rows of the compartment query loaded one by one).
    TZdrojOddeleni oddeleniCelku;
    /// 11 "Tisknout porost": the stand column.
    bool tisknoutPorost = false;
    /// 12 "Tisknout majitele": the owner line under the title.
    bool tisknoutMajitele = false;
    /// 13: behind the total rows; every caller passes yellow.
    platform::canvas::Color barvaPasu = 0x0000FFFF;
    /// 14: the face of every text.
    QString pismo = QStringLiteral("Arial CE");
    /// 15 "Tisknout majitele v každém řádku": an owner column in place of the
    /// columns of land outside PUPFL.
    bool majitelVKazdemRadku = false;
    /// 16 "Majitele jen číslem": the owner column shows the owner number.
    bool majiteleJenCislem = false;
    /// 17: 0 "Jednostr-jako leve", 1 "Jen levé stránky", 2 "Jen pravé
    /// stránky", 3 "Oboustranně", 4 "Jednostr-jako prave".
    int rezimStran = 4;
    /// 18, 19: 1.0 for full size; the page printed is shrunk and centred.
    double meritkoX = 1.0;
    double meritkoY = 1.0;
    /// 20: 0 Czech, 1 German, 2 English.
    int jazyk = 0;
    /// The preview's lowest usable y: the screen height.
    int vyskaObrazovky = 0;
};

/// The column boundaries of a page side in device units: [0] the table's
/// left edge, [k] the right edge of column k (1..27); a column the options
/// leave out has the width 0.
[[nodiscard]] std::array<int, 28> SloupcePlochoveTabulky(const TVolbyPlochoveTabulky &volby, bool pravaStrana);

/// Draws the compartment (or the unit sum) from the page after `strana` on;
/// `strana` ends at the last page drawn. Never begins or ends a document; on
/// the printer it only begins new pages. Whether the last page was output.
bool TiskniPlochovouTabulku(const TVolbyPlochoveTabulky &volby, qint32 &strana);

/// The printer form: the canvas and page size of PrinterF(), the page shrunk
/// by the scales, no RTF and no records. The document must be begun.
bool TiskniOddeleniNaTiskarnu(TOddeleni &oddeleni, qint32 &strana, bool tisknoutPorost, bool tisknoutMajitele,
                              const QString &pismo, bool majitelVKazdemRadku, bool majiteleJenCislem, int rezimStran,
                              double meritkoX, double meritkoY, int jazyk);

/// The preview picture "FPTCanvas": pages of 1.5 × the screen size, each kept
/// whole, shown in the print preview.
class TFPTCanvas
{
public:
    /// The screen's size in pixels and its resolution.
    TFPTCanvas(int sirkaObrazovky, int vyskaObrazovky, int dotsPerInch);
    ~TFPTCanvas();
    TFPTCanvas(const TFPTCanvas &) = delete;
    TFPTCanvas &operator=(const TFPTCanvas &) = delete;

    /// The options' canvas, page size, preview flags and screen height.
    void Nastav(TVolbyPlochoveTabulky &volby);
    [[nodiscard]] platform::canvas::RecordingCanvas &Obrazek() { return *mObrazek; }
    [[nodiscard]] int SirkaStranky() const;
    [[nodiscard]] int VyskaStranky() const;
    [[nodiscard]] int VyskaObrazovky() const { return mVyskaObrazovky; }
    /// Shows the pages and returns when the preview is closed.
    void ZobrazModalne() const;

private:
    int mVyskaObrazovky;
    std::unique_ptr<platform::canvas::RecordingCanvas> mObrazek;
};
