#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct TVysledekVyhledu;

/// The names of the three outlook workbooks, for conifers, broadleaves and
/// all species, in that order.
[[nodiscard]] const QStringList &NazvySesitu();

/// Writes the three workbooks of a run into the output folder (created when
/// missing): one sheet per summary ("Celkem" first), a block of seven rows
/// per decade 1 to N with the area, stock, fellings, thinnings and increment
/// by age class. Each file is written whole or not at all; a file that is
/// read-only is left as it is. Throws std::runtime_error
/// "Nepodařilo se uložení do souboru <path>" when a book cannot be written.
/// `stav` receives the status texts ("Výstup do excelu - jehličnaté /  HS   1").
void ZapisSesity(const TVysledekVyhledu &vysledek, const QString &vystup,
                 const std::function<void(const QString &)> &stav = {});
