/*
 * Carries the area records into Excel workbooks made from templates. The Vytvor functions create
 * the tables that hold the records, and the Zapis functions copy such a table into the open
 * workbook, by row number or relative to named cells. SestavaXls frames the work: it opens the
 * template, saves a scratch copy, lets the caller's vypln fill the sheet and saves the result.
 * PolePloch fixes the order of the area fields for the tables and the sheets alike.
 */
#include "programs/Folivar15/areatables/PlochovaTabulkaXls.h"

#include "programs/Folivar15/areatables/PlochovaTabulkaStrana.h"
#include "programs/Folivar15/areatables/PoKatastrech.h"

#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/OfficeError.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QHash>

#include <cmath>

using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;
using namespace platform::office;

namespace {

FieldDef Text(const char *jmeno, int delka)
{
    return {QString::fromLatin1(jmeno), FieldType::String, delka, 0};
}

FieldDef Realne(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Float, 0, 0};
}

/// POR_PUD, the 17 land uses and PUPFL: columns 7 to 25 of the sheets.
QStringList PolePloch()
{
    // The position in this list decides the sheet column, so reordering it moves numbers under
    // other headings.
    QStringList pole{QStringLiteral("POR_PUD")};
    for (const char *kod : KodyVyuziti)
        pole.append(QString::fromLatin1(kod));
    pole.append(QStringLiteral("PUPFL"));
    return pole;
}

QString Retezec(const Table &tabulka, const char *pole)
{
    return tabulka.value(QString::fromLatin1(pole)).toString();
}

double Cislo(const Table &tabulka, const QString &pole)
{
    return tabulka.value(pole).toDouble();
}

/// The stand of a record's `por` ("<sub-compartment> <stand>") without its
/// sub-compartment, which has a column of its own.
QString PorostBezDilce(const QString &por, const QString &dil)
{
    // With dil "A", "A 3" becomes "3"; a text without that prefix, such as "celkem", stays whole.
    const QString predpona = dil + u' ';
    return por.startsWith(predpona) ? por.mid(predpona.size()) : por;
}

void Uloz(const QString &cesta, bool hvezdicky)
{
    try {
        ulozSesitJako(cesta);
    } catch (const OfficeError &) {
        platform::ui::interaction().error(QStringLiteral("Nepodařilo se uložení do souboru ") +
                                          (hvezdicky ? QStringLiteral("** ") : QString()) + cesta);
        // The user has been told by now; rethrowing lets SestavaXls decide whether the failure
        // ends the output.
        throw;
    }
}

} // namespace

std::unique_ptr<Table> VytvorPloTab(platform::data::Database &xls, TDruhPloTab druh)
{
    // This kind alone has a DIL field, which ZapisPlotabS reads.
    const bool sestava = druh == TDruhPloTab::Sestava;
    FieldDefs pole{{QStringLiteral("ODD"), FieldType::Integer, 0, 0}};
    if (sestava)
        pole.append(Text("DIL", 6));
    pole.append({Text("por", 6), Text("bzl,jp", 4), Text("ost", 4), Text("KU", sestava ? 40 : 20)});
    for (const QString &nazev : PolePloch())
        pole.append({nazev, FieldType::Float, 0, 0});
    pole.append(Text("Ktg", 20));
    // The owner's text takes the place of OST_PUD, so a table of that kind has no field for land
    // outside PUPFL.
    pole.append(druh == TDruhPloTab::OddeleniSMajitelem ? Text("MAJIT", 80) : Realne("OST_PUD"));
    return xls.createTable(QStringLiteral("ploTab.db"), pole);
}

std::unique_ptr<Table> VytvorPoKatast(platform::data::Database &xls)
{
    return xls.createTable(QStringLiteral("PoKatast.db"),
                           {Text("Les_URAD", 20), Text("KATASTR", 20), Realne("POR_PUD"), Realne("Bezlesi"),
                            Realne("les_Poz"), Realne("Jin_Poz"), Realne("PUPFL"), Realne("Ostat")});
}

QStringList PopiskyPoli(const Table &tabulka)
{
    // The page columns the fields of ploTab.db come from.
    static const QHash<QString, int> sloupce = [] {
        // The keys are in capitals because names are looked up through toUpper(): "bzl,jp" finds
        // "BZL,JP", column 4.
        QHash<QString, int> s{{QStringLiteral("ODD"), 1},     {QStringLiteral("DIL"), 2},   {QStringLiteral("POR"), 3},
                              {QStringLiteral("BZL,JP"), 4},  {QStringLiteral("OST"), 5},   {QStringLiteral("KU"), 6},
                              {QStringLiteral("POR_PUD"), 7}, {QStringLiteral("PUPFL"), 25}, {QStringLiteral("KTG"), 26},
                              {QStringLiteral("OST_PUD"), 27}};
        for (int i = 0; i < PocetDruhuVyuziti; ++i)
            s.insert(QString::fromLatin1(KodyVyuziti[size_t(i)]), PrvniSloupecVyuziti + i);
        return s;
    }();
    // Of the two tables created above, PoKatast.db is the one with a KATASTR field, so the field
    // tells them apart.
    const bool poKatastrech = tabulka.hasField(QStringLiteral("KATASTR"));
    QStringList popisky;
    for (const platform::data::FieldDef &pole : tabulka.fields()) {
        if (poKatastrech)
            popisky.append(NadpisPolePoKatastrech(pole.name));
        else if (pole.name.compare(QLatin1String("MAJIT"), Qt::CaseInsensitive) == 0)
            popisky.append(NadpisSloupce(5, true));
        else
            popisky.append(NadpisSloupce(sloupce.value(pole.name.toUpper())));
    }
    return popisky;
}

void ZapisPlotabS(Table &ploTab)
{
    const QStringList plochy = PolePloch();
    // Rows 5, 6 and 7 are the patterns copied for cadastral rows, other rows and compartment
    // totals, so output starts below them at 8. A filled KU marks a cadastral row; otherwise
    // "celkem" in por marks the total.
    int radek = 8;
    for (ploTab.first(); !ploTab.eof(); ploTab.next(), ++radek) {
        const QString ku = Retezec(ploTab, "KU");
        const QString por = Retezec(ploTab, "por");
        const bool katastr = !BezMezer(ku).isEmpty();
        const bool oddeleni = !katastr && BezMezer(por) == u"celkem";
        kopirujRadekVExcelu(katastr ? 5 : oddeleni ? 7 : 6, radek);
        zapisText(radek, 1, Retezec(ploTab, "ODD"));
        if (!oddeleni) {
            const QString dil = Retezec(ploTab, "DIL");
            zapisText(radek, 2, dil);
            zapisText(radek, 3, PorostBezDilce(por, dil));
        }
        if (katastr) {
            zapisText(radek, 4, Retezec(ploTab, "bzl,jp"));
            zapisText(radek, 5, Retezec(ploTab, "ost"));
            zapisText(radek, 6, ku);
        }
        // POR_PUD lands in column 7, the land uses in 8 to 24 and PUPFL in 25.
        for (qsizetype i = 0; i < plochy.size(); ++i)
            zapisCislo(radek, 7 + int(i), true, Cislo(ploTab, plochy[i]));
        zapisText(radek, 26, Retezec(ploTab, "Ktg"));
        zapisCislo(radek, 27, true, Cislo(ploTab, QStringLiteral("OST_PUD")));
        if (katastr)
            teckovanaCaraPodBunkami(radek, 1, 2, 27, 0);
        // The break goes in after the total, so the next compartment starts on a new page.
        if (oddeleni)
            vlozKonecStranky(radek + 1, 6);
    }
    // The named rows go last: deleting rows during the loop would shift the fixed row numbers it
    // copies from and writes to.
    for (const char *jmeno : {"konec", "celkem", "radek"})
        smazRadekUJmena(QString::fromLatin1(jmeno));
}

void ZapisSumPlTabS(Table &ploTab)
{
    // Rows can be deleted first here, because the cells are then found from the name "celkem" and
    // not by row number.
    smazRadekUJmena(QStringLiteral("konec"));
    smazRadekUJmena(QStringLiteral("radek"));
    ploTab.first();
    const QString celkem = QStringLiteral("celkem");
    zapisVedleJmena(celkem, 0, 1, QStringLiteral("Celkem za celek:"));
    // The standard order of the land uses, as on the page and in every other workbook.
    const QStringList plochy = PolePloch();
    // Offsets 5 to 23 from the name hold the same fields as columns 7 to 25 in ZapisPlotabS. Areas
    // up to 0.0001 are not written, which leaves the template's cell as it is.
    for (qsizetype i = 0; i < plochy.size(); ++i) {
        const double plocha = Cislo(ploTab, plochy[i]);
        if (plocha > 0.0001)
            zapisCisloVedleJmena(celkem, 0, 5 + int(i), plocha);
    }
    zapisVedleJmena(celkem, 0, 24, Retezec(ploTab, "Ktg"));
    const double ostatni = Cislo(ploTab, QStringLiteral("OST_PUD"));
    if (ostatni > 0.0001)
        zapisCisloVedleJmena(celkem, 0, 25, ostatni);
    zapisDoJmena(QStringLiteral("nadpis"), QStringLiteral("Sumář"));
}

void ZapisPoKatastS(Table &poKatast)
{
    const QString zacatek = QStringLiteral("Zacatek");
    // Row offsets from the name "Zacatek" start at 1, so the named row itself is not written to.
    int i = 1;
    for (poKatast.first(); !poKatast.eof(); poKatast.next(), ++i) {
        const QString urad = Retezec(poKatast, "les_Urad");
        zapisVedleJmena(zacatek, i, 1, urad);
        zapisVedleJmena(zacatek, i, 2, Retezec(poKatast, "katastr"));
        int sloupec = 3;
        for (const char *pole : {"POR_PUD", "bezlesi", "les_poz", "jin_poz", "pupfl", "ostat"})
            zapisCisloVedleJmena(zacatek, i, sloupec++, Cislo(poKatast, QString::fromLatin1(pole)));
        const QString bezMezer = BezMezer(urad);
        // A total gets a line under its own row and one under the row before, which frames it
        // above and below. The comparison is case-sensitive, with a capital C unlike the "celkem"
        // of ploTab.
        if (bezMezer == u"Celkem" || bezMezer == u"Celkem:") {
            caraPodBunkamiUJmena(zacatek, i, -1, 4, 14);
            caraPodBunkamiUJmena(zacatek, i - 1, -1, 4, 14);
        }
    }
}

bool SestavaXls(const QString &sablona, const QString &slozkaXls, const QString &cil, bool hvezdicky,
                const std::function<void()> &vypln)
{
    if (!otevriExcelASablonu(sablona, true))
        return false;
    const QDir slozka(slozkaXls);
    try {
        Uloz(slozka.filePath(QStringLiteral("zzz.xls")), true);
    } catch (const OfficeError &) {
        // The scratch copy is only a copy; the output goes on.
    }
    // Runs even if the scratch copy failed. An exception from vypln is not caught here and reaches
    // the caller before the output is saved.
    vypln();
    try {
        Uloz(slozka.filePath(cil), hvezdicky);
    } catch (const OfficeError &) {
        // Uloz has already shown the message, so the caller gets just the result.
        return false;
    }
    return true;
}
