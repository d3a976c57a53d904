#pragma once

#include "platform/data/FieldDef.h"

#include <QList>
#include <QString>

#include <array>

class TOvr98;

namespace platform::data {
class Database;
}

// The thinning-percentage table Probir.DB of a management-set folder and the
// four contents the decrees give it.

/// One row of Probir.DB: the species it applies to, the condition on the
/// flat stand row and the percentages at the ages 10, 15, ..., 100.
struct TRadekProbir
{
    QString DREVINA;
    QString PODMINKA;
    std::array<qint32, 19> procTV{};

    friend bool operator==(const TRadekProbir &, const TRadekProbir &) = default;
};

/// The four decree contents, by the buttons of the thinning dialog.
enum class TObsahProbirDleVyhlasky {
    Vyhlaska13_1978,        ///< decree 13/1978 (22 rows)
    Zakm10Dle13Ostatni84,   ///< full stocking by 13/1978, stocking 9 and lower by 84/1996 (24 rows)
    SMDle13OstatniDle84,    ///< the SM group by 13/1978, the other groups by 84/1996 (23 rows)
    LoupaneDle84,           ///< 13/1978, then peeled stands by 84/1996 (42 rows)
};

/// The rows of a decree content in table order (later rows win).
[[nodiscard]] QList<TRadekProbir> RadkyProbirDleVyhlasky(TObsahProbirDleVyhlasky Obsah);

/// The fields of Probir.DB: DREVINA and PODMINKA (A250), procTV1 to procTV19
/// (long integer); no key, the physical order carries meaning.
[[nodiscard]] platform::data::FieldDefs PoleTabulkyProbir();

/// Creates an empty Probir.DB in the database's folder when its file is
/// missing; an existing table (even one that cannot be opened) is never
/// replaced. Answers whether it created one.
bool VytvorTabulkuProbir(platform::data::Database &Databaze);

/// Replaces Probir.DB by a table of these rows: the new table is written
/// beside the old one and moved in when complete, so a failure leaves the
/// old table as it was. Refused (DataError) while a cursor has it open.
void ZapisTabulkuProbir(platform::data::Database &Databaze, const QList<TRadekProbir> &Radky);

/// The same for the module's management-set folder: the module lets go of
/// its cursor of the table (Tb_probir) for the write and, when it was open,
/// opens a new one after it, also when the write fails.
void ZapisTabulkuProbir(TOvr98 &Modul, const QList<TRadekProbir> &Radky);
