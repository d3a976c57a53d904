#include "forest/database/gis/TabulkaPloch.h"

#include "framework/utils/Conversions.h"
#include "platform/data/DbaseBackend.h"
#include "platform/data/ParadoxBackend.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <numeric>
#include <vector>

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

/// The value as toDouble gives it, read straight for the kinds a table
/// holds: the conversion toDouble goes through costs more than the row.
double Realne(const QVariant &Hodnota)
{
    switch (Hodnota.typeId()) {
    case QMetaType::LongLong:
        return double(Hodnota.value<qint64>());
    case QMetaType::Double:
        return Hodnota.value<double>();
    default:
        return Hodnota.toDouble();
    }
}

/// The value as toString gives it, a stored text taken as it is.
QString TextHodnoty(const QVariant &Hodnota)
{
    return Hodnota.typeId() == QMetaType::QString ? Hodnota.value<QString>() : Hodnota.toString();
}

/// The value in the row, nullptr for a column past its end.
const QVariant *HodnotaRadku(const QVariantList &Radek, int Sloupec)
{
    return Sloupec >= 0 && Sloupec < Radek.size() ? &Radek.at(Sloupec) : nullptr;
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

/// A value of an ordering column as the order compares it, read from its
/// row once: numbers as numbers, else as texts without trailing blanks.
struct TKlic
{
    /// The value in its row, which outlives the ordering.
    const QVariant *Hodnota = nullptr;
    bool Cislo = false;
    double X = 0;
    /// Made only for a value that is no number.
    QString Text;
};

TKlic Klic(const QVariant &Hodnota)
{
    TKlic klic;
    klic.Hodnota = &Hodnota;
    klic.Cislo = JeCislo(Hodnota);
    if (klic.Cislo)
        klic.X = Hodnota.toDouble();
    else
        klic.Text = BezKoncovychMezer(Hodnota.toString());
    return klic;
}

/// Two values of one column: numbers as numbers, else as texts (a number
/// beside a text as its own text).
int Porovnej(const TKlic &a, const TKlic &b)
{
    if (a.Cislo && b.Cislo)
        return a.X < b.X ? -1 : (b.X < a.X ? 1 : 0);
    const auto text = [](const TKlic &k) { return k.Cislo ? BezKoncovychMezer(k.Hodnota->toString()) : k.Text; };
    return text(a).compare(text(b));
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
    const QVariant *hodnota = HodnotaRadku(mRadky.at(Radek), Sloupec);
    if (!hodnota || hodnota->isNull())
        return {};
    if (hodnota->typeId() == QMetaType::Double)
        return QString::number(Realne(*hodnota), 'g', 15);
    return BezKoncovychMezer(TextHodnoty(*hodnota));
}

double TRadkyPloch::CisloTextu(int Radek, int Sloupec) const
{
    const QVariant *hodnota = HodnotaRadku(mRadky.at(Radek), Sloupec);
    if (!hodnota)
        return 0;
    switch (hodnota->typeId()) {
    case QMetaType::Double: {
        // The 15 digits of its text, without the text made and read.
        char cislice[32];
        const std::to_chars_result konec =
            std::to_chars(std::begin(cislice), std::end(cislice), Realne(*hodnota), std::chars_format::general, 15);
        double x = 0;
        std::from_chars(cislice, konec.ptr, x);
        return x;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
        return double(hodnota->toLongLong());
    default:
        return StrToFloatOrZero(Text(Radek, Sloupec));
    }
}

qint64 TRadkyPloch::Cislo(int Radek, int Sloupec, bool &Je) const
{
    const QVariant *hodnota = HodnotaRadku(mRadky.at(Radek), Sloupec);
    Je = false;
    if (!hodnota || hodnota->isNull())
        return 0;
    if (JeCislo(*hodnota)) {
        const double x = Realne(*hodnota);
        Je = x == double(qint64(x));
        return qint64(x);
    }
    return hodnota->toString().trimmed().toLongLong(&Je);
}

TTabulkaPloch::TTabulkaPloch(QString Cesta, QStringList Sloupce, QList<QVariantList> Radky)
    : TRadkyPloch(std::move(Sloupce), std::move(Radky))
    , mCesta(std::move(Cesta))
{
    for (const char *jmeno : {"DILEC", "POROST", "SKUPINA"})
        if (const int s = Sloupec(QString::fromLatin1(jmeno)); s >= 0)
            mSloupcePoradi.append(s);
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
    // The keys of each row are read once, not at every comparison.
    const size_t sloupcu = size_t(mSloupcePoradi.size());
    std::vector<TKlic> klice;
    klice.reserve(size_t(vybrane.size()) * sloupcu);
    const QVariant nic;
    for (int i : vybrane) {
        const QVariantList &radek = Radky().at(i);
        for (int s : mSloupcePoradi)
            klice.push_back(Klic(s < radek.size() ? radek.at(s) : nic));
    }
    std::vector<size_t> pozice(size_t(vybrane.size()));
    std::iota(pozice.begin(), pozice.end(), size_t(0));
    std::stable_sort(pozice.begin(), pozice.end(), [&](size_t a, size_t b) {
        for (size_t s = 0; s < sloupcu; ++s)
            if (const int c = Porovnej(klice[a * sloupcu + s], klice[b * sloupcu + s]); c != 0)
                return c < 0;
        return false;
    });
    QList<QVariantList> radky;
    radky.reserve(vybrane.size());
    for (size_t p : pozice)
        radky.append(Radky().at(vybrane.at(qsizetype(p))));
    return TRadkyPloch(Sloupce(), std::move(radky));
}

bool StejnyText(const TRadkyPloch &Radky, int Radek, int Sloupec, const QString &Hodnota)
{
    return Radky.Text(Radek, Sloupec) == BezKoncovychMezer(Hodnota);
}
