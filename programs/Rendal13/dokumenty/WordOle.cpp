// The settings window of the Word documents.

#include "programs/Rendal13/dokumenty/WordOle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Lets the user choose the Word outputs, with one check box for joining them and one list item per
// output. The stored settings fill the widgets once; after that the widgets hold the choice,
// Nastaveni() reads it back and only UlozNastaveni() writes it to the ini file. The list row is
// the output's number everywhere, so the list must not be sorted or filtered. The settings are
// loaded through the member mRendalIni, which has to stay declared before mNastaveni because the
// parameter has already been moved from.
TFWordOle::TFWordOle(const TDokumentyWord &dokumenty, QString rendalIni, QWidget *parent)
    : QDialog(parent), mRendalIni(std::move(rendalIni)), mNastaveni(NactiNastaveniWordu(mRendalIni))
{
    setObjectName(QStringLiteral("FWordOle"));
    setWindowTitle(QStringLiteral("Nastavení výstupů do dokumentu MS Word"));
    setMinimumSize(460, 240);
    auto *rozvrzeni = new QVBoxLayout(this);
    mCheckBox1 = new QCheckBox(QStringLiteral("Ukládat jako jeden dokument"));
    mCheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    mCheckBox1->setChecked(mNastaveni.VseVJednom);
    rozvrzeni->addWidget(mCheckBox1);
    auto *label1 = new QLabel(QStringLiteral("Výběr výstupních sestavy"));
    label1->setObjectName(QStringLiteral("Label1"));
    rozvrzeni->addWidget(label1);
    mCheckListBox1 = new QListWidget;
    mCheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    for (int i = 0; i < PocetDokumentuWordu; ++i) {
        auto *polozka = new QListWidgetItem(SablonyWordu()[std::size_t(i)].popisek, mCheckListBox1);
        // The enabled flag is added only for outputs with a writer. A disabled item still shows
        // its stored check mark, and Nastaveni() returns it like the others.
        Qt::ItemFlags priznaky = Qt::ItemIsUserCheckable;
        if (dokumenty.MaZapis(i))
            priznaky |= Qt::ItemIsEnabled;
        polozka->setFlags(priznaky);
        polozka->setCheckState(mNastaveni.Vybrane[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
    rozvrzeni->addWidget(mCheckListBox1);
    auto *tlacitka = new QHBoxLayout;
    // Returns the button so that the caller can go on to make it the default one.
    const auto tlacitko = [&](const QString &text, const QString &jmeno, const std::function<void()> &akce) {
        auto *b = new QPushButton(text);
        b->setObjectName(jmeno);
        connect(b, &QPushButton::clicked, this, akce);
        tlacitka->addWidget(b);
        return b;
    };
    tlacitko(QStringLiteral("&Všechno"), QStringLiteral("BitBtn1"), [this] { VyberVse(true); });
    tlacitko(QStringLiteral("&Tabulky"), QStringLiteral("BBTabulky"), [this] { VyberTabulky(); })->setDefault(true);
    tlacitko(QStringLiteral("Nic"), QStringLiteral("BitBtn2"), [this] { VyberVse(false); });
    tlacitko(QStringLiteral("Uložit nastavení"), QStringLiteral("BBSave"), [this] { UlozNastaveni(); });
    tlacitko(QStringLiteral("&Návrat"), QStringLiteral("BitBtn3"), [this] { accept(); });
    rozvrzeni->addLayout(tlacitka);
}

TNastaveniWordu TFWordOle::Nastaveni() const
{
    // Starts from the loaded settings, so a value without a widget here would be carried over
    // unchanged.
    TNastaveniWordu n = mNastaveni;
    n.VseVJednom = mCheckBox1->isChecked();
    for (int i = 0; i < PocetDokumentuWordu; ++i)
        n.Vybrane[std::size_t(i)] = mCheckListBox1->item(i)->checkState() == Qt::Checked;
    return n;
}

void TFWordOle::VyberVse(bool vse)
{
    // Setting the state from code also reaches the disabled items, which the user cannot click.
    for (int i = 0; i < PocetDokumentuWordu; ++i)
        mCheckListBox1->item(i)->setCheckState(vse ? Qt::Checked : Qt::Unchecked);
}

void TFWordOle::VyberTabulky()
{
    // Items with another caption are unchecked, so this replaces the earlier selection instead of
    // adding to it.
    for (int i = 0; i < PocetDokumentuWordu; ++i)
        mCheckListBox1->item(i)->setCheckState(
            SablonyWordu()[std::size_t(i)].popisek.left(7) == u"Tabulka" ? Qt::Checked : Qt::Unchecked);
}

void TFWordOle::UlozNastaveni()
{
    UlozNastaveniWordu(mRendalIni, Nastaveni());
}
