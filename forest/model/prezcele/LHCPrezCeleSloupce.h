#pragma once

#include <QString>

#include <span>

// The data columns of the flat stand row as one table: each column names the
// level whose current element it reads, its type, whether it can be written
// and the element property behind it. The row's published properties are
// built from this table; only computed columns are written by hand.

class TElement;
class TElementClass;
class TLHC;
struct TPropInfo;

/// The level whose current element a column reads.
enum class TUrovenRadku : quint8 {
    LHC,
    Oddeleni,
    Dilec,
    Porost,
    ZvlSt,
    PorostniSkupina,
    Etaz,
    Drevina,
    Poskozeni,
    Zalesneni,
    JinyPozemek,
    Bezlesi,
    Ostatni,
    RadekLHEvidence ///< the storey's management-evidence row
};

/// How a column reaches its element. By level: the unit directly; species,
/// damage and afforestation lines guarded on read (a missing line gives the
/// default and creates nothing); every other level, and every write, by the
/// "Vzdy" walk that creates a missing level.
enum class TPristupSloupce : quint8 { DleUrovne, VzdyBezHlidani };

enum class TTypSloupce : quint8 { Integer, Float, Text, Boolean };

enum class TZapisSloupce : quint8 { Cteni, CteniZapis };

/// One data column. Cil is the element property when it is named otherwise;
/// Vychozi the text form of a guarded column's value without a line, when not
/// the empty text, 0 or false.
struct TDatovySloupec
{
    const char *Jmeno;
    TUrovenRadku Uroven;
    TTypSloupce Typ;
    TZapisSloupce Zapis;
    const char *Cil = nullptr;
    const char *Vychozi = nullptr;
    TPristupSloupce Pristup = TPristupSloupce::DleUrovne;

    [[nodiscard]] const char *JmenoCile() const { return Cil ? Cil : Jmeno; }
};

/// The data columns in the order the row declares them.
[[nodiscard]] std::span<const TDatovySloupec> DatoveSloupce();

/// The element class of a level; nil for the management-evidence row,
/// whose class the database layer defines: its columns find their property
/// on the row they read.
[[nodiscard]] const TElementClass *TridaUrovne(TUrovenRadku uroven);
/// The current element of the level: created when missing ("Vzdy"), or, with
/// `hlidane`, nil when a level on the way is empty (cursors may move to the
/// last element of a level). The unit itself for the unit level.
[[nodiscard]] TElement *PrvekUrovne(TLHC &lhc, TUrovenRadku uroven, bool hlidane);
/// The element property behind the column in `trida`; nil when the class
/// does not publish it, or publishes it as another type or without the
/// accessor the column needs.
[[nodiscard]] const TPropInfo *CilSloupce(const TDatovySloupec &sloupec, const TElementClass &trida);
/// The same in the class of the column's level; nil for a level without one.
[[nodiscard]] const TPropInfo *CilSloupce(const TDatovySloupec &sloupec);
