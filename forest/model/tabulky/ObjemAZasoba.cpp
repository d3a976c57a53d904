#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "forest/model/tabulky/VynosoveTabulky.h"
#include "platform/text/Rounding.h"

#include <array>
#include <cmath>

namespace {

double P(double Zaklad, double Exponent)
{
    return Mocnina(Zaklad, Exponent);
}

/// c0·h⁵ + c1·h⁴ + c2·h³ + c3·h² + c4·h + c5.
double Polynom(const std::array<double, 6> &c, double h)
{
    return c[0] * P(h, 5) + c[1] * P(h, 4) + c[2] * P(h, 3) + c[3] * P(h, 2) + c[4] * h + c[5];
}

struct TPolynomZasoby
{
    std::array<double, 6> c;
    double MezVysky = 0.0;  // 0: no limit
    double ZaMetr = 0.0;    // stock per metre above the limit
};

// Table stock at full stocking per species group 0 to 12.
const std::array<TPolynomZasoby, 13> PolynomyZasob = {{
    {{-3.337858e-6, 0.0002611765, -0.007342272, 0.4725315, 11.43678, -9.9649}, 45, 38},
    {{-6.23041e-6, 0.0006255685, -0.02900866, 0.9274968, 5.29123, -3.323526}, 40, 23},
    {{-8.223272e-6, 7.70277e-4, -0.03002448, 0.8720092, 7.304262, -5.010821}, 0, 0},
    {{-7.245857e-6, 0.001006349, -0.05159644, 1.436948, 6.483743, -4.664736}, 0, 0},
    {{4.280925e-6, -0.0007935021, 0.04154725, -0.5505593, 14.23112, -13.42907}, 40, 23},
    {{-1.764446e-5, 0.001914963, -0.07104336, 1.314453, 3.622401, 0.6558711}, 40, 32},
    {{-9.034502e-6, 0.0008566892, -0.03115062, 0.6900244, 4.16648, -4.790424}, 0, 0},
    {{-7.095541e-7, 0.0002476178, -0.01391729, 0.5784896, 3.660323, -1.603128}, 0, 0},
    {{3.148896e-5, -0.002171724, 0.03740009, 0.3607632, 1.149221, 0.1822508}, 0, 0},
    {{-7.142145e-6, 0.0003077536, 0.004553574, 0.2697607, 1.128143, 0.7945997}, 0, 0},
    {{-1.669336e-5, 0.001945142, -0.06856329, 1.239956, 1.17912, -1.810632}, 0, 0},
    {{-9.559409e-6, 0.0005978408, -0.009466462, 0.3806145, 3.173368, 4.506102}, 0, 0},
    {{-6.289606e-7, -5.065974e-5, 0.004575053, 0.1702549, 13.8955, 0.4598147}, 0, 0},
}};

double ZasobaTabulkova(int Skupina, double h)
{
    const TPolynomZasoby &p = PolynomyZasob[Skupina];
    if (p.MezVysky > 0.0 && h > p.MezVysky)
        return Polynom(p.c, p.MezVysky) + p.ZaMetr * (h - p.MezVysky);
    return Polynom(p.c, h);
}

struct TObjemy
{
    double V1;
    double V;
};

/// V1 and V of the spruce-like groups: a · (d+1)^b · h^c − e · (d+1)^f · h^g.
TObjemy ObjemyMocninne(double d, double h, double a, double b, double c, double e, double f, double g)
{
    const double v1 = a * P(d + 1, b) * P(h, c);
    return {v1, v1 - e * P(d + 1, f) * P(h, g)};
}

TObjemy ObjemyDubu(double d, double h)
{
    const double c = 3.1415926 * h * d * d / 40000;
    const double d2 = P(d, 2);
    const double d3 = P(d, 3);
    const double h2 = P(h, 2);
    const double v1 = c * (0.74623908 / d2 + 0.431461468 / d + 0.462072828 - 0.906163094 / d3 + 0.000995857017 * h
                           - 6.72924823e-6 * h * d - 9.81844892e-7 * h * d2 + 7.7539933e-9 * h * d3);
    const double v = c * (5.98292446 / h + 0.446734203 - 2.08602528 / h2 - 14.9126481 / d + 0.0869829035 * h / d
                          + 0.00105976318 * h2 / d)
                     + c * (-26.8673666 / d2 + 16.7799101 * h / d2 - 0.221473958 * h2 / d2 + 223.051911 / d3
                            - 53.892038 * h / d3 - 1.01188892 * h2 / d3);
    return {v1, v};
}

TObjemy ObjemyBuku(double d, double h)
{
    const double c = 3.1415926 * h * d * d / 40000;
    const double d2 = P(d, 2);
    const double d3 = P(d, 3);
    const double v1 = c * (0.000291806808 * d2 + 0.676631311 - 0.0142524815 * d - 2.11296852e-6 * d3
                           - 0.00312671449 * h + 0.000266625592 * h * d - 5.91398197e-6 * h * d2
                           + 4.18813634e-8 * h * d3);
    const double v = c * (39.259493 / d2 + 0.564707688 - 2.32565273 / d - 233.762065 / d3 - 0.00141540405 * h
                          - 1.82856747e-6 * h * d + 6.20653033e-7 * h * d2 - 4.76942633e-9 * h * d3);
    return {v1, v};
}

TObjemy ObjemyJasanu(double d, double h)
{
    const double o = d + 0.8;
    const double l = d - 1;
    const double j = h - 2;
    double v1 = 3.09165768e-5 * P(o, 2) * h + 2.3670006e-7 * P(o, 2) * P(h, 2) - 1.70369517e-7 * P(o, 3) * h;
    if (!(v1 > 0.0))
        v1 = 1e-05;
    const double v = 4.54715242e-5 * P(l, 2) * j - 2e-4 - 3.93837738e-8 * P(l, 2) * P(j, 2)
                     - 7.78230466e-8 * P(l, 3) * j;
    return {v1, v};
}

TObjemy ObjemyBrizy(double d, double h)
{
    if (platform::text::roundHalfEven(h) <= 4 && platform::text::roundHalfEven(d) > 11) {
        h = 5;
        d = 10;
    }
    const double v1 = (64.34456 * std::exp(-20.41107 * P(d + 8, -0.2318491)) - 2.3e-4) * P(h, 1.315372);
    // Below 4.5 m the stem has no volume above breast height; the power of a
    // negative base would be undefined.
    const double v = h < 4.5 ? 0.0
                             : (31152.38 * std::exp(-23.18602 * P(d + 5.5, -0.1425706)) - 0.00115)
                                   * P(h - 4.5, 1.08471);
    return {v1, v};
}

TObjemy ObjemyOlse(double d, double h)
{
    const double v1 = 2.9878649e-5 * P(d + 1, 2.25569529 - 0.064301769 * std::log(d + 1))
                      * P(h, 0.771934004 + 0.063258505 * std::log(h));
    const double v = v1 < 0.011 ? 0.0 : 1.00849912 * P(v1 - 0.011, 0.9928);
    return {v1, v};
}

TObjemy ObjemyTopolu(double d, double h)
{
    const double v1 = 2.3284e-5 * P(d + 1, 1.8703 - 0.0068 * std::log(d + 1)) * P(h, 1.1769 + 0.0346 * std::log(h));
    const double v = v1 < 0.01 ? 0.0 : 1.066333 * P(v1 - 0.01, 1.027266);
    return {v1, v};
}

/// Hornbeam (q = 4·d/3) and acacia (q = d).
TObjemy ObjemyHabruAAkatu(double q, double h)
{
    const double v1 = (0.691360261 * std::exp(-39.274379004076737945 * P(q + 12, -0.62254676)) - 2e-4)
                      * P(h, 1.229);
    const double v = (1948936330 * std::exp(-34.444916539252052035 * P(q + 6, -0.09480205)) - 0.0025) * (h - 3);
    return {v1, v};
}

TObjemy ObjemySkupiny(int Skupina, double d, double h)
{
    switch (Skupina) {
    case 0:
        return ObjemyMocninne(d, h, 4.01384e-5, 1.821816, 1.132062, 0.00928540767, -1.02037409, 0.896100664);
    case 1: {
        const double v1 = 3.034274e-5 * P(d + 1, 2.0752378 - 0.0124923 * std::log10(d + 1)) * P(h, 0.9610277);
        return {v1, v1 - 0.071975247126 * P(d + 1, -2.12448503) * P(h, 1.37259082)};
    }
    case 2: {
        const double v1 = (5.219852e-5 * P(d, 1.734207) + 2.97247e-4) * P(h, 1.159614);
        return {v1, v1 - 0.01667506 * P(d + 1, -1.440381) * P(h, 1.083725)};
    }
    case 3:
    case 12:
        return ObjemyMocninne(d, h, 4.48581e-5, 1.8401, 1.10613, 0.0299553985, -1.30154794, 0.739959);
    case 4:
        return ObjemyDubu(d, h);
    case 5:
        return ObjemyBuku(d, h);
    case 6:
        return ObjemyJasanu(d, h);
    case 7:
        return ObjemyBrizy(d, h);
    case 8:
        return ObjemyOlse(d, h);
    case 9:
        return ObjemyTopolu(d, h);
    case 10:
        return ObjemyHabruAAkatu(4 * d / 3, h);
    default: // 11
        return ObjemyHabruAAkatu(d, h);
    }
}

} // namespace

TObjemAZasoba ObjemAZasobaZTabulek(const QString &Kod, double d, double h)
{
    TObjemAZasoba result;
    const int skupina = SkupinaDreviny(Kod);
    const bool meritelny = (d >= 6 && h >= 6) || (d >= 10 && h >= 4);
    if (!meritelny || skupina >= 13)
        return result;
    const TObjemy objemy = ObjemySkupiny(skupina, d, h);
    result.V1 = objemy.V1;
    result.V = objemy.V;
    result.S = ZasobaTabulkova(skupina, h);
    // A zero auxiliary volume would divide by zero; the stock is then 0.
    result.Z = result.V1 != 0.0 ? result.S * result.V / result.V1 : 0.0;
    if (skupina == 0 && result.Z < 5)
        result.Z = 0.0;
    if (result.V < 0.0)
        result.V = 0.0;
    if (result.Z < 0.0)
        result.Z = 0.0;
    return result;
}

double VycetniZakladnaZTabulek(const QString &Kod, double h, double d)
{
    const TObjemAZasoba t = ObjemAZasobaZTabulek(Kod, d, h);
    if (t.V <= 0.0001 || t.V1 <= 0.0)
        return 0.0;
    return t.S / t.V1 * d * d / 40000 * 3.14159;
}
