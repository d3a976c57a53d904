/*
 * Runs a conversion as a callback inside a guarded frame and walks its compartments. Spust refuses
 * a nested start, makes the status line the unit's progress report, clears what the last run left
 * and calls the callback; a guard object undoes the setup on return and on exception alike.
 * ProjdiOddeleni is the loop for use inside that callback: it checks for a stop, fetches a
 * compartment, hands it to the unit and then to the saving step.
 */
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

EPrevodZastaven::EPrevodZastaven(const QString &Zprava) : std::runtime_error(Zprava.toStdString()) {}

TRamecPrevodu::TRamecPrevodu(TLesniCelek &Celek, TStavovyRadek &Radek) : mCelek(Celek), mRadek(Radek) {}

void TRamecPrevodu::Ukaz(const QString &Text) const
{
    mRadek.setText(Text);
}

bool TRamecPrevodu::Spust(const std::function<void()> &Beh)
{
    // The refusal has to come before the guard below exists: its destructor would otherwise let go
    // the modules of the run that is still going and clear mBezi under it.
    if (mBezi) {
        platform::ui::interaction().beep();
        return false;
    }
    // Whatever way the run ends: the modules go and the unit forgets the line.
    struct TKonec
    {
        TRamecPrevodu &R;
        ~TKonec()
        {
            R.mCelek.NastavOvr98(nullptr);
            R.mCelek.NastavOvr97(nullptr);
            R.mCelek.SetEditPrubehu(nullptr);
            R.mRadek.DokonciBeh();
            R.mBezi = false;
        }
    } konec{*this};
    mBezi = true;
    mNeulozena.clear();
    mRadek.Obnov();
    mRadek.ZacniBeh();
    mCelek.SetEditPrubehu(&mRadek);
    Beh();
    return true;
}

int TRamecPrevodu::ProjdiOddeleni(const QString &Nacteno, const std::function<std::unique_ptr<TOddeleni>()> &Dalsi,
                                  const std::function<bool(TOddeleni &)> &Uloz, const QString &Dovetek)
{
    int ulozeno = 0;
    for (;;) {
        if (mRadek.cancelRequested())
            throw EPrevodZastaven();
        std::unique_ptr<TOddeleni> oddeleni = Dalsi();
        if (!oddeleni)
            break;
        TOddeleni &odd = *oddeleni;
        const QString cislo = QString::number(odd.ODD());
        Ukaz(Nacteno + cislo + Dovetek);
        // The unit takes the compartment over from here; `odd` still refers to the same object,
        // since release() gives up the pointer without deleting anything.
        mCelek.LHC().OddeleniMN()->SetNextElement(oddeleni.release());
        try {
            if (Uloz(odd))
                ++ulozeno;
            else
                mNeulozena.append(cislo);
        } catch (const EPrevodZastaven &) {
            // This handler must stand before the one for std::exception, from which
            // EPrevodZastaven also derives: wrapped there, a stop would reach the caller as an
            // ordinary error.
            throw;
        } catch (const std::exception &chyba) {
            throw std::runtime_error(
                QStringLiteral("Oddělení %1: %2").arg(cislo, platform::data::errorText(chyba)).toStdString());
        }
    }
    return ulozeno;
}
