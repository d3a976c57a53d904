#pragma once

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// The species grid of the data-entry window in the benchmarks that type
// into it: named as the main window names it, 25 columns, in a shown and
// active window.

/// Fills the storey up to `radku` species lines (BK, share 1), puts the
/// grid over them into the window, shows the window and focuses the grid.
inline TStringGridMuj *MrizkaDrevin(QWidget &okno, TEtaz &etaz, int radku)
{
    TLesniMnozina *mnozina = etaz.DrevinaMN();
    for (int i = mnozina->PocetPrvku(); i < radku; ++i) {
        mnozina->SetNovyPrvekVzdy(QStringLiteral("D%1").arg(i));
        TDrevina *drevina = etaz.AktualniDrevina();
        drevina->SetDR_ZKR(QStringLiteral("BK"));
        drevina->SetPropertyAsInteger("ZAST", 1);
    }
    auto *grid = new TStringGridMuj(&okno);
    grid->setObjectName(QStringLiteral("stGrmDrevina"));
    grid->setGeometry(0, 0, 1200, 500);
    grid->SetObLesMN(mnozina);
    grid->NastavStylEditace();
    grid->VytvorSloupce();
    // The species line's own first 25 columns, as the species grid shows them.
    const int prvni = TDrevina::StaticClass().IndexOfProperty(u"DR_ZKR");
    for (auto *sloupec : PrvkyMnoziny<TVlastnostiSloupcu>(grid->VlastnostiSloupcu()))
        NastavViditelnost(sloupec, IndexProperty(sloupec) >= prvni && IndexProperty(sloupec) < prvni + 25);
    grid->NastavSloupce();
    grid->ObnovVse();
    okno.resize(1200, 500);
    okno.show();
    QApplication::setActiveWindow(&okno);
    (void)QTest::qWaitForWindowActive(&okno);
    grid->setFocus();
    return grid;
}
