// The compartment list of the unit and the walk over its source: the
// dispatch by source kind, the two stand databases and the two Oracle
// databases. The old record files are in E_lesCelLHP160.cpp, the
// data-standard files in E_lesCelStandard.cpp.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelCteni.h"

#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/stare/FU_DTB_LES.h"
#include "forest/database/stare/NacitaniZIR.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/stare/Sp_ovr.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/stare/UnivStareLHP.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddMajitele.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

namespace {

/// The rows of one table of an Oracle source where every key equals its
/// value: the values are bound, never spliced into the statement.
std::unique_ptr<platform::data::Table> Vyber(platform::data::RemoteDatabase &Databaze, const QString &Tabulka,
                                             const platform::data::ColumnValues &Klice)
{
    auto radky = Databaze.select(Tabulka, Klice);
    // Placed on the first row here, so that callers can test eof() and read at once.
    radky->first();
    return radky;
}

/// The compartment number of the current row: the digits of its ODD.
qint32 CisloODD(const platform::data::Table &Radky)
{
    return TextNaCislo(Radky.asString(u"ODD"));
}

} // namespace

// Children of the compartment that are not a TLesniMnozina, and null ones, are skipped; for the
// others the recursive call takes care of the levels below.
void PrvniAktualniVsude(TOddeleni &Oddeleni)
{
    for (int i = 0; i < Oddeleni.GetCount(); ++i) {
        TElement *dite = Oddeleni.GetElement(i);
        if (dite && dite->InheritsFrom(TLesniMnozina::StaticClass()))
            static_cast<TLesniMnozina *>(dite)->NastavPrvniAktualniRekurz();
    }
}

// A new state starts with the default factory for readers; NastavCtenareZdroju can put another in
// its place.
TCteniCelku::TCteniCelku()
    : Ctenari(std::make_shared<TCtenariZdroju>())
{
}
TCteniCelku::~TCteniCelku() = default;

// Makes the reading state on first use. Methods that only ask a question, such as JeKonecOddeleni
// and SeznamSouboruLHP160, test mCteni directly so that asking does not create it.
TCteniCelku &TLesniCelek::Cteni()
{
    if (!mCteni)
        mCteni = std::make_unique<TCteniCelku>();
    return *mCteni;
}

// Replaces only the factory; readers already held in the state are left as they are.
void TLesniCelek::NastavCtenareZdroju(std::shared_ptr<TCtenariZdroju> Ctenari)
{
    Cteni().Ctenari = std::move(Ctenari);
}

TCtenariZdroju &TLesniCelek::Ctenari(quint8 Druh)
{
    TCteniCelku &cteni = Cteni();
    // The factory can be null when NastavCtenareZdroju was given null; the source kind then
    // travels in the exception, so that the message can name it.
    if (!cteni.Ctenari)
        throw EZdrojNelzeNacist(Druh);
    return *cteni.Ctenari;
}

TFU_DTB_LES &TLesniCelek::DejFormUDtbLes()
{
    TCteniCelku &cteni = Cteni();
    return VyrobJednou(cteni.FormUDtbLes, cteni.Ctenari.get(), DruhZdrojeIDC, &TCtenariZdroju::VytvorFormUDtbLes);
}

TNacitaniZIR &TLesniCelek::DejFormOraZIR()
{
    TCteniCelku &cteni = Cteni();
    return VyrobJednou(cteni.FormOraZIR, cteni.Ctenari.get(), DruhZdrojeZIR, &TCtenariZdroju::VytvorFormOraZIR);
}

void TLesniCelek::Ukaz(const QString &Text) const
{
    ZobrazPrubeh(Text, EditPrubehu());
}

// ---- The list -------------------------------------------------------------------

const TSeznamOddeleni &TLesniCelek::SeznamOddeleni()
{
    // The list is loaded on first request. NactiSeznamOddeleni creates it before it reads
    // anything, so the dereference below holds even when the source could not be read.
    if (!Cteni().Seznam)
        NactiSeznamOddeleni();
    return *mCteni->Seznam;
}

void TLesniCelek::ObnovSeznamOddeleni()
{
    Cteni().Seznam.reset();
    (void)SeznamOddeleni();
}

// Rebuilds the list for the current source kind. An unreadable source or an unknown kind ends in a
// message and leaves a list that exists but may be empty, so SeznamOddeleni does not repeat the
// attempt at each call. Exceptions other than EZdrojNelzeNacist go on to the caller.
void TLesniCelek::NactiSeznamOddeleni()
{
    TSeznamOddeleni &seznam = Cteni().Seznam.emplace();
    TLHC &lhc = LHC();
    try {
        switch (DruhZdroje()) {
        case DruhZdrojeLHP160:
        case DruhZdrojeStandard97:
        case DruhZdrojeStandard98:
        case DruhZdrojeStandard2000:
            // Filled by the first load.
            break;
        case DruhZdrojeZorvan97: {
            TOvr &ovr = DejOvr97();
            // Unlike the branch for the newer database, this one moves the source's own position
            // and leaves it at the end. A walk therefore has to go back to the first compartment
            // afterwards, as NactiPrvniOddeleni does.
            ovr.PrvniOddeleni();
            const auto prubeh = TF_gaugeForm(QStringLiteral("Načítám  seznam oddělení z zorvanu97"), ovr.PocetOddeleni());
            for (int radek = 1; !ovr.KonecOddeleni(); ++radek, ovr.DalsiOddeleni()) {
                seznam.Pridej(ovr.ODDAktualnihoOddeleni());
                // The gauge moves only at rows 10, 20, 30 and so on, so the dialog is not redrawn
                // for each row.
                if (radek % 10 == 0)
                    prubeh->setValue(radek);
            }
            break;
        }
        case DruhZdrojeZorvan98: {
            // A cursor of its own, so that a walk's position on TB_ODD stays.
            const auto odd = DejOvr98().OtevriTabulku(TKomponentaOvr98::TB_ODD).newCursor();
            const auto prubeh = TF_gaugeForm(QStringLiteral("Načítám  seznam oddělení z zorvanu98"), odd->recordCount());
            int radek = 1;
            for (odd->first(); !odd->eof(); odd->next(), ++radek) {
                seznam.Pridej(CisloODD(*odd));
                if (radek % 10 == 0)
                    prubeh->setValue(radek);
            }
            break;
        }
        case DruhZdrojeIDC: {
            TFU_DTB_LES &form = DejFormUDtbLes();
            // A database already open is used again; otherwise it is opened now, and if that gives
            // none the list stays empty.
            platform::data::RemoteDatabase *db = form.Databaze() ? form.Databaze() : form.OtevriLHC();
            if (!db)
                break;
            // The key comes from the unit's own properties, so LHC_KOD and LHC_KOD_ID must be set
            // before the list is asked for.
            const auto porosty = Vyber(*db, QStringLiteral("POROST"),
                                       {{QStringLiteral("LHC_KOD"), lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD"))},
                                        {QStringLiteral("LHC_KOD_ID"),
                                         lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"))}});
            for (; !porosty->eof(); porosty->next())
                seznam.Pridej(CisloODD(*porosty));
            break;
        }
        case DruhZdrojeZIR: {
            platform::data::RemoteDatabase &db = DejFormOraZIR().Databaze();
            if (!db.isOpen() && !db.open())
                break;
            const auto oddeleni = Vyber(db, QStringLiteral("T_ODD"),
                                        {{QStringLiteral("LHC_ID"), lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"))}});
            for (; !oddeleni->eof(); oddeleni->next()) {
                // Number 0 is left out, in step with NactiPrvniOddeleniZIR, which does not start
                // the walk at it either.
                if (const qint32 cislo = CisloODD(*oddeleni))
                    seznam.Pridej(cislo);
            }
            break;
        }
        default:
            platform::ui::interaction().message(QStringLiteral("Neumím načíst seznam oddělení."));
            break;
        }
    } catch (const EZdrojNelzeNacist &chyba) {
        // Compartments added before the error stay in the list.
        platform::ui::interaction().message(QString::fromStdString(chyba.what()));
    }
}

// ---- The walk -------------------------------------------------------------------

void TLesniCelek::ObnovSeznamANactiPrvniOddeleni()
{
    // The list has to come first: for the record files the first load fills it, and resetting it
    // afterwards would throw that result away.
    ObnovSeznamOddeleni();
    NactiPrvniOddeleni();
}

// Passes ownership to the unit's compartment set, so the caller must not free the compartment
// afterwards. A null compartment is ignored and leaves the current one in place; a null Zdroj only
// suppresses the progress text.
void TLesniCelek::PridejDoLHC(std::unique_ptr<TOddeleni> Oddeleni, const char *Zdroj)
{
    if (!Oddeleni)
        return;
    if (Zdroj)
        Ukaz(QStringLiteral("Z zorvanu %1 načteno oddělení %2").arg(QLatin1String(Zdroj)).arg(Oddeleni->ODD()));
    LHC().OddeleniMN()->SetNextElement(Oddeleni.release());
}

void TLesniCelek::PrejmenujDleMajitele(TOddeleni &Oddeleni)
{
    // The owners list of a code-list container the unit already has: a
    // load does not make one.
    auto *nexor = static_cast<TCiselNexor *>(mCiselNexor.Get());
    TransformujDleMajitele(Oddeleni, TransforDleMajiteleMN(), nexor ? nexor->MajetkyMN() : nullptr);
}

// Starts a walk: connects the source, goes to its beginning and puts the first compartment into
// the unit. JeKonecOddeleni and NactiDalsiOddeleni then carry on from the position left here.
void TLesniCelek::NactiPrvniOddeleni()
{
    try {
        switch (DruhZdroje()) {
        case DruhZdrojeLHP160:
            NactiPrvniOddeleniLHP160();
            break;
        case DruhZdrojeZorvan97: {
            PripojZdroj97();
            TOvr &ovr = DejOvr97();
            ovr.PrvniOddeleni();
            if (!ovr.KonecOddeleni()) {
                auto oddeleni = ovr.NactiOddeleni_db(EditPrubehu());
                // This source has to be moved on explicitly, whereas NactiOddeleniZTabulky98 moves
                // its table itself. Either way the position ends up after the loaded compartment,
                // which is what NactiDalsiOddeleni expects; without this step the first one would
                // be loaded twice.
                ovr.DalsiOddeleni();
                PridejDoLHC(std::move(oddeleni), "97");
            }
            break;
        }
        case DruhZdrojeZorvan98:
            PripojZdroj98();
            DejOvr98().OtevriTabulku(TKomponentaOvr98::TB_ODD).first();
            PridejDoLHC(NactiOddeleniZTabulky98(), "98");
            break;
        case DruhZdrojeStandard97:
        case DruhZdrojeStandard98:
        case DruhZdrojeStandard2000:
            // The flag is false for the 97 standard and true for both the 98 and the 2000 one.
            NactiPrvniOddeleniStandardu(DruhZdroje() != DruhZdrojeStandard97);
            break;
        case DruhZdrojeIDC:
            NactiPrvniOddeleniIDC();
            break;
        case DruhZdrojeZIR:
            NactiPrvniOddeleniZIR();
            break;
        default:
            break;
        }
    } catch (const EZdrojNelzeNacist &chyba) {
        platform::ui::interaction().message(QString::fromStdString(chyba.what()));
    }
    // Runs even when the source was empty or could not be read, so it relies on
    // AktualniOddeleniVzdy() giving an object in that case too.
    PrejmenujDleMajitele(*LHC().AktualniOddeleniVzdy());
}

void TLesniCelek::NactiPrvniOddeleniIDC()
{
    TFU_DTB_LES &form = DejFormUDtbLes();
    const std::optional<TKlicLHC_IDC> klic = form.VyberLHC();
    // No unit chosen: the walk ends quietly, before the database is opened.
    if (!klic)
        return;
    Ukaz(QStringLiteral("Před nastavením vazeb"));
    platform::data::RemoteDatabase *db = form.OtevriLHC();
    if (!db)
        return;
    form.NactiLHC_IDC(LHC(), *klic);
    Ukaz(QStringLiteral("Z IDC načteny polozky LHC "));
    // Selects by the key just chosen rather than by the unit's properties, which
    // NactiSeznamOddeleni and NactiOddeleni use.
    const auto porosty = Vyber(*db, QStringLiteral("POROST"),
                               {{QStringLiteral("LHC_KOD"), klic->LHC_KOD},
                                {QStringLiteral("LHC_KOD_ID"), klic->LHC_KOD_ID}});
    if (!porosty->eof())
        PridejDoLHC(form.NactiOddeleni_IDC(*porosty, EditPrubehu()), "98");
}

void TLesniCelek::NactiPrvniOddeleniZIR()
{
    TNacitaniZIR &zir = DejFormOraZIR();
    TLHC &lhc = LHC();
    // Both keys are read before NactiLHCzZIR is given the unit to fill, and the same id then
    // selects the compartments below.
    const qint32 kod = lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD"));
    const qint32 id = lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"));
    zir.NactiLHCzZIR(lhc, kod, id);
    // The unit's elements name codes from the database's own code lists.
    CiselNexor().SetCiselnikyZIR(zir.Ciselniky());
    platform::data::RemoteDatabase &db = zir.Databaze();
    if (!db.isOpen() && !db.open())
        return;
    const auto oddeleni = Vyber(db, QStringLiteral("T_ODD"), {{QStringLiteral("LHC_ID"), id}});
    // The lowest compartment other than 0, whatever order the database
    // gives its rows in.
    int nejnizsi = -1;
    qint32 cislo = 0;
    // The row index is remembered beside the number, because the loader needs the table placed on
    // that row. For ODD values 0, 7, 3 the row 0 is skipped, row 1 is taken with 7, then row 2
    // with 3, so nejnizsi ends as 2.
    for (int radek = 0; !oddeleni->eof(); oddeleni->next(), ++radek) {
        const qint32 odd = CisloODD(*oddeleni);
        if (odd != 0 && (nejnizsi < 0 || odd < cislo)) {
            nejnizsi = radek;
            cislo = odd;
        }
    }
    if (nejnizsi < 0)
        return;
    // The scan left the table at its end; going back to the first row makes the remembered index a
    // valid offset.
    oddeleni->first();
    oddeleni->moveBy(nejnizsi);
    PridejDoLHC(zir.NactiOddeleniZLCR(*oddeleni), "98");
}

// Tells whether the source has anything left after the last load, not whether the current
// compartment has been processed. It looks at the members directly instead of calling DejOvr97 or
// DejOvr98, so asking opens nothing, and a source that is not there counts as finished.
bool TLesniCelek::JeKonecOddeleni()
{
    switch (DruhZdroje()) {
    case DruhZdrojeLHP160:
        // Also when no file follows, so that a walk over a reader without a
        // file of the unit ends.
        return !mCteni || !mCteni->CtenarLHP160
               || (mCteni->CtenarLHP160->Eof() && (JePosledniSouborLHP160() || DalsiSouborLHP160().isEmpty()));
    case DruhZdrojeZorvan97:
        return !mOvr97 || mOvr97->KonecOddeleni();
    case DruhZdrojeZorvan98: {
        const platform::data::Table *odd = mOvr98 ? mOvr98->Tabulka(TKomponentaOvr98::TB_ODD) : nullptr;
        return !odd || !odd->isOpen() || odd->eof();
    }
    case DruhZdrojeStandard97:
    case DruhZdrojeStandard98:
    case DruhZdrojeStandard2000:
        // A compartment can have rows in any of these three files, so the walk ends only when each
        // reader is finished or absent. If the first two are at their end and StdJP still has
        // rows, the answer is false.
        for (int soubor : {StdPP, StdBZL, StdJP}) {
            if (mCteni && mCteni->Ctenar[soubor] && !mCteni->Ctenar[soubor]->Konec())
                return false;
        }
        return true;
    default:
        // The Oracle sources have no next compartment: their walk ends
        // after the first one. So does a walk of any kind without one.
        return true;
    }
}

// Loads from the position the previous load left, so callers ask JeKonecOddeleni first. When the
// load gives nothing the unit keeps the compartment it had; ProjdiOddeleniProExport allows for
// that by comparing with the previous one.
void TLesniCelek::NactiDalsiOddeleni(bool ZobrazitPrubeh)
{
    std::unique_ptr<TOddeleni> oddeleni;
    switch (DruhZdroje()) {
    case DruhZdrojeLHP160:
        oddeleni = NactiAktualniOddeleniLHP160();
        break;
    case DruhZdrojeZorvan97: {
        TOvr &ovr = DejOvr97();
        oddeleni = ovr.NactiOddeleni_db(EditPrubehu());
        if (oddeleni)
            Ukaz(QStringLiteral("Z zorvanu 97 načteno oddělení %1").arg(oddeleni->ODD()));
        // Moves on even when the load returned null; otherwise the walk would stand at the same
        // compartment forever.
        ovr.DalsiOddeleni();
        break;
    }
    case DruhZdrojeZorvan98:
        oddeleni = NactiOddeleniZTabulky98();
        if (oddeleni)
            Ukaz(QStringLiteral("Z zorvanu 98 načteno oddělení %1").arg(oddeleni->ODD()));
        break;
    case DruhZdrojeStandard97:
        oddeleni = NactiOddeleniZeStandardu97(ZobrazitPrubeh);
        break;
    case DruhZdrojeStandard98:
    case DruhZdrojeStandard2000:
        oddeleni = NactiOddeleniZeStandardu98(ZobrazitPrubeh);
        break;
    default:
        return;
    }
    if (!oddeleni)
        return;
    // The reference is taken before the pointer is moved away. The object itself lives on, now
    // owned by the unit, so the two calls after the hand-over can still work on it.
    TOddeleni &nove = *oddeleni;
    PridejDoLHC(std::move(oddeleni), nullptr);
    PrejmenujDleMajitele(nove);
    PrvniAktualniVsude(nove);
}

// Loads one compartment by number and leaves it with the caller: it is neither added to the unit
// nor renamed by owner, which NactiAPridejOddeleni does on top. Null covers an unknown number, an
// unsupported kind and a source that could not be read, the last one after a message.
std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleni(qint32 Cislo)
{
    try {
        switch (DruhZdroje()) {
        case DruhZdrojeLHP160:
            return NactiOddeleniLHP160(Cislo);
        case DruhZdrojeZorvan97:
            return DejOvr97().NajdiANactiOddeleni_db(Cislo);
        case DruhZdrojeZorvan98:
            return NactiOddeleniCislem98(Cislo);
        case DruhZdrojeStandard97:
            return NactiOddeleniStd97(Cislo);
        case DruhZdrojeStandard98:
        case DruhZdrojeStandard2000:
            return NactiOddeleniStd98(Cislo);
        case DruhZdrojeIDC: {
            TFU_DTB_LES &form = DejFormUDtbLes();
            platform::data::RemoteDatabase *db = form.Databaze();
            // Only a database that is already open is used here. Unlike NactiSeznamOddeleni, this
            // branch does not open one and returns null instead.
            if (!db)
                return {};
            TLHC &lhc = LHC();
            const auto porosty =
                Vyber(*db, QStringLiteral("POROST"),
                      {{QStringLiteral("LHC_KOD"), lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD"))},
                       {QStringLiteral("LHC_KOD_ID"), lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"))},
                       {QStringLiteral("ODD"), Cislo}});
            return porosty->eof() ? nullptr : form.NactiOddeleni_IDC(*porosty, EditPrubehu());
        }
        case DruhZdrojeZIR: {
            TLHC &lhc = LHC();
            TNacitaniZIR &zir = DejFormOraZIR();
            // Set again here because a load by number may come without NactiPrvniOddeleniZIR
            // having run before it.
            CiselNexor().SetCiselnikyZIR(zir.Ciselniky());
            return zir.NajdiANactiOddeleniZIR(lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD")),
                                              lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID")), Cislo);
        }
        default:
            return {};
        }
    } catch (const EZdrojNelzeNacist &chyba) {
        platform::ui::interaction().message(QString::fromStdString(chyba.what()));
        return {};
    }
}

// The returned pointer is not the caller's to free: the unit owns the compartment, and the pointer
// is valid only as long as the unit keeps it. Null means that nothing was loaded and the unit is
// unchanged.
TOddeleni *TLesniCelek::NactiAPridejOddeleni(qint32 Cislo)
{
    std::unique_ptr<TOddeleni> oddeleni = NactiOddeleni(Cislo);
    if (!oddeleni)
        return nullptr;
    // Kept before the move, which leaves the unique_ptr empty.
    TOddeleni *nove = oddeleni.get();
    PridejDoLHC(std::move(oddeleni), nullptr);
    PrejmenujDleMajitele(*nove);
    return nove;
}
