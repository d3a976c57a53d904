/*
 * Keeps the tables of the code lists for one holder element and hands out element views over them.
 * Two constant arrays, indexed by the enums of the header, say which file stands behind a table
 * and which table and fields stand behind a view. Reading a view goes through Pohled() to
 * Tabulka(), which prefers a bound table and otherwise opens the file through OtevriSoubor().
 * Results are kept in the holder, so a table bound or a folder set after a view was built does not
 * reach that view.
 */
#include "forest/model/ciselniky/Ciselnik.h"

#include "forest/model/ciselniky/DatabaseClass.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ForestBaseClasses.h"
#include "framework/utils/AppPaths.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "framework/elements/ElementsMessages.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <mutex>

using platform::data::Table;

NEXOR_IMPLEMENT_CLASS(tciselnik, TOwnerEntity, "Ciselnik")

namespace {

// One entry of Tabulky. Its position ties it to TCiselnikTab; the name plays no part in finding
// the table.
struct TabulkaPopis
{
    // The property name that DeclareProperties() publishes, with its mixed upper and lower case.
    const char *name;
    /// The file under the code-list folder; nullptr for a table only the
    /// database layer binds.
    const char *file;
};

// Must keep the order of TCiselnikTab, as Tabulka() indexes it by the enum value: Tb_LT is value
// 11 and takes the twelfth entry, Cis_LT.db. An entry added in only one of the two places shifts
// the files of those behind it. The compiler rejects too many entries but not too few, which would
// leave null names at the end.
constexpr std::array<TabulkaPopis, size_t(TCiselnikTab::Pocet)> Tabulky{{
    {"Tb_PorPO", nullptr},
    {"Tb_PorPR", nullptr},
    {"Tb_PorPP", nullptr},
    {"Tb_PorNPP", nullptr},
    {"Tb_PorNPR", nullptr},
    {"Tb_PorEVL", nullptr},
    {"Tb_PorSCHU", nullptr},
    {"Tb_PorNP", nullptr},
    {"Tb_PorCHKO", nullptr},
    {"Tb_PorZvl", nullptr},
    {"Tb_PorKtg", nullptr},
    {"Tb_LT", "Cis_LT.db"},
    {"Tb_SLT", "Cis_SLT.db"},
    {"Tb_PorKtg1", nullptr},
    {"tb_PLT_LT", nullptr},
    {"Tb_PorZvlSt", nullptr},
    {"Tb_PaOh", "CIS_PAOH.DB"},
    {"tb_nal", "Cis_nale.db"},
    {"tb_tvar", "tvar.db"},
    {"tb_HZ", "Zpusob.db"},
    {"tb_ZJZ", "CIS_ZJZ.DB"},
    {"tb_ZVL_Stat", "ZVL_STAT.DB"},
    {"tb_ZVL_StatZkr", "ZVL_St_Zkr.DB"},
    {"tb_Druh_vla", "DRUH_VLA.DB"},
    {"tb_LeOb98", "Cis_LeOb.db"},
    {"tb_LeOb99", "CisLeOb99.db"},
    {"tb_Podob", "Cis_Podob.db"},
    {"tb_sdr_por", "SDR_POR.DB"},
    {"tb_Druh_poz", "DRUH_POZ.DB"},
    {"tb_Biotop", "Biotop.DB"},
    {"tb_Pot_vla", "POT_VLA.DB"},
    {"tb_TeTy1", "CIS_TETY.DB"},
    {"tb_PLT", "CIS_PLT.DB"},
    {"tb_EVL", "C_OCHR_EVL.DB"},
    {"tb_ZONA", "C_OCHR_ZONY.DB"},
    {"tb_PO", "C_OCHR_PO.DB"},
    {"tb_CHKO", "C_OCHR_CHKO.DB"},
    {"tb_NP", "C_OCHR_NP.DB"},
    {"tb_NPP", "C_OCHR_NPP.DB"},
    {"tb_NPR", "C_OCHR_NPR.DB"},
    {"tb_PP", "C_OCHR_PP.DB"},
    {"tb_PR", "C_OCHR_PR.DB"},
    {"tb_LVS", "CIS_LVS.DB"},
    {"tb_Gen_PUV", "CIS_Gen_PUV.DB"},
    {"tb_TypManag", "CISManag.DB"},
    {"tb_TechTyp", "technTyp.DB"},
    {"tb_LDU", "CIS_LDU.DB"},
    {"tb_ORP", "ORP.DB"},
    {"tb_KuOrpKraj", "KuOrpKraj.DB"},
    {"tb_KU6a", "KU6.DB"},
    {"tb_KU6b", "KU.DB"},
    {"Tb9_6Win", "9_6_WIN.db"},
    {"tbObce6", "Obce.db"},
    {"tb_Kval_P", "Kval_P.db"},
    {"tb_Duv_tezb", "Duv_Tezb.db"},
    {"Tb_RustTab", "RustTab.DB"},
    {"tb_Druh_Zal", "Druh_Zal.db"},
    {"tb_Dan", "Cis_Dan.db"},
    {"tb_Majetky", nullptr},
    {"tb_Katastry", nullptr},
    {"tb_OLH", nullptr},
    {"Tb_HS", nullptr},
    {"tb_genKl", "Gen_Klas.db"},
    {"tb_imise98", "Imise.db"},
    {"tb_imise99", "Imise99.db"},
    {"Tb_Ktg", "Kategori.db"},
    {"Tb_puvod", "PUVOD_DR.DB"},
    {"tb_posk", "Cis_Posk.DB"},
    {"tb_DrevCis", "CIS_DREV.DB"},
    {"Tb_OrgUr1", nullptr},
    {"Tb_OrgUr2", nullptr},
    {"Tb_OrgUr3", nullptr},
    {"TB_Mel_Drev", nullptr},
    {"TB_Cis_Bezl", "Cis_Bezl.db"},
    {"TB_Cis_Jine", "Cis_Jine.db"},
    {"TB_Cis_Ost", "Cis_ost.db"},
    {"TB_Zp_TEZBY", "Zp_TEZBY.db"},
    {"TB_ODVOZ_TEZ", "ODV_TEZ.db"},
}};

// One entry of Pohledy: what Pohled() needs to build a view, tied to TCiselnikPohled by position.
struct PohledPopis
{
    // The published property name, distinct from viewName, which becomes the name of the view
    // element.
    const char *name;
    // Named explicitly because the two enums number their members differently: Tb_LTClass is view
    // 0, its table Tb_LT is 11.
    TCiselnikTab table;
    // Not unique, so it cannot serve as a key: LES_OBL names three views, IMISE two.
    const char *viewName;
    // Usually the same column as nameField; Tb_DrevCisClass is an entry where the two differ.
    const char *adressField;
    const char *nameField;
};

using T = TCiselnikTab;

// Must keep the order of TCiselnikPohled. The table does not always follow from the view's name:
// Tb_PorKtgClass reads Tb_PorKtg1, not Tb_PorKtg, and Tb_TetyClass reads tb_TeTy1.
constexpr std::array<PohledPopis, size_t(TCiselnikPohled::Pocet)> Pohledy{{
    {"Tb_LTClass", T::Tb_LT, "LT", "KOD", "KOD"},
    {"Tb_SLTClass", T::Tb_SLT, "SLT", "KOD", "KOD"},
    {"Tb_KTGClass", T::Tb_Ktg, "KATEGORIE", "KOD", "KOD"},
    {"Tb_NalClass", T::tb_nal, "NALEHAVOST", "KOD", "KOD"},
    {"Tb_TvarClass", T::tb_tvar, "HOSP_TV", "KOD", "KOD"},
    {"Tb_HZClass", T::tb_HZ, "HOSP_ZP", "KOD", "KOD"},
    {"Tb_ZJZClass", T::tb_ZJZ, "ZJZ", "KOD", "KOD"},
    {"Tb_ZVL_StatClass", T::tb_ZVL_Stat, "ZVL_STATUT", "KOD", "KOD"},
    {"Tb_ZVL_StatZkrClass", T::tb_ZVL_StatZkr, "ZVL_STATUT", "KOD", "KOD"},
    {"Tb_Druh_vlaClass", T::tb_Druh_vla, "DRUH_VLAST", "KOD", "KOD"},
    {"Tb_PaOhClass", T::Tb_PaOh, "PASMA_OHR", "KOD", "KOD"},
    {"Tb_LeOb98Class", T::tb_LeOb98, "LES_OBL", "KOD", "KOD"},
    {"Tb_LeOb99Class", T::tb_LeOb99, "LES_OBL", "KOD", "KOD"},
    {"Tb_PodobClass", T::tb_Podob, "LES_OBL", "KOD", "KOD"},
    {"Tb_Sdr_porClass", T::tb_sdr_por, "Sdr_Por", "KOD", "KOD"},
    {"Tb_Druh_pozClass", T::tb_Druh_poz, "DRUH_POZ", "KOD", "KOD"},
    {"Tb_BiotopClass", T::tb_Biotop, "popis", "KOD", "KOD"},
    {"Tb_Pot_vlaClass", T::tb_Pot_vla, "Pot_Vla", "KOD", "KOD"},
    {"Tb_TetyClass", T::tb_TeTy1, "TER_TYPY", "KOD", "KOD"},
    {"Tb_TypManagClass", T::tb_TypManag, "TypManag", "KOD", "KOD"},
    {"Tb_LDUClass", T::tb_LDU, "LES_URADY", "KOD", "KOD"},
    {"Tb_Kval_PClass", T::tb_Kval_P, "KVAL_P", "KOD", "KOD"},
    {"Tb_Duv_tezbClass", T::tb_Duv_tezb, "DUV_TEZBY", "KOD", "KOD"},
    {"Tb_RustTabClass", T::Tb_RustTab, "", "", ""},
    {"Tb_Druh_zalClass", T::tb_Druh_Zal, "DRUH_ZAL", "KOD", "KOD"},
    {"Tb_DanClass", T::tb_Dan, "Dan", "KOD", "KOD"},
    {"Tb_KatastryClass", T::tb_Katastry, "Katastry", "KOD", "KOD"},
    {"Tb_OLHClass", T::tb_OLH, "OLH", "KOD", "KOD"},
    {"Tb_GenKLClass", T::tb_genKl, "GEN_KLAS", "KOD", "KOD"},
    {"Tb_Imise98Class", T::tb_imise98, "IMISE", "KOD", "KOD"},
    {"Tb_Imise99Class", T::tb_imise99, "IMISE", "KOD", "KOD"},
    {"Tb_PuvodClass", T::Tb_puvod, "PUVOD_DR", "KOD", "KOD"},
    {"Tb_PoskClass", T::tb_posk, "SKODY", "KOD", "KOD"},
    {"Tb_OrgUr1Class", T::Tb_OrgUr1, "OrgUr1", "KOD", "KOD"},
    {"Tb_OrgUr2Class", T::Tb_OrgUr2, "OrgUr2", "KOD", "KOD"},
    {"Tb_OrgUr3Class", T::Tb_OrgUr3, "OrgUr3", "KOD", "KOD"},
    {"Tb_HSClass", T::Tb_HS, "HS", "CISLO_HS", "CISLO_HS"},
    {"Tb_PorKtgClass", T::Tb_PorKtg1, "PorKtg", "ID", "ID"},
    {"Tb_MAjetkyClass", T::tb_Majetky, "Majetky", "MAJ_KOD", "MAJ_KOD"},
    {"Tb_DrevCisClass", T::tb_DrevCis, "DREVINY", "", "CKOD"},
    {"Tb_Mel_DrevClass", T::TB_Mel_Drev, "Mel_Drev", "Cislo_HS", "Cislo_HS"},
    {"TB_Cis_BezlClass", T::TB_Cis_Bezl, "Cis_bezl", "KOD", "KOD"},
    {"TB_Cis_JineClass", T::TB_Cis_Jine, "Cis_Jine", "KOD", "KOD"},
    {"TB_Cis_OstClass", T::TB_Cis_Ost, "Cis_ost", "KOD", "KOD"},
    {"TB_Zp_TEZBYClass", T::TB_Zp_TEZBY, "Zp_TEZBY", "KOD", "KOD"},
    {"TB_ODVOZ_TEZClass", T::TB_ODVOZ_TEZ, "ODVOZ_TEZ", "KOD", "KOD"},
}};

} // namespace

// The state of one table property. Both pointers may be set at once; Tabulka() then returns the
// bound table, and the opened one comes back into use after unbinding.
struct tciselnik::Slot
{
    /// Bound by the database layer; not ours.
    Table *bound = nullptr;
    /// Opened from the code-list folder.
    std::unique_ptr<Table> own;
    // Tells a file that failed to open from one not yet asked for, since own is null in both
    // cases.
    bool tried = false;
};

// Publishes the tables first and the views after them, each in the order of its array.
void tciselnik::DeclareProperties(TPropertyBuilder<tciselnik> &p)
{
    // Tables are published by name and kind only, without an accessor; code reaches them through
    // Tabulka().
    for (const TabulkaPopis &table : Tabulky)
        p.Opaque(table.name, TTypeKind::tkClass);
    // The lambda keeps its own copy of the index and calls Pohled() when the property is read, so
    // declaring the properties opens no file.
    for (size_t i = 0; i < Pohledy.size(); ++i)
        p.Element<TDatabaseClass>(Pohledy[i].name,
                                  [i](tciselnik &c) { return c.Pohled(static_cast<TCiselnikPohled>(i)); });
}

// Both vectors get their full size here and are not resized in this code, so the enum values can
// index them without a check.
tciselnik::tciselnik() : mTabulky(Tabulky.size()), mPohledy(Pohledy.size(), nullptr) {}

// Defined here because Slot is only declared in the header, and destroying the vector of slots
// needs the complete type.
tciselnik::~tciselnik() = default;

// Like the two methods below, it calls ZapomenCiselnikyPrvku() before the base class changes the
// ownership.
void tciselnik::AddOwner(TEntity *owner)
{
    ZapomenCiselnikyPrvku();
    TOwnerEntity::AddOwner(owner);
}

void tciselnik::InsertOwner(int index, TEntity *owner)
{
    ZapomenCiselnikyPrvku();
    TOwnerEntity::InsertOwner(index, owner);
}

void tciselnik::RemoveOwner(TEntity *owner)
{
    ZapomenCiselnikyPrvku();
    TOwnerEntity::RemoveOwner(owner);
}

// The program folder is resolved again on each call while no folder is set, so the default is not
// stored in mSlozka.
QString tciselnik::SlozkaCiselniku() const
{
    if (!mSlozka.isEmpty())
        return mSlozka;
    const QString app = GetAppFolder();
    return platform::text::PathResolver::entryPath(app, QStringLiteral("ciselnik"));
}

// Tables already opened stay as they are; OtevriSoubor() notices the new folder at the next file
// it opens. An empty folder brings back the default.
void tciselnik::NastavSlozkuCiselniku(const QString &folder)
{
    mSlozka = folder;
}

// Returns a table the caller owns, though it depends on a database kept in mDatabaze. Only the
// last database is compared with the folder, and earlier ones are kept because tables opened from
// them may still be in use. Changing from folder A to B and back to A, with a file opened each
// time, therefore leaves three databases.
std::unique_ptr<Table> tciselnik::OtevriSoubor(const QString &file)
{
    const QString folder = SlozkaCiselniku();
    // The code lists are only read, and other programs read them at the same
    // time: they open without our folder lock.
    if (mDatabaze.empty() || mDatabaze.back()->folder() != folder)
        mDatabaze.push_back(std::make_unique<platform::data::Database>(
            QStringLiteral("ciselnik"), folder, nullptr, platform::data::Database::Access::ReadOnly));
    platform::data::Database &database = *mDatabaze.back();
    // A missing or unreadable code list is unavailable and callers fall back;
    // an unreadable one also leaves a trace, so that it never looks missing.
    try {
        // A missing file is an ordinary case and gives nullptr without a report; only an exception
        // reaches ReportFailure().
        if (!database.tableExists(file))
            return nullptr;
        return database.openTable(file);
    } catch (const std::exception &error) {
        ReportFailure(QDir(folder).filePath(file), error, this);
        return nullptr;
    }
}

// Tries the bound table, then the file opened earlier, then the file itself. The pointer stays
// owned by the slot or by whoever bound the table, so callers must not free it.
Table *tciselnik::Tabulka(TCiselnikTab tab)
{
    Slot &slot = mTabulky[size_t(tab)];
    if (slot.bound)
        return slot.bound;
    const char *file = Tabulky[size_t(tab)].file;
    // Also ends the search for a table without a file: own is null there, so the caller gets
    // nullptr until a table is bound.
    if (slot.own || slot.tried || !file)
        return slot.own.get();
    // Set before opening, so a failed attempt counts too and a missing file is not looked for on
    // each read.
    slot.tried = true;
    slot.own = OtevriSoubor(QString::fromLatin1(file));
    // This table alone has a substitute: without ZVL_St_Zkr.DB it reads ZVL_STAT.DB, the file of
    // tb_ZVL_Stat, through a second Table object of its own.
    if (!slot.own && tab == TCiselnikTab::tb_ZVL_StatZkr)
        slot.own = OtevriSoubor(QStringLiteral("ZVL_STAT.DB"));
    return slot.own.get();
}

// The holder only stores the pointer. Passing nullptr unbinds, after which Tabulka() falls back to
// the file, if the property has one.
void tciselnik::NastavTabulku(TCiselnikTab tab, Table *table)
{
    mTabulky[size_t(tab)].bound = table;
    // Look-up hashes and indexes of a table that is unbound must not outlive it.
    mHashe.clear();
    mIndexy.clear();
    mIndexyPorostu.clear();
    mPosledniIndexyPorostu.clear();
    mShodyPLT.reset();
    mOdvozene.clear();
}

// Builds the view on the first call and returns the same object later. The table is looked up only
// in that first call, so a table from the database layer has to be bound before it.
TDatabaseClass *tciselnik::Pohled(TCiselnikPohled pohled)
{
    // A reference into mPohledy, so the assignment below also stores the new view for later calls.
    TDatabaseClass *&view = mPohledy[size_t(pohled)];
    if (view)
        return view;
    const PohledPopis &popis = Pohledy[size_t(pohled)];
    view = pohled == TCiselnikPohled::Tb_Mel_DrevClass ? new TDatabaseMel_DrevClass : new TDatabaseClass;
    view->SetDataSourceType(TDSType::dstTable);
    // Without a table the view is still created, named and kept, but has no path or source;
    // callers get an object, not nullptr.
    if (Table *table = Tabulka(popis.table)) {
        // The view takes folder and file name separately, so the table's path is split in two.
        const QFileInfo info(table->path());
        view->SetDataSourcePath(info.path());
        view->SetDataSource(info.fileName());
        // The view is given a new cursor rather than the Table that other callers of Tabulka()
        // share.
        view->NastavZdroj(table->newCursor());
    }
    view->SetAdressField(QString::fromLatin1(popis.adressField));
    view->SetNameField(QString::fromLatin1(popis.nameField));
    view->SetName(QString::fromLatin1(popis.viewName));
    // Hands the view to the holder as a child, which frees it; mPohledy keeps only a plain
    // pointer.
    SetNextElement(view);
    return view;
}

void RegisterCiselnikClasses()
{
    static std::once_flag once;
    // Later calls return at once, and a simultaneous one waits until the first has finished.
    std::call_once(once, [] {
        // Comes first so that the forest and framework classes are registered before the code-list
        // classes. It has its own once flag, so an earlier call from elsewhere does no harm.
        RegisterForestBaseClasses();
        for (const TElementClass *cls : {&tciselnik::StaticClass(), &TDatabaseClass::StaticClass(),
                                         &TDatabaseMel_DrevClass::StaticClass(), &TVirtualElement::StaticClass()})
            RegisterElementClass(*cls);
    });
}
