/*
 * Builds the selection window of the book's print form and keeps it in step with mVyber, which
 * holds the choices. What the user types or clicks goes through a signal into a setter of mVyber,
 * and Obnov copies the state back into the controls. The connected signals are those Qt sends for
 * user actions only, so the copying back does not call the setters again. The panel has to be
 * built before Obnov can do anything.
 */
#include "programs/Folivar15/book_zir/UvybtiskOkno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using TTlacitko = TOknoVyberu<TVybTisk>::TTlacitko;

// Object name, caption and handler of a button. Obnov finds the workbook buttons again by object
// name, so a name changed here must also change in TlacitkaSesitu; a name that is not found is
// passed over there without a message.
constexpr TTlacitko Prikazy[] = {
    {"ButRadTisk", "Tisk dle řádku", &TVybTisk::ButRadTiskClick},
    {"ButCelTab", "Celou tabulku", &TVybTisk::ButCelTabClick},
    {"Button3", "Od řádku", &TVybTisk::Button3Click},
    {"Button7", "Od řádku, více porostů na stránce", &TVybTisk::Button7Click},
    {"ButVse", "Všechna data", &TVybTisk::ButVseClick},
    {"ButDleTabCislov", "Tisk dle tabulky, čísla stránek jako v celé knize", &TVybTisk::ButDleTabCislovClick},
    {"ButPrazdStr", "Prázdná stránka", &TVybTisk::ButPrazdStrClick},
    {"Button2", "Zobrazení porostu dle řádku", &TVybTisk::Button2Click},
    {"Button5", "Porost dle radku do XLS", &TVybTisk::Button5Click},
    {"Button8", "Od řádku do XLS", &TVybTisk::Button8Click},
    {"ButXLSTARVIK", "XLS pro Tarviku", &TVybTisk::ButXLSTARVIKClick},
    {"ButXLSTARVIK2", "XLS pro Tarviku 2", &TVybTisk::ButXLSTARVIK2Click},
    {"ButXLSHorvale", "XLSHorvale", &TVybTisk::ButXLSHorvaleClick},
    {"ButXLSZelvory", "XLS Zelvory Inv", &TVybTisk::ButXLSZelvoryClick},
    {"ButXLSMeravin", "XLS Meravin Inv", &TVybTisk::ButXLSMeravinClick},
};

/// The workbook buttons and their layouts.
constexpr std::pair<const char *, TRozvrhSesitu> TlacitkaSesitu[] = {
    {"Button5", TRozvrhSesitu::Obecny},         {"Button8", TRozvrhSesitu::Obecny},
    {"ButXLSTARVIK", TRozvrhSesitu::Tarvik},    {"ButXLSTARVIK2", TRozvrhSesitu::Tarvik2008},
    {"ButXLSHorvale", TRozvrhSesitu::Horvale},  {"ButXLSZelvory", TRozvrhSesitu::Zelvory},
    {"ButXLSMeravin", TRozvrhSesitu::Meravin},
};

} // namespace

TFVybTisk::TFVybTisk(QWidget *parent)
    : TOknoVyberu(parent, QStringLiteral("FVybTisk"), QStringLiteral("Výběr tisku hospodářské  knihy  pro  DAZ"))
{
    // SestavVolby runs as an argument, so the option controls exist before Sestav starts its own
    // work.
    Sestav(Prikazy, SestavVolby());
}

QWidget *TFVybTisk::SestavVolby()
{
    auto *panel = new QWidget(this);
    auto *sloupce = new QHBoxLayout(panel);

    auto *cisla = new QFormLayout;
    for (const TPoleFormulare &p : PoleFormulare()) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(p.Ovladac));
        // Copied out of the table entry because the lambda below outlives the loop's reference.
        const TPoleVyberu pole = p.Pole;
        // The commands write their progress here, so the user may read the field but not type in
        // it.
        if (pole == TPoleVyberu::EditInfo)
            edit->setReadOnly(true);
        if (pole == TPoleVyberu::Edit3)
            edit->setToolTip(QStringLiteral("Počet řádků, 0 až do konce"));
        // textEdited stays silent on setText, unlike textChanged, so Obnov can fill the edit
        // without storing the text a second time.
        connect(edit, &QLineEdit::textEdited, this, [this, pole](const QString &text) { mVyber.SetText(pole, text); });
        cisla->addRow(QString::fromUtf8(p.Popis), edit);
        mPole[pole] = edit;
    }
    // The stopwatch's display, below the progress line.
    mUplynulyCas = new QLabel(panel);
    mUplynulyCas->setObjectName(QStringLiteral("LUplynulyCas"));
    cisla->addRow(mUplynulyCas);
    mComboBox1 = new QComboBox(panel);
    mComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The position in the list is itself the page mode, so the items must stand in the order of
    // the modes.
    connect(mComboBox1, &QComboBox::activated, this, [this](int index) { mVyber.SetRezimStran(index); });
    cisla->addRow(QStringLiteral("Způsob tisku  :"), mComboBox1);

    auto *evidence = new QGroupBox(QStringLiteral("Hospodářská  evidence            : "), panel);
    auto *radky = new QHBoxLayout(evidence);
    struct TPrepinac
    {
        TEvidence evidence;
        const char *jmeno;
        const char *text;
    };
    // Obnov looks a button up by the current records kind and uses it untested, so a kind that
    // mVyber can hold needs a row here.
    static constexpr TPrepinac Prepinace[] = {
        {TEvidence::ZIR, "RBLheDleZIR", "DAZ"},
        {TEvidence::Obce, "RBLheDleObce", "Obce"},
        {TEvidence::Nic, "RBlheNic", "nic"},
        {TEvidence::Tarvik, "RBLheTarvik", "Tarvika"},
    };
    for (const TPrepinac &p : Prepinace) {
        auto *prepinac = new QRadioButton(QString::fromUtf8(p.text), evidence);
        prepinac->setObjectName(QString::fromLatin1(p.jmeno));
        // Radio buttons with the same parent exclude each other, so only the newly chosen kind has
        // to be reported.
        connect(prepinac, &QRadioButton::clicked, this, [this, e = p.evidence] { mVyber.SetEvidence(e); });
        radky->addWidget(prepinac);
        mEvidence[p.evidence] = prepinac;
    }
    mRBLheTarvik = mEvidence[TEvidence::Tarvik];
    cisla->addRow(evidence);
    cisla->addRow(new QLabel(QStringLiteral("BON_R dle vyhl. MF č. 3/2008 Sb. se počítá vždy"), panel));
    sloupce->addLayout(cisla);

    auto *volby = new QGridLayout;
    const std::span<const TVolbaKnihy> seznam = VolbyKnihy();
    // Half the options, rounded up, so that the first column takes the odd one: 39 options give 20
    // rows, and option 20 lands in row 0 of column 1.
    const int naSloupec = int(seznam.size() + 1) / 2;
    for (size_t i = 0; i < seznam.size(); ++i) {
        auto *box = new QCheckBox(QString::fromUtf8(seznam[i].Popis), panel);
        box->setObjectName(QString::fromLatin1(seznam[i].Ovladac));
        // The index i is the option's identity for mVyber, the same one Obnov uses to read it
        // back.
        connect(box, &QCheckBox::clicked, this, [this, i](bool zaskrtnuto) { mVyber.SetVolba(i, zaskrtnuto); });
        volby->addWidget(box, int(i) % naSloupec, int(i) / naSloupec);
        mVolby.push_back(box);
    }
    sloupce->addLayout(volby);
    return panel;
}

void TFVybTisk::Obnov()
{
    // Nothing is done while a refresh is already running, or before SestavVolby has made the
    // controls.
    if (mObnovuji || !mComboBox1)
        return;
    mObnovuji = true;
    // setText moves the cursor to the end, so a text that already agrees is left alone and typing
    // in the middle of a field is not disturbed.
    for (auto &[pole, edit] : mPole)
        if (edit->text() != mVyber.Text(pole))
            edit->setText(mVyber.Text(pole));
    for (size_t i = 0; i < mVolby.size(); ++i)
        mVolby[i]->setChecked(mVyber.Volba(i));
    mEvidence[mVyber.Evidence()]->setChecked(true);
    mRBLheTarvik->setVisible(mVyber.VerzeProZeru());
    mUplynulyCas->setText(mVyber.UplynulyCas());
    // Like the Tarvik records, its workbook is the park edition's only. A
    // layout this build lacks has its button greyed out; Zelvory and Meravin
    // answer for themselves without the park's records.
    for (const auto &[jmeno, rozvrh] : TlacitkaSesitu)
        if (auto *tlacitko = findChild<QPushButton *>(QString::fromLatin1(jmeno)))
            tlacitko->setEnabled(mVyber.MaSesit(rozvrh) || rozvrh == TRozvrhSesitu::Zelvory
                                 || rozvrh == TRozvrhSesitu::Meravin);
    if (auto *tarvik = findChild<QPushButton *>(QStringLiteral("ButXLSTARVIK")))
        tarvik->setVisible(mVyber.VerzeProZeru());
    const QStringList polozky = mVyber.PolozkyRezimu();
    // The list is refilled only when the number of modes has changed. Refilling loses the
    // selection, which the line after it restores.
    if (polozky.size() != mComboBox1->count()) {
        mComboBox1->clear();
        mComboBox1->addItems(polozky);
    }
    // A mode beyond the offered items shows as no selection, index -1.
    mComboBox1->setCurrentIndex(mVyber.RezimStran() < polozky.size() ? mVyber.RezimStran() : -1);
    mDBGrid1->Obnov();
    mObnovuji = false;
}
