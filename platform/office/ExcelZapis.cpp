#include "platform/office/ExcelZapis.h"

#include "platform/office/ExcelAutomatizace.h"
#include "platform/office/Formula.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace platform::office {

namespace {

/// The writer's part of the session state.
struct ExcelZapisStav
{
    std::shared_ptr<ExcelAplikace> aplikace;
    std::shared_ptr<Workbook> sesit;
    bool viditelny = false;
    bool zmenen = false; ///< written to since it was opened or last shown
};

ExcelZapisStav &stav()
{
    return ui::SessionState::instance().slot<ExcelZapisStav>();
}

const QString kList = QStringLiteral("List1");

Worksheet &list()
{
    ExcelZapisStav &s = stav();
    if (!s.sesit)
        throw OfficeError(QStringLiteral("Není otevřen žádný sešit."));
    Worksheet *sheet = s.sesit->sheet(kList);
    if (!sheet)
        throw OfficeError(QStringLiteral("Sešit nemá list %1.").arg(kList));
    return *sheet;
}

/// The sheet for a change: the workbook counts as changed.
Worksheet &menenyList()
{
    Worksheet &sheet = list();
    stav().zmenen = true;
    return sheet;
}

CellAddress poziceJmena(const QString &jmeno)
{
    list();
    CellAddress at;
    pozicePojmenovaneBunky(*stav().sesit, jmeno, at.row, at.column);
    if (at.row == 0)
        throw OfficeError(QStringLiteral("V sešitu chybí jméno %1.").arg(jmeno));
    return at;
}

/// A template or workbook name of the old formats stands for the new one
/// when only that exists.
QString soucasnyNazev(const QString &soubor)
{
    if (QFileInfo::exists(soubor))
        return soubor;
    for (const char *suffix : {".xlt", ".xls"})
        if (soubor.endsWith(QLatin1String(suffix), Qt::CaseInsensitive) && QFileInfo::exists(soubor + u'x'))
            return soubor + u'x';
    return soubor;
}

bool otevri(const QString &soubor, bool viditelny)
{
    ExcelZapisStav &s = stav();
    const QString nazev = soucasnyNazev(soubor);
    s.sesit = otevriSesitVExcelu(*s.aplikace, nazev);
    s.viditelny = viditelny;
    s.zmenen = false;
    if (!s.sesit)
        return false;
    if (viditelny && !s.sesit->isTemplate())
        ui::interaction().openDocument(nazev);
    return true;
}

LineStyle stylCary(int tloustka, bool teckovana)
{
    // Excel's weights: hairline 1, thin 2, medium -4138, thick 4.
    if (tloustka == 1)
        return LineStyle::Hair;
    if (teckovana)
        return LineStyle::Dotted;
    if (tloustka == -4138 || tloustka == 3)
        return LineStyle::Medium;
    return tloustka >= 4 ? LineStyle::Thick : LineStyle::Thin;
}

void caraPod(int radek, int sloupec, int tloustka, int posledniPosun, bool teckovana)
{
    Worksheet &sheet = menenyList();
    for (int i = 0; i <= posledniPosun; ++i) {
        CellStyle style = sheet.style(radek, sloupec + i);
        style.borders.bottom = {stylCary(tloustka, teckovana), {}};
        sheet.setStyle(radek, sloupec + i, style);
    }
}

/// A plain number as Excel takes it from a typed text ("125", "-1,5", "2e3").
std::optional<double> cislo(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    QString normalised = text.trimmed();
    normalised.replace(u',', u'.');
    return normalised.toDouble();
}

} // namespace

std::shared_ptr<ExcelAplikace> excelAplikace()
{
    return stav().aplikace;
}

std::shared_ptr<Workbook> aktualniSesit()
{
    return stav().sesit;
}

bool otevriExcelASablonu(const QString &soubor, bool viditelny)
{
    ExcelZapisStav &s = stav();
    // An application without workbooks is replaced by a fresh one.
    if (!variantPrirazen(s.aplikace) || s.aplikace->sesity.empty())
        vytvorExcel(s.aplikace);
    return otevri(soubor, viditelny);
}

bool otevriSesit(const QString &soubor)
{
    ExcelZapisStav &s = stav();
    if (!variantPrirazen(s.aplikace))
        vytvorExcel(s.aplikace);
    return otevri(soubor, true);
}

void zavriVsechnySesity()
{
    ExcelZapisStav &s = stav();
    if (s.aplikace)
        while (!s.aplikace->sesity.empty())
            zavriSesit(*s.aplikace, s.aplikace->sesity.back());
    s.sesit.reset();
}

void ulozSesitJako(const QString &cesta)
{
    QString path = cesta;
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += u'x';
    ExcelZapisStav &s = stav();
    if (!s.sesit)
        throw OfficeError(QStringLiteral("Nepodařilo se uložení do souboru ") + path);
    saveWorkbook(*s.sesit, path);
    if (s.viditelny && s.zmenen) {
        s.zmenen = false;
        ui::interaction().openDocument(path);
    }
}

QString cestaVeVypoctech(const QString &datovaSlozka, const QString &soubor)
{
    return QDir(text::PathResolver::entryPath(datovaSlozka, QStringLiteral("vypocty"))).filePath(soubor);
}

void ulozDoVypoctu(const QString &datovaSlozka, const QString &jmeno)
{
    const QString path = cestaVeVypoctech(datovaSlozka, jmeno + QStringLiteral(".xlsx"));
    try {
        ulozSesitJako(path);
    } catch (const OfficeError &) {
        ui::interaction().error(QStringLiteral("Nepodařilo se uložení do souboru ") + path);
    }
}

void zapisText(int radek, int sloupec, const QString &text)
{
    menenyList().setText(radek, sloupec, text);
}

void zapisCislo(int radek, int sloupec, bool vynechatMale, double hodnota)
{
    if (vynechatMale && std::fabs(hodnota) < 0.00001)
        return;
    menenyList().setNumber(radek, sloupec, hodnota);
}

void zapisVzorec(int radek, int sloupec, const QString &text)
{
    Worksheet &sheet = menenyList();
    if (text.startsWith(u'=')) {
        sheet.setFormula(radek, sloupec, formulaR1C1ToA1(QStringView(text).sliced(1), radek, sloupec));
    } else if (const auto number = cislo(text)) {
        sheet.setNumber(radek, sloupec, *number);
    } else if (text.isEmpty()) {
        sheet.clearValue(radek, sloupec);
    } else {
        sheet.setText(radek, sloupec, text);
    }
}

void zapisCisloVzorcem(int radek, int sloupec, double hodnota)
{
    menenyList().setNumber(radek, sloupec, hodnota);
}

void zapisDoJmena(const QString &jmeno, const QString &text)
{
    zapisVedleJmena(jmeno, 0, 0, text);
}

void zapisVedleJmena(const QString &jmeno, int posunRadku, int posunSloupce, const QString &text)
{
    const CellAddress at = poziceJmena(jmeno);
    zapisText(at.row + posunRadku, at.column + posunSloupce, text);
}

void zapisCisloVedleJmena(const QString &jmeno, int posunRadku, int posunSloupce, double hodnota)
{
    const CellAddress at = poziceJmena(jmeno);
    zapisCislo(at.row + posunRadku, at.column + posunSloupce, false, hodnota);
}

void vlozRadekUJmena(const QString &jmeno, int pocet)
{
    const CellAddress at = poziceJmena(jmeno);
    vlozRadekListu(menenyList(), at.row, pocet);
}

void smazRadekUJmena(const QString &jmeno)
{
    const CellAddress at = poziceJmena(jmeno);
    smazRadekListu(menenyList(), at.row);
}

void smazRadkyListu(int prvni, int posledni, int &bezici)
{
    smazRadky(menenyList(), prvni, posledni);
    bezici -= std::abs(posledni - prvni) + 1;
}

void smazOblastListu(int radek1, int sloupec1, int radek2, int sloupec2)
{
    smazOblast(menenyList(), radek1, sloupec1, radek2, sloupec2);
}

void slucBunkyListu(int radek1, int sloupec1, int radek2, int sloupec2)
{
    slucOblast(menenyList(), radek1, sloupec1, radek2, sloupec2);
}

void kopirujVExceluZem(int radek1, int sloupec1, int radek2, int sloupec2, int cilovyRadek, int cilovySloupec)
{
    Worksheet *sheet = nullptr;
    try {
        sheet = &menenyList();
    } catch (const OfficeError &) {
        ui::interaction().error(QStringLiteral("chyba v kopirujVExceluZem"));
        return;
    }
    kopirujOblastNaList(*sheet, radek1, sloupec1, radek2, sloupec2, *sheet, cilovyRadek, cilovySloupec);
}

void kopirujRadekVExcelu(int zdroj, int cil)
{
    kopirujVExceluZem(zdroj, 1, zdroj, 40, cil, 1);
}

void kopirujRadkySVyskou(int prvni, int posledni, int cil, bool kopirovat, double &vyskaStrany)
{
    vyskaStrany += soucetVysekRadku(prvni, posledni);
    if (!kopirovat)
        return;
    ExcelAplikace &aplikace = *stav().aplikace;
    Worksheet &sheet = menenyList();
    kopirujRadky(aplikace, sheet, prvni, posledni);
    vlozNaRadek(aplikace, sheet, cil);
}

void kopirujBlokSVyskou(int radek1, int sloupec1, int radek2, int sloupec2, int cilovyRadek, int cilovySloupec,
                        bool kopirovat, double &vyskaStrany)
{
    vyskaStrany += soucetVysekRadku(radek1, radek2);
    if (!kopirovat)
        return;
    ExcelAplikace &aplikace = *stav().aplikace;
    Worksheet &sheet = menenyList();
    kopirujOblast(aplikace, sheet, radek1, sloupec1, radek2, sloupec2);
    vlozDoBunky(aplikace, sheet, cilovyRadek, cilovySloupec);
}

double soucetVysekRadku(int prvni, int posledni)
{
    if (posledni < prvni)
        return 0;
    const Worksheet &sheet = list();
    double sum = 0;
    for (int row = prvni; row <= posledni; ++row)
        sum += sheet.rowHeight(row);
    return sum;
}

void nastavVyskuRadku(int radek, bool nastavit, double &vyskaStrany, double novaVyska, double staraVyska)
{
    if (nastavit)
        menenyList().setRowHeight(radek, novaVyska);
    vyskaStrany += novaVyska - staraVyska;
}

void vlozKonecStranky(int radek, int sloupec)
{
    Worksheet &sheet = menenyList();
    if (!isValidColumn(sloupec))
        throw OfficeError(QStringLiteral("Buňka (%1, %2) leží mimo list.").arg(radek).arg(sloupec));
    sheet.addRowBreak(radek);
}

void caraPodBunkami(int radek, int sloupec, int tloustka, int posledniPosun)
{
    caraPod(radek, sloupec, tloustka, posledniPosun, false);
}

void teckovanaCaraPodBunkami(int radek, int sloupec, int tloustka, int posledniPosun, int /*nepouzito*/)
{
    caraPod(radek, sloupec, tloustka, posledniPosun, true);
}

void caraPodBunkamiUJmena(const QString &jmeno, int posunRadku, int posunSloupce, int tloustka, int posledniPosun)
{
    const CellAddress at = poziceJmena(jmeno);
    caraPodBunkami(at.row + posunRadku, at.column + posunSloupce, tloustka, posledniPosun);
}

void nastavPismoZnaku(int radek, int sloupec, int prvni, int pocet, const QString &pismo, double velikost,
                      const QString &styl)
{
    Worksheet &sheet = menenyList();
    const Cell *cell = sheet.cell(radek, sloupec);
    if (!cell || (cell->kind != CellKind::Text && cell->kind != CellKind::RichText))
        return; // only texts have characters of their own
    const Font base = sheet.style(radek, sloupec).font;
    RichText runs = cell->kind == CellKind::Text ? RichText{{sheet.text(radek, sloupec), std::nullopt}}
                                                 : sheet.richText(radek, sloupec);
    Font font;
    font.name = pismo;
    font.size = velikost;
    font.bold = styl.contains(QLatin1String("bold"), Qt::CaseInsensitive) || styl.contains(QStringLiteral("tučn"), Qt::CaseInsensitive);
    font.italic = styl.contains(QLatin1String("italic"), Qt::CaseInsensitive) || styl.contains(QStringLiteral("kurzív"), Qt::CaseInsensitive);

    // One font per character, then runs of equal fonts again.
    QString text;
    std::vector<Font> fonts;
    for (const TextRun &run : runs)
        for (const QChar c : run.text) {
            text += c;
            fonts.push_back(run.font.value_or(base));
        }
    const int from = std::max(prvni, 1) - 1;
    const int to = std::min<qsizetype>(qsizetype(from) + std::max(pocet, 0), text.size());
    for (int i = from; i < to; ++i)
        fonts[std::size_t(i)] = font;
    RichText result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (result.isEmpty() || *result.back().font != fonts[std::size_t(i)])
            result.append({QString(), fonts[std::size_t(i)]});
        result.back().text += text[i];
    }
    sheet.setRichText(radek, sloupec, result);
}

void obarviBunku(int indexBarvy, int radek, int sloupec, quint8 cervena, quint8 zelena, quint8 modra)
{
    Worksheet &sheet = menenyList();
    sheet.workbook().setPaletteColor(indexBarvy, std::uint32_t(cervena) << 16 | std::uint32_t(zelena) << 8 | modra);
    CellStyle style = sheet.style(radek, sloupec);
    style.fill = {true, {Color::Kind::Indexed, std::uint32_t(indexBarvy + 7)}};
    sheet.setStyle(radek, sloupec, style);
}

} // namespace platform::office
