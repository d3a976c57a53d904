#pragma once

#include "forest/database/zdroje/Sp_vyhso.h"

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QPushButton;
class QTableView;
class QTreeView;
class QWidget;

class TZdrojeModel;

/// The data-source and file chooser "Vyhledávání souboru": a path line over a
/// directory tree, a file list and the grid of remembered sources, with a box
/// of places (root, home, mounted volumes) in place of the drive box. It shows
/// one TVyhledavaniSouboru and leaves every rule to it.
class TS_VyhlSoub1 : public QDialog
{
public:
    TS_VyhlSoub1(TVyhledavaniSouboru &Vyhledavani, QWidget *parent = nullptr);
    ~TS_VyhlSoub1() override;

    /// Layout 1 is compact (360 wide, without the grid and "Uber řádek"); any
    /// other value is the full layout (665 wide).
    void NastavVzhled(int Vzhled);

private:
    /// Shows the chooser's folder in the tree, the file list and the path line.
    void ZobrazAdresar();
    /// The places box follows the folder without firing its own change.
    void NastavMisto(const QString &Adresar);
    void ZobrazZdroje();

    TVyhledavaniSouboru &mVyhledavani;
    QLineEdit *mEdit1 = nullptr;
    QTreeView *mDirectoryListBox1 = nullptr;
    QListView *mFileListBox1 = nullptr;
    QComboBox *mDriveComboBox1 = nullptr;
    QWidget *mPanelStrGrm = nullptr;
    QTableView *mStGrmZdroje = nullptr;
    QPushButton *mButUbRad = nullptr;
    QFileSystemModel *mAdresare = nullptr;
    QFileSystemModel *mSoubory = nullptr;
    TZdrojeModel *mZdroje = nullptr;
};

/// The chooser's window for programs: install it with InstalujOknoVyhledavani.
class TOknoVyhledavaniQt final : public TOknoVyhledavani
{
public:
    void Zobraz(TVyhledavaniSouboru &Vyhledavani) override;
};
