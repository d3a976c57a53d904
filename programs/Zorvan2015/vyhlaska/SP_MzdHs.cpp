/*
 * Builds the dialog window over TMzdHs: an upper grid with a copy button, and a lower grid with
 * one button that either makes or deletes the lower table. The window keeps no table of its own;
 * it asks the controller for the current ones and gives the grids new models after a change.
 * UkazDolni brings the lower half into line with whether a lower table is open, both at the start
 * and after each press of the second button.
 */
#include "programs/Zorvan2015/vyhlaska/SP_MzdHs.h"

#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/unit/celek/E_lesCel.h"
#include "programs/Zorvan2015/vyhlaska/MrizkaTabulky.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The caption doubles as state: Button2Click compares the button's text with kSmaz to choose
// between deleting and making.
const QString kSmaz = QStringLiteral("Smaž dolní tabulku");
const QString kVytvor = QStringLiteral("Vytvoř dolní tabulku");

} // namespace

TFSP_MzdHs::TFSP_MzdHs(TMzdHs &Rizeni, QWidget *parent)
    : QDialog(parent)
    , mRizeni(Rizeni)
{
    setObjectName(QStringLiteral("FSP_MzdHs"));
    setWindowTitle(QStringLiteral("Meliorační a zpevňující dřeviny dle hospodářských souborů a les. typů"));
    resize(900, 560);
    auto *okno = new QVBoxLayout(this);
    Label1 = new QLabel(mRizeni.Stav(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    okno->addWidget(Label1);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    EnterNaDalsiSloupec(*DBGrid1);
    okno->addWidget(DBGrid1, 1);
    // The empty list leaves the fields' own names and the default widths. Without an upper table
    // the grid stays without a model.
    if (platform::data::Table *horni = mRizeni.Horni())
        ZobrazTabulku(*DBGrid1, *horni, {}, !mRizeni.Zamceno());
    Button1 = new QPushButton(QStringLiteral("Zkopiruj soubor"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(!mRizeni.Zamceno() && mRizeni.Horni());
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setEnabled(!mRizeni.Zamceno());
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button1);
    tlacitka->addWidget(Button2);
    tlacitka->addStretch();
    okno->addLayout(tlacitka);
    DBGrid2 = new QTableView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    okno->addWidget(DBGrid2, 1);
    // Comes last because it works on both grids and Button2, which must exist by then.
    UkazDolni();
}

void TFSP_MzdHs::UkazDolni()
{
    platform::data::Table *dolni = mRizeni.Dolni();
    Button2->setText(dolni ? kSmaz : kVytvor);
    DBGrid2->setVisible(dolni != nullptr);
    if (dolni)
        ZobrazTabulku(*DBGrid2, *dolni, {}, !mRizeni.Zamceno());
    // The upper grid gives the lower table the room while that exists.
    DBGrid1->setMaximumHeight(dolni ? 70 : QWIDGETSIZE_MAX);
}

void TFSP_MzdHs::Button1Click()
{
    // Rows copied call for a new model over the upper table; on 0 the grid keeps the one it has.
    if (mRizeni.ZkopirujSoubor(DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : -1) > 0)
        ZobrazTabulku(*DBGrid1, *mRizeni.Horni(), {}, !mRizeni.Zamceno());
}

void TFSP_MzdHs::Button2Click()
{
    // The grid lets go of the cursor that is replaced or deleted.
    QAbstractItemModel *model = DBGrid2->model();
    // The grid does not delete its model, so the pointer is taken first and the model deleted by
    // hand, before the controller frees the table it reads.
    DBGrid2->setModel(nullptr);
    delete model;
    if (Button2->text() == kSmaz)
        mRizeni.SmazDolni();
    else
        mRizeni.VytvorDolni();
    // Runs after a refusal or failure too: a lower table that is still open gets a new model and
    // shows again.
    UkazDolni();
}

void TFSP_MzdHs::done(int result)
{
    // Accepting and rejecting both end here; the flag lets the controller close only once.
    if (!mZavreno) {
        mZavreno = true;
        mRizeni.Zavri();
    }
    QDialog::done(result);
}

void OtevriMzdHs(TLesniCelek &Celek, QWidget *Rodic)
{
    // Declared before the dialog and so destroyed after it: the grids' models refer to tables that
    // the controller holds.
    TMzdHs rizeni(Celek.DejOvr98(), NastaveniUkladani().ZablokovatZmenyVPHS);
    TFSP_MzdHs dialog(rizeni, Rodic);
    dialog.exec();
}
