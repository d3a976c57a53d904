#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <vector>

class TElement;
struct TKontext;
class TLesniMnozina;
class TObecnyLesniPrvek;
struct TPropInfo;
struct TSeznamyZaloh;

// The checks that compare a stored value with the one the data-entry logic
// derives run that derivation on the loaded unit: what it may change is kept
// before it runs and put back when the check is over, however it ends, so a
// run leaves the unit as it was loaded.

/// What a derivation may change in an element, put back when this goes: the
/// texts of some properties and the colours of their cells, the edited
/// mark, the children (sets a derivation makes are freed again) and, in
/// every set among them, the order, the current element and the name of
/// the element current before it (a derivation may sort a set or walk
/// through it; the sets of cell descriptors move whenever a colour is read).
class TZalohaPrvku
{
public:
    /// Each property kept is found through the run's index of `k`.
    TZalohaPrvku(const TKontext &k, TObecnyLesniPrvek &prvek, std::initializer_list<const char *> vlastnosti = {});
    ~TZalohaPrvku();
    TZalohaPrvku(const TZalohaPrvku &) = delete;
    TZalohaPrvku &operator=(const TZalohaPrvku &) = delete;

private:
    friend struct TSeznamyZaloh;
    struct THodnota
    {
        /// Nil when the class has no such property.
        const TPropInfo *Vlastnost;
        QString Jmeno;
        QString Text;
        qint32 Barva;
    };
    struct TMnozina
    {
        TLesniMnozina *Mnozina;
        /// Its elements: a range of mPrvky.
        size_t Od, Pocet;
        TElement *Aktualni;
        /// The name of the element current before as the set holds it.
        QString StaryPrvek;
        int StaryPrvekOdriznout;
    };
    TObecnyLesniPrvek &mPrvek;
    /// Where the lists below come from and go back to.
    TSeznamyZaloh &mSeznamy;
    std::vector<THodnota> mHodnoty;
    bool mEditovan;
    /// The element's children, then the elements of each set among them:
    /// a backup is made for every storey, in one allocation.
    std::vector<TElement *> mPrvky;
    size_t mPocetDeti;
    std::vector<TMnozina> mMnoziny;
};

/// Writes the action property `akce` of the flat stand row over the unit of
/// the compartment of `k`: the data-entry logic's command on its current
/// elements. The run keeps one row and finds the action through its index.
void ProvedOdvozeni(const TKontext &k, const char *akce);
