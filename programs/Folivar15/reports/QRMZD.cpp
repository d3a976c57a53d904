#include "programs/Folivar15/reports/QRFormulare.h"

// The reports over the management-set tables: A4 portrait, margins 10 mm,
// "Arial CE" 10 pt ("MS Sans Serif" in TQRF_MZDHS), a title band with the
// unit at 6 mm and the validity at 130 mm.

namespace qrformulare {

namespace {

constexpr double Radek2 = 5.5;

std::unique_ptr<BandReport> MZD()
{
    auto f = FormularSNadpisem(QStringLiteral("Přehledová tabulka průměrného % MZD po hospodářských souborech"), 6, 18);
    f->columnHeader =
        Pas(13, {T("Hospodářský", 2), T("soubor", 2).at(Radek2), T("Podíl MZD stanovený vyhláškou", 30),
                 T("%", 42).at(Radek2), T("ha", 64).at(Radek2), T("Podíl MZD v LHP", 85), T("%", 89).at(Radek2),
                 T("ha", 106).at(Radek2), T("Plocha těžby ", 125), T("dle těžebních %", 125).at(Radek2),
                 T("Celková plocha ", 159), T("hosp.souboru", 159).at(Radek2)});
    f->detail = Pas(7, {P("HS", 4, C), P("PrcVyhl", 31, R, Maska2), P("SumPrcVyhl", 53, R, Maska2),
                        P("PrcLHP", 76, R, Maska2), P("SumPrcLHP", 95, R, Maska2), P("PloTezProc", 125, R, Maska2),
                        P("SumPlocha", 157, R, Maska2)});
    const auto podil = [](const char *pole, double x) {
        return platform::canvas::sumRatioItem(pole, QStringLiteral("PloTezProc"), x, R, Maska2).wide(12);
    };
    f->summary = Pas(11, {T("Celkem:", 6).withFont(Font(f->font.name, 10, FontStyle::Bold)),
                          podil("SumPrcVyhl", 30), S("SumPrcVyhl", 49, R, Maska2), podil("SumPrcLHP", 78),
                          S("SumPrcLHP", 95, R, Maska2), S("PloTezProc", 125, R, Maska2),
                          S("SumPlocha", 157, R, Maska2)});
    return f;
}

std::unique_ptr<BandReport> MZDHS()
{
    auto f = FormularSNadpisem(QStringLiteral("Procenta melioračních a zpevňujících dřevin dle hospodářských "
                                              "souborů a lesních typů"),
                               2, 18, QStringLiteral("MS Sans Serif"));
    f->columnHeader = Pas(13, {T("Hosp.", 3), T("soubor", 3).at(Radek2), T("Meliorační a zpevňující dřeviny", 22),
                               T("Min. %", 18).at(Radek2), T("Zkratka povolené mel. dřev.", 33).at(Radek2),
                               T("Lesní typ", 131)});
    f->detail = Pas(7, {P("Cislo_HS", 2, L), P("MZD", 19, L), T("%", 27)});
    const double druhy[] = {33, 42, 52, 61, 71, 80, 90, 100, 110, 120};
    for (int i = 0; i < 10; ++i)
        f->detail.items.append(P(QStringLiteral("Mel_dr%1").arg(i + 1), druhy[i], C));
    f->detail.items.append(P("LT", 131, L));
    return f;
}

std::unique_ptr<BandReport> HS()
{
    auto f = FormularSNadpisem(QStringLiteral("Nastavení hospodářských souborů dle základního rozhodnutí"), 13, 18);
    f->page.duplex = true;
    f->columnHeader = Pas(13, {T("Hospod.", 2), T("soubor", 2).at(Radek2), T("Obmýtí", 19), T("Obnovní", 32),
                               T("doba", 32).at(Radek2), T("Počátek", 48), T("obnovy", 48).at(Radek2),
                               T("Počátek", 61), T("prořez.", 61).at(Radek2), T("Počátek", 76),
                               T("mýt.klidu", 76).at(Radek2), T("Popis", 95),
                               T("hospodářského souboru ", 95).at(Radek2)});
    f->detail = Pas(7, {P("CISLO_HS", 2, C), P("OBMYTI", 19, C), P("OBN_DOBA", 32, C), P("POC_OBNOVY", 47, C),
                        P("POC_PROR", 64, C), P("POC_MYTKLID", 76, C), P("NAZEV_HS", 89, C).wide(0)});
    return f;
}

std::unique_ptr<BandReport> KtgPor()
{
    auto f = FormularSNadpisem(QStringLiteral("Kategorie porostů včetně překryvů"), 21, 18);
    f->columnHeader =
        Pas(10, {T("Odd.", 21), T("díl.", 36), T("por.", 47), T("Org.úroveň", 66), T("Kategorie", 87)});
    f->detail = Pas(7, {P("ODD", 21, C), P("DIL", 34, C), P("POR", 43, C), P("Org_uroven2", 66, C),
                        P("KATEGORIE", 87, C)});
    return f;
}

} // namespace

std::unique_ptr<BandReport> FormularMZD(QStringView jmeno)
{
    if (jmeno == u"TQRF_MZD")
        return MZD();
    if (jmeno == u"TQRF_MZDHS")
        return MZDHS();
    if (jmeno == u"TQRF_HS")
        return HS();
    if (jmeno == u"TQRFKtgPor")
        return KtgPor();
    return nullptr;
}

} // namespace qrformulare
