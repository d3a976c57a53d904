#include "forest/ui/okna/TS_VyhlSoub1.h"

#include "forest/database/zdroje/Sp_vyhsoZdroje.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>

/// The grid of remembered sources: the four columns the chooser shows.
class TZdrojeModel final : public QAbstractTableModel
{
public:
    explicit TZdrojeModel(TVyhledavaniSouboru &Vyhledavani, QObject *parent)
        : QAbstractTableModel(parent)
        , mVyhledavani(Vyhledavani)
    {
        Obnov();
    }

    void Obnov()
    {
        beginResetModel();
        mZdroje = mVyhledavani.Zdroje();
        endResetModel();
    }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(mZdroje.size());
    }
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(Sloupce.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= mZdroje.size())
            return {};
        const TZdroje &z = *mZdroje[index.row()];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Sloupce[size_t(index.column())].Zarovnani | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return z.LHC_KOD();
        case 1:
            return z.LHC_NAZ();
        case 2:
            return z.ZDROJ_ADR();
        default:
            return z.SDateTime();
        }
    }
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(Sloupce.size()))
            return QString::fromUtf8(Sloupce[size_t(section)].Titulek);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    struct TSloupec
    {
        const char *Titulek; // UTF-8
        int Sirka;
        Qt::Alignment Zarovnani;
    };
    static constexpr std::array<TSloupec, 4> Sloupce{{
        {"LHC_KOD", 35, Qt::AlignHCenter},
        {"LHC_NAZ", 140, Qt::AlignHCenter},
        {"Adresář zdroje dat LHC", 511, Qt::AlignLeft},
        {"Poslední přihlášení", 140, Qt::AlignHCenter},
    }};

private:
    TVyhledavaniSouboru &mVyhledavani;
    QList<TZdroje *> mZdroje;
};

namespace {

QPushButton *Tlacitko(const char *jmeno, const char *text, QWidget *rodic)
{
    auto *tlacitko = new QPushButton(QString::fromUtf8(text), rodic);
    tlacitko->setObjectName(QString::fromLatin1(jmeno));
    tlacitko->setAutoDefault(false);
    return tlacitko;
}

/// The places the box offers: the root, the home folder, where "C:\" leads
/// and the mounted volumes, each once.
QStringList Mista()
{
    QStringList mista{QDir::rootPath(), QDir::homePath(), CestaVyhledavani(QStringLiteral("C:\\"))};
    for (const QStorageInfo &svazek : QStorageInfo::mountedVolumes())
        if (svazek.isValid() && svazek.isReady())
            mista.append(svazek.rootPath());
    for (QString &misto : mista)
        misto = QDir::cleanPath(misto);
    mista.removeDuplicates();
    return mista;
}

bool JeVMiste(const QString &Adresar, const QString &Misto)
{
    return Misto == QDir::rootPath() || Adresar == Misto || Adresar.startsWith(Misto + u'/');
}

} // namespace

TS_VyhlSoub1::TS_VyhlSoub1(TVyhledavaniSouboru &Vyhledavani, QWidget *parent)
    : QDialog(parent)
    , mVyhledavani(Vyhledavani)
{
    const TNastaveniVyhledavani &nastaveni = mVyhledavani.Nastaveni();
    setWindowTitle(nastaveni.Titulek);

    mEdit1 = new QLineEdit(this);
    mEdit1->setObjectName(QStringLiteral("Edit1"));

    mAdresare = new QFileSystemModel(this);
    mAdresare->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    mAdresare->setRootPath(QDir::rootPath());
    mDirectoryListBox1 = new QTreeView(this);
    mDirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    mDirectoryListBox1->setModel(mAdresare);
    mDirectoryListBox1->setHeaderHidden(true);
    for (int sloupec = 1; sloupec < mAdresare->columnCount(); ++sloupec)
        mDirectoryListBox1->hideColumn(sloupec);

    mSoubory = new QFileSystemModel(this);
    mSoubory->setFilter(QDir::Files | QDir::Hidden | QDir::System);
    mSoubory->setNameFilters(nastaveni.Maska.split(u';', Qt::SkipEmptyParts));
    mSoubory->setNameFilterDisables(false);
    mFileListBox1 = new QListView(this);
    mFileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    mFileListBox1->setModel(mSoubory);

    mZdroje = new TZdrojeModel(mVyhledavani, this);
    mPanelStrGrm = new QWidget(this);
    mPanelStrGrm->setObjectName(QStringLiteral("PanelStrGrm"));
    mStGrmZdroje = new QTableView(mPanelStrGrm);
    mStGrmZdroje->setObjectName(QStringLiteral("StGrmZdroje"));
    mStGrmZdroje->setModel(mZdroje);
    mStGrmZdroje->verticalHeader()->hide();
    mStGrmZdroje->setSelectionBehavior(QAbstractItemView::SelectRows);
    mStGrmZdroje->setSelectionMode(QAbstractItemView::SingleSelection);
    mStGrmZdroje->setWordWrap(true);
    for (int sloupec = 0; sloupec < int(TZdrojeModel::Sloupce.size()); ++sloupec)
        mStGrmZdroje->setColumnWidth(sloupec, TZdrojeModel::Sloupce[size_t(sloupec)].Sirka);
    auto *panel = new QVBoxLayout(mPanelStrGrm);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(mStGrmZdroje);

    mDriveComboBox1 = new QComboBox(this);
    mDriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    mDriveComboBox1->addItems(Mista());

    auto *ok = Tlacitko("OKBtn", "Vybrat", this);
    ok->setDefault(true);
    auto *cancel = Tlacitko("CancelBtn", "Opustit", this);
    auto *alias = Tlacitko("ButAlias", "ALIAS", this);
    alias->setVisible(nastaveni.Alias);
    auto *novy = Tlacitko("ButNovAdr", "Vytvoř nový adresář", this);
    novy->setVisible(nastaveni.NovyAdresar);
    mButUbRad = Tlacitko("ButUbRad", "Uber řádek", this);

    // Long mount paths must not widen the compact layout.
    mDriveComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mDriveComboBox1->setMinimumContentsLength(12);
    mPanelStrGrm->setMinimumWidth(120);

    auto *stred = new QHBoxLayout;
    stred->addWidget(mDirectoryListBox1, 1);
    stred->addWidget(mFileListBox1, 1);
    stred->addWidget(mPanelStrGrm, 2);
    auto *akce = new QHBoxLayout;
    akce->addWidget(mDriveComboBox1, 1);
    akce->addWidget(novy);
    akce->addWidget(mButUbRad);
    auto *volba = new QHBoxLayout;
    volba->addWidget(alias);
    volba->addStretch();
    volba->addWidget(ok);
    volba->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mEdit1);
    layout->addLayout(stred, 1);
    layout->addLayout(akce);
    layout->addLayout(volba);

    connect(mEdit1, &QLineEdit::textEdited, this, [this](const QString &text) { mVyhledavani.SetCestaRadku(text); });
    connect(mDriveComboBox1, &QComboBox::currentTextChanged, this, [this](const QString &misto) {
        mVyhledavani.SetAdresar(misto);
        ZobrazAdresar();
    });
    connect(mDirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aktualni) {
                if (!aktualni.isValid() || mAdresare->filePath(aktualni) == mVyhledavani.Adresar())
                    return;
                mVyhledavani.SetAdresar(mAdresare->filePath(aktualni));
                ZobrazAdresar();
            });
    connect(mFileListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aktualni) {
                if (!aktualni.isValid())
                    return;
                mVyhledavani.SetVybranySoubor(mSoubory->filePath(aktualni));
                mEdit1->setText(mVyhledavani.CestaRadku());
            });
    connect(mStGrmZdroje, &QTableView::clicked, this, [this](const QModelIndex &bunka) {
        mVyhledavani.VyberZdroj(bunka.row());
        ZobrazAdresar();
        mEdit1->setText(mVyhledavani.CestaRadku());
    });
    connect(mButUbRad, &QPushButton::clicked, this, [this] {
        mVyhledavani.UberZdroj(mStGrmZdroje->currentIndex().row());
        ZobrazZdroje();
    });
    connect(novy, &QPushButton::clicked, this, [this] {
        if (mVyhledavani.NovyAdresar())
            ZobrazAdresar();
    });
    connect(alias, &QPushButton::clicked, this, [this] {
        mVyhledavani.Alias();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this] {
        mVyhledavani.SetCestaRadku(mEdit1->text());
        mVyhledavani.Vybrat();
        accept();
    });

    NastavVzhled(nastaveni.Vzhled);
    ZobrazAdresar();
    if (!mVyhledavani.VybranySoubor().isEmpty())
        mFileListBox1->setCurrentIndex(mSoubory->index(mVyhledavani.VybranySoubor()));
}

TS_VyhlSoub1::~TS_VyhlSoub1() = default;

void TS_VyhlSoub1::NastavVzhled(int Vzhled)
{
    const bool plny = Vzhled != 1 && mVyhledavani.Nastaveni().Zdroje;
    mPanelStrGrm->setVisible(plny);
    mButUbRad->setVisible(plny);
    resize(plny ? 665 : 360, 400);
}

void TS_VyhlSoub1::ZobrazAdresar()
{
    const QString adresar = mVyhledavani.Adresar();
    const QModelIndex index = mAdresare->index(adresar);
    {
        const QSignalBlocker blokace(mDirectoryListBox1->selectionModel());
        mDirectoryListBox1->setCurrentIndex(index);
    }
    mDirectoryListBox1->scrollTo(index);
    mFileListBox1->setRootIndex(mSoubory->setRootPath(adresar));
    mEdit1->setText(mVyhledavani.CestaRadku());
    NastavMisto(adresar);
}

void TS_VyhlSoub1::NastavMisto(const QString &Adresar)
{
    int nejlepsi = -1;
    for (int i = 0; i < mDriveComboBox1->count(); ++i) {
        const QString misto = mDriveComboBox1->itemText(i);
        if (JeVMiste(Adresar, misto)
            && (nejlepsi < 0 || misto.size() > mDriveComboBox1->itemText(nejlepsi).size()))
            nejlepsi = i;
    }
    const QSignalBlocker blokace(mDriveComboBox1);
    mDriveComboBox1->setCurrentIndex(nejlepsi);
}

void TS_VyhlSoub1::ZobrazZdroje()
{
    mZdroje->Obnov();
}

void TOknoVyhledavaniQt::Zobraz(TVyhledavaniSouboru &Vyhledavani)
{
    QWidget *rodic = QApplication::activeModalWidget();
    if (!rodic)
        rodic = QApplication::activeWindow();
    TS_VyhlSoub1 okno(Vyhledavani, rodic);
    okno.exec();
}
