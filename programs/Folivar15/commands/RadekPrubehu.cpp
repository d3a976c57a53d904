#include "programs/Folivar15/commands/RadekPrubehu.h"

#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/Interaction.h"

TRadekPrubehu::TRadekPrubehu() = default;
TRadekPrubehu::~TRadekPrubehu() = default;

void TRadekPrubehu::Zobraz(const QString &popisek)
{
    if (!mPrubeh)
        mPrubeh = platform::ui::interaction().beginProgress(popisek, 0);
}

void TRadekPrubehu::Skryj()
{
    mPrubeh.reset();
}

void TRadekPrubehu::NastavText(const QString &text)
{
    mPrubeh->setText(text);
}

TBehVypoctu::TBehVypoctu(TRadekPrubehu &radek, TLesniCelek &celek, const QString &popisek)
    : mRadek(radek)
    , mCelek(celek)
    , mOdmitnut(radek.mBezi)
{
    if (mOdmitnut) {
        platform::ui::interaction().beep();
        return;
    }
    mRadek.mBezi = true;
    mRadek.Zobraz(popisek);
}

TBehVypoctu::~TBehVypoctu()
{
    if (mOdmitnut)
        return;
    mCelek.SetEditPrubehu(nullptr);
    mRadek.mBezi = false;
}

void TBehVypoctu::PredejCelku()
{
    mCelek.SetEditPrubehu(mRadek.Prubeh());
}

void TBehVypoctu::Skryj()
{
    mCelek.SetEditPrubehu(nullptr);
    mRadek.Skryj();
}
