#pragma once

#include <QTableView>

#include <memory>

// The grid ("DBGrid1") of a book's selection form over the form's list.

namespace platform::data {
class Table;
class TableModel;
} // namespace platform::data

class TSeznamKnihy;

class TMrizkaSeznamu : public QTableView
{
public:
    TMrizkaSeznamu(TSeznamKnihy &seznam, QWidget *parent);
    ~TMrizkaSeznamu() override;

    /// Shows the list through a cursor of its own, so that painting never
    /// moves the form's current row, and selects the current row.
    void Obnov();
    /// Lets go of the list the form is about to replace.
    void Uvolni();

private:
    TSeznamKnihy &mSeznam;
    bool mObnovuji = false;
    std::unique_ptr<platform::data::Table> mKurzor;
    std::unique_ptr<platform::data::TableModel> mModel;
};
