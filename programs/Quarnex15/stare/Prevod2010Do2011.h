#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TRamecPrevodu;

// The copy of a 2010 stand database (storey stocking and stocks related to
// the stand group) into a 2011 one (each storey its own share of the group
// and its own stocking), the storeys recomputed on the way. Both runs are
// PrevodMezi98 runs whose source is read in the older storey layout.

/// Shows a list of storeys in a text window that stays open after the run.
using TUkazSeznamEtazi = std::function<void(const QString &Titulek, const QStringList &Radky)>;

/// Data entered by the old method: stocking and stocks for the whole group,
/// recomputed by PrepocetEtaziNa2011.
void Prevod2010Do2011(TRamecPrevodu &Ramec, const TUkazSeznamEtazi &Ukaz);
/// Data already entered by the 2011 method, recomputed by
/// PrepocetEtaziMetodika2011.
void Prevod2010Do2011Metodika2011(TRamecPrevodu &Ramec, const TUkazSeznamEtazi &Ukaz);

/// The refusal of a target whose storey table has no PODIL_ET.
extern const QString NekompatibilniCil2011;
