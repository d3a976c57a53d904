#pragma once

class TOvr98;
class TOddeleni;
class TPorostniSkupina;
class TLesniPlosnyPrvek;
class TMapySloupcu;

namespace platform::data {
class Table;
}

// The stand-group row (PS.DB, TPorostniSkupina) with the group's note in
// PS_POZN.DB, and the areal columns every areal element shares (stand groups,
// non-forest land, other land, other areas): vegetation zone, forest and site
// types, nature-protection codes and the management regime.
//
// As the upper levels (RadkyPorostu98.h): the reader fills the element from
// the current row of TB_SK, the writer writes it into that row (in edit),
// posts it and leaves it in edit; failures throw ERadek98 to the caller with
// the row as stored.

/// The group's columns, its note, the areal columns of its row.
void NactiSkupinuZRadku98(TPorostniSkupina &Skupina, TOvr98 &Modul, bool BezBarev);
/// The group's columns and areal columns, then its note (PSK_TEXT) in PS_POZN rows.
void ZapisSkupinuDoRadku98(TPorostniSkupina &Skupina, TOvr98 &Modul, bool BezBarev);

/// The areal columns of the current row of `Tabulka` (the module's TB_SK,
/// Tb_BZL, Tb_jine or Tb_OST), each only when the table has it; the
/// nature-protection codes only when it has EVL_KOD, their colours only when
/// it has EVL_KOD_br. The module binds the maps.
void NactiPlosneSloupce98(TLesniPlosnyPrvek &Prvek, TOvr98 &Modul, platform::data::Table &Tabulka, bool BezBarev);
/// The same into the row being edited (not posted here).
void ZapisPlosneSloupce98(TLesniPlosnyPrvek &Prvek, TOvr98 &Modul, platform::data::Table &Tabulka, bool BezBarev);

/// The office code read from LES_URAD: a code from 100000 to 199999 of an
/// element whose six-digit KU_KOD the code lists know becomes the code of the
/// municipality with extended powers of that cadastral area; otherwise, and
/// when the look-up fails, the code stays as read. The property is found
/// through the module's maps.
void PrevedUradNaORP(TLesniPlosnyPrvek &Prvek, TMapySloupcu &Mapy);
