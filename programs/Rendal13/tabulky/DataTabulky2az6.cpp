/*
 * Describes the pages of the data windows of tables 2 to 6 and hands them to OtevriDataTabulky,
 * which checks, opens and captions the window. The openers start from Strana, which turns a list
 * of fields and decimals into a page, and add fonts, filters or further columns. Table 6 also has
 * its totals computed here, from the same list of fields its window shows.
 */
#include "programs/Rendal13/tabulky/DataTabulky2az6.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/tabulky/DataTabulek.h"
#include "programs/Rendal13/tabulky/StrankyTabulek.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Record.h"
#include "platform/data/Session.h"

namespace {

// The shown fields in their order with their decimals (-1: a text or code).
// The grids' fonts are those of the old forms; "Arial" stands for their
// Central European cut "Arial CE", which a Unicode font needs no more.
TStranaDat Strana(const QString &popisek, const QString &tabulka,
                  std::initializer_list<std::pair<const char *, int>> pole)
{
    TStranaDat strana;
    strana.Popisek = popisek;
    strana.Tabulka = tabulka;
    for (const auto &[jmeno, desetin] : pole) {
        strana.Sloupce.append(QString::fromLatin1(jmeno));
        // A field given as -1 is shown but gets no entry in Desetin, so its text is left as the
        // table has it.
        if (desetin >= 0)
            strana.Desetin.insert(QString::fromLatin1(jmeno), desetin);
    }
    return strana;
}

// Sets both the column order in the window of table 6 and the order of the values SouctyTabulky6
// returns, so a change here moves the positions its callers read.
const QStringList PlochyTabulky6{"Porostni", "Bezlesi", "Jine_poz", "Porostni_v", "Bezlesi_v", "Jine_poz_v"};

} // namespace

QWidget *OtevriDataTabulky2(RendalContext &kontext)
{
    static const QStringList popisky{"Les hospodářský", "Les ochranný", "Les zvláštního určení", "Celkem"};
    // Paired by index with the captions above; both lists and the loop bound of 4 must change
    // together.
    static const QStringList kody{"1", "2", "3", "C"};
    QList<TStranaDat> strany;
    for (int i = 0; i < 4; ++i) {
        TStranaDat strana = Strana(popisky.at(i), PracovniTabulka(2),
                                   {{"Vek_st", -1}, {"Zas_Jehl", 0}, {"TO_Jehl", 0}, {"TV_Jehl", 0},
                                    {"Plo_Por_Jehl", 2}, {"Zas_List", 0}, {"TO_List", 0}, {"TV_List", 0},
                                    {"Plo_Por_List", 2}, {"Plo_Tez", 2}, {"Zakm", 2}});
        strana.PismoTitulku = PismoMrizky(QStringLiteral("Courier New"), 13);
        const QString kod = kody.at(i);
        // The code is captured by value because the filter runs long after this loop step has
        // ended. Trimming lets a padded "1 " match "1".
        strana.Filtr = [kod](const platform::data::Record &r) { return r.value(u"Kateg").toString().trimmed() == kod; };
        strany.append(strana);
    }
    return OtevriDataTabulky(kontext, 2, QStringLiteral("TFRendal2D"),
                             QStringLiteral("LHP -  Základní údaje podle kategorií a věkových stupňů"), strany);
}

QWidget *OtevriDataTabulky3(RendalContext &kontext, bool podrobne)
{
    TStranaDat strana = Strana({}, PracovniTabulka(3, podrobne), {{"CDr", -1}, {"Drevina", -1}, {"Holina", 2}});
    for (int stupen = 1; stupen <= 17; ++stupen) {
        // The number is padded to two digits, so the fields run from VS01 to VS17.
        const QString pole = QStringLiteral("VS%1").arg(stupen, 2, 10, QLatin1Char('0'));
        strana.Sloupce.append(pole);
        strana.Desetin.insert(pole, 2);
    }
    // Appended after VS17, since the order in Sloupce is the order on screen.
    for (const auto &[pole, desetin] : {std::pair{"Celk", 2}, std::pair{"PloProc", 2}, std::pair{"Bonita", 2},
                                        std::pair{"Zasoba", 0}, std::pair{"ZasProc", 2}}) {
        strana.Sloupce.append(QString::fromLatin1(pole));
        strana.Desetin.insert(QString::fromLatin1(pole), desetin);
    }
    // Widths in digits for the two descriptive columns; the others keep the grid's default.
    strana.Sirky = {{QStringLiteral("CDr"), 3}, {QStringLiteral("Drevina"), 20}};
    strana.Pismo = PismoMrizky(QStringLiteral("Arial"), 12);
    strana.PismoTitulku = PismoMrizky(QStringLiteral("System"), 13);
    // A dialog of the same kind is opened anew.
    const QString typ = podrobne ? QStringLiteral("TFRendal3DDet") : QStringLiteral("TFRendal3D");
    // The entry is cleared before the close, so that the opener below finds no window of this type
    // to reuse. Closing also releases the old cursors at once, ahead of the new ones. The other
    // variant has its own type name and stays open. All this precedes the computation check, so
    // the old window is gone even if that check fails.
    if (auto *otevreny = qobject_cast<QWidget *>(kontext.Formular(typ))) {
        kontext.RegistrujFormular(typ, nullptr);
        otevreny->close();
    }
    return OtevriDataTabulky(kontext, 3, typ, QStringLiteral("LHP - Základní údaje podle dřevin"), {strana});
}

QWidget *OtevriDataTabulky4(RendalContext &kontext)
{
    TStranaDat strana =
        Strana({}, PracovniTabulka(4),
               {{"Kategorie", -1}, {"Obmyti", -1}, {"Por_Plo", 2}, {"Zas_Jehl", 0}, {"Zas_List", 0}, {"Zas_Cel", 0}});
    strana.Pismo = PismoMrizky(QStringLiteral("MS Sans Serif"), 11);
    return OtevriDataTabulky(kontext, 4, QStringLiteral("TFRendal4D"),
                             QStringLiteral("LHP - Základní údaje dle kategorií lesa a obmýtí"), {strana});
}

QWidget *OtevriDataTabulky5(RendalContext &kontext)
{
    return OtevriDataTabulky(kontext, 5, QStringLiteral("TFRendal5D"),
                             QStringLiteral("LHP -  Zákl. údaje dle hosp. způsobů, kategorií a tvarů lesa"),
                             {Strana({}, PracovniTabulka(5),
                                     {{"Kategorie", -1}, {"Tvar_Zp", -1}, {"Por_Plo", 2}, {"Zas_Jehl", 0},
                                      {"Zas_List", 0}, {"Zas_Cel", 0}})});
}

QWidget *OtevriDataTabulky6(RendalContext &kontext)
{
    // The two text fields come first and the six areas follow, each with two decimals.
    TStranaDat strana = Strana({}, QStringLiteral("TABULKA6.DB"), {{"Nazev", -1}, {"Kod", -1}});
    for (const QString &pole : PlochyTabulky6) {
        strana.Sloupce.append(pole);
        strana.Desetin.insert(pole, 2);
    }
    strana.Pismo = PismoMrizky(QStringLiteral("Arial"), 11);
    strana.PismoTitulku = PismoMrizky(QStringLiteral("MS Sans Serif"), 11);
    return OtevriDataTabulky(kontext, 6, QStringLiteral("TFRendal6D"),
                             QStringLiteral("Výčet zaujatých katastrálních území"), {strana});
}

QVariantList SouctyTabulky6(const RendalContext &kontext)
{
    // Starts as six null values, which is also the answer when there is no session, no work
    // database or no row. The result thus has one entry per field in every case, and a caller can
    // index it without checking its length.
    QVariantList soucty(PlochyTabulky6.size());
    platform::data::Database *pracovni =
        kontext.Databaze ? kontext.Databaze->database(QStringLiteral("RendalPracovni")) : nullptr;
    if (!pracovni)
        return soucty;
    const std::unique_ptr<platform::data::Table> tabulka = pracovni->openTable(QStringLiteral("TABULKA6.DB"));
    // With no grouping fields the whole table forms a single group, so the first entry holds the
    // grand totals. The table is opened just for this call and closed on return.
    const QList<platform::data::GroupTotal> celkem = platform::data::groupBy(*tabulka, {}, PlochyTabulky6);
    // A group without rows is left as nulls, which keeps "nothing there" apart from a sum of 0.
    if (celkem.isEmpty() || celkem.front().count == 0)
        return soucty;
    // The sums are taken in the order in which the fields were passed to groupBy.
    for (qsizetype i = 0; i < soucty.size(); ++i)
        soucty[i] = celkem.front().sums.value(i);
    return soucty;
}
