#include "programs/Zorvan2015/ciselniky/OchranaPrirody.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <vector>

using platform::data::Table;

namespace {

struct TStatutOchrany
{
    int Od;
    int Do;
    const char *Druh;
};
/// The statuses of a range map to zones 0, 1, 2, ... in their order.
constexpr TStatutOchrany Statuty[] = {
    {1, 4, "NP"}, {5, 8, "CHKO"}, {10, 10, "NPR"}, {11, 11, "PR"}, {12, 12, "NPP"},
    {13, 13, "PP"}, {55, 55, "EVL"}, {56, 56, "PO"}, {57, 57, "SCHU"},
};

struct TDruhNaStatut
{
    const char *Druh;
    int Statut;
};
constexpr TDruhNaStatut DruhyNaStatuty[] = {
    {"SCHU", 57}, {"PO", 56}, {"EVL", 55}, {"PP", 13}, {"NPP", 12}, {"PR", 11},
    {"NPR", 10},  {"CHKO", 5}, {"CHKO_Z", 6}, {"NP", 1}, {"NP_Z", 2},
};

struct TSeznamNazvu
{
    const char *Druh;
    TCiselnikTab Tabulka;
};
constexpr TSeznamNazvu SeznamyNazvu[] = {
    {"NP", TCiselnikTab::tb_NP},   {"NP_Z", TCiselnikTab::tb_ZONA}, {"CHKO_Z", TCiselnikTab::tb_ZONA},
    {"CHKO", TCiselnikTab::tb_CHKO}, {"NPR", TCiselnikTab::tb_NPR},  {"PR", TCiselnikTab::tb_PR},
    {"NPP", TCiselnikTab::tb_NPP}, {"PP", TCiselnikTab::tb_PP},     {"EVL", TCiselnikTab::tb_EVL},
    {"PO", TCiselnikTab::tb_PO},
};

constexpr TVyberOchrany Vybery[] = {
    {"CobEVLKat", "EVL:", "EVL", "C_OCHR_EVL.DB", "EVL_KOD", "PorEVL.DB"},
    {"CobNPRKat", "NPR:", "NPR", "C_OCHR_NPR.DB", "NPR_KOD", "PorNPR.DB"},
    {"CobNPPKat", "NPP:", "NPP", "C_OCHR_NPP.DB", "NPP_KOD", "PorNPP.DB"},
    {"CobPOKat", "PO:", "PO", "C_OCHR_PO.DB", "PO_KOD", "PorPO.DB"},
    {"CobCHKOKat", "CHKO:", "CHKO", "C_OCHR_CHKO.DB", "CHKO_KOD", "PorCHKO.DB"},
    {"CobNPKat", "NP:", "NP", "C_OCHR_NP.DB", "NP_KOD", "PorNP.DB"},
    {"CobPPKat", "PP:", "PP", "C_OCHR_PP.DB", "PP_KOD", "PorPP.DB"},
    {"CobPRKat", "PR:", "PR", "C_OCHR_PR.DB", "PR_KOD", "PorPR.DB"},
    {"CobSCHUKat", "SCHU:", "SCHU", "CisSCHU.db", "SCHU_KOD", "PorSCHU.DB"},
};
constexpr QLatin1StringView DruhSCHU("SCHU");

QString BezMezerVelka(const QString &text)
{
    return text.toUpper().remove(u' ');
}

/// The name in column `nazev` of the row whose `kod` column holds the code
/// (compared as numbers where both are numbers).
QString NazevZTabulky(const Table *tabulka, const QString &kod, const QString &hodnota, const QString &nazev)
{
    if (!tabulka || hodnota.trimmed().isEmpty())
        return {};
    const std::unique_ptr<Table> kurzor = tabulka->newCursor();
    const int pole = kurzor->fieldIndex(kod);
    if (pole < 0)
        return {};
    bool cislo = false;
    const double hledane = hodnota.trimmed().toDouble(&cislo);
    for (kurzor->first(); !kurzor->eof(); kurzor->next()) {
        const QString text = kurzor->asString(pole).trimmed();
        bool jeCislo = false;
        const double x = text.toDouble(&jeCislo);
        if (cislo && jeCislo ? x == hledane : text == hodnota.trimmed())
            return kurzor->asString(nazev);
    }
    return {};
}

} // namespace

TOchrana ZvlStNaOchranu(int zvlastniStatut)
{
    for (const TStatutOchrany &s : Statuty)
        if (zvlastniStatut >= s.Od && zvlastniStatut <= s.Do)
            return {QString::fromLatin1(s.Druh), zvlastniStatut - s.Od};
    return {};
}

int OchranaNaZvlSt(const QString &ochrana)
{
    const QString druh = BezMezerVelka(ochrana);
    if (druh.isEmpty())
        return 0;
    for (const TDruhNaStatut &d : DruhyNaStatuty)
        if (druh == QLatin1String(d.Druh))
            return d.Statut;
    return 999;
}

QString NazevOchrany(TLesniCelek &celek, const QString &druh, const QString &kod)
{
    const QString klic = BezMezerVelka(druh);
    if (klic == DruhSCHU)
        return NazevZTabulky(celek.DejOvr98().Tabulka(TKomponentaOvr98::Tb_cisSchu), QStringLiteral("SCHU_KOD"), kod,
                             QStringLiteral("SCHU_NAZEV"));
    for (const TSeznamNazvu &s : SeznamyNazvu)
        if (klic == QLatin1String(s.Druh))
            return NazevZTabulky(celek.Ciselnik().Tabulka(s.Tabulka), QStringLiteral("Kod"), kod,
                                 QStringLiteral("POPIS"));
    return {};
}

std::span<const TVyberOchrany> VyberyOchrany()
{
    return Vybery;
}

void VytvorVyberyOchrany(QWidget &rodic, TLesniCelek &celek,
                         const std::function<void(TComboBoxCiselnikProTabulku &, const TVyberOchrany &)> &nastav)
{
    auto *mrizka = new QGridLayout;
    // The eight pickers of the national code lists, which the buttons sort.
    std::vector<TComboBoxCiselnikProTabulku *> ciselniky;
    int poradi = 0;
    for (const TVyberOchrany &vyber : Vybery) {
        const int radek = poradi / 3;
        const int sloupec = 2 * (poradi++ % 3);
        mrizka->addWidget(new QLabel(QString::fromLatin1(vyber.Popisek), &rodic), radek, sloupec, Qt::AlignRight);
        auto *combo = new TComboBoxCiselnikProTabulku(&rodic);
        combo->setObjectName(QString::fromLatin1(vyber.Jmeno));
        combo->setFixedSize(195, 19);
        combo->setMaxVisibleItems(40);
        // The code lists' items hold the name alone: the code is stored
        // from the list's code column.
        combo->NastavZpPrevodu(PrevodJinySloupecCislo);
        const bool schu = QLatin1String(vyber.Druh) == DruhSCHU;
        const QString slozka = schu ? celek.DEZNazev() : celek.Ciselnik().SlozkaCiselniku();
        combo->NactiZTabulkyIJinySloupec(
            platform::text::PathResolver::entryPath(slozka, QString::fromLatin1(vyber.Soubor)),
            schu ? QStringLiteral("SCHU_NAZEV") : QStringLiteral("POPIS"),
            schu ? QStringLiteral("SCHU_KOD") : QStringLiteral("KOD"));
        nastav(*combo, vyber);
        mrizka->addWidget(combo, radek, sloupec + 1);
        if (!schu)
            ciselniky.push_back(combo);
    }
    auto *nadpis = new QLabel(&rodic);
    nadpis->setObjectName(QStringLiteral("LabCis"));
    struct TTrideni
    {
        const char *Jmeno;
        const char *Titulek;
        int Zpusob; ///< of TComboBoxMuj::SeradPolozky: by the whole name, or by the code
        const char *Nadpis;
    };
    constexpr TTrideni Trideni[] = {
        {"ButAbec", "Setřídit číselníky abecedně", 2, "Číselníky tříděné abecedně"},
        {"ButDleCisla", "Setřídit číselníky dle čísla", 0, "Číselníky tříděné dle čísla"},
    };
    int radek = 3;
    for (const TTrideni &t : Trideni) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(t.Titulek), &rodic);
        tlacitko->setObjectName(QString::fromLatin1(t.Jmeno));
        QObject::connect(tlacitko, &QPushButton::clicked, nadpis, [ciselniky, nadpis, t] {
            for (TComboBoxCiselnikProTabulku *combo : ciselniky)
                combo->SeradPolozky(t.Zpusob, true);
            nadpis->setText(QString::fromUtf8(t.Nadpis));
        });
        mrizka->addWidget(tlacitko, radek, 0, 1, 2);
        ++radek;
    }
    mrizka->addWidget(nadpis, 3, 2, 1, 2);
    rodic.layout()->addItem(mrizka);
}
