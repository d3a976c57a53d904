/*
 * Takes a stand designation apart and joins such parts into one code string. RozlozOznaceni drops
 * the blanks, reads the number before the first letter and the one or two letters there, and
 * passes what follows to RozlozZbytek for PSK and ETAZ. A part that does not convert to a number
 * counts as 0, with no error reported.
 */
#include "programs/Volmark/core/Oznaceni.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool JePismeno(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int CisloNeboNula(const QString &text)
{
    bool ok = false;
    const int cislo = text.toInt(&ok);
    return ok ? cislo : 0;
}

/// The rest after the letters: stand group and storey.
void RozlozZbytek(const QString &zbytek, TOznaceni &o)
{
    QString r = zbytek;
    r.replace(QLatin1Char('/'), QLatin1Char(' '));
    static const QRegularExpression oddelovace(QStringLiteral("[ ,]"));
    const QStringList polozky = r.split(oddelovace, Qt::SkipEmptyParts);
    if (polozky.isEmpty())
        return;
    if (polozky.size() == 1) {
        const QString &t = polozky.front();
        const qsizetype pul = t.size() / 2;
        // A single item is halved only if its length is even and both halves match; up to three
        // characters it must also exceed 50. "1111" gives "11" and "11", "77" gives "7" and "7",
        // but "11" stays whole.
        if (t.size() % 2 != 0 || (t.size() <= 3 && CisloNeboNula(t) <= 50) || t.left(pul) != t.mid(pul)) {
            o.PSK = t;
        } else {
            o.PSK = t.left(pul);
            o.ETAZ = t.mid(pul);
        }
        return;
    }
    const QString &u = polozky.back();
    // The last item may end in a repeat of an earlier, shorter one: in "1/21" the "1" becomes
    // ETAZ, and PSK keeps "1/2".
    for (qsizetype i = 0; i + 1 < polozky.size(); ++i) {
        const QString &t = polozky[i];
        if (t.size() < u.size() && u.endsWith(t)) {
            o.ETAZ = t;
            break;
        }
    }
    for (qsizetype i = 0; i + 1 < polozky.size(); ++i)
        o.PSK += polozky[i] + QLatin1Char('/');
    o.PSK += u.left(u.size() - o.ETAZ.size());
}

} // namespace

TOznaceni RozlozOznaceni(const QString &text)
{
    TOznaceni o;
    QString s = text;
    s.remove(QLatin1Char(' '));
    const qsizetype delka = s.size();
    qsizetype p = 0;  // index of the first letter; delka when none
    while (p < delka && !JePismeno(s[p]))
        ++p;
    const bool pismeno = p < delka;
    const int cislo = pismeno ? CisloNeboNula(s.left(p)) : 0;
    // The size of the number decides the cut: 25 is ODD alone, 105025 gives 105 and 25, and
    // 1050251 gives 105025 and 1.
    if (cislo < 1000) {
        o.ODD = cislo;
    } else if (cislo > 999999) {
        o.LHC_KOD = CisloNeboNula(s.left(6));
        o.ODD = CisloNeboNula(s.mid(6, p - 6));
    } else {
        o.LHC_KOD = cislo / 1000;
        o.ODD = cislo % 1000;
    }
    if (!pismeno)
        return o;
    o.DIL = s[p];
    if (p + 1 < delka && JePismeno(s[p + 1])) {
        o.POR = s[p + 1].toLower();
        o.DIL = o.DIL.toUpper();
        // Steps onto the second letter, so that the rest starts after it in both cases.
        ++p;
    } else if (s[p].isLower()) {
        o.POR = o.DIL;
        o.DIL.clear();
    }
    if (p + 1 < delka)
        RozlozZbytek(s.mid(p + 1), o);
    return o;
}

QString SestavKodPorostu(const TOznaceni &o)
{
    QString kod = QString::number(o.LHC_KOD) + QString::number(o.ODD) + o.DIL + o.POR + o.PSK + o.ETAZ;
    kod.remove(QLatin1Char(' '));
    return kod;
}
