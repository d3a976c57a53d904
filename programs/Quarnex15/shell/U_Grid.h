#pragma once

#include "forest/ui/okna/MrizkaTabulky.h"

#include <QWidget>

class QTableView;

namespace platform::data {
class Table;
}

/// The grid window of the pipelines: DBGrid1 filling the window over the
/// table its creator hands it, shown without holding the program. Closing
/// it closes the table too when ZavritPriZavreni is set.
class TF_Grid : public QWidget
{
public:
    explicit TF_Grid(QWidget *parent = nullptr);
    ~TF_Grid() override;

    /// The table shown (nil: none); it must outlive the window or be
    /// replaced first.
    void NastavTabulku(platform::data::Table *Tabulka);
    [[nodiscard]] QTableView &DBGrid1() const { return *mDBGrid1; }

    bool ZavritPriZavreni = false;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTableView *mDBGrid1;
    TMrizkaTabulky mMrizka;
    platform::data::Table *mTabulka = nullptr;
};
