/*
 * Keeps one stopwatch and its last reading in the session state; a reading taken before the start
 * counts as zero, and reading does not stop the clock.
 */
#include "forest/ui/kursor/Stopky.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/SessionState.h"

#include <QElapsedTimer>

namespace {

struct TStopky
{
    QElapsedTimer Start;
    QString Posledni;
};

TStopky &Stopky()
{
    return platform::ui::SessionState::instance().slot<TStopky>();
}

} // namespace

void StartStopek()
{
    Stopky().Start.start();
}

QString ZobrazUplynulyCas()
{
    TStopky &stopky = Stopky();
    stopky.Posledni = TextUplynulehoCasu(stopky.Start.isValid() ? stopky.Start.elapsed() : 0);
    return stopky.Posledni;
}

QString PosledniUplynulyCas()
{
    return Stopky().Posledni;
}

QString TextUplynulehoCasu(qint64 milisekundy)
{
    // 3,725,045 ms gives 1 hour, 2 minutes, 5 seconds and 45 thousandths, shown as "1:02:05,045";
    // hours are not wrapped into days.
    const qint64 hodiny = milisekundy / 3'600'000;
    const qint64 minuty = milisekundy / 60'000 % 60;
    const qint64 sekundy = milisekundy / 1'000 % 60;
    const qint64 tisiciny = milisekundy % 1'000;
    return QString::number(hodiny) + u':' + DoplnZleva(QString::number(minuty), 2, u'0') + u':'
           + DoplnZleva(QString::number(sekundy), 2, u'0') + u',' + DoplnZleva(QString::number(tisiciny), 3, u'0');
}
