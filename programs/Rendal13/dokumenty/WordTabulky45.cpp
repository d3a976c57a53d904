// The Word tables 4 and 5.

#include "programs/Rendal13/dokumenty/WordTabulky45.h"

#include "programs/Rendal13/dokumenty/ZapisWordu.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/ReportRows.h"
#include "platform/text/CzechFormat.h"

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::text::formatNumber;

namespace {

// The area and the stocks of a record from column `zaklad` on.
void ZapisPlochuAZasoby(platform::office::WordDocument &d, int radek, int zaklad, const ReportRow &r, bool skutecne)
{
    // The area alone depends on `skutecne`: Skut_Plo or Por_Plo, with two decimals. The stocks
    // below are the same for both variants and have none.
    d.setCellText(3, radek, zaklad, formatNumber(r.number(skutecne ? u"Skut_Plo" : u"Por_Plo"), 2));
    // The column is raised before each stock is written, so with `zaklad` 4 the area stands in
    // column 4 and the stocks in 5, 6 and 7.
    int sloupec = zaklad;
    for (const char16_t *pole : {u"Zas_Jehl", u"Zas_List", u"Zas_Cel"})
        d.setCellText(3, radek, ++sloupec, formatNumber(r.number(pole), 0));
}

} // namespace

void ZapisTabulku4(const RendalContext &kontext, const ReportRows &radky, bool skutecne)
{
    const ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    TDokumentWordu d(kontext, 4, skutecne);
    ZapisHlavickuTabulky(*d, 1, zaznam.Hlavicka(TRodinaVypoctu::A1));
    // The count includes the total, which is the last record.
    const int n = radky.rowCount();
    // The template has two data rows and the total row after them.
    if (n > 0) {
        // Rows 5 to 7 become n rows: n - 2 are added and one is taken away. Five records give 3 +
        // 3 - 1 = 5 rows, 5 to 9. Without records the template's rows stay as they are.
        if (n - 2 > 0)
            d->insertRowsAbove(3, 5, n - 2);
        d->deleteRow(3, 5);
    }
    QString predchozi;
    for (int a = 1; a <= n; ++a) {
        const ReportRow r(radky, a - 1);
        // Record 1 goes to row 5 and record n to row n + 4.
        const int radek = a + 4;
        const QString kateg = r.text(u"Kategorie");
        d->setCellText(3, radek, 1, kateg);
        // Compared with the record just before, so the caption appears once per run of equal
        // categories, and a blank category gets none.
        if (!kateg.trimmed().isEmpty() && kateg.trimmed() != predchozi) {
            static const QString Nazvy[] = {QStringLiteral("Les hospodářský"), QStringLiteral("Les ochranný"),
                                            QStringLiteral("Les zvl. určení")};
            // A category that is not a number converts to 0 and gets no caption, as does one
            // outside 1 to 3.
            const int c = kateg.trimmed().toInt();
            if (c >= 1 && c <= 3)
                d->setCellText(3, radek, 2, Nazvy[c - 1]);
        }
        predchozi = kateg.trimmed();
        if (const QString obmyti = r.text(u"Obmyti"); obmyti.trimmed() != u"Cel")
            d->setCellText(3, radek, 3, obmyti);
        ZapisPlochuAZasoby(*d, radek, 4, r, skutecne);
    }
    // The note goes two rows below the last record, which is in row n + 4.
    if (zaznam.VybernyLes())
        d->setCellText(3, n + 6, 1, QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa"));
    d.Uloz();
}

void ZapisTabulku5(const RendalContext &kontext, const ReportRows &radky, bool skutecne)
{
    constexpr int PocetZaznamu = 20;
    TDokumentWordu d(kontext, 5, skutecne);
    ZapisHlavickuTabulky(*d, 1, ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::A1));
    int m = 2;
    for (int r = 1; r <= std::min(radky.rowCount(), PocetZaznamu); ++r) {
        // Skips records 4, 8, 12 and 16 without raising `m`, so the next record takes the row that
        // follows the last one written.
        if (r % 4 == 0 && r <= 16)
            continue; // the total of a category
        // Rows 6 to 14 start at column 4, rows 15 to 17 and 24 to 26 at column 3, and record 20 in
        // row 27 at column 2.
        const int zaklad = r == PocetZaznamu ? 2 : m < 11 ? 4 : 3;
        ZapisPlochuAZasoby(*d, m + 4, zaklad, ReportRow(radky, r - 1), skutecne);
        // The twelve records written from the first sixteen use m = 2 to 13, rows 6 to 17; the
        // jump to 20 puts records 17 to 20 in rows 24 to 27.
        if (++m == 14)
            m = 20;
    }
    d.Uloz();
}
