/*
 * Builds, holds and closes the module's access to the stand tables. The constructor copies the
 * file names of the catalogue and hands over to Vytvor, which settles the folders, opens the
 * databases, reads dez.ini, opens or creates the tables, updates them and sets up the finders.
 * Cursors are made on first use and kept by component, so later code asks Tabulka for a pointer
 * that may be null. The session with its passwords and the unit variables are shared between
 * modules. Required tables end the construction with EOtevreniOvr98 when they fail, optional ones
 * only leave a report.
 */
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/ovr98/SlozkaDat98.h"
#include "forest/database/ovr98/Sp_ovr98Data.h"

#include "forest/database/ovr98/Kfindtab.h"
#include "forest/database/ovr98/KurzoryModulu.h"
#include "forest/database/ciselniky/MelDRVyhlZTabulky.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/TabulkaMZD.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableModel.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <utility>

using platform::data::Database;
using platform::data::Table;
using platform::text::IniFile;
using K = TKomponentaOvr98;

namespace {

const QString kSekceDatabaze = QStringLiteral("DATABASE");
const QString kSekceDez = QStringLiteral("ObecneParametry");

/// The unit state with the run's session, whose first password is
/// registered on first use.
struct TStavSp_ovr98
{
    TPromenneSp_ovr98 Promenne;
    platform::data::Session Relace;
    bool HesloSadyZapsano = false;
};

TStavSp_ovr98 &Stav()
{
    return platform::ui::SessionState::instance().slot<TStavSp_ovr98>();
}

QString SouborVqv()
{
    return SouborNastaveni(QStringLiteral("vqv.ini"));
}

/// A yes/no value of dez.ini: yes when it reads "ANO" upper-cased and without blanks.
bool JeAnoDezIni(const QString &Hodnota)
{
    // Other text counts as no, so the defaults "CHYB" and "NE" used in NactiDezIni both mean that
    // a switch is off.
    return BezMezer(Hodnota).toUpper() == u"ANO";
}

QString Zprava(const std::exception &Chyba)
{
    // The exception classes below store their text with toStdString, which gives UTF-8; reading it
    // back as UTF-8 keeps the Czech letters intact.
    return QString::fromUtf8(Chyba.what());
}

/// The other file a switch selects for a component (ZVL_STBzOchr.DB, TechnTyp.db).
QString JinySoubor(TKomponentaOvr98 Komponenta)
{
    return QString::fromLatin1(TabulkaKomponenty(Komponenta)->JinySoubor);
}

/// The stand tables in the order they are closed.
constexpr std::array PoradiZavreniTabulek{
    K::TB_SK,  K::TB_ETAZ, K::TB_DR,        K::TB_NAVRH,     K::Tb_navrh1,   K::TB_TEZOB,   K::TB_ZAL,
    K::TB_Pror, K::Tb_Poskoz, K::TB_LHC,    K::TB_ODD,       K::TB_DL,       K::TB_Porost,  K::TB_POR_POZN,
    K::TB_PS_POZN, K::TB_PREKRYV1, K::Tb_ZvlSt, K::Tb_BZL,   K::Tb_jine,     K::Tb_OST,     K::TB_ID,
};

/// The code lists in the order they are opened and closed.
constexpr std::array Ciselniky{
    K::Tb_Nal,      K::Tb_tvar,     K::TB_HZ,     K::TB_ZJZ,       K::Tb_Zvl_Stat,  K::Tb_DRUH_VLA, K::Tb_paoh,
    K::Tb_leob98,   K::Tb_leob99,   K::Tb_sdr_por, K::Tb_druh_poz, K::Tb_pot_vla,   K::Tb_LT,       K::Tb_SLT,
    K::Tb_tety1,    K::TB_LDU,      K::Tb_kval_p, K::Tb_duv_tezb,  K::Tb_druh_zal,  K::Tb_dan,
};

/// The region tables: each opened on its own, the module does without them.
constexpr std::array TabulkyKraju{K::Tb9_6Win, K::TbKU, K::TbObce, K::TbORP, K::Tb_KU6, K::TbKU6, K::TbObce6};

/// The management-set tables and code lists closed after the region tables.
constexpr std::array DalsiCiselniky{
    K::TB_Majetky, K::TB_KATAStry, K::TB_OLH,    K::TB_HS,          K::Tb_cisSchu,  K::TB_MEL_DREV,
    K::TB_GenKL,   K::tb_imise98,  K::TB_Imise99, K::Tb_kategorie,  K::Tb_Puvod,    K::TB_POSK,
    K::tb_DrevCis, K::Tb_CIS_BEZL, K::TB_Cis_Jine, K::Tb_ZP_TEZBY,  K::Tb_ODVOZ_TEZ, K::Tb_RustTab,
};

/// The side tables created when missing, in the order they are opened.
constexpr std::array StranoveTabulky{
    K::Tb_cisSchu, K::Tb_PorPO,   K::Tb_PorPP,   K::Tb_PorPR, K::Tb_PorNPR, K::Tb_PorNPP,
    K::Tb_PorEVL,  K::Tb_PorSCHU, K::Tb_PorCHKO, K::Tb_PorNP, K::Tb_PorZvl, K::TB_PorKtg,
};

/// A finder: the cursor it searches and the column it compares.
struct THledacKatalogu
{
    TKomponentaOvr98 Komponenta;
    const char *Pole;
};
// The position in this list is the finder's number: VytvorHledace fills by position and Hledac
// reads by enum value, so the order must follow THledacOvr98. A list that is too short still
// compiles, with the remaining entries zeroed.
constexpr std::array<THledacKatalogu, size_t(THledacOvr98::Pocet)> Hledace{{
    {K::TB_NAVRH, "N_Zkratka_Dreviny"},
    {K::TB_TEZOB, "N_Zkratka_Dreviny"},
    {K::TB_DR, "DR_ZKR"},
    {K::TB_ODD, "ODD"},
    {K::TB_DL, "DIL"},
    {K::TB_Porost, "POR"},
    {K::TB_SK, "PSK"},
    {K::Tb_BZL, "BZL"},
    {K::Tb_OST, "OST"},
    {K::Tb_jine, "JP"},
    {K::TB_PREKRYV1, "Ktg_Str"},
    {K::Tb_ZvlSt, "ZVL_STATUT"},
    {K::Tb_Poskoz, "POSKOZ_D"},
}};


} // namespace

EUkonceniAplikace::EUkonceniAplikace()
    : EUkonceniAplikace(QStringLiteral("Neúspěšné otevření souboru s údaji."))
{
}

EUkonceniAplikace::EUkonceniAplikace(const QString &Duvod)
    : std::runtime_error(Duvod.toStdString())
{
}

EOtevreniOvr98::EOtevreniOvr98(const QString &Zprava)
    : std::runtime_error(Zprava.toStdString())
{
}

TPromenneSp_ovr98 &PromenneSp_ovr98()
{
    return Stav().Promenne;
}

platform::data::Session &RelaceOvr98()
{
    TStavSp_ovr98 &stav = Stav();
    if (!stav.HesloSadyZapsano) {
        // The flag is raised before the settings are read, so an exception in the lines below does
        // not lead to a second attempt on the next call.
        stav.HesloSadyZapsano = true;
        const QString heslo =
            IniFile(SouborVqv()).readString(kSekceDatabaze, QStringLiteral("HesloTabulekSady"), QStringLiteral("81K7R90"));
        stav.Relace.removePassword(heslo);
        stav.Relace.addPassword(heslo);
    }
    return stav.Relace;
}

// ---------------------------------------------------------------------------


TOvr98::TOvr98() : TOvr98(QString())
{
}

TOvr98::TOvr98(const QString &SlozkaDat)
    : d(std::make_unique<Data>())
{
    // The names are copied because settings may replace single ones later, as Vytvor does for
    // Tb_tety1 and OtevriCiselniky for Tb_Zvl_Stat. This must come before any table is opened, as
    // opening takes the name from here.
    for (const TKomponentaKatalogu &komponenta : Komponenty())
        d->Soubory[size_t(komponenta.Komponenta)] = QString::fromLatin1(komponenta.Soubor);
    // This is the default hook, set before any table opens; SetHakEtaze can replace it, and an
    // empty function turns it off.
    d->HakEtaze = [this] { NastavRozsahyNavrhu(); };
    // When this throws, the destructor does not run, because the object was never completed; what
    // was opened so far is then released through d alone.
    Vytvor(SlozkaDat);
}

TOvr98::~TOvr98()
{
    // An exception leaving a destructor would end the program, so a failed close, for example of a
    // row that cannot be posted, is reported here instead.
    try {
        ZavriCiselniky();
        ZavriTabulky();
    } catch (const std::exception &chyba) {
        ReportFailure(QStringLiteral("TOvr98: zavření tabulek"), chyba);
    }
}

namespace {

/// The data folder a module made now opens, as the settings give it.
QString CestaDatNovehoModulu()
{
    const TPromenneSp_ovr98 &promenne = PromenneSp_ovr98();
    IniFile vqv(SouborVqv());
    const QString klic = promenne.NacistZeZdroje ? QStringLiteral("DataNacist") : QStringLiteral("DATA");
    QString cesta = vqv.readString(kSekceDatabaze, klic, QStringLiteral("path=\\zuv\\data\\zdroj"));
    const QString manager = vqv.readString(kSekceDatabaze, QStringLiteral("MANAGER"), QStringLiteral("ANO"));
    // Without the chooser the setting goes back as it was read, which may still carry the "path="
    // prefix; callers pass it through SlozkaDatZNastaveni to get a folder.
    if (manager == u"NE" || promenne.NevyhledavatAdresar)
        return cesta;
    const QString titulek = promenne.NacistZeZdroje
                                ? QStringLiteral("Vyhledej adresář dat Zorvanu ze kterého budeš načítat.")
                                : QStringLiteral("Vyhledej adresář dat Zorvanu.");
    const QString vybrany = VyhledejAdresarDB(promenne.NabidnoutNovyAdresar, CestaZNastaveni(cesta), titulek, 0);
    // Cancelling leaves before the write below, so the stored folder stays as it was.
    if (vybrany == NicSeNevybralo) {
        platform::ui::interaction().error(QStringLiteral("Neúspěšné otevření souboru s údaji."));
        throw EUkonceniAplikace();
    }
    cesta = QStringLiteral("PATH=") + vybrany;
    // A settings file that cannot be written does not stop the start: the user is told, and the
    // chosen folder still applies to this module.
    try {
        vqv.writeString(kSekceDatabaze, klic, cesta);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(
            QStringLiteral("Zvolený adresář dat nelze zapsat do %1: %2").arg(vqv.fileName(), Zprava(chyba)));
    }
    return cesta;
}

} // namespace

QString SlozkaDatNovehoModulu()
{
    return SlozkaDatZNastaveni(CestaDatNovehoModulu());
}

void TOvr98::Vytvor(const QString &SlozkaDat)
{
    TPromenneSp_ovr98 &promenne = PromenneSp_ovr98();
    platform::data::Session &relace = RelaceOvr98();

    // The data folder, and the second password.
    promenne.CestaDat = SlozkaDat.isEmpty() ? CestaDatNovehoModulu() : QStringLiteral("PATH=") + SlozkaDat;
    relace.addPassword(IniFile(SouborVqv())
                           .readString(kSekceDatabaze, QStringLiteral("HesloTabulekModulu"), QStringLiteral("zq")));

    // CestaDat holds setting text such as "PATH=folder" up to here. The plain folder is derived
    // from it first, because SlozkaDEZ needs the plain form, and the shared variable is then
    // overwritten with it.
    d->SlozkaDat = SlozkaDatZNastaveni(promenne.CestaDat);
    d->SlozkaDez = SlozkaDEZ(d->SlozkaDat);
    promenne.CestaDat = d->SlozkaDat;
    d->DB_zr98 = std::make_unique<Database>(QStringLiteral("DB_QV98"), d->SlozkaDat, &relace);
    d->DB_ph98 = std::make_unique<Database>(QStringLiteral("DB_DEZ98"), d->SlozkaDez, &relace);

    // This needs SlozkaDez from above and must precede the opening of the code lists, since its
    // switches decide which file some components use.
    NactiDezIni();
    const QString ciselnik = platform::text::PathResolver::entryPath(MistaVyhledavani().SlozkaSady, QStringLiteral("CISELNIK"));
    // The switch has just been set from dez.ini; without the alternative file it is turned off
    // again, so that OtevriCiselniky keeps the catalogue's file name.
    if (!QFileInfo(platform::text::PathResolver::entryPath(ciselnik, QStringLiteral("ZVL_STBzOchr.DB"))).isFile())
        PrepinaceModelu().CiselnikZvlStBezOchrPrir = false;
    // The reader is needed only while the shared table of the run is filled. A failure becomes
    // EOtevreniOvr98 with the full path, like that of a required table.
    try {
        TMelDRVyhlZTabulky mzd(*d->DB_ph98);
        TabulkaMZDBehu().NactiMelDrVyhl(mzd);
    } catch (const std::exception &chyba) {
        throw EOtevreniOvr98(QStringLiteral("Tabulku %1 nelze přečíst: %2")
                                 .arg(d->DB_ph98->tablePath(QStringLiteral("MelDRVyhl.DB")), Zprava(chyba)));
    }
    // The name must be swapped before OtevriCiselniky opens Tb_tety1; a cursor that already exists
    // would keep its old file.
    if (d->VerzeProSLPZelvory)
        d->Soubory[size_t(K::Tb_tety1)] = JinySoubor(K::Tb_tety1);
    // The national code lists are shared by every program of the suite and
    // only read: no folder lock, so that a second program reads them too.
    d->Db_cisel98 =
        std::make_unique<Database>(QStringLiteral("DB_CIS98"), ciselnik, &relace, Database::Access::ReadOnly);

    OtevriOrganizacniUroven(K::TB_OrgUr1, QStringLiteral("Zapiš čiselník správ( lesních závodů )."));
    OtevriOrganizacniUroven(K::TB_OrgUr2, QStringLiteral("Zapiš čiselník revírů"));
    // Checking for the file first means that a missing third level passes silently, while one that
    // exists but cannot be opened is reported.
    if (QFileInfo(platform::text::PathResolver::entryPath(ciselnik, QStringLiteral("ORGUR3.DB"))).isFile())
        (void)OtevriNepovinne(K::Tb_OrgUr3);
    OtevriCiselniky();
    OtevriTabulkySpravy();
    OtevriStranoveTabulky();
    for (K komponenta : {K::TB_MEL_DREV, K::TB_GenKL, K::tb_imise98, K::TB_Imise99, K::Tb_kategorie, K::Tb_Puvod,
                         K::TB_POSK, K::tb_DrevCis, K::Tb_CIS_BEZL, K::TB_Cis_Jine, K::Tb_ZP_TEZBY, K::Tb_ODVOZ_TEZ,
                         K::Tb_RustTab})
        (void)OtevriNutne(komponenta);

    AktualizujVse();
    VytvorHledace();
    // Closing leaves the cursor objects in place, so the pointers the finders have just taken stay
    // valid. Releasing the cursors here would break them.
    ZavriTabulky();
    AktualizujStrukturu();
    NastavUdalosti(true, false);
}

void TOvr98::NactiDezIni()
{
    const IniFile dez(platform::text::PathResolver::entryPath(d->SlozkaDez, QStringLiteral("dez.ini")));
    // The second argument stands in for a missing key: without an entry, HSPostaru becomes true
    // through "ANO" and VerzeProHOVAL false through "CHYB".
    const auto ano = [&](const char *klic, const char *vychozi) {
        return JeAnoDezIni(dez.readString(kSekceDez, QString::fromLatin1(klic), QString::fromLatin1(vychozi)));
    };
    d->VerzeProNarodniPark = ano("VerzeProNarodniPark", "CHYB");
    d->VerzeProSLPZelvory = ano("VerzeProSLPZelvory", "CHYB");
    d->VerzeProHOVAL = ano("VerzeProHOVAL", "CHYB");
    d->VerzeProJelmensko = ano("VerzeProJelmensko", "CHYB");

    // The edition flags above belong to this module, but these switches are shared, so making
    // another module overwrites them with the values of its own dez.ini.
    TPrepinaceModelu &prepinace = PrepinaceModelu();
    prepinace.RezimKatastru = dez.readString(kSekceDez, QStringLiteral("Katastr6mist9Mist"), QStringLiteral("dleDat"));
    prepinace.ODVOZ_TEZzHS = ano("ODVOZ_TEZzHS", "CHYB");
    prepinace.MzdNeexportovatMezeru = ano("VMzdNeexportovatMezeruJakoNuluAniKdyzMZDMusiByt", "CHYB");
    prepinace.probirky_Z_Tabulky = ano("probirky_Z_Tabulky", "CHYB");
    prepinace.ZasetrovatHodnotnePrimesy = ano("ZasetrovatHodnotnePrimesy", "CHYB");
    prepinace.HSPostaru = ano("PocitatHSdleLumbraPostaru", "ANO");
    prepinace.TriditKategoriePredHS = ano("triditKategoriePredHSdleLUMBRA", "NE");
    prepinace.DoplnovatKtgZvlOchrZeSamostTabulek = ano("DoplnovatKtgZvlOchrZeSamostTabulek", "ANO");
    prepinace.CiselnikZvlStBezOchrPrir = ano("CiselnikZvlStBezOchrPrir", "ANO");

    // The text as read, letter case and all; anything else leaves "normalne".
    // The data-entry program's settings dialog writes "dleBrixel" and
    // "dleQuarn2011": both spellings are read alike.
    const QString zpusob =
        dez.readString(kSekceDez, QStringLiteral("ZpusobVyplneniPovinnehoMZD"), QStringLiteral("dleQuarna2011"));
    // A missing key takes the default text and so ends as dleQuarn2011; normalne results only when
    // the file holds some other text.
    if (zpusob == u"dleBrixela" || zpusob == u"dleBrixel")
        d->ZpusobMZD = TZpusobVyplneniPovinnehoMZD::dleBrixel;
    else if (zpusob == u"dleQuarna2011" || zpusob == u"dleQuarn2011")
        d->ZpusobMZD = TZpusobVyplneniPovinnehoMZD::dleQuarn2011;
    else
        d->ZpusobMZD = TZpusobVyplneniPovinnehoMZD::normalne;
}

void TOvr98::OtevriOrganizacniUroven(TKomponentaOvr98 Komponenta, const QString &Vyzva)
{
    const QString soubor = SouborKomponenty(Komponenta);
    if (!d->DB_ph98->tableExists(soubor)) {
        // A missing list is made empty and offered for filling; one that
        // exists is never replaced, even when it cannot be opened.
        if (!VytvorTabulku(Komponenta))
            return;
        // A successful VytvorTabulku must leave the component's cursor in place, as it is
        // dereferenced here. When it reports false, the method has already returned and the module
        // goes on without that list.
        platform::data::TableModel model(*Tabulka(Komponenta));
        platform::ui::interaction().showTable(Vyzva, model);
        return;
    }
    (void)OtevriNutne(Komponenta);
}

void TOvr98::OtevriCiselniky()
{
    // Tb_Zvl_Stat is among the lists opened in the loop below, so its file has to be chosen first.
    if (PrepinaceModelu().CiselnikZvlStBezOchrPrir)
        d->Soubory[size_t(K::Tb_Zvl_Stat)] = JinySoubor(K::Tb_Zvl_Stat);
    // The first list that fails throws and ends the construction, unlike the region tables after
    // it.
    for (K komponenta : Ciselniky)
        (void)OtevriNutne(komponenta);
    // Each region table on its own: a missing or unreadable one leaves the
    // others open, and each failure leaves a trace.
    for (K komponenta : TabulkyKraju)
        (void)OtevriNepovinne(komponenta);
}

void TOvr98::OtevriTabulkySpravy()
{
    (void)OtevriNutne(K::TB_Majetky);
    (void)OtevriNutne(K::TB_KATAStry);
    // Of the tables in this method only this one may fail without stopping the module: the user is
    // told, and Tabulka(TB_OLH) then returns null.
    try {
        (void)OtevriTabulku(K::TB_OLH);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(QStringLiteral("Nelze otevřít tabulku OLH\n") + Zprava(chyba));
    }
    (void)OtevriNutne(K::TB_HS);
    Uprav({TUpravaOvr98::TabulkySpravy});
}

void TOvr98::OtevriStranoveTabulky()
{
    // A failed creation is ignored here while a failed opening throws, so code using a side table
    // has to check its cursor for null.
    for (K komponenta : StranoveTabulky) {
        if (d->DB_ph98->tableExists(SouborKomponenty(komponenta)))
            (void)OtevriNutne(komponenta);
        else
            (void)VytvorTabulku(komponenta);
    }
}

void TOvr98::VytvorHledace()
{
    for (size_t i = 0; i < Hledace.size(); ++i) {
        auto hledac = std::make_unique<TKSekvenFind>();
        // Starting at the top makes a search cover the whole visible table, wherever other code
        // has left the shared cursor.
        hledac->SetFindStyle(TFindStyle::FromTop);
        // The finder stores the pointer as it is now. Closing and reopening the table keeps it
        // valid, but UvolniTabulku on the same component does not. A component without a cursor
        // gives null, and its searches then return false.
        hledac->SetDataSource(Tabulka(Hledace[i].Komponenta));
        hledac->SetDataField(QString::fromLatin1(Hledace[i].Pole));
        d->Hledace[i] = std::move(hledac);
    }
}

// ---------------------------------------------------------------------------

QString TOvr98::SouborKomponenty(TKomponentaOvr98 Komponenta) const
{
    return d->Soubory[size_t(Komponenta)];
}

Table &TOvr98::OtevriTabulku(TKomponentaOvr98 Komponenta)
{
    const TTabulkaKatalogu &tabulka = *TabulkaKomponenty(Komponenta);
    // The file name comes from d->Soubory, so replaced names take effect, but only when the cursor
    // is first made: a later call reopens the existing cursor and ignores a changed name.
    return OtevriKurzor(std::span(d->Kurzory), Komponenty(), Komponenta, Databaze(tabulka.Databaze),
                        SouborKomponenty(Komponenta));
}

void TOvr98::UvolniTabulku(TKomponentaOvr98 Komponenta)
{
    std::unique_ptr<Table> &kurzor = d->Kurzory[size_t(Komponenta)];
    // If posting fails here, the exception leaves before the reset and the cursor stays with its
    // row. After a release the next OtevriTabulku builds a new cursor with the file name valid
    // then.
    if (kurzor)
        kurzor->close(); // a row being edited is posted first
    kurzor.reset();
}

Table &TOvr98::OtevriNutne(TKomponentaOvr98 Komponenta)
{
    // The table layer's error is replaced by one naming the full path, which gives callers a
    // single exception type for required tables.
    try {
        return OtevriTabulku(Komponenta);
    } catch (const std::exception &chyba) {
        const TTabulkaKatalogu &tabulka = *TabulkaKomponenty(Komponenta);
        throw EOtevreniOvr98(QStringLiteral("Tabulku %1 nelze otevřít: %2")
                                 .arg(Databaze(tabulka.Databaze).tablePath(SouborKomponenty(Komponenta)),
                                      Zprava(chyba)));
    }
}

bool TOvr98::OtevriNepovinne(TKomponentaOvr98 Komponenta)
{
    try {
        (void)OtevriTabulku(Komponenta);
        return true;
    } catch (const std::exception &chyba) {
        // The leading :: is needed because the parameter has the same name as the catalogue
        // function and hides it.
        ReportFailure(QStringLiteral("%1 (%2)").arg(SouborKomponenty(Komponenta),
                                                    QString::fromLatin1(::Komponenta(Komponenta).Jmeno)),
                      chyba);
        return false;
    }
}

QString TOvr98::AdresarDat() const
{
    return d->SlozkaDat;
}

QString TOvr98::AdresarDEZ() const
{
    return d->SlozkaDez;
}

Database &TOvr98::DB_zr98() const
{
    return *d->DB_zr98;
}

Database &TOvr98::DB_ph98() const
{
    return *d->DB_ph98;
}

Database &TOvr98::Db_cisel98() const
{
    // Vytvor makes this database later than the other two, after dez.ini and the MelDRVyhl table
    // are read, so nothing before that point may call this.
    return *d->Db_cisel98;
}

Database &TOvr98::Databaze(TDatabazeOvr98 Databaze) const
{
    switch (Databaze) {
    case TDatabazeOvr98::DB_QV98:
        return DB_zr98();
    case TDatabazeOvr98::DB_DEZ98:
        return DB_ph98();
    // The code list case leaves the switch for the common return, which also gives the function a
    // result for a value outside the enumeration.
    case TDatabazeOvr98::DB_CIS98:
        break;
    }
    return Db_cisel98();
}

Table *TOvr98::Tabulka(TKomponentaOvr98 Komponenta) const
{
    // Null means that the component has no cursor. A closed table still has one, so callers that
    // read rows must check isOpen as well.
    return d->Kurzory[size_t(Komponenta)].get();
}

Table *TOvr98::Tabulka(QStringView Jmeno) const
{
    for (const TKomponentaKatalogu &komponenta : Komponenty())
        if (Jmeno.compare(QLatin1String(komponenta.Jmeno), Qt::CaseInsensitive) == 0)
            return Tabulka(komponenta.Komponenta);
    // An unknown name and a known component without a cursor both give null; the caller cannot
    // tell them apart here.
    return nullptr;
}

TKSekvenFind &TOvr98::Hledac(THledacOvr98 Hledac) const
{
    // The finders exist only once VytvorHledace has run near the end of Vytvor; before that this
    // would dereference null.
    return *d->Hledace[size_t(Hledac)];
}

bool TOvr98::VerzeProNarodniPark() const
{
    return d->VerzeProNarodniPark;
}

bool TOvr98::VerzeProSLPZelvory() const
{
    return d->VerzeProSLPZelvory;
}

bool TOvr98::VerzeProHOVAL() const
{
    return d->VerzeProHOVAL;
}

bool TOvr98::VerzeProJelmensko() const
{
    return d->VerzeProJelmensko;
}

unsigned TOvr98::Vydani() const
{
    // The flags combine: with the national park and HOVAL editions both set the result is
    // VydaniNarodniPark | VydaniHOVAL, and with none it is 0.
    return (d->VerzeProNarodniPark ? VydaniNarodniPark : 0u) | (d->VerzeProSLPZelvory ? VydaniSLPZelvory : 0u)
           | (d->VerzeProHOVAL ? VydaniHOVAL : 0u) | (d->VerzeProJelmensko ? VydaniJelmensko : 0u);
}

TZpusobVyplneniPovinnehoMZD TOvr98::ZpusobVyplneniPovinnehoMZD() const
{
    return d->ZpusobMZD;
}

bool TOvr98::StaryFormatEtazi() const
{
    return d->StaryFormatEtazi;
}

void TOvr98::SetStaryFormatEtazi(bool Hodnota)
{
    d->StaryFormatEtazi = Hodnota;
}

bool TOvr98::PovolitStaryFormatEtazi() const
{
    return d->PovolitStaryFormatEtazi;
}

void TOvr98::SetPovolitStaryFormatEtazi(bool Hodnota)
{
    d->PovolitStaryFormatEtazi = Hodnota;
}

void TOvr98::ZavriTabulky()
{
    for (K komponenta : PoradiZavreniTabulek) {
        // TB_ID stands last in the order because posting a row in an earlier table may still draw
        // an identifier, and because Uloz writes through this table and needs it open.
        if (komponenta == K::TB_ID && d->CitacID)
            d->CitacID->Uloz(); // the unused end of the last block goes back
        if (Table *tabulka = Tabulka(komponenta))
            tabulka->close(); // posts a row being edited
    }
}

void TOvr98::ZavriCiselniky()
{
    // The cursors are only closed, not released, so OtevriTabulku can open them again with their
    // index and master link.
    for (const auto &seznam : {std::span<const K>(Ciselniky), std::span<const K>(TabulkyKraju),
                               std::span<const K>(DalsiCiselniky)})
        for (K komponenta : seznam)
            if (Table *tabulka = Tabulka(komponenta))
                tabulka->close();
}

void TOvr98::NastavRozsahyNavrhu()
{
    // On a storey with ID 57, TB_ZAL is limited to the keys from (57, 0, 0) to (57, 7, 900000).
    // Without a current storey the views are left as they are.
    OmezPohledyNavrhu<TKomponentaOvr98>(*this);
}

void TOvr98::HakEtaze()
{
    // An empty hook is a normal state, set through SetHakEtaze or for the length of
    // EditujUlozenouEtaz, and calling it would throw.
    if (d->HakEtaze)
        d->HakEtaze();
}

void TOvr98::SetHakEtaze(std::function<void()> Hak)
{
    d->HakEtaze = std::move(Hak);
}

void TOvr98::EditujUlozenouEtaz()
{
    // Takes the hook out while the storey row goes into edit state and puts it back on leaving,
    // also when edit() throws. A hook set in between would be overwritten by the restored one.
    struct TBezHaku
    {
        std::function<void()> &Hak;
        // Members are initialised in the order of declaration, so Hak must stay above this one:
        // the exchange reads through that reference and empties the module's hook.
        std::function<void()> Odlozeny = std::exchange(Hak, {});
        ~TBezHaku() { Hak = std::move(Odlozeny); }
    } bezHaku{d->HakEtaze};
    // The cursor is used without a check, so TB_ETAZ must have been opened before.
    Tabulka(K::TB_ETAZ)->edit();
}
