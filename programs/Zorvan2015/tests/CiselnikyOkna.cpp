/*
 * Writes small code-list tables for the combos of the main window, so that tests have something to
 * load. ZapisCiselnikyOkna walks the field and grid combos, and ZapisCiselnik skips a table
 * already written.
 */
#include "programs/Zorvan2015/tests/CiselnikyOkna.h"

#include "forest/model/tests/CiselnikTestTabulky.h"
#include "programs/Zorvan2015/mainform/f_mainPole.h"

#include <QDir>
#include <QFileInfo>

using platform::data::FieldDef;
using platform::data::FieldType;

namespace {

/// Two combos name one table in two spellings: it is written once.
void ZapisCiselnik(const QString &slozka, const char *tabulka, const char *hodnoty)
{
    if (!*tabulka)
        return;
    // Keeps what follows the last backslash, in lower case: "A\B.DB" becomes "b.db", so both
    // spellings meet in one file name.
    const QString soubor = QString::fromUtf8(tabulka).section(u'\\', -1).toLower();
    if (QFileInfo::exists(QDir(slozka).filePath(soubor)))
        return;
    const FieldDef popis{QStringLiteral("POPIS"), FieldType::String, 40, 0};
    // A combo that names a value column gets text and number; otherwise the number is part of the
    // text.
    if (*hodnoty)
        ZapisParadox(slozka, soubor, {popis, FieldDef{QString::fromUtf8(hodnoty), FieldType::Integer, 0, 0}},
                     {{QStringLiteral("Jedna"), 1}, {QStringLiteral("Dvě"), 2}});
    else
        ZapisParadox(slozka, soubor, {popis}, {{QStringLiteral("1 - jedna")}, {QStringLiteral("2 - dvě")}});
}

} // namespace

void ZapisCiselnikyOkna(const QString &slozkaProgramu)
{
    QDir(slozkaProgramu).mkdir(QStringLiteral("CISELNIK"));
    const QString slozka = QDir(slozkaProgramu).filePath(QStringLiteral("CISELNIK"));
    for (const TComboPole &combo : CombaPoli())
        ZapisCiselnik(slozka, combo.Tabulka, combo.Hodnoty);
    for (const TComboMrizky &combo : CombaMrizek())
        ZapisCiselnik(slozka, combo.Tabulka, combo.Hodnoty);
}
