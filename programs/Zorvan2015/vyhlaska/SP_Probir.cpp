#include "programs/Zorvan2015/vyhlaska/SP_Probir.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/PathResolver.h"
#include "programs/Zorvan2015/vyhlaska/MrizkaTabulky.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using O = TObsahProbirDleVyhlasky;

/// The buttons of the decree contents.
struct TTlacitko
{
    const char *Jmeno;
    const char *Titulek;
    O Obsah;
};

constexpr TTlacitko Tlacitka[] = {
    {"Button1", "Probírky dle vyhlášky 13 / 1978", O::Vyhlaska13_1978},
    {"Button3", "Probírky zakm.10 dle vyhl.13/1978, zakm 9 a nižší dle  84/1996", O::Zakm10Dle13Ostatni84},
    {"Button4", "Probírky SM dle vyhl.13/1978, ostatní dřeviny dle 84/1996", O::SMDle13OstatniDle84},
    {"Button5", "Probírky dle vyhl.13/1978, loupané porosty dle 84/1996", O::LoupaneDle84},
};

/// The display of Probir.DB: widths, then "Vek 10" ... "Vek 100".
QList<TSloupecMrizky> SloupceProbir()
{
    QList<TSloupecMrizky> sloupce{{QStringLiteral("PODMINKA"), {}, 50}, {QStringLiteral("DREVINA"), {}, 11}};
    for (int k = 1; k <= 19; ++k)
        sloupce.append({QStringLiteral("procTV%1").arg(k), QStringLiteral("Vek %1").arg(5 * k + 5), 4});
    return sloupce;
}

} // namespace

TFSP_Probir::TFSP_Probir(TProbirky &Rizeni, QWidget *parent)
    : QDialog(parent)
    , mRizeni(Rizeni)
{
    setObjectName(QStringLiteral("FSP_Probir"));
    setWindowTitle(QStringLiteral("Probírky"));
    resize(994, 615);
    auto *okno = new QVBoxLayout(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    EnterNaDalsiSloupec(*DBGrid1);
    okno->addWidget(DBGrid1, 1);

    auto *panel = new QWidget(this);
    panel->setFixedHeight(140);
    auto *svisle = new QVBoxLayout(panel);
    // The running program takes the table when the dialog closes, not only
    // at the next start: the label says so.
    svisle->addWidget(
        new QLabel(QStringLiteral("Jsou uvedená procenta probírek. Změny se projeví po zavření tohoto okna."), panel));
    Ch_probZTab = new QCheckBox(QStringLiteral("Používat  probírky z horní tabulky"), panel);
    Ch_probZTab->setObjectName(QStringLiteral("Ch_probZTab"));
    Ch_probZTab->setChecked(PrepinaceModelu().probirky_Z_Tabulky);
    Ch_ZasetrovatHodnotnePrimesy = new QCheckBox(QStringLiteral("Šetřit hodnotné příměsy"), panel);
    Ch_ZasetrovatHodnotnePrimesy->setObjectName(QStringLiteral("Ch_ZasetrovatHodnotnePrimesy"));
    Ch_ZasetrovatHodnotnePrimesy->setChecked(PrepinaceModelu().ZasetrovatHodnotnePrimesy);
    svisle->addWidget(Ch_probZTab);
    svisle->addWidget(Ch_ZasetrovatHodnotnePrimesy);
    auto *tlacitka = new QHBoxLayout;
    for (const TTlacitko &t : Tlacitka) {
        auto *button = new QPushButton(QString::fromUtf8(t.Titulek), panel);
        button->setObjectName(QString::fromLatin1(t.Jmeno));
        // A locked table takes no decree content.
        button->setEnabled(!mRizeni.Zamceno() && mRizeni.Tabulka());
        connect(button, &QPushButton::clicked, this, [this, obsah = t.Obsah] { Generuj(obsah); });
        tlacitka->addWidget(button);
    }
    svisle->addLayout(tlacitka);
    okno->addWidget(panel);
    UkazTabulku();
}

void TFSP_Probir::UkazTabulku()
{
    if (platform::data::Table *tabulka = mRizeni.Tabulka())
        ZobrazTabulku(*DBGrid1, *tabulka, SloupceProbir(), !mRizeni.Zamceno());
}

void TFSP_Probir::Generuj(TObsahProbirDleVyhlasky Obsah)
{
    // The grid lets go of the cursor the rebuild replaces.
    QAbstractItemModel *model = DBGrid1->model();
    DBGrid1->setModel(nullptr);
    delete model;
    mRizeni.Generuj(Obsah);
    UkazTabulku();
}

void TFSP_Probir::done(int result)
{
    if (!mZavreno) {
        mZavreno = true;
        mRizeni.Zavri(Ch_probZTab->isChecked(), Ch_ZasetrovatHodnotnePrimesy->isChecked());
    }
    QDialog::done(result);
}

void OtevriProbirky(TLesniCelek &Celek, QWidget *Rodic)
{
    const QString dez = Celek.DEZNazev();
    TProbirky rizeni(Celek.DejOvr98(), Celek.CiselNexor(),
                     dez.isEmpty() ? QString() : platform::text::PathResolver::entryPath(dez, QStringLiteral("DEZ.INI")),
                     NastaveniUkladani().ZablokovatZmenyVPHS);
    TFSP_Probir dialog(rizeni, Rodic);
    dialog.exec();
}
