/*
 * Turns compartments into the rows of two area tables and writes them as dBase files. Pridej
 * gathers rows in memory, compartment by compartment, and Zapis writes all gathered so far, so it
 * has to come after the last Pridej. Values are matched to columns by position alone.
 */
#include "TabulkyGIS.h"

#include "programs/Sardek15/checks/Kontroly.h"

#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/utils/Conversions.h"
#include "platform/dbase/Table.h"

#include <QDir>

namespace {

using Pole = QList<platform::dbase::Field>;

const Pole SloupceP0110{
    {QStringLiteral("ODDELENI"), 'N', 4, 0}, {QStringLiteral("DILEC"), 'C', 2, 0},
    {QStringLiteral("POROST"), 'C', 2, 0},   {QStringLiteral("SKUPINA"), 'C', 10, 0},
    {QStringLiteral("CISLO"), 'N', 8, 0},    {QStringLiteral("PLOCHA"), 'N', 12, 4},
    {QStringLiteral("VYMERA"), 'N', 12, 4},
};

const Pole SloupceP0135{
    {QStringLiteral("ODDELENI"), 'N', 4, 0}, {QStringLiteral("DILEC"), 'C', 2, 0},
    {QStringLiteral("POROST"), 'C', 2, 0},   {QStringLiteral("SKUPINA"), 'C', 10, 0},
    {QStringLiteral("CISLO"), 'N', 8, 0},    {QStringLiteral("PLOCHA"), 'N', 12, 4},
    {QStringLiteral("KOD_SRF"), 'N', 6, 0},
};

} // namespace

void TTabulkyGISCelku::Pridej(TOddeleni &oddeleni)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            for (const TPlochaPorostu &p : PlochyPorostu(*porost, true)) {
                // The last part of the key is the number the P0110 row is about to get: with 4
                // rows there it is 5. It is taken before the append, so a P0135 row carries the
                // number of its P0110 row, not its own place.
                const QVariantList klic{oddeleni.ODD(), dilec->DIL(), porost->POR(), p.Cislo.trimmed(),
                                        int(P0110.size() + 1)};
                // Five key values and two areas fill the seven columns, which puts PLOCHA at index
                // 5.
                P0110.append(klic + QVariantList{StrToFloatOrZero(TextVlastnosti(*p.Prvek, "Plocha0")),
                                                 StrToFloatOrZero(TextVlastnosti(*p.Prvek, "Vymera"))});
                // Other lands give null here and so have a row in P0110 only.
                if (auto *skupina = dynamic_cast<TPorostniSkupina *>(p.Prvek))
                    // Hatch code 1: a regeneration felling.
                    P0135.append(klic + QVariantList{Skup_TO_P(*skupina), 1});
            }
}

void TTabulkyGISCelku::Zapis(const QString &slozka) const
{
    (void)platform::dbase::Table::create(QDir(slozka).filePath(QStringLiteral("P0110.dbf")), SloupceP0110, P0110);
    (void)platform::dbase::Table::create(QDir(slozka).filePath(QStringLiteral("P0135.dbf")), SloupceP0135, P0135);
}
