#pragma once

#include "programs/Fendol15/prenos/Prenos.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

// Two stand databases made from the sample unit, and what the transfer's
// tests read of them.

/// Calls `Navsteva` for the row of `Hladina` with that ID and every row it
/// holds, parents first, children in the tables' order.
void Projdi(TOvr98 &Modul, THladinaPrenosu Hladina, qint64 Id, const std::function<void(THladinaPrenosu, const platform::data::Table &)> &Navsteva);

/// The item and all it holds, value by value, identifiers and links aside.
QStringList Otisk(TOvr98 &Modul, THladinaPrenosu Hladina, qint64 Id);

/// The IDs of the rows of a level under a parent row, in the table's order.
QList<qint64> Deti(TOvr98 &Modul, THladinaPrenosu Hladina, qint64 Rodic);

QString Oznaceni(TOvr98 &Modul, THladinaPrenosu Hladina, qint64 Id);

/// The bytes of every table of a data folder.
QHash<QString, QByteArray> OtiskTabulek(const QString &Slozka);

/// The counter values of ID.DB.
QHash<QString, qint64> Citace(TOvr98 &Modul);

/// Two stand databases, each a copy of the sample unit, and the clash
/// question answered from a script ("N" once the script is used up; an
/// answer "!" fails the question).
class TDveDatabaze : public ::testing::Test
{
protected:
    void SetUp() override { NoveKopie(); }

    /// Both databases copied anew from the sample.
    void NoveKopie()
    {
        mZdroj.reset();
        mCil.reset();
        mKopieZdroje = std::make_unique<TKopieVzorku>();
        mKopieCile = std::make_unique<TKopieVzorku>();
        mZdroj = std::make_unique<TOvr98>(mKopieZdroje->Data());
        mCil = std::make_unique<TOvr98>(mKopieCile->Data());
        mRadky.clear();
        mVolby.clear();
        mSehratelne.clear();
    }

    std::unique_ptr<TPrenos> Prenasec()
    {
        return std::make_unique<TPrenos>(*mZdroj, *mCil, [this](const QString &Radek, bool Sehratelna, const QString &Volba) {
            mRadky << Radek;
            mVolby << Volba;
            mSehratelne << Sehratelna;
            const TOdpovedStretu odpoved = mOdpovedi.isEmpty() ? TOdpovedStretu{QStringLiteral("N"), {}} : mOdpovedi.takeFirst();
            if (odpoved.Volba == u"!")
                throw std::runtime_error("the question failed");
            return odpoved;
        });
    }

    /// The first source compartment with at least `Dilcu` sub-compartments.
    qint64 Oddeleni(int Dilcu = 1)
    {
        for (const qint64 odd : Deti(*mZdroj, THladinaPrenosu::Oddeleni, 0))
            if (Deti(*mZdroj, THladinaPrenosu::Dilec, odd).size() >= Dilcu)
                return odd;
        ADD_FAILURE() << "the sample has no compartment of " << Dilcu << " sub-compartments";
        return 0;
    }

    /// A mark of the calls of the interaction service so far.
    [[nodiscard]] qsizetype Znacka() const { return mInterakce->records().size(); }
    /// The texts of the calls of these kinds since the mark.
    [[nodiscard]] QStringList TextyOd(qsizetype Znacka,
                                      std::initializer_list<platform::ui::ScriptedInteraction::Kind> Druhy) const
    {
        QStringList texty;
        for (const auto &zaznam : mInterakce->records().mid(Znacka))
            if (std::find(Druhy.begin(), Druhy.end(), zaznam.kind) != Druhy.end())
                texty << zaznam.text;
        return texty;
    }

    /// Deletes the compartment from the target.
    void SmazVCili(qint64 Odd)
    {
        platform::data::Table &odd = mCil->OtevriTabulku(TKomponentaOvr98::TB_ODD);
        ASSERT_TRUE(odd.locate(QStringLiteral("ID"), {Odd}));
        mCil->SmazOddeleni();
    }

    platform::ui::ScopedInteraction mInterakce;
    std::unique_ptr<TKopieVzorku> mKopieZdroje;
    std::unique_ptr<TKopieVzorku> mKopieCile;
    std::unique_ptr<TOvr98> mZdroj;
    std::unique_ptr<TOvr98> mCil;
    QList<TOdpovedStretu> mOdpovedi;
    QStringList mRadky;
    QStringList mVolby;
    QList<bool> mSehratelne;
};

