#include "forest/model/lesodd/E_LesOddTisk.h"

#include "forest/model/rutiny/LesRutiny.h"

#include "framework/elements/E_ClassBuilder.h"

#include <array>

// ---- the page list ----

NEXOR_IMPLEMENT_CLASS(TSeznamStranek, TNasobny_LongIntMN, "E_LesOdd")

void TSeznamStranek::DeclareProperties(TPropertyBuilder<TSeznamStranek> &p)
{
    using T = TSeznamStranek;
    p.Integer("NaposledTistenaStrana", &T::NaposledTistenaStrana, &T::SetNaposledTistenaStrana);
    p.Boolean("JenVytvoritSeznam", &T::JenVytvoritSeznam, &T::SetJenVytvoritSeznam);
}

const QSet<qint32> &TSeznamStranek::Index()
{
    if (mPocetVIndexu != GetCount()) {
        mIndex.clear();
        for (const TNasobny_LongInt *code : Cisla())
            mIndex.insert(code->CISLO_LongInt());
        mPocetVIndexu = GetCount();
    }
    return mIndex;
}

void TSeznamStranek::NoveCislo(const QString &text)
{
    if (text == QLatin1String("VymazVse")) {
        TNasobny_LongIntMN::NoveCislo(text);
        return;
    }
    const qint32 value = TextNaCislo(text);
    if (Index().contains(value))
        return;
    PridejCislo(value);
    mIndex.insert(value);
    mPocetVIndexu = GetCount();
}

bool TSeznamStranek::ObsahujeCislo(const QString &text)
{
    bool ok = false;
    const QString wanted = text.trimmed();
    const qint32 value = wanted.toInt(&ok);
    return ok && QString::number(value) == wanted && ObsahujeCislo(value);
}

bool TSeznamStranek::ObsahujeCislo(qint32 value)
{
    return Index().contains(value);
}

// ---- nature protection common to a stand ----

namespace {

using TDruhOchrany = TLesniPlosnyPrvek::TDruhOchrany;
using TZaznamOchrany = TLesniPlosnyPrvek::TZaznamOchrany;

enum class TSkupinaOchrany { Velkoplosna, Maloplosna, Natura };

TSkupinaOchrany SkupinaOchrany(TDruhOchrany druh)
{
    switch (druh) {
    case TDruhOchrany::CHKO:
    case TDruhOchrany::NP:
        return TSkupinaOchrany::Velkoplosna;
    case TDruhOchrany::EVL:
    case TDruhOchrany::PO:
        return TSkupinaOchrany::Natura;
    default:
        return TSkupinaOchrany::Maloplosna;
    }
}

/// The entries of the first part of the stand that every other part has
/// too; none for a stand without parts.
QList<TZaznamOchrany> SpolecneZaznamy(TPorost &porost)
{
    QList<TLesniPlosnyPrvek *> parts;
    for (TLesniMnozina *set : std::array<TLesniMnozina *, 3>{porost.PorostniSkupinaMN(), porost.BezlesiMN(),
                                                             porost.JinyPozemekMN()})
        parts += PrvkyMnoziny<TLesniPlosnyPrvek>(set);
    if (parts.isEmpty())
        return {};
    QList<TZaznamOchrany> common = parts.first()->ZaznamyOchrany();
    for (qsizetype i = 1; i < parts.size() && !common.isEmpty(); ++i) {
        QSet<QString> keys;
        for (const TZaznamOchrany &entry : parts[i]->ZaznamyOchrany())
            keys.insert(entry.klic);
        common.removeIf([&keys](const TZaznamOchrany &entry) { return !keys.contains(entry.klic); });
    }
    return common;
}

/// The keys of the entries every part of the stand has.
QSet<QString> SpolecneKlice(TPorost *porost)
{
    QSet<QString> keys;
    if (porost) {
        for (const TZaznamOchrany &entry : SpolecneZaznamy(*porost))
            keys.insert(entry.klic);
    }
    return keys;
}

/// The entries of the group that not every part of its stand has.
QList<TZaznamOchrany> VlastniZaznamy(TPorostniSkupina &skupina)
{
    QList<TZaznamOchrany> own = skupina.ZaznamyOchrany();
    if (own.isEmpty())
        return own;
    const QSet<QString> common = SpolecneKlice(skupina.OwnerPorost());
    own.removeIf([&common](const TZaznamOchrany &entry) { return common.contains(entry.klic); });
    return own;
}

QString Radky(const QList<TZaznamOchrany> &entries, TSkupinaOchrany skupina)
{
    QStringList lines;
    for (const TZaznamOchrany &entry : entries) {
        if (SkupinaOchrany(entry.druh) == skupina)
            lines.append(entry.radek);
    }
    return lines.join(QStringLiteral("@$&"));
}

qint32 NejviceRadku(const QList<TZaznamOchrany> &entries)
{
    std::array<qint32, 3> counts{};
    for (const TZaznamOchrany &entry : entries)
        ++counts[size_t(SkupinaOchrany(entry.druh))];
    return *std::max_element(counts.begin(), counts.end());
}

} // namespace

QString OchranaPrirodyVelkoplosna(TPorost &porost)
{
    return Radky(SpolecneZaznamy(porost), TSkupinaOchrany::Velkoplosna);
}

QString OchranaPrirodyMaloplosna(TPorost &porost)
{
    return Radky(SpolecneZaznamy(porost), TSkupinaOchrany::Maloplosna);
}

QString OchranaPrirodyNatura(TPorost &porost)
{
    return Radky(SpolecneZaznamy(porost), TSkupinaOchrany::Natura);
}

qint32 OchranaPrirodyPocetRadku(TPorost &porost)
{
    return NejviceRadku(SpolecneZaznamy(porost));
}

// ---- nature protection of one stand group ----

QString OchranaPrirodyVlastniVelkoplosna(TPorostniSkupina &skupina)
{
    return Radky(VlastniZaznamy(skupina), TSkupinaOchrany::Velkoplosna);
}

QString OchranaPrirodyVlastniMaloplosna(TPorostniSkupina &skupina)
{
    return Radky(VlastniZaznamy(skupina), TSkupinaOchrany::Maloplosna);
}

QString OchranaPrirodyVlastniNatura(TPorostniSkupina &skupina)
{
    return Radky(VlastniZaznamy(skupina), TSkupinaOchrany::Natura);
}

qint32 OchranaPrirodyVlastniPocetRadku(TPorostniSkupina &skupina)
{
    return NejviceRadku(VlastniZaznamy(skupina));
}
