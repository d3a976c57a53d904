#include "forest/model/rutiny/LesRutiny.h"

#include "framework/utils/Conversions.h"

#include <algorithm>

namespace {

const QString Oddelovac = QStringLiteral("@$&");
constexpr qsizetype DelkaRadku135 = 135;

bool jeCislice(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool jePismeno(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

template<typename Keep>
QString ponech(QStringView text, Keep keep)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (keep(c))
            result.append(c);
    }
    return result;
}

template<typename Allowed>
bool jenZnaky(QStringView text, Allowed allowed)
{
    for (const QChar c : text) {
        if (!allowed(c))
            return false;
    }
    return true;
}

} // namespace

QString BezMezer(const QString &Text)
{
    return BezZnaku(Text, u' ');
}

QString BezMezerNeboNula(const QString &Text)
{
    const QString t = BezMezer(Text);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString BezZnaku(const QString &Text, QChar Ch)
{
    // Most texts lack the character: they are shared, not copied.
    if (!Text.isEmpty() && !Text.contains(Ch))
        return Text;
    return ponech(Text, [Ch](QChar c) { return c != Ch; });
}

QString TextNeboPrazdny(const QString &Text)
{
    // The number of the digits is 0 exactly when no digit is 1..9; this way
    // a long run of digits cannot overflow.
    const bool nenulove = std::any_of(Text.cbegin(), Text.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return nenulove ? Text : QString();
}

QString OddelovaceNaMezery(const QString &Text)
{
    return NahradVse(Text, Oddelovac, QStringLiteral("   "));
}

QString OddelovaceNaMezery135(const QString &Text)
{
    QString t = Text;
    if (t.size() > DelkaRadku135) {
        t.truncate(DelkaRadku135);
        if (t.contains(Oddelovac))
            t.truncate(t.lastIndexOf(u'@'));
    }
    return OddelovaceNaMezery(t);
}

QString CisliceNeboNula(const QString &Text)
{
    const QString cislice = ponech(Text, jeCislice);
    return cislice.isEmpty() ? QStringLiteral("0") : cislice;
}

QString VyberCislice(const QString &Text)
{
    return ponech(TrimText(Text), jeCislice);
}

QString VyberCisliceBezNul(const QString &Text)
{
    return ponech(TrimText(Text), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

QString JenPismenaACislice(const QString &Text)
{
    return ponech(Text, [](QChar c) { return jePismeno(c) || jeCislice(c); });
}

QString CisloSCarkou(const QString &Text)
{
    QString result;
    for (const QChar c : TrimText(Text)) {
        if (jeCislice(c) || c == u',' || c == u'-')
            result.append(c);
        else if (c == u'.')
            result.append(u',');
    }
    return result;
}

bool JenPismenaMezeryPomlcky(const QString &Text)
{
    return jenZnaky(TrimText(Text), [](QChar c) { return jePismeno(c) || c == u' ' || c == u'-'; });
}

bool JenCislice(const QString &Text)
{
    const QString t = TrimText(Text);
    return !t.isEmpty() && jenZnaky(t, jeCislice);
}

bool JenCisliceALomitka(const QString &Text)
{
    const QString t = TrimText(Text);
    return !t.isEmpty() && jenZnaky(t, [](QChar c) { return jeCislice(c) || c == u'/'; });
}

QString UberKoncovyZnak(const QString &Text, QChar Ch)
{
    return Text.endsWith(Ch) ? Text.chopped(1) : Text;
}

QString UberKoncoveZnaky(const QString &Text, QChar Ch)
{
    qsizetype end = Text.size();
    while (end > 0 && Text.at(end - 1) == Ch)
        --end;
    return Text.left(end);
}

QString DoplnZleva(const QString &Text, int Length, QChar Ch)
{
    return Text.rightJustified(Length, Ch);
}

QString DoplnZprava(const QString &Text, int Length, QChar Ch)
{
    return Text.leftJustified(Length, Ch);
}

void RozdelPodle(const QString &Text, const QString &Separator, QString &Before, QString &After)
{
    const qsizetype at = Separator.isEmpty() ? -1 : Text.indexOf(Separator);
    if (at < 0) {
        Before = Text;
        After.clear();
        return;
    }
    Before = Text.left(at);
    After = Text.mid(at + Separator.size());
}

QString TextZa(const QString &Text, const QString &Sub)
{
    const qsizetype at = Sub.isEmpty() ? -1 : Text.indexOf(Sub);
    return at < 0 ? Text : Text.mid(at + Sub.size());
}

QString TextZaZnakem(const QString &Text, QChar Ch)
{
    const qsizetype at = Text.indexOf(Ch);
    return at < 0 ? Text : Text.mid(at + 1);
}

QString TextPredZnakem(const QString &Text, QChar Ch)
{
    const qsizetype at = Text.indexOf(Ch);
    return at < 0 ? Text : Text.left(at);
}

QString TextPredPoslednimZnakem(const QString &Text, QChar Ch)
{
    const qsizetype at = Text.lastIndexOf(Ch);
    return at < 0 ? Text : Text.left(at);
}

QString TextZaPoslednimZnakem(const QString &Text, QChar Ch)
{
    const qsizetype at = Text.lastIndexOf(Ch);
    return at < 0 ? Text : Text.mid(at + 1);
}

QString VlozPredPosledniZnak(const QString &Text, QChar Ch, const QString &Insert)
{
    const qsizetype at = Text.lastIndexOf(Ch);
    if (at < 0)
        return Text + Insert;
    return Text.left(at) + Insert + Text.mid(at);
}

QString NahradVse(const QString &Text, const QString &Search, const QString &Replacement)
{
    if (Search.isEmpty())
        return Text;
    QString result = Text;
    result.replace(Search, Replacement);
    return result;
}

QString ZdvojApostrofy(const QString &Text)
{
    return NahradVse(Text, QStringLiteral("'"), QStringLiteral("''"));
}

void RozdelDoSeznamu(QStringList &List, const QString &Text)
{
    List = Text.split(Oddelovac);
}

bool JeVSeznamuZnakem(QChar Sep, const QString &Item, const QString &List)
{
    return (Sep + List + Sep).contains(Sep + Item + Sep);
}

QString BezOpakovani(QChar Sep, const QString &Text)
{
    QStringList polozky;
    for (const QString &kus : UberKoncovyZnak(Text, Sep).split(Sep)) {
        const QString polozka = BezMezer(kus);
        if (!polozka.isEmpty() && !polozky.contains(polozka))
            polozky.append(polozka);
    }
    return polozky.join(Sep);
}

bool JeAno(const QString &Text)
{
    return Text.startsWith(u'A') || Text.startsWith(u'T');
}
