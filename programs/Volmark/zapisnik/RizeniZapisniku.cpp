#include "programs/Volmark/zapisnik/RizeniZapisniku.h"

#include "forest/mensuration/Ladeni.h"
#include "programs/Volmark/core/Texty.h"
#include "programs/Volmark/core/VolmarkLog.h"
#include "programs/Volmark/core/Vypocet.h"
#include "programs/Volmark/core/Zapisnik.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <stdexcept>

namespace {

using platform::text::formatNumber;

/// "%8.2f" with a decimal comma.
QString F82(double x)
{
    return formatNumber(x, 2).rightJustified(8);
}

/// A count of trees as a whole number; empty when there are none.
QString Stromy(double x)
{
    return x > 0 ? QString::number(platform::text::roundHalfEvenToInt(x)) : QString();
}

QString KladneF82(double x)
{
    return x > 0 ? F82(x) : QString();
}

} // namespace

TRizeniZapisniku::TRizeniZapisniku(TZapisnik &zapisnik, QString slozkaKrivek)
    : mZ(zapisnik)
    , mSlozkaKrivek(std::move(slozkaKrivek))
{
    TlStupneDoTabulky();
    Celkem.Stred = QStringLiteral(" Celkem");
    for (const TDrevinaVolmark &d : DrevinyVolmark()) {
        const QString volmark = QString::fromLatin1(d.Volmark);
        const QString tab = QString::fromLatin1(d.Tab);
        if (!SkupinyVolmark.contains(volmark))
            SkupinyVolmark << volmark;
        if (!SkupinyTab.contains(tab))
            SkupinyTab << tab;
    }
}

QString TRizeniZapisniku::TextVyberu() const
{
    return Vybrana >= 0 && Vybrana < Vyber.size() ? Vyber[Vybrana] : QString();
}

void TRizeniZapisniku::TlStupneDoTabulky()
{
    ZapisDoLogu(QStringLiteral("TlStupneDoTabulky - Get NastavTlStupne "));
    ZapisDoLogu(QStringLiteral("NastavTlStupne - SirkaTlSt "));
    mZ.NastavTlStupne(mZ.TlStupne.Sirka, mZ.TlStupne.Prvni);
    ZapisDoLogu(QStringLiteral("NastavTlStupne - PocTlStForm "));
    ZapisDoLogu(QStringLiteral("TlStupneDoTabulky - Ret NastavTlStupne "));
    ZapisDoLogu(QStringLiteral("TlStupneDoTabulky - PocTlStForm=") + QString::number(mZ.TlStupne.Pocet));
    Mrizka.resize(static_cast<std::size_t>(mZ.TlStupne.Pocet));
    for (int r = 0; r < mZ.TlStupne.Pocet; ++r)
        Mrizka[static_cast<std::size_t>(r)].Stred = formatNumber(mZ.TlStupne.Stred(r + 1), 0).rightJustified(6);
    ZapisDoLogu(QStringLiteral("TlStupneDoTabulky - ret"));
}

void TRizeniZapisniku::ZmenSirku(int sirka)
{
    if (!Vyber.isEmpty())
        return;
    mZ.TlStupne.Sirka = sirka;
    mZ.TlStupne.Prvni = PrvniStredProSirku(sirka);
    TlStupneDoTabulky();
}

void TRizeniZapisniku::ZmenPrvni(int prvni)
{
    if (!Vyber.isEmpty())
        return;
    mZ.TlStupne.Prvni = prvni;
    TlStupneDoTabulky();
}

int TRizeniZapisniku::VybranaSkupinaVolmark() const
{
    return Vyber.isEmpty() ? -1 : static_cast<int>(SkupinyVolmark.indexOf(mZ.AktualniDrevina.DR_VYP.trimmed()));
}

int TRizeniZapisniku::VybranaSkupinaTab() const
{
    return Vyber.isEmpty() ? -1 : static_cast<int>(SkupinyTab.indexOf(mZ.AktualniDrevina.DR_TAB.trimmed()));
}

void TRizeniZapisniku::ZmenSkupinuVolmark(int index)
{
    TAktualniDrevina &a = mZ.AktualniDrevina;
    if (index < 0 || index >= SkupinyVolmark.size() || TextNaKod(SkupinyVolmark[index]) == a.DR_VYP)
        return;
    a.DR_VYP = TextNaKod(SkupinyVolmark[index]);
    if (a.VYPOCTENO) {
        a.VYPOCTENO = false;
        mZ.Priznaky.Zaznamenano = false;
        mZ.Manualy.Souhrn = false;
    }
}

void TRizeniZapisniku::ZmenSkupinuTab(int index)
{
    TAktualniDrevina &a = mZ.AktualniDrevina;
    if (index < 0 || index >= SkupinyTab.size() || TextNaKod(SkupinyTab[index]) == a.DR_TAB)
        return;
    a.DR_TAB = TextNaKod(SkupinyTab[index]);
    mZ.Priznaky.Zaznamenano = mZ.Priznaky.Ulozeno = false;
    mZ.Manualy.Souhrn = false;
}

void TRizeniZapisniku::ZmenStredniKmen(QString &edit, const QString &text)
{
    edit = text;
    mZ.AktualniDrevina.VYPOCTENO = false;
    mZ.Priznaky.Zaznamenano = mZ.Priznaky.Ulozeno = false;
}

void TRizeniZapisniku::ZmenTloustku(const QString &text)
{
    ZmenStredniKmen(EditTloustka, text);
}

void TRizeniZapisniku::PrevezmiTloustku()
{
    TAktualniDrevina &a = mZ.AktualniDrevina;
    a.VYPOC_TL = false;
    const QString text = EditTloustka.trimmed();
    const std::optional<double> cislo = text.isEmpty() ? 0.0 : platform::text::parseNumber(text);
    if (!cislo)
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    a.TLOUSTKA = *cislo;
    mZ.Priznaky.ZmenaTl = true;
}

void TRizeniZapisniku::ZmenVysku(const QString &text)
{
    ZmenStredniKmen(EditVyska, text);
}

void TRizeniZapisniku::PrevezmiVysku()
{
    mZ.AktualniDrevina.VYSKA = TextNaCislo(EditVyska, 0);
}

void TRizeniZapisniku::NulujTab()
{
    for (TRadekZapisniku &r : Mrizka)
        r = {r.Stred, {}, {}, {}};
    Celkem = {Celkem.Stred, {}, {}, {}};
    EditTloustka.clear();
    EditVyska.clear();
    EditKrivka.clear();
}

void TRizeniZapisniku::NactiCetnosti()
{
    std::vector<double> &cetnost = mZ.AktualniDrevina.Cetnost;
    cetnost[0] = 0;
    for (std::size_t r = 0; r < Mrizka.size(); ++r) {
        const QString text = Mrizka[r].Cetnost.trimmed();
        int hodnota = 0;
        if (!text.isEmpty()) {
            bool ok = false;
            hodnota = text.toInt(&ok);
            if (!ok)
                throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
        }
        cetnost[r + 1] = hodnota;
        cetnost[0] += hodnota;
    }
    const auto celkem = platform::text::roundHalfEvenToInt(cetnost[0]);
    Celkem.Cetnost = QString::number(celkem);
    mZ.Priznaky.VyplnenyCetn = celkem != 0;
}

void TRizeniZapisniku::ZmenCetnost(std::size_t radek, const QString &text)
{
    if (radek >= Mrizka.size() || Mrizka[radek].Cetnost == text)
        return;
    Mrizka[radek].Cetnost = text;
    TPriznaky &p = mZ.Priznaky;
    mZ.AktualniDrevina.VYPOCTENO = false;
    p.Zaznamenano = p.Ulozeno = false;
    mZ.Manualy.Souhrn = false;
    p.ZmenaCetn = true;
    NactiCetnosti();
}

void TRizeniZapisniku::ZPracNaDispl()
{
    TAktualniDrevina &a = mZ.AktualniDrevina;
    TPriznaky &p = mZ.Priznaky;
    const bool vypocteno = a.VYPOCTENO;
    const bool ulozeno = p.Ulozeno;
    JmenoDreviny = DrevJmCs(TextVyberu());
    EditTloustka = a.TLOUSTKA > 0 ? G84(a.TLOUSTKA) : QString();
    p.VyplnenaTl = a.TLOUSTKA > 0;
    EditVyska = a.VYSKA > 0 ? G84(a.VYSKA) : QString();
    p.VyplnenaVyska = a.VYSKA > 0;
    EditKrivka = a.VOLMARK >= 1 ? F82(a.VOLMARK / 100.0) : QString();
    p.VyplnenyCetn = false;
    for (std::size_t r = 0; r < Mrizka.size(); ++r) {
        const std::size_t i = r + 1;
        Mrizka[r] = {Mrizka[r].Stred, Stromy(a.Cetnost[i]), KladneF82(a.ObjemJedn[i]), KladneF82(a.Objem[i])};
        p.VyplnenyCetn = p.VyplnenyCetn || a.Cetnost[i] > 0;
    }
    Celkem = {Celkem.Stred, Stromy(a.Cetnost[0]),
              a.Objem[0] > 0 && a.Cetnost[0] > 0 ? F82(a.Objem[0] / a.Cetnost[0]) : QString(), KladneF82(a.Objem[0])};
    p.ZmenaTl = p.ZmenaVysky = p.ZmenaCetn = false;
    p.Zaznamenano = true;
    a.VYPOCTENO = vypocteno;
    p.Ulozeno = ulozeno;
}

void TRizeniZapisniku::ZaznamDreviny()
{
    if (!JePrazdny(TextVyberu()))
        (void)mZ.UlozAktualniDrevinu(static_cast<int>(Vyber.size()));
}

bool TRizeniZapisniku::NovaDrevina(const QString &kod)
{
    TPriznaky &p = mZ.Priznaky;
    if (!(p.PoStartu || p.Zaznamenano || !p.VybranaDrevina))
        return false;
    const QString zkratka = KodNaText(kod);
    if (Vyber.contains(zkratka) || !NajdiDrevinu(zkratka))
        return false;
    Vyber << zkratka;
    Vybrana = static_cast<int>(Vyber.size()) - 1;
    TAktualniDrevina &a = mZ.AktualniDrevina;
    a.DR_ZKR = TextNaKod(zkratka);
    JmenoDreviny = DrevJmCs(zkratka);
    a.DR_VYP = TextNaKod(DrevVolmark(zkratka));
    a.DR_TAB = TextNaKod(DrevTab(zkratka));
    NulujTab();
    mZ.Vysky.clear();
    mZ.VynulujStav();
    p.PoStartu = false;
    p.JeNovaDrev = p.VybranaDrevina = true;
    p.VyplnenyCetn = p.ZmenaCetn = p.VyplnenaTl = p.ZmenaTl = p.VyplnenaVyska = p.ZmenaVysky = false;
    a.VYPOC_TL = a.VYPOCTENO = false;
    p.Zaznamenano = p.Ulozeno = false;
    mZ.Manualy.Souhrn = false;
    return true;
}

void TRizeniZapisniku::ZvolDrevinu(int index)
{
    TPriznaky &p = mZ.Priznaky;
    p.JeNovaDrev = false;
    const QString kod = Vyber.value(index);
    if (TextNaKod(kod) != mZ.AktualniDrevina.DR_ZKR) {
        if (!JePrazdny(TextVyberu()) && !p.Zaznamenano) {
            (void)mZ.UlozAktualniDrevinu(static_cast<int>(Vyber.size()));
            p.Zaznamenano = true;
        }
        Vybrana = index;
        if (mZ.NactiDrevinu(kod))
            ZPracNaDispl();
    }
    p.ZmenaCetn = p.ZmenaTl = p.ZmenaVysky = false;
    p.VybranaDrevina = true;
}

void TRizeniZapisniku::ZeZaznamu()
{
    if (!platform::ui::interaction().askYesNo(
            QStringLiteral("Návrat k původním údajům.\rMají se provedené změny zrušit ?")))
        return;
    TPriznaky &p = mZ.Priznaky;
    p.JeNovaDrev = false;
    if (mZ.NactiDrevinu(TextVyberu())) {
        ZPracNaDispl();
        p.ZmenaCetn = p.ZmenaTl = p.ZmenaVysky = false;
        p.VybranaDrevina = true;
    }
}

void TRizeniZapisniku::ZrusDrevinu()
{
    if (Vybrana < 0 || Vybrana >= Vyber.size()
        || !platform::ui::interaction().askYesNo(QStringLiteral("Chcete opravdu zrušit dřevinu ?")))
        return;
    TPriznaky &p = mZ.Priznaky;
    const QString kod = Vyber.takeAt(Vybrana);
    if (!Vyber.isEmpty()) {
        Vybrana = std::min(Vybrana, static_cast<int>(Vyber.size()) - 1);
    } else {
        Vybrana = -1;
        NulujTab();
        JmenoDreviny.clear();
        p.PoStartu = true;
        p.JeNovaDrev = p.VybranaDrevina = p.VyplnenyCetn = p.VyplnenaTl = p.VyplnenaVyska = false;
        mZ.AktualniDrevina.VYPOCTENO = false;
        mZ.Manualy.Souhrn = false;
        p.Zaznamenano = false;
        p.Ulozeno = true;
    }
    if (mZ.ZrusDrevinu(kod))
        p.Ulozeno = mZ.Manualy.Count() == 0;
    if (!Vyber.isEmpty() && mZ.NactiDrevinu(TextVyberu()))
        ZPracNaDispl();
}

bool TRizeniZapisniku::ZrusVsechnyDreviny()
{
    platform::ui::Interaction &ui = platform::ui::interaction();
    if (!ui.askYesNo(QStringLiteral("Chcete opravdu zrušit všechny dřeviny ?")))
        return false;
    TPriznaky &p = mZ.Priznaky;
    if (!p.Ulozeno && !ui.askYesNo(QStringLiteral("Porost není uložen v databázi! Má se přesto zrušit ?")))
        return false;
    mZ.Oznaceni = {};
    if (!Vyber.isEmpty()) {
        Vyber.clear();
        Vybrana = -1;
        mZ.Manualy.Souhrn = false;
        mZ.ZrusVsechnyDreviny();
        NulujTab();
        JmenoDreviny.clear();
        p.PoStartu = true;
        p.JeNovaDrev = p.VybranaDrevina = p.VyplnenyCetn = p.VyplnenaTl = p.VyplnenaVyska = p.Zaznamenano = false;
        mZ.AktualniDrevina.VYPOC_TL = mZ.AktualniDrevina.VYPOCTENO = false;
        p.Ulozeno = true;
    }
    return true;
}

bool TRizeniZapisniku::ZalozPorost(const QStringList &texty)
{
    if (!Vyber.isEmpty() && !ZrusVsechnyDreviny())
        return false;
    const auto text = [&](int i) { return texty.value(i); };
    const auto cele = [&](int i) { return text(i).trimmed().toInt(); };
    TOznaceni &o = mZ.Oznaceni;
    o = {cele(0), cele(1), text(2), text(3), text(4), text(5)};
    TManualy225 &m = mZ.Manualy;
    m.KOMENT.clear();
    m.POPIS.clear();
    m.DATUM.clear();
    m.LHC_NAZ = text(8);
    m.PLOCHA = TextNaCislo(text(6), 0);
    m.VEK = cele(7);
    return true;
}

QString TRizeniZapisniku::Tloustka()
{
    TAktualniDrevina &a = mZ.AktualniDrevina;
    TPriznaky &p = mZ.Priznaky;
    const QString puvodni = EditTloustka.trimmed();
    NactiCetnosti();
    if (!p.VyplnenyCetn)
        return {};
    const double kvadraticka = KvadratickaTloustka(mZ);
    QString varovani;
    p.VyplnenaTl = !JePrazdny(EditTloustka);
    bool prevedena = true;
    if (p.VyplnenaTl) {
        const std::optional<double> cislo = platform::text::parseNumber(EditTloustka);
        prevedena = cislo.has_value();
        a.TLOUSTKA = cislo.value_or(0);
        if (!prevedena)
            varovani = QStringLiteral("Chybně zadaná tloušťka bude nahrazena vypočítanou hodnotou");
        p.ZmenaTl = true;
    }
    if (!p.VyplnenaTl || !prevedena || a.VYPOC_TL) {
        p.VyplnenaTl = true;
        a.TLOUSTKA = kvadraticka;
        EditTloustka = G84(kvadraticka);
        a.VYPOC_TL = true;
    }
    ZaznamDreviny();
    if (EditTloustka.trimmed() != puvodni) {
        a.VYPOCTENO = false;
        p.Ulozeno = false;
    }
    return varovani;
}

QString TRizeniZapisniku::Vypocet()
{
    TAktualniDrevina &a = mZ.AktualniDrevina;
    TPriznaky &p = mZ.Priznaky;
    if (JePrazdny(EditTloustka) || JePrazdny(EditVyska))
        return {};
    a.DR_ZKR = TextNaKod(TextVyberu());
    a.VYSKA = TextNaCislo(EditVyska, 0);
    a.TLOUSTKA = TextNaCislo(EditTloustka, a.TLOUSTKA);
    const QString varovani = VypoctiZasobu(mZ, mSlozkaKrivek);
    EditKrivka = formatNumber(a.VOLMARK / 100.0, 2).rightJustified(4);
    for (std::size_t r = 0; r < Mrizka.size(); ++r) {
        Mrizka[r].ObjemJedn = F82(a.ObjemJedn[r + 1]);
        Mrizka[r].Objem = KladneF82(a.Objem[r + 1]);
    }
    Celkem.ObjemJedn = a.Cetnost[0] != 0 ? F82(a.ObjemJedn[0]) : QString();
    Celkem.Objem = F82(a.Objem[0]);
    ZaznamDreviny();
    p.Ulozeno = false;
    mZ.Manualy.Souhrn = false;
    return varovani;
}

void TRizeniZapisniku::PrevezmiStredniVysku(double vyska)
{
    mZ.AktualniDrevina.VYSKA = vyska;
    mZ.AktualniDrevina.VYPOCTENO = false;
    EditVyska = vyska > 0 ? G84(vyska) : QString();
    mZ.Priznaky.Ulozeno = false;
    mZ.Priznaky.ZmenaVysky = true;
}

void TRizeniZapisniku::NaplnVyberDrevin()
{
    Vyber.clear();
    Vybrana = -1;
    if (mZ.Manualy.Count() == 0)
        return;
    TlStupneDoTabulky();
    for (int i = 0; i < mZ.Manualy.Count(); ++i)
        Vyber << mZ.Manualy.Nazev(i);
    Vybrana = 0;
    mZ.AktualniDrevina.DR_ZKR = TextNaKod(Vyber.front());
    mZ.ZaznamDoStavu(mZ.Manualy[0]);
    ZPracNaDispl();
    mZ.Priznaky.Zaznamenano = true;
    mZ.Priznaky.JeNovaDrev = false;
    mZ.Priznaky.Ulozeno = true;
}

TOvladani TRizeniZapisniku::NastavOvladani()
{
    TPriznaky &p = mZ.Priznaky;
    p.VyplnenaTl = !JePrazdny(EditTloustka);
    p.VyplnenaVyska = !JePrazdny(EditVyska);
    if (p.PoStartu)
        mZ.KlicZaznamu = 0;
    const bool polozky = !Vyber.isEmpty();
    const bool vypocteno = mZ.AktualniDrevina.VYPOCTENO;
    TOvladani o;
    o.Vypocet = p.VyplnenaVyska && p.VyplnenaTl && p.VyplnenyCetn;
    o.Tloustka = p.VyplnenyCetn;
    o.Vyska = p.VyplnenaTl && (Vybrana < 0 || !mZ.Vysky.empty());
    o.VyberDreviny = polozky && p.Zaznamenano;
    o.Mrizka = polozky;
    o.NovaDrevina = p.Zaznamenano || !polozky;
    o.Zaznam = (polozky && !p.Zaznamenano) || p.ZmenaCetn || p.ZmenaTl || p.ZmenaVysky;
    o.ZeZaznamu = !p.Zaznamenano && polozky;
    o.Souhrn = p.Zaznamenano && vypocteno;
    o.CteniZeSouboru = p.Ulozeno;
    o.UlozeniPorostu = mZ.Manualy.Count() > 0;
    o.ZruseniDrevin = polozky;
    o.TloustkoveStupne = !polozky;
    o.Vypocteno = vypocteno;
    o.Zaznamenano = p.Zaznamenano;
    o.UlozenoVDatabazi = p.Ulozeno && !p.PoStartu;
    return o;
}
