/*
 * Builds and runs the dialog that edits a unit's header and the program's options. Static tables
 * tie most controls to their caption, property or setting, and the option tables drive the
 * building, the filling and the reading back alike. ZobrazHlavickuANastaveni sets the order:
 * constructor, NastavOvladace, the modal run, PrevezmiOvladace. While the dialog runs, showing it
 * calls Obnov, which binds the header, and closing it calls FormClose, which writes the settings
 * files. The single fields and the grid below them show one and the same TLHC, so leaving either
 * refreshes the other.
 */
#include "programs/Zorvan2015/dialogs/Hla2000.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelCteni.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/qt/FixedPlace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include <span>

using platform::text::IniFile;
using platform::ui::placeAt;

namespace {

const QString ObecneParametry = QStringLiteral("ObecneParametry");
const QString Database = QStringLiteral("DATABASE");
const QString Marvik = QStringLiteral("MARVIK");

QLabel *TucnyPopisek(const QString &text, QWidget *rodic, int x, int y)
{
    auto *popisek = new QLabel(text, rodic);
    QFont pismo = popisek->font();
    pismo.setBold(true);
    popisek->setFont(pismo);
    popisek->move(x, y);
    return popisek;
}

/// The header's one-cell grids, each under its bold label.
struct TPoleHlavicky
{
    const char *Vlastnost;
    const char *Popisek;
    int Left;
    int Vyska;
    int Sirka;
};

constexpr TPoleHlavicky PoleHlavicky[] = {
    {"LHC_NAZ", "Název LHC", 8, 30, 140},
    {"LHC_KOD", "Kód LHC", 168, 19, 60},
    {"LHP_OD", "Počátek platnosti", 256, 19, 70},
    {"LHP_DO", "Konec platnosti", 408, 19, 70},
};

/// The columns of the header grid that are shown, with their widths.
struct TSloupecHlavicky
{
    // Has to equal the column's property name exactly, since VytvorHlavicku looks the column up by
    // it; it is also set as the column's heading.
    const char *Vlastnost;
    int Sirka;
};

constexpr TSloupecHlavicky SloupceHlavicky[] = {
    {"LHC_KOD", 45},    {"LHC_KOD_ID", 60}, {"LHC_NAZ", 150},     {"LHP_OD", 70},     {"LHP_DO", 70},
    {"ETAT_TO", 60},    {"ETAT_TV", 60},    {"ETAT", 60},         {"ETAT_TVYB", 60},  {"LHP_Z_OD", 60},
    {"LHP_Z_DO", 60},   {"LHP_Z_ZORVAN", 60}, {"LHP_ZORVAN", 90}, {"LHP_LIC", 90},    {"LHP_Z_LIC", 60},
    {"MVYCH_DO40", 80}, {"TEZ_PROC", 60},   {"NOR_PAS", 60},      {"LHC_PN_PRO", 80}, {"LHC_IND", 60},
    {"LHC_MAX", 60},    {"LHP_NEZDAR", 80}, {"KU_DATUM", 60},     {"LHO", 20},
};

/// A check box and the program-wide switch it sets the moment it is clicked.
struct TPrepinacVolby
{
    QCheckBox *TFHla2000::*Box;
    const char *Jmeno;
    const char *Popisek;
    // Returns the switch by reference, so one function serves both reading it and setting it. Some
    // switches are fields of the argument, the others lie behind global functions, and those
    // entries ignore the argument.
    bool &(*Prepinac)(TVolbyHlavnihoOkna &);
};

// The order here is the order on screen, 20 pixels apart: the first box stands at 8, the eleventh
// at 208, and the MZD row follows at 228.
const TPrepinacVolby PrepinaceVoleb[] = {
    {&TFHla2000::Ch_BezKury, "Ch_BezKury", "Zobrazovat bez kůry",
     [](TVolbyHlavnihoOkna &) -> bool & { return PrepinaceModelu().ZasobyBezKury; }},
    {&TFHla2000::Ch_PtatNaUkla, "Ch_PtatNaUkla", "Ptát se na ukladaní",
     [](TVolbyHlavnihoOkna &) -> bool & { return NastaveniUkladani().PtatSeNaUkladani; }},
    {&TFHla2000::Ch_MZD999, "Ch_MZD999", "Při neznámém MZD navrhnout 999",
     [](TVolbyHlavnihoOkna &) -> bool & { return PrepinaceModelu().MZD999; }},
    {&TFHla2000::Ch_ZablokovatZmenyVPHS, "Ch_ZablokovatZmenyVPHS", "Zablokovat změny v číselnících ",
     [](TVolbyHlavnihoOkna &v) -> bool & { return v.ZablokovatZmenyVPHS; }},
    {&TFHla2000::Ch_nesklepStOzn, "Ch_nesklepStOzn", "Nesklepávat st. označení do nové skupiny",
     [](TVolbyHlavnihoOkna &v) -> bool & { return v.nesklepStOzn; }},
    {&TFHla2000::Ch_nesklepOchrPrir, "Ch_nesklepOchrPrir", "Nesklepávat ochr. přirody do nové skupiny",
     [](TVolbyHlavnihoOkna &v) -> bool & { return v.nesklepOchrPrir; }},
    {&TFHla2000::Ch_doplnujTextyZKategPor, "Ch_doplnujTextyZKategPor",
     "Doplńovat text u porostu z poznámky seznamu kategorií porostů",
     [](TVolbyHlavnihoOkna &) -> bool & { return PrepinaceModelu().DoplnujTextyZKategPor; }},
    {&TFHla2000::Ch_PocitatHSdleLumbraPostaru, "Ch_PocitatHSdleLumbraPostaru", "Počítat HSdleLumbra postaru",
     [](TVolbyHlavnihoOkna &) -> bool & { return PrepinaceModelu().HSPostaru; }},
    {&TFHla2000::Ch_triditKategoriePredHSdleLUMBRA, "Ch_triditKategoriePredHSdleLUMBRA",
     "Setřídit kategorie pred HSdleLUMBRA",
     [](TVolbyHlavnihoOkna &) -> bool & { return PrepinaceModelu().TriditKategoriePredHS; }},
    {&TFHla2000::Ch_CiselnikZvlStBezOchrPrir, "Ch_CiselnikZvlStBezOchrPrir",
     "Čiselník zvl.st bez ochrany přirody (projeví se až po restartu Zorvanu )",
     [](TVolbyHlavnihoOkna &) -> bool & { return PrepinaceModelu().CiselnikZvlStBezOchrPrir; }},
    {&TFHla2000::Ch_DoplnovatKtgZvlOchrZeSamostTabulek, "Ch_DoplnovatKtgZvlOchrZeSamostTabulek",
     "Doplňovat ktg. zvl.st a  ochranu přírody ze samostatných tabulek",
     [](TVolbyHlavnihoOkna &) -> bool & { return PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek; }},
};

/// The management-set options written into DEZ.INI at every close, in this order.
struct TKlicDezIni
{
    QCheckBox *TFHla2000::*Box;
    const char *Klic;
};

// Just these four boxes reach DEZ.INI from this dialog; the other seven change their switch and
// nothing more here.
constexpr TKlicDezIni KliceDezIni[] = {
    {&TFHla2000::Ch_DoplnovatKtgZvlOchrZeSamostTabulek, "DoplnovatKtgZvlOchrZeSamostTabulek"},
    {&TFHla2000::Ch_PocitatHSdleLumbraPostaru, "PocitatHSdleLumbraPostaru"},
    {&TFHla2000::Ch_triditKategoriePredHSdleLUMBRA, "triditKategoriePredHSdleLUMBRA"},
    {&TFHla2000::Ch_CiselnikZvlStBezOchrPrir, "CiselnikZvlStBezOchrPrir"},
};

/// A radio button of a group and the word or level it stands for.
struct TVolbaSkupiny
{
    QRadioButton *TFHla2000::*Button;
    const char *Jmeno;
    const char *Popisek;
    const char *Hodnota;
};

const TVolbaSkupiny UrovneUkladani[] = {
    {&TFHla2000::RadButOdd, "RadButOdd", "po ukončení oddělení", "Oddeleni"},
    {&TFHla2000::RadButDil, "RadButDil", "po ukončení dílce", "Dilci"},
    {&TFHla2000::RadButPor, "RadButPor", "po ukončení porostu", "Porostu"},
    {&TFHla2000::RadButPSK, "RadButPSK", "po ukončení skupiny", "PorSkupine"},
    {&TFHla2000::RadButTlac, "RadButTlac", "Jen tlačitkem ulož", "JenTlacit"},
};

// Levels are digits as text, turned into a number with toInt both when a button is chosen from
// NacitatPlochyNajednouDo and when it is read back: 2 checks "porostu", and "porostu" gives 2.
const TVolbaSkupiny UrovneNacitaniPloch[] = {
    {&TFHla2000::RadButNactOdd, "RadButNactOdd", "oddělení", "0"},
    {&TFHla2000::RadButNactDil, "RadButNactDil", "dílce", "1"},
    {&TFHla2000::RadButNactPor, "RadButNactPor", "porostu", "2"},
    {&TFHla2000::RadButNactPsk, "RadButNactPsk", "porostní skupiny", "3"},
};

const TVolbaSkupiny DelkyKatastru[] = {
    {&TFHla2000::RadButKU6, "RadButKU6", "6-ti místný", "KU6mist"},
    {&TFHla2000::RadButKU9, "RadButKU9", "9-ti místný", "KU9mist"},
    {&TFHla2000::RadButKUDleDat, "RadButKUDleDat", "podle dat", "DleDat"},
};

/// The items of ComboMZD, the header's modes and the words DEZ.INI stores.
struct TPolozkaMZD
{
    const char *Polozka;
    TZpusobVyplneniPovinnehoMZD Zpusob;
    const char *Slovo;
};

// Polozka is what PolozkaMZD looks for in the combo, so the texts must differ from one another.
// The first row also supplies the word FormClose writes when the combo's text matches none, so
// changing the order changes that fallback.
const TPolozkaMZD PolozkyMZD[] = {
    {"dle ZIR 2011", TZpusobVyplneniPovinnehoMZD::dleQuarn2011, "dleQuarn2011"},
    {"exportovat MZD pod 80, je-li tez.proc před poč. obnovy", TZpusobVyplneniPovinnehoMZD::dleBrixel, "dleBrixel"},
    {"původní", TZpusobVyplneniPovinnehoMZD::normalne, "normalne"},
};

/// The item of the combo's text; nil for any other text.
const TPolozkaMZD *PolozkaMZD(const QString &text)
{
    // The combo is editable, so its text can be something typed that no item has, and callers must
    // handle the null.
    for (const TPolozkaMZD &polozka : PolozkyMZD)
        if (text == QString::fromUtf8(polozka.Polozka))
            return &polozka;
    return nullptr;
}

/// A frame of radio buttons, one under another.
QGroupBox *Skupina(TFHla2000 &dialog, QWidget *rodic, const char *jmeno, const QString &titulek, int x, int y,
                   int sirka, std::span<const TVolbaSkupiny> volby)
{
    auto *skupina = placeAt(new QGroupBox(titulek, rodic), jmeno, x, y);
    int top = 16;
    for (const TVolbaSkupiny &volba : volby) {
        // The button goes into the dialog member the table points to. Sharing the group box as
        // parent is what makes the buttons exclude one another, and keeps them apart from those of
        // the other groups.
        dialog.*volba.Button =
            placeAt(new QRadioButton(QString::fromUtf8(volba.Popisek), skupina), volba.Jmeno, 8, top, sirka - 16);
        top += 18;
    }
    // The height follows from the number of buttons: five end at 16 + 5 * 18 = 106, so the frame
    // is 112 high and, placed at 4, ends at 116, just above the next one at 120.
    skupina->resize(sirka, top + 6);
    return skupina;
}

/// The word of the checked button of a group; empty when none is checked.
QString Zvolena(const TFHla2000 &dialog, std::span<const TVolbaSkupiny> volby)
{
    for (const TVolbaSkupiny &volba : volby)
        if ((dialog.*volba.Button)->isChecked())
            return QString::fromLatin1(volba.Hodnota);
    return {};
}

/// Checks the button whose word matches under `stejne`.
template <class F> void Zvol(TFHla2000 &dialog, std::span<const TVolbaSkupiny> volby, F stejne)
{
    // A word with no match checks nothing, so whatever was checked before stays. Callers that want
    // a default check it first. The comparison is passed in because the settings are kept as words
    // in some cases and as a number in another.
    for (const TVolbaSkupiny &volba : volby)
        if (stejne(QString::fromLatin1(volba.Hodnota)))
            (dialog.*volba.Button)->setChecked(true);
}

QString AnoNe(bool ano)
{
    return ano ? QStringLiteral("ANO") : QStringLiteral("NE");
}

QString BezMezerVelkymi(const QString &text)
{
    return BezMezer(text).toUpper();
}

} // namespace

// The dialog keeps references to both the unit and the options, so they must outlive it.
TFHla2000::TFHla2000(TLesniCelek &celek, TVolbyHlavnihoOkna &volby, QWidget *parent)
    : QDialog(parent), mCelek(celek), mVolby(volby)
{
    setObjectName(QStringLiteral("FHla2000"));
    setWindowTitle(QStringLiteral("Hlavička a nastavení"));
    resize(894, 596);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    VytvorHlavicku();
    VytvorNastaveni();
}

// Defined here, where TLesniMnozina is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TFHla2000::~TFHla2000() = default;

void TFHla2000::VytvorHlavicku()
{
    for (const TPoleHlavicky &pole : PoleHlavicky) {
        TucnyPopisek(QString::fromUtf8(pole.Popisek), this, pole.Left, 8);
        auto *grid = new TStringGridMujJednoPole(this);
        grid->setObjectName(QStringLiteral("StGrm1") + QLatin1String(pole.Vlastnost));
        grid->SetJmenoProperty(QString::fromLatin1(pole.Vlastnost));
        grid->SetMheight(pole.Vyska);
        grid->SetMwidth(pole.Sirka);
        grid->move(pole.Left, 24);
        // The grid below shows the same header: it follows what a field stored.
        grid->OnExit = [this] { stGrmLhc->ObnovVse(); };
        mPole.append(grid);
    }
    TucnyPopisek(QStringLiteral("Adresář s daty LHC"), this, 8, 64);
    EdAdrTax = placeAt(new QLineEdit(this), "EdAdrTax", 8, 80, 753);
    EdAdrTax->setReadOnly(true);

    TucnyPopisek(QStringLiteral("Ostatní údaje za LHC"), this, 8, 107);
    auto *panelLhc = placeAt(new QFrame(this), "PanelLHC", 0, 123, 894, 157);
    stGrmLhc = new TStringGridMuj(panelLhc);
    stGrmLhc->setObjectName(QStringLiteral("stGrmLhc"));
    stGrmLhc->NastavStylEditace();
    stGrmLhc->SetDefaultRowHeight(22);
    stGrmLhc->SetZpusobZvyrazneni(1);
    stGrmLhc->setGeometry(0, 0, 894, 105);
    // The rows are the unit's header alone; a set named otherwise would
    // rename the element, and the unit finds its header by name.
    mZobrazenaHlavicka = std::make_unique<TLesniMnozina>(TLHC::StaticClass(), QStringLiteral("TLHC"));
    stGrmLhc->SetObLesMN(mZobrazenaHlavicka.get());
    stGrmLhc->VytvorSloupce();
    auto *sloupce = stGrmLhc->VlastnostiSloupcu();
    // All columns are hidden first and the listed ones shown again, so a property missing from
    // SloupceHlavicky stays out of sight. NastavSloupce comes after these changes to the column
    // descriptions.
    for (auto *sloupec : PrvkyMnoziny<TVlastnostiSloupcu>(sloupce))
        NastavViditelnost(sloupec, false);
    for (const TSloupecHlavicky &sloupec : SloupceHlavicky) {
        TVlastnostiSloupcu *popis = nullptr;
        for (auto *kandidat : PrvkyMnoziny<TVlastnostiSloupcu>(sloupce))
            if (PropertaSloupce(kandidat) == QLatin1String(sloupec.Vlastnost))
                popis = kandidat;
        NastavViditelnost(popis, true);
        NastavSirkuSloupce(popis, sloupec.Sirka);
        NastavNadpisSloupce(popis, QString::fromLatin1(sloupec.Vlastnost));
    }
    stGrmLhc->NastavSloupce();
    // The counterpart of the fields' own OnExit: what was changed in the grid is read again into
    // the single cells.
    stGrmLhc->OnExit = [this] {
        for (TStringGridMujJednoPole *pole : mPole)
            pole->NactiHodnotu();
    };

    TucnyPopisek(QStringLiteral("Adresář  -  P0110"), panelLhc, 8, 112);
    EdAdrP0110 = placeAt(new QLineEdit(panelLhc), "EdAdrP0110", 8, 128, 657);
    ButNajP0110 = placeAt(new QPushButton(QStringLiteral("Najdi adr. P0110"), panelLhc), "ButNajP0110", 672, 126, 113, 25);
    connect(ButNajP0110, &QPushButton::clicked, this, [this] { ZachytChybu([this] { ButNajP0110Click(); }); });
}

void TFHla2000::VytvorNastaveni()
{
    auto *panel = placeAt(new QFrame(this), "PanelNast", 0, 280, 894, 316);
    Skupina(*this, panel, "RadGrUkladani", QStringLiteral("Data ukládat na disk"), 8, 4, 170, UrovneUkladani);
    const TVolbaSkupiny nacitani[] = {
        {&TFHla2000::RadButOddNaraz, "RadButOddNaraz", "Naráz celé odd.", "NarazCele"},
        {&TFHla2000::RadButPostup, "RadButPostup", "Postupně - rychle", "PostupneRychle"},
    };
    Skupina(*this, panel, "RadGrNacitani", QStringLiteral("Načítat oddělění"), 8, 120, 170, nacitani);
    // Compartments are always loaded whole.
    RadButPostup->hide();
    Skupina(*this, panel, "RadGrPlochy", QStringLiteral("Načítat plochy najednou do :"), 8, 180, 170,
            UrovneNacitaniPloch);
    Skupina(*this, panel, "RadGrKatastr", QStringLiteral("Používat katastr"), 720, 4, 166, DelkyKatastru);
    const TVolbaSkupiny meritko[] = {
        {&TFHla2000::RadButDelatScaleBy, "RadButDelatScaleBy", "Měnit i velikosti prvků", "1"},
        {&TFHla2000::RadButNeDelatScaleby, "RadButNeDelatScaleby", "Neměnit i velikosti prvků", "0"},
    };
    Skupina(*this, panel, "RadGrMeritko", QStringLiteral("Úprava velikosti hlavního okna"), 720, 90, 166, meritko);
    // toggled also fires when code changes the button, not just on a click, and with false when
    // its neighbour is chosen. NastavOvladace therefore blocks it, and the handler ignores false.
    connect(RadButDelatScaleBy, &QRadioButton::toggled, this,
            [this](bool zapnuto) { ZachytChybu([&] { RadButDelatScaleByClick(zapnuto); }); });

    int top = 8;
    for (const TPrepinacVolby &volba : PrepinaceVoleb) {
        QCheckBox *box =
            placeAt(new QCheckBox(QString::fromUtf8(volba.Popisek), panel), volba.Jmeno, 192, top, 520, 17);
        this->*volba.Box = box;
        // setChecked does not emit clicked, so filling the boxes in NastavOvladace writes nothing
        // back. The switch is looked up anew at each click; only the function that finds it is
        // captured.
        connect(box, &QCheckBox::clicked, this, [this, prepinac = volba.Prepinac](bool zapnuto) {
            prepinac(mVolby) = zapnuto;
        });
        top += 20;
    }
    auto *popisek = new QLabel(QStringLiteral("Exportovat povinné MZD:"), panel);
    popisek->move(192, top + 4);
    ComboMZD = placeAt(new QComboBox(panel), "ComboMZD", 340, top, 372);
    ComboMZD->setEditable(true);
    for (const TPolozkaMZD &polozka : PolozkyMZD)
        ComboMZD->addItem(QString::fromUtf8(polozka.Polozka));
}

void TFHla2000::NastavOvladace()
{
    // Checking this button would otherwise emit toggled and ask the window-size question before
    // the dialog is even open. The blocker lasts to the end of the method.
    const QSignalBlocker blokMeritka(RadButDelatScaleBy);
    // Default for a stored word that no button has; Zvol then moves the check if it finds a match.
    RadButOdd->setChecked(true);
    Zvol(*this, UrovneUkladani,
         [](const QString &slovo) { return slovo == NastaveniUkladani().UkladatNaDiskPo; });
    RadButOddNaraz->setChecked(true);
    // No default here: a level outside 0 to 3, say 7, leaves the group unchecked, and unless the
    // user picks a button, Zvolena returns an empty word and PrevezmiOvladace keeps the 7.
    Zvol(*this, UrovneNacitaniPloch,
         [this](const QString &uroven) { return uroven.toInt() == mVolby.NacitatPlochyNajednouDo; });
    const QString katastr = BezMezerVelkymi(PrepinaceModelu().RezimKatastru);
    Zvol(*this, DelkyKatastru, [&katastr](const QString &slovo) { return slovo.toUpper() == katastr; });
    (mVolby.MenitVelikostiPrvku ? RadButDelatScaleBy : RadButNeDelatScaleby)->setChecked(true);
    for (const TPrepinacVolby &volba : PrepinaceVoleb)
        (this->*volba.Box)->setChecked(volba.Prepinac(mVolby));
    for (const TPolozkaMZD &polozka : PolozkyMZD)
        if (polozka.Zpusob == mCelek.LHC().ZpusobVyplneniPovinnehoMZD())
            ComboMZD->setCurrentText(QString::fromUtf8(polozka.Polozka));
}

void TFHla2000::PrevezmiOvladace()
{
    const QString uroven = Zvolena(*this, UrovneUkladani);
    if (!uroven.isEmpty())
        NastaveniUkladani().UkladatNaDiskPo = uroven;
    const QString plochy = Zvolena(*this, UrovneNacitaniPloch);
    if (!plochy.isEmpty())
        mVolby.NacitatPlochyNajednouDo = plochy.toInt();
    const QString katastr = Zvolena(*this, DelkyKatastru);
    if (!katastr.isEmpty())
        PrepinaceModelu().RezimKatastru = katastr;
    mVolby.MenitVelikostiPrvku = RadButDelatScaleBy->isChecked();
    if (const TPolozkaMZD *polozka = PolozkaMZD(ComboMZD->currentText()))
        mCelek.LHC().SetZpusobVyplneniPovinnehoMZD(polozka->Zpusob);
    // The check boxes set their switches when they were clicked.
}

void TFHla2000::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised dialog shows it again: the path typed stays.
    if (!event->spontaneous())
        ZachytChybu([this] { Obnov(); });
}

void TFHla2000::Obnov()
{
    TLHC &lhc = mCelek.LHC();
    ZajistiVlastnosti(&lhc);
    lhc.VynulujBarvy();
    EdAdrTax->setText(mCelek.adresarObecnychDatLHP());

    const QString dezIni = SouborDezIni();
    // The unit's own DEZ.ini has the first say; when there is none or it has no path, vqv.ini is
    // asked, and the root of drive C is the last resort.
    QString cesta = dezIni.isEmpty() ? QString() : IniFile(dezIni).readString(Database, Marvik, QString());
    if (cesta.isEmpty())
        cesta = IniFile(SouborNastaveni(QStringLiteral("vqv.ini"))).readString(Database, Marvik, QStringLiteral("C:\\"));
    EdAdrP0110->setText(cesta);

    for (TStringGridMujJednoPole *pole : mPole) {
        pole->SetPrvek(&lhc);
        pole->SetPouzeCteni(false); // editable, with the value read again
    }
    if (mZobrazenaHlavicka->IndexOfElement(&lhc) < 0)
        mZobrazenaHlavicka->SetNextElement(&lhc);
    stGrmLhc->ObnovVse();
    stGrmLhc->SetPouzeCteni(false);
}

// An empty result stands for a unit without a DEZ name. Obnov then reads the path from vqv.ini,
// and FormClose writes to neither file.
QString TFHla2000::SouborDezIni()
{
    const QString dez = mCelek.DEZNazev();
    return dez.isEmpty() ? QString() : platform::text::PathResolver::entryPath(dez, QStringLiteral("DEZ.ini"));
}

void TFHla2000::ButNajP0110Click()
{
    // The search starts from the current path with its last part cut off. When cutting at the
    // backslash leaves the text unchanged, the cut is tried at a slash, so that paths written
    // either way are handled.
    QString start = TextPredPoslednimZnakem(EdAdrP0110->text(), u'\\');
    if (start == EdAdrP0110->text())
        start = TextPredPoslednimZnakem(start, u'/');
    const QString adresar =
        VyhledejAdresar(false, start, QStringLiteral("Vyhledej P0110.DBF ."), QStringLiteral("P0110.DBF"), false, 0);
    // The field holds the file, not the folder: choosing D:\Gis puts D:\Gis\P0110.dbf there. When
    // nothing was chosen the field stays. The settings files get the path only in FormClose.
    if (adresar != NicSeNevybralo)
        EdAdrP0110->setText(adresar + QStringLiteral("\\P0110.dbf"));
}

void TFHla2000::RadButDelatScaleByClick(bool zapnuto)
{
    // Choosing the other button arrives here as false; no question is asked and the last answer in
    // mUlozitVelikost stays.
    if (!zapnuto)
        return;
    mUlozitVelikost =
        isYes(TdotazF1(QStringLiteral("Dotaz na uložení."),
                       {QStringLiteral("Má se uložit velikost hlavního okna zápisníku?"), QString(), QString()},
                       false, true));
}

void TFHla2000::done(int vysledek)
{
    // FormClose needs the dialog still open, as it looks for the widget with the focus, and
    // QDialog::done hides the dialog. Accept, reject and the window's close button all pass
    // through done.
    ZachytChybu([this] { FormClose(); });
    QDialog::done(vysledek);
}

void TFHla2000::FormClose()
{
    // A field or the grid still being typed in keeps what was typed. Only the
    // one holding the focus is stored: the grid stores all its cells, and the
    // window's focus may never have left it when a field was typed in last.
    for (QWidget *w = focusWidget(); w && w != this; w = w->parentWidget()) {
        // The focus may sit on an editor inside a field or the grid, so the loop climbs through
        // the parents until it meets one of them or the dialog itself.
        if (auto *pole = dynamic_cast<TStringGridMujJednoPole *>(w); pole && mPole.contains(pole)) {
            pole->UlozHodnotu();
            break;
        }
        if (w == stGrmLhc) {
            stGrmLhc->VyvolejDoExit();
            break;
        }
    }
    const QString dezIni = SouborDezIni();
    // Without a DEZ name the edits above are still stored in the header; only the files are left
    // alone.
    if (dezIni.isEmpty())
        return;
    IniFile dez(dezIni);
    for (const TKlicDezIni &klic : KliceDezIni)
        dez.writeString(ObecneParametry, QString::fromLatin1(klic.Klic), AnoNe((this->*klic.Box)->isChecked()));
    const TPolozkaMZD *polozka = PolozkaMZD(ComboMZD->currentText());
    dez.writeString(ObecneParametry, QStringLiteral("ZpusobVyplneniPovinnehoMZD"),
                    QString::fromLatin1(polozka ? polozka->Slovo : PolozkyMZD[0].Slovo));
    const QString cesta = EdAdrP0110->text();
    // Compared without regard to case, so a path that differs just in the case of its letters
    // leaves both files as they are. A path Obnov took from vqv.ini differs from the empty value
    // in DEZ.ini, so the close copies it there.
    if (BezMezerVelkymi(dez.readString(Database, Marvik, QString())) != BezMezerVelkymi(cesta)) {
        dez.writeString(Database, Marvik, cesta);
        IniFile(SouborNastaveni(QStringLiteral("vqv.ini"))).writeString(Database, Marvik, cesta);
    }
}

bool ZobrazHlavickuANastaveni(TLesniCelek &celek, TVolbyHlavnihoOkna &volby, QWidget *rodic)
{
    TFHla2000 dialog(celek, volby, rodic);
    // The options must be filled in before exec, since showing the dialog refreshes just the
    // header and the paths; PrevezmiOvladace would otherwise take over controls that never showed
    // the current settings.
    dialog.NastavOvladace();
    dialog.exec();
    dialog.PrevezmiOvladace();
    return dialog.UlozitVelikost();
}
