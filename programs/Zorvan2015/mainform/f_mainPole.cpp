/*
 * Builds the fields, pickers, combos and grids of the window's panel from tables of rows, then
 * fills combos from code lists. TStavitel walks the field table once; each row makes its caption,
 * picker, combo and field in turn, then the grids and grid combos that name it as their
 * predecessor. Controls find each other by object name, so a name in a table must match the one
 * the code looks up. The Napln methods look up combos the same way and therefore need them to
 * exist first.
 */
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/mainform/f_mainPole.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "platform/text/PathResolver.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// CestaCiselniku matches this prefix in any letter case and resolves such a table inside the set
// folder; other paths pass through unchanged.
const QString PrefixCiselniku = QStringLiteral("\\ciselnik\\");
/// The last field made inside the guarded first block of the construction.
constexpr QLatin1StringView KonecHlidanehoBloku("StGrm1PAS_OHR");
/// The height of a caption label: the fields of a band sit under it.
constexpr int VyskaPopisku = 11;

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

/// A file of the management-set folder in whatever letter case it exists.
QString VeSlozceSady(const QString &slozkaSady, const QString &soubor)
{
    return platform::text::PathResolver::entryPath(slozkaSady, soubor);
}

/// The empty sets the grids show until the first redisplay binds the real
/// ones; they live as long as the window.
class TPrazdneMnoziny : public QObject
{
public:
    explicit TPrazdneMnoziny(QObject *okno) : QObject(okno) {}
    // Takes ownership of the set and hands back the plain pointer, which stays valid as long as
    // this object does.
    TLesniMnozina *Pridej(TLesniMnozina *mnozina)
    {
        mMnoziny.emplace_back(mnozina);
        return mnozina;
    }

private:
    std::vector<std::unique_ptr<TLesniMnozina>> mMnoziny;
};

/// Builds the level controls of one window in table order. Inside the
/// guarded first block each elementary step is numbered, so that a failure
/// names the step begun last.
class TStavitel
{
public:
    TStavitel(TMainForm &okno, bool sirokouhly)
        : mOkno(okno)
        , mPanel(okno.Panel1())
        , mSirokouhly(sirokouhly)
        , mMnoziny(new TPrazdneMnoziny(&okno))
    {
    }

    void Vytvor()
    {
        const auto pole = PoleOkna();
        // The index lives outside the try block because the second loop goes on from where the
        // guarded one stopped.
        std::size_t i = 0;
        try {
            for (; i < pole.size(); ++i) {
                VytvorRadek(pole[i]);
                if (QLatin1StringView(pole[i].Jmeno) == KonecHlidanehoBloku)
                    break;
            }
        } catch (const std::exception &chyba) {
            // The number is that of the step begun last, and the original message travels along as
            // the cause.
            throw TChybaVytvoreniOkna(QString::number(mKrok), chyba);
        }
        // From here on steps are no longer counted and an exception leaves unwrapped. The break
        // left i on the last guarded field, so the loop below first steps past it; otherwise that
        // field would be made twice.
        mHlidany = false;
        for (++i; i < pole.size(); ++i)
            VytvorRadek(pole[i]);
        if (mSirokouhly)
            DokonciSirokouhly();
    }

private:
    void Krok()
    {
        // Called before the work it numbers, so a throw leaves the count on the failing step. Work
        // without its own call, such as setting up a grid, is reported under the last step counted
        // before it.
        if (mHlidany)
            ++mKrok;
    }

    template <class T> T *Najdi(const QString &jmeno) const { return mOkno.Ovladac<T>(jmeno); }

    /// The caption label (made with its control unless the frame has it),
    /// its top at the band's.
    QLabel *Popisek(const char *jmeno, const char *nadpis, int top)
    {
        // An empty name in the table means the control has no caption; callers get null and must
        // place the control another way.
        if (!*jmeno)
            return nullptr;
        Krok();
        auto *popisek = Najdi<QLabel>(Text(jmeno));
        // A label the frame already has keeps its text, size and x, and only its top changes. A
        // new one is as wide as its text needs and has the fixed caption height.
        if (!popisek) {
            popisek = new QLabel(Text(nadpis), mPanel);
            popisek->setObjectName(Text(jmeno));
            popisek->resize(popisek->sizeHint().width(), VyskaPopisku);
        }
        Krok();
        popisek->move(popisek->x(), top);
        return popisek;
    }

    void VytvorRadek(const TPoleOkna &radek)
    {
        // The order matters. The picker takes its place from the caption, the combo can be
        // attached only once the field exists, and the buttons are placed from the finished picker
        // and field. Following grids come last because they may look up this field.
        const QString jmeno = Text(radek.Jmeno);
        QLabel *popisek = Popisek(radek.Popisek, radek.Nadpis, radek.Top);
        VytvorVybirac(jmeno, popisek);
        TComboBoxCiselnik *combo = nullptr;
        const TComboPole *radekComba = ComboPole(jmeno);
        if (radekComba)
            combo = VytvorCombo(*radekComba);
        auto *pole = VytvorPole(radek, popisek);
        if (combo)
            PripojCombo(*combo, *radekComba, pole, popisek);
        UmistiPoPoli(jmeno, pole);
        VytvorNasledujici(jmeno);
    }

    static const TComboPole *ComboPole(const QString &pole)
    {
        for (const TComboPole &radek : CombaPoli())
            if (pole == QLatin1StringView(radek.Pole))
                return &radek;
        return nullptr;
    }

    TStringGridMujJednoPole *VytvorPole(const TPoleOkna &radek, QLabel *popisek)
    {
        Krok();
        auto *pole = new TStringGridMujJednoPole(mPanel);
        Krok();
        pole->setObjectName(Text(radek.Jmeno));
        if (pole->objectName() == u"StGrm1OCHR_PRIR")
            pole->setFrameShape(QFrame::Box);
        Krok();
        // The designed place leaves room for the caption: a row with Top 40 puts its field at y
        // 51.
        pole->move(radek.Left, radek.Top + VyskaPopisku);
        Krok();
        pole->SetMheight(radek.Height);
        Krok();
        pole->SetMwidth(radek.Width);
        Krok();
        pole->SetJmenoProperty(Text(radek.Property));
        Krok();
        pole->SetPocetZnaku(radek.PocetZnaku);
        Krok();
        pole->SetTypPolozky(QChar(radek.TypPolozky));
        Krok();
        pole->SetDesMista(radek.DesMista);
        Krok();
        pole->SetDoubleWidth(radek.DoubleWidth);
        Krok();
        pole->SetDoublePrec(radek.DoublePrec);
        Krok();
        // The field is placed before the caption is centred, so the caption follows the field's
        // final position. Without a caption the field goes 3 pixels under StGrm1POR_V: if that one
        // starts at 100 and is 20 high, the field gets y 123. While StGrm1POR_V does not exist,
        // the designed place stays.
        if (popisek) {
            UmistiPod(pole, popisek);
            if (!JmenoKOznaceniSkupinyCiEtaze(pole->objectName()))
                NastavStredControluX(popisek, StredControluX(pole));
        } else if (auto *nad = Najdi<QWidget>(QStringLiteral("StGrm1POR_V"))) {
            // The stand text has no caption: it runs under the stand's area.
            pole->move(pole->x(), nad->y() + nad->height() + 3);
        }
        return pole;
    }

    /// The stand-group and storey designations keep their captions where
    /// their pickers need them.
    static bool JmenoKOznaceniSkupinyCiEtaze(const QString &jmeno)
    {
        return jmeno == u"StGrm1PSK" || jmeno == u"StGrm1ETAZ";
    }

    TComboBoxCiselnik *VytvorCombo(const TComboPole &radek)
    {
        Krok();
        auto *combo = new TComboBoxCiselnik(mPanel);
        Krok();
        combo->setObjectName(Text(radek.Jmeno));
        Krok();
        // The maximum width has to be set before PripojCombo, where NastavMaxLeft computes with
        // it.
        combo->SetMaxWidth(radek.MaxWidth);
        Krok();
        combo->NastavZpPrevodu(radek.ZpPrevodu);
        Krok();
        combo->setMaxVisibleItems(radek.PocetRadku);
        return combo;
    }

    void PripojCombo(TComboBoxCiselnik &combo, const TComboPole &radek, TStringGridMujJednoPole *pole, QLabel *popisek)
    {
        Krok();
        combo.PripojKPoli(pole);
        Krok();
        // An empty table name leaves the combo without items here; NaplnComboZTabulky can fill it
        // later by its name.
        if (*radek.Tabulka)
            NactiCiselnik(combo, Text(radek.Tabulka), Text(radek.Polozky), Text(radek.Hodnoty));
        Krok();
        // The caption was centred on the field in VytvorPole; with a combo attached, the combo's
        // centre replaces it.
        if (popisek)
            NastavStredControluX(popisek, StredControluX(&combo));
        Krok();
        if (radek.MaxLeftDleFormulare)
            TMainForm::NastavMaxLeft(&combo, mOkno.width());
    }

    /// Creates the grids and grid-cell combos that follow the control.
    void VytvorNasledujici(const QString &po)
    {
        // Grids and grid combos call this method again with their own names, so a chain of
        // followers is built depth first. The tables must not name each other in a circle, or the
        // recursion would not end. Grids go before combos, because a grid combo looks up its grid
        // when it is made.
        for (const TMrizkaOkna &radek : MrizkyOkna())
            if (po == QLatin1StringView(radek.Po))
                VytvorMrizku(radek);
        for (const TComboMrizky &radek : CombaMrizek())
            if (po == QLatin1StringView(radek.Po))
                VytvorComboMrizky(radek);
    }

    void VytvorMrizku(const TMrizkaOkna &radek)
    {
        const QString jmeno = Text(radek.Jmeno);
        QLabel *popisek = Popisek(radek.Popisek, radek.Nadpis, radek.Top);
        auto *mrizka = new TStringGridMuj(mPanel);
        mrizka->setObjectName(jmeno);
        mrizka->NastavStylEditace();
        mrizka->SetZpusobZvyrazneni(1);
        // A negative header height keeps the grid's own, while zero is applied; for the row height
        // below, zero keeps the grid's own too.
        if (radek.PrvniRadaHeigth >= 0)
            mrizka->SetPrvniRadaHeigth(radek.PrvniRadaHeigth);
        if (radek.VyskaRadku > 0)
            mrizka->SetDefaultRowHeight(radek.VyskaRadku);
        // A negative Left places the grid from the panel's right edge: on a panel 800 wide it
        // starts at 695.
        const int left = radek.Left >= 0 ? radek.Left : mPanel->width() - 105;
        mrizka->setGeometry(left, radek.Top + VyskaPopisku, radek.Width,
                            mSirokouhly ? radek.HeightSirokouhly : radek.Height);
        // The set is bound before the columns are made, and the table's column settings are
        // applied only once the columns exist. The window's holder owns the empty set; the grid
        // gets just the pointer.
        mrizka->SetObLesMN(mMnoziny->Pridej(radek.PrazdnaMnozina()));
        mrizka->VytvorSloupce();
        NastavSloupceMrizky(*mrizka, radek.Sloupce);
        mrizka->SetPrizpusobitVyskuRadku(radek.PrizpusobitVyskuRadku);
        if (popisek) {
            UmistiPod(mrizka, popisek);
            NastavStredControluX(popisek, StredControluX(mrizka));
        } else if (auto *nad = Najdi<QWidget>(QStringLiteral("StGrm1ETAZ_PP"))) {
            mrizka->move(mrizka->x(), nad->y() + nad->height() + 2);
        }
        if (radek.Skryta)
            mrizka->hide();
        VytvorNasledujici(jmeno);
    }

    void VytvorComboMrizky(const TComboMrizky &radek)
    {
        auto *combo = new TComboBoxCiselnikProGrid(mPanel);
        combo->setObjectName(Text(radek.Jmeno));
        combo->resize(combo->width(), 19);
        combo->NastavZpPrevodu(PrevodJinySloupec);
        combo->SetJmenoHlProperty(Text(radek.JmenoHlProperty));
        // The grid is found by name, so it must have been made before this combo; the lookup gives
        // null otherwise.
        combo->SetMrizka(Najdi<TStringGridMuj>(Text(radek.Mrizka)));
        combo->hide();
        if (*radek.Tabulka)
            NactiCiselnik(*combo, Text(radek.Tabulka), Text(radek.Polozky), Text(radek.Hodnoty));
        VytvorNasledujici(combo->objectName());
    }

    // ------------------------------------------------------------ pickers

    /// The level picker that stands over a designation field, made just
    /// before it, with its level buttons.
    void VytvorVybirac(const QString &pole, QLabel *popisek)
    {
        // Names are compared with their letter case, so stGrm1DIL has to keep its small first
        // letter. Any other field gets no picker.
        if (pole == u"StGrm1ODD")
            VytvorOddeleni(popisek);
        else if (pole == u"stGrm1DIL")
            VytvorJmena(QStringLiteral("CobMunDIL"), QRect(58, 11, 35, 21), 25, popisek);
        else if (pole == u"StGrm1POR")
            VytvorJmena(QStringLiteral("CobMunPOR"), QRect(94, 11, 36, 21), 25, popisek);
        else if (pole == u"StGrm1PSK") {
            // The caption is withheld from VytvorJmena because its x must change first: it goes 6
            // pixels right of the picker's left edge, at x 12, and only then is the picker put
            // under it.
            auto *vybirac = VytvorJmena(QStringLiteral("CobMunPSK"), QRect(6, 11, 120, 21), 12, nullptr);
            if (popisek)
                popisek->move(vybirac->x() + 6, popisek->y());
            PodPopisek(vybirac, popisek);
        } else if (pole == u"StGrm1ETAZ")
            VytvorJmena(QStringLiteral("CobMunETAZ"), QRect(6, 183, 52, 21), 10, nullptr);
    }

    void VytvorOddeleni(QLabel *popisek)
    {
        Krok();
        auto *vybirac = new TComboBoxMujOdd(mPanel);
        Krok();
        vybirac->setObjectName(QStringLiteral("CobODD"));
        Krok();
        vybirac->setGeometry(6, 11, 51, 21);
        Krok();
        vybirac->setMaxVisibleItems(25);
        Krok();
        PodPopisek(vybirac, popisek);
        Krok();
        if (popisek)
            NastavStredControluX(popisek, StredControluX(vybirac));
    }

    TComboBoxMujName *VytvorJmena(const QString &jmeno, const QRect &misto, int pocetRadku, QLabel *popisek)
    {
        Krok();
        auto *vybirac = new TComboBoxMujName(mPanel);
        Krok();
        vybirac->setObjectName(jmeno);
        Krok();
        vybirac->setGeometry(misto);
        Krok();
        vybirac->setMaxVisibleItems(pocetRadku);
        Krok();
        if (popisek)
            PodPopisek(vybirac, popisek);
        return vybirac;
    }

    /// Under the caption, one pixel up.
    static void PodPopisek(QWidget *vybirac, const QLabel *popisek)
    {
        if (!popisek)
            return;
        UmistiPod(vybirac, popisek);
        vybirac->move(vybirac->x(), vybirac->y() - 1);
    }

    /// A level button 2 pixels under the picker, at `left`.
    void PodVybirac(const QString &tlacitko, const QWidget *vybirac, int left)
    {
        Krok();
        if (auto *t = Najdi<QWidget>(tlacitko))
            t->move(left, vybirac->y() + vybirac->height() + 2);
    }

    void UmistiPoPoli(const QString &jmeno, TStringGridMujJednoPole *pole)
    {
        // The picker lookups below are used without a null check: VytvorVybirac made the picker
        // earlier in the same row. The buttons belong to the frame and may be missing.
        if (jmeno == u"StGrm1ODD") {
            auto *vybirac = Najdi<QWidget>(QStringLiteral("CobODD"));
            PodVybirac(QStringLiteral("ButPrOdd"), vybirac, vybirac->x());
        } else if (jmeno == u"stGrm1DIL") {
            auto *vybirac = Najdi<QWidget>(QStringLiteral("CobMunDIL"));
            PodVybirac(QStringLiteral("ButPrDil"), vybirac, vybirac->x());
        } else if (jmeno == u"StGrm1POR") {
            UmistiTlacitkaPorostu();
        } else if (jmeno == u"StGrm1PSK") {
            UmistiTlacitkaSkupiny(pole);
        } else if (jmeno == u"StGrm1ETAZ") {
            UmistiVybiracEtaze(pole);
        } else if (jmeno == u"StGrm1PSK_TEXT") {
            UmistiPoznamkuSkupiny(pole);
        }
    }

    void UmistiTlacitkaPorostu()
    {
        auto *vybirac = Najdi<QWidget>(QStringLiteral("CobMunPOR"));
        auto *pridej = Najdi<QWidget>(QStringLiteral("ButPrPor"));
        if (!pridej)
            return;
        // The button's middle lies on the picker's left edge, and the copy button follows after a
        // gap of an eighth of its width. With a picker at x 94 and a button 24 wide, the button
        // starts at 82 and the copy button at 82 + 24 + 3 = 109.
        PodVybirac(pridej->objectName(), vybirac, vybirac->x() - pridej->width() / 2);
        if (auto *kopiruj = Najdi<QWidget>(QStringLiteral("ButKopPor")))
            kopiruj->move(pridej->x() + pridej->width() + pridej->width() / 8, pridej->y());
    }

    void UmistiTlacitkaSkupiny(TStringGridMujJednoPole *pole)
    {
        auto *vybirac = Najdi<QWidget>(QStringLiteral("CobMunPSK"));
        auto *pridej = Najdi<QWidget>(QStringLiteral("ButPrPSK"));
        // The add button is placed first, since the copy button takes its y and L_Odkor in turn
        // stands beside the copy button. Moving a later step forward would use the frame's old
        // positions.
        PodVybirac(QStringLiteral("ButPrPSK"), vybirac, vybirac->x());
        auto *kopiruj = Najdi<QWidget>(QStringLiteral("ButKopPSK"));
        if (pridej && kopiruj)
            kopiruj->move(vybirac->x() + pridej->width() + 7, pridej->y());
        if (auto *zadna = Najdi<QWidget>(QStringLiteral("LZadnaSkupina")))
            zadna->move(pole->pos());
        if (auto *odkorneno = Najdi<QWidget>(QStringLiteral("L_Odkor")); odkorneno && kopiruj)
            odkorneno->move(kopiruj->x() + kopiruj->width() + 2, kopiruj->y());
    }

    void UmistiVybiracEtaze(TStringGridMujJednoPole *pole)
    {
        auto *vybirac = Najdi<QWidget>(QStringLiteral("CobMunETAZ"));
        auto *popisek = Najdi<QLabel>(QStringLiteral("LEtaz"));
        // The caption moves first, the picker goes under it and the button under the picker; each
        // step reads the position set by the one before.
        if (popisek)
            popisek->move(pole->x() + 6, popisek->y());
        PodPopisek(vybirac, popisek);
        PodVybirac(QStringLiteral("ButPrEtaz"), vybirac, vybirac->x());
    }

    void UmistiPoznamkuSkupiny(TStringGridMujJednoPole *pole)
    {
        auto *poznamka = Najdi<QWidget>(QStringLiteral("ButNMD_DTO"));
        if (!poznamka)
            return;
        const auto *kopiruj = Najdi<QWidget>(QStringLiteral("ButKopPSK"));
        // The height is 1.3 times that of the copy button, or of the button itself when there is
        // no copy button: 20 gives 26. The button then ends one pixel above the field and 2 pixels
        // before the panel's right edge.
        const int vyska = int(std::lround((kopiruj ? kopiruj->height() : poznamka->height()) * 1.3));
        poznamka->setGeometry(mPanel->width() - poznamka->width() - 2, pole->y() - vyska - 1, poznamka->width(),
                              vyska);
    }

    /// Taller fields and rows for wide monitors.
    void DokonciSirokouhly()
    {
        // Runs after the whole table, because it reaches only controls that already exist. Fields
        // of 22 or more keep their height, while the default row height becomes 22 in every grid.
        for (auto *pole : mOkno.Ovladace<TStringGridMujJednoPole>())
            if (pole->Mheight() < 22)
                pole->SetMheight(22);
        for (auto *mrizka : mOkno.Ovladace<TStringGridMuj>()) {
            mrizka->SetDefaultRowHeight(22);
            platform::canvas::Font pismo = mrizka->TitleFont();
            pismo.name = QStringLiteral("MS Sans Serif");
            mrizka->SetTitleFont(pismo);
        }
    }

    TMainForm &mOkno;
    QWidget *mPanel;
    bool mSirokouhly;
    // Owned by the window as its Qt parent, so the empty sets outlive this builder, which exists
    // only during the construction.
    TPrazdneMnoziny *mMnoziny;
    // True until the last field of the guarded block is done; Krok counts only while it holds.
    bool mHlidany = true;
    int mKrok = 0;
};

} // namespace

// what() carries both the step number and the cause, while Zprava gives the number alone. The base
// is initialized before the member, so krok is read for the text before it is moved away.
TChybaVytvoreniOkna::TChybaVytvoreniOkna(QString krok, const std::exception &pricina)
    : std::runtime_error(QStringLiteral("Pozor chyba toto číslo potřebuji=%1 (%2)")
                             .arg(krok, QString::fromUtf8(pricina.what()))
                             .toStdString())
    , mKrok(std::move(krok))
{
}

QString TChybaVytvoreniOkna::Zprava() const
{
    return QStringLiteral("Pozor chyba toto číslo potřebuji=") + mKrok;
}

void NactiCiselnik(TComboBoxMuj &combo, const QString &tabulka, const QString &polozky, const QString &hodnoty)
{
    const QString cesta = CestaCiselniku(tabulka);
    // With a value column a failed load throws to the caller, which inside the guarded block turns
    // into TChybaVytvoreniOkna. Without one, the failure is reported, the combo is left empty and
    // the caller goes on.
    if (!hodnoty.isEmpty()) {
        combo.NactiZTabulkyIJinySloupec(cesta, polozky, hodnoty);
        return;
    }
    try {
        combo.NactiZTabulky(cesta, polozky);
    } catch (const std::exception &chyba) {
        combo.clear();
        HlasChybuUdalosti(chyba);
    }
}

QString CestaCiselniku(const QString &tabulka)
{
    if (!tabulka.startsWith(PrefixCiselniku, Qt::CaseInsensitive))
        return tabulka;
    const QString slozka = MistaVyhledavani().SlozkaSady;
    // Dropping the leading backslash makes the path relative: "\ciselnik\KU6.DB" is resolved as
    // "ciselnik\KU6.DB" against the set folder.
    return platform::text::PathResolver(slozka).resolve(tabulka.mid(1), slozka);
}

void TMainForm::VytvorOvladaceUrovni(bool sirokouhly)
{
    // The controls are made once.
    if (Ovladac<QWidget>(QStringLiteral("StGrm1ODD")))
        return;
    TStavitel(*this, sirokouhly).Vytvor();
}

void TMainForm::NastavMaxLeft(TComboBoxCiselnik *combo, int sirkaFormulare)
{
    if (!combo)
        return;
    // The combo may stay where it is if its full width ends at least 10 pixels before the form's
    // right edge. At x 500 with maximum width 200, a form of 800 leaves it in place (790 >= 700),
    // while a form of 650 gives a leftmost limit of 650 - 200 - 10 = 440.
    const int konec = combo->x() + combo->MaxWidth();
    combo->SetMaxLeft(sirkaFormulare - 10 >= konec ? TComboBoxCiselnik::ZustatNaMiste
                                                   : sirkaFormulare - combo->MaxWidth() - 10);
}

void TMainForm::NaplnComboZTabulky(const QString &combo, const QString &tabulka, const QString &polozky,
                                   const QString &hodnoty)
{
    auto *cil = Ovladac<TComboBoxMuj>(combo);
    // A missing combo is a programming error and throws, so the level controls must be created
    // before any filling.
    if (!cil)
        throw std::logic_error("no code-list combo " + combo.toStdString());
    NactiCiselnik(*cil, tabulka, polozky, hodnoty);
}

void TMainForm::NaplnCombaZDat(const QString &slozkaSady, bool zelvory)
{
    const QString popis = QStringLiteral("POPIS");
    const QString kod = QStringLiteral("KOD");
    // The model switch picks which of the two status lists is offered; both are read with the same
    // columns.
    NaplnComboZTabulky(QStringLiteral("CobZVL_STATUT"),
                       PrepinaceModelu().CiselnikZvlStBezOchrPrir ? QStringLiteral("\\ciselnik\\ZVL_STBzOchr.DB")
                                                                  : QStringLiteral("\\ciselnik\\ZVL_STAT.DB"),
                       popis, kod);
    NaplnComboZTabulky(QStringLiteral("CobMAJ_KOD"), VeSlozceSady(slozkaSady, QStringLiteral("MAJETKY.DB")),
                       QStringLiteral("MAJ_NAZ"), QStringLiteral("MAJ_KOD"));
    NaplnComboZTabulky(QStringLiteral("CobOLH"), VeSlozceSady(slozkaSady, QStringLiteral("OLH.DB")), popis, kod);
    // Loaded without a value column, so a failed read leaves this combo empty and the filling
    // continues.
    NaplnComboZTabulky(QStringLiteral("CobHS"), VeSlozceSady(slozkaSady, QStringLiteral("Tab_HS.DB")),
                       QStringLiteral("CISLO_HS"));
    if (zelvory) {
        // The conversion through another column is set before the table is loaded with its
        // separate code column.
        Ovladac<TComboBoxMuj>(QStringLiteral("CobTER_TYP"))->NastavZpPrevodu(PrevodJinySloupec);
        NaplnComboZTabulky(QStringLiteral("CobTER_TYP"), QStringLiteral("\\ciselnik\\TechnTyp.DB"), popis,
                           QStringLiteral("Kod"));
    }
}

void TMainForm::NaplnCombaKatastru(const QString &slozkaSady, qint64 kuKod)
{
    // The limit itself still counts as the short form: 1000000 takes KU6.DB and ORP.DB, 1000001
    // takes KATASTRY.DB from the set folder and Cis_LDU.DB. Both combos depend on the same test,
    // so the two lists always switch together.
    const bool sestimistny = kuKod <= 1000000;
    NaplnComboZTabulky(QStringLiteral("CobKU_KOD"),
                       sestimistny ? QStringLiteral("\\ciselnik\\KU6.DB")
                                   : VeSlozceSady(slozkaSady, QStringLiteral("KATASTRY.DB")),
                       QStringLiteral("POPIS"), QStringLiteral("KOD"));
    NaplnComboZTabulky(QStringLiteral("CobLES_URAD"),
                       sestimistny ? QStringLiteral("\\ciselnik\\ORP.DB") : QStringLiteral("\\ciselnik\\Cis_LDU.DB"),
                       QStringLiteral("POPIS"));
}
