#pragma once

#include <QLatin1String>
#include <QList>
#include <QStringView>

/// The entry of a program's menu table by its name (its member Jmeno, the
/// name commands are attached by); nullptr when there is none.
template <class TPolozka> [[nodiscard]] const TPolozka *PolozkaPodleJmena(const QList<TPolozka> &polozky,
                                                                           QStringView jmeno)
{
    for (const TPolozka &polozka : polozky)
        if (jmeno == QLatin1String(polozka.Jmeno))
            return &polozka;
    return nullptr;
}
