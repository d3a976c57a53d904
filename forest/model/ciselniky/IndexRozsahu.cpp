#include "forest/model/ciselniky/IndexRozsahu.h"

#include "platform/data/Table.h"
#include "platform/data/TableData.h"
#include "platform/data/Values.h"

#include <algorithm>

using platform::data::Table;

TIndexRozsahu::TIndexRozsahu(const Table &table, const QStringList &klicoveSloupce)
    : mData(&table.data()), mZmeny(mData->changeCount()), mRozlozeni(mData->layoutCount()), mPole(table.fields()),
      mPrevedene(size_t(klicoveSloupce.size()))
{
    const std::unique_ptr<Table> kurzor = table.newCursor();
    kurzor->setIndexFieldNames(klicoveSloupce.join(u';') + QStringLiteral(";ID"));
    for (const QString &sloupec : kurzor->indexFieldNames())
        mKlicovaPole.append(kurzor->field(sloupec));
    const platform::data::FieldDef &id = mPole[mKlicovaPole.last()];
    mIdOd = platform::data::coerceValue(id, QStringLiteral("-1"));
    try {
        mIdPo = platform::data::coerceValue(id, QStringLiteral("99999"));
    } catch (const std::exception &) {
        mIdPo = platform::data::coerceValue(id, QStringLiteral("30999"));
    }
    for (kurzor->first(); !kurzor->eof(); kurzor->next()) {
        QVariantList radek = kurzor->values();
        QVariantList klic;
        klic.reserve(mKlicovaPole.size());
        for (const int pole : std::as_const(mKlicovaPole))
            klic.append(radek.value(pole));
        mKlice.push_back(std::move(klic));
        mRadky.push_back(std::move(radek));
    }
}

bool TIndexRozsahu::Aktualni(const Table &table) const
{
    return &table.data() == mData && mData->changeCount() == mZmeny && mData->layoutCount() == mRozlozeni;
}

namespace {

/// Keys kept before they are forgotten: more than the elements of a
/// compartment ask for, little memory for every table.
constexpr qsizetype NalezenychNejvys = 1024;

/// Remembers `hodnota` for `klic`, forgetting everything first when full.
template <typename Klic, typename Hodnota>
typename QHash<Klic, Hodnota>::const_iterator Zapamatuj(QHash<Klic, Hodnota> &pamet, Klic klic, Hodnota hodnota)
{
    if (pamet.size() >= NalezenychNejvys)
        pamet.clear();
    if (pamet.isEmpty())
        pamet.reserve(NalezenychNejvys);
    return pamet.insert(std::move(klic), std::move(hodnota));
}

/// A whole number written as QString::number writes an int: an optional
/// minus, then digits without a leading zero ("-0" is none).
std::optional<int> CeleCislo(QStringView text)
{
    const bool zaporne = text.startsWith(u'-');
    const QStringView cislice = text.mid(zaporne ? 1 : 0);
    if (cislice.isEmpty() || cislice.size() > 9 || (cislice.front() == u'0' && (cislice.size() > 1 || zaporne)))
        return std::nullopt;
    int hodnota = 0;
    for (const QChar znak : cislice) {
        if (znak < u'0' || znak > u'9')
            return std::nullopt;
        hodnota = hodnota * 10 + (znak.unicode() - u'0');
    }
    return zaporne ? -hodnota : hodnota;
}

/// The text in the kind of the field. A whole number's text goes in a number
/// column as its number, the very value its text is read as: every
/// compartment's number is converted for every table, and reading a text
/// as a real number costs ten times more.
QVariant Prevedeny(const platform::data::FieldDef &pole, const QString &text)
{
    if (pole.type == platform::data::FieldType::Integer || pole.type == platform::data::FieldType::Float)
        if (const std::optional<int> cislo = CeleCislo(text))
            return platform::data::coerceValue(pole, QVariant(qint64(*cislo)));
    return platform::data::coerceValue(pole, text);
}

} // namespace

QVariantList TIndexRozsahu::Klic(const QStringList &texty)
{
    QVariantList klic;
    klic.reserve(qsizetype(mPrevedene.size()));
    for (size_t i = 0; i < mPrevedene.size(); ++i) {
        const QString text = texty.value(qsizetype(i));
        auto nalezeny = mPrevedene[i].constFind(text);
        if (nalezeny == mPrevedene[i].cend())
            nalezeny = mPrevedene[i].insert(text, Prevedeny(PoleKlice(i), text));
        klic.append(*nalezeny);
    }
    return klic;
}

int TIndexRozsahu::Porovnej(const QVariantList &klic, const QVariantList &hledany, const QVariant &id) const
{
    const platform::data::TableBackend &backend = mData->backend();
    for (qsizetype i = 0; i < hledany.size(); ++i) {
        if (const int poradi = platform::data::compareValues(klic[i], hledany[i], backend))
            return poradi;
    }
    return platform::data::compareValues(klic.last(), id, backend);
}

TIndexRozsahu::TUsek TIndexRozsahu::Radky(const QVariantList &zacatek, const QVariantList &konec) const
{
    const auto prvni = std::partition_point(mKlice.begin(), mKlice.end(), [&](const QVariantList &klic) {
        return Porovnej(klic, zacatek, mIdOd) < 0;
    });
    const auto za = std::partition_point(prvni, mKlice.end(), [&](const QVariantList &klic) {
        return Porovnej(klic, konec, mIdPo) <= 0;
    });
    return {quint32(prvni - mKlice.begin()), quint32(za - prvni)};
}

std::span<const QVariantList> TIndexRozsahu::Radky(TUsek usek) const
{
    return {mRadky.data() + usek.od, usek.pocet};
}

std::span<const QVariantList> TIndexRozsahu::Rozsah(const QStringList &od, const QStringList &po)
{
    return Radky(Radky(Klic(od), Klic(po)));
}

std::span<const QVariantList> TIndexRozsahu::Rozsah(const QStringList &klic)
{
    TTexty texty{klic};
    auto nalezeny = mNalezene.constFind(texty);
    if (nalezeny == mNalezene.cend()) {
        const QVariantList prevedeny = Klic(klic);
        nalezeny = Zapamatuj(mNalezene, std::move(texty), Radky(prevedeny, prevedeny));
    }
    return Radky(*nalezeny);
}

bool TIndexRozsahu::Preved(size_t i, const QString &text, QVariant &hodnota, bool zapamatovat)
{
    if (const auto nalezeny = mPrevedene[i].constFind(text); nalezeny != mPrevedene[i].cend()) {
        hodnota = *nalezeny;
        return true;
    }
    try {
        hodnota = Prevedeny(PoleKlice(i), text);
    } catch (const std::exception &) {
        return false;
    }
    if (zapamatovat)
        mPrevedene[i].insert(text, hodnota);
    return true;
}

bool TIndexRozsahu::Drzi(size_t i, const QString &text)
{
    // A text column holds every text up to its size: no conversion to keep.
    const platform::data::FieldDef &pole = PoleKlice(i);
    if (pole.type == platform::data::FieldType::Memo)
        return true;
    if (pole.type == platform::data::FieldType::String)
        return pole.size <= 0 || text.size() <= pole.size;
    QVariant hodnota;
    return Preved(i, text, hodnota);
}

bool TIndexRozsahu::MaPrvni(const QVariant &hodnota) const
{
    const platform::data::TableBackend &backend = mData->backend();
    const auto prvni = std::partition_point(mKlice.begin(), mKlice.end(), [&](const QVariantList &klic) {
        return platform::data::compareValues(klic.first(), hodnota, backend) < 0;
    });
    return prvni != mKlice.end() && platform::data::compareValues(prvni->first(), hodnota, backend) == 0;
}

bool TIndexRozsahu::BezPrvni(const QString &text)
{
    if (!mPosledniPrvni || mPosledniPrvni->first != text) {
        QVariant prvni;
        // Not kept: most compartments have no rows, and a key with rows keeps its texts as it is searched.
        mPosledniPrvni.emplace(text, Preved(0, text, prvni, false) && !MaPrvni(prvni));
    }
    return mPosledniPrvni->second;
}

std::optional<TIndexRozsahu::TRetezec> TIndexRozsahu::RetezecBezOddeleni(const QStringList &klic)
{
    const qsizetype sloupcu = qMin(klic.size(), qsizetype(mPrevedene.size()));
    if (sloupcu == 0 || !BezPrvni(klic.first()))
        return std::nullopt;
    TRetezec retezec;
    int drzenych = 1;
    while (drzenych < sloupcu && Drzi(size_t(drzenych), klic[drzenych]))
        ++drzenych;
    // Key j of the chain keeps the texts before klic.size() - j; a blank
    // text every column holds. Mostly every column holds its text: no key fails.
    if (drzenych < sloupcu)
        for (qsizetype j = 0; j < klic.size(); ++j)
            retezec.chyb += qMin(klic.size() - j, sloupcu) > drzenych;
    if (!mNula) {
        mNula.emplace();
        try {
            const std::span<const QVariantList> radky = Rozsah({QStringLiteral("0")});
            mNula->usek = {quint32(radky.data() - mRadky.data()), quint32(radky.size())};
        } catch (const std::exception &) {
            mNula->chyb = 1;
        }
    }
    retezec.usek = mNula->usek;
    retezec.chyb += mNula->chyb;
    return retezec;
}

std::span<const QVariantList> TIndexRozsahu::RozsahRetezce(const QStringList &klic, const std::function<void()> &chyba)
{
    // The elements of a stand ask one after another: their keys differ in the
    // last text, compared first.
    if (!mPosledniRetezec || mPosledniKlic.size() != klic.size() ||
        !std::equal(klic.crbegin(), klic.crend(), mPosledniKlic.crbegin())) {
        // Most elements have no rows in their own compartment: then no key of
        // their chain but the last finds any, which is quicker told than kept.
        const std::optional<TRetezec> bezOddeleni = RetezecBezOddeleni(klic);
        mPosledniRetezec = bezOddeleni ? *bezOddeleni : Retezec(klic, int(klic.size()));
        mPosledniKlic = klic;
    }
    const TRetezec retezec = *mPosledniRetezec;
    for (int i = 0; i < retezec.chyb; ++i)
        chyba();
    return Radky(retezec.usek);
}

TIndexRozsahu::TRetezec TIndexRozsahu::Retezec(const QStringList &klic, int uroven)
{
    TKlicRetezce klicRetezce{{klic}, uroven};
    if (const auto nalezeny = mRetezce.constFind(klicRetezce); nalezeny != mRetezce.cend())
        return *nalezeny;
    TRetezec retezec;
    try {
        // The key's own rows are not kept apart: the chain keeps what it found.
        const QVariantList prevedeny = Klic(klic);
        if (const TUsek usek = Radky(prevedeny, prevedeny); usek.pocet > 0)
            retezec.usek = usek;
    } catch (const std::exception &) {
        ++retezec.chyb;
    }
    if (retezec.usek.pocet == 0 && uroven > 0) {
        // The rest of the chain, kept for every element that shares it.
        QStringList sirsi = klic;
        if (uroven > 1)
            sirsi[uroven - 1].clear();
        else
            sirsi[0] = QStringLiteral("0");
        const TRetezec zbytek = Retezec(sirsi, uroven - 1);
        retezec.usek = zbytek.usek;
        retezec.chyb += zbytek.chyb;
    }
    (void)Zapamatuj(mRetezce, std::move(klicRetezce), retezec);
    return retezec;
}
