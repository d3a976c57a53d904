/*
 * Edits the areas of the current stand that are not forest, in three grids stacked in one window,
 * one for each kind. The table Panely describes the panels, and the constructor builds them on
 * empty sets. Zobraz binds them to the stand's sets on showing and after a change. The handlers
 * take the cell column, the type column and the protection column separately: the type opens a
 * combo, the protection column opens TFOchrPrir. Events are held detached while a handler works,
 * because refreshes, dialogs and cursor moves could raise them again.
 */
#include "programs/Zorvan2015/dialogs/SpBzl200.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/qt/WindowFont.h"
#include "programs/Zorvan2015/dialogs/OchrPrir.h"
#include "programs/Zorvan2015/dialogs/PoleDialogu.h"
#include "programs/Zorvan2015/mainform/f_mainPole.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>
#include <span>

namespace {

using D = TDruhPlochy;
constexpr quint8 L = naLevo;
constexpr quint8 R = naPravo;
constexpr quint8 C = uprostred;

/// The caption of the park edition's column while it is hidden.
const QString MngNevid = QStringLiteral("Mng.r.Nevid");

// The rows give the column order as well, which SeradSloupceMrizky applies. The caption of the
// hidden column has to equal MngNevid, since Zobraz recognises the column by it.
constexpr TSloupecOkna SloupceBezlesi[] = {
    {"BZL", "Bezlesí", true, 37, C, 6, 'I', 0},
    {"BZL_P_st", "Plocha", true, 45, R, 0, ' ', 0},
    {"BZL_V_st", "Výměra", true, 45, R, 0, ' ', 0},
    {"BZL_VYUZ", "Způsob využití", true, 150, L, 0, ' ', 0},
    {"BZL_MNG_REZIM", "Mng.r.Nevid", false, 35, C, 0, ' ', 0},
    {"BZL_DRUH", "Dr.b.", true, 30, C, 0, ' ', 0},
    {"MAJ_KOD_BZL", "Majitel", true, 55, C, 0, ' ', 0},
    {"MAJ_DRUH_BZL", "Dr.m.", true, 30, C, 0, ' ', 0},
    {"KU_KOD_BZL", "Katastr.území", true, 70, R, 0, ' ', 0},
    {"LES_URAD_BZL", "L.úř.", true, 40, R, 0, ' ', 0},
    {"KVAL_P_BZL", "Kv.", true, 17, C, 0, ' ', 0},
    {"POT_VLAST_BZL", "Pot.Vl.", true, 32, C, 0, ' ', 0},
    {"SKUPPARC_BZL", "Sk.parc.", true, 45, C, 0, ' ', 0},
    {"INV_CIS_BZL", "Inv.čís.", true, 45, C, 0, ' ', 0},
    {"CISLO_TEL_BZL", "Čísl.tel.", true, 45, C, 0, ' ', 0},
    {"LT_BZL", "LT", true, 35, C, 0, ' ', 0},
    {"PLT_BZL", "PLT", true, 35, C, 0, ' ', 0},
    {"SLT_BZL", "SLT", true, 35, C, 0, ' ', 0},
    {"OCHR_PRIR_BZL", "Ochrana přírody", true, 145, C, 0, ' ', 0},
    {"LVS_BZL", "LVS", true, 35, C, 0, ' ', 0},
};

constexpr TSloupecOkna SloupceJinychPozemku[] = {
    {"JP", "Jiné", true, 37, C, 6, 'I', 0},
    {"JP_P_st", "Plocha", true, 40, R, 0, ' ', 0},
    {"JP_V_st", "Výměra", true, 40, R, 0, ' ', 0},
    {"JP_VYUZ", "Způsob využití", true, 150, L, 0, ' ', 0},
    {"JP_MNG_REZIM", "Mng.r.Nevid", false, 35, C, 0, ' ', 0},
    {"JP_DRUH", "Dr.j.", true, 26, C, 0, ' ', 0},
    {"MAJ_KOD_JP", "Majitel", true, 48, C, 0, ' ', 0},
    {"MAJ_DRUH_JP", "Dr.m.", true, 27, C, 0, ' ', 0},
    {"LES_URAD_JP", "L.úř.", true, 34, R, 0, ' ', 0},
    {"KU_KOD_JP", "Katastr.území", true, 68, R, 0, ' ', 0},
    {"KVAL_P_JP", "Kv.", true, 17, C, 0, ' ', 0},
    {"DRUH_POZ_JP", "Dr.poz.", true, 34, C, 0, ' ', 0},
    {"POT_VLAST_JP", "Pot.Vl.", true, 32, C, 0, ' ', 0},
    {"SKUPPARC_JP", "Sk.parc.", true, 38, C, 0, ' ', 0},
    {"INV_CIS_JP", "Inv.čís.", true, 45, C, 0, ' ', 0},
    {"CISLO_TEL_JP", "Čísl.tel.", true, 45, C, 0, ' ', 0},
    {"OCHR_PRIR_JP", "Ochrana přírody", true, 145, C, 0, ' ', 0},
    {"LVS_JP", "LVS", true, 35, C, 0, ' ', 0},
};

constexpr TSloupecOkna SloupceOstatnich[] = {
    {"OST", "Ostat.", true, 37, C, 6, 'I', 0},
    {"OST_P_st", "Plocha", true, 40, R, 0, ' ', 0},
    {"OST_V_st", "Výměra", true, 40, R, 0, ' ', 0},
    {"OST_VYUZ", "Způsob využití", true, 150, L, 0, ' ', 0},
    {"OP_DRUH", "Dr.o.", true, 26, C, 0, ' ', 0},
    {"MAJ_KOD_OST", "Majitel", true, 48, C, 0, ' ', 0},
    {"MAJ_DRUH_OST", "Dr.m.", true, 27, C, 0, ' ', 0},
    {"LES_URAD_OST", "L.úř.", true, 34, R, 0, ' ', 0},
    {"KU_KOD_OST", "Katastr.území", true, 68, R, 0, ' ', 0},
    {"KVAL_P_OST", "Kv.", true, 17, C, 0, ' ', 0},
    {"DRUH_POZ_OST", "Dr.poz.", true, 34, C, 0, ' ', 0},
    {"POT_VLAST_OST", "Pot.Vl.", true, 32, C, 0, ' ', 0},
    {"SKUPPARC_OST", "Sk.parc.", true, 38, C, 0, ' ', 0},
    {"CISLO_TEL_OST", "Čísl.tel.", true, 45, C, 0, ' ', 0},
    {"OCHR_PRIR_OST", "Ochrana přírody", true, 145, C, 0, ' ', 0},
};

/// One kind's panel: its grid and code-list combo.
struct TPanelPloch
{
    D Druh;
    const char *Panel;
    int Vyska; ///< 0: the rest of the window
    const char *Mrizka;
    const char *Combo;
    const char *Tabulka;
    std::span<const TSloupecOkna> Sloupce;
    // Returns a new set that the caller has to own; the constructor puts it into a unique_ptr
    // straight away.
    TLesniMnozina *(*PrazdnaMnozina)();
};

// Gives the different set types one function signature, so that the table can hold them side by
// side.
template <class M> TLesniMnozina *Prazdna()
{
    return new M;
}

// The middle panel takes what the fixed heights leave: at the initial window height that is 401 -
// 41 - 120 - 97 = 143.
const std::array<TPanelPloch, 3> Panely{{
    {D::Bezlesi, "PBezlesi", 120, "stGrmBezlesi", "CobBZL_DRUH", "\\ciselnik\\CIS_BEZL.DB", SloupceBezlesi,
     &Prazdna<TBezlesiMN>},
    {D::JinyPozemek, "PJinePoz", 0, "stGrmJinyPozemek", "CobJP_DRUH", "\\ciselnik\\CIS_JINE.DB",
     SloupceJinychPozemku, &Prazdna<TJinyPozemekMN>},
    {D::Ostatni, "POstatni", 97, "stGrmOstatni", "CobOP_DRUH", "\\ciselnik\\CIS_OST.DB", SloupceOstatnich,
     &Prazdna<TOstatniMN>},
}};

QString Latin(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

struct TFBzl2000::TMrizkaPloch
{
    // Refers to an entry of the constant table Panely, which outlives the dialog.
    const TPanelPloch &Panel;
    QWidget *Okno;
    TStringGridMuj *Mrizka;
    TComboBoxCiselnikProGrid *Combo;
    /// Shown until the redisplay binds the stand's set.
    std::unique_ptr<TLesniMnozina> Prazdna;

    [[nodiscard]] const TPopisDruhuPlochy &Popis() const { return PopisDruhu(Panel.Druh); }
};

TFBzl2000::TFBzl2000(TLesniCelek &celek, QWidget *parent) : QDialog(parent), mCelek(celek)
{
    setObjectName(QStringLiteral("FBzl2000"));
    setFont(platform::ui::windowFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowTitle(QStringLiteral("Bezlesí, jiné pozemky, ostatní "));
    resize(941, 401);
    auto *rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    auto *panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(41);
    rozvrh->addWidget(panel1);
    mMisto = std::make_unique<TPoleMista>(panel1, 12);
    mMrizky.reserve(Panely.size());
    for (const TPanelPloch &p : Panely) {
        auto *panel = new QWidget(this);
        panel->setObjectName(Latin(p.Panel));
        if (p.Vyska > 0)
            panel->setFixedHeight(p.Vyska);
        // Only the panel without a fixed height gets a stretch factor, so it alone grows with the
        // window.
        rozvrh->addWidget(panel, p.Vyska > 0 ? 0 : 1);
        auto *vnitrek = new QVBoxLayout(panel);
        vnitrek->setContentsMargins(0, 0, 0, 0);
        auto prazdna = std::unique_ptr<TLesniMnozina>(p.PrazdnaMnozina());
        auto *mrizka = new TStringGridMuj(panel);
        mrizka->setObjectName(Latin(p.Mrizka));
        mrizka->NastavStylEditace();
        mrizka->SetZpusobZvyrazneni(1);
        vnitrek->addWidget(mrizka);
        mrizka->SetObLesMN(prazdna.get());
        mrizka->VytvorSloupce();
        NastavSloupceMrizky(*mrizka, p.Sloupce);
        SeradSloupceMrizky(*mrizka, p.Sloupce);
        auto *combo = new TComboBoxCiselnikProGrid(panel);
        combo->setObjectName(Latin(p.Combo));
        combo->resize(combo->width(), 19);
        combo->NastavZpPrevodu(PrevodJinySloupec);
        combo->SetJmenoHlProperty(Latin(PopisDruhu(p.Druh).Typ));
        combo->SetMrizka(mrizka);
        combo->hide();
        NactiCiselnik(*combo, Latin(p.Tabulka), QStringLiteral("POPIS"), QStringLiteral("KOD"));
        mMrizky.push_back({p, panel, mrizka, combo, std::move(prazdna)});
    }
    // The handlers keep pointers to the vector's elements, so they are attached only when the
    // vector is complete and its elements no longer move.
    for (TMrizkaPloch &m : mMrizky) {
        TMrizkaPloch *p = &m;
        m.Mrizka->OnEnter = [this, p] { ZachytChybu([this, p] { Vstup(*p); }); };
        m.Mrizka->OnExit = [this, p] { ZachytChybu([this, p] { Exit(*p); }); };
        m.Mrizka->OnKeyDown = [this, p](int &key, Qt::KeyboardModifiers modifiers) {
            ZachytChybu([&] { KeyDown(*p, key, modifiers); });
        };
        m.Mrizka->OnSelectCell = [this, p](int col, int row, bool &povolit) {
            ZachytChybu([&] { VyberBunky(*p, col, row, povolit); });
        };
        m.Mrizka->OnDblClick = [this, p](int col, int) { ZachytChybu([&] { DblClick(*p, col); }); };
    }
}

TFBzl2000::~TFBzl2000() = default;

TStringGridMuj *TFBzl2000::Mrizka(TDruhPlochy druh) const
{
    // The enum value is the index, so the entries of Panely must stand in the order of
    // TDruhPlochy.
    return mMrizky[static_cast<std::size_t>(druh)].Mrizka;
}

TComboBoxCiselnikProGrid *TFBzl2000::Combo(TDruhPlochy druh) const
{
    return mMrizky[static_cast<std::size_t>(druh)].Combo;
}

void TFBzl2000::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ZachytChybu([this] { Zobraz(); });
}

void TFBzl2000::closeEvent(QCloseEvent *event)
{
    // Leaves the three grids as if the focus had moved away, which commits the edited cells and
    // drops zero areas. An error is caught for each grid separately, so the others are still
    // finished and the window closes.
    for (TMrizkaPloch &m : mMrizky)
        ZachytChybu([this, &m] { Exit(m); });
    NechProbehnoutZpravy();
    QDialog::closeEvent(event);
}

void TFBzl2000::Zobraz()
{
    TLHC &lhc = mCelek.LHC();
    mMisto->Navaz(lhc);
    TPorost *porost = lhc.AktualniPorostVzdy();
    const bool park = lhc.GetPropertyAsBoolean(QStringLiteral("VerzeProZeru1"));
    for (TMrizkaPloch &m : mMrizky) {
        // Rows set again by the refresh are no choice of the user.
        const TOdpojenaUdalost vyber(m.Mrizka->OnSelectCell);
        // Without a current stand the grid is bound to no set at all, which is why Vstup and Exit
        // test the set for null.
        NavazMrizku(m.Mrizka, porost ? PlochyPorostu(*porost, m.Panel.Druh) : nullptr);
        if (!park || !*m.Popis().MngRezim)
            continue;
        TVlastnostiSloupcu *mng = PopisSloupce(*m.Mrizka, Latin(m.Popis().MngRezim));
        // True only the first time: once the caption is "Mng.r." the comparison fails, and later
        // refreshes leave the column alone.
        if (mng && NadpisSloupce(mng) == MngNevid) {
            NastavNadpisSloupce(mng, QStringLiteral("Mng.r."));
            NastavViditelnost(mng, true);
            m.Mrizka->NastavSloupce();
            m.Mrizka->ObnovVse();
        }
    }
}

int TFBzl2000::SloupecOchrany(const TMrizkaPloch &m) const
{
    // Looked up by name on each call, so the handlers do not depend on the column's position.
    return m.Mrizka->NajdiSloupec(Latin(m.Popis().Ochrana));
}

void TFBzl2000::OtevriOchranu(TObecnyLesniPrvek *plocha)
{
    // The cast also turns a null element into null, so a row without an area opens nothing.
    auto *plosny = dynamic_cast<TLesniPlosnyPrvek *>(plocha);
    if (!plosny)
        return;
    TFOchrPrir ochrana(mCelek, *plosny, CestaTabulkySCHU(mCelek), this);
    ochrana.exec();
    // The protection dialog writes its codes straight into the element, so the grids are bound
    // again to show them.
    Zobraz();
}

// Entering an empty grid adds a first area to fill in. With areas present, entry does nothing
// unless the cursor already stands in the protection column, where the dialog opens at once.
void TFBzl2000::Vstup(TMrizkaPloch &m)
{
    const TOdpojenaUdalost odpojeni(m.Mrizka->OnEnter);
    TLesniMnozina *plochy = m.Mrizka->ObLesMN();
    if (plochy && plochy->PocetPrvku() > 0) {
        if (m.Mrizka->Col() == SloupecOchrany(m))
            OtevriOchranu(m.Mrizka->PrvekRadku(m.Mrizka->Row()));
        return;
    }
    PridejPlochu(mCelek.LHC(), m.Panel.Druh);
    Zobraz();
}

// Opens the protection dialog when a cell of that column is selected. The last parameter is left
// untouched, so the selection itself is not refused.
void TFBzl2000::VyberBunky(TMrizkaPloch &m, int col, int row, bool &)
{
    if (col != SloupecOchrany(m))
        return;
    const TOdpojenaUdalost odpojeni(m.Mrizka->OnSelectCell);
    // The dialog takes the focus from the grid; Exit would otherwise run meanwhile and move the
    // cursor to column 1.
    const TOdpojenaUdalost exit(m.Mrizka->OnExit);
    // Uses the row the event reports, not the grid's Row(), and makes its area the set's current
    // one before the dialog opens.
    TObecnyLesniPrvek *plocha = m.Mrizka->PrvekRadku(row);
    if (TLesniMnozina *plochy = m.Mrizka->ObLesMN(); plochy && plocha)
        plochy->SetAktualniPrvek(plocha);
    OtevriOchranu(plocha);
}

void TFBzl2000::KeyDown(TMrizkaPloch &m, int &key, Qt::KeyboardModifiers modifiers)
{
    const TOdpojenaUdalost odpojeni(m.Mrizka->OnKeyDown);
    const TOdpojenaUdalost exit(m.Mrizka->OnExit);
    if (key == Qt::Key_Delete && modifiers.testFlag(Qt::ControlModifier)) {
        // Cleared before the question, so the key counts as used up even if the user declines.
        key = 0;
        m.Mrizka->VyvolejDoExit();
        const platform::ui::Answer odpoved = TdotazF1(
            QStringLiteral("Ověření příkazu"), {QString::fromUtf8(m.Popis().OtazkaSmazani), QString(), QString()}, false);
        // Any answer but yes leaves the area in place; the edited cell has been committed by then.
        if (!platform::ui::isYes(odpoved))
            return;
        TPorost *porost = mCelek.LHC().AktualniPorostKdyzJe();
        if (TObecnyLesniPrvek *plocha = m.Mrizka->PrvekRadku(m.Mrizka->Row()); porost && plocha)
            SmazPlochu(*porost, m.Panel.Druh, plocha);
        Zobraz();
        return;
    }
    if (key == Qt::Key_Down && m.Mrizka->RowCount() == m.Mrizka->Row() + 1) {
        // Commits the last row before a new area is added below it and the grid is bound again.
        m.Mrizka->VyvolejDoExit();
        PridejPlochu(mCelek.LHC(), m.Panel.Druh);
        Zobraz();
    }
}

void TFBzl2000::DblClick(TMrizkaPloch &m, int col)
{
    const QString typ = Latin(m.Popis().Typ);
    if (col < 0 || col != m.Mrizka->NajdiSloupec(typ))
        return;
    // The combo takes the focus from the grid, and Exit could remove a still empty area while its
    // type is being chosen.
    const TOdpojenaUdalost exit(m.Mrizka->OnExit);
    if (m.Combo->isVisible()) {
        m.Combo->setFocus();
        return;
    }
    TObecnyLesniPrvek *plocha = m.Mrizka->PrvekRadku(m.Mrizka->Row());
    // A type that fails its check is blanked first, so the user chooses from an empty cell and not
    // from an invalid code.
    if (plocha && !plocha->GetPropertyAsBoolean(Latin(m.Popis().TypVPoradku))) {
        plocha->SetPropertyAsString(typ, QString());
        m.Mrizka->ObnovVse();
    }
    const int left = m.Mrizka->x() + m.Mrizka->SirkaSloupcu(m.Mrizka->Col() + 1);
    // Measured within the panel, which is the parent of both grid and combo, with 5 left free at
    // the right: from a left edge of 300 in a panel 941 wide the combo gets 636.
    m.Combo->setGeometry(left, m.Mrizka->y() + m.Mrizka->RowHeights(0), m.Okno->width() - left - 5,
                         m.Combo->height());
    m.Combo->show();
    m.Combo->setFocus();
    m.Combo->showPopup();
}

void TFBzl2000::Exit(TMrizkaPloch &m)
{
    const TOdpojenaUdalost odpojeni(m.Mrizka->OnExit);
    m.Mrizka->VyvolejDoExit();
    // Moves the cursor out of the protection column, because Vstup opens the dialog if it finds
    // the cursor there on the next entry. OnSelectCell is detached for this move, which is no
    // choice of the user.
    if (m.Mrizka->Col() == SloupecOchrany(m)) {
        const TOdpojenaUdalost vyber(m.Mrizka->OnSelectCell);
        m.Mrizka->SetCol(1);
    }
    TLesniMnozina *plochy = m.Mrizka->ObLesMN();
    // An area that was added but never filled in is removed here; the grids are redrawn only if
    // that happened.
    if (plochy && OdstranNulovePlochy(*plochy, m.Panel.Druh))
        Zobraz();
}
