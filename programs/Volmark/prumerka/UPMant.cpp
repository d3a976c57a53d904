#include "programs/Volmark/prumerka/UPMant.h"

#include "forest/mensuration/Ladeni.h"
#include "programs/Volmark/prumerka/TextPrumerky.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

using platform::text::formatNumber;
using platform::text::roundHalfEvenToInt;

const QString IdentifikacePorostu = QStringLiteral("identifikace porostu");
const QString OstatniDreviny = QStringLiteral("ostatní dřeviny");
const QString Latintax = QStringLiteral("Latintax v1.7");
const QString Silvicruis = QStringLiteral("SILVICRUIS 1.5");
const QString Drevina = QStringLiteral("Drevina");
const QString Konec = QStringLiteral("$9");

bool Zacina(const QString &radek, QLatin1StringView zacatek)
{
    return radek.trimmed().startsWith(zacatek, Qt::CaseInsensitive);
}

bool Rovno(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The fields of a line split at tabs, each trimmed.
QStringList PoleRadku(const QString &radek)
{
    QStringList pole = radek.split(QLatin1Char('\t'));
    for (QString &p : pole)
        p = p.trimmed();
    return pole;
}

/// The values of a comma text: commas and blanks separate them, a value in
/// double quotes is kept whole, two commas give an empty value between them.
QStringList Hodnoty(const QString &radek)
{
    QStringList hodnoty;
    const qsizetype n = radek.size();
    qsizetype i = 0;
    const auto mezery = [&] {
        while (i < n && radek[i] <= QLatin1Char(' '))
            ++i;
    };
    mezery();
    while (i < n) {
        QString hodnota;
        if (radek[i] == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (radek[i] == QLatin1Char('"')) {
                    if (i + 1 < n && radek[i + 1] == QLatin1Char('"'))
                        ++i;
                    else
                        break;
                }
                hodnota += radek[i];
            }
            ++i;
        } else {
            while (i < n && radek[i] > QLatin1Char(' ') && radek[i] != QLatin1Char(','))
                hodnota += radek[i++];
        }
        hodnoty << hodnota;
        mezery();
        if (i < n && radek[i] == QLatin1Char(',')) {
            if (i + 1 == n)
                hodnoty << QString();
            ++i;
            mezery();
        }
    }
    return hodnoty;
}

std::optional<int> CeleCislo(const QString &text)
{
    bool ok = false;
    const int cislo = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(cislo) : std::nullopt;
}

std::optional<double> DesetinneCislo(const QString &text)
{
    bool ok = false;
    const double cislo = QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(cislo) : std::nullopt;
}

/// A number in its shortest decimal form with a decimal comma.
QString Kratce(double x)
{
    return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

/// The species code whose number the text is, or the text itself.
QString DrevinaDleKodu(const QString &text)
{
    const QString kod = ZkratkaDleKodu(CeleCislo(text).value_or(0));
    return kod.isEmpty() ? text : kod;
}

/// The report's identification value turned into tens: a whole number
/// divided by 10 and rounded, 1 when it is no whole number.
int Desitky(const QString &hodnota)
{
    return static_cast<int>(roundHalfEvenToInt(CeleCislo(hodnota).value_or(10) / 10.0));
}

/// The header lines of a Mantax "LIST": "DATUM", "LIST" and "ID" as tags.
std::optional<QString> HlavickaListu(const QString &radek)
{
    const QString t = radek.trimmed();
    if (Zacina(t, QLatin1StringView("DATUM")))
        return QStringLiteral("$d") + t.mid(5).trimmed();
    if (Zacina(t, QLatin1StringView("LIST")))
        return QStringLiteral("$A") + t;
    if (Zacina(t, QLatin1StringView("ID")))
        return QStringLiteral("$B") + t.mid(2).trimmed();
    return std::nullopt;
}

bool JeZnacka(const QString &t)
{
    return t.size() > 1 && t[0] == QLatin1Char('$') && QStringLiteral("129ABDPabdp").contains(t[1]);
}

int UrciTypZnacek(const QStringList &radky)
{
    bool nejakyDelsi = false;
    for (const QString &r : radky) {
        const QString t = r.trimmed();
        if (t.size() <= 1)
            continue;
        nejakyDelsi = true;
        if (!JeZnacka(t))
            return -1;
    }
    return nejakyDelsi ? TypZnacky : TypPrazdny;
}

/// The lines that hold more than blanks, as they are (the report's first
/// field may be empty).
QStringList Neprazdne(const QStringList &radky)
{
    QStringList vysledek;
    for (const QString &r : radky)
        if (!r.trimmed().isEmpty())
            vysledek << r;
    return vysledek;
}

bool JeList(const QStringList &neprazdne)
{
    static const QLatin1StringView Hlavicka[] = {QLatin1StringView("LIST"), QLatin1StringView("MANTAX"),
                                                 QLatin1StringView("ID"), QLatin1StringView("DATUM"),
                                                 QLatin1StringView("METODA")};
    for (qsizetype i = 0; i < std::min<qsizetype>(5, neprazdne.size()); ++i)
        if (!Zacina(neprazdne[i], Hlavicka[i]))
            return false;
    return true;
}

bool JeSestava(const QStringList &neprazdne)
{
    if (neprazdne.size() < 2)
        return false;
    const QStringList prvni = PoleRadku(neprazdne[0]);
    const QStringList druhy = PoleRadku(neprazdne[1]);
    return prvni.size() > 5 && prvni[0].isEmpty() && Rovno(prvni[1], QStringLiteral("sestava")) && druhy.size() > 6
        && druhy[0] == QLatin1String("1") && druhy[1] == QLatin1String("1") && druhy[4] == QLatin1String("1")
        && Rovno(druhy[6], IdentifikacePorostu);
}

bool JeLatintax(const QStringList &neprazdne)
{
    const auto pole = [&](int i) { return neprazdne[i].section(QLatin1Char('\t'), 0, 0).trimmed(); };
    return Rovno(pole(0), Latintax) && pole(1).startsWith(QLatin1String("---"))
        && Rovno(pole(2), QStringLiteral("ID:")) && Rovno(pole(3), QStringLiteral("Datum:"))
        && Rovno(pole(4), QStringLiteral("Plocha:")) && Rovno(pole(5), Drevina);
}

/// The fields of the tab-separated rows: from every non-empty line, or from
/// those not beginning with "-".
std::vector<TRadekTabulky> RadkyPoli(const QStringList &radky, int od, bool bezPomlcek)
{
    std::vector<TRadekTabulky> vysledek;
    for (int i = od; i < radky.size(); ++i) {
        const QString t = radky[i].trimmed();
        if (t.isEmpty() || (bezPomlcek && t.startsWith(QLatin1Char('-'))))
            continue;
        vysledek.push_back({i, PoleRadku(radky[i])});
    }
    return vysledek;
}

/// Every stand ends where the next one starts; the last at the last row.
void Konce(std::vector<TInfoData> &porosty, int posledni)
{
    for (std::size_t i = 0; i < porosty.size(); ++i)
        porosty[i].Konec = i + 1 < porosty.size() ? porosty[i + 1].Zacatek - 1 : posledni;
}

} // namespace

QString PopisTypu(int typ)
{
    switch (typ) {
    case TypJina:
        return QStringLiteral("jina");
    case TypZnacky:
        return QStringLiteral("zakl");
    case TypListKruh:
        return QStringLiteral("jedn");
    case TypList:
        return QStringLiteral("souh");
    case TypPrazdny:
        return QStringLiteral("praz");
    default:
        return QString::number(typ);
    }
}

QString TInfoData::Titulek() const
{
    if (Typ == TypZnacky)
        return Oznaceni2.mid(2).trimmed();
    return (Oznaceni1 + QLatin1Char(' ') + Oznaceni2 + QLatin1Char(' ') + Oznaceni3).trimmed();
}

int TPMant::UrciTyp(const QStringList &radky)
{
    const int znacky = UrciTypZnacek(radky);
    if (znacky >= 0)
        return znacky;
    const QStringList neprazdne = Neprazdne(radky);
    if (JeList(neprazdne)) {
        for (qsizetype i = 5; i < neprazdne.size(); ++i)
            if (Zacina(neprazdne[i], QLatin1StringView("KRUH")))
                return TypListKruh;
        return TypList;
    }
    if (JeSestava(neprazdne))
        return TypSestava;
    if (neprazdne.size() < 7)
        return TypPrazdny;
    if (JeLatintax(neprazdne))
        return TypLatintax;
    const auto sSilvicruis = std::count_if(neprazdne.begin(), neprazdne.end(),
                                           [](const QString &r) { return r.contains(Silvicruis); });
    if (sSilvicruis == 0)
        return TypJina;
    return sSilvicruis < neprazdne.size() ? TypSilvicruis : TypPrazdny;
}

void TPMant::Chyba(int index, const QString &text)
{
    Chyby.push_back({index + 1, QStringLiteral("Řádek %1: %2").arg(index + 1).arg(text)});
}

void TPMant::RozdelNaPorosty(const QStringList &radky)
{
    InfoPorostu.clear();
    const int typ = UrciTyp(radky);
    if (typ == TypSestava) {
        RadkySestavy.clear();
        for (int i = 1; i < radky.size(); ++i) {
            if (radky[i].trimmed().isEmpty())
                continue;
            const QStringList pole = PoleRadku(radky[i]);
            if (pole.size() < 7) {
                Chyba(i, QStringLiteral("řádek sestavy bez popisu"));
                continue;
            }
            RadkySestavy.push_back({i, {pole[6], pole.value(7), pole.value(8)}});
        }
        const auto identifikace = [this](std::size_t j) {
            return j < RadkySestavy.size() && Rovno(RadkySestavy[j].Pole[0], IdentifikacePorostu);
        };
        const auto hodnota = [this, &identifikace](std::size_t j) {
            return identifikace(j) ? RadkySestavy[j].Pole[1] : QString();
        };
        std::optional<std::size_t> beh;
        for (std::size_t j = 0; j < RadkySestavy.size(); ++j) {
            if (identifikace(j)) {
                if (!beh)
                    beh = j;
                continue;
            }
            if (!beh)
                continue;
            const std::size_t z = *beh;
            beh.reset();
            TInfoData p;
            p.Zacatek = static_cast<int>(z);
            p.Typ = TypSestava;
            p.Oznaceni1 = hodnota(z);
            if (identifikace(z + 1)) {
                const int r = Desitky(hodnota(z + 1));
                p.Oznaceni2 = r >= 1 && r <= 26 ? QString(QChar(u'A' + r - 1)) : QStringLiteral("A");
            }
            if (identifikace(z + 2))
                p.Oznaceni3 = QString::number(Desitky(hodnota(z + 2)));
            p.Plocha = hodnota(z + 3);
            InfoPorostu.push_back(p);
        }
        Konce(InfoPorostu, static_cast<int>(RadkySestavy.size()) - 1);
        return;
    }
    if (typ == TypLatintax) {
        RadkyLatintax = RadkyPoli(radky, 0, true);
        std::optional<int> zacatek;
        for (std::size_t j = 1; j < RadkyLatintax.size(); ++j) {
            if (Rovno(RadkyLatintax[j - 1].Pole[0], Latintax))
                zacatek = static_cast<int>(j - 1);
            if (!zacatek || !Rovno(RadkyLatintax[j - 1].Pole[0], Drevina))
                continue;
            TInfoData p;
            p.Zacatek = *zacatek;
            p.Typ = TypLatintax;
            for (std::size_t k = *zacatek; k < std::min<std::size_t>(*zacatek + 4, RadkyLatintax.size()); ++k) {
                const QStringList &pole = RadkyLatintax[k].Pole;
                if (Rovno(pole[0], QStringLiteral("ID:")))
                    p.Oznaceni1 = pole.value(1);
                else if (Rovno(pole[0], QStringLiteral("Datum:")))
                    p.Datum = pole.value(1);
                else if (Rovno(pole[0], QStringLiteral("Plocha:")))
                    p.Plocha = pole.value(1);
            }
            InfoPorostu.push_back(p);
            zacatek.reset();
        }
        Konce(InfoPorostu, static_cast<int>(RadkyLatintax.size()) - 1);
    } else if (typ == TypSilvicruis) {
        RadkySilvicruis = RadkyPoli(radky, 0, false);
        for (std::size_t j = 0; j < RadkySilvicruis.size(); ++j) {
            if (!RadkySilvicruis[j].Pole[0].contains(Silvicruis))
                continue;
            TInfoData p;
            p.Zacatek = static_cast<int>(j);
            p.Typ = TypSilvicruis;
            p.Oznaceni1 = QString::number(InfoPorostu.size() + 1);
            InfoPorostu.push_back(p);
        }
        Konce(InfoPorostu, static_cast<int>(RadkySilvicruis.size()) - 1);
    } else {
        enum { Mimo, Znacky, List } stav = Mimo;
        TInfoData p;
        const auto uzavri = [&](int konec) {
            p.Konec = konec;
            const auto radek = [&](int k) { return k <= konec ? radky[k].trimmed() : QString(); };
            p.Oznaceni1 = radek(p.Zacatek + (p.Typ == TypZnacky ? 0 : 2));
            if (p.Typ == TypZnacky) {
                p.Oznaceni2 = radek(p.Zacatek + 1);
                p.Oznaceni3 = radek(p.Zacatek + 2);
            }
            InfoPorostu.push_back(p);
            stav = Mimo;
        };
        for (int i = 0; i < radky.size(); ++i) {
            const QString t = radky[i].trimmed();
            if (t.size() < 2)
                continue;
            if (stav == Znacky) {
                if (t == Konec)
                    uzavri(i);
                continue;
            }
            const bool znacka = t.startsWith(QLatin1Char('$'));
            // A "$9" outside a stand ends nothing and starts nothing.
            if (znacka && t == Konec)
                continue;
            if (znacka || Zacina(t, QLatin1StringView("LIST"))) {
                if (stav == List)
                    uzavri(i - 1);
                p = {};
                p.Zacatek = i;
                p.Typ = znacka ? TypZnacky : TypList;
                stav = znacka ? Znacky : List;
            } else if (stav == List && p.Typ == TypList && Zacina(t, QLatin1StringView("KRUH")) && i - p.Zacatek > 4) {
                p.Typ = TypListKruh;
            }
        }
        if (stav == List)
            uzavri(static_cast<int>(radky.size()) - 1);
        else if (stav == Znacky)
            Chyba(p.Zacatek, QStringLiteral("porost nekončí řádkem $9 a vynechává se"));
    }
    for (std::size_t i = 1; i < InfoPorostu.size(); ++i)
        if (InfoPorostu[i - 1].Oznaceni() == InfoPorostu[i].Oznaceni()) {
            TInfoData &dalsi = InfoPorostu[i - 1].Typ == TypZnacky ? InfoPorostu[i - 1] : InfoPorostu[i];
            dalsi.Duplicitni = true;
        }
}

QStringList TPMant::SloucitPorosty(const QStringList &radky) const
{
    std::vector<QStringList> porosty;
    for (const TInfoData &p : InfoPorostu)
        porosty.push_back(radky.mid(p.Zacatek, p.Konec - p.Zacatek + 1));
    for (std::size_t n = 1; n < porosty.size(); ++n) {
        const TInfoData &pn = InfoPorostu[n];
        for (std::size_t m = 0; m < n && pn.Typ == TypZnacky; ++m) {
            const TInfoData &pm = InfoPorostu[m];
            if (pm.Typ != TypZnacky || pm.Oznaceni() != pn.Oznaceni() || porosty[m].isEmpty())
                continue;
            QStringList stromy;
            for (const QString &r : porosty[n]) {
                const QString t = r.trimmed();
                if (t.size() > 1 && (t[1] == QLatin1Char('1') || t[1] == QLatin1Char('2')))
                    stromy << r;
            }
            for (const QString &r : stromy)
                porosty[m].insert(porosty[m].size() - 1, r);
            porosty[n].clear();
            break;
        }
    }
    QStringList vysledek;
    for (const QStringList &p : porosty)
        vysledek << p;
    return vysledek;
}

void TPMant::PrevedVse(QStringList &radky, bool sloucit)
{
    Chyby.clear();
    RozdelNaPorosty(radky);
    // Only tagged stands merge; the stands of the tab-separated kinds are
    // rows of their tables, not lines of the text.
    const bool radkove = std::all_of(InfoPorostu.begin(), InfoPorostu.end(),
                                     [](const TInfoData &p) { return p.Typ <= TypList; });
    if (sloucit && radkove) {
        radky = SloucitPorosty(radky);
        RozdelNaPorosty(radky);
    }
    QStringList vysledek;
    for (std::size_t i = 0; i < InfoPorostu.size(); ++i) {
        TInfoData &p = InfoPorostu[i];
        Surovy = p.Typ <= TypList ? radky.mid(p.Zacatek, p.Konec - p.Zacatek + 1) : QStringList();
        Vystup.clear();
        Preved(p.Typ, p.Zacatek, i);
        p.Zacatek = static_cast<int>(vysledek.size());
        vysledek << Vystup;
        p.Konec = static_cast<int>(vysledek.size()) - 1;
    }
    radky = vysledek;
    SeradChyby();
}

void TPMant::PrevedText(const QStringList &radky)
{
    Chyby.clear();
    Surovy = radky;
    TypSouboru = UrciTyp(radky);
    Vystup.clear();
    if (TypSouboru == TypZnacky || TypSouboru == TypListKruh || TypSouboru == TypList) {
        Preved(TypSouboru, 0, 0);
    } else if (TypSouboru >= TypSestava && TypSouboru <= TypSilvicruis) {
        RozdelNaPorosty(radky);
        if (!InfoPorostu.empty())
            Preved(TypSouboru, 0, 0);
    }
    SeradChyby();
}

void TPMant::SeradChyby()
{
    std::stable_sort(Chyby.begin(), Chyby.end(),
                     [](const TChybaRadku &a, const TChybaRadku &b) { return a.Radek < b.Radek; });
}

void TPMant::PrevedSoubor(const QString &soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(SouborNenalezen(soubor).toStdString());
    PrevedText(RadkyTextu(f.readAll()));
}

void TPMant::Preved(int typ, int prvni, std::size_t porost)
{
    switch (typ) {
    case TypZnacky:
        return PrevzitZnacky(prvni);
    case TypListKruh:
        return PrevedListKruh(prvni);
    case TypList:
        return PrevedList(prvni);
    case TypSestava:
        return PrevedSestavu(porost);
    case TypLatintax:
        return PrevedLatintax(porost);
    case TypSilvicruis:
        return PrevedSilvicruis(porost);
    default:
        return;
    }
}

void TPMant::PrevzitZnacky(int prvni)
{
    for (int i = 0; i < Surovy.size(); ++i) {
        const QString t = Surovy[i].trimmed();
        const bool strom = t.startsWith(QLatin1String("$1"));
        if (strom || t.startsWith(QLatin1String("$2"))) {
            static const QRegularExpression oddelovace(QStringLiteral("[ \\t]+"));
            const QStringList slova = t.mid(2).split(oddelovace, Qt::SkipEmptyParts);
            const qsizetype cisel = strom ? 1 : 2;
            bool ctena = slova.size() > cisel;
            for (qsizetype k = 1; ctena && k <= cisel; ++k)
                ctena = DesetinneCislo(slova[k]).has_value();
            if (!ctena) {
                Chyba(prvni + i, strom ? QStringLiteral("strom bez dřeviny nebo čitelné tloušťky")
                                       : QStringLiteral("výška bez dřeviny, čitelné tloušťky nebo výšky"));
                continue;
            }
        }
        Vystup << Surovy[i];
    }
}

void TPMant::PrevedListKruh(int prvni)
{
    bool kruhy = false;
    for (int i = 0; i < Surovy.size(); ++i) {
        const QString &radek = Surovy[i];
        if (!kruhy) {
            if (const std::optional<QString> hlavicka = HlavickaListu(radek))
                Vystup << *hlavicka;
            kruhy = Zacina(radek, QLatin1StringView("KRUH"));
            continue;
        }
        // Further "KRUH" lines head the next circular plots.
        if (radek.trimmed().isEmpty() || Zacina(radek, QLatin1StringView("KRUH")))
            continue;
        const QStringList h = Hodnoty(radek);
        const std::optional<double> mm = DesetinneCislo(h.value(4));
        if (h.size() < 5 || h[3].isEmpty() || !mm) {
            Chyba(prvni + i, QStringLiteral("strom bez dřeviny nebo čitelné tloušťky"));
            continue;
        }
        Vystup << QStringLiteral("$1 ") + h[3] + QLatin1Char(' ') + formatNumber(*mm / 10, 1).rightJustified(5);
    }
    Vystup << Konec;
}

void TPMant::PrevedList(int prvni)
{
    MinStred = 1000;
    QString drevina;
    QString zapamatovana;
    bool blok = false;
    for (int i = 0; i < Surovy.size() && drevina != QLatin1String("VSE"); ++i) {
        const QString &radek = Surovy[i];
        const QStringList h = Hodnoty(radek);
        if (blok && !h.isEmpty() && h[0].contains(QLatin1Char('-'))) {
            const std::optional<int> a = CeleCislo(h[0].section(QLatin1Char('-'), 0, 0));
            const std::optional<int> b = CeleCislo(h[0].section(QLatin1Char('-'), 1));
            const std::optional<int> n = CeleCislo(h.value(1));
            // A class holds no more trees than the notebook's 16-bit counts
            // do; a count beyond them is damage, not millions of trees.
            if (!n || *n < 0 || *n > std::numeric_limits<std::int16_t>::max()) {
                Chyba(prvni + i, QStringLiteral("nečitelný počet stromů „%1“").arg(h.value(1)));
            } else if (*n > 0 && (!a || !b || *a >= *b)) {
                Chyba(prvni + i, QStringLiteral("nečitelný tloušťkový stupeň „%1“").arg(h[0]));
            } else if (a && b && *a < *b) {
                const double stred = (*a + *b) / 2.0;
                MinStred = std::min(MinStred, stred);
                SirkaTl = *b - *a;
                for (int k = 0; k < *n; ++k)
                    Vystup << QStringLiteral("$1 ") + drevina + QLatin1Char(' ') + formatNumber(stred, 0).rightJustified(5);
            }
            continue;
        }
        blok = false;
        if (const std::optional<QString> hlavicka = HlavickaListu(radek))
            Vystup << *hlavicka;
        const QStringList velke = Hodnoty(radek.trimmed().toUpper());
        if (velke.size() >= 2) {
            if (velke[0] == QLatin1String("V")) {
                const std::optional<double> vyska = DesetinneCislo(velke[1]);
                if (!vyska)
                    Chyba(prvni + i, QStringLiteral("nečitelná výška „%1“").arg(h.value(1)));
                else if (*vyska > 1)
                    Vystup << QStringLiteral("$2 ") + drevina + QStringLiteral(" 0 ")
                                  + QString::number(roundHalfEvenToInt(10 * *vyska));
            }
            zapamatovana = velke[1];
            if (zapamatovana == QLatin1String("-ABCD")) {
                drevina = velke[0];
                blok = true;
            }
        }
    }
    Vystup << Konec;
}

void TPMant::Strom(const TRadekTabulky &radek, const QString &drevina, const QString &tloustka, const QString &vyska)
{
    const std::optional<int> d = CeleCislo(tloustka);
    if (!d || *d <= 0 || drevina.isEmpty()) {
        Chyba(radek.Radek, QStringLiteral("strom bez dřeviny nebo čitelné tloušťky"));
        return;
    }
    if (!vyska.isEmpty() && !DesetinneCislo(vyska)) {
        Chyba(radek.Radek, QStringLiteral("nečitelná výška „%1“").arg(vyska));
        return;
    }
    const QString D = Kratce(*d / 10.0);
    Vystup << QStringLiteral("$1  ") + drevina + QStringLiteral("  ") + D;
    if (!vyska.isEmpty())
        Vystup << QStringLiteral("$2  ") + drevina + QStringLiteral("  ") + D + QStringLiteral("  ") + vyska;
}

void TPMant::PrevedSestavu(std::size_t porost)
{
    const TInfoData &p = InfoPorostu[porost];
    Vystup << QStringLiteral("$A ")
           << QStringLiteral("$B") + p.Oznaceni1 + QLatin1Char(' ') + p.Oznaceni2 + QLatin1Char(' ') + p.Oznaceni3
           << QStringLiteral("$d ");
    if (!p.Plocha.isEmpty())
        Vystup << QStringLiteral("$p ") + p.Plocha;
    std::optional<QString> ostatni;
    for (int j = p.Zacatek; j <= p.Konec; ++j) {
        const TRadekTabulky &r = RadkySestavy[static_cast<std::size_t>(j)];
        const QString &popis = r.Pole[0];
        if (Rovno(popis, IdentifikacePorostu))
            continue;
        if (Rovno(popis, OstatniDreviny)) {
            if (!ostatni)
                ostatni = DrevinaDleKodu(r.Pole[1]);
            else
                Strom(r, *ostatni, r.Pole[1], r.Pole[2]);
            continue;
        }
        Strom(r, popis, r.Pole[1], r.Pole[2]);
    }
    Vystup << Konec;
}

void TPMant::PrevedLatintax(std::size_t porost)
{
    const TInfoData &p = InfoPorostu[porost];
    Vystup << QStringLiteral("$A ") << QStringLiteral("$B") + p.Oznaceni1 << QStringLiteral("$d ");
    if (!p.Plocha.isEmpty())
        Vystup << QStringLiteral("$p ") + p.Plocha;
    static const QString Hlavicky[] = {Latintax, QStringLiteral("ID:"), QStringLiteral("Datum:"),
                                       QStringLiteral("Plocha:"), Drevina};
    for (int j = p.Zacatek; j <= p.Konec; ++j) {
        const TRadekTabulky &r = RadkyLatintax[static_cast<std::size_t>(j)];
        if (std::any_of(std::begin(Hlavicky), std::end(Hlavicky), [&](const QString &h) { return Rovno(r.Pole[0], h); }))
            continue;
        Strom(r, DrevinaDleKodu(QString(r.Pole[0]).replace(QLatin1Char(' '), QLatin1Char('_'))), r.Pole.value(1),
              r.Pole.value(2));
    }
    Vystup << Konec;
}

void TPMant::PrevedSilvicruis(std::size_t porost)
{
    const TInfoData &p = InfoPorostu[porost];
    Vystup << QStringLiteral("$A ") << QStringLiteral("$B ") + p.Oznaceni1 + QStringLiteral("ppSilvicruis")
           << QStringLiteral("$d ");
    for (int j = p.Zacatek + 1; j <= p.Konec; ++j) {
        const TRadekTabulky &r = RadkySilvicruis[static_cast<std::size_t>(j)];
        Strom(r, DrevinaDleKodu(QString(r.Pole[0]).replace(QLatin1Char(' '), QLatin1Char('_'))), r.Pole.value(4),
              r.Pole.value(5));
    }
    Vystup << Konec;
}
