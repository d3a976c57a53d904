/*
 * Joins stands with their species summaries in memory and gives each stand its printed page.
 * RadkySestavy reads the used and computed stands, sorts them by designation, counts their summary
 * rows and lets Strankuj assign the pages, which ZapisStranky stores. Only then are the stands
 * outside the asked range or without a summary left out, so a stand's page does not depend on the
 * range. The stands, row counts and pages are parallel vectors and must keep the same order.
 */
#include "programs/Volmark/databaze/SestavaPorostu.h"

#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

/// The fields that come from the stand, then those of its summary rows.
const QStringList PolePorostu{QStringLiteral("LHC_KOD"), QStringLiteral("LHC_NAZ"), QStringLiteral("ODD"),
                              QStringLiteral("DIL"),     QStringLiteral("POR"),     QStringLiteral("PSK"),
                              QStringLiteral("ETAZ"),    QStringLiteral("VEK"),     QStringLiteral("POPIS"),
                              QStringLiteral("KOMENT")};
const QStringList PoleSouhrnu{QStringLiteral("PLOCHA"),   QStringLiteral("ZAKM"),       QStringLiteral("DR_ZKR"),
                              QStringLiteral("DR_KOD"),   QStringLiteral("DR_ZAKM"),    QStringLiteral("DR_PLO"),
                              QStringLiteral("DR_PLO_RED"), QStringLiteral("DR_PLO_RHA"), QStringLiteral("DR_ZAST"),
                              QStringLiteral("JEHL"),     QStringLiteral("VYSKA"),      QStringLiteral("TLOUSTKA"),
                              QStringLiteral("GHA"),      QStringLiteral("ZTJ"),        QStringLiteral("ZTL"),
                              QStringLiteral("ZT"),       QStringLiteral("ZHA"),        QStringLiteral("ZHA_JEHL"),
                              QStringLiteral("ZHA_LIST"), QStringLiteral("DR_ZAS_J"),   QStringLiteral("DR_ZAS_L"),
                              QStringLiteral("DR_ZAS_CEL")};

// One stand while the report is built: typed copies of the fields that sort and filter it, beside
// the values that are printed.
struct TPorost
{
    int Klic = 0;
    qint64 LhcKod = 0;
    qint64 Odd = 0;
    QString Dil, Por, Psk, Etaz;
    bool Souhrn = false;
    // The values in the order of PolePorostu, as PoleSestavy promises.
    QVariantList Hodnoty;
};

/// Every summary row of a paged stand keeps the page it prints on, in one
/// commit; rows that have it already are not written.
void ZapisStranky(platform::data::Database &db, const std::vector<TPorost> &porosty, const std::vector<int> &stranky)
{
    // Looked up by key, because the summary rows are walked in table order, not in report order.
    std::map<qint64, int> strankaPorostu;
    for (std::size_t i = 0; i < porosty.size(); ++i)
        strankaPorostu[porosty[i].Klic] = stranky[i];
    auto t = db.openTable(QStringLiteral("volmarkses"));
    platform::data::CommitGroup zapis({t.get()});
    for (t->first(); !t->eof(); t->next()) {
        const auto p = strankaPorostu.find(t->asInteger(u"KLIC"));
        // Rows of stands that were not paged keep what they have. A null page is tested apart, so
        // it never passes for a stored number.
        if (p == strankaPorostu.end() || (!t->isNull(u"STRANKA") && t->asInteger(u"STRANKA") == p->second))
            continue;
        t->edit();
        t->setValue(u"STRANKA", p->second);
        t->post();
    }
    zapis.commit();
}

} // namespace

const QStringList &PoleSestavy()
{
    // The order must match the way RadkySestavy joins a row: key, 10 stand values, 22 summary
    // values and the page, 34 in all.
    static const QStringList pole =
        QStringList{QStringLiteral("KLIC")} + PolePorostu + PoleSouhrnu + QStringList{QStringLiteral("STRANKA")};
    return pole;
}

QList<QVariantList> RadkySestavy(platform::data::Database &db, int od, int po,
                                 const platform::canvas::TRozmerySestavy &rozmery)
{
    std::vector<TPorost> porosty;
    {
        auto t = db.openTable(QStringLiteral("volmarkpor"));
        for (t->first(); !t->eof(); t->next()) {
            // SOUHRN is not asked here: a stand without it still takes part in the paging and is
            // dropped only when the rows are built.
            if (!t->asBoolean(u"USED") || !t->asBoolean(u"VYPOCTENO"))
                continue;
            TPorost p{static_cast<int>(t->asInteger(u"KLIC")), t->asInteger(u"LHC_KOD"), t->asInteger(u"ODD"),
                      t->asString(u"DIL"), t->asString(u"POR"), t->asString(u"PSK"), t->asString(u"ETAZ"),
                      t->asBoolean(u"SOUHRN"), {}};
            for (const QString &pole : PolePorostu)
                p.Hodnoty << t->value(pole);
            porosty.push_back(std::move(p));
        }
    }
    // The key comes last, so stands with the same designation still have a fixed order and get the
    // same pages each time.
    std::stable_sort(porosty.begin(), porosty.end(), [](const TPorost &a, const TPorost &b) {
        return std::tie(a.LhcKod, a.Odd, a.Dil, a.Por, a.Psk, a.Etaz, a.Klic)
             < std::tie(b.LhcKod, b.Odd, b.Dil, b.Por, b.Psk, b.Etaz, b.Klic);
    });
    // Summary rows by stand key, each with its DR_KOD kept beside the values for sorting.
    std::map<int, std::vector<std::pair<qint64, QVariantList>>> souhrny;
    {
        auto t = db.openTable(QStringLiteral("volmarkses"));
        for (t->first(); !t->eof(); t->next()) {
            QVariantList hodnoty;
            for (const QString &pole : PoleSouhrnu)
                hodnoty << t->value(pole);
            souhrny[static_cast<int>(t->asInteger(u"KLIC"))].emplace_back(t->asInteger(u"DR_KOD"), hodnoty);
        }
    }
    std::vector<int> radku;
    // A stand without summary rows gets an empty entry here and counts 0, which keeps the counts
    // in step with the stands.
    for (const TPorost &p : porosty)
        radku.push_back(static_cast<int>(souhrny[p.Klic].size()));
    const std::vector<int> stranky = platform::canvas::Strankuj(rozmery, radku);
    // Must come before the range filter below, since the pages of all paged stands are stored.
    ZapisStranky(db, porosty, stranky);
    QList<QVariantList> radky;
    for (std::size_t i = 0; i < porosty.size(); ++i) {
        const TPorost &p = porosty[i];
        if (!p.Souhrn || p.Klic < od || p.Klic > po)
            continue;
        std::vector<std::pair<qint64, QVariantList>> &druhy = souhrny[p.Klic];
        // Only the code is compared, so rows with the same code stay in table order. Sorting
        // within a stand does not change its row count, so the pages still hold.
        std::stable_sort(druhy.begin(), druhy.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[kod, hodnoty] : druhy)
            radky << (QVariantList{p.Klic} + p.Hodnoty + hodnoty + QVariantList{stranky[i]});
    }
    return radky;
}
