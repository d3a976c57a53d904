#pragma once

#include "platform/data/FieldDef.h"

#include <QString>
#include <QStringList>

#include <span>

namespace platform::data {
class Database;
}

// The catalogue of the stand database: every table the stand database module
// (TOvr98) holds, with its file, columns (type, width, the editions that have
// them; colour companion columns are the I columns named "<column>_br"), key,
// identifier counter, the module's cursors over it and the upgrade steps that
// bring older tables up to the current layout. Creating tables, upgrading
// them, the empty templates PRAZDDATA\ZDROJ and PRAZDDATA\DEZ (tools/prazddata)
// and the test fixtures all come from here; the level readers and writers
// find their columns here.
//
// The lists follow the tables of the format description one for one: the
// stand tables, the national code lists, the management-set tables and the
// module's cursors (KatalogTabulekData.cpp); the upgrade steps
// (KatalogUprav.cpp). A second list holds the tables of the older ("97")
// stand database, which its module (TOvr97) holds beside the current one:
// the same three places, the older layouts (KatalogTabulek97.cpp).

/// The three databases of a module: the same places in both generations.
enum class TDatabazeOvr98 {
    DB_QV98,  ///< the data folder of the unit: stand tables
    DB_DEZ98, ///< the management-set folder DEZ beside it
    DB_CIS98, ///< CISELNIK in the program folder: national code lists
    DB_Qv = DB_QV98,   ///< the older generation's name of the data folder
    DB_DEZ = DB_DEZ98, ///< ... of the management-set folder
    DB_CIS = DB_CIS98, ///< ... of the national code lists
};

/// Paradox column types: N number (8-byte float), S short and I long
/// integer, D date, A text of a given width.
enum class TTypSloupce : char { N = 'N', S = 'S', I = 'I', D = 'D', A = 'A' };

/// Editions of the suite (switches of dez.ini) that have columns or
/// upgrade steps of their own; a mask of them, 0 for the plain edition.
enum TVydani : unsigned {
    VydaniNarodniPark = 1, ///< VerzeProNarodniPark
    VydaniSLPZelvory = 2,  ///< VerzeProSLPZelvory
    VydaniHOVAL = 4,       ///< VerzeProHOVAL (the mountain national park)
    VydaniJelmensko = 8,   ///< VerzeProJelmensko
};

/// One column of a table.
struct TSloupecKatalogu
{
    const char *Jmeno;
    TTypSloupce Typ;
    int Sirka = 0;       ///< characters of an A column
    unsigned Vydani = 0; ///< the editions that have it (any of them); 0: every edition
};

/// One table file.
struct TTabulkaKatalogu
{
    const char *Soubor; ///< the file name as a new table is written
    TDatabazeOvr98 Databaze;
    /// In the order of the file; colour columns after the data columns.
    /// Empty when the module fixes no columns (the table's own are used).
    std::span<const TSloupecKatalogu> Sloupce;
    int Klic = 0;                 ///< leading columns that form the primary key
    const char *Citac = nullptr;  ///< the counter of ID.DB its new rows take their ID from
    bool Sablona = false;         ///< part of the empty templates of a new data folder
    /// Another file with the same columns that a switch selects instead
    /// (ZVL_STBzOchr.DB, TechnTyp.db).
    const char *JinySoubor = nullptr;
    /// The columns are those a new table gets; the module takes an existing
    /// table's own (the older LHC.DB, OLH.DB and KATEGPOR.DB).
    bool VolneSloupce = false;
};

/// The module's cursors, named as the module's components; the order of
/// Komponenty().
enum class TKomponentaOvr98 {
    // stand tables (DB_QV98)
    TB_LHC, TB_ODD, TB_DL, TB_Porost, TB_SK, TB_ETAZ, TB_DR, Tb_Poskoz, TB_TEZOB, TB_NAVRH, TB_Pror, TB_ZAL,
    Tb_navrh1, Tb_BZL, Tb_jine, Tb_OST, TB_PREKRYV1, Tb_ZvlSt, TB_POR_POZN, TB_PS_POZN, TB_ID,
    // code lists (DB_CIS98)
    TB_HZ, TB_ZJZ, Tb_Zvl_Stat, Tb_DRUH_VLA, Tb_paoh, Tb_leob98, Tb_leob99, Tb_sdr_por, Tb_druh_poz, Tb_pot_vla,
    Tb_LT, Tb_SLT, Tb_tety1, TB_LDU, Tb_kval_p, Tb_duv_tezb, Tb_druh_zal, Tb_dan, Tb_tvar, Tb_Nal, TB_GenKL,
    tb_imise98, TB_Imise99, Tb_Puvod, TB_POSK, Tb_kategorie, tb_DrevCis, Tb_CIS_BEZL, TB_Cis_Jine, Tb_ZP_TEZBY,
    Tb_ODVOZ_TEZ, Tb_RustTab, Tb9_6Win, TbKU, TbObce, TbORP, Tb_KU6, TbKU6, TbObce6, Tb_PLT_LT,
    // management-set tables (DB_DEZ98)
    TB_HS, Table2, TB_Majetky, TB_OLH, TB_KATAStry, TB_MEL_DREV, TB_OrgUr1, TB_OrgUr2, Tb_OrgUr3, TB_porKTG1,
    Tb_porZvlSt, Tb_probir, Tb_cisSchu, Tb_HovalRSH, Tb_PorPO, Tb_PorPP, Tb_PorPR, Tb_PorNPR, Tb_PorNPP,
    Tb_PorEVL, Tb_PorSCHU, Tb_PorCHKO, Tb_PorNP, Tb_PorZvl, TB_PorKtg,
    Pocet
};

/// The cursors of the older stand database's module (TOvr97), named as its
/// components; the order of Komponenty97().
enum class TKomponentaOvr97 {
    // stand tables (DB_Qv)
    TB_LHC, TB_ODD, TB_DL, TB_Porost, TB_SK, TB_ETAZ, TB_DR, Tb_Poskoz, TB_TEZOB, TB_NAVRH, TB_Pror, TB_ZAL,
    Tb_navrh1, Tb_BZL, Tb_jine, Tb_ost, TB_PREKRYV, TB_POR_POZN, TB_PS_POZN, TB_ID,
    // code lists (DB_CIS)
    Tb_Nal, Tb_tvar, TB_HZ, TB_ZJZ, Tb_Zvl_Stat, Tb_DRUH_VLA, Tb_paoh, Tb_leob, Tb_sdr_por, Tb_druh_poz,
    Tb_pot_vla, Tb_LT, Tb_SLT, Tb_tety1, TB_LDU, Tb_kval_p, Tb_duv_tezb, Tb_druh_zal, Tb_dan, TB_GenKL, tb_imise,
    Tb_Puvod, TB_POSK, Tb_kategorie, tb_DrevCis, TB_Cis_Jine, Tb_CIS_BEZL, Tb_ZP_TEZBY,
    // management-set tables (DB_DEZ)
    TB_Majetky, Tb_katastry, TB_OLH, TB_HS, TB_MEL_DREV, TB_OrgUr1, TB_OrgUr2, TB_porKTG,
    Pocet
};

/// One cursor of a module over a table of the catalogue.
template <class K> struct TKomponentaKataloguT
{
    K Komponenta;
    const char *Jmeno;   ///< the component's name
    const char *Soubor;  ///< its table (a file of the catalogue)
    /// The index it walks ("VAZBA;DIL;ID", "Vazba;N_Druh_vykonu;ID"); nullptr for
    /// the primary key.
    const char *Index = nullptr;
    /// The cursor whose current row limits it to that row's children;
    /// Pocet for none.
    K Master = K::Pocet;
    const char *MasterPole = nullptr; ///< the master's fields matched with the index ("ID")
};
using TKomponentaKatalogu = TKomponentaKataloguT<TKomponentaOvr98>;

/// Whether a list of components names each once, in the order of its enum
/// (the modules index the list by the component).
template <class K, size_t N> constexpr bool KomponentyVPoradi(const TKomponentaKataloguT<K> (&Seznam)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (size_t(Seznam[i].Komponenta) != i)
            return false;
    return N == size_t(K::Pocet);
}
using TKomponentaKatalogu97 = TKomponentaKataloguT<TKomponentaOvr97>;

/// The module's operations that upgrade tables.
enum class TUpravaOvr98 {
    AktualizujStrukturu,
    DoplnBarevneSloupce,
    DoplnStareOzn,
    DoplnCilHS,
    DoplnTBH,
    DoplnOchranuPrirody,
    DoplnFace,
    DoplnPrirStan,
    /// the management-set tables, while the module is created
    TabulkySpravy,
};

/// One upgrade step: when the table lacks its marker column, the columns
/// are added (those it has already are left alone); a widening step makes
/// its column as wide as the catalogue says when it is narrower.
struct TKrokUpravy
{
    TUpravaOvr98 Uprava;
    const char *Soubor;
    const char *Znacka;           ///< the marker column
    const char *Sloupce;          ///< columns added, ";"-separated, typed by the table's catalogue
    unsigned Vydani = 0;          ///< the editions that run the step (any of them); 0: every edition
    bool Rozsireni = false;       ///< widens Znacka instead of adding columns
    const char *Kopie = nullptr;  ///< a column whose values the first added column takes
    const char *Zprava = nullptr; ///< a message once the columns were added
};

/// The tables of the three databases, stand tables first.
[[nodiscard]] std::span<const TTabulkaKatalogu> TabulkyKatalogu();
/// The table of that file (either name), matched without regard to case;
/// nullptr when the catalogue has none.
[[nodiscard]] const TTabulkaKatalogu *TabulkaKatalogu(const QString &Soubor);
/// The module's cursors in the order of TKomponentaOvr98.
[[nodiscard]] std::span<const TKomponentaKatalogu> Komponenty();
[[nodiscard]] const TKomponentaKatalogu &Komponenta(TKomponentaOvr98 Komponenta);
/// The table of the component's file, found once a process (the module asks
/// for it on every row it appends); nullptr when the catalogue has none.
[[nodiscard]] const TTabulkaKatalogu *TabulkaKomponenty(TKomponentaOvr98 Komponenta);
/// The counter of ID.DB the component's new rows take their ID from; empty
/// for a table without one.
[[nodiscard]] const QString &CitacKomponenty(TKomponentaOvr98 Komponenta);
/// The upgrade steps in the order the operations run them.
[[nodiscard]] std::span<const TKrokUpravy> KrokyUprav();

/// The tables of the older stand database, stand tables first.
[[nodiscard]] std::span<const TTabulkaKatalogu> TabulkyKatalogu97();
/// Its table of that file, matched without regard to case; nullptr when none.
[[nodiscard]] const TTabulkaKatalogu *TabulkaKatalogu97(const QString &Soubor);
/// Its module's cursors in the order of TKomponentaOvr97.
[[nodiscard]] std::span<const TKomponentaKatalogu97> Komponenty97();
[[nodiscard]] const TKomponentaKatalogu97 &Komponenta(TKomponentaOvr97 Komponenta);
/// Its upgrade steps: the columns the land tables of older layouts lack,
/// each with its message (all of the operation AktualizujStrukturu).
[[nodiscard]] std::span<const TKrokUpravy> KrokyUprav97();

/// The column as the table layer describes it.
[[nodiscard]] platform::data::FieldDef PoleSloupce(const TSloupecKatalogu &Sloupec);
/// The column of that name (without regard to case); nullptr when none.
[[nodiscard]] const TSloupecKatalogu *SloupecTabulky(const TTabulkaKatalogu &Tabulka, QStringView Jmeno);
/// The columns a table of these editions has, in order.
[[nodiscard]] platform::data::FieldDefs PoleTabulky(const TTabulkaKatalogu &Tabulka, unsigned Vydani);
/// Whether a column is a colour companion column ("<column>_br").
[[nodiscard]] bool JeBarevnySloupec(QStringView Jmeno);
/// Whether a column or step of these editions (a mask) applies in the editions `Vydani`.
[[nodiscard]] constexpr bool PlatiVeVydani(unsigned Maska, unsigned Vydani)
{
    return Maska == 0 || (Maska & Vydani) != 0;
}

/// Writes the table empty into the database under `Soubor` (its catalogue
/// file unless given), with the columns of these editions and its key.
/// Replaces nothing: an existing file is an error (platform::data::DataError).
void VytvorTabulkuKatalogu(platform::data::Database &Databaze, const TTabulkaKatalogu &Tabulka, unsigned Vydani,
                           const QString &Soubor = QString());
/// Writes the empty templates of a new data folder: the stand tables into
/// `SlozkaZdroj`, the management-set tables into `SlozkaDez` (folders that
/// exist and hold no such tables yet), with the columns of these editions.
void VytvorSablony(const QString &SlozkaZdroj, const QString &SlozkaDez, unsigned Vydani);
