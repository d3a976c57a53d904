/*
 * Builds one editor window over the stand module's category and protection tables, driven by the
 * page list Stranky. Each page whose table exists gets a grid and a hook that completes a row just
 * before it is stored. The pickers above the grids are tied to the same tables by comparing their
 * kind of protection with that of the page, so a new kind needs matching entries in both lists.
 */
#include "programs/Zorvan2015/ciselniky/TabulkyPorostu.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/ciselniky/EditorTabulek.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "programs/Zorvan2015/ciselniky/KategPor.h"
#include "programs/Zorvan2015/ciselniky/OchranaPrirody.h"

#include <QLabel>
#include <QLayout>
#include <QTabWidget>

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

// One page of the window: its caption, the grid's component name and the table it shows.
struct TStranka
{
    const char *Titulek;
    const char *Mrizka;
    K Tabulka;
    const char *Druh; ///< the kind of protection whose area it names; nullptr for none
};

// Pages are added in this order, and the first one is shown when the window opens. Captions hold
// accented letters and are read as UTF-8, while grid names and kinds are read as Latin-1.
constexpr TStranka Stranky[] = {
    {"Kategorie", "DBG_PorKTG", K::TB_PorKtg, nullptr},
    {"Zvláštní statut", "DBG_PorZvl", K::Tb_PorZvl, nullptr},
    {"Ptačí oblast", "DBG_PorPO", K::Tb_PorPO, "PO"},
    {"Evropsky významná lokalita", "DBG_PorEVL", K::Tb_PorEVL, "EVL"},
    {"Národní park", "DBG_PorNP", K::Tb_PorNP, "NP"},
    {"CHKO", "DBG_PorCHKO", K::Tb_PorCHKO, "CHKO"},
    {"Národní přírodní památka", "DBG_PorNPP", K::Tb_PorNPP, "NPP"},
    {"Národní přírodní rezervace", "DBG_PorNPR", K::Tb_PorNPR, "NPR"},
    {"Přírodní památka", "DBG_PorPP", K::Tb_PorPP, "PP"},
    {"Přírodní rezervace", "DBG_PorPR", K::Tb_PorPR, "PR"},
    {"Smluvně chráněné území", "DBG_PorSCHU", K::Tb_PorSCHU, "SCHU"},
};

const QString Nazev = QStringLiteral("NAZEV");

/// The picker of that kind of protection.
const TVyberOchrany *VyberDruhu(const char *druh)
{
    for (const TVyberOchrany &vyber : VyberyOchrany())
        if (druh && QLatin1String(vyber.Druh) == QLatin1String(druh))
            return &vyber;
    // Reached for a null kind, as on the category and special-status pages, and for a kind no
    // picker has.
    return nullptr;
}

/// The area's name by its code, cut to the column's width.
void DoplnNazev(Table &tabulka, TLesniCelek &celek, const TVyberOchrany &vyber)
{
    // A table without the name column is left as it is.
    const int nazev = tabulka.fieldIndex(Nazev);
    if (nazev < 0)
        return;
    const QString jmeno =
        NazevOchrany(celek, QString::fromLatin1(vyber.Druh), tabulka.asString(QString::fromLatin1(vyber.SloupecKodu)));
    // With a width of 30, a name of 42 characters is stored as its first 30; a width of 0 stores
    // it whole.
    const int sirka = tabulka.fields().at(nazev).size;
    tabulka.setValue(nazev, sirka > 0 ? jmeno.left(sirka) : jmeno);
}

} // namespace

std::unique_ptr<TFEditorTabulek> VytvorTabulkyPorostu(TLesniCelek &celek, QWidget *parent)
{
    TOvr98 &ovr = celek.DejOvr98();
    auto okno = std::make_unique<TFEditorTabulek>(QStringLiteral("Ktg, zvlst a ochr. prir."),
                                                  TFEditorTabulek::TRozlozeni::Stranky, parent);
    QWidget &horni = *okno->Horni();
    for (const char *text : {"Formuláře samostaných tabulek  Ktg, zvlst a ochr. prir.  se nepoužívají. Místo nich se "
                             "používá Kategpor. ",
                             "Pokud chcete používat tyto  formuláře, zrušte zaškrtnutí v hlavičce a nastavení."}) {
        auto *cervene = new QLabel(QString::fromUtf8(text), &horni);
        cervene->setStyleSheet(QStringLiteral("color: red"));
        cervene->setVisible(!PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek);
        horni.layout()->addWidget(cervene);
    }
    for (const TStranka &stranka : Stranky) {
        // A table the module does not provide gets neither a page nor a hook.
        Table *tabulka = ovr.Tabulka(stranka.Tabulka);
        if (!tabulka)
            continue;
        okno->PridejMrizku(QString::fromLatin1(stranka.Mrizka), QString::fromUtf8(stranka.Titulek), *tabulka);
        const TVyberOchrany *vyber = VyberDruhu(stranka.Druh);
        // The hook keeps a reference to celek and a pointer to the picker's description, so both
        // must outlive the window. The name is filled in before UlozSVolnymID deals with the row's
        // key; pages without a picker run only that second step.
        okno->PripojHak(*tabulka, Table::Event::BeforePost, [&celek, vyber](Table &t) {
            if (vyber)
                DoplnNazev(t, celek, *vyber);
            UlozSVolnymID(t);
        });
    }
    // For the kind "EVL" the loop finds the page holding Tb_PorEVL, so that picker writes into the
    // same table as the grid, its code into the column named by SloupecKodu and its name into
    // NAZEV.
    VytvorVyberyOchrany(horni, celek, [&ovr](TComboBoxCiselnikProTabulku &combo, const TVyberOchrany &vyber) {
        for (const TStranka &stranka : Stranky)
            if (QLatin1String(stranka.Druh ? stranka.Druh : "") == QLatin1String(vyber.Druh))
                combo.SetTabulka(ovr.Tabulka(stranka.Tabulka));
        combo.SetSloupecTabulkyProVkl(QString::fromLatin1(vyber.SloupecKodu));
        combo.SetSloupecTabulkyProCelyNaz(Nazev);
    });
    okno->NastavJenProCteni(NastaveniUkladani().ZablokovatZmenyVPHS);
    okno->Stranky()->setCurrentIndex(0);
    return okno;
}
