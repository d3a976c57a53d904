/*
 * Opens the forest unit, sets up the work folder and fills the work table from one walk through
 * the unit's compartments. Vypocet needs both earlier steps, since it uses the unit and the
 * database without checking for them. The unit is kept between calls, so opening again only
 * reconnects its source.
 */
#include "programs/Lofarin/vypocet/URData.h"

#include "programs/Lofarin/vypocet/TGENKL.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "forest/unit/celek/PracovniSlozka.h"
#include "forest/unit/formulare/EtazeOddeleni.h"
#include "platform/data/Database.h"
#include "platform/data/NewRows.h"
#include "platform/ui/Interaction.h"

#include <QCoreApplication>

TFRData::TFRData() = default;
TFRData::~TFRData() = default;

void TFRData::OtevriLesniCelek()
{
    PrepinaceModelu().ZasobyBezKury = true;
    if (mCelek)
        mCelek->PripojZdroj();
    else
        mCelek = OtevriCelekVyberemZdroje();
}

void TFRData::UrciPracovniAdresar()
{
    const QString slozka = PracovniSlozkaTabulek(mCelek.get());
    mPracovniAdresar = slozka + u'/';
    mTabulky = std::make_unique<platform::data::Database>(QStringLiteral("Tabulky"), slozka);
}

bool TFRData::ExistujeTabulka() const
{
    // May be asked before the folder is determined; the answer is then no.
    return mTabulky && mTabulky->tableExists(SouborTGENKL);
}

void TFRData::Vypocet()
{
    TLesniCelek &celek = *mCelek;
    // The maximum stays 0 until the compartment list has been renewed and counted.
    const std::unique_ptr<platform::ui::Progress> prubeh =
        platform::ui::interaction().beginProgress(QStringLiteral("Čtení dat"), 0);
    mTabulky->replaceTableFrom(SouborTGENKL, PoleTGENKL(), 0, [&](platform::data::NewRows &radky) {
        celek.ObnovSeznamANactiPrvniOddeleni();
        const int pocet = celek.SeznamOddeleni().Pocet();
        prubeh->setMaximum(pocet);
        prubeh->setValue(0);
        TLHC &lhc = celek.LHC();
        // The first compartment is already loaded, so each pass handles the current one before
        // moving on. A unit without compartments skips the loop and yields a table with no rows.
        for (int zpracovano = 1; pocet > 0; ++zpracovano) {
            prubeh->setValue(zpracovano);
            // Cancelling has to throw: a plain return would pass the rows so far off as a complete
            // table.
            if (prubeh->cancelRequested())
                throw std::runtime_error(QStringLiteral("Výpočet byl přerušen.").toStdString());
            if (TOddeleni *oddeleni = lhc.AktualniOddeleni())
                ProjdiEtaze(
                    *oddeleni,
                    [&](const TMistoEtaze &misto) {
                        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(*misto.Etaz.DrevinaMN()))
                            if (const auto radek = RadekDreviny(lhc, misto, *drevina)) {
                                radky.add();
                                for (int i = 0; i < radek->size(); ++i)
                                    radky.setValue(i, radek->at(i));
                            }
                    },
                    [] { QCoreApplication::processEvents(); });
            if (celek.JeKonecOddeleni())
                break;
            celek.NactiDalsiOddeleni(false);
        }
    });
}
