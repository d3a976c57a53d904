/*
 * Translates codes of a forest unit into names by single-row selections, with two caches in front
 * of the database. The public look-ups only choose table, key columns and result column. Those of
 * the unit's own lists go through HledejVJednotce, which puts the unit's identifier in front of
 * the key; cadastral areas go straight to Hledej.
 */
#include "forest/database/zir/CiselnikyZIR.h"

#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"

namespace {

const QString LHC_ID = QStringLiteral("LHC_ID");
const QString KOD = QStringLiteral("KOD");
const QString POPIS = QStringLiteral("POPIS");

QString Pomlckami(const QString &Kod)
{
    return u'-' + Kod + u'-';
}

} // namespace

TCiselnikyZIR::TCiselnikyZIR(platform::data::RemoteDatabase &Databaze)
    : mDatabaze(Databaze)
{
}

TCiselnikyZIR::~TCiselnikyZIR() = default;

QString TCiselnikyZIR::JmenoOLH(const QString &Kod)
{
    return HledejVJednotce(QStringLiteral("C_054"), {KOD}, {Kod}, QStringLiteral("JMENO"), Kod);
}

QString TCiselnikyZIR::NazevMajitele(const QString &MAJ_KOD, const QString &MAJ_DRUH)
{
    return HledejVJednotce(QStringLiteral("C_MAJ"), {QStringLiteral("MAJ_KOD"), QStringLiteral("MAJ_DRUH")},
                           {MAJ_KOD, MAJ_DRUH}, QStringLiteral("MAJ_NAZ"), MAJ_KOD);
}

QString TCiselnikyZIR::PopisOrgUrovne(const QString &Uroven, const QString &Kod)
{
    // The values follow the order of the columns, code before level, not that of the parameters.
    return HledejVJednotce(QStringLiteral("C_ORG_UR"), {KOD, QStringLiteral("PORADI")}, {Kod, Uroven}, POPIS, Kod);
}

QString TCiselnikyZIR::PopisKatastru(const QString &Klic)
{
    return Hledej(QStringLiteral("C_KU"), {KOD}, {Klic}, POPIS, Klic);
}

QString TCiselnikyZIR::HledejVJednotce(const QString &Tabulka, const QStringList &Sloupce, QVariantList Hodnoty,
                                       const QString &Vysledek, const QString &Kod)
{
    // The identifier is a number: as a number it compares with a numeric
    // column of any database, and nothing matches no unit.
    bool cislo = false;
    const qint64 id = mLhcIdZIR.trimmed().toLongLong(&cislo);
    // This answer is not cached, so the same code is looked up properly once the identifier is
    // set.
    if (!cislo)
        return Pomlckami(Kod);
    Hodnoty.prepend(id);
    return Hledej(Tabulka, QStringList{LHC_ID} + Sloupce, Hodnoty, Vysledek, Kod);
}

QString TCiselnikyZIR::Hledej(const QString &Tabulka, const QStringList &Sloupce, const QVariantList &Hodnoty,
                              const QString &Vysledek, const QString &Kod)
{
    // The separator keeps "1","23" apart from "12","3". The unit's identifier is among the values,
    // so a change of unit cannot return another unit's name.
    QStringList klic{Tabulka};
    for (const QVariant &hodnota : Hodnoty)
        klic.append(hodnota.toString());
    const QString vKlici = klic.join(QChar(0x1f));
    if (const auto znama = mOdpovedi.constFind(vKlici); znama != mOdpovedi.cend())
        return *znama;

    // Keyed by table alone: a table must be asked with the same columns every time.
    std::unique_ptr<platform::data::RemoteSelect> &vyber = mVybery[Tabulka];
    if (!vyber)
        vyber = mDatabaze.prepareSelect(Tabulka, Sloupce);
    const auto radky = vyber->rows(Hodnoty);
    radky->first();
    const QString odpoved = radky->eof() ? Pomlckami(Kod) : radky->asString(Vysledek);
    mOdpovedi.insert(vKlici, odpoved);
    return odpoved;
}
