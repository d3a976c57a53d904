#pragma once

class TOvr98;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TKategorie1;
class TZvlSt;

// The side rows of a stand: non-forest land (BEZLESI.DB, cursor Tb_BZL),
// other land (JINE_POZ.DB, Tb_jine), other areas (OST_POZ.DB, Tb_OST), the
// overlap categories (PREKRYV.DB, TB_PREKRYV1) and the special statuses
// (ZvlSt.DB, Tb_ZvlSt).
//
// A reader fills the element from the current row of its cursor; a writer
// writes the element into that row, which the caller has appended or found
// and put into edit, posts it and leaves it in edit. With `BezBarev` no colour
// column is read or written, the areal ones included.
//
// Each operation catches its own failure and tells it through the interaction
// service: its text ("Chyba při načítání bezlesí : " …), the element's
// CeleOznaceni and, on the next line, what failed (a missing column, a value
// that does not fit, naming the column); what was read before stays, a
// writer's row keeps its stored values. The load and save go on.

void NactiBezlesiZRadku98(TBezlesi &Bezlesi, TOvr98 &Modul, bool BezBarev);
void ZapisBezlesiDoRadku98(TBezlesi &Bezlesi, TOvr98 &Modul, bool BezBarev);
void NactiJinyPozemekZRadku98(TJinyPozemek &JinyPozemek, TOvr98 &Modul, bool BezBarev);
void ZapisJinyPozemekDoRadku98(TJinyPozemek &JinyPozemek, TOvr98 &Modul, bool BezBarev);
void NactiOstatniZRadku98(TOstatni &Ostatni, TOvr98 &Modul, bool BezBarev);
void ZapisOstatniDoRadku98(TOstatni &Ostatni, TOvr98 &Modul, bool BezBarev);
/// KATEGORIE and Puvodni_oznaceni from KTG_STR; the colour is not read back.
void NactiKategoriiZRadku98(TKategorie1 &Kategorie, TOvr98 &Modul);
void ZapisKategoriiDoRadku98(TKategorie1 &Kategorie, TOvr98 &Modul, bool BezBarev);
void NactiZvlStZRadku98(TZvlSt &ZvlSt, TOvr98 &Modul, bool BezBarev);
/// ZVL_STATUT, and IZVL_STAT as its number where the table has it. When
/// ZvlSt.DB is missing it is created first and the status gets a new row
/// under the current stand row.
void ZapisZvlStDoRadku98(TZvlSt &ZvlSt, TOvr98 &Modul, bool BezBarev);
