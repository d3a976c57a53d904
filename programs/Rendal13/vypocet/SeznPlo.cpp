// The area lists of the forest offices and regions.

#include "programs/Rendal13/vypocet/SeznPlo.h"

#include <algorithm>

namespace {

// Sums areas by code, orders the entries by area and joins their names into a fixed number of
// texts. An index returned by addplo holds only until SortPlo reorders the list.
constexpr int kNazvuVTextu = 4;

} // namespace

int TSeznPlo::addplo(const QString &kod, const QString &nazev, double plocha)
{
    auto it = std::find_if(polozky_.begin(), polozky_.end(), [&](const TObPlocha &p) {
        return p.kod.compare(kod, Qt::CaseInsensitive) == 0;
    });
    // A known code keeps the name it was first added with.
    if (it == polozky_.end())
        it = polozky_.insert(polozky_.end(), TObPlocha{kod, nazev, 0});
    it->plocha += plocha;
    return static_cast<int>(it - polozky_.begin());
}

void TSeznPlo::SortPlo()
{
    std::stable_sort(polozky_.begin(), polozky_.end(),
                     [](const TObPlocha &a, const TObPlocha &b) { return a.plocha > b.plocha; });
}

QStringList TextyNazvu(const TSeznPlo &seznam, int pocetTextu)
{
    QStringList texty(pocetTextu);
    const auto &polozky = seznam.polozky();
    const int pocet = std::min(static_cast<int>(polozky.size()), pocetTextu * kNazvuVTextu);
    for (int i = 0; i < pocet; ++i) {
        QString &text = texty[i / kNazvuVTextu];
        text += polozky[static_cast<std::size_t>(i)].nazev.trimmed();
        // The comma depends on the whole list, so a full text followed by further names ends with
        // one.
        if (i + 1 < static_cast<int>(polozky.size()))
            text += QStringLiteral(", ");
    }
    return texty;
}
