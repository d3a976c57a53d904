#include "programs/Fendol15/shell/Nahraj.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFNahraj::TFNahraj(QWidget *Rodic)
    : QDialog(Rodic)
    , Label1(new QLabel(this))
    , Label2(new QLabel(this))
    , Label3(new QLabel(this))
    , Button3(new QPushButton(QStringLiteral("Nenahrávat, ponechat starý"), this))
    , Button1(new QPushButton(QStringLiteral("Nahrát nový jako další"), this))
    , ButPrehrat(new QPushButton(QStringLiteral("Smazat původní a nahrát nový"), this))
    , ButtonS(new QPushButton(QStringLiteral("Sehrát oba  dohromady"), this))
    , LabelOzn(new QLabel(QStringLiteral("Označení přihrávaného"), this))
    , EditOzn(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FNahraj"));
    auto *rozlozeni = new QVBoxLayout(this);
    for (QWidget *prvek : std::initializer_list<QWidget *>{Label1, Label2, Label3, Button3, Button1, ButPrehrat,
                                                           ButtonS, LabelOzn, EditOzn})
        rozlozeni->addWidget(prvek);
    for (QPushButton *tlacitko : {Button3, Button1, ButPrehrat, ButtonS})
        tlacitko->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, [this] { Zvol(QStringLiteral("N")); });
    connect(ButPrehrat, &QPushButton::clicked, this, [this] { Zvol(QStringLiteral("P")); });
    connect(ButtonS, &QPushButton::clicked, this, [this] { Zvol(QStringLiteral("S")); });
    connect(Button1, &QPushButton::clicked, this, [this] { NovaOznaceni(); });
    connect(EditOzn, &QLineEdit::textEdited, this, [this] { mVolba = QStringLiteral("D"); });
    connect(EditOzn, &QLineEdit::returnPressed, this, [this] { Zvol(QStringLiteral("D")); });
}

TOdpovedStretu TFNahraj::Zeptej(const QString &Radek, bool Sehratelna, const QString &Volba)
{
    Label1->setText(Radek);
    Label2->clear();
    Label3->clear();
    ButtonS->setVisible(Sehratelna);
    mVolba = Volba == u"ZD" ? QStringLiteral("D") : QStringLiteral("Z");
    LabelOzn->setVisible(mVolba == u"D");
    EditOzn->setVisible(mVolba == u"D");
    if (mVolba == u"D")
        EditOzn->setFocus();
    exec();
    return {mVolba, EditOzn->text()};
}

void TFNahraj::Zvol(const QString &Volba)
{
    mVolba = Volba;
    accept();
}

void TFNahraj::NovaOznaceni()
{
    mVolba = QStringLiteral("D");
    LabelOzn->show();
    EditOzn->show();
    EditOzn->setFocus();
}
