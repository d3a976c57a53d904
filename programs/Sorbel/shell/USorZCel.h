#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QTableView;
namespace platform::data {
class Database;
class Table;
class TableModel;
}

namespace sorbel {

// "Hromadný sorbelický zápisník": the whole-stand view that new stands open
// in when [Data] Vkladani is "Celkove". On the left the codes of the stands
// that hold rows of point 0, on the right the SorZap rows of the chosen
// stand in an editable grid (Insert adds a row of point 0, slope 0 and
// factor 1 to the new stand), above it the stand's header, read-only.

class TFSorZCel : public QDialog
{
public:
    explicit TFSorZCel(platform::data::Database &db, QWidget *parent = nullptr);
    ~TFSorZCel() override;

    /// Opens the view with `klic` as the key of new rows.
    void Otevri(int klic);
    /// Shows the rows and header of the stand `klic`.
    void UkazPorost(int klic);
    /// A new row of the new stand (the Insert key).
    void NovyRadek();

    [[nodiscard]] QListWidget *Porosty() const { return mPorosty; }
    [[nodiscard]] QTableView *Mrizka() const { return mMrizka; }

private:
    platform::data::Database &mDb;
    int mNovyKlic = 0;
    std::unique_ptr<platform::data::Table> mZap;
    std::unique_ptr<platform::data::TableModel> mModel;
    QListWidget *mPorosty;
    QLabel *mHlavicka;
    QTableView *mMrizka;
};

} // namespace sorbel
