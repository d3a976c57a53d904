/*
 * Edits the nature-protection codes of one area element, as single-code fields with combos and as
 * three grids that take several codes. Two constant tables drive the construction, which first
 * gives the grids empty sets of their own. Obnov then binds fields and grids to the element; it
 * runs on showing, after a change of the sort order and after the grid handlers change a set
 * through mOchrana. The handlers hold grid events detached while they work, so that a refresh or a
 * change of focus does not start them again. Closing first commits pending input and then lets
 * mOchrana decide.
 */
#include "programs/Zorvan2015/dialogs/OchrPrir.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/qt/WindowFont.h"
#include "programs/Zorvan2015/dialogs/PoleDialogu.h"
#include "programs/Zorvan2015/mainform/f_mainPole.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace {

using TDruh = TOchranaPrirody::TDruh;

/// One code field with its combo; the zones are not sorted.
struct TKodOchrany
{
    const char *Property;
    const char *Tabulka; ///< empty: the contract-protected-areas table
    const char *Popisek;
    int Left;
    int Top; ///< of the caption
    bool Tridit;
};

// Two columns of fields, at 8 and 330, with captions 44 apart (50, 94, 138 and so on). Both zone
// rows read the same table, C_OCHR_ZONY.
constexpr std::array<TKodOchrany, 8> KodyOchrany{{
    {"PO_KOD", "\\ciselnik\\C_OCHR_PO.DB", "Ptačí oblast-PO", 8, 50, true},
    {"CHKO_KOD", "\\ciselnik\\C_OCHR_CHKO.DB", "Chráněná krajinná oblast-CHKO", 8, 94, true},
    {"CHKO_Z_KOD", "\\ciselnik\\C_OCHR_ZONY.DB", "Chráněná krajinná oblast - zóna  CHKO_Z", 8, 138, false},
    {"NP_KOD", "\\ciselnik\\C_OCHR_NP.DB", "Národní park-NP", 8, 182, true},
    {"NP_Z_KOD", "\\ciselnik\\C_OCHR_ZONY.DB", "Národní park - zóna  - NP_Z", 8, 226, false},
    {"PP_KOD", "\\ciselnik\\C_OCHR_PP.DB", "Přírodní památka - PP", 330, 50, true},
    {"PR_KOD", "\\ciselnik\\C_OCHR_PR.DB", "Přírodní rezervace - PR", 330, 94, true},
    {"SCHU_KOD", "", "Smluvně chráněné území - SCHU", 330, 138, true},
}};

/// One grid of multiple codes.
struct TKodyMrizky
{
    TDruh Druh;
    const char *Jmeno;
    const char *Combo;
    const char *Tabulka;
    const char *Popisek;
    const char *Nadpis;
    int Left;
};

constexpr int TopMrizek = 280;

// The columns lie 212 apart while a grid is 100 wide, so captions longer than their grid still
// have room.
constexpr std::array<TKodyMrizky, 3> KodyMrizek{{
    {TDruh::EVL, "stGrmEVL", "CobEVL", "\\ciselnik\\C_OCHR_EVL.DB", "Evropsky významná lokalita - EVL", "EVL", 8},
    {TDruh::NPR, "stGrmNPR", "CobNPR", "\\ciselnik\\C_OCHR_NPR.DB", "Národní přírodní rezervace  - NPR", "NPR", 220},
    {TDruh::NPP, "stGrmNPP", "CobNPP", "\\ciselnik\\C_OCHR_NPP.DB", "Národní přírodní památka - NPP", "NPP", 432},
}};

// Names both the grid column and the combo's key property. The column made in VytvorMrizky has to
// carry the same name, or DblClick finds no column to open the combo for.
const QString Cislo = QStringLiteral("CISLO_LongInt");
const QString Popis = QStringLiteral("POPIS");

// The captions hold Czech letters and need decoding as UTF-8; object names, properties and table
// paths are plain ASCII and go through Latin-1.
QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

struct TFOchrPrir::TMrizkaKodu
{
    TDruh Druh;
    // The grid and the combo belong to the dialog as Qt children; this record owns only the empty
    // set.
    TStringGridMuj *Mrizka;
    TComboBoxCiselnikProGrid *Combo;
    /// Shown until the refresh binds the element's set.
    std::unique_ptr<TNasobny_LongIntMN> Prazdna;
};

TFOchrPrir::TFOchrPrir(TLesniCelek &celek, TLesniPlosnyPrvek &prvek, const QString &tabulkaSCHU, QWidget *parent)
    : QDialog(parent)
    , mCelek(celek)
    , mOchrana(prvek)
{
    setObjectName(QStringLiteral("FOchrPrir"));
    setFont(platform::ui::windowFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowTitle(QStringLiteral("Ochrana přírody"));
    resize(650, 430);
    mMisto = std::make_unique<TPoleMista>(this, 22);
    VytvorPopisekDialogu(this, QStringLiteral("LOzn"), QStringLiteral("Označení"), 130, 10);
    mOzn = VytvorPoleDialogu(this, QStringLiteral("StGrmOzn"), QStringLiteral("Ozn"), 130, 22, 80);
    VytvorKody(tabulkaSCHU);
    VytvorMrizky();
    auto *navod = VytvorPopisekDialogu(
        this, QStringLiteral("LNavod"),
        QStringLiteral("Číselniky u EVL,NPP a NPR se objeví po dvojitém kliknutí na příslušné políčko"), 8, 395);
    navod->setWordWrap(false);
    ButTridCisOchr = new QPushButton(this);
    ButTridCisOchr->setObjectName(QStringLiteral("ButTridCisOchr"));
    ButTridCisOchr->setGeometry(430, 14, 200, 25);
    // The order is switched before the refresh, because Obnov reads the switch again to sort the
    // combos and to caption this button.
    connect(ButTridCisOchr, &QPushButton::clicked, this, [this] {
        ZachytChybu([this] {
            PrepniTrideniOchrany(SouborNastaveni(QStringLiteral("vqv.ini")));
            Obnov();
        });
    });
}

// Defined here, where TPoleMista and TMrizkaKodu are complete types; the header only declares
// them, and the owning members could not be destroyed there.
TFOchrPrir::~TFOchrPrir() = default;

void TFOchrPrir::VytvorKody(const QString &tabulkaSCHU)
{
    for (const TKodOchrany &k : KodyOchrany) {
        const QString property = QString::fromLatin1(k.Property);
        QLabel *popisek = VytvorPopisekDialogu(this, QStringLiteral("L") + property, Text(k.Popisek), k.Left, k.Top);
        // The combo first: the field lies over it and leaves its arrow free.
        auto *combo = new TComboBoxCiselnik(this);
        combo->setObjectName(QStringLiteral("Cob") + property);
        combo->SetMaxWidth(185);
        combo->setMaxVisibleItems(12);
        // Created at 0, 0 and placed only by the next two calls, under the caption and then
        // centred on it.
        auto *pole = VytvorPoleDialogu(this, QStringLiteral("StGrm") + property, property, 0, 0, 60, 6, TypCelaCisla);
        UmistiPod(pole, popisek);
        NastavStredControluX(pole, StredControluX(popisek));
        combo->PripojKPoli(pole);
        // The contract areas come from the table passed to the constructor and name their own text
        // and code columns; the other lists differ only in the table path.
        if (*k.Tabulka) {
            combo->NastavZpPrevodu(PrevodKodPopis);
            NactiCiselnik(*combo, QString::fromLatin1(k.Tabulka), Popis, QString());
        } else {
            combo->NastavZpPrevodu(PrevodJinySloupec);
            NactiCiselnik(*combo, tabulkaSCHU, QStringLiteral("SCHU_NAZEV"), QStringLiteral("SCHU_KOD"));
        }
        // The caption placed the field; with the combo attached to that field, the caption is now
        // centred on the combo in turn.
        NastavStredControluX(popisek, StredControluX(combo));
        mKody.append(pole);
        if (k.Tridit)
            mTridena.append(combo);
    }
}

void TFOchrPrir::VytvorMrizky()
{
    for (const TKodyMrizky &k : KodyMrizek) {
        QLabel *popisek = VytvorPopisekDialogu(this, QStringLiteral("L") + QLatin1StringView(k.Jmeno), Text(k.Popisek),
                                               k.Left, TopMrizek);
        auto prazdna = std::make_unique<TNasobny_LongIntMN>();
        auto *mrizka = new TStringGridMuj(this);
        mrizka->setObjectName(QString::fromLatin1(k.Jmeno));
        mrizka->NastavStylEditace();
        mrizka->setGeometry(popisek->x(), popisek->y() + popisek->height(), 100, 83);
        // The grid gets a set before its columns are made, as the element's own set is bound only
        // by the first Obnov.
        mrizka->SetObLesMN(prazdna.get());
        mrizka->VytvorSloupce();
        const TSloupecOkna sloupec{"CISLO_LongInt", k.Nadpis, true, 37, naLevo, 6, 'I', 0};
        NastavSloupceMrizky(*mrizka, {&sloupec, 1});
        auto *combo = new TComboBoxCiselnikProGrid(this);
        combo->setObjectName(QString::fromLatin1(k.Combo));
        combo->resize(combo->width(), 19);
        combo->NastavZpPrevodu(PrevodKodPopis);
        combo->SetJmenoHlProperty(Cislo);
        combo->SetMrizka(mrizka);
        combo->hide();
        NactiCiselnik(*combo, QString::fromLatin1(k.Tabulka), Popis, QString());
        mTridena.append(combo);
        mMrizky.push_back({k.Druh, mrizka, combo, std::move(prazdna)});
    }
    // A separate loop, because the handlers keep the addresses of the vector's elements. A
    // push_back after this point could move the elements and leave the handlers with dangling
    // pointers.
    for (TMrizkaKodu &m : mMrizky) {
        TMrizkaKodu *p = &m;
        m.Mrizka->OnEnter = [this, p] { ZachytChybu([this, p] { Vstup(*p); }); };
        m.Mrizka->OnExit = [this, p] { ZachytChybu([this, p] { Exit(*p); }); };
        m.Mrizka->OnKeyDown = [this, p](int &key, Qt::KeyboardModifiers modifiers) {
            ZachytChybu([&] { KeyDown(*p, key, modifiers); });
        };
        m.Mrizka->OnDblClick = [this, p](int col, int) { ZachytChybu([&] { DblClick(*p, col); }); };
    }
}

TStringGridMuj *TFOchrPrir::Mrizka(TDruh druh) const
{
    for (const TMrizkaKodu &m : mMrizky)
        if (m.Druh == druh)
            return m.Mrizka;
    return nullptr;
}

void TFOchrPrir::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and needs no refresh.
    if (!event->spontaneous())
        ZachytChybu([this] { Obnov(); });
}

void TFOchrPrir::Obnov()
{
    const bool abecedne = PrepinaceModelu().TriditAbecedneCiselnikyOchrPrir;
    for (TComboBoxMuj *combo : mTridena)
        combo->SeradPolozky(abecedne ? 1 : 0, true);
    // The caption names the order a click would switch to, not the present one.
    ButTridCisOchr->setText(abecedne ? QStringLiteral("Třídit číselniky číselně")
                                     : QStringLiteral("Třídit číselniky abecedně"));
    mMisto->Navaz(mCelek.LHC());
    TLesniPlosnyPrvek &prvek = mOchrana.Prvek();
    NavazPole(mOzn, &prvek, true);
    for (TStringGridMujJednoPole *pole : mKody)
        NavazPole(pole, &prvek);
    // From here on the grid shows the element's set in place of the empty one it was built with.
    for (const TMrizkaKodu &m : mMrizky)
        NavazMrizku(m.Mrizka, &mOchrana.Kody(m.Druh));
}

// A grid that already holds codes is left as it is. An empty one is passed to mOchrana.Vstup and
// bound again to show the outcome.
void TFOchrPrir::Vstup(TMrizkaKodu &m)
{
    const TOdpojenaUdalost odpojeni(m.Mrizka->OnEnter);
    if (!mOchrana.Kody(m.Druh).Cisla().isEmpty())
        return;
    mOchrana.Vstup(m.Druh);
    Obnov();
}

// Ctrl+Delete removes the current code, and Down on the last row appends a zero code to fill in.
// With RowCount 3, Down appends on row 2 (3 == 2 + 1) but not on row 1.
void TFOchrPrir::KeyDown(TMrizkaKodu &m, int &key, Qt::KeyboardModifiers modifiers)
{
    const TOdpojenaUdalost odpojeni(m.Mrizka->OnKeyDown);
    const TOdpojenaUdalost exit(m.Mrizka->OnExit);
    if (key == Qt::Key_Delete && modifiers.testFlag(Qt::ControlModifier)) {
        // The key is passed by reference; zero marks it as used up, so that Delete does not act on
        // the cell as well.
        key = 0;
        // Also makes the row's code the set's current one.
        m.Mrizka->VyvolejDoExit();
        mOchrana.SmazAktualni(m.Druh);
        Obnov();
        return;
    }
    if (key == Qt::Key_Down && m.Mrizka->RowCount() == m.Mrizka->Row() + 1) {
        // Commits the cell being edited before the refresh binds the grid again.
        m.Mrizka->VyvolejDoExit();
        mOchrana.PridejNulu(m.Druh);
        Obnov();
    }
}

void TFOchrPrir::Exit(TMrizkaKodu &m)
{
    const TOdpojenaUdalost odpojeni(m.Mrizka->OnExit);
    m.Mrizka->VyvolejDoExit();
    // A row appended by Down and never filled still holds zero and is dropped on leaving. The grid
    // is refreshed only if something was removed.
    if (mOchrana.OdstranNuly(m.Druh))
        Obnov();
}

void TFOchrPrir::DblClick(TMrizkaKodu &m, int col)
{
    if (col < 0 || col != m.Mrizka->NajdiSloupec(Cislo))
        return;
    // Showing the combo takes the focus from the grid; with OnExit active, Exit would remove the
    // zero code the user is about to replace.
    const TOdpojenaUdalost odpojeni(m.Mrizka->OnExit);
    if (!m.Combo->isVisible()) {
        // The combo starts at the right edge of the clicked column and ends 50 short of the
        // dialog's edge. If the columns take 40 in the grid at 8, it starts at 48 and is 650 - 48
        // - 50 = 552 wide.
        const int left = m.Mrizka->x() + m.Mrizka->SirkaSloupcu(m.Mrizka->Col() + 1);
        m.Combo->setGeometry(left, m.Mrizka->y() + m.Mrizka->RowHeights(0), width() - left - 50, m.Combo->height());
        m.Combo->show();
        m.Combo->showPopup();
    }
    m.Combo->setFocus();
}

void TFOchrPrir::reject()
{
    // Stays false if a step below throws, so an error keeps the dialog open.
    bool zavrit = false;
    ZachytChybu([this, &zavrit] {
        for (const TMrizkaKodu &m : mMrizky)
            m.Mrizka->VyvolejDoExit();
        NechProbehnoutZpravy();
        // A value still typed in a field reaches the element.
        for (QWidget *w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
            if (auto *pole = dynamic_cast<TStringGridMujJednoPole *>(w)) {
                // The focus may sit on an editor inside the field, hence the walk up through the
                // parents. Only the innermost field found is committed.
                pole->VyvolejDoExit();
                break;
            }
        // Runs last, so that the check sees the values just committed from the grids and the
        // field.
        zavrit = mOchrana.Zavrit();
    });
    if (zavrit)
        QDialog::reject();
}

QString CestaTabulkySCHU(TLesniCelek &celek)
{
    return platform::text::PathResolver::entryPath(celek.DEZNazev(), QStringLiteral("CisSCHU.db"));
}
