#include "programs/Folivar15/commands/DotazySkriptem.h"

#include "platform/ui/ScriptedInteraction.h"

template <class T> T TDotazySkriptem::Dalsi(const QString &otazka)
{
    if (mOdpovedi.isEmpty() || !std::holds_alternative<T>(mOdpovedi.front()))
        throw platform::ui::UnscriptedQuestion(otazka);
    return std::get<T>(mOdpovedi.takeFirst());
}

TOdpovedComb TDotazySkriptem::DotazComb(const TDotazComb &dotaz)
{
    mDotazyComb.append(dotaz);
    return Dalsi<TOdpovedComb>(dotaz.Titulek);
}

QString TDotazySkriptem::DotazNaCislo(const QString &popisek)
{
    mDotazyNaCislo.append(popisek);
    return Dalsi<QString>(popisek);
}
