#include "programs/Zorvan2015/dialogs/TabulkaModulu.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "platform/data/TableModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TFTabulkaModulu::TFTabulkaModulu(const QString &jmeno, const QString &titulek, TOvr98 &modul,
                                 TKomponentaOvr98 tabulka, QWidget *parent)
    : QDialog(parent)
    , mModel(std::make_unique<platform::data::TableModel>(modul.OtevriTabulku(tabulka)))
    , mGrid(new QTableView(this))
{
    setObjectName(jmeno);
    setWindowTitle(titulek);
    resize(696, 480);
    mGrid->setObjectName(QStringLiteral("DBGrid1"));
    mGrid->setModel(mModel.get());
    mGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    mGrid->resizeColumnsToContents();
    auto *dolni = new QWidget(this);
    dolni->setObjectName(QStringLiteral("Panel2"));
    dolni->setFixedHeight(77);
    auto *rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(mGrid, 1);
    rozvrh->addWidget(dolni);
}

TFTabulkaModulu::~TFTabulkaModulu() = default;

std::unique_ptr<TFTabulkaModulu> VytvorTFPLT_LT(TOvr98 &modul, QWidget *parent)
{
    return std::make_unique<TFTabulkaModulu>(QStringLiteral("FPLT_LT"), QStringLiteral("PLT dle LT"), modul,
                                             TKomponentaOvr98::Tb_PLT_LT, parent);
}

std::unique_ptr<TFTabulkaModulu> VytvorTFSmlChrUz(TOvr98 &modul, QWidget *parent)
{
    return std::make_unique<TFTabulkaModulu>(QStringLiteral("FSmlChrUz"), QStringLiteral("Smluvně chráněná území"),
                                             modul, TKomponentaOvr98::Tb_cisSchu, parent);
}
