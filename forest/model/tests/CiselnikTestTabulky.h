#pragma once

#include "forest/model/ciselniky/Ciselnik.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Table.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>
#include <utility>
#include <vector>

// Small code-list tables for the tests, written in code.

/// A text field of width 20 ("S:") or a whole-number field ("I:") by name.
[[nodiscard]] platform::data::FieldDefs Pole(const QStringList &popisy);

/// Writes a Paradox table into `folder`, keyed on its first `keyFields` fields.
void ZapisParadox(const QString &folder, const QString &file, const platform::data::FieldDefs &fields,
                  const QList<QVariantList> &rows, int keyFields = 1);

/// The look-up markers in printed texts ("*zz1*" without the table, "*zz2*"
/// a code the table lacks, "*zz3*" a failed look-up), each with its key and
/// once. A code the data leave empty or 0 (200000 as a district: office 0)
/// is in no table; its "*zz2*" is the data's, not the look-up's, and left out.
[[nodiscard]] QStringList ZnackyCiselniku(const QStringList &texty);

/// An in-memory table with those rows, keyed on its first `keyFields` fields.
[[nodiscard]] std::unique_ptr<platform::data::Table> PametovaTabulka(const platform::data::FieldDefs &fields,
                                                                   const QList<QVariantList> &rows, int keyFields);

/// A code-list holder put under `vlastnik` on first use, reading files from
/// an empty folder of its own, and the in-memory tables bound to it: they
/// are unbound before they go. Declare it after the unit that owns the holder.
class TTestovaciCiselnik
{
public:
    explicit TTestovaciCiselnik(TEntity &vlastnik) : mVlastnik(vlastnik) {}
    ~TTestovaciCiselnik();
    TTestovaciCiselnik(const TTestovaciCiselnik &) = delete;
    TTestovaciCiselnik &operator=(const TTestovaciCiselnik &) = delete;

    /// Makes the holder when there is none yet.
    tciselnik &Ciselnik();
    /// Binds the table in place of any earlier one for the rest of the test.
    void Tabulka(TCiselnikTab tab, std::unique_ptr<platform::data::Table> table);

private:
    TEntity &mVlastnik;
    QTemporaryDir mPrazdna;
    tciselnik *mCiselnik = nullptr;
    std::vector<std::pair<TCiselnikTab, std::unique_ptr<platform::data::Table>>> mTabulky;
};

class TCiselNexor;
class TCisHs;
class TObecnyLesniPrvek;

/// A code-list container put under the unit (or another element) as a helper child.
TCiselNexor &PridejCiselNexor(TObecnyLesniPrvek &vlastnik);
/// A management-set row of the container with its rotation, regeneration
/// period and management kind.
TCisHs &PridejHS(TCiselNexor &nexor, qint32 cislo, qint32 obmyti, qint32 obnDoba, qint32 hospZp);

/// Records the protocol texts (message 8) posted while it lives, in place of
/// a world; the previous delivery comes back when it goes.
class TTestovaciProtokol : public TMessageDispatcher
{
public:
    TTestovaciProtokol();
    ~TTestovaciProtokol() override;
    TTestovaciProtokol(const TTestovaciProtokol &) = delete;
    TTestovaciProtokol &operator=(const TTestovaciProtokol &) = delete;

    void Post(TNexorMessage *message) override;
    void Send(TNexorMessage *message) override { Post(message); }
    [[nodiscard]] const QStringList &Texty() const { return mTexty; }

private:
    TMessageDispatcher *mPredchozi;
    QStringList mTexty;
};
