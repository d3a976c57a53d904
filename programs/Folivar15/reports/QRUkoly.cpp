#include "programs/Folivar15/reports/QRFormulare.h"

#include "platform/canvas/ReportRows.h"

// The plan-task lists: A4 landscape, margins 10 mm, "Arial" 10 pt, ruled as a
// form. No title band: the 37 mm column header on every page carries the
// unit, the validity, the title and the current row's administration and
// district. Each stand takes three lines between dotted rules; the ten year
// columns under "Provedeno v roce" and "Suma" are left empty for the user.

namespace qrformulare {

namespace {

/// The lines of a heading and of a stand.
constexpr double Nadpis1 = 18, Nadpis2 = 22, Nadpis3 = 26;
constexpr double Radek2 = 9.7, Radek3 = 18.3;

/// What sets the three lists apart.
struct TVzorUkolu
{
    double lhc;
    /// "Správa :" and the administration's number after it.
    double popisekSpravy;
    double sprava;
    double platnost;
    /// The title's box: its left edge and width (0: as wide as the text).
    double nadpis;
    double sirkaNadpisu;
    QList<ReportItem> nadpisy;
    QList<ReportItem> radek;
    /// The label of the second line and its position.
    const char *druhyRadek;
    double popisky;
    /// The footers' sums of area and volume.
    double soucetPlochy;
    double soucetObjemu;
    QList<double> roky;
    double suma;
    QList<double> pravitka;
};

ReportItem Mala(const QString &text, double x, double y)
{
    return T(text, x).withFont(Font(QStringLiteral("Arial"), 8)).at(y);
}

/// A field boxed `sirka` mm wide.
ReportItem Pole(const QString &pole, double x, ItemAlign align, double sirka, const QString &maska = {})
{
    return P(pole, x, align, maska).wide(sirka);
}

std::unique_ptr<BandReport> Seznam(const TVzorUkolu &vzor, const QString &nazev)
{
    auto f = std::make_unique<BandReport>();
    f->page.landscape = true;
    f->font = Font(QStringLiteral("Arial"), 10);
    f->ruleWidth = 3 * 25.4 / 96;
    ReportBand &hlava = f->columnHeader;
    hlava.height = 37;
    hlava.items = {T(QStringLiteral("LHC"), vzor.lhc).named(LabelLHC),
                   T(QStringLiteral("Platnost:"), vzor.platnost).named(LabelPlatnost),
                   T(nazev, vzor.nadpis, vzor.sirkaNadpisu > 0 ? C : L)
                       .wide(vzor.sirkaNadpisu)
                       .named(LabelNazev)
                       .withFont(Font(QStringLiteral("MS Sans Serif"), 12, FontStyle::Bold)),
                   T(QStringLiteral("Správa :"), vzor.popisekSpravy).at(8),
                   Pole(QStringLiteral("SPRAVA"), vzor.sprava, R, 6).at(8),
                   T(QStringLiteral("Revír :"), 69).at(8),
                   Pole(QStringLiteral("REVIR"), 81, R, 6).at(8),
                   T(QStringLiteral("Provedeno v roce"), 185)
                       .withFont(Font(QStringLiteral("Arial"), 10, FontStyle::Bold))
                       .at(13),
                   T(QStringLiteral("Suma"), vzor.suma).at(Nadpis2)};
    for (int i = 0; i < vzor.roky.size(); ++i)
        hlava.items.append(T(QString(), vzor.roky[i]).named(LabelRoku(i + 1)).at(Nadpis2));
    hlava.items += vzor.nadpisy;
    hlava.verticalRules = vzor.pravitka;

    f->detail.height = 26;
    f->detail.items = vzor.radek;
    f->detail.items += {T(QString::fromUtf8(vzor.druhyRadek), vzor.popisky).at(Radek2),
                        T(QStringLiteral("Celkem :"), vzor.popisky).at(Radek3)};
    f->detail.verticalRules = vzor.pravitka;
    f->detail.dottedRules = {Radek2 - 1, Radek3 - 1};

    const auto paticka = [&](const QString &text) {
        ReportBand pas = Pas(9, {T(text, 14), S(QStringLiteral("PLOCHA_TEZ"), vzor.soucetPlochy, L, Maska2),
                                 S(QStringLiteral("OBJEM_TEZ"), vzor.soucetObjemu, L)});
        pas.verticalRules = vzor.pravitka;
        return pas;
    };
    // Designed with its header switched off; the footer closes each district.
    ReportGroup revir;
    revir.key = [](const ReportRow &r) { return r.number(u"SPRAVA") * 1000 + r.number(u"REVIR"); };
    revir.header.height = 5;
    revir.header.enabled = false;
    revir.footer = paticka(QStringLiteral("Celkem za revír :"));
    f->groups = {revir};
    f->pageFooter = paticka(QStringLiteral("Celkem za stránku:"));
    return f;
}

QList<double> Pravitka(std::initializer_list<double> sloupce, const QList<double> &roky, double suma, double konec)
{
    QList<double> x(sloupce);
    for (double rok : roky)
        x.append(rok - 2);
    x << suma - 1 << konec;
    return x;
}

/// The heading lines common to the lists.
QList<ReportItem> Nadpisy(double zasoba, double predpis, double ha, double m3, double naleh)
{
    return {Mala(QStringLiteral("Porost"), 20, Nadpis1),     Mala(QStringLiteral("Věk"), 40, Nadpis1),
            Mala(QStringLiteral("Plocha"), 50, Nadpis1),     Mala(QStringLiteral("( ha )"), 50, Nadpis2),
            Mala(QStringLiteral("Zásoba"), zasoba, Nadpis1), Mala(QStringLiteral("celková"), zasoba, Nadpis2),
            Mala(QStringLiteral("( m3 )"), zasoba, Nadpis3), Mala(QStringLiteral("Předpis"), predpis, Nadpis1),
            Mala(QStringLiteral("ha"), ha, Nadpis2),         Mala(QStringLiteral("m3"), m3, Nadpis2),
            Mala(QStringLiteral("Nalé-"), naleh, Nadpis1),   Mala(QStringLiteral("ha-"), naleh, Nadpis2),
            Mala(QStringLiteral("vost"), naleh, Nadpis3)};
}

/// The designation and age of a stand, as every list starts its row.
QList<ReportItem> Oznaceni()
{
    return {Pole(QStringLiteral("ODD"), 11, R, 6),  Pole(QStringLiteral("DIL"), 19, R, 2.5),
            Pole(QStringLiteral("POR"), 22, R, 2.5), Pole(QStringLiteral("ETAZ"), 26, C, 5),
            Pole(QStringLiteral("VEK"), 40, C, 6),   Pole(QStringLiteral("PSK_P"), 49, R, 7, Maska2)};
}

const QList<double> RokyTezby{125, 139, 153, 167, 181, 195, 209, 223, 237, 251};
const QList<double> RokyNebrik{124, 135, 146, 158, 169, 180, 192, 203, 215, 226};

std::unique_ptr<BandReport> UkoTez()
{
    TVzorUkolu vzor{25, 25, 39, 213, 121, 0, Nadpisy(74, 96, 89, 104, 114), Oznaceni(), "MN:", 65, 85, 101,
                    RokyTezby, 264, Pravitka({0, 38, 48, 57, 72, 87, 112}, RokyTezby, 264, 277)};
    vzor.nadpisy += {Mala(QStringLiteral("Model."), 62, Nadpis1), Mala(QStringLiteral("těžba"), 62, Nadpis2),
                     Mala(QStringLiteral("( %)"), 62, Nadpis3)};
    vzor.radek += {Pole(QStringLiteral("PROC_HS"), 62, C, 8), Pole(QStringLiteral("ZAS_CEL"), 73, R, 12),
                   Pole(QStringLiteral("PLOCHA_TEZ"), 85, R, 10, Maska2), Pole(QStringLiteral("OBJEM_TEZ"), 100, R, 9),
                   Pole(QStringLiteral("NALEHAVOST"), 114, C, 6)};
    return Seznam(vzor, QStringLiteral("Výpis úkolů LHP - obnovní těžba"));
}

/// The tending lists: with the urgency and the repetitions, without the
/// felling model.
TVzorUkolu Vychova(double platnost, const QList<double> &roky, double suma, double konec, const char *druhyRadek)
{
    TVzorUkolu vzor{24, 10, 24, platnost, 0, 277, Nadpisy(62, 85, 79, 94, 104), Oznaceni(), druhyRadek, 54, 75, 90,
                    roky, suma, Pravitka({0, 38, 48, 60, 77, 102, 112}, roky, suma, konec)};
    vzor.nadpisy += {Mala(QStringLiteral("Ná-"), 113, Nadpis1), Mala(QStringLiteral("sob-"), 113, Nadpis2),
                     Mala(QStringLiteral("nost"), 113, Nadpis3)};
    vzor.radek += {Pole(QStringLiteral("ZAS_CEL"), 62, R, 12), Pole(QStringLiteral("PLOCHA_TEZ"), 75, R, 10, Maska2),
                   Pole(QStringLiteral("OBJEM_TEZ"), 89, R, 9), Pole(QStringLiteral("NALEHAVOST"), 104, C, 6),
                   Pole(QStringLiteral("NASOBNOST"), 113, C, 6)};
    return vzor;
}

std::unique_ptr<BandReport> UkoVych()
{
    return Seznam(Vychova(213, RokyTezby, 264, 277, "PN:"), QStringLiteral("Výpis úkolů LHP - výchova "));
}

std::unique_ptr<BandReport> UkVyNec()
{
    TVzorUkolu vzor = Vychova(179, RokyNebrik, 237, 250, "Nahodilá:");
    vzor.radek.append(P(QStringLiteral("ZASAH"), 15, C).wide(0));
    return Seznam(vzor, QStringLiteral("Výpis úkolů LHP - výchova Nebrik"));
}

} // namespace

std::unique_ptr<BandReport> FormularUkolu(QStringView jmeno)
{
    if (jmeno == u"TQRFUkoTez")
        return UkoTez();
    if (jmeno == u"TQRFUkoVych")
        return UkoVych();
    if (jmeno == u"TQRFUkVyNec")
        return UkVyNec();
    return nullptr;
}

} // namespace qrformulare
