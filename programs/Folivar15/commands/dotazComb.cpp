#include "programs/Folivar15/commands/dotazComb.h"

#include "platform/ui/qt/FixedPlace.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::ui::placeAt;

TFdotazComb::TFdotazComb(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FdotazComb"));
    setFixedSize(514, 145);
    QFont pismo(QStringLiteral("MS Sans Serif"), 8);
    pismo.setBold(true);
    setFont(pismo);

    auto *bevel = placeAt(new QFrame(this), "Bevel1", 8, 0, 498, 112);
    bevel->setFrameShape(QFrame::Box);
    Label1 = placeAt(new QLabel(this), "Label1", 16, 4, 250);
    Label2 = placeAt(new QLabel(this), "Label2", 16, 22, 250);
    Label3 = placeAt(new QLabel(this), "Label3", 16, 40, 250);
    placeAt(new QLabel(QStringLiteral("Kraj :"), this), "Label4", 280, 16);
    ComboBox1 = placeAt(new QComboBox(this), "ComboBox1", 320, 16, 161);
    ComboBox1->setEditable(true);
    ComboBox1->addItems(PolozkyKraju());
    ComboBox1->setCurrentIndex(0);
    placeAt(new QLabel(QStringLiteral("Dřevina :"), this), "Label5", 280, 56);
    EdDrev = placeAt(new QLineEdit(QStringLiteral("*"), this), "EdDrev", 336, 56, 41);
    auto *pozn = placeAt(new QLabel(QStringLiteral("*=pro všechny dřeviny"), this), "Label6", 384, 56);
    QFont male = pismo;
    male.setPointSize(7);
    male.setBold(false);
    pozn->setFont(male);
    auto *skupina = placeAt(new QGroupBox(QStringLiteral("Výpis pro fenotypovou klasifikaci"), this), "RadioGroup1",
                           48, 56, 209, 53);
    RadButAB = placeAt(new QRadioButton(QStringLiteral("A,B"), skupina), "RadButAB", 16, 16);
    RadButC = placeAt(new QRadioButton(QStringLiteral("C"), skupina), "RadButC", 16, 32);
    RadButAB->setChecked(true);

    OKBtn = placeAt(new QPushButton(QStringLiteral("Ano"), this), "OKBtn", 136, 115, 75, 25);
    CancelBtn = placeAt(new QPushButton(QStringLiteral("Ne"), this), "CancelBtn", 220, 115, 75, 25);
    ButAnoVsem = placeAt(new QPushButton(QStringLiteral("Ano všem"), this), "ButAnoVsem", 304, 115, 75, 25);
    ButNeVsem = placeAt(new QPushButton(QStringLiteral("Ne všem"), this), "ButNeVsem", 392, 115, 75, 25);
    ButAnoVsem->hide();
    ButNeVsem->hide();
    // "Ano" answers Enter when no button has the focus; "Ne" starts with it.
    OKBtn->setDefault(true);
    CancelBtn->setFocus();

    connect(OKBtn, &QPushButton::clicked, this, [this] { Odpovez(true, false); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { Odpovez(false, false); });
    connect(ButAnoVsem, &QPushButton::clicked, this, [this] { Odpovez(true, true); });
    connect(ButNeVsem, &QPushButton::clicked, this, [this] { Odpovez(false, true); });
}

const QStringList &TFdotazComb::PolozkyKraju()
{
    static const QStringList polozky{
        QStringLiteral("0-Nerozlišovat"),  QStringLiteral("11-PRAHA hlavní město ČR"),
        QStringLiteral("21-Středočeský "), QStringLiteral("31-Jihočeský "),
        QStringLiteral("32-Plzeňský"),     QStringLiteral("41-Karlovarský"),
        QStringLiteral("42-Ústecký"),      QStringLiteral("51-Liberecký"),
        QStringLiteral("52-Královehradecký"), QStringLiteral("53-Pardubický"),
        QStringLiteral("61-Vysočina"),     QStringLiteral("62-Jihomoravský"),
        QStringLiteral("71-Olomoucký"),    QStringLiteral("72-Zlínský"),
        QStringLiteral("81-Moravskoslezský")};
    return polozky;
}

void TFdotazComb::showEvent(QShowEvent *event)
{
    mOdpoved = false;
    mProVsechny = false;
    QDialog::showEvent(event);
}

void TFdotazComb::Odpovez(bool odpoved, bool proVsechny)
{
    mOdpoved = odpoved;
    mProVsechny = proVsechny;
    // Esc and the close box reject with the answer "Ne" set at showing.
    accept();
}
