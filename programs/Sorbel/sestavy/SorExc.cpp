/*
 * Exports the stands' notebooks to xlsx workbooks, one sheet per stand that has notebook rows.
 * UlozDoExcelu reads the three tables once through NactiData, then walks the used stands, lets
 * ListPorostu fill a sheet for each, and hands a workbook to Zapis when it is full or the stands
 * run out. The stand's KLIC joins the three sets of rows, and the largest species position in the
 * notebook fixes the column layout of its sheet. Progress and cancelling are handled once per
 * stand, before any saving.
 */
#include "programs/Sorbel/sestavy/SorExc.h"

#include "programs/Sorbel/databaze/SorData.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/office/OfficeError.h"
#include "platform/office/SheetFormats.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace sorbel {

using platform::office::Worksheet;

namespace {

// One species' count at one point. Svah and Koef are stored on each such row, so ListPorostu takes
// them from the first row of the point and of the stand.
struct TZapis
{
    int Stanovisko;
    int Poradi;
    QString Zkratka;
    double Svah, Zaujato, Koef;
};

// One measured stem, tied to its notebook row by point and species abbreviation, as it carries no
// species position.
struct TMereni
{
    int Stanovisko;
    QString Zkratka;
    double Vyska, Tloustka;
};

struct TVysledek
{
    int Poradi;
    double GHA, ZHA, TLOUSTKA, VYSKA, JVT;
};

/// The rows of the three tables per key.
struct TDataPorostu
{
    std::map<int, std::vector<TZapis>> Zapisy;
    std::map<int, std::vector<TMereni>> Mereni;
    std::map<int, std::vector<TVysledek>> Vysledky;
};

// Each table is read in one pass and grouped by KLIC, so the export does not scan the tables again
// for each stand.
TDataPorostu NactiData(platform::data::Database &db)
{
    TDataPorostu d;
    auto zap = db.openTable(SorZap);
    for (zap->first(); !zap->eof(); zap->next())
        d.Zapisy[static_cast<int>(zap->asInteger(u"KLIC"))].push_back(
            {static_cast<int>(zap->asInteger(u"STANOVISKO")), static_cast<int>(zap->asInteger(u"POR_V_ZAP")),
             zap->asString(u"DR_ZKR"), zap->asFloat(u"SVAH"), zap->asFloat(u"ZAUJATO"), zap->asFloat(u"OPRAVNY_KOEF")});
    // ListPorostu starts a new sheet row whenever the point changes, so the rows of a point must
    // lie together. Without this sort a point met twice would get two rows.
    for (auto &[klic, zapisy] : d.Zapisy)
        std::stable_sort(zapisy.begin(), zapisy.end(), [](const TZapis &a, const TZapis &b) {
            return std::tie(a.Stanovisko, a.Poradi) < std::tie(b.Stanovisko, b.Poradi);
        });
    auto vys = db.openTable(SorVys);
    for (vys->first(); !vys->eof(); vys->next())
        d.Mereni[static_cast<int>(vys->asInteger(u"KLIC"))].push_back(
            {static_cast<int>(vys->asInteger(u"STANOVISKO")), vys->asString(u"DR_ZKR"), vys->asFloat(u"VYSKA"),
             vys->asFloat(u"TLOUSTKA")});
    auto sest = db.openTable(SorSest);
    for (sest->first(); !sest->eof(); sest->next())
        d.Vysledky[static_cast<int>(sest->asInteger(u"KLIC"))].push_back(
            {static_cast<int>(sest->asInteger(u"POR_V_ZAP")), sest->asFloat(u"GHA"), sest->asFloat(u"ZHA"),
             sest->asFloat(u"TLOUSTKA"), sest->asFloat(u"VYSKA"), sest->asFloat(u"JVT")});
    return d;
}

constexpr auto Cislo = &platform::office::setNumberWithDecimals;

/// The sheet's name: the stand's number and designation, without the
/// characters a sheet name cannot hold, at most 31 characters.
QString NazevListu(int m, const QString &oznaceni)
{
    // The running number stands first, so names stay distinct within the export even when a long
    // designation is cut. Stand 6 with designation 7A1 becomes "6.7A1".
    QString nazev = (QString::number(m) + QLatin1Char('.') + oznaceni).trimmed();
    for (QChar &z : nazev)
        if (QStringLiteral("[]:*?/\\").contains(z))
            z = QLatin1Char('-');
    return nazev.left(31);
}

// Lays the sheet out from `n`, the largest species position. Counts take columns 3 to n + 2, the
// second title stands in n + 4, and each species then has a diameter and height pair from n + 5
// on. With n = 3 the counts are in 3 to 5, the title in 7 and the pairs in 8/9, 10/11 and 12/13.
// `zapisy` must not be empty, because its first row supplies the coefficient.
void ListPorostu(Worksheet &list, const TPorost &p, int n, const std::vector<TZapis> &zapisy,
                 const std::vector<TMereni> &mereni, const std::vector<TVysledek> &vysledky)
{
    list.setText(1, 1, QStringLiteral("Kód LHC"));
    list.setNumber(1, 2, static_cast<double>(p.LHC_KOD));
    list.setText(1, 3, QStringLiteral("Název LHC"));
    list.setText(1, 4, p.LHC_NAZ);
    // The first entry gives just its label; its value is written in the loop as a number, while
    // the others are texts.
    const std::pair<const char *, QString> oznaceni[] = {
        {"Odd:", {}}, {"Dílec:", p.DIL}, {"Porost:", p.POR}, {"Skup.:", p.PSK}, {"Etáž:", p.ETAZ}};
    for (int i = 0; i < 5; ++i) {
        list.setText(2, 2 * i + 1, QString::fromUtf8(oznaceni[i].first));
        if (i == 0)
            list.setNumber(2, 2, static_cast<double>(p.ODD));
        else
            list.setText(2, 2 * i + 2, oznaceni[i].second);
    }
    list.setText(3, 1, QStringLiteral("Opravný koeficient sorbelu"));
    Cislo(list, 3, 3, zapisy.front().Koef, 5);
    list.setText(4, 1, QStringLiteral("Zaujaté kmeny"));
    list.setText(4, n + 4, QStringLiteral("Tloušťky a výšky"));
    list.setText(5, 1, QStringLiteral("Stanovisko"));
    list.setText(5, 2, QStringLiteral("Svah[st.]"));
    // Headings are set from the rows of all points, so a species that is absent at the first point
    // still gets its columns. Repeats write the same cell again.
    for (const TZapis &z : zapisy) {
        list.setText(5, z.Poradi + 2, z.Zkratka);
        list.setText(5, n + 2 * z.Poradi + 3, z.Zkratka + QStringLiteral(" (d)"));
        list.setText(5, n + 2 * z.Poradi + 4, z.Zkratka + QStringLiteral(" (h)"));
    }
    int radek = 5;
    int bod = 0;
    bool prvni = true;
    for (const TZapis &z : zapisy) {
        // `prvni` makes the first row open a line even if its point is numbered 0, which equals
        // the starting value of `bod`.
        if (prvni || z.Stanovisko != bod) {
            ++radek;
            bod = z.Stanovisko;
            prvni = false;
            list.setText(radek, 1, QString::number(bod));
            Cislo(list, radek, 2, z.Svah, 2);
        }
        list.setNumber(radek, z.Poradi + 2, z.Zaujato);
        double h = 0, d = 0;
        int pocet = 0;
        for (const TMereni &m : mereni)
            if (m.Stanovisko == bod && m.Zkratka == z.Zkratka) {
                h += m.Vyska;
                d += m.Tloustka;
                ++pocet;
            }
        // A species without measurements at this point keeps blank cells instead of a zero mean,
        // and the division by zero is avoided. Heights 20 and 24 give 22.00.
        if (pocet > 0) {
            Cislo(list, radek, n + 2 * z.Poradi + 4, h / pocet, 2);
            Cislo(list, radek, n + 2 * z.Poradi + 3, d / pocet, 2);
        }
    }
    // The results follow the last point after one blank row. Two points fill rows 6 and 7, so G/ha
    // goes to row 9 and Z/ha to row 10.
    const int l = radek;
    list.setText(l + 2, 1, QStringLiteral("G/ha"));
    list.setText(l + 3, 1, QStringLiteral("Z/ha"));
    list.setText(l + 2, n + 4, QStringLiteral("Stř.km."));
    list.setText(l + 3, n + 4, QStringLiteral("JVT"));
    // Results use the same column formulas as the headings, so they land under their species; JVT
    // shares the height column, one row below the mean height.
    for (const TVysledek &v : vysledky) {
        Cislo(list, l + 2, v.Poradi + 2, v.GHA, 2);
        Cislo(list, l + 3, v.Poradi + 2, v.ZHA, 2);
        Cislo(list, l + 2, n + 2 * v.Poradi + 3, v.TLOUSTKA, 2);
        Cislo(list, l + 2, n + 2 * v.Poradi + 4, v.VYSKA, 2);
        Cislo(list, l + 3, n + 2 * v.Poradi + 4, v.JVT, 2);
    }
    platform::office::setSheetFont(list, QStringLiteral("Arial CE"));
}

/// Writes the workbook; a failure is told and the export goes on.
void Zapis(const platform::office::Workbook &sesit, const QString &soubor, QStringList &zapsane)
{
    try {
        if (QFile::exists(soubor))
            QFile::remove(soubor);
        platform::office::saveWorkbook(sesit, soubor);
        // Reached only when the save did not throw, so the list holds no file that failed.
        zapsane << soubor;
    } catch (const platform::office::OfficeError &) {
        platform::ui::interaction().error(QStringLiteral("Nelze zapisovat do souboru ") + soubor);
    }
}

} // namespace

// The number is padded to at least three digits: 7 gives Sorbel007.xlsx, and 1000 would keep its
// four digits.
QString NazevSesitu(const QString &adresarDat, int f)
{
    return QDir(adresarDat).filePath(QStringLiteral("Sorbel%1.xlsx").arg(f, 3, 10, QLatin1Char('0')));
}

QStringList UlozDoExcelu(platform::data::Database &db, const QString &adresarDat)
{
    QStringList zapsane;
    const std::vector<TPorost> porosty = PouzitePorosty(db);
    // Leaves before the progress display is opened, so an export with nothing to do shows none.
    if (porosty.empty())
        return zapsane;
    const TDataPorostu data = NactiData(db);
    const auto prubeh = platform::ui::interaction().beginProgress(
        QStringLiteral("Probíhá záznam sorbelických zápisníků do souboru XLS"), static_cast<int>(porosty.size()));
    auto sesit = std::make_unique<platform::office::Workbook>();
    int f = 1;
    // `m` counts sheets through all workbooks and does not restart with a new one, while `f`
    // counts the workbooks.
    int m = 0;
    for (std::size_t i = 0; i < porosty.size(); ++i) {
        const TPorost &p = porosty[i];
        const auto zapisy = data.Zapisy.find(p.KLIC);
        // `n` stays 0 for a stand without notebook rows; it gets no sheet and no number, yet the
        // progress still advances past it.
        int n = 0;
        if (zapisy != data.Zapisy.end())
            for (const TZapis &z : zapisy->second)
                n = std::max(n, z.Poradi);
        if (n > 0) {
            ++m;
            const QString oznaceni = OznaceniPorostu(p);
            prubeh->setText(QString::number(m) + QStringLiteral(".porost - ") + oznaceni);
            const auto mereni = data.Mereni.find(p.KLIC);
            const auto vysledky = data.Vysledky.find(p.KLIC);
            ListPorostu(sesit->addSheet(NazevListu(m, oznaceni)), p, n, zapisy->second,
                        mereni != data.Mereni.end() ? mereni->second : std::vector<TMereni>{},
                        vysledky != data.Vysledky.end() ? vysledky->second : std::vector<TVysledek>{});
        }
        prubeh->setValue(static_cast<int>(i) + 1);
        // Tested before saving, so a cancel drops the workbook in hand, while those saved earlier
        // stay on disk and are returned.
        if (prubeh->cancelRequested())
            return zapsane;
        const bool posledni = i + 1 == porosty.size();
        // This stands outside the sheet block because the last stand may have no sheet while
        // earlier ones still wait to be saved. For 300 sheets it fires at 256 and again at the end
        // with 44; the count test prevents an empty last workbook. `f` moves on even after a
        // failed save.
        if (sesit->sheetCount() == ListuSesitu || (posledni && sesit->sheetCount() > 0)) {
            Zapis(*sesit, NazevSesitu(adresarDat, f), zapsane);
            sesit = std::make_unique<platform::office::Workbook>();
            ++f;
        }
    }
    return zapsane;
}

} // namespace sorbel
