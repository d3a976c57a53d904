#pragma once

#include "forest/database/idc/ChybyORA.h"
#include "forest/database/stare/FU_DTB_LES.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class TLHC;
class TOddeleni;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;
class TPoskozeni;
class TElement;
struct TTabulkaIDC;

namespace platform::data {
class RemoteDatabase;
class RemoteInsert;
class RemoteSelect;
} // namespace platform::data

namespace platform::ui {
class Progress;
}

/// One run of writing a unit into the IDC database: the unit row, then its
/// compartments one by one. Every statement is prepared once for the run
/// and bound anew for each row. A row the database refuses is recorded in
/// ChybyORA.TXT and counted, and the run goes on; a failing look-up (the
/// owner or the terrain type) rolls its compartment back and ends the run.
class TZapisIDC
{
public:
    /// Prepares the statements on the connected database; the rows get the
    /// unit's code and variant `Klic`, failed rows go to ChybyORA.TXT in
    /// `SlozkaLogu`. Throws DataError when a table or column is missing.
    TZapisIDC(platform::data::RemoteDatabase &Databaze, const TKlicLHC_IDC &Klic, const QString &SlozkaLogu,
              platform::ui::Progress *Prubeh = nullptr);
    ~TZapisIDC();
    TZapisIDC(const TZapisIDC &) = delete;
    TZapisIDC &operator=(const TZapisIDC &) = delete;

    /// VlozLHC_IDC: the unit row, in the transaction the caller has open, if any.
    void VlozLHC_IDC(TLHC &LHC);
    /// UlozOddeleni_IDC: the compartment with everything below it, committed
    /// at its end. On a failing look-up or commit its rows are rolled back
    /// and DataError names the compartment and the cause; the run has ended.
    void UlozOddeleni_IDC(TOddeleni &Oddeleni);

    /// The statements refused so far.
    [[nodiscard]] int PocetChyb() const { return mPocetChyb; }
    [[nodiscard]] const TChybyORA &Log() const { return mLog; }
    /// What the run ends with: "Operace provedena", "N statements failed,
    /// see <log>", or the failure that ended it.
    [[nodiscard]] QString Zaver() const;

private:
    struct Prikazy;

    /// ProvedSQL_IDC: runs the insert; a refusal is recorded and counted.
    void Proved(platform::data::RemoteInsert &Prikaz, const QVariantList &Hodnoty);
    void UlozPorost(TPorost &Porost, const QVariantList &Klic);
    void UlozPorostniSkupinu(TPorostniSkupina &Skupina, const QVariantList &KlicPorostu);
    void UlozEtaz(TEtaz &Etaz, const QVariantList &KlicSkupiny);
    void UlozDrevinu(TDrevina &Drevina, int Poradi, const QVariantList &KlicEtaze);
    void VlozPoskozeni(TPoskozeni &Poskozeni, int PoradiDreviny, const QVariantList &KlicDreviny);
    /// The values of the element's row: `Klic`, then its columns, those of
    /// the writer's own rule from `Zvlastni`.
    [[nodiscard]] static QVariantList Hodnoty(const TTabulkaIDC &Tabulka, TElement &Prvek, const QVariantList &Klic,
                                              const std::function<QVariant(const QString &)> &Zvlastni);

    platform::data::RemoteDatabase &mDatabaze;
    TKlicLHC_IDC mKlic;
    TChybyORA mLog;
    platform::ui::Progress *mPrubeh;
    std::unique_ptr<Prikazy> mPrikazy;
    int mPocetChyb = 0;
    QString mUkonceni;
};
