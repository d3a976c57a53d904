/*
 * Holds a checklist's ticks beside the session's options, the same slot the batch run reads. A new
 * object starts from those options, and each click writes to both copies at once. Closing writes
 * every box back and records whether the corrections are to run.
 */
#include "programs/Quarnex15/davky/SpOpravy.h"

#include "forest/database/radky98/RadkyEtaze98.h"
#include "platform/ui/Interaction.h"

namespace {

constexpr int VolbaKUaORP = 30;
constexpr int VolbaORP = 31;

} // namespace

TSpOpravy::TSpOpravy()
    : mBoxy(VolbyUprav().Volby)
    , mUlOdkor(UkladatOdkorneneData())
{
}

void TSpOpravy::Klikni(int Volba, bool Stav)
{
    mBoxy[Volba] = Stav;
    VolbyUprav().Volby[Volba] = Stav;
    if (!Stav)
        return;
    if (Volba == VolbaKUaORP && mBoxy[VolbaORP]) {
        platform::ui::interaction().message(QStringLiteral(
            "Tato úprava provádí i doplňování ORP. Vypínám proto samostatnou úpravu \"Doplň pouze ORP\" "));
        // The nested call has Stav false, so it clears the box in both copies and returns before
        // the exclusion test: one click gives one message.
        Klikni(VolbaORP, false);
    } else if (Volba == VolbaORP && mBoxy[VolbaKUaORP]) {
        platform::ui::interaction().message(QStringLiteral("Předpokládám, že požadujete pouze doplňování ORP. "
                                                           "Vypínám proto samostatnou úpravu \"Doplň 6-ti míst. KU a ORP\" "));
        Klikni(VolbaKUaORP, false);
    }
}

void TSpOpravy::KlikniUlOdkor(bool Stav)
{
    mUlOdkor = Stav;
    SetUkladatOdkorneneData(Stav);
}

void TSpOpravy::Zavri(bool Spustit)
{
    mSpustit = Spustit;
    VolbyUprav().Volby = mBoxy;
    SetUkladatOdkorneneData(mUlOdkor);
}

QString TSpOpravy::Napoveda(const TKrokUprav &Krok)
{
    QStringList kroky;
    const auto vse = PoradiUprav();
    // Steps are counted from 1, and an option on two steps lists both: 23 gives "15 a 76".
    for (std::size_t i = 0; i < vse.size(); ++i)
        if (vse[i].Volba == Krok.Volba)
            kroky.append(QString::number(i + 1));
    return QStringLiteral("%1 (úprava %2, v pořadí úprav krok %3)")
        .arg(QString::fromUtf8(Krok.Popis).trimmed())
        .arg(Krok.Volba)
        .arg(kroky.join(QStringLiteral(" a ")));
}
