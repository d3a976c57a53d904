/*
 * Builds the printed report of stand results: joined rows, stored page numbers, the column layout
 * and the preview. RadkySestavy joins the SorSest rows to their stands in the field order given by
 * PoleSestavy, and Nahled records these rows through a BandReport and shows them. StrankujPorosty
 * works out each stand's page from its row count and writes it to STRANKA, from where RadkySestavy
 * reads it back. Pages must therefore be stored before the rows are read, which TiskVsech does
 * itself and TiskPorostu leaves to an earlier run.
 */
#include "programs/Sorbel/sestavy/SorTel.h"

#include "programs/Sorbel/databaze/SorData.h"
#include "platform/canvas/BandReport.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportColumns.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/StrankovaniSestavy.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace sorbel {

using namespace platform::canvas;

namespace {

// The order must match the list of stand values in RadkySestavy, since names and values are paired
// by position alone.
const QStringList PolePorostu{QStringLiteral("LHC_KOD"), QStringLiteral("LHC_NAZ"), QStringLiteral("ODD"),
                              QStringLiteral("DIL"),     QStringLiteral("POR"),     QStringLiteral("PSK"),
                              QStringLiteral("ETAZ"),    QStringLiteral("VEK"),     QStringLiteral("POPIS")};
const QStringList PoleVysledku{
    QStringLiteral("PLOCHA"),   QStringLiteral("ZAKM"),     QStringLiteral("DR_ZKR"),     QStringLiteral("DR_KOD"),
    QStringLiteral("DR_ZAKM"),  QStringLiteral("DR_PLO"),   QStringLiteral("DR_PLO_RED"), QStringLiteral("DR_PLO_RHA"),
    QStringLiteral("DR_ZAST"),  QStringLiteral("JEHL"),     QStringLiteral("ZAUJATO"),    QStringLiteral("VYSKA"),
    QStringLiteral("TLOUSTKA"), QStringLiteral("JVT"),      QStringLiteral("GHA"),        QStringLiteral("ZTJ"),
    QStringLiteral("ZTL"),      QStringLiteral("ZT"),       QStringLiteral("ZHA"),        QStringLiteral("ZHA_JEHL"),
    QStringLiteral("ZHA_LIST"), QStringLiteral("DR_ZAS_J"), QStringLiteral("DR_ZAS_L"),   QStringLiteral("DR_ZAS_CEL")};

/// The rows of SorSest per key, each with its species code.
std::map<int, std::vector<std::pair<qint64, QVariantList>>> VysledkyPorostu(platform::data::Database &db)
{
    std::map<int, std::vector<std::pair<qint64, QVariantList>>> vysledky;
    auto t = db.openTable(SorSest);
    for (t->first(); !t->eof(); t->next()) {
        QVariantList hodnoty;
        for (const QString &pole : PoleVysledku)
            hodnoty << t->value(pole);
        // STRANKA goes last, outside PoleVysledku, so that RadkySestavy can split it off and put
        // the comment before it.
        hodnoty << t->value(u"STRANKA");
        vysledky[static_cast<int>(t->asInteger(u"KLIC"))].emplace_back(t->asInteger(u"DR_KOD"), hodnoty);
    }
    return vysledky;
}

// Each column starts where the one before it ends: 12 + 13 = 25, 25 + 15 = 40, up to 176 + 14 =
// 190. Widening one means shifting all those after it.
constexpr ReportColumn Sloupce[] = {
    {"Dřev.", "DR_ZKR", "", 0, 12},           {"Zast.%", "DR_ZAST", "0.", 12, 13},
    {"G/ha", "GHA", "0.00", 25, 15},           {"D", "TLOUSTKA", "0.", 40, 10},
    {"H", "VYSKA", "0.", 50, 10},              {"JVT", "JVT", "0.00", 60, 14},
    {"Zás./ha", "ZHA", "0.", 74, 16},          {"Tab.zás.", "ZT", "0.", 90, 16},
    {"Zakm.", "DR_ZAKM", "0.00", 106, 14},     {"Red.pl.", "DR_PLO_RED", "0.00", 120, 16},
    {"Skut.pl.", "DR_PLO", "0.00", 136, 16},   {"Zás.jehl.", "DR_ZAS_J", "0.", 152, 12},
    {"Zás.list.", "DR_ZAS_L", "0.", 164, 12},  {"Zás.cel.", "DR_ZAS_CEL", "0.", 176, 14},
};

/// The fields summed in a stand's footer.
constexpr const char *Soucty[] = {"DR_PLO_RED", "DR_PLO", "DR_ZAS_J", "DR_ZAS_L", "DR_ZAS_CEL"};

void Nahled(const BandReport &sestava, platform::data::Database &db, int od, int po)
{
    const ReportRows radky(PoleSestavy(), RadkySestavy(db, od, po));
    const auto stranky = sestava.record(radky, kPrinterDotsPerInch);
    showPrintPreview(QStringLiteral("Sorbel"), stranky->recording());
}

} // namespace

const QStringList &PoleSestavy()
{
    // Built on the first call and kept, so the returned reference stays valid. The order is the
    // key, 9 stand fields, 24 result fields, the comment and the page; RadkySestavy must fill its
    // rows the same way.
    static const QStringList pole = QStringList{QStringLiteral("KLIC")} + PolePorostu + PoleVysledku
        + QStringList{QStringLiteral("KOMENT"), QStringLiteral("STRANKA")};
    return pole;
}

QList<QVariantList> RadkySestavy(platform::data::Database &db, int od, int po)
{
    auto vysledky = VysledkyPorostu(db);
    QList<QVariantList> radky;
    for (const TPorost &p : PouzitePorosty(db)) {
        if (p.KLIC < od || p.KLIC > po)
            continue;
        // A used stand without results gets an empty list here and so adds no row to the report.
        auto &druhy = vysledky[p.KLIC];
        // Rows with the same species code keep their table order.
        std::stable_sort(druhy.begin(), druhy.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        const QVariantList porost{p.LHC_KOD, p.LHC_NAZ, p.ODD, p.DIL, p.POR, p.PSK, p.ETAZ, p.VEK, p.POPIS};
        for (const auto &[kod, hodnoty] : druhy) {
            // mid() leaves out the trailing STRANKA, which is added again after the comment to
            // match PoleSestavy.
            QVariantList radek = QVariantList{p.KLIC} + porost + hodnoty.mid(0, PoleVysledku.size());
            radek << p.KOMENT << hodnoty.last();
            radky << radek;
        }
    }
    return radky;
}

void StrankujPorosty(platform::data::Database &db, const BandReport &sestava)
{
    std::map<int, int> pocty;
    {
        // The inner scope releases this reading pass before the table is opened again for writing.
        auto t = db.openTable(SorSest);
        for (t->first(); !t->eof(); t->next())
            ++pocty[static_cast<int>(t->asInteger(u"KLIC"))];
    }
    const std::vector<TPorost> porosty = PouzitePorosty(db);
    std::vector<int> radku;
    // A stand without SorSest rows counts as 0 but keeps its place, because the pages are matched
    // to the stands by index below.
    for (const TPorost &p : porosty)
        radku.push_back(pocty[p.KLIC]);
    const std::vector<int> stranky = Strankuj(RozmerySestavy(sestava), radku);
    std::map<int, int> strankaPorostu;
    for (std::size_t i = 0; i < porosty.size(); ++i)
        strankaPorostu[porosty[i].KLIC] = stranky[i];
    auto t = db.openTable(SorSest);
    platform::data::CommitGroup zapis({t.get()});
    for (t->first(); !t->eof(); t->next()) {
        const auto s = strankaPorostu.find(static_cast<int>(t->asInteger(u"KLIC")));
        // Rows of stands that are not in use are left alone, and so are rows that already hold the
        // right page. A null STRANKA is tested apart, so it is not mistaken for a stored page.
        if (s == strankaPorostu.end() || (!t->isNull(u"STRANKA") && t->asInteger(u"STRANKA") == s->second))
            continue;
        t->edit();
        t->setValue(u"STRANKA", s->second);
        t->post();
    }
    zapis.commit();
}

BandReport SestavaSorbelu(bool sKomentarem)
{
    return SestavaPorostu(QStringLiteral("Zásoby porostů podle relaskopických zápisníků"), 8, Sloupce, Soucty,
                          sKomentarem);
}

void TiskPorostu(platform::data::Database &db, int klic, bool sKomentarem)
{
    // Passing the key as both bounds picks the one stand. Nothing is paged here, so its page
    // number is the one last stored.
    Nahled(SestavaSorbelu(sKomentarem), db, klic, klic);
}

void TiskVsech(platform::data::Database &db, bool sKomentarem)
{
    const BandReport sestava = SestavaSorbelu(sKomentarem);
    // Has to precede Nahled, which reads STRANKA from the table. The bounds after it run from 0 to
    // the largest 32-bit int, so no key from 0 up is left out.
    StrankujPorosty(db, sestava);
    Nahled(sestava, db, 0, 2147483647);
}

} // namespace sorbel
