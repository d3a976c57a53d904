/*
 * Gives the program one entry to the state-forest database: a single connection shared by the code
 * lists, the reader and the writer. PripojZIR opens it and turns a data error into messages; the
 * other calls are passed on to the helper objects. Each load first hands the unit's identifier to
 * the code lists, so names looked up afterwards belong to that unit.
 */
#include "forest/database/zir/SpOraZIR.h"

#include "forest/database/zir/CiselnikyZIR.h"
#include "forest/database/zir/CteniZIR.h"
#include "forest/database/zir/ZapisZIR.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/DataError.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

namespace {

const QString Sekce = QStringLiteral("ZIR_ORAC");

} // namespace

TNastaveniZIR NactiNastaveniZIR(const platform::text::IniFile &Ini, const QString &SlozkaChyb)
{
    TNastaveniZIR nastaveni{platform::data::readRemoteSettings(Ini, Sekce),
                            Ini.readString(Sekce, QStringLiteral("Heslo"), QStringLiteral("vqz")),
                            Ini.readString(Sekce, QStringLiteral("HesloZIR"), QStringLiteral("VQZ")), SlozkaChyb};
    // A default user applies only when the settings name none.
    if (nastaveni.Databaze.user.isEmpty())
        nastaveni.Databaze.user = QStringLiteral("LHP");
    return nastaveni;
}

// The code lists keep a reference to the database, so it must be built before them and outlive
// every use of them, also through the pointer Ciselniky gives out.
TOraZIR::TOraZIR(TNastaveniZIR Nastaveni)
    : mNastaveni(std::move(Nastaveni))
    , mDatabaze(std::make_unique<platform::data::RemoteDatabase>(Sekce, mNastaveni.Databaze))
    , mCiselniky(std::make_shared<TCiselnikyZIR>(*mDatabaze))
{
    mDatabaze->setLogin({mNastaveni.Databaze.user, mNastaveni.UlozeneHeslo});
}

TOraZIR::~TOraZIR() = default;

TCteniZIR &TOraZIR::Cteni()
{
    if (!mCteni)
        mCteni = std::make_unique<TCteniZIR>(*mDatabaze);
    return *mCteni;
}

TZapisZIR &TOraZIR::Zapis()
{
    // Made on first use and then kept, so PocetChyb asks the same object that did the writing.
    if (!mZapis)
        mZapis = std::make_unique<TZapisZIR>(*mDatabaze, mNastaveni.SlozkaChyb);
    return *mZapis;
}

const QString &TOraZIR::LhcIdZIR() const
{
    return mCiselniky->LhcIdZIR();
}

void TOraZIR::SetLhcIdZIR(const QString &Hodnota)
{
    mCiselniky->SetLhcIdZIR(Hodnota);
}

std::shared_ptr<TFOraZIR> TOraZIR::Ciselniky()
{
    return mCiselniky;
}

void TOraZIR::NactiLHCzZIR(TLHC &LHC, qint32 LHC_KOD, qint32 LHC_ID)
{
    SetLhcIdZIR(QString::number(LHC_ID));
    Cteni().NactiLHCzZIR(LHC, LHC_KOD, LHC_ID);
}

std::unique_ptr<TOddeleni> TOraZIR::NactiOddeleniZLCR(platform::data::Table &Oddeleni)
{
    SetLhcIdZIR(QString::number(Oddeleni.asInteger(u"LHC_ID")));
    return Cteni().NactiOddeleniZLCR(Oddeleni);
}

// The first parameter is ignored: unit and number identify the compartment.
std::unique_ptr<TOddeleni> TOraZIR::NajdiANactiOddeleniZIR(qint32, qint32 LHC_ID, qint32 ODD)
{
    SetLhcIdZIR(QString::number(LHC_ID));
    return Cteni().NajdiANactiOddeleniZIR(LHC_ID, ODD);
}

bool TOraZIR::PripojZIR()
{
    // An open connection is kept with the login it was opened with; the login below applies only
    // to a new one.
    if (mDatabaze->isOpen())
        return true;
    mDatabaze->setLogin({QStringLiteral("ZIR"), mNastaveni.HesloZIR});
    try {
        return mDatabaze->open();
    } catch (const platform::data::DataError &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        platform::ui::interaction().message(QStringLiteral("Databázi nelze připojit. Zkuste to znovu."));
        return false;
    }
}

void TOraZIR::VlozLHC_ZIR(TLHC &LHC)
{
    Zapis().VlozLHC_ZIR(LHC);
}

void TOraZIR::UlozOddeleni_ZIR(TOddeleni &Oddeleni)
{
    Zapis().UlozOddeleni_ZIR(Oddeleni);
}

int TOraZIR::PocetChyb() const
{
    // Before the first write there is no writer, and asking for the count does not create one.
    return mZapis ? mZapis->PocetChyb() : 0;
}

QString TOraZIR::SouborChyb() const
{
    // The path is returned by value, as the log object is temporary.
    return TChybyORA(mNastaveni.SlozkaChyb).Soubor();
}
