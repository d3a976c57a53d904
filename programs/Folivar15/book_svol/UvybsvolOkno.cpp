#include "programs/Folivar15/book_svol/UvybsvolOkno.h"

#include "programs/Folivar15/book_svol/SpsLhcP0444.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using TTlacitkoSVOL = TOknoVyberu<TVybSVOL>::TTlacitko;

constexpr TTlacitkoSVOL Prikazy[] = {
    {"ButRadTisk", "Tisk dle řádku SVOL", &TVybSVOL::ButRadTiskClick},
    {"Button3", "Od řádku dle SVOL", &TVybSVOL::Button3Click},
    {"ButCelTab", "Celou tabulku", &TVybSVOL::ButCelTabClick},
    {"ButVse", "Všechna data", &TVybSVOL::ButVseClick},
    {"Button2", "Zobr. porostu dle řádku do SVOL", &TVybSVOL::Button2Click},
    {"ButPrazdStr", "Prázdná stránka", &TVybSVOL::ButPrazdStrClick},
    {"ButRadTiskVypis", "Tisk dle řádku výpis", &TVybSVOL::ButRadTiskVypisClick},
    {"ButZapi", "Od řádku výpis", &TVybSVOL::ButZapiClick},
    {"ButZobrVyp", "Zobr. por. dle ř. do výpisu", &TVybSVOL::ButZobrVypClick},
    {"Button4", "Výpis dle P0444", &TVybSVOL::Button4Click},
};

/// The edits: control, caption, hint and the most characters it takes (0: any).
struct TEditSVOL
{
    TPoleSVOL pole;
    const char *jmeno;
    const char *popis;
    const char *napoveda;
    int delka;
};

constexpr TEditSVOL Edity[] = {
    {TPoleSVOL::Edit3, "Edit3", "Počet řádků :", "Počet řádků, 0 až do konce", 0},
    {TPoleSVOL::Edit1, "Edit1", "Číslovat od stránky :", "", 0},
    {TPoleSVOL::Edit4, "Edit4", "Minimální počet řádků ve skupině :", "", 2},
    {TPoleSVOL::Edinfo, "Edinfo", "", "", 0},
};

struct TZaskrtnutiSVOL
{
    TVolbaSVOL volba;
    const char *jmeno;
    const char *popis;
};

constexpr TZaskrtnutiSVOL Zaskrtnuti[] = {
    {TVolbaSVOL::CHDorvak, "CHDorvak", "Dorvakova tiskárna  :"},
    {TVolbaSVOL::ChPorost, "ChPorost", "Tisknout místo dílce porost       :"},
    {TVolbaSVOL::ChiDiliPor, "ChiDiliPor", "Tisknout i dílec i porost             :"},
    {TVolbaSVOL::Ch_Plan, "Ch_Plan", "Tisknout plán hospodaření u skup.:"},
};

} // namespace

TFVybSVOL::TFVybSVOL(QWidget *parent)
    : TOknoVyberu(parent, QStringLiteral("FVybSVOL"), QStringLiteral("Výběr tisku hospodářské  knihy  pro SVOL"))
{
    resize(920, 443);
    Sestav(Prikazy, SestavVolby());
    mVyber.ZadejLHC = [this]() -> std::optional<QStringList> {
        TFSpsLhcP0444 dialog(this);
        (void)dialog.exec();
        if (!dialog.Provedeno())
            return std::nullopt;
        return dialog.Bunky();
    };
}

QWidget *TFVybSVOL::SestavVolby()
{
    auto *panel = new QWidget(this);
    auto *sloupce = new QHBoxLayout(panel);
    auto *formular = new QFormLayout;
    for (const TEditSVOL &e : Edity) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(e.jmeno));
        edit->setToolTip(QString::fromUtf8(e.napoveda));
        if (e.delka > 0)
            edit->setMaxLength(e.delka);
        const TPoleSVOL pole = e.pole;
        if (pole == TPoleSVOL::Edinfo)
            edit->setReadOnly(true);
        connect(edit, &QLineEdit::textEdited, this, [this, pole](const QString &text) { mVyber.SetText(pole, text); });
        formular->addRow(QString::fromUtf8(e.popis), edit);
        mPole[pole] = edit;
    }
    mComboBox1 = new QComboBox(panel);
    mComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    mComboBox1->addItems({QStringLiteral("Jen levé stránky"), QStringLiteral("Jen pravé stránky"),
                          QStringLiteral("Oboustranně")});
    connect(mComboBox1, &QComboBox::activated, this, [this](int index) { mVyber.SetZpusobTisku(index); });
    formular->addRow(QStringLiteral("Způsob tisku  :"), mComboBox1);
    for (const TZaskrtnutiSVOL &z : Zaskrtnuti) {
        auto *box = new QCheckBox(panel);
        box->setObjectName(QString::fromLatin1(z.jmeno));
        connect(box, &QCheckBox::clicked, this, [this, v = z.volba](bool zaskrtnuto) { mVyber.SetVolba(v, zaskrtnuto); });
        formular->addRow(QString::fromUtf8(z.popis), box);
        mVolby[z.volba] = box;
    }
    sloupce->addLayout(formular);

    auto *dreviny = new QVBoxLayout;
    dreviny->addWidget(new QLabel(QStringLiteral("Dřeviny v evidenci"), panel));
    mStrGrDrev = new QTableWidget(int(mVyber.Dreviny().size()), 1, panel);
    mStrGrDrev->setObjectName(QStringLiteral("StrGrDrev"));
    mStrGrDrev->horizontalHeader()->hide();
    mStrGrDrev->verticalHeader()->hide();
    for (int radek = 0; radek < mStrGrDrev->rowCount(); ++radek)
        mStrGrDrev->setItem(radek, 0, new QTableWidgetItem);
    connect(mStrGrDrev, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *bunka) {
        if (!mObnovuji)
            mVyber.SetDrevina(size_t(bunka->row()), bunka->text());
    });
    dreviny->addWidget(mStrGrDrev);
    sloupce->addLayout(dreviny);
    return panel;
}

void TFVybSVOL::Obnov()
{
    if (mObnovuji || !mComboBox1)
        return;
    mObnovuji = true;
    for (auto &[pole, edit] : mPole)
        if (edit->text() != mVyber.Text(pole))
            edit->setText(mVyber.Text(pole));
    for (auto &[volba, box] : mVolby)
        box->setChecked(mVyber.Volba(volba));
    mComboBox1->setCurrentIndex(mVyber.ZpusobTisku());
    for (int radek = 0; radek < mStrGrDrev->rowCount(); ++radek)
        mStrGrDrev->item(radek, 0)->setText(mVyber.Dreviny()[size_t(radek)]);
    mDBGrid1->Obnov();
    mObnovuji = false;
}
