#include "forest/model/rutiny/LesRutiny.h"

#include <algorithm>

namespace {

const QChar Mezera = u' ';
constexpr int DelkaKodu = 3;

bool jeCislice(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Applies `uprav` to every part between "/" or "\" and joins the parts by "/".
template<typename Uprav>
QString upravCasti(const QString &text, Uprav uprav)
{
    // A designation of one part, as most are, is not split and joined.
    const auto lomitko = [&text](qsizetype i) { return text.at(i) == u'/' || text.at(i) == u'\\'; };
    qsizetype konec = 0;
    while (konec < text.size() && !lomitko(konec))
        ++konec;
    if (konec == text.size())
        return uprav(text);
    // Split by hand: a designation is set on every row a load reads.
    QString vysledek = uprav(text.left(konec));
    while (konec < text.size()) {
        const qsizetype zacatek = konec + 1;
        konec = zacatek;
        while (konec < text.size() && !lomitko(konec))
            ++konec;
        vysledek += u'/';
        vysledek += uprav(text.mid(zacatek, konec - zacatek));
    }
    return vysledek;
}

} // namespace

void UpravKratkeOznaceni(QString &Text)
{
    Text = Text.toLower();
    // A designation in its form already (" 1 ", "12 ", " 1a") stays as it is,
    // not built anew: a load normalises every one it reads.
    if (Text.size() == 3 && Text.at(1) != Mezera
        && ((Text.at(0) == Mezera && Text.at(2) == Mezera)
            || (Text.at(0) != Mezera && Text.at(2) == Mezera && jeCislice(Text.at(1)))
            || (Text.at(0) == Mezera && Text.at(2) != Mezera && !jeCislice(Text.at(2)))))
        return;
    const QString t = BezMezer(Text);
    if (t.size() == 1)
        Text = Mezera + t + Mezera;
    else if (t.size() == 2)
        Text = jeCislice(t.at(1)) ? t + Mezera : Mezera + t;
}

QString UpraveneKratkeOznaceni(const QString &Text)
{
    QString t = Text;
    UpravKratkeOznaceni(t);
    return t;
}

QString UpravOznaceniPSK(const QString &Text)
{
    return upravCasti(Text, UpraveneKratkeOznaceni);
}

QString UpravCastOznaceniBezNuly(const QString &Text)
{
    QString t = UpraveneKratkeOznaceni(Text);
    if (t.isEmpty())
        return QString(Mezera);
    if (t.startsWith(u'0'))
        t[0] = Mezera;
    return t;
}

QString UpravOznaceniPSKBezNul(const QString &Text)
{
    return upravCasti(Text, UpravCastOznaceniBezNuly);
}

QString DalsiOznaceniPSK(const QString &Text)
{
    QString s = UpravOznaceniPSK(Text);
    if (s.isEmpty())
        return QStringLiteral("a");
    QChar &c = s[s.size() - 1];
    if (c == Mezera)
        c = u'a';
    else if (c >= u'a' && c <= u'y')
        c = QChar(c.unicode() + 1);
    else
        s.append(u'a');
    return s;
}

void UpravKratkyKod(QString &Text)
{
    const QString t = BezMezer(Text);
    if (t.size() == 1 || (t.size() == 2 && !jeCislice(t.at(1))))
        Text = Mezera + t;
    if (Text != QStringLiteral("XXX"))
        Text = Text.toLower();
}

void UpravKratkyKodNa3(QString &Text)
{
    UpravKratkyKod(Text);
    Text = DoplnZprava(Text, DelkaKodu, Mezera);
}

namespace {

/// Whether the abbreviation is in the form UpravZkratkuDreviny gives: capitals
/// (in plain ASCII) without blanks, padded with blanks to three.
bool JeUpravenaZkratka(QStringView Text)
{
    qsizetype delka = Text.size();
    while (delka > 0 && Text.at(delka - 1) == Mezera)
        --delka;
    if (Text.size() != std::max<qsizetype>(delka, DelkaKodu))
        return false;
    return std::all_of(Text.begin(), Text.begin() + delka,
                       [](QChar c) { return c != Mezera && c.unicode() < 128 && !(c >= u'a' && c <= u'z'); });
}

} // namespace

void UpravZkratkuDreviny(QString &Text)
{
    // Every species row a load reads holds one so already.
    if (JeUpravenaZkratka(Text))
        return;
    // Other letters take the full case mapping, which may change the length.
    if (!std::all_of(Text.cbegin(), Text.cend(), [](QChar c) { return c.unicode() < 128; })) {
        Text = DoplnZprava(BezMezer(Text.toUpper()), DelkaKodu, Mezera);
        return;
    }
    // Plain ASCII, as every code a load reads is, is raised and padded in
    // place: one block at most, taken only when the text is shared or short.
    const qsizetype delka = std::max<qsizetype>(Text.size(), DelkaKodu);
    if (!Text.isDetached() || Text.capacity() < delka) {
        QString kopie;
        kopie.reserve(delka);
        kopie.append(Text.constData(), Text.size());
        Text = std::move(kopie);
    }
    QChar *znaky = Text.data();
    qsizetype zapsano = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = znaky[i].unicode();
        if (c != Mezera)
            znaky[zapsano++] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c);
    }
    Text.resize(zapsano);
    Text.resize(std::max<qsizetype>(zapsano, DelkaKodu), Mezera);
}

bool JeKodLT(const QString &Text)
{
    const QString t = BezMezer(Text);
    return t.size() == DelkaKodu && jeCislice(t.at(0)) && t.at(1) >= u'A' && t.at(1) <= u'Z'
           && jeCislice(t.at(2));
}

bool JeCastOznaceniPSK(const QString &Text)
{
    return Text.size() == DelkaKodu && (Text.at(0) == Mezera || jeCislice(Text.at(0))) && jeCislice(Text.at(1))
           && (Text.at(2) == Mezera || (Text.at(2) >= u'a' && Text.at(2) <= u'z'));
}

bool JeOznaceniPSK(const QString &Text)
{
    const QStringList casti = Text.split(u'/');
    return std::all_of(casti.cbegin(), casti.cend(), JeCastOznaceniPSK);
}
