#pragma once

#include "forest/model/obec/ELesObec.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/vypocty/RadkyPodleKlice.h"
#include "forest/unit/vypocty/SkladanyKlic.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

// The summary sets of the print program's computation: one row class and one
// set class per summary. The unit hands every compartment to every set whose
// compute flag is on, then asks each set to write its result table into the
// folder "vypocty" of the data folder.

namespace platform::data {
class Database;
}
namespace platform::ui {
class Progress;
}
class TOddeleni;
class TPodkladyOddeleni;

/// The kind of a result-table field: text of a length, whole number, real
/// number, and a real number holding its value rounded to a whole number
/// (halves to the even one).
enum class TDruhPole { A, I, F, FCele };

/// One field of a result table and the row property that fills it.
struct TPoleVysledku
{
    const char *Jmeno;
    TDruhPole Druh;
    /// Characters of a text field; a longer text is cut to it.
    int Delka;
    /// The row property; PoradiRadku for the row's position in the set.
    const char *Vlastnost;
    /// Whether the row fills the field; a field it does not fill is left
    /// blank. Every row fills it when nil.
    bool (*Vyplnit)(TElement &radek) = nullptr;
};

/// The value of a field that numbers the rows: each row's position in the
/// set counted from 0, so that rows alike in every other key field stay
/// apart.
inline constexpr const char *PoradiRadku = nullptr;

/// How a set writes its result table.
struct TTabulkaVysledku
{
    explicit TTabulkaVysledku(std::vector<TPoleVysledku> pole, int klicovaPole = 0,
                              std::function<bool(TElement &)> zapsat = {},
                              std::function<QString(TElement &)> popisek = {},
                              std::function<QList<QVariantList>(TElement &)> zaznamy = {})
        : Pole(std::move(pole))
        , KlicovaPole(klicovaPole)
        , Zapsat(std::move(zapsat))
        , Popisek(std::move(popisek))
        , Zaznamy(std::move(zaznamy))
    {
    }

    /// The fields in the order of the table.
    std::vector<TPoleVysledku> Pole;
    /// The leading fields that form the primary index; 0 for none.
    int KlicovaPole;
    /// The rows written; all of them when empty.
    std::function<bool(TElement &)> Zapsat;
    /// The progress text after "Vkládám "; the row's Name when empty.
    std::function<QString(TElement &)> Popisek;
    /// The records of a row that stands for several records, or for none,
    /// each holding a value per field; when empty a row is one record whose
    /// fields are read from the row's properties.
    std::function<QList<QVariantList>(TElement &)> Zaznamy;
    /// Whether the writer reports "Indexuju" for a table with a key.
    bool HlasitIndexovani = true;
};

/// The base of the result sets: the compute flag, the compartment handed
/// over, the row found or made by its key, and the one writer that every
/// set drives with its table description.
class TVysledkovaMnozina : public TLesniMnozina
{
    NEXOR_CLASS(TVysledkovaMnozina)
public:
    TVysledkovaMnozina();
    /// A set of rows of `tridaRadku` named with `predpona`.
    TVysledkovaMnozina(const TElementClass &tridaRadku, const QString &predpona);
    ~TVysledkovaMnozina() override;

    /// While false, ZpracujOddeleni and UlozDoTabulky do nothing.
    [[nodiscard]] bool ProvadetVypocet() const { return mProvadetVypocet; }
    void SetProvadetVypocet(bool value) { mProvadetVypocet = value; }
    /// The compartment to add next; not owned.
    [[nodiscard]] TOddeleni *AktualniOddeleni() const;
    void SetAktualniOddeleni(TOddeleni *oddeleni);
    /// The compartment inputs this set reads: the sets of one pass share
    /// one, so that each compartment is read once for all of them. A set
    /// given none reads the compartment anew on every call.
    void SdilejPodklady(std::shared_ptr<TPodkladyOddeleni> podklady);

    /// Adds AktualniOddeleni to the rows, showing the visited elements in
    /// `prubeh` where the set does so.
    void ZpracujOddeleni(platform::ui::Progress *prubeh = nullptr);
    /// Replaces the table `soubor` of `vypocty` by one holding the rows; one
    /// not there yet is written straight into its place (the pass writes
    /// into a folder of new tables that nothing opens before it moves them).
    /// Engine errors are not caught: they end the computation, the old table
    /// stays as it was and nothing of a new one stays.
    void UlozDoTabulky(platform::data::Database &vypocty, const QString &soubor,
                       platform::ui::Progress *prubeh = nullptr);

    // An append enters the row by its key; any other change of the children
    // drops the rows by key until the next search.
    void SetNextElement(TElement *element) override;
    void InsertElement(int index, TElement *element) override;
    void PutElement(int index, TElement *element) override;
    void SetElementToRemove(TElement *element) override;
    void RemoveElementAt(int index) override;
    void FreeElement(TElement *element) override;
    void FreeElementAt(int index) override;
    void FreeAll() override;
    void ChildRenamed(TElement &child, const QString &oldName) override;
    void PridejPomocneDite(TElement *child) override;

protected:
    /// Adds the compartment read into `podklady`.
    virtual void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) = 0;
    [[nodiscard]] virtual const TTabulkaVysledku &Tabulka() const = 0;
    /// Called by UlozDoTabulky before the rows are read (a set that sorts them).
    virtual void PripravKZapisu() {}

    /// The row named with the prefix, a blank and `klic` (letter case
    /// ignored, the first one winning), appended empty when there is none.
    /// The row found last becomes the current row once the compartment is
    /// added.
    TElement &Radek(QStringView klic);
    template <class R> R &Radek(QStringView klic) { return static_cast<R &>(Radek(klic)); }
    /// The same row, or nil: nothing is created.
    TElement *NajdiRadek(QStringView klic);
    /// A new row named with the prefix, a blank and `klic`, appended at the
    /// end whatever rows the set holds (the list sets); it becomes the
    /// current row.
    TElement &NovyRadek(QStringView klic);
    template <class R> R &NovyRadek(QStringView klic) { return static_cast<R &>(NovyRadek(klic)); }
    /// The set's key buffer emptied for the next key: the key a row is
    /// looked up by is put together in it without a text of its own.
    TSkladanyKlic &Klic() { return mKlic.Zacni(); }
    /// The rows of the set's row class, in order.
    template <class R> QList<R *> Radky() { return PrvkyMnoziny<R>(this); }

private:
    bool mProvadetVypocet = false;
    TWeakElement mAktualniOddeleni;
    std::shared_ptr<TPodkladyOddeleni> mPodklady;
    /// The rows by key, so that a search neither builds the set's name
    /// index nor makes the full name.
    TRadkyPodleKlice mRadkyPodleKlice;
    /// The row found last while a compartment is added.
    TElement *mPosledniRadek = nullptr;
    bool mHledano = false;
    TSkladanyKlic mKlic;
};

/// Shows the text `text()` in the progress report and lets window events
/// run; without a report the text is not even made.
template <class F> void UkazPrubeh(platform::ui::Progress *prubeh, F text)
{
    ZobrazPrubeh(prubeh ? QString(text()) : QString(), prubeh);
}

/// Registers the classes of the summary sets and their rows.
void RegisterLesVypocClasses();
