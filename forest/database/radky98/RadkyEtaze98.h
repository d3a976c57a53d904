#pragma once

class QString;
class TDrevina;
class TEtaz;
class TOvr98;
class TPoradiDrevinEtaze;
class TPoskozeni;
class TZalesneni;

// The levels below the stand group and their rows: the storey (ETAZ.DB) with
// its cleaning, tending and regeneration proposals (NAVRH.DB), its
// afforestation lines (NAVRH.DB), its species lines (DREVINA.DB) with their
// own tending and regeneration rows, and the damage of a species (POSKOZ.DB).
//
// The walks of a compartment's load and save position the rows: the storey
// row (TB_ETAZ) before the storey and everything below it, the species row
// (TB_DR) before a species and its damage, the afforestation row (TB_ZAL to
// read, Tb_navrh1 to write) before an afforestation line, the damage row
// (Tb_Poskoz) before a damage line. The storey reader and writer limit the
// proposal views to their storey (TOvr98::HakEtaze); the species and
// afforestation operations of that storey rely on it. A reader fills the
// element from the current row; a writer fills the current row, which the
// caller has put into edit or appended (TOvr98::Nova…), posts it and leaves
// it current in edit state.
//
// `BezBarev`: no colour companion column ("_br") is read or written.
//
// Volumes are stored over bark, whatever the display switch of the model
// (ZasobyBezKury) says; with UkladatOdkorneneData the species writer stores
// them under bark with the rounding remainder in STAV_ZPRAC ("r + 5"), and
// the species reader turns them back into the same volumes over bark.
//
// A reader or writer that fails shows its message (the element's full
// designation or the step under way, then the cause, which names the column
// for a value that does not fit it) and goes on where the rules say; the
// writers answer whether the element's rows were stored.

/// Fills the storey from the current TB_ETAZ row and the first row of each
/// of its cleaning, tending and regeneration views. The first storey table
/// without PODIL_ET switches the module to the older layout
/// (TOvr98::StaryFormatEtazi: ZAKM from ZAKM, no PODIL_ET nor EtVedle), while
/// the module allows it; otherwise "Data nejsou kompatibilní s Zorvan2011. Je
/// třeba provést konverzi." is shown and EUkonceniAplikace thrown. A column the
/// table lacks (other than the optional ones) throws ERadek98.
void NactiEtazZRadku98(TEtaz &Etaz, TOvr98 &Modul, bool BezBarev);
/// Writes the storey into the current TB_ETAZ row (in edit or insert state)
/// and its cleaning row; deletes the cleaning, tending and regeneration rows
/// of a storey without those proposals. The species write their own tending
/// and regeneration rows. No table's layout is changed here: PROC_HS and
/// TBH_P are written where the table has them (the module adds them when it
/// opens the tables).
bool ZapisEtazDoRadku98(TEtaz &Etaz, TOvr98 &Modul, bool BezBarev);

/// Fills the afforestation line from the current TB_ZAL row.
void NactiZalesneniZRadku98(TZalesneni &Zalesneni, TOvr98 &Modul, bool BezBarev);
/// Writes the afforestation line into the current Tb_navrh1 row (in edit or
/// insert state).
bool ZapisZalesneniDoRadku98(TZalesneni &Zalesneni, TOvr98 &Modul, bool BezBarev);

/// Fills the species line from the current TB_DR row and its own tending and
/// regeneration rows (TOvr98::NajdiTezbuDreviny: the k-th line of a species
/// in the storey owns the k-th felling row of it). A load of the storey's
/// rows passes their numbering (`Etaz`, the row being `Radek`) so that it is
/// done once for all of them, and the row's abbreviation as it normalised it
/// (UpravZkratkuDreviny), which DR_ZKR takes.
void NactiDrevinuZRadku98(TDrevina &Drevina, TOvr98 &Modul, bool BezBarev, TPoradiDrevinEtaze *Etaz = nullptr,
                          qsizetype Radek = 0, const QString *Zkratka = nullptr);
/// Writes the species line into the current TB_DR row (in edit or insert
/// state), then its own tending and regeneration rows: found, appended or,
/// when its storey has no such proposal, deleted. The storey's tending and
/// regeneration areas are stored on one species row each (the carrier,
/// JedinaProTV_P / JedinaProTO_P), every other row of the kind holds 0.
/// The species row is posted once and left in browse.
bool ZapisDrevinuDoRadku98(TDrevina &Drevina, TOvr98 &Modul, bool BezBarev);

/// Which kinds of felling a storey has, so that its species keep their rows
/// of each kind: proposed by the storey, or a volume of one of its species.
struct TTezbyEtaze
{
    bool Vychovna = false;
    bool Obnovni = false;
};
/// Found once for a storey whose species are all written: the volumes are
/// sums over the species, which their writer does not change.
[[nodiscard]] TTezbyEtaze TezbyEtaze98(TEtaz &Etaz, TOvr98 &Modul);
/// The species writer with the kinds of felling of its storey found before.
bool ZapisDrevinuDoRadku98(TDrevina &Drevina, TOvr98 &Modul, bool BezBarev, const TTezbyEtaze &Tezby);

/// Fills the damage line from the current Tb_Poskoz row (RId 0: damage rows
/// have no identifier).
void NactiPoskozeniZRadku98(TPoskozeni &Poskozeni, TOvr98 &Modul, bool BezBarev);
/// Writes the damage line into the current Tb_Poskoz row (in edit or insert
/// state). Unlike the others it shows nothing: a failure (ERadek98, or the
/// table layer's error) reaches the caller, and the row keeps its stored values.
void ZapisPoskozeniDoRadku98(TPoskozeni &Poskozeni, TOvr98 &Modul, bool BezBarev);

/// The species writer stores stock and felling volumes under bark (the
/// conversion program's "Ukládat odkorněná data"). A switch of the session
/// state, false at the start of a run.
[[nodiscard]] bool UkladatOdkorneneData();
void SetUkladatOdkorneneData(bool Hodnota);
