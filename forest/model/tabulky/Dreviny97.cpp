#include "forest/model/tabulky/Dreviny97.h"

#include "forest/model/tabulky/ProcentaProbirek.h"
#include "forest/model/tabulky/VestaveneTabulky.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr int CisloMimoTabulku = 83;
constexpr int SkupinaMimoTabulku = 14;

/// Position 0 to 81 in Dreviny97 by the three-character abbreviation; the
/// first of equal entries.
const QHash<QString, int> &IndexDrevin97()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < static_cast<int>(Dreviny97.size()); ++i) {
            const QString zkratka = QString::fromLatin1(Dreviny97[i].Zkratka);
            if (!h.contains(zkratka))
                h.insert(zkratka, i);
        }
        return h;
    }();
    return index;
}

/// Position 0 to 81 of a normalised abbreviation, -1 when it is not listed.
int PoziceDreviny(const QString &Normalizovana)
{
    return IndexDrevin97().value(Normalizovana, -1);
}

/// Position of an abbreviation as NormalizujZkratkuDreviny gives it. A
/// species line holds its code normalised already, and the summaries ask
/// for it line by line: such a code is found without normalising it again.
int PoziceZkratky(const QString &Zkratka)
{
    const int pozice = PoziceDreviny(Zkratka);
    return pozice >= 0 ? pozice : PoziceDreviny(NormalizujZkratkuDreviny(Zkratka));
}

/// Which of the five thinning tables a species group uses; 0 for none.
int CastTabulky(int Skupina, int AbsBonita, QChar PismenoLT)
{
    switch (Skupina) {
    case 0:
    case 3:
    case 12: {
        if (AbsBonita != 0)
            return AbsBonita >= 24 ? 2 : 1;
        static const QString PismenaDruheCasti = QStringLiteral("BDGHLOPQRSTV");
        return PismenaDruheCasti.contains(PismenoLT) ? 2 : 1;
    }
    case 1:
    case 2:
        return 3;
    case 4:
    case 11:
        return 5;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return 4;
    default:
        return 0;
    }
}

bool VRozsazich(int n, std::initializer_list<std::pair<int, int>> Rozsahy)
{
    return std::any_of(Rozsahy.begin(), Rozsahy.end(),
                       [n](const std::pair<int, int> &r) { return n >= r.first && n <= r.second; });
}

/// The percentage of the decree's table part, interpolated by age.
int ProcentoZTabulky(int Cast, const TVstupProcentaTV &Vstup)
{
    const int zakmeneni = std::min(Vstup.Zakmeneni, 10);
    int dekada = Vstup.Vek / 10 - 1;
    int zbytek = Vstup.Vek % 10;
    if (dekada > 9) {
        dekada = 9;
        zbytek = 10;
    } else if (dekada < 1) {
        dekada = 1;
        zbytek = 0;
    }
    const int a = ProcentoProbirkyZTabulky(Cast, zakmeneni, dekada);
    const int b = ProcentoProbirkyZTabulky(Cast, zakmeneni, dekada + 1);
    return platform::text::roundHalfEvenToInt32((a * (10 - zbytek) + b * zbytek) / 10.0);
}

} // namespace

void VelkePismeno(QChar &Znak)
{
    if (Znak >= u'a' && Znak <= u'z')
        Znak = QChar(Znak.unicode() - u'a' + u'A');
}

QString VelkaPismena(const QString &Text)
{
    QString result = Text;
    for (QChar &znak : result)
        VelkePismeno(znak);
    return result;
}

QString NormalizujZkratkuDreviny(const QString &Zkratka)
{
    QString result = VelkaPismena(Zkratka.left(3).remove(u' '));
    if (result.size() == 2)
        result += u' ';
    if (result.size() < 3)
        platform::ui::interaction().message(QStringLiteral("Chybné zadání dřeviny"));
    return result;
}

int IndexDreviny(const QString &Zkratka)
{
    const int pozice = PoziceZkratky(Zkratka);
    return pozice < 0 ? CisloMimoTabulku : pozice + 1;
}

QString ZkratkaDreviny97(int Cislo)
{
    if (Cislo < 1 || Cislo > static_cast<int>(Dreviny97.size()))
        return QString();
    return QString::fromLatin1(Dreviny97[Cislo - 1].Zkratka);
}

int SkupinaDreviny97(const QString &Zkratka)
{
    const int pozice = PoziceZkratky(Zkratka);
    return pozice < 0 ? SkupinaMimoTabulku : Dreviny97[pozice].Skupina;
}

int OpravaPrimesi(int Procento, int CisloDreviny, bool Setrit)
{
    int opravene = Procento;
    if (VRozsazich(CisloDreviny, {{1, 16}, {18, 21}, {23, 25}, {28, 28}, {56, 57}}))
        opravene = Setrit ? Procento / 3 : Procento;
    else if (VRozsazich(CisloDreviny, {{29, 49}, {63, 69}, {71, 72}}))
        opravene = Setrit ? Procento / 2 : Procento;
    else if (VRozsazich(CisloDreviny, {{50, 55}, {59, 62}, {70, 70}, {75, 76}}))
        opravene = Procento * 2;
    return std::min(opravene, 100);
}

int SpoctiProcentoTV(const TVstupProcentaTV &Vstup)
{
    const int cast = CastTabulky(SkupinaDreviny97(Vstup.Zkratka), Vstup.AbsBonita, Vstup.PismenoLT);
    const int procento = cast == 0 ? ProcentoTVBezTabulky : ProcentoZTabulky(cast, Vstup);
    // The mark of a species without a table goes through the correction too:
    // the element model takes it as the percentage it proposes.
    if (procento > 0 && Vstup.Zastoupeni < 25)
        return OpravaPrimesi(procento, IndexDreviny(Vstup.Zkratka), Vstup.SetritHodnotnePrimesi);
    return std::min(procento, 100);
}
