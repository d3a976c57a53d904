/*
 * Picks one compartment's rows out of a dBase table and uses their group lists to merge stand
 * groups in the model. RadkyOddeleni reads, filters and sorts the rows once; DoplnSkupinyZTabulky
 * then goes through them for each sub-compartment. All four columns are looked up before the first
 * record, so a table lacking one throws before any group is merged.
 */
#include "forest/database/radky98/SkupinyZTabulky.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPorostOperace.h"
#include "platform/dbase/Table.h"

#include <QFileInfo>

#include <algorithm>

namespace {

/// The rows of one compartment: the designation of POROST and of DILEC and
/// the list of groups.
struct TRadekGIS
{
    QString Porost;
    QString Dilec;
    QString Skupina;
};

int Sloupec(const platform::dbase::Table &Tabulka, const QString &Jmeno)
{
    const int pole = Tabulka.fieldIndex(Jmeno);
    if (pole < 0)
        throw ERadek98(Jmeno, QStringLiteral("V tabulce %1 chybí sloupec %2.")
                                  .arg(QFileInfo(Tabulka.path()).fileName(), Jmeno));
    return pole;
}

/// The compartment's rows in the order of SKUPINA (ties in the table's order).
QList<TRadekGIS> RadkyOddeleni(const QString &Cesta, qint32 Odd)
{
    const platform::dbase::Table tabulka = platform::dbase::Table::open(Cesta);
    const int oddeleni = Sloupec(tabulka, QStringLiteral("ODDELENI"));
    const int porost = Sloupec(tabulka, QStringLiteral("POROST"));
    const int dilec = Sloupec(tabulka, QStringLiteral("DILEC"));
    const int skupina = Sloupec(tabulka, QStringLiteral("SKUPINA"));
    QList<TRadekGIS> radky;
    for (int i = 0; i < tabulka.recordCount(); ++i) {
        const platform::dbase::Record zaznam = tabulka.record(i);
        // The number is compared as a number, so "0110" matches compartment 110. A text that is no
        // number converts to 0, and without the check of `cislo` it would match a compartment 0.
        const QVariant odd = zaznam.values.at(oddeleni);
        bool cislo = false;
        if (zaznam.deleted || odd.toString().trimmed().toLongLong(&cislo) != Odd || !cislo)
            continue;
        radky.append({zaznam.values.at(porost).toString().trimmed(), zaznam.values.at(dilec).toString().trimmed(),
                      zaznam.values.at(skupina).toString()});
    }
    // SKUPINA is compared as text, so "10" comes before "2".
    std::stable_sort(radky.begin(), radky.end(),
                     [](const TRadekGIS &a, const TRadekGIS &b) { return a.Skupina < b.Skupina; });
    return radky;
}

} // namespace

void DoplnSkupinyZTabulky(const QString &Cesta, TOddeleni &Oddeleni)
{
    const QList<TRadekGIS> radky = RadkyOddeleni(CestaVyhledavani(Cesta), Oddeleni.ODD());
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN())) {
        const QString dil = dilec->DIL().trimmed();
        // Decided for each sub-compartment: a single row whose POROST equals DIL is enough for
        // DILEC to be ignored there, while its neighbour may still go by DILEC.
        const bool podlePorostu =
            std::any_of(radky.begin(), radky.end(), [&](const TRadekGIS &r) { return r.Porost == dil; });
        for (const TRadekGIS &radek : radky)
            if ((podlePorostu ? radek.Porost : radek.Dilec) == dil)
                SlucPorostniSkupiny(*dilec, radek.Skupina, false);
    }
}
