#include "forest/database/gis/TabulkaPloch.h"

#include "platform/data/DbaseBackend.h"
#include "platform/data/ParadoxBackend.h"

#include <algorithm>

namespace {

bool JeCislo(const QVariant &Hodnota)
{
    switch (Hodnota.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QString BezKoncovychMezer(QString Text)
{
    qsizetype konec = Text.size();
    while (konec > 0 && Text.at(konec - 1) == u' ')
        --konec;
    Text.truncate(konec);
    return Text;
}

std::unique_ptr<platform::data::TableBackend> Backend(const QString &Cesta)
{
    if (Cesta.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
        return std::make_unique<platform::data::ParadoxBackend>(
            Cesta, QStringLiteral("Tabulka výměr z GIS se jen čte."), QStringList());
    return std::make_unique<platform::data::DbaseBackend>(Cesta, false);
}

/// Orders two values of one column: numbers as numbers, else as texts.
int Porovnej(const QVariant &a, const QVariant &b)
{
    if (JeCislo(a) && JeCislo(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return BezKoncovychMezer(a.toString()).compare(BezKoncovychMezer(b.toString()));
}

} // namespace

TRadkyPloch::TRadkyPloch(QStringList Sloupce, QList<QVariantList> Radky)
    : mSloupce(std::move(Sloupce))
    , mRadky(std::move(Radky))
{
}

int TRadkyPloch::Sloupec(const QString &Jmeno) const
{
    for (int i = 0; i < mSloupce.size(); ++i)
        if (mSloupce.at(i).compare(Jmeno, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TRadkyPloch::Text(int Radek, int Sloupec) const
{
    const QVariant hodnota = mRadky.at(Radek).value(Sloupec);
    if (hodnota.isNull())
        return {};
    if (hodnota.typeId() == QMetaType::Double)
        return QString::number(hodnota.toDouble(), 'g', 15);
    return BezKoncovychMezer(hodnota.toString());
}

qint64 TRadkyPloch::Cislo(int Radek, int Sloupec, bool &Je) const
{
    const QVariant hodnota = mRadky.at(Radek).value(Sloupec);
    Je = false;
    if (hodnota.isNull())
        return 0;
    if (JeCislo(hodnota)) {
        const double x = hodnota.toDouble();
        Je = x == double(qint64(x));
        return qint64(x);
    }
    return hodnota.toString().trimmed().toLongLong(&Je);
}

TTabulkaPloch::TTabulkaPloch(QString Cesta, QStringList Sloupce, QList<QVariantList> Radky)
    : TRadkyPloch(std::move(Sloupce), std::move(Radky))
    , mCesta(std::move(Cesta))
{
    const int oddeleni = Sloupec(QStringLiteral("ODDELENI"));
    if (oddeleni < 0)
        return;
    for (int i = 0; i < PocetRadku(); ++i) {
        bool je = false;
        const qint64 odd = Cislo(i, oddeleni, je);
        if (je)
            mOddeleni[odd].append(i);
    }
}

std::shared_ptr<const TTabulkaPloch> TTabulkaPloch::Nacti(const QString &Cesta)
{
    const std::unique_ptr<platform::data::TableBackend> tabulka = Backend(Cesta);
    QStringList sloupce;
    for (const platform::data::FieldDef &pole : tabulka->fields())
        sloupce.append(pole.name);
    QList<QVariantList> radky;
    radky.reserve(tabulka->slotCount());
    for (int i = 0; i < tabulka->slotCount(); ++i)
        if (!tabulka->isDeleted(i))
            radky.append(tabulka->row(i));
    return std::shared_ptr<const TTabulkaPloch>(new TTabulkaPloch(Cesta, std::move(sloupce), std::move(radky)));
}

TRadkyPloch TTabulkaPloch::Vyber(const TPodminka &Podminka, const qint64 *Odd) const
{
    QList<int> vybrane;
    const auto zvaz = [&](int i) {
        if (!Podminka || Podminka(*this, i))
            vybrane.append(i);
    };
    if (Odd) {
        for (int i : mOddeleni.value(*Odd))
            zvaz(i);
    } else {
        for (int i = 0; i < PocetRadku(); ++i)
            zvaz(i);
    }
    QList<int> poradi;
    for (const char *jmeno : {"DILEC", "POROST", "SKUPINA"})
        if (const int s = Sloupec(QString::fromLatin1(jmeno)); s >= 0)
            poradi.append(s);
    std::stable_sort(vybrane.begin(), vybrane.end(), [&](int a, int b) {
        for (int s : poradi)
            if (const int c = Porovnej(Radky().at(a).value(s), Radky().at(b).value(s)); c != 0)
                return c < 0;
        return false;
    });
    QList<QVariantList> radky;
    radky.reserve(vybrane.size());
    for (int i : vybrane)
        radky.append(Radky().at(i));
    return TRadkyPloch(Sloupce(), std::move(radky));
}

bool StejnyText(const TRadkyPloch &Radky, int Radek, int Sloupec, const QString &Hodnota)
{
    return Radky.Text(Radek, Sloupec) == BezKoncovychMezer(Hodnota);
}
