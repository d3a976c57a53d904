#include "programs/Folivar15/reports/QRFormulare.h"

#include "platform/canvas/ReportRows.h"

// The summary report forms over the result tables: A4 portrait, margins
// 10 mm, "Arial CE" 10 pt unless given, titles 12 pt bold; every title band
// carries the unit's code and name and the plan's validity.

namespace qrformulare {

namespace {

/// The second line of a band.
constexpr double Radek2 = 5.5;

/// A group on the value of one field.
ReportGroup Skupina(const QString &pole)
{
    ReportGroup g;
    g.key = [pole](const ReportRow &r) { return r.value(pole); };
    g.header.height = 5;
    return g;
}

ReportGroup Skupina(std::function<QVariant(const ReportRow &)> klic)
{
    ReportGroup g;
    g.key = std::move(klic);
    g.header.height = 5;
    return g;
}

std::unique_ptr<BandReport> OddOrU()
{
    auto f = FormularSNadpisem(QStringLiteral("Oddělení po revírech"), 34, 18);
    f->columnHeader = Pas(8, {T("Správa", 32, C), T("Revír", 57, C), T("Oddělení", 74, C), T("Plocha", 95, C)});
    ReportGroup g = Skupina([](const ReportRow &r) { return r.number(u"Org_Ur1") * 100 + r.number(u"Org_ur2"); });
    g.footer = Pas(11, {T("Celkem za správu:", 4), P("Org_ur1", 36, C), T("Revír :", 49, C), P("Org_ur2", 61, C),
                        S("Plocha", 95, R, Maska2)});
    f->groups = {g};
    f->detail = Pas(7, {P("Org_ur1", 36, C), P("Org_ur2", 61, C), P("ODD", 78, C), P("PLOCHA", 95, R, Maska2)});
    f->summary = Pas(11, {T("Celkem za LHC:", 4), S("Plocha", 95, R, Maska2)});
    return f;
}

std::unique_ptr<BandReport> PorKtg()
{
    auto f = FormularSNadpisem(QStringLiteral("Porosty po kategoriích"), 34, 18);
    f->page.duplex = true;
    f->columnHeader =
        Pas(11, {T("Kategorie", 40), T("Oddělení,dílec,porost", 70), T("Plocha", 112, R), T("V překryvu", 140)});
    ReportGroup g = Skupina(QStringLiteral("Kateg"));
    g.footer = Pas(12, {T("Celkem za kategorii :", 2), P("Kateg", 42, C), S("Plocha", 112, R, Maska2),
                        S("Prekryv", 140, R, Maska2)});
    f->groups = {g};
    f->detail = Pas(7, {P("Kateg", 42, C), P("ODD", 74, L), P("DIL", 85, C), P("POR", 93, C),
                        P("Plocha", 112, R, Maska2), P("Prekryv", 140, R, Maska2)});
    return f;
}

std::unique_ptr<BandReport> PorKtgBzlJp()
{
    auto f = FormularSNadpisem(QStringLiteral("Porosty po kategoriích"), 34, 18);
    f->page.duplex = true;
    f->columnHeader = Pas(11, {T("Plocha [ha]", 76), T("V překryvu [ha]", 133), T("Kategorie", 34).at(Radek2),
                               T("Odd,díl,por", 53).at(Radek2), T("porostní", 76).at(Radek2),
                               T("bezl.", 94).at(Radek2), T("jiné p.", 106).at(Radek2), T("PUPFL", 118, R).at(Radek2),
                               T("porostní", 133).at(Radek2), T("bezl.", 148).at(Radek2),
                               T("jiné p.", 161).at(Radek2), T("PUPFL", 177).at(Radek2)});
    const struct
    {
        const char *pole;
        double x;
    } plochy[] = {{"PlochPor", 76},  {"PlochBzl", 89},  {"PlochJP", 102}, {"PlochPUPFL", 116},
                  {"PrekrPor", 133}, {"PrekrBzl", 147}, {"PrekrJp", 161}, {"PrekrPUPFL", 176}};
    ReportGroup g = Skupina(QStringLiteral("Kateg"));
    g.footer = Pas(12, {T("Celkem za kategorii :", 2), P("Kateg", 36, C)});
    f->detail = Pas(7, {P("Kateg", 36, C), P("ODD", 49, L), P("DIL", 57, C), P("POR", 66, C)});
    for (const auto &p : plochy) {
        f->detail.items.append(P(p.pole, p.x, R, Maska2));
        g.footer.items.append(S(p.pole, p.x, R, Maska2));
    }
    f->groups = {g};
    return f;
}

std::unique_ptr<BandReport> ProbEt()
{
    auto f = FormularSNadpisem(QStringLiteral("Prob. v etaz. "), 57, 16);
    f->columnHeader = Pas(11,
        {T("Odd.", 19), T("Dil.", 30), T("Porost", 38), T("Porostní skupina", 55), T("Etáž", 89),
            T("Pl.prořezávky", 104).named(LabelPlochy), T("Pl.por.skupiny", 131)});
    f->detail = Pas(7, {P("ODD", 19, L), P("DIL", 30, C), P("POR", 40, C), P("PSK", 51, C), P("ETAZ", 87, C),
                        P("PloPROB", 104, R, Maska2), P("PloPSK", 131, R, Maska2)});
    f->summary = Pas(11, {T("Celkem :", 15), S("PloProb", 104, R, Maska2), S("PloPSK", 131, R, Maska2)});
    return f;
}

std::unique_ptr<BandReport> KtgHS()
{
    auto f = FormularSNadpisem(QStringLiteral("Hospodářské soubory po kategoriích"), 28, 18);
    f->columnHeader = Pas(13, {T("Kategorie", 28), T("Hosp.soub.", 64), T("Odd.", 85), T("Dil.", 96), T("Por.", 104),
                               T("Skupina", 125), T("Etáž", 150), T("Parciál. plocha", 163)});
    ReportGroup g = Skupina([](const ReportRow &r) { return QVariant(r.text(u"KTG") + r.text(u"HS")); });
    g.footer = Pas(11, {T("Za kategorii:", 2), P("Ktg", 23, C), T("hosp.soub.", 46, C), P("HS", 66, C),
                        S("ETAZ_PP", 163, R, Maska2)});
    f->groups = {g};
    f->detail = Pas(7, {P("Ktg", 23, C), P("HS", 66, C), P("ODD", 83, C), P("DIL", 95, C), P("POR", 103, C),
                        P("PSK", 114, C), P("ETAZ", 148, C), P("ETAZ_PP", 163, R, Maska2)});
    return f;
}

std::unique_ptr<BandReport> VelTez()
{
    auto f =
        FormularSNadpisem(QStringLiteral("Por.skupiny a etáže nad 4 ha s těžebním procentem nad 50%  nebo mýtní těžbou "
                                         "nad 2 ha"),
            2, 18);
    f->columnHeader = Pas(13,
        {T("Odd.", 4), T("Dil.", 16), T("Por.", 23), T("Skupina", 44), T("Etáž", 70), T("věk", 84), T("% těžby", 92),
            T("pl.těžby dle %", 106), T("pl.navr.těžby ", 134), T("obj.navr.těžby", 161)});
    f->detail = Pas(7, {P("ODD", 2, C), P("DIL", 15, C), P("POR", 22, C), P("PSK", 34, C), P("ETAZ", 68, C),
                        P("VEK", 83, C), P("PROC_TEZ", 93, C), P("PL_PROC", 108, R, Maska2),
                        P("PL_TEZBY", 135, R, Maska2), P("OBJ_TEZBY", 165, C)});
    return f;
}

std::unique_ptr<BandReport> Zakm6()
{
    auto f =
        FormularSNadpisem(QStringLiteral("Por.skupiny a etáže mýtního věku se zakmeněním menší než 6 včetně"), 28, 18);
    f->columnHeader = Pas(13, {T("Hosp.soubor", 4), T("Odd.", 25), T("Dil.", 35), T("Por.", 42), T("Skupina", 61),
                               T("Etáž", 89), T("zakm.", 101), T("pl.skup.", 113), T("zasoba", 129),
                               T("pl.těžby", 144), T("obj.těžby", 161)});
    f->detail = Pas(7, {P("HS", 6, C), P("ODD", 23, C), P("DIL", 34, C), P("POR", 41, C), P("PSK", 53, C),
                        P("ETAZ", 87, C), P("ZAKM", 102, C), P("PSK_P", 112, R, Maska2), P("ZAS_CELK", 129, C),
                        P("PL_TEZBY", 144, R, Maska2), P("OBJ_TEZBY", 163, C)});
    return f;
}

std::unique_ptr<BandReport> HolXy()
{
    auto f = FormularSNadpisem(QStringLiteral("Holiny s indexem v,x,y,z"), 71, 18);
    f->columnHeader = Pas(10, {T("Odd.", 36), T("Dil.", 52), T("Por.", 61), T("Skupina", 87), T("Etáž", 119),
                               T("Parciál. plocha", 140)});
    f->detail = Pas(7, {P("ODD", 34, C), P("DIL", 51, C), P("POR", 60, C), P("PSK", 78, C), P("ETAZ", 116, C),
                        P("ETAZ_PP", 146, R, Maska2)});
    return f;
}

std::unique_ptr<BandReport> EtSt1()
{
    auto f = FormularSNadpisem(QStringLiteral("První věkový stupeň v etáži"), 71, 18);
    f->columnHeader = Pas(13, {T("Odd.", 19), T("Dil.", 33), T("Por.", 40), T("Skupina", 57), T("Etáž", 87),
                               T("Původní ozn.", 102), T("Plocha por.skupiny", 129), T("Sk. plocha etáže", 161)});
    f->detail = Pas(7, {P("ODD", 19, C), P("DIL", 32, C), P("POR", 39, C), P("PSK", 51, C), P("ETAZ", 85, C),
                        P("STARE_OZN", 102, L), P("PSK_P", 135, R, Maska2), P("ETAZ_PS", 162, R, Maska2)});
    f->summary =
        Pas(11, {T(" Celkem : ", 19), S("PSK_P", 135, R, Maska2), S("ETAZ_PS", 163, R, Maska2)});
    return f;
}

std::unique_ptr<BandReport> ZpZZas()
{
    auto f = FormularSNadpisem(QStringLiteral("Průměrkované a sorbelované por.skupiny "), 50, 18);
    f->columnHeader = Pas(13, {T("Způsob zjištění zásoby", 13), T("Odd.", 51), T("Dil.", 62), T("Por.", 72),
                               T("Skupina", 102), T("Etáž", 131), T("Plocha skupiny", 148)});
    ReportGroup g = Skupina(QStringLiteral("M_Z_ZASOBY"));
    g.footer = Pas(16, {T("Za způsob", 2), T("zjištění zásob :", 2).at(Radek2 + 1), P("M_Z_ZASOBY", 30, C),
                        S("PSK_P", 150, R, Maska2)});
    f->groups = {g};
    f->detail = Pas(7, {P("M_Z_ZASOBY", 30, C), P("ODD", 49, C), P("DIL", 61, C), P("POR", 71, C), P("PSK", 91, C),
                        P("ETAZ", 129, C), P("PSK_P", 150, R, Maska2)});
    return f;
}

std::unique_ptr<BandReport> Prirust()
{
    auto f = FormularSNadpisem(QStringLiteral("Přírůsty"), 87, 16, QStringLiteral("Arial"));
    f->columnHeader = Pas(11, {T("Kategorie", 33), T("Zvláštní statut:", 53), T("HS", 80),
                               T("Běžný přírůst", 93).named(LabelBeznyPrirust), T("PMP", 125).named(LabelPMP),
                               T("CPP", 151).named(LabelCPP), T("Průměrný věk", 166)});
    ReportGroup g = Skupina(
        [](const ReportRow &r) { return QVariant(r.text(u"KATEGORIE") + u' ' + r.text(u"ZVL_STAT")); });
    const QList<ReportItem> soucty{S("CBP", 93, R, Maska0), S("PMP", 117, R, Maska0), S("CPP", 143, R, Maska0)};
    g.footer = Pas(11, {T("Celkem za kategorii:", 0), P("KATEGORIE", 34, C), T("statut :", 49), P("ZVL_STAT", 61, C)});
    g.footer.items += soucty;
    f->groups = {g};
    f->detail = Pas(6, {P("KATEGORIE", 34, C), P("ZVL_STAT", 61, C), P("HS", 74, R, Maska0), P("CBP", 92, R, Maska0),
                        P("PMP", 118, R, Maska0), P("CPP", 143, R, Maska0), P("PrumVek", 168, R, Maska0)});
    f->summary = Pas(11, {T("Celkem za LHC:", 0)});
    f->summary.items += soucty;
    return f;
}

/// The felling-permission reports: one layout, three titles.
std::unique_ptr<BandReport> DuvTez(const QString &nadpis, int velikost, bool novaStrana)
{
    auto f = FormularSNadpisem(nadpis, 2, 20, {}, velikost);
    f->title.items.append(T(QString(), 3).named(LabelNeuvedeneHS).at(13));
    f->columnHeader = Pas(13, {T("Odd.", 4), T("Dil.", 16), T("Por.", 23), T("Skupina", 44), T("Etáž", 70),
                               T("věk", 84), T("HS", 92), T("Důvod", 106), T("pl.navr.těžby ", 134),
                               T("obj.navr.těžby", 161)});
    f->columnHeader.forceNewPage = novaStrana;
    f->detail = Pas(14, {P("ODD", 2, C), P("DIL", 15, C), P("POR", 22, C), P("PSK", 34, C), P("ETAZ", 68, C),
                         P("VEK", 83, C), P("HS", 93, C), P("DUVOD", 108, R, Maska2), P("PL_TEZBY", 135, R, Maska2),
                         P("OBJ_TEZBY", 165, C), T("Odůvod:", 2).at(8), P("DUVTXT", 16, C).wide(0).at(8)});
    return f;
}

std::unique_ptr<BandReport> ZasDrVek()
{
    auto f = FormularSNadpisem(
        QStringLiteral("Těžby dle drevin a věkových stupňů"), 46, 18, QStringLiteral("Arial"), 12, 114);
    f->columnHeader = Pas(13, {T("Dřevina", 15), T("Věkový stupeň", 30), T("Navržená těžba", 78),
                               T("Těžba dle procent", 140), T("m3", 74).at(Radek2),
                               T("průměrná tloušťka cm", 85).at(Radek2), T("m3", 138).at(Radek2),
                               T("průměrná tloušťka cm", 148).at(Radek2)});
    f->detail = Pas(8, {P("DREV", 15, C), P("VEK_ST", 36, C), P("TezSkut", 68, C), P("PrumTlou", 91, C),
                        P("TezProc", 131, C), P("PrumTlVyp", 155, C)});
    f->summary.height = 11;
    return f;
}

} // namespace

std::unique_ptr<BandReport> FormularVysledku(QStringView jmeno)
{
    using Tvurce = std::unique_ptr<BandReport> (*)();
    static const std::pair<const char*, Tvurce> formulare[] = {
        {"TQRFOddOrU", OddOrU},
        {"TQRFPorKtg", PorKtg},
        {"TQRFPorKtgBzlJp", PorKtgBzlJp},
        {"TQRFProbEt", ProbEt},
        {"TQRF_ktgHS", KtgHS},
        {"TQRFVelTez", VelTez},
        {"TQRF_Zakm6", Zakm6},
        {"TQRFHol_xy", HolXy},
        {"TQRF_EtSt1", EtSt1},
        {"TQRFZpZZas", ZpZZas},
        {"TQRF_Prirust", Prirust},
        {"TQRFDuvTez",
            [] {
                return DuvTez(QStringLiteral("Mýtní těžby vyžadující povolení orgánu státní správy lesů podle lesního "
                                             "zákona"),
                    12, true);
            }},
        {"TQRFDuvTezPod80",
            [] {
                return DuvTez(QStringLiteral("Mýtní těžby mladší 80-ti let vyžadující povolení orgánu státní správy "
                                             "lesů podle lesního zákona"),
                    11, false);
            }},
        {"TQRFDuvTez1Ha",
            [] {
                return DuvTez(QStringLiteral("Mýtní těžby větší než 1 ha vyžadující povolení orgánu státní správy lesů "
                                             "podle lesního zákona"),
                    11, false);
            }},
        {"TQRFZasDrVek", ZasDrVek},
    };
    for (const auto &[nazev, tvurce] : formulare)
        if (jmeno == QLatin1String(nazev))
            return tvurce();
    return nullptr;
}

} // namespace qrformulare
