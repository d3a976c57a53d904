/*
 * Computes a table stock from a group name, a diameter and a height. `TabulkovaZasoba` finds the
 * group's row in `Rovnice`, calls its volume function for the two tree volumes, evaluates its
 * stock polynomial at the height and scales that stock by V2 / V1. The volume functions don't
 * check their input: they rely on `TabulkovaZasoba` turning away sizes below 7, which keeps their
 * divisors and power bases above 0. The work is done in long double and narrowed to double at the
 * end.
 */
#include "forest/mensuration/TabulkovaZasoba.h"

#include <array>
#include <cmath>

namespace {

using Real = long double;

// The seven-decimal π the bk and db equations were fitted with.
constexpr Real PiRovnic = 3.1415926L;

/// x^e as 2^(e · log₂ x), for x > 0: the power the equations were fitted with.
Real Mocnina(Real x, Real e)
{
    // A negative x would give NaN, so a caller that subtracts from its base has to make sure the
    // rest stays positive.
    return std::exp2(e * std::log2(x));
}

/// a₅h⁵ + a₄h⁴ + a₃h³ + a₂h² + a₁h + a₀, coefficients from the highest power.
Real Polynom(const std::array<Real, 6> &a, Real h)
{
    // Horner's scheme: each pass multiplies the sum so far by h and adds the next coefficient, so
    // the first one ends up multiplied by h five times. Reordering the coefficients changes the
    // result.
    Real s = 0;
    for (const Real c : a)
        s = s * h + c;
    return s;
}

// `TabulkovaZasoba` divides by V1, so an equation must not return 0 there.
struct TObjemy
{
    Real V1;
    Real V2;
};

TObjemy Smrk(Real d, Real h)
{
    const Real v1 = 4.01384e-5L * Mocnina(d + 1, 1.821816L) * Mocnina(h, 1.132062L);
    // V2 is V1 less a correction that shrinks with the diameter and grows with the height: about
    // 0.0050 at 30 cm and 25 m, 0.0064 at 7 cm and 7 m.
    return {v1, v1 - 0.00928540767L * Mocnina(d + 1, -1.02037409L) * Mocnina(h, 0.896100664L)};
}

TObjemy Jedle(Real d, Real h)
{
    const Real v1 = 4.48581e-5L * Mocnina(d + 1, 1.8401L) * Mocnina(h, 1.10613L);
    return {v1, v1 - 0.0299553985L * Mocnina(d + 1, -1.30154794L) * Mocnina(h, 0.739959L)};
}

TObjemy Borovice(Real d, Real h)
{
    // The exponent of the diameter itself falls as the diameter grows: at d = 30 it is about
    // 2.032.
    const Real v1 =
        3.034274e-5L * Mocnina(d + 1, 2.0752378L - 0.0124923L * std::log(d + 1)) * Mocnina(h, 0.9610277L);
    return {v1, v1 - 0.071975247126L * Mocnina(d + 1, -2.12448503L) * Mocnina(h, 1.37259082L)};
}

TObjemy Modrin(Real d, Real h)
{
    const Real v1 = (5.219852e-5L * Mocnina(d, 1.734207L) + 0.000297247L) * Mocnina(h, 1.159614L);
    return {v1, v1 - 0.01667506L * Mocnina(h, 1.083725L) * Mocnina(d + 1, -1.440381L)};
}

TObjemy Buk(Real d, Real h)
{
    // Volume in m³ of a cylinder with the tree's diameter in cm and height in m; 40000 turns the
    // squared diameter into a squared radius in metres. The brackets below give the share of it
    // that counts: for 40 cm and 28 m the cylinder has 3.519 and V1 is 1.616, a share of about
    // 0.459.
    const Real valec = PiRovnic * d * d * h / 40000;
    const Real v1 = valec
        * (0.676631311L - 0.0142524815L * d + 0.000291806808L * d * d - 2.11296852e-6L * d * d * d
           - 0.00312671449L * h + 0.000266625592L * d * h - 5.91398197e-6L * d * d * h
           + 4.18813634e-8L * d * d * d * h);
    const Real v2 = valec
        * (0.564707688L - 2.32565273L / d + 39.259493L / (d * d) - 233.762065L / (d * d * d) - 0.00141540405L * h
           - 1.82856747e-6L * d * h + 6.20653033e-7L * d * d * h - 4.76942633e-9L * d * d * d * h);
    return {v1, v2};
}

TObjemy Dub(Real d, Real h)
{
    const Real valec = PiRovnic * d * d * h / 40000;
    const Real v1 = valec
        * (0.462072828L + 0.431461468L / d + 0.74623908L / (d * d) - 0.906163094L / (d * d * d)
           + 0.000995857017L * h - 6.72924823e-6L * d * h - 9.81844892e-7L * d * d * h + 7.7539933e-9L * d * d * d * h);
    // The terms divide by powers of both d and h, so neither may be 0.
    const Real v2 = valec
            * (0.446734203L + 5.98292446L / h - 2.08602528L / (h * h) - 14.9126481L / d + 0.0869829035L * h / d
               + 0.00105976318L * h * h / d)
        + valec
            * (-26.8673666L / (d * d) + 16.7799101L * h / (d * d) - 0.221473958L * h * h / (d * d)
               + 223.051911L / (d * d * d) - 53.892038L * h / (d * d * d) - 1.01188892L * h * h / (d * d * d));
    return {v1, v2};
}

/// Akát; habr takes the same equations with its diameter scaled by 4/3.
TObjemy Akat(Real d, Real h)
{
    const Real v1 =
        Mocnina(h, 1.229L) * (0.691360261L * std::exp(-39.274379004076738L * Mocnina(d + 12, -0.62254676L)) - 0.0002L);
    // The base h - 3 is at least 4, given the lower bound of 7 on the height.
    const Real v2 = Mocnina(h - 3, 1)
        * (1948936330.0L * std::exp(-34.444916539252052L * Mocnina(d + 6, -0.09480205L)) - 0.0025L);
    return {v1, v2};
}

TObjemy Habr(Real d, Real h)
{
    // d is a floating-point value, so the division loses no remainder: 20 becomes 26.67, not 24.
    return Akat(d / 3 * 4, h);
}

TObjemy Briza(Real d, Real h)
{
    const Real v1 =
        Mocnina(h, 1.315372L) * (64.34456L * std::exp(-20.41107L * Mocnina(d + 8, -0.2318491L)) - 0.00023L);
    const Real v2 = Mocnina(h - 4.5L, 1.08471L)
        * (31152.38L * std::exp(-23.18602L * Mocnina(d + 5.5L, -0.1425706L)) - 0.00115L);
    return {v1, v2};
}

TObjemy Topol(Real d, Real h)
{
    const Real v1 = 2.3284e-5L * Mocnina(d + 1, 1.8703L - 0.0068L * std::log(d + 1))
        * Mocnina(h, 1.1769L + 0.0346L * std::log(h));
    // V2 is a power of what V1 exceeds 0.01 by; a smaller V1 would make the base negative and the
    // result NaN, so V2 is 0 there. For 30 cm and 26 m, V1 = 0.8837 gives 1.066333 ·
    // 0.8737^1.027266 = 0.9283.
    return {v1, v1 < 0.01L ? 0 : 1.066333L * Mocnina(v1 - 0.01L, 1.027266L)};
}

TObjemy Olse(Real d, Real h)
{
    const Real v1 = 2.9878649e-5L * Mocnina(d + 1, 2.25569529L - 0.064301769L * std::log(d + 1))
        * Mocnina(h, 0.771934004L + 0.063258505L * std::log(h));
    return {v1, v1 < 0.011L ? 0 : 1.00849912L * Mocnina(v1 - 0.011L, 0.9928L)};
}

TObjemy Jasan(Real d, Real h)
{
    const Real a = d + 0.8L;
    Real v1 = a * a * (3.09165768e-5L * h + 2.3670006e-7L * h * h) - 1.70369517e-7L * a * a * a * h;
    // The negative cubic term wins for thick, short trees: at h = 7 the volume turns negative from
    // d = 191. The tiny value keeps the later division by V1 defined.
    if (v1 <= 0)
        v1 = 1e-5L;
    const Real b = d - 1;
    const Real c = h - 2;
    const Real v2 = 4.54715242e-5L * b * b * c - 0.0002L - 3.93837738e-8L * b * b * c * c - 7.78230466e-8L * b * b * b * c;
    return {v1, v2};
}

struct TRovnice
{
    const char *Skupina;
    TObjemy (*Objemy)(Real d, Real h);
    std::array<Real, 6> Zasoba;
};

// "jd" and "dg" share one volume function and differ in the stock coefficients alone. The
// coefficients run from h⁵ down to the constant, as `Polynom` reads them.
const std::array<TRovnice, 13> Rovnice{{
    {"sm", Smrk, {-3.337858e-6L, 0.0002611765L, -0.007342272L, 0.4725315L, 11.43678L, -9.9649L}},
    {"jd", Jedle, {-7.245857e-6L, 0.001006349L, -0.05159644L, 1.436948L, 6.483743L, -4.664736L}},
    {"dg", Jedle, {-6.289606e-7L, -5.065974e-5L, 0.004575053L, 0.1702549L, 13.8955L, 0.4598147L}},
    {"bo", Borovice, {-6.23041e-6L, 0.0006255685L, -0.02900866L, 0.9274968L, 5.29123L, -3.323526L}},
    {"md", Modrin, {-8.223272e-6L, 0.000770277L, -0.03002448L, 0.8720092L, 7.304262L, -5.010821L}},
    {"bk", Buk, {-1.764446e-5L, 0.001914963L, -0.07104336L, 1.314453L, 3.622401L, 0.6558711L}},
    {"db", Dub, {4.280925e-6L, -0.0007935021L, 0.04154725L, -0.5505593L, 14.23112L, -13.42907L}},
    {"ak", Akat, {-9.559409e-6L, 0.0005978408L, -0.009466462L, 0.3806145L, 3.173368L, 4.506102L}},
    {"hb", Habr, {-1.669336e-5L, 0.001945142L, -0.06856329L, 1.239956L, 1.17912L, -1.810632L}},
    {"br", Briza, {-7.095541e-7L, 0.0002476178L, -0.01391729L, 0.5784896L, 3.660323L, -1.603128L}},
    {"tp", Topol, {-7.142145e-6L, 0.0003077536L, 0.004553574L, 0.2697607L, 1.128143L, 0.7945997L}},
    {"ol", Olse, {3.148896e-5L, -0.002171724L, 0.03740009L, 0.3607632L, 1.149221L, 0.1822508L}},
    {"js", Jasan, {-9.034502e-6L, 0.0008566892L, -0.03115062L, 0.6900244L, 4.16648L, -4.790424L}},
}};

} // namespace

bool TabulkovaZasoba(QStringView skupina, int d, int h, TTabulkovaZasoba &vysledek)
{
    // This comes before the group lookup, so a small size gives zeros and true even for a group
    // without equations.
    if (d < 7 || h < 7) {
        vysledek = {};
        return true;
    }
    for (const TRovnice &r : Rovnice) {
        if (skupina != QLatin1StringView(r.Skupina))
            continue;
        const TObjemy v = r.Objemy(d, h);
        const Real s = Polynom(r.Zasoba, h);
        // For "sm", 30 cm and 25 m: 525.99 · 0.7950 / 0.8000 = 522.70. A negative polynomial gives
        // a negative stock, which the other groups pass on as it is.
        Real t = s * v.V2 / v.V1;
        // Only the spruce table drops a stock below 5.
        if (skupina == u"sm" && t < 5)
            t = 0;
        // The values follow the field order of `TTabulkovaZasoba`, where V2 stands before V1.
        vysledek = {static_cast<double>(v.V2), static_cast<double>(v.V1), static_cast<double>(t),
                    static_cast<double>(s)};
        return true;
    }
    return false;
}
