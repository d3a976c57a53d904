#pragma once

#include "forest/model/obec/ELesObec.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// Element trees in the round trips of the stand tables: built, and a saved
// compartment compared property by property with the one loaded back.

/// A new element of the set under that name.
template <class E> E &Novy(TLesniMnozina *Mnozina, const QString &Jmeno)
{
    Mnozina->SetNovyPrvek(Jmeno);
    return *static_cast<E *>(Mnozina->AktualniPrvek());
}

/// Texts as one text, so that a failed comparison shows them.
inline std::string S(const QStringList &Texty)
{
    return Texty.join(u'\n').toStdString();
}

struct TPorovnaniStromu
{
    /// Whether the marks of a stored row (RId, Vazba) count too.
    bool Znacky = true;
    /// The properties that count, by the element and the property's name;
    /// without it every stored published property does.
    std::function<bool(TEntity &, const QString &)> Vlastnost;
    /// The sets that count, by name; without it every set does.
    std::function<bool(const QString &)> Mnozina;
};

/// The differences of two trees as lines "path.property: a / b": the
/// properties, the marks, and the children of their sets in order (the
/// property descriptors apart); a set of another size is a difference too.
void Porovnej(TEntity &A, TEntity &B, const QString &Cesta, QStringList &Rozdily,
              const TPorovnaniStromu &Jak = {});
