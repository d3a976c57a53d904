/*
 * Asks what should become of the unconverted source after a conversion and returns the answer as a
 * TVolbaZalohy. ZeptejSeNaZalohu builds the dialog from the question and runs it modally; a button
 * stores its choice and closes it. The default set in the header stands when no button was
 * pressed, so the result of exec() is not needed.
 */
#include "programs/Quarnex15/shell/SpDotNaZal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString VUvozovkach(const QString &Text)
{
    return u'"' + Text + u'"';
}

} // namespace

TFDotNaZal::TFDotNaZal(const TDotazNaZalohu &Dotaz, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDotNaZal"));
    setWindowTitle(QStringLiteral("Dotaz na zálohování"));
    resize(712, 228);
    auto *sloupec = new QVBoxLayout(this);
    sloupec->addWidget(new QLabel(QStringLiteral("Převedená data jsou v adresáři:"), this));
    auto *label2 = new QLabel(VUvozovkach(Dotaz.Zdroj), this);
    label2->setObjectName(QStringLiteral("Label2"));
    sloupec->addWidget(label2);
    // Equal values leave a single place to offer: ButZal1 then reads as keeping the source there
    // and ButZalX is hidden. When they differ, ButZal1 offers to overwrite Prvni and ButZalX to
    // keep the source in Nova.
    const bool prvni = Dotaz.Nova == Dotaz.Prvni;
    const struct
    {
        const char *Jmeno;
        QString Popisek;
        TVolbaZalohy Volba;
        bool Viditelne;
    } tlacitka[] = {
        {"ButBezZal", QStringLiteral("Původní zdroj smazat"), TVolbaZalohy::BezZalohy, true},
        {"ButZal1",
         (prvni ? QStringLiteral("Původní zdroj ponechat v ") : QStringLiteral("Původním zdrojem přemazat "))
             + VUvozovkach(Dotaz.Prvni),
         TVolbaZalohy::Zaloha1, true},
        {"ButZalX", QStringLiteral("Původní zdroj ponechat v ") + VUvozovkach(Dotaz.Nova), TVolbaZalohy::ZalohaX,
         !prvni},
    };
    for (const auto &t : tlacitka) {
        auto *tlacitko = new QPushButton(t.Popisek, this);
        tlacitko->setObjectName(QString::fromLatin1(t.Jmeno));
        tlacitko->setVisible(t.Viditelne);
        sloupec->addWidget(tlacitko);
        // Copied for the lambda, because t refers into an array that ends with the constructor
        // while clicks come later.
        const TVolbaZalohy volba = t.Volba;
        connect(tlacitko, &QPushButton::clicked, this, [this, volba] {
            mVolba = volba;
            accept();
        });
    }
}

TVolbaZalohy ZeptejSeNaZalohu(const TDotazNaZalohu &Dotaz)
{
    TFDotNaZal dotaz(Dotaz, QApplication::activeWindow());
    dotaz.exec();
    return dotaz.Volba();
}
