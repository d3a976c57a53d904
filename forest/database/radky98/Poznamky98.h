#pragma once

#include "forest/database/ovr98/KatalogTabulek.h"

#include <QString>
#include <QStringList>

#include <optional>

class TOvr98;

// The notes of stands (POR_POZN.DB) and stand groups (PS_POZN.DB): a note is
// kept in rows of 255 characters under its parent's row, numbered by ID from 0
// in the order of the pieces.

/// Characters of one note row.
inline constexpr int DelkaKusuPoznamky = 255;

/// The note rows under the current parent row joined in key order, and the
/// colour number of the last of them (0 without rows).
struct TPoznamka98
{
    QString Text;
    qint32 Barva = 0;
};
[[nodiscard]] TPoznamka98 CtiPoznamku98(TOvr98 &Modul, TKomponentaOvr98 Poznamky);

/// The lines of a stand note from its rows: a row after a full one goes on
/// with its line, as a long note is cut into rows; any other row is a line
/// of its own, as older files keep one line in a row.
[[nodiscard]] QStringList RadkyPoznamkyPorostu(const QStringList &Kusy);

/// Writes `Text` into the note rows under the current row of their parent
/// (TB_POR_POZN under TB_Porost, TB_PS_POZN under TB_SK): piece i into the
/// i-th row or a new one (`NovaPoznamka`), ID i and, unless `Barva` is empty,
/// the colour number; an empty text is one empty piece. The rows after the
/// last piece are deleted; the first note row is left in edit. Throws
/// ERadek98 for a piece the table cannot hold (the pieces before it stay).
void ZapisPoznamku98(TOvr98 &Modul, TKomponentaOvr98 Poznamky, void (TOvr98::*NovaPoznamka)(), const QString &Text,
                     std::optional<qint32> Barva);
