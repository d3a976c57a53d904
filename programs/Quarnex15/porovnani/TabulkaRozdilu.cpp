#include "programs/Quarnex15/porovnani/TabulkaRozdilu.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

namespace {

using platform::data::FieldDef;
using platform::data::FieldType;

FieldDef Text(const char *Jmeno, int Delka)
{
    return {QString::fromLatin1(Jmeno), FieldType::String, Delka};
}

} // namespace

std::unique_ptr<platform::data::Table> VytvorTabulkuRozdilu(platform::data::Database &Databaze)
{
    const platform::data::FieldDefs pole{
        Text("Poznamka", 250), {QStringLiteral("Odd"), FieldType::Integer, 4}, Text("Dil", 1), Text("Por", 1),
        Text("Ktg", 3), Text("ZvlSt", 3), Text("Skup", 16), Text("Etaz", 3), Text("drev", 3), Text("Posk", 3),
        Text("Zales", 3), Text("Bzl", 3), Text("Jine", 3), Text("Ost", 3), Text("Vlastnost", 20),
        Text("Hodnota1", 250), Text("Hodnota2", 250),
    };
    return Databaze.createTable(QStringLiteral("Rozdily.DB"), pole);
}

void TTabulkaRozdilu::Pridej(const TRadekRozdilu &Radek)
{
    mTabulka.append();
    // A text longer than its field is cut to it: the row still names the
    // place of the difference.
    const auto text = [this](const char *Pole, const QString &Hodnota) {
        if (Hodnota.isEmpty())
            return;
        const int pole = mTabulka.field(QString::fromLatin1(Pole));
        mTabulka.setValue(pole, Hodnota.left(mTabulka.fields()[pole].size));
    };
    text("Poznamka", Radek.Poznamka);
    if (Radek.Odd)
        mTabulka.setValue(u"Odd", qint64(*Radek.Odd));
    text("Dil", Radek.Dil);
    text("Por", Radek.Por);
    text("Ktg", Radek.Ktg);
    text("ZvlSt", Radek.ZvlSt);
    text("Skup", Radek.Skup);
    text("Etaz", Radek.Etaz);
    text("drev", Radek.drev);
    text("Posk", Radek.Posk);
    text("Zales", Radek.Zales);
    text("Bzl", Radek.Bzl);
    text("Jine", Radek.Jine);
    text("Ost", Radek.Ost);
    text("Vlastnost", Radek.Vlastnost);
    text("Hodnota1", Radek.Hodnota1);
    text("Hodnota2", Radek.Hodnota2);
    mTabulka.post();
}
