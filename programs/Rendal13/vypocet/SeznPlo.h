#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The areas of the forest offices and of the natural forest regions met by
// the computation, for their work tables and the texts of the title page.

struct TObPlocha
{
    QString kod;
    QString nazev;
    double plocha = 0;
};

class TSeznPlo
{
public:
    /// Adds the area to the entry of the code (case-insensitive), appending
    /// the entry with the name when the code is new; an entry keeps the
    /// name it was created with. Returns the entry's index.
    int addplo(const QString &kod, const QString &nazev, double plocha);

    /// Orders the entries by area, the largest first, so that the title
    /// page names the largest offices; equal areas keep their order.
    void SortPlo();

    void clear() { polozky_.clear(); }
    [[nodiscard]] const std::vector<TObPlocha> &polozky() const { return polozky_; }

private:
    std::vector<TObPlocha> polozky_;
};

/// The names of the entries in list order, trimmed, four to a text, for the
/// given number of texts; each name but the list's last is followed by
/// ", ". Entries beyond the texts appear in none.
[[nodiscard]] QStringList TextyNazvu(const TSeznPlo &seznam, int pocetTextu);
