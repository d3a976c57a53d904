// The Word tables 2 and 3.

#include "programs/Rendal13/dokumenty/WordTabulky23.h"

#include "programs/Rendal13/dokumenty/DokumentyWord.h"
#include "programs/Rendal13/dokumenty/ZapisWordu.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/ReportRows.h"
#include "platform/text/CzechFormat.h"

#include <map>

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::office::WordDocument;
using platform::text::formatNumber;

namespace {

const QString PoznamkaVyberu = QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa");

// Fields without a separate second variant are passed with the same name twice, so callers need no
// special case.
QString Pole(const char *jmeno, bool skutecne, const char *skutecneJmeno)
{
    return QString::fromLatin1(skutecne ? skutecneJmeno : jmeno);
}

// The categories with a stand area, in their order: per category the sum of
// the coniferous and broadleaved stand areas without the total rows.
QStringList KategorieSPlochou(const ReportRows &radky)
{
    // The map keeps each category once and sorted by its text, which sets the order of the copies.
    // The key stays untrimmed because VyplnKategorii compares it with the raw field.
    std::map<QString, double> plochy;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        if (r.text(u"Vek_st").trimmed() != u"Cel")
            plochy[r.text(u"Kateg")] += r.number(u"Plo_Por_Jehl") + r.number(u"Plo_Por_List");
    }
    QStringList kategorie;
    for (const auto &[kateg, plocha] : plochy)
        if (plocha > 0)
            kategorie << kateg;
    return kategorie;
}

// "2" gives the second name; a number outside 1 to 3 and a text that is no number, such as "21a",
// both give "Celkem".
QString NazevKategorie(const QString &kateg)
{
    static const QString Nazvy[] = {QStringLiteral("Les hospodářský"), QStringLiteral("Les ochranný"),
                                    QStringLiteral("Les zvláštního určení"), QStringLiteral("Celkem")};
    bool cislo = false;
    const int c = kateg.trimmed().toInt(&cislo);
    return Nazvy[cislo && c >= 1 && c <= 3 ? c - 1 : 3];
}

// One category's copy of the table-2 template: its age degrees in three
// blocks of six columns, the total in the last column of the third block,
// the clear areas below.
void VyplnKategorii(WordDocument &d, const ReportRows &radky, const QString &kateg, const THlavickaVypoctu &h,
                    bool skutecne, bool vyberny)
{
    struct TRadek
    {
        int posun; // the row within the block
        // Added to the column S computed for the age degree; the last two rows of a block are
        // addressed one column to the left.
        int sloupec; // 0: S, -1: S - 1
        const char *pole;
        const char *skutecne;
        int desetinna;
    };
    static constexpr TRadek Radky[] = {
        {2, 0, "Zas_Jehl", "Zas_Jehl", 0},         {3, 0, "TO_Jehl", "TO_Jehl", 0},
        {4, 0, "TV_Jehl", "TV_Jehl", 0},           {5, 0, "Plo_Por_Jehl", "Plo_Skut_Jehl", 2},
        {6, 0, "Zas_List", "Zas_List", 0},         {7, 0, "TO_List", "TO_List", 0},
        {8, 0, "TV_List", "TV_List", 0},           {9, 0, "Plo_Por_List", "Plo_Skut_List", 2},
        {10, -1, "Plo_Tez", "Plo_Tez", 2},         {11, -1, "Zakm", "ZakmSkut", 2},
    };
    d.setCellText(2, 2, 2, NazevKategorie(kateg));
    ZapisHlavickuTabulky(d, 1, h);
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        if (r.text(u"Kateg") != kateg)
            continue;
        const QString stupen = r.text(u"Vek_st").trimmed();
        // Taken out before the conversion to a number, which would fail for "Hol" and send its
        // values to the total's column.
        if (stupen == u"Hol") {
            d.setCellText(3, 34, 4, formatNumber(r.number(Pole("Plo_Por_Jehl", skutecne, "Plo_Skut_Jehl")), 2));
            if (vyberny)
                d.setCellText(3, 34, 5, PoznamkaVyberu);
            continue;
        }
        bool cislo = false;
        // A degree that is not a number, such as "Cel", takes position 18, the last column of the
        // third block. A numeric 18 would share those cells.
        int a = stupen.toInt(&cislo);
        if (!cislo)
            a = 18;
        // Blocks are 11 rows apart and hold six degrees in columns 5 to 10. Degree 6 gives block
        // offset 0 and column 10, degree 7 offset 11 and column 5, the total 22 and 10.
        const int blok = 11 * ((a - 1) / 6);
        const int sloupec = (a % 6 == 0 ? 6 : a % 6) + 4;
        for (const TRadek &t : Radky)
            d.setCellText(3, blok + t.posun, sloupec + t.sloupec,
                          formatNumber(r.number(Pole(t.pole, skutecne, t.skutecne)), t.desetinna));
    }
}

} // namespace

// The document starts without a template and grows by one filled copy per category; with no
// category it is saved without a copy.
void ZapisTabulku2(const RendalContext &kontext, const ReportRows &radky, bool skutecne)
{
    const ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    const THlavickaVypoctu h = zaznam.Hlavicka(TRodinaVypoctu::A1);
    const bool vyberny = zaznam.VybernyLes();
    const QString sablona = CestaSablonyWordu(kontext, 2, skutecne);
    // Each copy is filled apart and appended, so that its tables keep the
    // numbers the template gives them.
    const std::unique_ptr<WordDocument> dokument = WordDocument::fromDescription(QString(), QStringLiteral("Tabulka2"));
    // The break goes before each copy but the first, so no page break opens or ends the document.
    bool prvni = true;
    for (const QString &kateg : KategorieSPlochou(radky)) {
        // Opened anew for each category: only the degrees present are written, so a reused copy
        // would keep figures of the previous one.
        const std::unique_ptr<WordDocument> cast = WordDocument::open(sablona);
        VyplnKategorii(*cast, radky, kateg, h, skutecne, vyberny);
        if (!prvni)
            dokument->appendPageBreak();
        dokument->appendDocument(*cast);
        prvni = false;
    }
    dokument->save(CestaDokumentuWordu(kontext, 2, skutecne));
}

// Each species is one line spread over three tables: row `o` of tables 3 and 6 and row `o` + 1 of
// table 9. The three must grow together, or the lines no longer match.
void ZapisTabulku3(const RendalContext &kontext, const ReportRows &radky, bool skutecne)
{
    const ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    const THlavickaVypoctu h = zaznam.Hlavicka(TRodinaVypoctu::A1);
    TDokumentWordu d(kontext, 3, skutecne);
    for (const int tabulka : {1, 4, 7})
        ZapisHlavickuTabulky(*d, tabulka, h);
    if (zaznam.VybernyLes())
        for (const int tabulka : {2, 5, 8})
            d->setCellText(tabulka, 1, 2, QStringLiteral("Pasečný les"));
    // Has to come before the loop. The cell is addressed by its place in the template, and the
    // rows inserted into table 9 above it push it down.
    if (radky.rowCount() > 0)
        d->setCellText(9, 5, 3, formatNumber(ReportRow(radky, 0).number(Pole("Holina", skutecne, "HolinaSkut")), 2));
    // Completes the names "VS01" to "VS17" and "Celk"; fields whose variant is not formed by this
    // ending go through Pole.
    const QString sfx = skutecne ? QStringLiteral("Skut") : QString();
    const auto kladne = [&](int tabulka, int radek, int sloupec, double hodnota, int desetinna) {
        if (hodnota > 0)
            d->setCellText(tabulka, radek, sloupec, formatNumber(hodnota, desetinna));
    };
    // The work table ends with the total and the normal area, whatever the
    // language or the species list names them.
    const int celkem = radky.rowCount() - 2;
    const int normala = radky.rowCount() - 1;
    int o = 3;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        // A skipped row inserts nothing and leaves `o` as it is, so the written rows have no gaps.
        if (r.number(u"Celk") <= 0)
            continue;
        // Only species need new rows; the total and the normal area use the template's own, pushed
        // down by the insertions. Three species written take rows 3 to 5 of table 3, and the total
        // follows in row 6.
        if (i < celkem) {
            d->insertRowsAbove(3, o, 1);
            d->insertRowsAbove(6, o, 1);
            d->insertRowsAbove(9, o + 1, 1);
        }
        const QString drevina = r.text(u"Drevina");
        const QString kod = QString::number(qRound(r.number(u"CDr")));
        for (const int tabulka : {3, 6}) {
            d->setCellText(tabulka, o, 1, drevina);
            d->setCellText(tabulka, o, 2, kod);
        }
        // In table 9 the normal area keeps the label the template has there.
        if (i != normala)
            d->setCellText(9, o + 1, 1, drevina);
        d->setCellText(9, o + 1, 2, kod);
        // Values 1 to 9 fill columns 3 to 11 of table 3, values 10 to 18 the same columns of table
        // 6. So l = 10 starts again at column 3, and l = 18, the "Celk" field, ends in column 11.
        for (int l = 1; l <= 18; ++l) {
            const QString pole = (l <= 17 ? QStringLiteral("VS%1").arg(l, 2, 10, QLatin1Char('0')) : QStringLiteral("Celk")) + sfx;
            kladne(l <= 9 ? 3 : 6, o, (l - 1) % 9 + 3, r.number(pole), 2);
        }
        kladne(9, o + 1, 3, r.number(Pole("Bonita", skutecne, "BonitaSkut")), 2);
        // For the normal area, columns 4 to 7 of table 9 stay as the template has them.
        if (i != normala) {
            // The percentage depends on its base: it is written, even as 0, when the stock is
            // above 0, and left out together with it otherwise. The area below follows the same
            // rule.
            if (r.number(u"Zasoba") > 0) {
                d->setCellText(9, o + 1, 4, formatNumber(r.number(u"Zasoba"), 0));
                d->setCellText(9, o + 1, 5, formatNumber(r.number(u"ZasProc"), 2));
            }
            if (const double plocha = r.number(QStringLiteral("Celk") + sfx); plocha > 0) {
                d->setCellText(9, o + 1, 6, formatNumber(plocha, 2));
                d->setCellText(9, o + 1, 7, formatNumber(r.number(Pole("PloProc", skutecne, "PloSkutProc")), 2));
            }
        }
        ++o;
    }
    d.Uloz();
}
