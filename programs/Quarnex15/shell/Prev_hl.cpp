#include "programs/Quarnex15/shell/Prev_hl.h"

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/Worlds.h"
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
{
    RegisterLesOddClasses();
}

TPrev_hl::~TPrev_hl() = default;

void TPrev_hl::FormShow()
{
    VytvorCelek();
}

void TPrev_hl::ObnovLesniCelek()
{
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

void TPrev_hl::NastavObsluhu(const QString &Jmeno, TObsluha Obsluha)
{
    mObsluhy.insert(Jmeno, std::move(Obsluha));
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
    try {
        QString vysledek;
        bool probehl = false;
        {
            const TBehOkna beh(*this, !mRamec->Bezi());
            probehl = mRamec->Spust([&] { vysledek = (*obsluha)(); });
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
