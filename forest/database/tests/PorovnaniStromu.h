#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TEntity;

// Two element trees compared property by property, for the round trips of
// the stand tables: a saved compartment against the one loaded back.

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
