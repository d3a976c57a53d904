#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_Class.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace {

/// A float or integer property's value read as it is, which is what its text
/// reads back as (a float's text is its shortest exact form; a value that is
/// not finite, and -0, read as 0); `cele` takes integers only. Nullopt for another
/// kind, a property read only by trusted code and a failing getter: the
/// text tells those as it does.
std::optional<double> BezTextu(const TPropInfo *info, TElement &prvek, bool cele)
{
    if (!info || !info->HasRead() || info->TrustedOnly)
        return std::nullopt;
    try {
        if (info->Kind == TTypeKind::tkInteger)
            return info->ReadOrd(prvek);
        if (info->Kind == TTypeKind::tkFloat && !cele) {
            // The text of -0 reads as 0.
            const double cislo = info->ReadFloat(prvek);
            return std::isfinite(cislo) && cislo != 0 ? cislo : 0.0;
        }
    } catch (const std::exception &) {
        // Read again through the text, which tells the failure.
    }
    return std::nullopt;
}

/// The text of `cislo` to `mist` places from the exact value times 10^mist
/// rounded half up, which is what the 18 digits give unless that product
/// lies so near a half that those digits could round it across: then, and
/// past the whole numbers a double holds exactly, none.
std::optional<QString> PevneZeSoucinu(double cislo, int mist)
{
    static constexpr double Mocniny[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (size_t(mist) >= std::size(Mocniny))
        return std::nullopt;
    const double soucin = std::fabs(cislo) * Mocniny[mist];
    if (!(soucin < 0x1p52))
        return std::nullopt;
    // The product exactly as soucin + chyba; its whole part and fraction.
    const double chyba = std::fma(std::fabs(cislo), Mocniny[mist], -soucin);
    const double cela = std::floor(soucin);
    const double zlomek = (soucin - cela) + chyba;
    // The 18 digits move the value by half a unit of their last place, at
    // most 5e-18 of it; the margin covers the rounding of the fraction.
    if (std::fabs(zlomek - 0.5) <= soucin * 1e-17 + 1e-15)
        return std::nullopt;
    quint64 n = quint64(cela) + (zlomek > 0.5 ? 1 : 0);
    char text[24];
    char *od = std::end(text);
    for (int i = 0; i < mist; ++i, n /= 10)
        *--od = char('0' + n % 10);
    if (mist > 0)
        *--od = '.';
    do {
        *--od = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (cislo < 0 && std::any_of(od, std::end(text), [](char c) { return c > '0'; }))
        *--od = '-';
    return QString::fromLatin1(od, std::end(text) - od);
}

} // namespace

QString PevneSTeckou(double cislo, int presnost, int mist)
{
    // Beyond the digits a buffer holds: the general routine, which also
    // takes a whole part too long for fixed point.
    constexpr int Nejvic = 18;
    if (!std::isfinite(cislo) || presnost < 1 || presnost > Nejvic || mist < 0 || mist > Nejvic
        || (cislo != 0.0 && (std::fabs(cislo) < 1e-30 || std::floor(std::log10(std::fabs(cislo))) + 1 > presnost)))
        return CisloNaTextSTeckou(cislo, TFloatFormat::ffFixed, presnost, mist);
    if (std::optional<QString> text = PevneZeSoucinu(cislo, mist))
        return *std::move(text);
    // The 18 significant digits "d.ddddddddddddddddde±xx" of the general
    // routine, rounded half away from zero at the last place kept.
    char vedecky[32];
    const char *vedeckyKonec =
        std::to_chars(vedecky, vedecky + sizeof vedecky, std::fabs(cislo), std::chars_format::scientific, Nejvic - 1).ptr;
    int exponent = 0;
    std::from_chars(vedecky + Nejvic + 3, vedeckyKonec, exponent);
    int bod = (vedecky[Nejvic + 2] == '-' ? -exponent : exponent) + 1;
    char cislice[2 * Nejvic + 40];
    int delka = 0;
    for (; bod <= 0; ++bod)
        cislice[delka++] = '0';
    cislice[delka++] = vedecky[0];
    for (int i = 2; i <= Nejvic; ++i)
        cislice[delka++] = vedecky[i];
    const int drzet = bod + mist;
    for (; delka < drzet + 1; ++delka)
        cislice[delka] = '0';
    const bool nahoru = cislice[drzet] >= '5';
    delka = drzet;
    if (nahoru) {
        int i = drzet - 1;
        for (; i >= 0 && cislice[i] == '9'; --i)
            cislice[i] = '0';
        if (i >= 0) {
            ++cislice[i];
        } else {
            // The carry out of the first digit moves the point.
            std::copy_backward(cislice, cislice + delka, cislice + delka + 1);
            cislice[0] = '1';
            ++bod;
            ++delka;
        }
    }
    int cele = 0;
    while (cele < bod - 1 && cislice[cele] == '0')
        ++cele;
    char text[2 * Nejvic + 42];
    int m = 0;
    if (cislo < 0 && std::any_of(cislice, cislice + delka, [](char c) { return c != '0'; }))
        text[m++] = '-';
    for (int i = cele; i < bod; ++i)
        text[m++] = cislice[i];
    if (mist > 0) {
        text[m++] = '.';
        for (int i = bod; i < delka; ++i)
            text[m++] = cislice[i];
    }
    return QString::fromLatin1(text, m);
}

double Cislo(const TKontext &k, TElement &prvek, const char *vlastnost)
{
    if (const std::optional<double> cislo = BezTextu(k.Vlastnost(prvek, vlastnost), prvek, false))
        return *cislo;
    return StrToFloatOrZero(k.Text(prvek, vlastnost));
}

qint32 Cele(const TKontext &k, TElement &prvek, const char *vlastnost)
{
    if (const std::optional<double> cislo = BezTextu(k.Vlastnost(prvek, vlastnost), prvek, true))
        return qint32(*cislo);
    // As TElement::GetPropertyAsInteger: a failing getter is told and reads 0.
    try {
        return StrToIntOrZero(k.Text(prvek, vlastnost));
    } catch (const std::exception &chyba) {
        ReportFailure(prvek.ClassName() + u'.' + QString::fromLatin1(vlastnost), chyba, &prvek);
        return 0;
    }
}

qint32 CeleEtaze(TKontext &k, const char *vlastnost)
{
    TKontext::TOdvozeneEtaze &odvozene = k.OdvozeneEtaze();
    const auto konec = odvozene.Soucty.begin() + std::ptrdiff_t(odvozene.PocetSouctu);
    const auto nalezeny = std::find_if(odvozene.Soucty.begin(), konec, [vlastnost](const auto &s) { return s.first == vlastnost; });
    if (nalezeny != konec)
        return nalezeny->second;
    TEtaz &etaz = *k.Etaz;
    const std::optional<double> cislo = BezTextu(k.Vlastnost(etaz, vlastnost), etaz, true);
    if (!cislo)
        return Cele(k, etaz, vlastnost);
    if (odvozene.PocetSouctu < odvozene.Soucty.size())
        odvozene.Soucty[odvozene.PocetSouctu++] = {vlastnost, qint32(*cislo)};
    return qint32(*cislo);
}

std::optional<qint32> CeleHodnota(const TKontext &k, TElement &prvek, const char *vlastnost)
{
    const TPropInfo *info = k.Vlastnost(prvek, vlastnost);
    if (!info || info->Kind != TTypeKind::tkInteger)
        return std::nullopt;
    if (const std::optional<double> cislo = BezTextu(info, prvek, true))
        return qint32(*cislo);
    return std::nullopt;
}

void NastavCislo(const TKontext &k, TElement &prvek, const char *vlastnost, double cislo)
{
    const TPropInfo *info = k.Vlastnost(prvek, vlastnost);
    if (info && info->Kind == TTypeKind::tkFloat && info->HasWrite() && !info->TrustedOnly) {
        try {
            info->WriteFloat(prvek, std::isfinite(cislo) && cislo != 0 ? cislo : 0.0);
            return;
        } catch (const std::exception &) {
            // Written again through the text, which tells the failure.
        }
    }
    prvek.SetPropertyAsString(QString::fromLatin1(vlastnost), QString::number(cislo, 'g', 17));
}

TPlochaVKontrole::TPlochaVKontrole(TKontext &k, TUrovenKontroly uroven) : Prvek(k.Skupina)
{
    static const std::pair<char, const char *> druhy[] = {{'o', "OST"}, {'j', "JP"}, {'b', "BZL"}};
    if (uroven == TUrovenKontroly::Skupina)
        return;
    const auto &[varianta, cislo] = druhy[int(uroven) - int(TUrovenKontroly::Ostatni)];
    Prvek = k.Pozemek;
    Varianta = varianta;
    Radek = 2;
    Cislo = k.Text(*Prvek, cislo);
}
