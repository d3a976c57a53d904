#include "forest/model/lesodd/E_LesOddTisk.h"

#include "forest/model/rutiny/LesRutiny.h"

#include "framework/E_ClassBuilder.h"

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

QStringList Radky(TPorost &porost, TSkupinaOchrany skupina)
{
    QStringList lines;
    for (const TZaznamOchrany &entry : SpolecneZaznamy(porost)) {
        if (SkupinaOchrany(entry.druh) == skupina)
            lines.append(entry.radek);
    }
    return lines;
}

const QString KonecRadku = QStringLiteral("@$&");

} // namespace

QString OchranaPrirodyVelkoplosna(TPorost &porost)
{
    return Radky(porost, TSkupinaOchrany::Velkoplosna).join(KonecRadku);
}

QString OchranaPrirodyMaloplosna(TPorost &porost)
{
    return Radky(porost, TSkupinaOchrany::Maloplosna).join(KonecRadku);
}

QString OchranaPrirodyNatura(TPorost &porost)
{
    return Radky(porost, TSkupinaOchrany::Natura).join(KonecRadku);
}

qint32 OchranaPrirodyPocetRadku(TPorost &porost)
{
    std::array<qint32, 3> counts{};
    for (const TZaznamOchrany &entry : SpolecneZaznamy(porost))
        ++counts[size_t(SkupinaOchrany(entry.druh))];
    return *std::max_element(counts.begin(), counts.end());
}
