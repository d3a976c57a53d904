#pragma once

#include <QList>
#include <QString>

// Inside the layout writers: the rows of a result set and their published
// properties read by name.

class TElement;
class TElementClass;
class TLesniMnozina;
struct TPropInfo;

/// A published property of the rows of one class, found once by name.
class TCteniVlastnosti
{
public:
    TCteniVlastnosti(const TElementClass &Trida, const char *Jmeno);
    /// Texts as they are, whole numbers in decimal, real numbers as the
    /// property gives them.
    [[nodiscard]] QString Text(TElement &Radek) const;
    /// Real and whole numbers; 0 for a text.
    [[nodiscard]] double Cislo(TElement &Radek) const;
    /// Whether the property is a real number.
    [[nodiscard]] bool JeRealne() const;

private:
    const TPropInfo *mVlastnost;
};

/// A published property of a forest class, found once by name: the property
/// tables are fixed once the classes are registered.
#define LES_POLE(T, jmeno)                                                                                             \
    ([]() -> const TCteniVlastnosti & {                                                                                \
        static const TCteniVlastnosti p(T::StaticClass(), jmeno);                                                      \
        return p;                                                                                                      \
    }())

/// The rows of the set, in its order.
[[nodiscard]] QList<TElement *> RadkySady(TLesniMnozina &Sada);

/// Row 2 of an area table: "<LHC_KOD> - <LHC_NAZ>" in column 1 and
/// "Platnost: <LHP_OD>-<LHP_DO>" in column 8.
void ZapisRadekCelku(TElement &Lhc);
