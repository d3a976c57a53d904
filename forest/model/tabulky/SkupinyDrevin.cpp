#include "forest/model/tabulky/SkupinyDrevin.h"

#include "forest/model/tabulky/Dreviny97.h"
#include "forest/model/tabulky/VestaveneTabulky.h"
#include "platform/text/Rounding.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace {

constexpr int SkupinaMimoTabulky = 14;
constexpr int TridaMimoTabulky = 4;

// The factors keep the digits the stored volumes were computed with.
constexpr double FaktorJehlicnanu = 0.90909;
constexpr double FaktorListnacu = 0.86956;

/// A code as the list holds it, packed into a number: its letters a to z
/// upper-cased and a two-character code padded with a blank; none for a
/// code of another length, which the list has not.
std::optional<quint64> KlicKodu(QStringView Kod)
{
    if (Kod.size() != 2 && Kod.size() != 3)
        return std::nullopt;
    quint64 klic = 0;
    for (qsizetype i = 0; i < 3; ++i) {
        QChar znak = i < Kod.size() ? Kod[i] : QChar(u' ');
        VelkePismeno(znak);
        klic = klic << 16 | znak.unicode();
    }
    return klic;
}

/// Alias codes and their targets; a repeated code keeps its last target.
const QHash<QString, QString> &Aliasy()
{
    static const QHash<QString, QString> aliasy = [] {
        QHash<QString, QString> h;
        for (const TAliasDreviny &a : AliasyDrevin)
            h.insert(QString::fromLatin1(a.Kod), QString::fromLatin1(a.Cil));
        return h;
    }();
    return aliasy;
}

/// Index into KodySkupin by the packed code, so that a look-up makes no
/// text; a repeated code keeps its last entry.
const QHash<quint64, int> &IndexKoduSkupin()
{
    static const QHash<quint64, int> index = [] {
        QHash<quint64, int> h;
        for (int i = 0; i < static_cast<int>(KodySkupin.size()); ++i)
            h.insert(*KlicKodu(QString::fromLatin1(KodySkupin[i].Kod)), i);
        return h;
    }();
    return index;
}

/// The entry of a code, upper-cased and padded as KlicKodu does.
const TKodSkupiny *NajdiKodSkupiny(QStringView Kod)
{
    const std::optional<quint64> klic = KlicKodu(Kod);
    if (!klic)
        return nullptr;
    const auto it = IndexKoduSkupin().constFind(*klic);
    return it == IndexKoduSkupin().cend() ? nullptr : &KodySkupin[*it];
}

/// The K of the decree's site classes; 0 for groups without one.
int KonstantaVyhlasky(int Skupina)
{
    switch (Skupina) {
    case 0:
    case 5:
        return 36;
    case 2:
    case 6:
        return 34;
    case 3:
        return 38;
    case 7:
    case 8:
        return 30;
    case 10:
        return 24;
    case 11:
        return 26;
    case 12:
        return 40;
    case 1:
    case 4:
    case 9:
        return 32;
    default:
        return 0;
    }
}

/// Row 1 to 25 of the site-class table for a group and an age.
int RadekRelativniBonity(int Skupina, int Vek)
{
    const auto trojice = [Vek](int doSedesati, int doOsmdesati, int starsi) {
        return Vek <= 60 ? doSedesati : (Vek <= 80 ? doOsmdesati : starsi);
    };
    const auto dvojice = [Vek](int mez, int mladsi, int starsi) { return Vek <= mez ? mladsi : starsi; };
    switch (Skupina) {
    case 1:
        return trojice(4, 5, 6);
    case 2:
        return dvojice(50, 9, 10);
    case 3:
        return dvojice(50, 7, 8);
    case 4:
        return trojice(14, 15, 16);
    case 5:
        return dvojice(80, 12, 13);
    case 6:
        return 17;
    case 7:
        return 19;
    case 8:
        return 18;
    case 9:
        return 23;
    case 10:
        return dvojice(50, 24, 25);
    case 11:
        return dvojice(50, 21, 22);
    case 12:
        return 11;
    default: // 0, and 13 and 14 count as 0
        return trojice(1, 2, 3);
    }
}

} // namespace

int SkupinaDreviny(const QString &Kod)
{
    const QString hledany = VelkaPismena(Kod.left(3)).remove(u' ');
    const QString cil = Aliasy().value(hledany);
    const TKodSkupiny *zaznam = NajdiKodSkupiny(cil);
    return zaznam ? zaznam->Skupina : SkupinaMimoTabulky;
}

QString KodSkupinyDreviny(int Skupina)
{
    static const char *const Kody[] = {"SM ", "BO ", "MD ", "JD ", "DB ", "BK ", "JS ", "BR ",
                                       "OL ", "TP ", "HB ", "AK ", "DG ", "KR ", "XXX"};
    if (Skupina < 0 || Skupina > SkupinaMimoTabulky)
        return {};
    return QString::fromLatin1(Kody[Skupina]);
}

int SkupinaRustovehoModelu(const QString &Kod)
{
    const TKodSkupiny *zaznam = NajdiKodSkupiny(Kod);
    return zaznam ? zaznam->TridaModelu : TridaMimoTabulky;
}

int SkupinaZRustovehoModelu(int Trida)
{
    switch (Trida) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 5;
    case 3:
        return 4;
    default:
        return SkupinaMimoTabulky;
    }
}

bool JeJehlicnan(const QString &Kod)
{
    const int skupina = SkupinaDreviny(Kod);
    return skupina < 4 || skupina == 12;
}

double FaktorKury(const QString &Kod)
{
    return JeJehlicnan(Kod) ? FaktorJehlicnanu : FaktorListnacu;
}

int ObjemBezKury(int Objem, const QString &Kod)
{
    return platform::text::roundHalfEvenToInt32(Objem * FaktorKury(Kod));
}

int ObjemSKurou(int Objem, const QString &Kod)
{
    return platform::text::roundHalfEvenToInt32(Objem / FaktorKury(Kod));
}

double ObjemBezKuryPresne(const QString &Kod, double Objem)
{
    return Objem * FaktorKury(Kod);
}

double RelBonitaDleVyhlasky(int Skupina, double AbsBonita)
{
    const int k = KonstantaVyhlasky(Skupina);
    if (k == 0)
        return 0.0;
    return std::clamp((k - AbsBonita) / 2.0, 1.0, 9.0);
}

double AbsBonitaDleVyhlasky(int Skupina, double RelBonita)
{
    const int k = KonstantaVyhlasky(Skupina);
    return k == 0 ? 0.0 : k - 2.0 * RelBonita;
}

int RelativniBonita(const QString &Kod, int Vek, int AbsBonita)
{
    int skupina = SkupinaDreviny(Kod);
    if (Kod.trimmed() == u"OS")
        skupina = 7;
    const int sloupec = (AbsBonita - 8) / 2;
    if (sloupec < 1 || sloupec > 16)
        return 0;
    return TabulkaRelativnichBonit[RadekRelativniBonity(skupina, Vek) - 1][sloupec - 1];
}

int CHSzHS(int HS)
{
    return (HS % 1000) / 10;
}

int CilovyHSzHS(int HS)
{
    const int x = CHSzHS(HS);
    return (x == 0 || x == 1) ? x + 1 : x;
}
