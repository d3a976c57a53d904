#pragma once

#include <memory>

class QTableView;

namespace platform::data {
class Table;
class TableModel;
} // namespace platform::data

/// A grid showing a table through a cursor of its own, so that painting
/// does not move the table; it stands on the table's current row, and a row
/// chosen in it becomes the table's current row.
class TMrizkaTabulky
{
public:
    explicit TMrizkaTabulky(QTableView &Mrizka);
    ~TMrizkaTabulky();
    TMrizkaTabulky(const TMrizkaTabulky &) = delete;
    TMrizkaTabulky &operator=(const TMrizkaTabulky &) = delete;

    /// Shows the table as it now is; nothing when nil.
    void Zobraz(platform::data::Table *Tabulka);
    /// Lets the table go, before a command that may replace it runs.
    void Uvolni();

private:
    QTableView &mMrizka;
    platform::data::Table *mTabulka = nullptr;
    std::unique_ptr<platform::data::Table> mKurzor;
    std::unique_ptr<platform::data::TableModel> mModel;
};
