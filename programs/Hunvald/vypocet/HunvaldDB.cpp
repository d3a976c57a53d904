/*
 * Builds the field list of the work table once and hands it out by reference. Sixteen header
 * fields come first, then the nine fields of each of the six slots, 16 + 6 * 9 = 70 in all. The
 * order here must stay in step with the position enums, because the line writer addresses fields
 * by number and takes each text's width from this list.
 */
#include "programs/Hunvald/vypocet/HunvaldDB.h"

namespace {

using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::FieldType;

FieldDef Text(const QString &jmeno, int delka)
{
    return {jmeno, FieldType::String, delka, 0};
}

FieldDef Cele(const QString &jmeno)
{
    return {jmeno, FieldType::Integer, 0, 0};
}

FieldDef Realne(const QString &jmeno)
{
    return {jmeno, FieldType::Float, 0, 0};
}

FieldDefs VytvorPole()
{
    FieldDefs pole{
        Cele(QStringLiteral("LHC")),       Text(QStringLiteral("LHCNaz"), 30),    Cele(QStringLiteral("ODD")),
        Text(QStringLiteral("DIL"), 1),    Realne(QStringLiteral("DIL_P")),       Text(QStringLiteral("POR"), 1),
        Text(QStringLiteral("POR_TEXT"), 255), Text(QStringLiteral("KOD_POR"), 10), Text(QStringLiteral("PSK"), 16),
        Text(QStringLiteral("PSK_TEXT"), 255), Realne(QStringLiteral("PSK_P")),   Cele(QStringLiteral("VEK")),
        Text(QStringLiteral("LT"), 3),     Cele(QStringLiteral("ZAKM")),          Cele(QStringLiteral("ZASOBA")),
        Cele(QStringLiteral("TT")),
    };
    // Slot n begins at position 16 + (n - 1) * 9, so ZAST_2 lands at 16 + 9 + 1 = 26, which is
    // what PoleSlotu(2, SlotZAST) computes.
    for (int n = 1; n <= PocetSlotu; ++n) {
        const QString cislo = QString::number(n);
        pole.append({Text(QStringLiteral("DR_ZKR_") + cislo, 3), Cele(QStringLiteral("ZAST_") + cislo),
                     Cele(QStringLiteral("VYSKA_") + cislo), Cele(QStringLiteral("TLOUSTKA_") + cislo),
                     Cele(QStringLiteral("BON_A_") + cislo), Text(QStringLiteral("EXHALACE_") + cislo, 5),
                     Cele(QStringLiteral("DR_ZAS_CEL_") + cislo), Cele(QStringLiteral("POSKOZ_D_") + cislo),
                     Cele(QStringLiteral("POSKOZ_R_") + cislo)});
    }
    return pole;
}

} // namespace

const FieldDefs &PoleHunvald()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const FieldDefs pole = VytvorPole();
    return pole;
}
