#include "programs/Quarnex15/porovnani/TabulkaRozdilu.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <iterator>

namespace {

using platform::data::FieldDef;
using platform::data::FieldType;

/// A text column of the table and the row's member it holds.
struct TTextovySloupec
{
    const char *Jmeno;
    int Delka;
    QString TRadekRozdilu::*Hodnota;
};

using R = TRadekRozdilu;

/// The text columns in the table's order; Odd, an integer, comes after Poznamka.
constexpr TTextovySloupec Texty[] = {
    {"Poznamka", 250, &R::Poznamka}, {"Dil", 1, &R::Dil},     {"Por", 1, &R::Por},
    {"Ktg", 3, &R::Ktg},             {"ZvlSt", 3, &R::ZvlSt}, {"Skup", 16, &R::Skup},
    {"Etaz", 3, &R::Etaz},           {"drev", 3, &R::drev},   {"Posk", 3, &R::Posk},
    {"Zales", 3, &R::Zales},         {"Bzl", 3, &R::Bzl},     {"Jine", 3, &R::Jine},
    {"Ost", 3, &R::Ost},             {"Vlastnost", 20, &R::Vlastnost},
    {"Hodnota1", 250, &R::Hodnota1}, {"Hodnota2", 250, &R::Hodnota2},
};
static_assert(std::size(Texty) == TTabulkaRozdilu::PocetTextu);

} // namespace

std::unique_ptr<platform::data::Table> VytvorTabulkuRozdilu(platform::data::Database &Databaze)
{
    platform::data::FieldDefs pole;
    for (const TTextovySloupec &s : Texty) {
        pole.append({QString::fromLatin1(s.Jmeno), FieldType::String, s.Delka});
        if (s.Hodnota == &R::Poznamka)
            pole.append({QStringLiteral("Odd"), FieldType::Integer, 4});
    }
    return Databaze.createTable(QStringLiteral("Rozdily.DB"), pole);
}

TTabulkaRozdilu::TTabulkaRozdilu(platform::data::Table &Tabulka) : mTabulka(Tabulka), mOdd(Tabulka.field(u"Odd"))
{
    // The columns found once: a run writes many rows.
    for (size_t i = 0; i < PocetTextu; ++i) {
        const int pole = Tabulka.field(QString::fromLatin1(Texty[i].Jmeno));
        mTexty[i] = {pole, Tabulka.fields()[pole].size};
    }
}

void TTabulkaRozdilu::Pridej(const TRadekRozdilu &Radek)
{
    mTabulka.append();
    for (size_t i = 0; i < PocetTextu; ++i) {
        const QString &hodnota = Radek.*Texty[i].Hodnota;
        // A text longer than its field is cut to it: the row still names the
        // place of the difference.
        if (!hodnota.isEmpty())
            mTabulka.setText(mTexty[i].first, hodnota.left(mTexty[i].second));
    }
    if (Radek.Odd)
        mTabulka.setInteger(mOdd, *Radek.Odd);
    mTabulka.post();
}
