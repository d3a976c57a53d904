/*
 * Opens the older stand tables, their code lists and the ID counters, and keeps one cursor per
 * component for the savers, loaders and code lists that work on them. The constructor runs Vytvor,
 * which settles the data folder, makes three databases over it and opens the tables through
 * OtevriTabulku. That method checks a table's columns against the catalogue once, and later calls
 * get the same cursor back, so callers share its current row. Cursors are lent out as plain
 * pointers and references but stay owned here. The destructor writes the ID counter back before it
 * closes the counter table.
 */
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr97/Sp_ovr97Data.h"

#include "forest/database/ovr98/KurzoryModulu.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableModel.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <array>

using platform::data::Database;
using platform::data::Table;
using platform::text::IniFile;
using K = TKomponentaOvr97;

namespace {

const QString kSekceDatabaze = QStringLiteral("DATABASE");

// Decodes as UTF-8, which is also how EOtevreniOvr97 encodes its text, so accented letters survive
// the trip through what().
QString Zprava(const std::exception &Chyba)
{
    return QString::fromUtf8(Chyba.what());
}

/// The stand tables in the order they are opened; the land tables, which
/// older layouts lack columns of, and the counters come after them.
constexpr std::array TabulkyPorostu{
    K::TB_SK,   K::TB_ETAZ,  K::TB_DR,  K::TB_NAVRH,     K::Tb_navrh1,   K::TB_TEZOB,  K::TB_ZAL,
    K::TB_Pror, K::Tb_Poskoz, K::TB_LHC, K::TB_ODD,      K::TB_DL,       K::TB_Porost, K::TB_POR_POZN,
    K::TB_PS_POZN, K::TB_PREKRYV,
};
// Kept apart from TabulkyPorostu because OtevriTabulky lets Uprav add missing columns to these
// before the column check of OtevriTabulku would refuse them.
constexpr std::array TabulkyPozemku{K::Tb_BZL, K::Tb_jine, K::Tb_ost};

/// The code lists and management-set tables in the order they are opened.
constexpr std::array Ciselniky{
    K::Tb_Nal,     K::Tb_tvar,     K::TB_HZ,       K::TB_ZJZ,     K::Tb_Zvl_Stat, K::Tb_DRUH_VLA, K::Tb_paoh,
    K::Tb_leob,    K::Tb_sdr_por,  K::Tb_druh_poz, K::Tb_pot_vla, K::Tb_LT,       K::Tb_SLT,      K::Tb_tety1,
    K::TB_LDU,     K::Tb_kval_p,   K::Tb_duv_tezb, K::Tb_druh_zal, K::Tb_dan,     K::TB_Majetky,  K::Tb_katastry,
    K::TB_OLH,     K::TB_HS,       K::TB_MEL_DREV, K::TB_GenKL,   K::tb_imise,    K::Tb_kategorie, K::Tb_Puvod,
    K::TB_POSK,    K::tb_DrevCis,  K::TB_Cis_Jine, K::Tb_CIS_BEZL, K::Tb_ZP_TEZBY, K::TB_porKTG,
};

/// The stand tables in the order they are closed.
constexpr std::array PoradiZavreni{
    K::TB_SK,   K::TB_ETAZ,  K::TB_DR,      K::TB_NAVRH,   K::Tb_navrh1,  K::TB_TEZOB,     K::TB_ZAL,
    K::TB_Pror, K::Tb_Poskoz, K::TB_LHC,    K::TB_ODD,     K::TB_DL,      K::TB_Porost,    K::TB_POR_POZN,
    K::TB_PS_POZN, K::TB_PREKRYV, K::Tb_BZL, K::Tb_jine,   K::Tb_ost,     K::TB_ID,
};


/// The module's tables the code-list holder takes.
struct TPrevzataTabulka
{
    // The slot in the holder. Two slots may take the same table: tb_LeOb98 and tb_LeOb99 both get
    // Tb_leob, and tb_imise98 and tb_imise99 both get tb_imise.
    TCiselnikTab Drzitel;
    K Komponenta;
};
using T = TCiselnikTab;
// The size must equal the number of pairs. With a larger number the array would still compile, and
// the spare entries would silently be zero-valued pairs that get assigned like the others.
constexpr std::array<TPrevzataTabulka, 38> PrevzateTabulky{{
    {T::tb_nal, K::Tb_Nal},           {T::tb_tvar, K::Tb_tvar},          {T::tb_HZ, K::TB_HZ},
    {T::tb_ZJZ, K::TB_ZJZ},           {T::tb_ZVL_Stat, K::Tb_Zvl_Stat},  {T::tb_Druh_vla, K::Tb_DRUH_VLA},
    {T::Tb_PaOh, K::Tb_paoh},         {T::tb_LeOb98, K::Tb_leob},        {T::tb_LeOb99, K::Tb_leob},
    {T::tb_imise99, K::tb_imise},     {T::tb_sdr_por, K::Tb_sdr_por},
    {T::tb_Druh_poz, K::Tb_druh_poz}, {T::tb_Pot_vla, K::Tb_pot_vla},    {T::Tb_LT, K::Tb_LT},
    {T::Tb_SLT, K::Tb_SLT},           {T::tb_TeTy1, K::Tb_tety1},        {T::tb_LDU, K::TB_LDU},
    {T::tb_Kval_P, K::Tb_kval_p},     {T::tb_Duv_tezb, K::Tb_duv_tezb},  {T::tb_Druh_Zal, K::Tb_druh_zal},
    {T::tb_Dan, K::Tb_dan},           {T::tb_genKl, K::TB_GenKL},        {T::tb_imise98, K::tb_imise},
    {T::Tb_puvod, K::Tb_Puvod},       {T::tb_posk, K::TB_POSK},          {T::Tb_Ktg, K::Tb_kategorie},
    {T::tb_DrevCis, K::tb_DrevCis},   {T::TB_Cis_Jine, K::TB_Cis_Jine},  {T::TB_Cis_Bezl, K::Tb_CIS_BEZL},
    {T::TB_Zp_TEZBY, K::Tb_ZP_TEZBY}, {T::tb_Majetky, K::TB_Majetky},    {T::tb_Katastry, K::Tb_katastry},
    {T::tb_OLH, K::TB_OLH},           {T::Tb_HS, K::TB_HS},              {T::TB_Mel_Drev, K::TB_MEL_DREV},
    {T::Tb_OrgUr1, K::TB_OrgUr1},     {T::Tb_OrgUr2, K::TB_OrgUr2},      {T::Tb_PorKtg1, K::TB_porKTG},
}};

/// The code lists: CISELNIK of the suite's folder, unless the older
/// installation's folder "C:\ZUV\CISELNIK" exists: then its own
/// "C:\ZORVAN97\CISELNIK".
QString SlozkaCiselniku()
{
    if (QFileInfo(CestaVyhledavani(QStringLiteral("C:\\ZUV\\CISELNIK"))).isDir())
        return CestaVyhledavani(QStringLiteral("C:\\ZORVAN97\\CISELNIK"));
    return platform::text::PathResolver::entryPath(MistaVyhledavani().SlozkaSady, QStringLiteral("CISELNIK"));
}

} // namespace

// toStdString encodes as UTF-8; whoever shows what() has to decode it the same way, as Zprava
// does.
EOtevreniOvr97::EOtevreniOvr97(const QString &Zprava)
    : std::runtime_error(Zprava.toStdString())
{
}

// An empty folder makes Vytvor take the data folder from vqv.ini, possibly after asking the user.
TOvr97::TOvr97() : TOvr97(QString())
{
}

// When Vytvor throws, the destructor body does not run, so no counter is written back; whatever
// was opened so far is released with d.
TOvr97::TOvr97(const QString &SlozkaDat)
    : d(std::make_unique<Data>())
{
    Vytvor(SlozkaDat);
}

// Closes the stand tables in the order of PoradiZavreni; the code lists are not in it and go with
// d. Cursors never opened are null and skipped. An exception is reported here because one leaving
// a destructor would end the program.
TOvr97::~TOvr97()
{
    try {
        for (K komponenta : PoradiZavreni) {
            // The counter works on the TB_ID table, so it must be saved while that is still open.
            // CitacID exists only if an identifier was asked for.
            if (komponenta == K::TB_ID && d->CitacID)
                d->CitacID->Uloz(); // the unused end of the last block goes back
            if (Table *tabulka = Tabulka(komponenta))
                tabulka->close();
        }
    } catch (const std::exception &chyba) {
        ReportFailure(QStringLiteral("TOvr97: zavření tabulek"), chyba);
    }
}

// The order matters: folder, databases, tables, then the finders that need open cursors, and the
// table rules last. A failure to settle the folder or open a table leaves as EOtevreniOvr97.
void TOvr97::Vytvor(const QString &SlozkaDat)
{
    TPromenneSp_ovr98 &promenne = PromenneSp_ovr98();
    platform::data::Session &relace = RelaceOvr98();
    IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
    // The write password of the protected tables (reading needs none).
    relace.addPassword(vqv.readString(kSekceDatabaze, QStringLiteral("HesloTabulekModulu"), QStringLiteral("zq")));

    // Every source of the folder is brought to the "PATH=" form, so one call of
    // SlozkaDatZNastaveni can read them all: a caller's D:\data becomes PATH=D:\data. A folder
    // given by the caller skips both the settings and the question.
    QString data = QStringLiteral("PATH=") + SlozkaDat;
    if (SlozkaDat.isEmpty()) {
        data = vqv.readString(kSekceDatabaze, QStringLiteral("DATA"), QStringLiteral("path=\\zuv\\data\\zdroj"));
        const QString manager = vqv.readString(kSekceDatabaze, QStringLiteral("MANAGER"), QStringLiteral("ANO")).left(80);
        // The user is asked unless MANAGER is exactly "NE" or the program has set
        // NevyhledavatAdresar; in those cases the configured folder is used as it is.
        if (manager != u"NE" && !promenne.NevyhledavatAdresar) {
            const QString vybrany = VyhledejAdresarDB(false, CestaZNastaveni(data),
                                                      QStringLiteral("Vyhledej adresář dat zorvanu97."), 0);
            // Cancelling the choice is a failure to open; there is no fall back to the configured
            // folder.
            if (vybrany == NicSeNevybralo)
                throw EOtevreniOvr97(QStringLiteral("Neuspěšné otevření souboru s údaji."));
            data = QStringLiteral("PATH=") + vybrany;
            try {
                // Stored under the key read above, so the next start without a given folder begins
                // from this choice.
                vqv.writeString(kSekceDatabaze, QStringLiteral("DATA"), data);
            } catch (const std::exception &chyba) {
                // The chosen folder is opened all the same.
                platform::ui::interaction().error(
                    QStringLiteral("Zvolený adresář dat nelze zapsat do %1: %2").arg(vqv.fileName(), Zprava(chyba)));
            }
        }
    }

    d->SlozkaDat = SlozkaDatZNastaveni(data);
    d->SlozkaDez = SlozkaDEZ(d->SlozkaDat);
    d->DB_zr = std::make_unique<Database>(QStringLiteral("DB_Qv"), d->SlozkaDat, &relace);
    d->DB_ph = std::make_unique<Database>(QStringLiteral("DB_DEZ"), d->SlozkaDez, &relace);
    // The code lists are shared by every program of the suite and only read.
    d->Db_cisel =
        std::make_unique<Database>(QStringLiteral("DB_CIS"), SlozkaCiselniku(), &relace, Database::Access::ReadOnly);

    OtevriTabulky();
    OtevriOrganizacniUroven(K::TB_OrgUr1, QStringLiteral("Zapiš čiselník správ( lesních závodů )."));
    OtevriOrganizacniUroven(K::TB_OrgUr2, QStringLiteral("Zapiš čiselník revírů"));
    for (K komponenta : Ciselniky)
        (void)OtevriTabulku(komponenta);
    // Must follow OtevriTabulky: Tabulka does not open anything and would give null here. Both
    // finders search the species abbreviation from the top of their own view.
    for (auto [hledac, pohled] : {std::pair{&d->Find_NAVRH, K::TB_NAVRH}, std::pair{&d->Find_TEZOB, K::TB_TEZOB}}) {
        *hledac = std::make_unique<TKSekvenFind>();
        (*hledac)->SetFindStyle(TFindStyle::FromTop);
        (*hledac)->SetDataSource(Tabulka(pohled));
        (*hledac)->SetDataField(QStringLiteral("N_Zkratka_Dreviny"));
    }
    // Comes last, when every table the rules may touch is open.
    NastavUdalosti(true);
}

void TOvr97::OtevriTabulky()
{
    for (K komponenta : TabulkyPorostu)
        (void)OtevriTabulku(komponenta);
    for (K komponenta : TabulkyPozemku) {
        // Only a table without a cursor is extended, because Uprav changes the file itself; one
        // that already has a cursor goes straight to OtevriTabulku.
        if (!Tabulka(komponenta))
            Uprav(komponenta);
        (void)OtevriTabulku(komponenta);
    }
    (void)OtevriTabulku(K::TB_ID);
}

// Adds the columns an older layout lacks. Each step names a marker column: if the table has it,
// the step is skipped, otherwise all columns of the step are added. A step with the columns "A;B"
// thus adds both when its marker is missing.
void TOvr97::Uprav(TKomponentaOvr97 Komponenta)
{
    const QString soubor = SouborKomponenty(Komponenta);
    const TTabulkaKatalogu &tabulka = *TabulkaKatalogu97(soubor);
    Database &databaze = Databaze(tabulka.Databaze);
    if (!databaze.tableExists(soubor))
        return; // opening it says what is missing
    platform::data::FieldDefs pridane;
    QStringList zpravy;
    {
        // This cursor lives only in the inner block, so it is closed before addFields changes the
        // file.
        const std::unique_ptr<Table> vzor = databaze.openTable(soubor);
        for (const TKrokUpravy &krok : KrokyUprav97()) {
            if (soubor.compare(QLatin1String(krok.Soubor), Qt::CaseInsensitive) != 0
                || vzor->hasField(QString::fromLatin1(krok.Znacka)))
                continue;
            // Types and sizes come from the catalogue, so every column a step names must be in the
            // catalogue's description of the table; the result is dereferenced unchecked.
            for (const QString &sloupec : QString::fromLatin1(krok.Sloupce).split(u';'))
                pridane.append(PoleSloupce(*SloupecTabulky(tabulka, sloupec)));
            zpravy.append(QString::fromUtf8(krok.Zprava));
        }
    }
    if (pridane.isEmpty())
        return;
    try {
        // One call adds the columns of all steps together. The steps' messages wait until it has
        // succeeded, so the user is not told of a change that failed.
        databaze.addFields(soubor, pridane);
    } catch (const std::exception &chyba) {
        throw EOtevreniOvr97(
            QStringLiteral("Do tabulky %1 nelze přidat chybějící kolonky: %2").arg(databaze.tablePath(soubor), Zprava(chyba)));
    }
    for (const QString &zprava : std::as_const(zpravy))
        platform::ui::interaction().message(zprava);
}

void TOvr97::OtevriOrganizacniUroven(TKomponentaOvr97 Komponenta, const QString &Vyzva)
{
    const QString soubor = SouborKomponenty(Komponenta);
    if (!DB_ph().tableExists(soubor)) {
        // A missing list is made empty and offered for filling.
        try {
            VytvorTabulkuKatalogu(DB_ph(), *TabulkaKatalogu97(soubor), 0, soubor);
        } catch (const std::exception &chyba) {
            throw EOtevreniOvr97(QStringLiteral("Tabulku %1 nelze vytvořit: %2").arg(DB_ph().tablePath(soubor), Zprava(chyba)));
        }
        // OtevriTabulku keeps the cursor, so the new table stays open after the window closes and
        // needs no second opening.
        platform::data::TableModel model(OtevriTabulku(Komponenta));
        platform::ui::interaction().showTable(Vyzva, model);
        return;
    }
    (void)OtevriTabulku(Komponenta);
}

QString TOvr97::SouborKomponenty(TKomponentaOvr97 Komponenta) const
{
    // The leading :: is needed because the parameter hides the function of the same name.
    return QString::fromLatin1(::Komponenta(Komponenta).Soubor);
}

// Gives the component's open cursor, opening it on first use. A table that cannot be opened or
// lacks a catalogue column throws EOtevreniOvr97, so a returned reference is always to an open
// table.
Table &TOvr97::OtevriTabulku(TKomponentaOvr97 Komponenta)
{
    if (Table *otevreny = Tabulka(Komponenta); otevreny && otevreny->isOpen())
        return *otevreny; // its columns were checked when it opened
    const QString soubor = SouborKomponenty(Komponenta);
    const TTabulkaKatalogu &tabulka = *TabulkaKatalogu97(soubor);
    Database &databaze = Databaze(tabulka.Databaze);
    Table *kurzor = nullptr;
    try {
        kurzor = &OtevriKurzor(std::span(d->Kurzory), Komponenty97(), Komponenta, databaze, soubor);
    } catch (const std::exception &chyba) {
        throw EOtevreniOvr97(QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(databaze.tablePath(soubor), Zprava(chyba)));
    }
    // Tables marked VolneSloupce may differ from the catalogue and are taken without the check.
    if (!tabulka.VolneSloupce)
        for (const TSloupecKatalogu &sloupec : tabulka.Sloupce)
            if (!kurzor->hasField(QString::fromLatin1(sloupec.Jmeno))) {
                // The text is taken before the reset, which destroys the cursor it is made from.
                const QString chyba = ChybiSloupec(*kurzor, QString::fromLatin1(sloupec.Jmeno)).Zprava();
                // Without this the next call would find an open cursor and return the table as if
                // its columns had passed the check.
                d->Kurzory[size_t(Komponenta)].reset();
                throw EOtevreniOvr97(chyba);
            }
    return *kurzor;
}

QString TOvr97::AdresarDat() const
{
    return d->SlozkaDat;
}

QString TOvr97::AdresarDEZ() const
{
    return d->SlozkaDez;
}

Database &TOvr97::DB_zr() const
{
    return *d->DB_zr;
}

Database &TOvr97::DB_ph() const
{
    return *d->DB_ph;
}

Database &TOvr97::Db_cisel() const
{
    return *d->Db_cisel;
}

Database &TOvr97::Databaze(TDatabazeOvr98 Databaze) const
{
    switch (Databaze) {
    case TDatabazeOvr98::DB_Qv:
        return DB_zr();
    case TDatabazeOvr98::DB_DEZ:
        return DB_ph();
    case TDatabazeOvr98::DB_CIS:
        break;
    }
    // Reached for DB_CIS; standing after the switch, it also gives the function a result for any
    // other value.
    return Db_cisel();
}

// Only looks up: null means the component has no cursor yet, and a cursor returned may be closed.
// Use OtevriTabulku where an open table is required.
Table *TOvr97::Tabulka(TKomponentaOvr97 Komponenta) const
{
    return d->Kurzory[size_t(Komponenta)].get();
}

TKSekvenFind &TOvr97::Find_NAVRH() const
{
    return *d->Find_NAVRH;
}

TKSekvenFind &TOvr97::Find_TEZOB() const
{
    return *d->Find_TEZOB;
}

void TOvr97::NastavRozsahyNavrhu()
{
    OmezPohledyNavrhu<TKomponentaOvr97>(*this);
}

// Appends under the row on which the parent table stands, so the caller must have positioned or
// just written the parent. The name of the counter for the new identifier comes from the
// catalogue.
void TOvr97::NovyRadek(TKomponentaOvr97 Komponenta, TKomponentaOvr97 Rodic, int DruhVykonu)
{
    const char *citac = TabulkaKatalogu97(SouborKomponenty(Komponenta))->Citac;
    PridejRadek(OtevriTabulku(Komponenta), OtevriTabulku(Rodic), CitacID(), QString::fromLatin1(citac), DruhVykonu);
}

// The tables a compartment save commits as one group and cancels on failure. A table the saver
// starts to write must be added here, or its rows fall outside both. TB_ID is included for the
// commit, but the saver leaves it out when cancelling, so identifiers handed out are not reused.
QList<Table *> TOvr97::TabulkyOddeleni()
{
    QList<Table *> tabulky;
    for (K komponenta : {K::TB_ID, K::TB_ODD, K::TB_DL, K::TB_Porost, K::TB_POR_POZN, K::TB_PREKRYV, K::Tb_BZL,
                         K::TB_SK, K::TB_PS_POZN, K::TB_ETAZ, K::Tb_navrh1, K::TB_DR, K::Tb_Poskoz, K::Tb_jine, K::Tb_ost})
        tabulky.append(&OtevriTabulku(komponenta));
    return tabulky;
}

// Made on first request, so a module that only reads never creates a counter and the destructor
// has nothing to write back.
TCitacID &TOvr97::CitacID()
{
    if (!d->CitacID)
        d->CitacID = std::make_unique<TCitacID>(OtevriTabulku(K::TB_ID));
    return *d->CitacID;
}

// Built once and kept, so the savers of all levels share the same set of column maps.
TMapySloupcu &TOvr97::MapySloupcu()
{
    if (!d->MapySloupcu)
        d->MapySloupcu = std::make_unique<TMapySloupcu>(0);
    return *d->MapySloupcu;
}

// Lends the cursors without giving up ownership. The holder must be released with
// UvolniTabulkyCiselniku before this module is destroyed, or its pointers would dangle.
void TOvr97::PriradTabulkyCiselniku(tciselnik &Ciselnik)
{
    for (const TPrevzataTabulka &tabulka : PrevzateTabulky)
        Ciselnik.NastavTabulku(tabulka.Drzitel, Tabulka(tabulka.Komponenta));
}

// Walks the same list as the assignment, so a pair added to PrevzateTabulky is also released
// without a change here.
void TOvr97::UvolniTabulkyCiselniku(tciselnik &Ciselnik)
{
    for (const TPrevzataTabulka &tabulka : PrevzateTabulky)
        Ciselnik.NastavTabulku(tabulka.Drzitel, nullptr);
}

// ---- The compartment table ----------------------------------------------------

void TOvr97::PrvniOddeleni()
{
    // Starts the walk over compartments: PrvniOddeleni, then DalsiOddeleni until KonecOddeleni.
    // The walk moves the shared TB_ODD cursor, so anything else that repositions it in between
    // changes where the walk goes on.
    OtevriTabulku(K::TB_ODD).first();
}

void TOvr97::DalsiOddeleni()
{
    OtevriTabulku(K::TB_ODD).next();
}

// A table missing or closed counts as the end, so a walk over it stops at once.
bool TOvr97::KonecOddeleni() const
{
    const Table *odd = Tabulka(K::TB_ODD);
    return !odd || !odd->isOpen() || odd->eof();
}

int TOvr97::PocetOddeleni() const
{
    const Table *odd = Tabulka(K::TB_ODD);
    return odd && odd->isOpen() ? odd->recordCount() : 0;
}

qint32 TOvr97::ODDAktualnihoOddeleni() const
{
    // Needs TB_ODD open and standing on a row; unlike KonecOddeleni it does not test the cursor.
    return qint32(Tabulka(K::TB_ODD)->asInteger(u"ODD"));
}

// Moves the TB_ODD cursor to the compartment and loads from that row. Null means no row has this
// number, so callers must test the result.
std::unique_ptr<TOddeleni> TOvr97::NajdiANactiOddeleni_db(qint32 Cislo)
{
    Table &odd = OtevriTabulku(K::TB_ODD);
    if (!odd.locate(QStringLiteral("ODD"), {Cislo}))
        return nullptr;
    return NactiOddeleni_db(nullptr);
}

// Switches the table rules off for the lifetime of the object. The saver declares it inside its
// try block, so the rules are back before the catch block deletes the rows already appended.
TBezUdalostiOvr97::TBezUdalostiOvr97(TOvr97 &Ovr)
    : mOvr(Ovr)
{
    mOvr.NastavUdalosti(false, true);
}

TBezUdalostiOvr97::~TBezUdalostiOvr97()
{
    // Switches the rules on whatever their state was before, so guards must not be nested: the end
    // of the inner one would end the outer one's effect too.
    mOvr.NastavUdalosti(true, true);
}
