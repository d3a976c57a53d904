#pragma once

#include "programs/Folivar15/areatables/CilTisku.h"
#include "programs/Folivar15/areatables/E_leslhc.h"

#include <QString>

#include <array>
#include <memory>

// The area table of the print program: compartment by compartment every
// stand with its wooded land by cadastral area, its non-forest and other land
// by kind of land use, its land outside PUPFL and its totals; or the unit sum
// alone. Drawn on the printer's canvas or a preview, with an RTF line and an
// output record per row when asked.

namespace platform::canvas {
class RecordingCanvas;
}
class TOddeleni;

/// The 21 options of one run: the compartment (1), the canvas (3), the RTF
/// lines (4), the output table (5), the page size (6, 7), printer or preview
/// (8), the band colour (13), the font (14) and the language (20) in the
/// target; the page counter (2) is the argument of TiskniPlochovouTabulku.
struct TVolbyPlochoveTabulky : TCilTisku
{
    /// The compartment drawn; none in the unit sum. Not owned.
    TOddeleni *oddeleni = nullptr;
    /// 9: the unit sum instead of a compartment.
    bool souhrnZaCelek = false;
    /// 10, 21: where the unit sum takes its compartments (a set of loaded
    /// compartments, or the rows of the compartment query loaded one by one).
    TZdrojOddeleni oddeleniCelku;
    /// 11 "Tisknout porost": the stand column.
    bool tisknoutPorost = false;
    /// 12 "Tisknout majitele": the owner line under the title.
    bool tisknoutMajitele = false;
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

    /// The target's canvas, page size, preview flag and screen height.
    void Nastav(TCilTisku &cil);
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
