/*
 * Trims, pads and converts short texts; KodNaText, JePrazdny and OrizniMezery all rest on
 * OrizniZnaky.
 */
#include "programs/Volmark/core/Texty.h"

QString KodNaText(const QString &kod)
{
    return OrizniMezery(kod);
}

QString TextNaKod(const QString &text)
{
    return text.left(3).leftJustified(3, QLatin1Char(' '));
}

double TextNaCislo(const QString &text, double vychozi)
{
    QString t = text.trimmed();
    // Both marks become a point, so "12,5" gives 12.5, while "1.234,5" ends up with two points and
    // gives vychozi.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double cislo = t.toDouble(&ok);
    return ok ? cislo : vychozi;
}

bool JePrazdny(const QString &text)
{
    return OrizniMezery(text).isEmpty();
}

QString OrizniZnaky(const QString &text, const QString &znaky)
{
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && znaky.contains(text[zacatek]))
        ++zacatek;
    // Stopping at zacatek makes a text of nothing but such characters come out empty.
    while (konec > zacatek && znaky.contains(text[konec - 1]))
        --konec;
    return text.mid(zacatek, konec - zacatek);
}

QString OrizniMezery(const QString &text)
{
    return OrizniZnaky(text, QStringLiteral(" "));
}

QString JmenoPredRovnitkem(const QString &text)
{
    const qsizetype rovnitko = text.indexOf(QLatin1Char('='));
    return rovnitko < 0 ? text : text.left(rovnitko).trimmed();
}

QString G84(double x)
{
    // Four significant digits: 12.5 becomes "12,5" after four blanks. A longer result such as
    // "1,235e+05" is not cut to 8.
    return QString::number(x, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(8);
}
