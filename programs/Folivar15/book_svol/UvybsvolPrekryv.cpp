/*
 * Answers three nested questions about a table that maps old designations to new ones: which new
 * compartments there are, which old ones lie under a new one, and which rows belong to such a
 * pair. The constructor opens the table read-only and checks its columns, so the queries can rely
 * on them. Values returned by one query are meant to be passed to the next, where they are
 * compared with the field as they are. Each query also applies the same choice of units through
 * ZvolenaLHC.
 */
#include "programs/Folivar15/book_svol/UvybsvolPrekryv.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Record.h"
#include "platform/data/Table.h"

#include <QFileInfo>

using namespace platform::data;

namespace {

const QString NOddeleni = QStringLiteral("NODDELENI");
const QString Oddeleni = QStringLiteral("ODDELENI");

/// The values of the group field, each once, in their order.
QList<QVariant> Hodnoty(const Table &tabulka, const QString &pole, const Table::Filter &podminka)
{
    QList<QVariant> hodnoty;
    // Grouping by a single field without totals leaves one key per group, which is the distinct
    // value itself.
    for (const GroupTotal &skupina : groupBy(tabulka, {pole}, {}, podminka))
        hodnoty.append(skupina.keys.first());
    return hodnoty;
}

} // namespace

QList<qint32> PodminkaLHC(const QStringList &bunky)
{
    QList<qint32> lhc;
    for (const QString &bunka : bunky) {
        const QString cislice = VyberCislice(bunka.trimmed());
        // A cell without digits adds nothing, so a grid of blank cells gives an empty list, which
        // ZvolenaLHC reads as no restriction.
        if (!cislice.isEmpty())
            lhc.append(TextNaCislo(cislice));
    }
    return lhc;
}

TPrekryvP0444::TPrekryvP0444(const QString &cesta, QList<qint32> lhc) : mLhc(std::move(lhc))
{
    const QFileInfo soubor(cesta);
    // The file's folder serves as the database and the file name as the table in it.
    mDatabaze = std::make_unique<Database>(QStringLiteral("P0444"), soubor.absolutePath(), nullptr,
                                           Database::Access::ReadOnly);
    mTabulka = mDatabaze->openTable(soubor.fileName());
    // A file without the overlay's columns is refused before anything is listed.
    for (const char *sloupec : {"LHC", "NODDELENI", "ODDELENI", "DILEC", "POROST", "SKUPINA", "NDILEC", "NPOROST"})
        if (!mTabulka->hasField(QString::fromLatin1(sloupec)))
            throw DataError(QStringLiteral("%1: no field %2").arg(cesta, QString::fromLatin1(sloupec)));
}

// Defined here, where Database and Table are complete types; the header only declares them, and
// unique_ptr needs the full type to delete. The table is destroyed before its database, in reverse
// order of declaration.
TPrekryvP0444::~TPrekryvP0444() = default;

bool TPrekryvP0444::ZvolenaLHC(const QVariant &lhc) const
{
    if (mLhc.isEmpty())
        return true;
    bool cislo = false;
    // Compared as numbers, so " 0123" matches 123, while 123.5 matches no unit because nothing is
    // truncated. A blank or non-numeric value is left out once units are chosen.
    const double hodnota = lhc.toString().trimmed().toDouble(&cislo);
    return cislo && std::any_of(mLhc.begin(), mLhc.end(), [hodnota](qint32 n) { return double(n) == hodnota; });
}

QList<QVariant> TPrekryvP0444::NovaOddeleni() const
{
    return Hodnoty(*mTabulka, NOddeleni, [this](const Record &r) { return ZvolenaLHC(r.value(u"LHC")); });
}

QList<QVariant> TPrekryvP0444::StaraOddeleni(const QVariant &nove) const
{
    return Hodnoty(*mTabulka, Oddeleni, [this, &nove](const Record &r) {
        return r.value(NOddeleni) == nove && ZvolenaLHC(r.value(u"LHC"));
    });
}

// The rows are ordered by the table's own values and only then turned into text. LHC serves the
// filter but is not among the columns returned. The caller owns the resulting table.
std::unique_ptr<Table> TPrekryvP0444::Radky(const QVariant &nove, const QVariant &stare) const
{
    const QStringList sloupce{QStringLiteral("DILEC"),     QStringLiteral("POROST"), QStringLiteral("SKUPINA"),
                              NOddeleni,                   QStringLiteral("NDILEC"), QStringLiteral("NPOROST")};
    FieldDefs pole;
    for (const QString &sloupec : sloupce)
        pole.append({sloupec, FieldType::String, 40, 0});
    QList<QVariantList> radky;
    for (const QVariantList &radek :
         select(*mTabulka, sloupce,
                [this, &nove, &stare](const Record &r) {
                    return r.value(NOddeleni) == nove && r.value(Oddeleni) == stare && ZvolenaLHC(r.value(u"LHC"));
                },
                {{sloupce[0]}, {sloupce[1]}, {sloupce[2]}})) {
        QVariantList texty;
        for (const QVariant &hodnota : radek)
            texty.append(hodnota.toString());
        radky.append(texty);
    }
    return tableOfRows(QStringLiteral("QuNOddPorPSK"), pole, radky);
}
