/*
 * Manages the connection to the unit database, the list of units and the choice of the current
 * one. OtevriLHC and OtevriTabulky log in through PripojDatabazi and select the list; its current
 * row is the current unit, which AktualniLHC reads and Tabulka uses as a filter while the link is
 * on. The readers are made at first use on the same connection. ZavriTabulky drops the list and
 * the readers before it disconnects.
 */
#include "forest/database/stare/UDtb_Les.h"

#include "forest/database/idc/CteniIDC.h"
#include "forest/database/idc/ZapisIDC.h"
#include "forest/model/lesodd/E_LesOdd.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

namespace {

const QString LHC = QStringLiteral("LHC");
const QString LHC_KOD = QStringLiteral("LHC_KOD");
const QString LHC_KOD_ID = QStringLiteral("LHC_KOD_ID");

platform::data::RemoteSettings NactiDatabazi(const platform::text::IniFile &Ini, const QString &Sekce)
{
    platform::data::RemoteSettings nastaveni = platform::data::readRemoteSettings(Ini, Sekce);
    if (nastaveni.user.isEmpty())
        nastaveni.user = QStringLiteral("LHP");
    return nastaveni;
}

TKlicLHC_IDC KlicRadku(const platform::data::Table &Radky)
{
    return {qint32(Radky.asInteger(LHC_KOD)), qint32(Radky.asInteger(LHC_KOD_ID))};
}

} // namespace

TNastaveniIDC NactiNastaveniIDC(const platform::text::IniFile &Ini, const QString &PracovniSlozka)
{
    return {NactiDatabazi(Ini, QStringLiteral("LHP_ORAC")), NactiDatabazi(Ini, QStringLiteral("LHP_NOVA")),
            PracovniSlozka};
}

// The settings member is declared before the two databases and so is initialised first; they must
// be built from it, because the parameter has already been moved from. Logging in is left to
// PripojDatabazi.
TDtbLesIDC::TDtbLesIDC(TNastaveniIDC Nastaveni, TUkazSeznamLHC UkazSeznam)
    : mNastaveni(std::move(Nastaveni))
    , mUkazSeznam(std::move(UkazSeznam))
    , mOrac(std::make_unique<platform::data::RemoteDatabase>(QStringLiteral("LHP_ORAC"), mNastaveni.Orac))
    , mNova(std::make_unique<platform::data::RemoteDatabase>(QStringLiteral("LHP_NOVA"), mNastaveni.Nova))
{
}

// Defined here because the header only forward-declares TCteniIDC, and unique_ptr needs the
// complete type to delete it.
TDtbLesIDC::~TDtbLesIDC() = default;

void TDtbLesIDC::Ukaz(const QString &Text) const
{
    ZobrazPrubeh(Text, mEditPrubehu);
}

// Only a DataError leads to another attempt; a different exception leaves the loop and reaches the
// caller.
bool TDtbLesIDC::PripojDatabazi(platform::data::RemoteDatabase &Databaze)
{
    for (;;) {
        try {
            return Databaze.open();
        } catch (const platform::data::DataError &chyba) {
            platform::ui::interaction().error(platform::data::errorText(chyba));
            platform::ui::interaction().message(QStringLiteral("Databázi nelze připojit. Zkuste to znovu."));
        }
    }
}

platform::data::RemoteDatabase *TDtbLesIDC::OtevriLHC()
{
    // Noted before the list is selected anew, so that a repeated login puts the user back on the
    // same unit, or the next one if it is gone.
    const std::optional<TKlicLHC_IDC> pozice = AktualniLHC();
    if (!PripojDatabazi(*mOrac)) {
        platform::ui::interaction().message(QStringLiteral("Databáze LHC nebude otevřena."));
        return nullptr;
    }
    Ukaz(QStringLiteral("Přihašení do databáze"));
    Ukaz(QStringLiteral("Otvírám tabulku QuLHC"));
    if (pozice)
        NastavLHC(pozice->LHC_KOD, pozice->LHC_KOD_ID);
    else
        mSeznam = mOrac->select(LHC, {}, {LHC_KOD, LHC_KOD_ID});
    Ukaz(QStringLiteral("Tabulka LHC nastavena."));
    return mOrac.get();
}

platform::data::RemoteDatabase *TDtbLesIDC::Databaze()
{
    return mOrac->isOpen() ? mOrac.get() : nullptr;
}

std::optional<TKlicLHC_IDC> TDtbLesIDC::VyberLHC()
{
    // An open connection is used as it is, with the list where it stands; the login runs only
    // without one.
    if (!Databaze() && !OtevriLHC())
        return std::nullopt;
    if (mUkazSeznam)
        mUkazSeznam(*this);
    return AktualniLHC();
}

TCteniIDC &TDtbLesIDC::Cteni()
{
    if (!mCteni)
        mCteni = std::make_unique<TCteniIDC>(*mOrac);
    return *mCteni;
}

void TDtbLesIDC::NactiLHC_IDC(TLHC &LHC, const TKlicLHC_IDC &Klic)
{
    Cteni().NactiLHC_IDC(LHC, Klic);
}

std::unique_ptr<TOddeleni> TDtbLesIDC::NactiOddeleni_IDC(platform::data::Table &Porosty, platform::ui::Progress *Prubeh)
{
    return Cteni().NactiOddeleni_IDC(Porosty, Prubeh);
}

std::unique_ptr<TZapisIDC> TDtbLesIDC::ZapisIDC(const TKlicLHC_IDC &Klic)
{
    return std::make_unique<TZapisIDC>(*mOrac, Klic, mNastaveni.PracovniSlozka, mEditPrubehu);
}

std::optional<TKlicLHC_IDC> TDtbLesIDC::AktualniLHC() const
{
    if (!mSeznam || mSeznam->isEmpty())
        return std::nullopt;
    return KlicRadku(*mSeznam);
}

// With units (100, 0), (100, 2) and (200, 0), asking for (100, 1) stops at (100, 2) and asking for
// (300, 0) ends on (200, 0). A parameter named LHC_KOD would hide the column-name constant the
// selection needs.
void TDtbLesIDC::NastavLHC(qint32 Kod, qint32 Varianta)
{
    mSeznam = mOrac->select(LHC, {}, {LHC_KOD, LHC_KOD_ID});
    // The first unit at or after the pair in the list's order, never past the last.
    for (mSeznam->first(); !mSeznam->eof(); mSeznam->next()) {
        const TKlicLHC_IDC radek = KlicRadku(*mSeznam);
        if (radek.LHC_KOD > Kod || (radek.LHC_KOD == Kod && radek.LHC_KOD_ID >= Varianta))
            return;
    }
    mSeznam->last();
}

bool TDtbLesIDC::OtevriTabulky()
{
    Ukaz(QStringLiteral("Přihašení do databáze"));
    if (!PripojDatabazi(*mOrac)) {
        platform::ui::interaction().message(QStringLiteral("V datbázi LHC nebudou tabulky otevřeny."));
        return false;
    }
    Ukaz(QStringLiteral("Otvírání tabulek "));
    if (!mSeznam)
        mSeznam = mOrac->select(LHC, {}, {LHC_KOD, LHC_KOD_ID});
    Ukaz(QStringLiteral("Tabulky otevřeny "));
    return true;
}

void TDtbLesIDC::ZavriTabulky()
{
    // An open transaction is committed, not rolled back, so pending changes are kept on closing.
    if (mOrac->inTransaction()) {
        Ukaz(QStringLiteral("Zavíráni tabulky commit"));
        mOrac->commit();
    }
    // The list and the readers work on this connection, so they go before it is closed.
    mSeznam.reset();
    mCteni.reset();
    mOrac->close();
    Ukaz(QStringLiteral("Tabulky zavřeny"));
}

void TDtbLesIDC::NastavVazby()
{
    Ukaz(QStringLiteral("Probíhá nastavení vazeb pro LHC"));
    // Only the flag changes: it takes effect at the next call of Tabulka, and tables handed out
    // earlier are not touched.
    mVazby = true;
    Ukaz(QStringLiteral("Vazby pro LHC nastaveny"));
}

void TDtbLesIDC::ZrusVazby()
{
    Ukaz(QStringLiteral("Probíhá rušení vazeb"));
    mVazby = false;
    Ukaz(QStringLiteral("Vazby zruseny"));
}

std::unique_ptr<platform::data::Table> TDtbLesIDC::Tabulka(const QString &Jmeno)
{
    const std::optional<TKlicLHC_IDC> klic = AktualniLHC();
    // PARC_PL_JP stays unlinked, as in the window.
    if (!mVazby || Jmeno.compare(QStringLiteral("PARC_PL_JP"), Qt::CaseInsensitive) == 0)
        return mOrac->select(Jmeno);
    // While linked, a missing current unit is an error; without this check the filter would have
    // no key to use.
    if (!klic)
        throw platform::data::DataError(QStringLiteral("Seznam LHC nestojí na žádném LHC."));
    return mOrac->select(Jmeno, {{LHC_KOD, klic->LHC_KOD}, {LHC_KOD_ID, klic->LHC_KOD_ID}});
}
