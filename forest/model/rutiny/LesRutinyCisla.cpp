#include "forest/model/rutiny/LesRutiny.h"

#include "framework/utils/Conversions.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr int MaxMistShody = 6;
constexpr int MaxPresnost = 18;

// 10^n for the places the rounding rules ask, as the literals give them:
// checks compare and round areas per stand, and std::pow is costly there.
constexpr int MaxMocninaDeseti = 22;
constexpr std::array<double, 2 * MaxMocninaDeseti + 1> MocninyDeseti = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
    1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,  1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21, 1e22,
};

double MocninaDeseti(int n)
{
    if (n < -MaxMocninaDeseti || n > MaxMocninaDeseti)
        return std::pow(10.0, n);
    return MocninyDeseti[size_t(n + MaxMocninaDeseti)];
}

const std::array<QString, 12> ZkratkyMesicu = {
    QStringLiteral("LED"), QStringLiteral("ÚNO"), QStringLiteral("BŘE"), QStringLiteral("DUB"),
    QStringLiteral("KVĚ"), QStringLiteral("ČER"), QStringLiteral("ČVC"), QStringLiteral("SRP"),
    QStringLiteral("ZÁŘ"), QStringLiteral("ŘÍJ"), QStringLiteral("LIS"), QStringLiteral("PRO"),
};

// Mantissa and exponent texts of the scientific form with `precision`
// significant digits: "1.2345", 3 for 1234.5 at precision 5.
struct Vedecky
{
    QString mantisa;
    int exponent;
};

Vedecky vedecky(double value, int precision)
{
    const QString e = QString::number(value, 'e', precision - 1);
    const qsizetype at = e.indexOf(u'e');
    return {e.left(at), e.mid(at + 1).toInt()};
}

QString bezKoncovychNul(QString text)
{
    if (text.contains(u'.')) {
        text = UberKoncoveZnaky(text, u'0');
        text = UberKoncovyZnak(text, u'.');
    }
    return text;
}

QString exponentText(int exponent, int digits, bool withPlus)
{
    const QString sign = exponent < 0 ? QStringLiteral("-") : (withPlus ? QStringLiteral("+") : QString());
    return QStringLiteral("E") + sign + DoplnZleva(QString::number(std::abs(exponent)), digits, u'0');
}

QString general(double value, int precision, int digits)
{
    if (value == 0.0)
        return QStringLiteral("0");
    const Vedecky v = vedecky(value, precision);
    if (v.exponent < precision && v.exponent >= -5)
        return bezKoncovychNul(QString::number(value, 'f', std::max(0, precision - 1 - v.exponent)));
    return bezKoncovychNul(v.mantisa) + exponentText(v.exponent, digits, false);
}

} // namespace

int TextNaCislo(const QString &Text)
{
    // The digits are read as they come, with no text of them made (the sets
    // and checks read every storey's codes this way); past the largest int
    // the number does not fit, and more digits only make it larger.
    qint64 cislo = 0;
    for (const QChar c : Text) {
        if (c < u'0' || c > u'9')
            continue;
        cislo = cislo * 10 + (c.unicode() - u'0');
        if (cislo > std::numeric_limits<int>::max())
            return 0;
    }
    return int(cislo);
}

double TextNaReal(const QString &Text)
{
    const QString t = BezMezer(Text);
    if (t.isEmpty())
        return 0.0;
    return platform::text::parseNumber(t).value_or(0.0);
}

QString CisloProSQL(const QString &Text)
{
    return Text.isEmpty() ? QStringLiteral("null") : CarkyNaTecky(Text);
}

QString CarkyNaTecky(const QString &Text)
{
    QString t = Text;
    return t.replace(u',', u'.');
}

QString CisloNaTextSTeckou(double Value, TFloatFormat Format, int Precision, int Digits)
{
    if (!std::isfinite(Value))
        return QString();
    Precision = std::clamp(Precision, 1, MaxPresnost);
    Digits = std::clamp(Digits, 0, MaxPresnost);
    const bool pevny = Format == TFloatFormat::ffFixed || Format == TFloatFormat::ffNumber;
    if (pevny && Value != 0.0 && std::floor(std::log10(std::fabs(Value))) + 1 > Precision)
        Format = TFloatFormat::ffGeneral;
    QString text;
    switch (Format) {
    case TFloatFormat::ffFixed:
        text = platform::text::formatNumberWithPoint(Value, Digits);
        break;
    case TFloatFormat::ffNumber:
        text = platform::text::formatNumber(Value, Digits, true);
        break;
    case TFloatFormat::ffExponent: {
        const Vedecky v = vedecky(Value, Precision);
        text = v.mantisa + exponentText(v.exponent, std::min(Digits, 4), true);
        break;
    }
    case TFloatFormat::ffGeneral:
        text = general(Value, Precision, Digits);
        break;
    }
    const qsizetype carka = text.indexOf(u',');
    if (carka >= 0)
        text[carka] = u'.';
    return text;
}

bool ShodaNaDesetinnaMista(double A, double B, int n)
{
    const double m = n <= 0 ? 1.0 : MocninaDeseti(std::min(n, MaxMistShody));
    return platform::text::roundHalfEvenToInt(A * m) == platform::text::roundHalfEvenToInt(B * m);
}

double Zaokrouhli6(double X)
{
    return platform::text::roundHalfEven(X * 1e6) / 1e6;
}

double ZaokrouhliNaRad(int n, double X)
{
    const double p = MocninaDeseti(n);
    const double q = X / p;
    // The two margins differ on purpose: stored areas depend on them.
    return X >= 0 ? p * std::trunc(q + 0.50000001) : p * std::trunc(q - 0.500000001);
}

double Mocnina(double Base, double Exponent)
{
    if (Exponent == 2.0 || Exponent == 3.0 || Exponent == 4.0 || Exponent == 5.0) {
        double result = Base;
        for (int i = 1; i < static_cast<int>(Exponent); ++i)
            result *= Base;
        return result;
    }
    if (Base > 1.0)
        return std::exp(Exponent * std::log(Base));
    if (Base == 0.0)
        return 0.0;
    if (Base < 0.0)
        throw std::domain_error("Mocnina: záporný základ " + std::to_string(Base) + " s exponentem "
                                + std::to_string(Exponent));
    const double L = Exponent * std::log(1.0 / Base);
    if (L > 80.0)
        return 0.0;
    if (L < -75.0)
        return 1e30;
    return 1.0 / std::exp(L);
}

int VetsiZDvou(int A, int B)
{
    return std::max(A, B);
}

int MensiZDvou(int A, int B)
{
    return std::min(A, B);
}

bool NovaHodnotaVyssi(const QString &New, const QString &Old)
{
    const QString nova = BezMezer(New);
    const QString stara = BezMezer(Old);
    // "0" raises nothing, not even an empty code.
    if (nova.isEmpty() || nova == u'0')
        return false;
    if (stara.isEmpty())
        return true;
    if (stara == u'0')
        return true;
    return QString::compare(nova, stara, Qt::CaseSensitive) > 0;
}

QString DatumProOracle(const QString &Text)
{
    const QString null = QStringLiteral("null");
    const QStringList casti = Text.split(u'.');
    if (casti.size() != 3)
        return null;
    QString den = TrimText(BezMezer(casti.at(0)));
    const QString mesic = TrimText(BezMezer(casti.at(1)));
    const QString rok = TrimText(BezMezer(casti.at(2)));
    // Only digits go into the literal, whatever the text holds.
    if (!JenCislice(den) || !JenCislice(mesic) || !JenCislice(rok))
        return null;
    const int cisloMesice = TextNaCislo(mesic);
    if (cisloMesice < 1 || cisloMesice > 12)
        return null;
    if (den.size() == 1)
        den.prepend(u'0');
    return u'\'' + den + u'-' + ZkratkyMesicu[cisloMesice - 1] + u'-' + rok + u'\'';
}
