#include "programs/Volmark/core/Vypocet.h"

#include "programs/Volmark/core/Krivky.h"
#include "programs/Volmark/core/Zapisnik.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <numbers>

namespace {

QString Varovani(const TNalezenaKrivka &k)
{
    QString text;
    if (k.PriznakTl == 2)
        text += QStringLiteral("Tloustka středniho kmene je vetší\rnež horní mez grafikonu Volmark !\rPoužije se horní mez.");
    else if (k.PriznakTl == 1)
        text += QStringLiteral("Tloustka středniho kmene je menší\rnež dolní mez grafikonu Volmark !\rPoužije se dolní mez.");
    if (k.PriznakTl != 0 && k.PriznakVys != 0)
        text += QLatin1Char('\r');
    if (k.PriznakVys == 2)
        text += QStringLiteral("Výška středniho kmene je nad\rhorní hranicí grafikonu Volmark !\rPoužije se horní křivka.");
    else if (k.PriznakVys == 1)
        text += QStringLiteral("Výška středniho kmene je pod\rspodní hranicí grafikonu Volmark !\rPoužije se dolní křivka.");
    return text;
}

} // namespace

double KvadratickaTloustka(TZapisnik &z)
{
    TAktualniDrevina &a = z.AktualniDrevina;
    const double n = platform::text::roundHalfEven(a.Cetnost[0]);
    a.Kruhova[0] = 0;
    for (int i = 1; i <= z.TlStupne.Pocet; ++i) {
        const double c = platform::text::roundHalfAwayFromZero(z.TlStupne.Stred(i));
        const double g = std::numbers::pi * (c / 200) * (c / 200);
        const auto k = static_cast<std::size_t>(i);
        a.Kruhova[k] = g * a.Cetnost[k];
        a.Kruhova[0] += a.Kruhova[k];
    }
    if (n <= 0)
        return 0;
    return 200 * std::sqrt(a.Kruhova[0] / n / std::numbers::pi);
}

QString VypoctiZasobu(TZapisnik &z, const QString &slozkaKrivek)
{
    TAktualniDrevina &a = z.AktualniDrevina;
    const TNalezenaKrivka krivka = NajdiKrivku(slozkaKrivek, a.DR_VYP, a.TLOUSTKA, a.VYSKA);
    a.VOLMARK = krivka.Cislo;
    a.Objem[0] = 0;
    for (int i = 1; i <= z.TlStupne.Pocet; ++i) {
        const auto k = static_cast<std::size_t>(i);
        a.ObjemJedn[k] = JednotkovyObjem(krivka.Prumery, krivka.Objemy, z.TlStupne.Stred(i));
        a.Objem[k] = a.ObjemJedn[k] * a.Cetnost[k];
        a.Objem[0] += a.Objem[k];
    }
    a.ObjemJedn[0] = a.Cetnost[0] != 0 ? a.Objem[0] / a.Cetnost[0] : 0;
    a.VYPOCTENO = true;
    z.Priznaky.Zaznamenano = false;
    z.Priznaky.Ulozeno = false;
    z.Manualy.Souhrn = false;
    return Varovani(krivka);
}
