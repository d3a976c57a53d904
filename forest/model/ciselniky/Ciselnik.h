#pragma once

#include "framework/elements/Elements.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace platform::data {
class Database;
class Table;
}

class TDatabaseClass;
class TIndexRozsahu;
struct TCiselnikHash;
struct TNazvyTabulky;
struct TShodyPLT;

// The code-list holder of a loaded forest management unit: the Paradox tables
// of the code lists (bound by the database layer or opened on demand from the
// "ciselnik" folder beside the program), element views over them, and the
// look-ups that turn codes into texts and derived values.

/// The table properties of tciselnik, in their published order.
enum class TCiselnikTab {
    Tb_PorPO, Tb_PorPR, Tb_PorPP, Tb_PorNPP, Tb_PorNPR, Tb_PorEVL, Tb_PorSCHU, Tb_PorNP, Tb_PorCHKO, Tb_PorZvl,
    Tb_PorKtg, Tb_LT, Tb_SLT, Tb_PorKtg1, tb_PLT_LT, Tb_PorZvlSt, Tb_PaOh, tb_nal, tb_tvar, tb_HZ, tb_ZJZ,
    tb_ZVL_Stat, tb_ZVL_StatZkr, tb_Druh_vla, tb_LeOb98, tb_LeOb99, tb_Podob, tb_sdr_por, tb_Druh_poz, tb_Biotop,
    tb_Pot_vla, tb_TeTy1, tb_PLT, tb_EVL, tb_ZONA, tb_PO, tb_CHKO, tb_NP, tb_NPP, tb_NPR, tb_PP, tb_PR, tb_LVS,
    tb_Gen_PUV, tb_TypManag, tb_TechTyp, tb_LDU, tb_ORP, tb_KuOrpKraj, tb_KU6a, tb_KU6b, Tb9_6Win, tbObce6,
    tb_Kval_P, tb_Duv_tezb, Tb_RustTab, tb_Druh_Zal, tb_Dan, tb_Majetky, tb_Katastry, tb_OLH, Tb_HS, tb_genKl,
    tb_imise98, tb_imise99, Tb_Ktg, Tb_puvod, tb_posk, tb_DrevCis, Tb_OrgUr1, Tb_OrgUr2, Tb_OrgUr3, TB_Mel_Drev,
    TB_Cis_Bezl, TB_Cis_Jine, TB_Cis_Ost, TB_Zp_TEZBY, TB_ODVOZ_TEZ,
    Pocet
};

/// The view properties of tciselnik, in their published order.
enum class TCiselnikPohled {
    Tb_LTClass, Tb_SLTClass, Tb_KTGClass, Tb_NalClass, Tb_TvarClass, Tb_HZClass, Tb_ZJZClass, Tb_ZVL_StatClass,
    Tb_ZVL_StatZkrClass, Tb_Druh_vlaClass, Tb_PaOhClass, Tb_LeOb98Class, Tb_LeOb99Class, Tb_PodobClass,
    Tb_Sdr_porClass, Tb_Druh_pozClass, Tb_BiotopClass, Tb_Pot_vlaClass, Tb_TetyClass, Tb_TypManagClass,
    Tb_LDUClass, Tb_Kval_PClass, Tb_Duv_tezbClass, Tb_RustTabClass, Tb_Druh_zalClass, Tb_DanClass,
    Tb_KatastryClass, Tb_OLHClass, Tb_GenKLClass, Tb_Imise98Class, Tb_Imise99Class, Tb_PuvodClass, Tb_PoskClass,
    Tb_OrgUr1Class, Tb_OrgUr2Class, Tb_OrgUr3Class, Tb_HSClass, Tb_PorKtgClass, Tb_MAjetkyClass, Tb_DrevCisClass,
    Tb_Mel_DrevClass, TB_Cis_BezlClass, TB_Cis_JineClass, TB_Cis_OstClass, TB_Zp_TEZBYClass, TB_ODVOZ_TEZClass,
    Pocet
};

class tciselnik : public TOwnerEntity
{
    NEXOR_CLASS(tciselnik)
public:
    tciselnik();
    ~tciselnik() override;

    /// A holder that moves makes the elements look for theirs again.
    void AddOwner(TEntity *owner) override;
    void InsertOwner(int index, TEntity *owner) override;
    void RemoveOwner(TEntity *owner) override;

    /// The table of a table property: the bound one, else (for a table with a
    /// file) the file opened from the code-list folder on the first read;
    /// nullptr when neither is available. A table that failed to open is not
    /// tried again.
    [[nodiscard]] platform::data::Table *Tabulka(TCiselnikTab tab);
    /// Binds a table the database layer keeps (it stays the caller's; unbind
    /// with nullptr before freeing it). A bound table wins over the file.
    void NastavTabulku(TCiselnikTab tab, platform::data::Table *table);
    /// The view of a view property, created on the first read.
    [[nodiscard]] TDatabaseClass *Pohled(TCiselnikPohled pohled);

    /// The folder of the on-demand tables: "ciselnik" in the program folder
    /// unless set. Setting it affects tables not yet opened.
    [[nodiscard]] QString SlozkaCiselniku() const;
    void NastavSlozkuCiselniku(const QString &folder);

    /// Whether `table` has a row whose `field` text equals `value` (without
    /// regard to case unless `exact`); the table then stands on that row,
    /// else where it stood. An empty value gives `defaultResult` untouched.
    static bool NajdiVTabulce(platform::data::Table *table, const QString &field, const QString &value, bool exact,
                              bool defaultResult);
    /// The text of `valueField` in the first row whose `keyField` equals
    /// `key`. Failures come back as visible markers: "*zz1*" + key without a
    /// table, "*zz2*" + key for a key not in the table, step mark + "*zz3*" +
    /// key for an error (a missing value column gives "i2*zz3*" + key).
    /// Look-ups are hashed per table, key column and case mode; the text
    /// found for a key is kept until the table changes, as the checks and
    /// reports ask the names of the same few codes for every element.
    [[nodiscard]] QString HodnotaZTabulky(platform::data::Table *table, const QString &keyField, const QString &key,
                                          const QString &valueField, bool exact);
    /// The same for the row whose key columns hold all the keys; the markers
    /// name the last key.
    [[nodiscard]] QString HodnotaZTabulky(platform::data::Table *table, const QStringList &keyFields,
                                          const QStringList &keys, const QString &valueField, bool exact);
    /// The rows of the table ordered by the key columns and ID, for range
    /// searches; read once and again only after the rows changed. Throws
    /// DataError when the table lacks a key column or ID.
    [[nodiscard]] std::shared_ptr<TIndexRozsahu> IndexRozsahu(platform::data::Table &table,
                                                              const QStringList &klicoveSloupce);
    /// The same for a per-stand table keyed ODDELENI, DILEC, POROST and,
    /// where `sPrvkem` asks for it and the table has the column, PSKBzlJp
    /// (then `sPrvkemPouzit` is set). Every element of a unit asks it for
    /// table after table: found by the table alone, not by its key columns.
    [[nodiscard]] std::shared_ptr<TIndexRozsahu> IndexPorostu(platform::data::Table &table, bool sPrvkem,
                                                              bool &sPrvkemPouzit);
    /// A value of type T derived from the rows of the table under the name
    /// `jmeno`: made by `postav` on the first ask and anew once the table
    /// changed, kept for the callers to fill as they read the table.
    template <class T, class F> [[nodiscard]] T &Odvozene(platform::data::Table &table, const QString &jmeno, F postav)
    {
        std::shared_ptr<void> &hodnota = OdvozenaHodnota(table, jmeno);
        if (!hodnota)
            hodnota = std::make_shared<T>(postav());
        return *static_cast<T *>(hodnota.get());
    }
    /// The integer form of a category code: "32a" gives 321, "10" gives 100.
    [[nodiscard]] static int KategorieNaCislo(const QString &code);
    /// The ORP code (200000 + number) of a cadastral area; 0 when unknown.
    [[nodiscard]] int ORPKatastru(int katastr);

    /// Look-ups in tb_PLT_LT by forest type, region and subregion.
    [[nodiscard]] QString PLTDleLTaOblasti(const QString &lt, const QString &oblast, const QString &podoblast);
    [[nodiscard]] QString PLTDleLTaOblastiZkracene(const QString &lt, const QString &oblast,
                                                   const QString &podoblast);
    [[nodiscard]] int CIHODleLTaOblasti(const QString &lt, const QString &oblast, const QString &podoblast);
    /// A forest-type code cut to three characters, a subtype given as its group.
    [[nodiscard]] static QString ZkratLTNaSkupinu(const QString &lt);

    /// Per-stand look-ups in Tb_PorKtg1 by compartment, sub-compartment and stand.
    [[nodiscard]] QString KategorieZTabulkyPorostu(const QString &odd, const QString &dil, const QString &por);
    [[nodiscard]] QString TextyZTabulkyPorostu(const QString &odd, const QString &dil, const QString &por);
    [[nodiscard]] QString ZvlStZTabulkyPorostu(const QString &odd, const QString &dil, const QString &por);

private:
    struct Slot;
    /// The slot of each key's first row, built once per table, key columns
    /// and case mode and rebuilt when the table's rows change.
    [[nodiscard]] const TCiselnikHash &HashTabulky(platform::data::Table &table, const QList<int> &keyFields,
                                                   bool exact);
    /// The text of `valueField` in the row of `keys`; throws on a failure,
    /// `mark` telling the step reached.
    [[nodiscard]] QString HodnotaRadku(platform::data::Table &table, const QStringList &keyFields,
                                       const QStringList &keys, const QString &valueField, bool exact, QString &mark);
    /// The slot of a derived value, emptied when the table changed since it was filled.
    [[nodiscard]] std::shared_ptr<void> &OdvozenaHodnota(platform::data::Table &table, const QString &jmeno);
    /// Opens a file of the code-list folder; nullptr when it cannot be opened.
    [[nodiscard]] std::unique_ptr<platform::data::Table> OtevriSoubor(const QString &file);
    /// A column of the rows of Tb_PorKtg1 that belong to the stand, by the
    /// fallback chain; nothing without the table or the column.
    [[nodiscard]] QStringList HodnotyPorostu(const QString &column, const QString &odd, const QString &dil,
                                             const QString &por);
    [[nodiscard]] QString SpojBezDuplicit(const QString &column, const QString &odd, const QString &dil,
                                          const QString &por);
    /// The column of the best row of tb_PLT_LT for the forest type and region,
    /// searched once per table state.
    [[nodiscard]] QString ShodaPLT(const QString &lt, const QString &oblast, const QString &podoblast,
                                   const QString &column);

    QString mSlozka;
    /// Before the tables, so that it outlives them.
    std::vector<std::unique_ptr<platform::data::Database>> mDatabaze;
    std::vector<Slot> mTabulky;
    /// Children of the holder, freed with it.
    std::vector<TDatabaseClass *> mPohledy;
    /// By the table's rows, key columns and case mode.
    QHash<std::pair<std::pair<quintptr, bool>, QList<int>>, std::shared_ptr<TCiselnikHash>> mHashe;
    /// The texts found by one key column, by the table's rows, case mode,
    /// key and value columns.
    QHash<std::pair<std::pair<quintptr, bool>, std::pair<QString, QString>>, std::shared_ptr<TNazvyTabulky>> mNazvy;
    QHash<std::pair<quintptr, QStringList>, std::shared_ptr<TIndexRozsahu>> mIndexy;
    struct TIndexPorostu
    {
        std::shared_ptr<TIndexRozsahu> index;
        bool sPrvkem = false;
    };
    /// By the table's rows and whether PSKBzlJp was asked for.
    QHash<std::pair<quintptr, bool>, TIndexPorostu> mIndexyPorostu;
    /// The few asked for lately, looked through before the hash: every area
    /// element asks the same tables one after another.
    struct TPosledniIndexPorostu
    {
        std::pair<quintptr, bool> klic;
        TIndexPorostu zaznam;
    };
    std::vector<TPosledniIndexPorostu> mPosledniIndexyPorostu;
    size_t mDalsiPosledniIndex = 0;
    std::shared_ptr<TShodyPLT> mShodyPLT;
    struct TOdvozena;
    QHash<std::pair<quintptr, QString>, std::shared_ptr<TOdvozena>> mOdvozene;
};

/// Registers tciselnik, TDatabaseClass, TDatabaseMel_DrevClass and
/// TVirtualElement (and the forest base classes); further calls do nothing.
void RegisterCiselnikClasses();
