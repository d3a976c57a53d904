#pragma once

// What a table page drew on the recording canvas: its texts and lines with
// their points and the font or pen they were drawn with.

#include "platform/canvas/RecordingCanvas.h"

#include <QRegularExpression>

namespace tabulky_tests {

// One drawn text or line of a page log, with the font or pen it was drawn with.
struct TZapis
{
    bool text = false;
    QList<QPoint> body;
    QString obsah;
    QString stav;
};

inline QList<TZapis> Zapisy(const platform::canvas::RecordingCanvas &platno, int strana = 0)
{
    static const QRegularExpression bod(QStringLiteral("(-?\\d+),(-?\\d+)"));
    QList<TZapis> zapisy;
    QString pismo, pero;
    for (const QString &radek : platno.recording().pageLog(strana)) {
        if (radek.startsWith(QStringLiteral("font ")))
            pismo = radek;
        else if (radek.startsWith(QStringLiteral("pen ")))
            pero = radek;
        const bool text = radek.startsWith(QStringLiteral("text "));
        if (!text && !radek.startsWith(QStringLiteral("line ")) && !radek.startsWith(QStringLiteral("polyline ")))
            continue;
        TZapis z;
        z.text = text;
        z.stav = text ? pismo : pero;
        const qsizetype uvozovka = radek.indexOf(u'"');
        for (auto m = bod.globalMatch(text ? radek.left(uvozovka) : radek); m.hasNext();) {
            const auto shoda = m.next();
            z.body.append({shoda.captured(1).toInt(), shoda.captured(2).toInt()});
        }
        if (text)
            z.obsah = radek.mid(uvozovka + 1, radek.size() - uvozovka - 2).trimmed();
        zapisy.append(z);
    }
    return zapisy;
}

inline QStringList Texty(const QList<TZapis> &zapisy)
{
    QStringList texty;
    for (const TZapis &z : zapisy)
        if (z.text)
            texty.append(z.obsah);
    return texty;
}

inline const TZapis *Text(const QList<TZapis> &zapisy, const QString &obsah, int kolikaty = 0)
{
    for (const TZapis &z : zapisy)
        if (z.text && z.obsah == obsah && kolikaty-- == 0)
            return &z;
    return nullptr;
}

} // namespace tabulky_tests
