#include "programs/Fendol15/prenos/RadekVyberu.h"

#include "programs/Fendol15/prenos/tests/DveDatabaze.h"

#include <QRegularExpression>

using platform::data::FieldType;
using platform::data::Table;
using platform::ui::ScriptedInteraction;
using H = THladinaPrenosu;

namespace {

/// A list of one row with these columns and values.
std::unique_ptr<Table> Seznam(const QStringList &Sloupce, const QStringList &Hodnoty)
{
    platform::data::FieldDefs pole;
    for (const QString &sloupec : Sloupce)
        pole.append({sloupec, FieldType::String, 12});
    auto seznam = Table::createInMemory(QStringLiteral("VYBER"), pole);
    seznam->append();
    for (int i = 0; i < Hodnoty.size(); ++i)
        seznam->setValue(i, Hodnoty[i]);
    seznam->post();
    seznam->first();
    return seznam;
}

const QStringList kSloupce{"ODD", "DIL", "POR", "PSK"};

class RadekVyberu : public TDveDatabaze
{
protected:
    /// A source stand with a stand group whose designation has a letter and
    /// with a non-forest plot: the designations down to it, the group's.
    struct TPorostVzorku
    {
        QStringList Cesta; // ODD, DIL, POR as stored
        QString Skupina;
        QString Bezlesi;
        qint64 IdOddeleni = 0;
        qint64 IdSkupiny = 0;
    };

    TPorostVzorku Porost()
    {
        for (const qint64 odd : Deti(*mZdroj, H::Oddeleni, 0))
            for (const qint64 dil : Deti(*mZdroj, H::Dilec, odd))
                for (const qint64 por : Deti(*mZdroj, H::Porost, dil)) {
                    const QList<qint64> bezlesi = Deti(*mZdroj, H::Bezlesi, por);
                    for (const qint64 psk : Deti(*mZdroj, H::Skupina, por)) {
                        const QString skupina = Oznaceni(*mZdroj, H::Skupina, psk);
                        if (bezlesi.isEmpty() || !skupina.contains(QRegularExpression(QStringLiteral("[a-z]"))))
                            continue;
                        return {{Oznaceni(*mZdroj, H::Oddeleni, odd), Oznaceni(*mZdroj, H::Dilec, dil),
                                 Oznaceni(*mZdroj, H::Porost, por)},
                                skupina,
                                Oznaceni(*mZdroj, H::Bezlesi, bezlesi.first()),
                                odd,
                                psk};
                    }
                }
        ADD_FAILURE() << "the sample has no stand with a lettered group and a non-forest plot";
        return {};
    }
};

} // namespace

TEST_F(RadekVyberu, ARowNamingWhatTheSourceLacksIsToldAndLoadsNothing)
{
    const TPorostVzorku p = Porost();
    const QString odd = p.Cesta[0];
    const QString dil = p.Cesta[1];
    const QString por = p.Cesta[2];
    struct Pripad
    {
        QStringList sloupce;
        QStringList hodnoty;
        TVysledekVyberu vysledek;
        QString zprava;
    };
    const Pripad pripady[] = {
        {{"DIL"}, {dil}, TVysledekVyberu::BezSloupceODD, "Z tabulky nelze načítat, chybí sloupec ODD "},
        {{"ODD"}, {"999"}, TVysledekVyberu::ChybiOddeleni, "Oddělní 999 není v načítané databázi."},
        {kSloupce.mid(0, 2), {odd, "z"}, TVysledekVyberu::ChybiDilec, "Dílec " + odd + "z není v načítané databázi."},
        {kSloupce.mid(0, 3), {odd, dil, "z"}, TVysledekVyberu::ChybiPorost,
         "Porost  " + odd + dil + "z není v načítané databázi."},
        {kSloupce, {odd, dil, por, "zz9"}, TVysledekVyberu::ChybiSkupina,
         "Skupina  " + odd + dil + por + "zz9 není v načítané databázi."},
    };
    const QHash<QString, QByteArray> pred = OtiskTabulek(mKopieCile->Data());
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.zprava.toStdString());
        const qsizetype znacka = Znacka();
        EXPECT_EQ(NahrajRadekVyberu(*Prenasec(), *Seznam(c.sloupce, c.hodnoty)), c.vysledek);
        EXPECT_EQ(TextyOd(znacka, {ScriptedInteraction::Kind::Message}), QStringList{c.zprava});
        EXPECT_TRUE(mRadky.isEmpty());
    }
    EXPECT_EQ(OtiskTabulek(mKopieCile->Data()), pred);
}

TEST_F(RadekVyberu, EachColumnOfARowNamesTheItemLoaded)
{
    // The target holds everything already: the first question names the item.
    const TPorostVzorku p = Porost();
    const QString cesta = p.Cesta.join(QString());
    struct Pripad
    {
        int sloupcu;
        QString psk;
        QString otazka;
    };
    const Pripad pripady[] = {
        {1, {}, " Oddelení \"" + p.Cesta[0] + "\" již existuje."},
        {2, {}, " Dílec \"" + p.Cesta[0] + p.Cesta[1] + "\" již existuje."},
        {3, {}, " Porost \"" + cesta + "\" již existuje."},
        {4, p.Skupina, " Skupina \"" + cesta + "  " + p.Skupina.trimmed() + "\" již existuje."},
        // Found only as the designations are normalised: case and blanks.
        {4, p.Skupina.trimmed().toUpper() + u' ', " Skupina \"" + cesta + "  " + p.Skupina.trimmed() + "\" již existuje."},
        // Not a group: the stand's non-forest plot of that designation.
        {4, p.Bezlesi, " Bezlesi \"" + cesta + "  " + p.Bezlesi.trimmed() + "\" již existuje."},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.otazka.toStdString());
        mRadky.clear();
        const QStringList hodnoty = QStringList(p.Cesta) << c.psk;
        EXPECT_EQ(NahrajRadekVyberu(*Prenasec(), *Seznam(kSloupce.mid(0, c.sloupcu), hodnoty.mid(0, c.sloupcu))),
                  TVysledekVyberu::Nahrano);
        ASSERT_FALSE(mRadky.isEmpty());
        EXPECT_EQ(mRadky.first(), c.otazka);
    }
}

TEST_F(RadekVyberu, AGroupMissingInTheTargetComesWithTheParentsItNeeds)
{
    const TPorostVzorku p = Porost();
    SmazVCili(p.IdOddeleni);
    EXPECT_EQ(NahrajRadekVyberu(*Prenasec(), *Seznam(kSloupce, QStringList(p.Cesta) << p.Skupina)),
              TVysledekVyberu::Nahrano);
    EXPECT_TRUE(mRadky.isEmpty());
    auto prenos = Prenasec();
    const std::optional<qint64> odd = prenos->NajdiVCili(H::Oddeleni, 0, p.Cesta[0]);
    ASSERT_TRUE(odd);
    const QList<qint64> dilce = Deti(*mCil, H::Dilec, *odd);
    ASSERT_EQ(dilce.size(), 1);
    const QList<qint64> porosty = Deti(*mCil, H::Porost, dilce.first());
    ASSERT_EQ(porosty.size(), 1);
    const QList<qint64> skupiny = Deti(*mCil, H::Skupina, porosty.first());
    ASSERT_EQ(skupiny.size(), 1);
    EXPECT_EQ(Otisk(*mCil, H::Skupina, skupiny.first()), Otisk(*mZdroj, H::Skupina, p.IdSkupiny));
    EXPECT_TRUE(Deti(*mCil, H::Bezlesi, porosty.first()).isEmpty()); // only the group was asked for
}

TEST_F(RadekVyberu, DeletingATargetRowAsksAndTakesTheParentsItEmpties)
{
    const TPorostVzorku p = Porost();
    SmazVCili(p.IdOddeleni);
    NahrajRadekVyberu(*Prenasec(), *Seznam(kSloupce, QStringList(p.Cesta) << p.Skupina));
    const auto radek = Seznam(kSloupce, QStringList(p.Cesta) << p.Skupina);
    const qsizetype oddeleni = Deti(*mCil, H::Oddeleni, 0).size();

    const qsizetype znacka = Znacka();
    mInterakce->pushYesNo(false);
    EXPECT_FALSE(SmazRadekCile(*Prenasec(), *radek));
    EXPECT_EQ(TextyOd(znacka, {ScriptedInteraction::Kind::YesNo}),
              QStringList{"Mám opravdu smazat skupinu " + p.Cesta.join(u' ') + u' ' + p.Skupina});
    EXPECT_EQ(Deti(*mCil, H::Oddeleni, 0).size(), oddeleni);

    // The only group of the only stand of the only sub-compartment.
    mInterakce->pushYesNo(true);
    EXPECT_TRUE(SmazRadekCile(*Prenasec(), *radek));
    EXPECT_EQ(Deti(*mCil, H::Oddeleni, 0).size(), oddeleni - 1);
    EXPECT_FALSE(Prenasec()->NajdiVCili(H::Oddeleni, 0, p.Cesta[0]));

    // A row the target no longer holds deletes nothing and asks nothing.
    const qsizetype potom = Znacka();
    EXPECT_FALSE(SmazRadekCile(*Prenasec(), *radek));
    EXPECT_TRUE(TextyOd(potom, {ScriptedInteraction::Kind::YesNo}).isEmpty());
}
