/*
 * Does the work behind the conversion window: owns the unit, the frame that runs the handlers and
 * the status line, and finds handlers by button name. FormShow has to come first, because Stiskni
 * returns at once while there is no unit. A press goes from Stiskni through the frame's Spust to
 * the handler, and the handler's text comes back to the status line.
 */
#include "programs/Quarnex15/shell/Prev_hl.h"

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/Worlds.h"
#include "framework/utils/AppPaths.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

QString TitulekQuarnexu(const QString &verzeSouboru)
{
    return QStringLiteral("Quarnex 20") + HlavniCisloVerze(verzeSouboru);
}

TPrev_hl::TPrev_hl()
    : mRadek(std::make_unique<TStavovyRadek>([this](const QString &text) {
          if (mZobraz)
              mZobraz(text);
      }))
    , mSlozkaProgramu(GetAppFolder())
{
    RegisterLesOddClasses();
}

// Defined here because the header only forward-declares the owned types. Members are destroyed in
// reverse order of declaration: the frame, then the unit, then the status line that both were
// given.
TPrev_hl::~TPrev_hl() = default;

void TPrev_hl::FormShow()
{
    VytvorCelek();
}

void TPrev_hl::ObnovLesniCelek()
{
    // The frame was built on a reference to the unit, so it has to go first.
    mRamec.reset();
    mCelek.reset();
    VytvorCelek();
}

void TPrev_hl::VytvorCelek()
{
    mCelek = std::make_unique<TLesniCelek>();
    mCelek->SetEditPrubehu(mRadek.get());
    mRamec = std::make_unique<TRamecPrevodu>(*mCelek, *mRadek);
}

void TPrev_hl::NastavObsluhu(const QString &Jmeno, TObsluha Obsluha, bool ObnovitCelek)
{
    mObsluhy.insert(Jmeno, {std::move(Obsluha), ObnovitCelek});
}

void TPrev_hl::Stiskni(const QString &Jmeno)
{
    const auto obsluha = mObsluhy.constFind(Jmeno);
    if (obsluha == mObsluhy.cend() || !mCelek)
        return;
    // The window's commands are disabled for the run's length, and only by
    // the run itself: a refused second start changes nothing.
    struct TBehOkna
    {
        TPrev_hl &P;
        bool Zmenit;
        TBehOkna(TPrev_hl &p, bool zmenit) : P(p), Zmenit(zmenit && p.mZmenaBehu)
        {
            if (Zmenit)
                P.mZmenaBehu(true);
        }
        ~TBehOkna()
        {
            if (Zmenit)
                P.mZmenaBehu(false);
        }
    };
    // The unit goes after the run that changed it, once the frame let it go.
    struct TObnovaCelku
    {
        TPrev_hl &P;
        bool Obnovit;
        ~TObnovaCelku()
        {
            if (Obnovit)
                P.ObnovLesniCelek();
        }
    };
    try {
        QString vysledek;
        bool probehl = false;
        {
            // Read before Spust: a press made during a run sees true here, so the refused start
            // neither enables the buttons nor replaces the unit in use.
            const bool bezi = mRamec->Bezi();
            // Declared before beh and so destroyed after it: the window first hears that the run
            // ended, then the unit is replaced. Both happen before a catch block below shows its
            // message.
            const TObnovaCelku obnova{*this, obsluha->ObnovitCelek && !bezi};
            const TBehOkna beh(*this, !bezi);
            probehl = mRamec->Spust([&] { vysledek = obsluha->Obsluha(); });
        }
        if (probehl && !vysledek.isEmpty())
            mRadek->setText(vysledek);
    } catch (const EPrevodZastaven &zastaven) {
        if (!zastaven.Zprava().isEmpty())
            platform::ui::interaction().message(zastaven.Zprava());
        mRadek->setText(QStringLiteral("Operace nebyla provedena."));
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
}
