// The lists of the management plan as RTF documents.

#include "programs/Rendal13/dokumenty/SestavyRTF.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"
#include "programs/Rendal13/vypocet/VychovaAMZD.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "platform/canvas/ReportRows.h"
#include "platform/data/ErrorText.h"
#include "platform/office/Rtf.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QDir>

#include <functional>

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::office::RtfLines;

namespace {

// Font sizes of the lines in points: 10 for unit lines and most column heads, 14 for titles, 8 for
// rulings, remarks and the rows of the wider lists.
constexpr int Normalni = 10;
constexpr int Velke = 14;
constexpr int Male = 8;

// Trimmed so that padding stored in a field cannot push the text past its tab stop. Code that
// needs the text as stored calls r.text() directly, as the remarks and the group test of
// VytvorDuvTO do.
QString Pole(const ReportRow &r, const char *pole)
{
    return r.text(QString::fromLatin1(pole)).trimmed();
}

double Cislo(const ReportRow &r, const char *pole)
{
    return r.number(QString::fromLatin1(pole));
}

/// "%<sirka>.<desetinna>f" with the decimal comma.
QString F(double hodnota, int sirka, int desetinna)
{
    // The width is a minimum: rightJustified pads with spaces on the left and does not cut, so 3.5
    // with width 10 and 2 decimals becomes six spaces and "3,50", while a longer number runs past
    // the width.
    return platform::text::formatNumber(hodnota, desetinna).rightJustified(sirka);
}

/// "%<sirka>d".
QString D(qint64 hodnota, int sirka)
{
    return QString::number(hodnota).rightJustified(sirka);
}

/// The items, each after a tab.
QString PoTabulatorech(const QStringList &polozky)
{
    // The leading tab puts the first item at the first tab stop, not at the margin; rows built
    // with join() start at the margin instead. An empty item still writes its tab, which keeps the
    // items after it in their columns.
    QString radek;
    for (const QString &p : polozky)
        radek += u'\t' + p;
    return radek;
}

// The length counts characters, not points, so the drawn width depends on the character chosen:
// the dotted ruling of VytvorVychova needs 196 characters where the underscored ones take about
// 100.
void Cara(RtfLines &d, int delka, QChar znak = u'_')
{
    d.addLine(QString(delka, znak), Male, false);
}

void Prazdny(RtfLines &d, int velikost = Normalni)
{
    d.addLine(QString(), velikost, false);
}

/// The unit line of a list's head from the first row ("Platnost: " after
/// one or two tabs).
QString RadekLHC(const ReportRows &radky, bool sUradem)
{
    // The unit's data are taken from row 0 and hold for the whole list. An empty table gives an
    // empty line, so the list still gets its title and column heads.
    if (radky.rowCount() == 0)
        return {};
    const ReportRow r(radky, 0);
    if (sUradem)
        return Pole(r, "LHC_NAZ") + QStringLiteral("\tPlatnost: ") + Pole(r, "Platnost") + QStringLiteral("\tLesní úřad: ")
               + Pole(r, "Okr_nazev");
    return Pole(r, "LHC_NAZ") + QStringLiteral("\t\tPlatnost: ") + Pole(r, "Platnost");
}

/// A head of the afforestation and phenotype lists: the unit line, the
/// centred large bold title, then left-aligned 10 pt and an empty line.
void HlavickaSeznamu(RtfLines &d, const QString &radekLHC, const QString &titulek)
{
    // setParagraph applies to the lines added after it, hence the order: the centring is switched
    // on for the title alone and off again before the empty line. The callers then set the tab
    // stops of their own columns.
    d.setParagraph({}, 0);
    d.addLine(radekLHC, Normalni, false);
    d.setParagraph({}, 0, true);
    d.addLine(titulek, Velke, true);
    d.setParagraph({}, 0);
    Prazdny(d);
}

} // namespace

QString SouborDuvTO(bool neumistene)
{
    return neumistene ? QStringLiteral("SDuvTO_N.rtf") : QStringLiteral("SDuvTO.rtf");
}

// The index must be 0 to 3 and is not checked. The order is that of the titles and filters in
// VytvorZales, so a new kind has to be added in all three places and in the loop of
// UlozSestavyRTF.
QString SouborZales(int druh)
{
    const QString soubory[] = {QStringLiteral("SZales.rtf"), QStringLiteral("SHolina.rtf"),
                               QStringLiteral("SVyleps.rtf"), QStringLiteral("SZTezby.rtf")};
    return soubory[druh];
}

// Walks the rows once and writes a full head whenever the paragraph of the law differs from that
// of the row before. Rows of one paragraph must therefore be adjacent: the order A, A, B gives two
// heads, A, B, A gives three. An empty table gives a document without lines.
RtfLines VytvorDuvTO(const ReportRows &radky, bool neumistene)
{
    RtfLines d;
    QString paragraf;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        // The test for the first row is needed because paragraf starts empty: a first row with an
        // empty Paragraf would otherwise count as a continuation and get no head.
        if (i == 0 || r.text(u"Paragraf") != paragraf) {
            paragraf = r.text(u"Paragraf");
            if (i > 0)
                Prazdny(d);
            // The unit line has two stops of its own and is read from the current row, so each
            // group is headed by the data of its first row. The title below is centred without
            // stops, and the nine column stops come last because the group's rows use them too.
            d.setParagraph({200, 320}, 0);
            d.addLine(Pole(r, "LHC_NAZ") + QStringLiteral("\tPlatnost: ") + Pole(r, "Platnost")
                          + QStringLiteral("\tLesní úřad: ") + Pole(r, "Okr_nazev"),
                      Normalni, false);
            d.setParagraph({}, 0, true);
            d.addLine(QStringLiteral("Mýtní těžby vyžadující povolení orgánu státní správy lesů "), Velke, true, true);
            d.addLine(QStringLiteral("podle ") + paragraf.trimmed() + QStringLiteral(" lesního zákona"), Velke, true,
                      true);
            if (neumistene)
                d.addLine(QStringLiteral("  (včetně neumístěných těžeb)"), Normalni, false);
            d.setParagraph({10, 32, 54, 76, 160, 190, 260, 310, 360}, 0);
            d.addLine(PoTabulatorech({QStringLiteral("Odd"), QStringLiteral("Dil"), QStringLiteral("Por"),
                                      QStringLiteral("Skup"), QStringLiteral("Etáž"), QStringLiteral("HS"),
                                      QStringLiteral("věk"), QStringLiteral("důvod"), QStringLiteral("pl.těž.mýt")}),
                      Normalni, false);
            Cara(d, 100);
            Prazdny(d);
        }
        d.addLine(PoTabulatorech({Pole(r, "Odd"), Pole(r, "Dil"), Pole(r, "Por"), Pole(r, "Skup"), Pole(r, "Etaz"),
                                  Pole(r, "HS"), Pole(r, "VEK"), Pole(r, "DuvTO"), F(Cislo(r, "PlochTO"), 10, 2)}),
                  Normalni, false);
        // The remark goes under its row in the smaller size and is written as stored, without
        // trimming. It keeps the stops of the row, so it starts at the next stop after the word
        // before it.
        d.addLine(QStringLiteral("Důvod:\t") + r.text(u"Poznamka"), Male, false);
        Prazdny(d);
    }
    return d;
}

// Writes the head first and then just the rows that fail the comparison, so a table in which every
// storey meets its share gives a document with the heads alone.
RtfLines VytvorMelDr(const ReportRows &radky)
{
    RtfLines d;
    d.addLine(RadekLHC(radky, true), Normalni, false);
    d.setParagraph({}, 0, true);
    d.addLine(QStringLiteral("Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl"), Velke, true, true);
    d.addLine(QStringLiteral("mel. a zpev. dřevin dle přílohy č.3 vyhlášky č.83/1996 Sb."), Velke, true);
    d.setParagraph({30, 200, 320}, 0);
    d.addLine(QStringLiteral("\tOznačení\tSkutečná\tMeliorační a zpevňující dřev."), Normalni, false);
    d.setParagraph({10, 32, 54, 76, 190, 255, 290, 330, 390}, 0);
    d.addLine(PoTabulatorech({QStringLiteral("Odd"), QStringLiteral("Dil"), QStringLiteral("Por"),
                              QStringLiteral("Skup"), QStringLiteral("Etáž"), QStringLiteral("plocha etáže"),
                              QStringLiteral("HS"), QStringLiteral("LT"), QStringLiteral("% dle vyhl."),
                              QStringLiteral("% dle LHP")}),
              Normalni, false);
    Prazdny(d);
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        const double mzd = Cislo(r, "MZD");
        const double dleHS = Cislo(r, "MZDDleHS");
        // A zero or positive deviation means the share is met and the row is left out. The
        // unrounded percentages are passed, so the rounding for print below has no part in the
        // choice.
        if (OdchylkaMZD(mzd, dleHS) >= 0)
            continue;
        // The required share comes before the planned one, in the order of the last two heads.
        // Both are rounded before the conversion to an integer, which on its own would cut 29.7 to
        // 29.
        d.addLine(QStringList{Pole(r, "Odd"), Pole(r, "Dil"), Pole(r, "Por"), Pole(r, "Skup"), Pole(r, "Etaz"),
                              F(Cislo(r, "ETAZ_PS"), 10, 2), Pole(r, "HS"), Pole(r, "LT"),
                              D(qint64(platform::text::roundHalfEven(dleHS)), 8),
                              D(qint64(platform::text::roundHalfEven(mzd)), 8)}
                      .join(u'\t'),
                  Normalni, false);
        d.addLine(QStringLiteral("Důvod nedodržení:\t") + r.text(u"Poznamka"), Male, false);
        Prazdny(d);
    }
    return d;
}

// Adds up the columns while the rows are written, then prints the totals and the split into
// conifers and broadleaves. With no rows, the totals and both shares are zero.
RtfLines VytvorZalDr(const ReportRows &radky)
{
    RtfLines d;
    HlavickaSeznamu(d, RadekLHC(radky, false), QStringLiteral("Zalesnění po dřevinách"));
    d.setParagraph({10, 90, 180, 270, 360, 440}, 0);
    d.addLine(PoTabulatorech({QStringLiteral("Dřevina"), QStringLiteral("Holina [ha]"),
                              QStringLiteral("Vylepšení [ha]"), QStringLiteral("Z těžby [ha]"),
                              QStringLiteral("Celkem [ha]"), QStringLiteral("%")}),
              Normalni, false);
    Cara(d, 104);
    Prazdny(d);
    std::array<double, 5> soucty{};
    // Both sums take PlochCel, and each row goes to exactly one of them: to the conifers when Jehl
    // is true, otherwise to the broadleaves. Together they make the total area soucty[3].
    double jehlicnate = 0;
    double listnate = 0;
    // The position in this list is also the index in soucty: 0 to 3 are areas with two decimals, 4
    // is the percentage with one. The order must match the column heads.
    const char *const plochy[] = {"PlochHol", "PlochVyl", "PlochTez", "PlochCel", "ProcPloCel"};
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        QStringList pole{Pole(r, "DREV")};
        for (int k = 0; k < 5; ++k) {
            const double h = Cislo(r, plochy[k]);
            pole << (k < 4 ? F(h, 10, 2) : F(h, 5, 1));
            // The sum takes the unrounded value, so a total can differ from the sum of the printed
            // rows: three areas of 0.004 print as 0,00 each but total 0,01.
            soucty[std::size_t(k)] += h;
        }
        (r.value(u"Jehl").toBool() ? jehlicnate : listnate) += Cislo(r, "PlochCel");
        d.addLine(pole.join(u'\t'), Male, false);
    }
    Cara(d, 104);
    d.addLine(QStringList{QStringLiteral("Celkem"), F(soucty[0], 10, 2), F(soucty[1], 10, 2), F(soucty[2], 10, 2),
                          F(soucty[3], 10, 2), F(soucty[4], 5, 1)}
                  .join(u'\t'),
              Male, false);
    // The shares of the two groups are computed from the areas, not added from the percentages of
    // the rows: 30 ha of conifers in a total of 40 ha give 75,0. A zero total gives 0 instead of a
    // division by zero.
    const double celkem = soucty[3];
    for (const auto &[nazev, plocha] : {std::pair{QStringLiteral("Jehličnaté"), jehlicnate},
                                        std::pair{QStringLiteral("Listnaté"), listnate}})
        d.addLine(QStringLiteral("\t\t\t") + nazev + u'\t' + F(plocha, 10, 2) + u'\t'
                      + F(celkem > 0 ? plocha / celkem * 100 : 0, 5, 1),
                  Male, false);
    return d;
}

// One table serves four lists; druh picks the title and the filter and must be 0 to 3, as it
// indexes both arrays unchecked. The total at the end covers just the rows that pass the filter.
RtfLines VytvorZales(const ReportRows &radky, int druh)
{
    const QString titulky[] = {QStringLiteral("Plánované zalesnění"), QStringLiteral("Zalesnění holin"),
                               QStringLiteral("Plánované vylepšení"), QStringLiteral("Zalesnění z umístěné těžby")};
    // The filters test the code Zp_zal. Kinds 1 to 3 share no code, so a row is in at most one of
    // them; kind 0 takes every row, even one whose code none of the others accepts.
    const std::function<bool(int)> vybrane[] = {
        [](int) { return true; },
        [](int z) { return z == 1 || z == 4 || z == 6; },
        [](int z) { return z == 2; },
        [](int z) { return z == 3 || z == 5; },
    };
    // The old designation is shown for clear areas and beating up. The other two kinds keep its
    // column with an empty head and empty values, so all four lists use the same stops.
    const bool stareOzn = druh == 1 || druh == 2;
    RtfLines d;
    HlavickaSeznamu(d, RadekLHC(radky, false), titulky[druh]);
    QList<int> tabulatory{8, 30, 48, 70, 100, 170, 250, 350, 385, 420};
    d.setParagraph(tabulatory, 0);
    d.addLine(PoTabulatorech({QStringLiteral("Odd"), QStringLiteral("Dil"), QStringLiteral("Por"),
                              QStringLiteral("Skup"), stareOzn ? QStringLiteral("Staré ozn.") : QString(),
                              QStringLiteral("Druh zalesnění"), QStringLiteral("Plocha zalesnění"),
                              QStringLiteral("Dřevina"), QStringLiteral("v %"), QStringLiteral("ha")}),
              Normalni, false);
    Cara(d, 100);
    Prazdny(d);
    // The sixth stop moves from 170 to 200 for the rows, whose value there is a single short code
    // under a long head. The stops have to be set again after the change; the head above keeps
    // 170.
    tabulatory[5] = 200;
    d.setParagraph(tabulatory, 0);
    double celkem = 0;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        const int zpusob = int(Cislo(r, "Zp_zal"));
        if (!vybrane[druh](zpusob))
            continue;
        QStringList pole{Pole(r, "Odd"), Pole(r, "Dil"), Pole(r, "Por"), Pole(r, "Skup"),
                         stareOzn ? Pole(r, "StareOzn") : QString(), QString::number(zpusob)};
        // The table mixes two kinds of rows. One with PlochZal carries the whole area and is added
        // to the total; one where it is null carries a species with its percentage and area.
        // Adding the species areas as well would count the same ground twice.
        if (!r.value(u"PlochZal").isNull()) {
            const double plocha = Cislo(r, "PlochZal");
            pole << F(plocha, 10, 2);
            celkem += plocha;
        } else {
            // The empty item holds the place of the area column. The percentage is cut, not
            // rounded, so 33.9 prints as 33.
            pole << QString() << Pole(r, "Drev") << D(qint64(Cislo(r, "Procento")), 3) << F(Cislo(r, "PlochDrev"), 6, 2);
        }
        d.addLine(pole.join(u'\t'), Male, false);
    }
    Cara(d, 100);
    d.addLine(QStringLiteral("\t\t\t\t\tCelkem\t\t") + F(celkem, 10, 2), Male, false);
    return d;
}

// The stops, the heads and the values of a row are three parallel lists of 18 entries; a column
// added or removed has to change in all three. No totals are kept.
RtfLines VytvorGenKl(const ReportRows &radky)
{
    RtfLines d;
    HlavickaSeznamu(d, RadekLHC(radky, false), QStringLiteral("Fenotypově hodnotné porosty"));
    d.setParagraph({5, 29, 75, 103, 121, 139, 157, 205, 277, 305, 343, 369, 401, 435, 453, 483, 513, 549}, 0);
    d.addLine(PoTabulatorech({QStringLiteral("L.úřad"), QStringLiteral("Majetek"), QStringLiteral("lesObl"),
                              QStringLiteral("Odd"), QStringLiteral("Dil"), QStringLiteral("Por"),
                              QStringLiteral("Skup"), QStringLiteral("St.označení"), QStringLiteral("Dřev"),
                              QStringLiteral("Fenot.tř"), QStringLiteral("Věk"), QStringLiteral("Pl.Skup"),
                              QStringLiteral("Pl.dřev."), QStringLiteral("LVS"), QStringLiteral("LT"),
                              QStringLiteral("HS"), QStringLiteral("Zásoba"), QStringLiteral("OT")}),
              Male, false);
    Cara(d, 127);
    Prazdny(d, Male);
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        // All spaces are removed from Skup, inner ones too, so "12 a" becomes "12a", where Pole
        // would trim just the ends. The stock and the felling at the end of the row are cut to
        // whole numbers.
        d.addLine(PoTabulatorech({Pole(r, "Okres"), Pole(r, "Majetek"), Pole(r, "LesObl"), Pole(r, "Odd"),
                                  Pole(r, "Dil"), Pole(r, "Por"), r.text(u"Skup").remove(u' '), Pole(r, "StareOzn"),
                                  Pole(r, "Drev"), Pole(r, "GenKl"), Pole(r, "Vek"), F(Cislo(r, "Plocha"), 6, 2),
                                  F(Cislo(r, "PlDrev"), 6, 2), Pole(r, "LVS"), Pole(r, "LT"), Pole(r, "HospSoub"),
                                  D(qint64(Cislo(r, "ZasobaDrev")), 6), D(qint64(Cislo(r, "ObnTez")), 4)}),
                  Male, false);
    }
    return d;
}

// The unit name and validity come as arguments and not from the rows, so the head is complete even
// for an empty table. Each row is added to the sum of its compartment and to the grand total, and
// the compartment's sum is printed after its last row.
RtfLines VytvorVychova(const ReportRows &radky, const QString &nazevLHC, const QString &platnost)
{
    RtfLines d;
    HlavickaSeznamu(d, nazevLHC + QStringLiteral("\t\tPlatnost: ") + platnost,
                    QStringLiteral("Minimální plošný rozsah výchovy do 40 let"));
    d.setParagraph({10, 50, 80, 110, 160, 210, 260, 310, 360, 410}, 0);
    d.addLine(PoTabulatorech({QStringLiteral("Oddělení"), QStringLiteral("Dílec"), QStringLiteral("Porost"),
                              QStringLiteral("Porostní"), QStringLiteral("Etáž"), QStringLiteral("Plocha"),
                              QStringLiteral("Plocha"), QStringLiteral("Plocha"), QStringLiteral("Naléhavost"),
                              QStringLiteral("Počet")}),
              Male, false);
    // The second line of the column heads continues the first, for example "Plocha" above
    // "probírky". The empty items keep each word under its own column.
    d.addLine(PoTabulatorech({QString(), QString(), QString(), QStringLiteral("skupina"), QString(),
                              QStringLiteral("por.skup."), QStringLiteral("probírky"), QStringLiteral("prořezávky"),
                              QString(), QStringLiteral("zásahů")}),
              Male, false);
    Cara(d, 100);
    Prazdny(d, Male);
    const char *const plochy[] = {"PloPor", "Probir", "Prorez"};
    // Joins three sums in the order of plochy. A zero sum prints as 0,00 here, while in a row it
    // is left blank.
    const auto tri = [](const std::array<double, 3> &s) {
        return F(s[0], 6, 2) + u'\t' + F(s[1], 6, 2) + u'\t' + F(s[2], 6, 2);
    };
    std::array<double, 3> skupina{};
    std::array<double, 3> celkem{};
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        QStringList pole{Pole(r, "Oddel"), Pole(r, "Dilec"), Pole(r, "Porost"), Pole(r, "PorSk"), Pole(r, "Etaz")};
        for (int k = 0; k < 3; ++k) {
            const double h = Cislo(r, plochy[k]);
            // An area below 0.005 would print as 0,00 and is left blank instead; it is still added
            // to both sums.
            pole << (h < 0.005 ? QString() : F(h, 6, 2));
            skupina[std::size_t(k)] += h;
            celkem[std::size_t(k)] += h;
        }
        pole << Pole(r, "Naleh") << Pole(r, "PocZas");
        d.addLine(PoTabulatorech(pole), Male, false);
        // Groups are formed by POddel, while the row prints Oddel. The next row is looked at to
        // find the end of a group, so rows of one compartment must be adjacent: 101, 101, 102
        // gives sums after the second and the third row. The test of konec comes first, as there
        // is no row to read after the last.
        const QString oddeleni = Pole(r, "POddel");
        const bool konec = i + 1 == radky.rowCount();
        if (!konec && ReportRow(radky, i + 1).text(u"POddel").trimmed() == oddeleni)
            continue;
        Cara(d, 196, u'.');
        d.addLine(QStringLiteral("\tCelkem za oddělení:\t") + oddeleni + QStringLiteral("\t\t") + tri(skupina), Normalni,
                  false);
        Cara(d, 84);
        if (!konec)
            Prazdny(d, Male);
        // Cleared after printing so that the next compartment starts from zero; celkem keeps
        // running.
        skupina = {};
    }
    Cara(d, 98);
    d.addLine(QStringLiteral("\tCelkem :\t\t\t\t\t") + tri(celkem), Male, false);
    return d;
}

void UlozSestavyRTF(const RendalContext &kontext, const TUdajeSeznamu &lhc)
{
    const QDir slozka(kontext.PracovniSlozka);
    // Reads the table, builds the list and saves it. Both a failed save and an exception from
    // reading or building end in a message inside this function, which lets the calls below go on
    // with the next list.
    const auto uloz = [&](const QString &tabulka, const QString &razeni, const QString &soubor,
                          const std::function<RtfLines(const ReportRows &)> &vytvor) {
        try {
            if (!vytvor(RadkyPracovniTabulky(kontext, tabulka, razeni)).save(slozka.filePath(soubor)))
                platform::ui::interaction().error(QStringLiteral("Nepodařilo se uložení do souboru ")
                                                  + slozka.filePath(soubor));
        } catch (const std::exception &chyba) {
            platform::ui::interaction().error(platform::data::errorText(chyba));
        }
    };
    // An empty sort leaves the rows in the order of the table, which the lists grouped by
    // neighbouring rows rely on. Just the species list asks for an order of its own, by Kod.
    uloz(QStringLiteral("TBMelDr1.DB"), {}, QStringLiteral("SMelDr.rtf"), VytvorMelDr);
    for (const bool neumistene : {false, true})
        uloz(neumistene ? QStringLiteral("TBDuvTO_N.DB") : QStringLiteral("TBDuvTO.DB"), {}, SouborDuvTO(neumistene),
             [neumistene](const ReportRows &r) { return VytvorDuvTO(r, neumistene); });
    // The same table is read anew for each of the four kinds; the lists differ through the filter
    // in VytvorZales.
    for (int druh = 0; druh < 4; ++druh)
        uloz(QStringLiteral("TBHolina.DB"), {}, SouborZales(druh),
             [druh](const ReportRows &r) { return VytvorZales(r, druh); });
    uloz(QStringLiteral("TBZalDre.DB"), QStringLiteral("Kod"), QStringLiteral("SZalDr.rtf"), VytvorZalDr);
    uloz(QStringLiteral("TBGenKl.DB"), {}, QStringLiteral("SGenKl.rtf"), VytvorGenKl);
    uloz(QStringLiteral("TABVYCHO.DB"), {}, QStringLiteral("SVychova.rtf"),
         [&lhc](const ReportRows &r) { return VytvorVychova(r, lhc.nazevLHC, lhc.platnost); });
}
