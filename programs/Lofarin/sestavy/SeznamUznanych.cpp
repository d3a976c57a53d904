#include "programs/Lofarin/sestavy/SeznamUznanych.h"

#include "programs/Lofarin/vypocet/TGENKL.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/text/CzechFormat.h"

#include <array>

namespace {

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::FontStyles;
using platform::canvas::ReportRow;
using platform::canvas::TOMira;
using platform::canvas::TSestCanvas;

/// The edges of the twelve columns, in inches.
constexpr std::array<double, 13> Hrany{0.5, 1.25, 2.15, 2.65, 3.15, 3.5, 4.2, 4.8, 5.2, 5.6, 6.1, 6.9, 7.7};
constexpr double ZacatekBloku = 21.5;
constexpr double KonecBloku = 29.5;
constexpr double PrvniRadek = 30;
constexpr double KonecRadku = 68;
constexpr platform::canvas::Color Stribrna = 0xC0C0C0;

struct TNadpis
{
    double X1, X2, Y;
    const char *Text;
};

/// The column headings, centred between their edges at lines below the
/// start of the block.
constexpr TNadpis Nadpisy[] = {
    {0.5, 2.15, 1, "Označení porostní skupiny"}, {0.5, 1.25, 4.5, "staré"}, {1.25, 2.15, 4.5, "nové"},
    {2.15, 2.65, 0.5, "Fenotyp"}, {2.15, 2.65, 1.8, "Kate-"}, {2.15, 2.65, 3, "gorie"}, {2.15, 2.65, 4.5, "(AB)"},
    {2.65, 3.15, 1, "Dřevina"}, {3.15, 3.5, 1, "Věk"},
    {3.5, 4.2, 0.5, "Plocha"}, {3.5, 4.2, 1.5, "porostní"}, {3.5, 4.2, 2.5, "skupiny"}, {3.5, 4.2, 3.5, "(ha)"},
    {4.2, 4.8, 0.5, "Plocha"}, {4.2, 4.8, 2, "dřeviny"}, {4.2, 4.8, 3.5, "(ha)"},
    {4.8, 5.2, 0.5, "Lesní"}, {4.8, 5.2, 2, "veg."}, {4.8, 5.2, 3.5, "stup."},
    {5.2, 5.6, 0.5, "Hosp."}, {5.2, 5.6, 2, "soub."},
    {5.6, 6.1, 0.5, "Porostní"}, {5.6, 6.1, 2, "zásoba"}, {5.6, 6.1, 3.5, "dřeviny"},
    {6.1, 7.7, 0.5, "Návrh výše obnovní těžby"}, {6.1, 7.7, 1.5, "dřeviny v m3"},
    {6.1, 6.9, 2.5, "buď"}, {6.1, 6.9, 4.5, "m3"},
    {6.9, 7.7, 2.5, "nebo"}, {6.9, 7.7, 4, "% ze"}, {6.9, 7.7, 5, "zásoby"},
};

struct TCara
{
    double X1, Y1, X2, Y2;
};

/// The ruling of the column block, at lines below its start.
constexpr TCara Cary[] = {
    {2.15, 0, 2.15, 8}, {1.25, 3.5, 1.25, 8}, {6.9, 3.7, 6.9, 8},
    {2.65, 0, 2.65, 8}, {3.15, 0, 3.15, 8},   {3.5, 0, 3.5, 8},   {4.2, 0, 4.2, 8},  {4.8, 0, 4.8, 8},
    {5.2, 0, 5.2, 8},   {5.6, 0, 5.6, 8},     {6.1, 0, 6.1, 8},
    {0.5, 3.5, 2.15, 3.5}, {6.1, 3.7, 7.7, 3.7}, {0.5, 6.5, 7.7, 6.5},
};

struct TPopisek
{
    double Y;
    const char *Popisek;
    const char *Pole;
};

/// The labels at 0.6 and their values at 1.9 below the office line.
constexpr TPopisek Popisky[] = {
    {12.5, "Vlastník lesa:", "MAJ_NAZ"},
    {14, "LHC (Název):", "LHC_NAZEV"},
    {15.5, "Nájemce lesa:", "NAJEMCE"},
    {17, "Návrh zpracoval:", "LHP_ZORVAN"},
    {18.5, "Přírodní lesní oblast:", "L_OBL_Naz"},
};

void Pismo(Canvas &canvas, int body, FontStyles styl = {})
{
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(body);
    canvas.setFontStyle(styl);
}

void Text(Canvas &canvas, const TOMira &mira, double x, double y, const QString &text)
{
    canvas.textOut(mira.XPalce(x), mira.YRadky(y), text);
}

void Vpravo(Canvas &canvas, const TOMira &mira, double x, double y, const QString &text)
{
    platform::canvas::TextVpravo(canvas, mira.XPalce(x), mira.YRadky(y), text);
}

void NaStred(Canvas &canvas, const TOMira &mira, double x1, double x2, double y, const QString &text)
{
    platform::canvas::TextNaStred(canvas, mira.XPalce(x1), mira.XPalce(x2), mira.YRadky(y), text);
}

void Cara(Canvas &canvas, const TOMira &mira, double x1, double y1, double x2, double y2)
{
    canvas.moveTo(mira.XPalce(x1), mira.YRadky(y1));
    canvas.lineTo(mira.XPalce(x2), mira.YRadky(y2));
}

void Svisle(Canvas &canvas, const TOMira &mira, double y1, double y2)
{
    for (const double x : Hrany)
        Cara(canvas, mira, x, y1, x, y2);
}

/// A number as the list writes it unformatted: up to 15 significant
/// digits and a decimal comma.
QString CisloText(double cislo)
{
    return QString::number(cislo, 'g', 15).replace(u'.', u',');
}

QString Plocha(const ReportRow &radek, const char *pole)
{
    return platform::text::formatNumber(radek.number(QString::fromLatin1(pole)), 2);
}

QString PoleText(const ReportRow &radek, const char *pole)
{
    return radek.text(QString::fromLatin1(pole));
}

/// One row of the list at line y.
void KresliRadek(Canvas &canvas, const TOMira &mira, const ReportRow &radek, double y)
{
    Text(canvas, mira, 0.55, y, PoleText(radek, "Stary_Kod"));
    QString nove = PoleText(radek, "ODD") + PoleText(radek, "DIL") + PoleText(radek, "POR") + PoleText(radek, "PSK");
    nove.remove(u' ');
    Text(canvas, mira, 1.3, y, nove);
    NaStred(canvas, mira, 2.15, 2.65, y, PoleText(radek, "Fenotyp"));
    NaStred(canvas, mira, 2.65, 3.15, y, PoleText(radek, "DR_ZKR"));
    Vpravo(canvas, mira, 3.45, y, PoleText(radek, "VEK"));
    Vpravo(canvas, mira, 4.1, y, Plocha(radek, "PSK_P"));
    Vpravo(canvas, mira, 4.7, y, Plocha(radek, "Plocha"));
    NaStred(canvas, mira, 4.8, 5.2, y, PoleText(radek, "LVS"));
    Vpravo(canvas, mira, 5.55, y, PoleText(radek, "HS"));
    Vpravo(canvas, mira, 6.05, y, CisloText(radek.number(u"DR_ZAS_CEL")));
    const QString procento = CisloText(radek.number(u"TO_PROC"));
    const QString tezba = CisloText(radek.number(u"DR_TO"));
    if (radek.value(u"MODEL").toBool()) {
        if (procento != u"0")
            Vpravo(canvas, mira, 7.5, y, procento);
    } else if (tezba != u"0") {
        Vpravo(canvas, mira, 6.7, y, tezba);
    }
    Svisle(canvas, mira, y - 0.2, y + 1.3);
    Cara(canvas, mira, 0.5, y + 1.3, 7.7, y + 1.3);
}

} // namespace

QStringList PoradiUznanych()
{
    return {QStringLiteral("LHC_KOD"), QStringLiteral("OKRES"), QStringLiteral("LES_OBL"), QStringLiteral("NAJEMCE"),
            QStringLiteral("ODD"),     QStringLiteral("DIL"),   QStringLiteral("POR"),     QStringLiteral("PSK"),
            QStringLiteral("ETAZ")};
}

platform::canvas::ReportRows RadkyUznanych(platform::data::Database &tabulky)
{
    const std::unique_ptr<platform::data::Table> tabulka = tabulky.openTable(SouborTGENKL);
    QStringList pole;
    for (const platform::data::FieldDef &f : tabulka->fields())
        pole.append(f.name);
    QList<platform::data::OrderBy> poradi;
    for (const QString &p : PoradiUznanych())
        poradi.append({p});
    return {pole, platform::data::select(*tabulka, pole, {}, poradi)};
}

void KresliHlavicku(TSestCanvas &sestava, Canvas &canvas, const QDate &dnes)
{
    Pismo(canvas, 10);
    TOMira &mira = sestava.Mira();
    mira = TOMira();
    mira.NastavPodleCanvasu(canvas);
    const ReportRow radek = sestava.AktualniRadek();

    Pismo(canvas, 14, FontStyles(FontStyle::Bold) | FontStyle::Underline);
    Text(canvas, mira, 0.9, 7, QStringLiteral("Seznam porostů navržených k uznání ke sklizni osiva lesních dřevin"));
    Pismo(canvas, 10, FontStyle::Bold);
    Text(canvas, mira, 0.6, 11, QStringLiteral("Lesní úřad:"));
    Text(canvas, mira, 1.9, 11, PoleText(radek, "Okr_Nazev"));
    Pismo(canvas, 10, FontStyle::Italic);
    Text(canvas, mira, 6.3, 11, QStringLiteral("Stránka číslo"));
    platform::canvas::TextVpravo(canvas, mira.XPalce(7.4) + canvas.textWidth(QStringLiteral("0000")), mira.YRadky(11),
                                 QStringLiteral("%1").arg(sestava.CisloStranky(), 4));
    Pismo(canvas, 10);
    for (const TPopisek &p : Popisky) {
        Text(canvas, mira, 0.6, p.Y, QString::fromUtf8(p.Popisek));
        Text(canvas, mira, 1.9, p.Y, PoleText(radek, p.Pole));
    }
    Text(canvas, mira, 6.3, 17, QStringLiteral("Dne:"));
    Text(canvas, mira, 6.8, 17, platform::text::formatDate(dnes));
    Text(canvas, mira, 6.3, 18.5, QStringLiteral("Číslo:"));
    Text(canvas, mira, 6.8, 18.5, PoleText(radek, "LES_OBL"));

    Pismo(canvas, 10, FontStyle::Bold);
    Text(canvas, mira, 0.6, 72, QStringLiteral("Poznámka k vyplnění: "));
    Pismo(canvas, 10);
    Text(canvas, mira, 2.15, 72,
         QStringLiteral("sl. 2-12 jsou údaje o porostech platné pro nový LHP,")
             + QStringLiteral(" sl. 10-12 se vyplňuje jen tehdy, použije-li"));
    Text(canvas, mira, 0.6, 73.5, QStringLiteral("se místo ochranné lhůty alternativa omezení výše mýtní úmyslné těžby"));
    Text(canvas, mira, 0.6, 75, QStringLiteral("Obdrží:  1 x vlastník zdroje"));
    Text(canvas, mira, 2.8, 75, QStringLiteral("1 x orgán státní správy lesů"));
    Text(canvas, mira, 4.8, 75, QStringLiteral("1 x VÚLHM VS Uherské Hradiště"));

    const platform::canvas::Brush stetec = canvas.brush();
    canvas.setBrushColor(Stribrna);
    canvas.rectangle(mira.XPalce(0.5), mira.YRadky(ZacatekBloku), mira.XPalce(7.7), mira.YRadky(KonecBloku));
    canvas.setBrush(stetec);
    for (const TNadpis &n : Nadpisy)
        NaStred(canvas, mira, n.X1, n.X2, ZacatekBloku + n.Y, QString::fromUtf8(n.Text));
    for (int sloupec = 0; sloupec + 1 < int(Hrany.size()); ++sloupec)
        NaStred(canvas, mira, Hrany.at(size_t(sloupec)), Hrany.at(size_t(sloupec) + 1), ZacatekBloku + 6.7,
                QString::number(sloupec + 1));
    for (const TCara &c : Cary)
        Cara(canvas, mira, c.X1, ZacatekBloku + c.Y1, c.X2, ZacatekBloku + c.Y2);
}

void KresliRadky(TSestCanvas &sestava, Canvas &canvas)
{
    const TOMira &mira = sestava.Mira();
    Svisle(canvas, mira, KonecBloku, PrvniRadek);
    for (double y = PrvniRadek; !sestava.JeKonecRadku(); y += 1.5) {
        const ReportRow radek = sestava.AktualniRadek();
        KresliRadek(canvas, mira, radek, y);
        const QString urad = radek.text(u"Okr_Nazev");
        sestava.DalsiRadek();
        if (sestava.JeKonecRadku() || sestava.AktualniRadek().text(u"Okr_Nazev") != urad || y + 1.5 > KonecRadku)
            break;
    }
    if (sestava.JeKonecRadku())
        sestava.NastavKonecDat();
}

std::unique_ptr<TSestCanvas> SeznamUznanych(platform::canvas::ReportRows radky, const QDate &dnes)
{
    auto sestava = std::make_unique<TSestCanvas>(
        NazevSeznamuUznanych, std::move(radky), false,
        [dnes](TSestCanvas &s, Canvas &c) { KresliHlavicku(s, c, dnes); }, &KresliRadky);
    sestava->Strankuj();
    return sestava;
}
