/*
 * Runs the reading of the forest unit into the work table. OtevriLesniCelek and
 * UrciPracovniAdresar have to come first, as Vypocet uses the unit and the database they set up.
 * Vypocet then loads one compartment per list item and passes it to ZapisOddeleni inside the
 * callback that fills the replacement table.
 */
#include "programs/Hunvald/vypocet/UData.h"

#include "programs/Hunvald/vypocet/HunvaldDB.h"
#include "programs/Hunvald/vypocet/RadkyZapisniku.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/PracovniSlozka.h"
#include "platform/data/Database.h"
#include "platform/ui/Interaction.h"

#include <QCoreApplication>

#include <stdexcept>

qint32 CisloPolozky(const QString &polozka)
{
    bool cislo = false;
    const qint32 vysledek = polozka.trimmed().toInt(&cislo);
    return cislo ? vysledek : 1;
}

// Defined here, where the unit and database classes are complete, because the unique_ptr members
// need that to delete them.
TFRDataZapisniku::TFRDataZapisniku() = default;
TFRDataZapisniku::~TFRDataZapisniku() = default;

void TFRDataZapisniku::OtevriLesniCelek()
{
    PrepinaceModelu().ZasobyBezKury = false;
    // Cleared first, so an exception while connecting leaves the unit reported as not open.
    mOtevren = false;
    if (mCelek)
        mCelek->PripojZdroj();
    else
        mCelek = OtevriCelekVyberemZdroje(true);
    mOtevren = true;
}

void TFRDataZapisniku::UrciPracovniAdresar()
{
    const QString slozka = PracovniSlozkaTabulek(mCelek.get());
    mPracovniAdresar = slozka + u'/';
    mTabulky = std::make_unique<platform::data::Database>(QStringLiteral("Tabulky"), slozka);
}

bool TFRDataZapisniku::ExistujeTabulka() const
{
    return mTabulky && mTabulky->tableExists(SouborHunvald);
}

void TFRDataZapisniku::Vypocet(const QStringList &vybranaOddeleni, int maxPoskozeni)
{
    // Events are processed during the walk, so a window can call this again before it ends. The
    // check precedes the guard below; a refused call therefore leaves the running walk's flag
    // alone.
    if (mBezi)
        throw std::runtime_error(QStringLiteral("Zpracování už běží.").toStdString());
    mBezi = true;
    struct Konec
    {
        bool &bezi;
        ~Konec() { bezi = false; }
    } konec{mBezi};
    TLesniCelek &celek = *mCelek;
    const std::unique_ptr<platform::ui::Progress> prubeh =
        platform::ui::interaction().beginProgress(QStringLiteral("Čtení dat"), 0);
    prubeh->setMaximum(int(vybranaOddeleni.size()));
    mTabulky->replaceTableFrom(SouborHunvald, PoleHunvald(), 0, [&](platform::data::NewRows &radky) {
        celek.ObnovSeznamANactiPrvniOddeleni();
        prubeh->setValue(0);
        int zpracovano = 0;
        for (const QString &polozka : vybranaOddeleni) {
            TOddeleni *oddeleni = celek.NactiAPridejOddeleni(CisloPolozky(polozka));
            prubeh->setValue(++zpracovano);
            // Throwing out of the callback abandons the new table. The compartment just loaded is
            // counted in the progress but not written.
            if (prubeh->cancelRequested())
                throw std::runtime_error(QStringLiteral("Výpočet byl přerušen.").toStdString());
            if (oddeleni)
                ZapisOddeleni(radky, celek.LHC(), *oddeleni, maxPoskozeni, [] { QCoreApplication::processEvents(); });
            QCoreApplication::processEvents();
        }
    });
}
