#include "programs/Volmark/core/Zapisnik.h"

#include "programs/Volmark/core/Real6.h"
#include "programs/Volmark/core/Texty.h"
#include "platform/text/Rounding.h"

#include <limits>
#include <stdexcept>

namespace {

std::int16_t Na16Bitu(long long hodnota)
{
    if (hodnota < std::numeric_limits<std::int16_t>::min() || hodnota > std::numeric_limits<std::int16_t>::max())
        throw std::range_error("Range check error");
    return static_cast<std::int16_t>(hodnota);
}

} // namespace

TZapisnik::TZapisnik()
{
    NastavTlStupne(4, 10);
}

void TZapisnik::NastavTlStupne(int sirka, double prvni)
{
    ::NastavTlStupne(TlStupne, AktualniDrevina, sirka, prvni);
}

bool TZapisnik::UlozAktualniDrevinu(int pocetVyberu)
{
    const int i = Manualy.IndexOf(AktualniDrevina.DR_ZKR);
    if (i >= 0) {
        StavDoZaznamu(Manualy[i]);
        Priznaky.Zaznamenano = true;
        return true;
    }
    if (Manualy.Count() >= pocetVyberu)
        return false;
    TManual225 novy;
    StavDoZaznamu(novy);
    Manualy.Pridej(std::move(novy));
    Priznaky.Zaznamenano = true;
    Priznaky.Ulozeno = false;
    return true;
}

bool TZapisnik::NactiDrevinu(const QString &kod)
{
    const int i = Manualy.IndexOf(kod);
    if (i < 0)
        return false;
    ZaznamDoStavu(Manualy[i]);
    return true;
}

bool TZapisnik::ZrusDrevinu(const QString &kod)
{
    const int i = Manualy.IndexOf(kod);
    if (i < 0)
        return false;
    Manualy.Smaz(i);
    Priznaky.Ulozeno = false;
    return true;
}

void TZapisnik::ZrusVsechnyDreviny()
{
    Manualy.Clear();
}

void TZapisnik::VynulujStav()
{
    AktualniDrevina.Vynuluj();
    AktualniDrevina.TLOUSTKA = 0;
    AktualniDrevina.VYSKA = 0;
    AktualniDrevina.VOLMARK = 0;
    AktualniDrevina.TAB_ZAS = 0;
}

void TZapisnik::StavDoZaznamu(TManual225 &zaznam) const
{
    const TAktualniDrevina &a = AktualniDrevina;
    // Everything that can fail first, so that a failure leaves the record whole.
    const std::int16_t volmark = Na16Bitu(a.VOLMARK);
    const std::int16_t interval = Na16Bitu(TlStupne.Sirka);
    const std::int16_t pocet = Na16Bitu(static_cast<long long>(TlStupne.Pocet) + 1);
    const double tloustka = vPresnostiReal6(a.TLOUSTKA);
    const double vyska = vPresnostiReal6(a.VYSKA);
    const double tabZas = vPresnostiReal6(a.TAB_ZAS);

    zaznam.DR_ZKR = a.DR_ZKR;
    zaznam.DR_VYP = a.DR_VYP;
    zaznam.DR_TAB = a.DR_TAB;
    zaznam.TLOUSTKA = tloustka;
    zaznam.VYSKA = vyska;
    zaznam.TAB_ZAS = tabZas;
    zaznam.VYPOC_TL = a.VYPOC_TL;
    zaznam.VYPOCTENO = a.VYPOCTENO;
    zaznam.VOLMARK = volmark;
    zaznam.TL_INTERVAL = interval;
    zaznam.TL_MIN = TlStupne.Prvni;
    zaznam.POCET_TL = pocet;
    zaznam.TlStupne.resize(static_cast<std::size_t>(pocet));
    for (int i = 0; i < pocet; ++i) {
        const auto k = static_cast<std::size_t>(i);
        TTlStupen &s = zaznam.TlStupne[k];
        if (i > 0)
            s.TLOUSTKA = TlStupne.Stred(i);
        s.CETNOST = k < a.Cetnost.size() ? a.Cetnost[k] : 0;
        s.OBJEMJ = k < a.ObjemJedn.size() ? a.ObjemJedn[k] : 0;
        s.OBJEMC = k < a.Objem.size() ? a.Objem[k] : 0;
    }
    zaznam.Vysky = Vysky;
}

void TZapisnik::ZaznamDoStavu(const TManual225 &zaznam)
{
    TAktualniDrevina &a = AktualniDrevina;
    a.DR_ZKR = zaznam.DR_ZKR;
    a.DR_VYP = zaznam.DR_VYP;
    a.DR_TAB = zaznam.DR_TAB;
    a.VYPOC_TL = zaznam.VYPOC_TL;
    a.VYPOCTENO = zaznam.VYPOCTENO;
    a.VOLMARK = zaznam.VOLMARK;
    a.TLOUSTKA = zaznam.TLOUSTKA;
    a.VYSKA = zaznam.VYSKA;
    a.TAB_ZAS = zaznam.TAB_ZAS;
    const std::vector<TTlStupen> &stupne = zaznam.TlStupne;
    if (!stupne.empty() && stupne.back().TLOUSTKA > TlStupne.Nejvetsi)
        TlStupne.Nejvetsi = static_cast<int>(platform::text::roundHalfEven(stupne.back().TLOUSTKA));
    // All four arrays grow together: the per-class loops walk them in step.
    if (a.Cetnost.size() < stupne.size())
        a.Delka(stupne.size());
    for (std::size_t i = 0; i < a.Cetnost.size(); ++i) {
        const bool je = i < stupne.size();
        a.Cetnost[i] = je ? stupne[i].CETNOST : 0;
        a.ObjemJedn[i] = je ? stupne[i].OBJEMJ : 0;
        a.Objem[i] = je ? stupne[i].OBJEMC : 0;
    }
    Vysky = zaznam.Vysky;
}
