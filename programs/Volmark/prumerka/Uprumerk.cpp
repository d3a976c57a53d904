#include "programs/Volmark/prumerka/Uprumerk.h"

#include "forest/mensuration/Ladeni.h"
#include "programs/Volmark/core/Manual225.h"
#include "programs/Volmark/core/Texty.h"
#include "programs/Volmark/core/TloustkoveStupne.h"
#include "platform/text/IniFile.h"
#include "platform/text/Rounding.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString KodyDrevin = QStringLiteral("KodyDrevin");
constexpr int DelkaDreviny = 10;

/// The words of a tagged line's payload.
QStringList Slova(const QString &radek)
{
    static const QRegularExpression mezery(QStringLiteral("[ \\t]+"));
    return radek.mid(2).split(mezery, Qt::SkipEmptyParts);
}

QString Drevina(const QStringList &slova)
{
    return slova.value(0).left(DelkaDreviny);
}

/// The code the grid gives the species; empty when it is not listed.
QString Zkratka(const std::vector<TPrirazeniDreviny> &radky, const QString &drevina)
{
    for (const TPrirazeniDreviny &r : radky)
        if (r.Prumerka == drevina)
            return r.Zkratka.trimmed();
    return {};
}

} // namespace

TManual225 NovyZaznamDreviny(const QString &zkratka, const TTlStupne &s)
{
    TManual225 z;
    z.DR_ZKR = zkratka;
    z.DR_TAB = DrevTab(zkratka).trimmed();
    z.DR_VYP = DrevVolmark(zkratka);
    z.TL_INTERVAL = static_cast<std::int16_t>(s.Sirka);
    z.TL_MIN = s.Prvni;
    z.POCET_TL = static_cast<std::int16_t>(s.Pocet + 1);
    z.TlStupne.resize(static_cast<std::size_t>(s.Pocet) + 1);
    for (int k = 1; k <= s.Pocet; ++k)
        z.TlStupne[static_cast<std::size_t>(k)].TLOUSTKA = s.Stred(k);
    return z;
}

QStringList DrevinyPrumerky(const QStringList &znacky, bool jedenPorost)
{
    QStringList dreviny;
    for (const QString &r : znacky) {
        const QString t = r.trimmed();
        if (jedenPorost && t == QLatin1String("$9"))
            break;
        if (!t.startsWith(QLatin1String("$1")))
            continue;
        const QString d = Drevina(Slova(t));
        if (!d.isEmpty() && !dreviny.contains(d))
            dreviny << d;
    }
    return dreviny;
}

std::vector<TPrirazeniDreviny> PriradDreviny(const QStringList &dreviny, const QString &souborNastaveni)
{
    const bool nastaveni = QFileInfo::exists(souborNastaveni);
    const platform::text::IniFile ini(souborNastaveni);
    const QStringList kody = DrevZkratky();
    std::vector<TPrirazeniDreviny> radky;
    for (const QString &d : dreviny) {
        TPrirazeniDreviny r{d, {}};
        if (nastaveni) {
            r.Zkratka = ini.readString(KodyDrevin, d, QString());
            if (kody.contains(d.trimmed()))
                r.Zkratka = d.trimmed();
        }
        radky.push_back(r);
    }
    return radky;
}

void UlozKodyDrevin(const std::vector<TPrirazeniDreviny> &radky, const QString &souborNastaveni)
{
    platform::text::IniFile ini(souborNastaveni);
    for (const TPrirazeniDreviny &r : radky)
        if (!JePrazdny(r.Prumerka) && !JePrazdny(r.Zkratka))
            ini.writeString(KodyDrevin, r.Prumerka, r.Zkratka);
}

QString KontrolaPrirazeni(const std::vector<TPrirazeniDreviny> &radky, bool &duplicitni)
{
    duplicitni = false;
    if (radky.empty())
        return PrazdnyDatovySoubor;
    QSet<QString> kody;
    for (const TPrirazeniDreviny &r : radky) {
        if (JePrazdny(r.Zkratka))
            return NeprirazeneDreviny;
        if (kody.contains(r.Zkratka.trimmed()))
            duplicitni = true;
        kody.insert(r.Zkratka.trimmed());
    }
    return {};
}

QStringList ZpracujData(const QStringList &znacky, const std::vector<TPrirazeniDreviny> &radky,
                        const TTlStupne &stupne, TManualy225 &manualy)
{
    QStringList varovani;
    int podStupni = 0;
    for (const QString &radek : znacky) {
        const QString t = radek.trimmed();
        if (t.size() < 2 || t[0] != QLatin1Char('$'))
            continue;
        const QChar znacka = t[1].toUpper();
        if (znacka == QLatin1Char('9'))
            break;
        if (znacka == QLatin1Char('A')) {
            manualy.LHC_NAZ = radek.trimmed().mid(2);
        } else if (znacka == QLatin1Char('B')) {
            manualy.POPIS = radek.trimmed().mid(2);
        } else if (znacka == QLatin1Char('D')) {
            manualy.DATUM = radek.trimmed().mid(2);
        } else if (znacka == QLatin1Char('P')) {
            bool ok = false;
            const int setiny = t.mid(2).trimmed().toInt(&ok);
            manualy.PLOCHA = (ok ? setiny : 100) / 100.0;
            if (!ok)
                varovani << QStringLiteral("Plocha „%1“ není celý počet setin hektaru, porost má plochu 1 ha.")
                                .arg(t.mid(2).trimmed());
        } else if (znacka == QLatin1Char('1') || znacka == QLatin1Char('2')) {
            const QStringList slova = Slova(t);
            const QString zkratka = Zkratka(radky, Drevina(slova));
            if (zkratka.isEmpty())
                continue;
            int i = manualy.IndexOf(zkratka);
            if (znacka == QLatin1Char('2')) {
                const double d = TextNaCislo(slova.value(1), 0);
                const double h = TextNaCislo(slova.value(2), 0);
                if (i < 0 || h <= 0)
                    continue;
                TManual225 &z = manualy[i];
                z.VYSKA += h;
                z.VOLMARK = static_cast<std::int16_t>(z.VOLMARK + 1);
                z.Vysky.push_back({d, h});
                continue;
            }
            if (i < 0) {
                manualy.Pridej(NovyZaznamDreviny(zkratka, stupne));
                i = manualy.Count() - 1;
            }
            const double d = std::min(TextNaCislo(slova.value(1), 0), static_cast<double>(stupne.Nejvetsi));
            const auto k = platform::text::roundHalfEvenToInt((d - stupne.Prvni) / stupne.Sirka) + 1;
            TManual225 &z = manualy[i];
            if (k < 1 || k >= static_cast<std::int64_t>(z.TlStupne.size())) {
                ++podStupni;
                continue;
            }
            z.TlStupne[static_cast<std::size_t>(k)].CETNOST += 1;
            z.TlStupne[0].CETNOST += 1;
        }
    }
    if (podStupni > 0)
        varovani << QStringLiteral("Stromů pod nejmenším tloušťkovým stupněm: %1, nezapočítají se.").arg(podStupni);
    return varovani;
}
