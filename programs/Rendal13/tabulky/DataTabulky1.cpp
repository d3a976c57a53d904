#include "programs/Rendal13/tabulky/DataTabulky1.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/data/Database.h"
#include "platform/data/Record.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableModel.h"

#include <QAction>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The fields shown; the first three after the category are volumes.
const QStringList Sloupce{"Kateg",    "Plocha",     "Zasoba",   "Tez_Celk", "Tez_Mytni", "Tez_Predmyt",
                          "Plo_Prob", "Plo_Pro_40", "Plo_Pror", "Zal_hol",  "Zal_tez"};
const QStringList Objemy{"Zasoba", "Tez_Celk", "Tez_Mytni", "Tez_Predmyt"};

// Areas with two decimals, volumes whole, as the grid's display formats.
class TFormatHodnot : public QStyledItemDelegate
{
public:
    TFormatHodnot(const QStringList &pole, QObject *parent) : QStyledItemDelegate(parent), mPole(pole) {}

    void initStyleOption(QStyleOptionViewItem *volba, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(volba, index);
        const QVariant hodnota = index.data(Qt::DisplayRole);
        if (index.column() == 0 || !hodnota.isValid() || hodnota.toString().isEmpty())
            return;
        const bool objem = Objemy.contains(mPole.value(index.column()), Qt::CaseInsensitive);
        volba->text = QString::number(hodnota.toDouble(), 'f', objem ? 0 : 2) + (objem ? QStringLiteral(".") : QString());
        volba->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    QStringList mPole;
};

} // namespace

TFRendal1D::TFRendal1D(RendalContext &kontext, QWidget *parent)
    : QWidget(parent), mTabulka(kontext.Databaze->database(QStringLiteral("RendalPracovni"))
                                    ->openTable(QStringLiteral("TABULKA1.DB"))),
      mMrizka(new QTableView)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("LHP - Základní údaje podle kategorií lesa"));
    setFont(QFont(QStringLiteral("Courier New"), 10));
    const int plocha = mTabulka->field(u"Plocha");
    mTabulka->setFilter([plocha](const platform::data::Record &r) { return r.value(plocha).toDouble() > 0; });
    mTabulka->first();
    auto *model = new platform::data::TableModel(*mTabulka, mMrizka);
    mMrizka->setModel(model);
    QStringList pole;
    for (const auto &definice : mTabulka->fields())
        pole.append(definice.name);
    for (int sloupec = 0; sloupec < pole.size(); ++sloupec)
        mMrizka->setColumnHidden(sloupec, !Sloupce.contains(pole.at(sloupec), Qt::CaseInsensitive));
    mMrizka->setItemDelegate(new TFormatHodnot(pole, mMrizka));
    mMrizka->setObjectName(QStringLiteral("DBGrid1"));

    auto *navigator = new QToolBar;
    const auto posun = [this](const QString &napoveda, const std::function<int(int, int)> &radek) {
        QAction *akce = new QAction(napoveda, this);
        akce->setToolTip(napoveda);
        connect(akce, &QAction::triggered, this, [this, radek] {
            const int radku = mMrizka->model()->rowCount();
            if (radku == 0)
                return;
            const int kam = std::clamp(radek(mMrizka->currentIndex().row(), radku), 0, radku - 1);
            mMrizka->setCurrentIndex(mMrizka->model()->index(kam, 1));
        });
        return akce;
    };
    navigator->addAction(posun(QStringLiteral("Začátek"), [](int, int) { return 0; }));
    navigator->addAction(posun(QStringLiteral("Předchozí"), [](int radek, int) { return radek - 1; }));
    navigator->addAction(posun(QStringLiteral("Následující"), [](int radek, int) { return radek + 1; }));
    navigator->addAction(posun(QStringLiteral("Konec"), [](int, int radku) { return radku - 1; }));
    auto *edit = navigator->addAction(QStringLiteral("Editace"));
    connect(edit, &QAction::triggered, this, [this] { mMrizka->edit(mMrizka->currentIndex()); });
    auto *svisle = new QVBoxLayout(this);
    svisle->addWidget(navigator);
    svisle->addWidget(mMrizka, 1);
    resize(900, 500);
}

TFRendal1D::~TFRendal1D()
{
    delete mMrizka->model();
}

QWidget *OtevriDataTabulky1(RendalContext &kontext)
{
    THlavickaVypoctu hlavicka;
    if (!JeVypocetAktualni(kontext, &hlavicka)) {
        HlaskaChybiVypocet();
        return nullptr;
    }
    const QString typ = QStringLiteral("TFRendal1D");
    auto *okno = qobject_cast<QWidget *>(kontext.Formular(typ));
    if (!okno) {
        okno = new TFRendal1D(kontext);
        okno->setObjectName(typ);
        kontext.RegistrujFormular(typ, okno);
    }
    okno->setWindowTitle(hlavicka.Nazev);
    okno->show();
    return okno;
}
