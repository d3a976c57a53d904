#include "forest/ui/okna/TFSP_KonNactiPl.h"

#include "forest/database/gis/KontrolaPloch.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include <QFrame>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

struct TSloupec
{
    const char *Vlastnost;
    const char *Nadpis; ///< "@$&" breaks the header's line
    int Sirka;
};

constexpr TSloupec Sloupce[] = {
    {"LOdd", "Oddělení", 70},
    {"LDIL", "Dílec", 70},
    {"LPOR", "Porost", 70},
    {"LPSK", "Porostní@$&Skupina", 70},
    {"JeVZorvanu", "Je přítomen@$& v Zorvan. datech", 105},
    {"PocetVP0110", "Počet ploch@$&v mapě", 112},
};

constexpr quint8 NaStred = 2;

} // namespace

TFSP_KonNactiPl::TFSP_KonNactiPl(TSumNactP0110Mn &Kontrola, QWidget *Rodic)
    : QDialog(Rodic)
{
    setObjectName(QStringLiteral("FSP_KonNactiPl"));
    setWindowTitle(QStringLiteral("Kontrola načítaných ploch"));
    setGeometry(242, 103, 570, 506);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(81);
    auto *skupina = new QGroupBox(this);
    skupina->setObjectName(QStringLiteral("GroupBox1"));
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->addWidget(panel);
    rozvrzeni->addWidget(skupina, 1);

    mGrid = new TStringGridMuj(skupina);
    mGrid->setObjectName(QStringLiteral("StGrmSumNact"));
    mGrid->NastavStylPrehled();
    mGrid->SetPrizpusobitVyskuRadku(true);
    mGrid->SetZpusobZvyrazneni(1);
    auto *vypln = new QVBoxLayout(skupina);
    vypln->setContentsMargins(0, 0, 0, 0);
    vypln->addWidget(mGrid);
    mGrid->SetObLesMN(&Kontrola);
    mGrid->VytvorSloupce();
    const QList<TVlastnostiSloupcu *> popisy = PrvkyMnoziny<TVlastnostiSloupcu>(mGrid->VlastnostiSloupcu());
    for (TVlastnostiSloupcu *popis : popisy) {
        NastavViditelnost(popis, false);
        for (const TSloupec &s : Sloupce)
            if (PropertaSloupce(popis) == QLatin1String(s.Vlastnost)) {
                NastavViditelnost(popis, true);
                NastavSirkuSloupce(popis, s.Sirka);
                NastavNadpisSloupce(popis, QString::fromUtf8(s.Nadpis));
                NastavZarovnani(popis, NaStred);
            }
    }
    mGrid->NastavSloupce();
    mGrid->ZobrazPrvky();
}

void ZobrazKontroluNactenychPloch(TSumNactP0110Mn &Kontrola, QWidget *Rodic)
{
    TFSP_KonNactiPl okno(Kontrola, Rodic);
    okno.exec();
}
