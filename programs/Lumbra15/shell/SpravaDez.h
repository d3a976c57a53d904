#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TCiselNexor;
class TLesniCelek;
class TLHC;

// What the management-set editor's main window does, without the window:
// the start-up of its first showing, the caption, the description, the
// check, the import of DEZ.POM, the repair steps of a removed management
// set, the sorting and the save of its closing. The window shows it; tests
// call it directly.

/// The caption: "Lumbra 20" and the two-digit major number of the file
/// version, or the last of the customer editions of the header that is set,
/// then one blank and the management-set folder.
[[nodiscard]] QString TitulekLumbry(const QString &verzeSouboru, TLHC &lhc, const QString &slozkaDez);

/// The description's first lines while the folder has no PopisDEZ.TXT.
[[nodiscard]] QStringList VychoziPopisDez();

class TSpravaDez
{
public:
    TSpravaDez();
    ~TSpravaDez();
    TSpravaDez(const TSpravaDez &) = delete;
    TSpravaDez &operator=(const TSpravaDez &) = delete;

    /// The start-up of the first showing: the unit of the data folder that
    /// vqv.ini names, the five management-set tables from their stored files
    /// when the folder has HsDez.Nex (with warnings), the description from
    /// PopisDEZ.TXT when it exists, and the caption. Throws the module's
    /// errors (EUkonceniAplikace when the choice of the folder was cancelled).
    void NactiCelek(const QString &verzeSouboru);
    [[nodiscard]] bool JeNacten() const { return mCelek != nullptr; }
    /// The unit and its code-list container; valid once NactiCelek succeeded.
    [[nodiscard]] TLesniCelek &Celek() const { return *mCelek; }
    [[nodiscard]] TCiselNexor &Nexor() const;
    /// The management-set folder.
    [[nodiscard]] QString SlozkaDez() const;
    [[nodiscard]] const QString &Titulek() const { return mTitulek; }

    [[nodiscard]] const QStringList &Popis() const { return mPopis; }
    void SetPopis(const QStringList &popis) { mPopis = popis; }

    /// Categories and special statuses matched together (else apart).
    [[nodiscard]] bool Dohromady() const;
    void SetDohromady(bool dohromady);

    /// "Proveď kontrolu": the check, each finding a message.
    void Kontroluj();
    /// What goes before the management set numbered `cislo` is removed: its
    /// number cleared from the overview and the empty first columns filled.
    void PredOdebranimHS(qint32 cislo);
    /// "Setřid rádky": the overview and the species rows by their numbers.
    void SeradRadky();
    /// "Načti z původního textového DEZ.POM": the tables of the folder's
    /// DEZ.POM and the management sets of TAB_HS; a file that cannot be read
    /// is reported and changes nothing. Whether it was read.
    bool NactiPOM();

    /// The save of the closing: the window's steps (its grids' cells into
    /// the elements, labelled "1" on), the stored files, the check, the
    /// stored files again, the description, DEZ.POM, DEZ.TXT and TAB_HS,
    /// then "Ulozeno do číselníku tab_HS.". The first error ends it with
    /// "Pozor DEZ není uložen správně. Chyba:" and the label of the last step
    /// done, and the error's text under it. Whether everything was saved.
    bool Uloz(const QList<std::function<void()>> &krokyOkna);

private:
    void UlozPopis() const;

    std::unique_ptr<TLesniCelek> mCelek;
    QStringList mPopis = VychoziPopisDez();
    QString mTitulek;
};
