#include "programs/Fendol15/shell/Nahraj.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Asks through the dialog, doing `Akce` in it once it is shown.
TOdpovedStretu Zeptej(TFNahraj &Dialog, bool Sehratelna, const QString &Volba,
                      const std::function<void(TFNahraj &)> &Akce)
{
    QTimer::singleShot(0, &Dialog, [&] { Akce(Dialog); });
    return Dialog.Zeptej(QStringLiteral(" Porost \"12A\" již existuje."), Sehratelna, Volba);
}

} // namespace

TEST(Nahraj, EachButtonGivesItsAnswer)
{
    struct Pripad
    {
        const char *nazev;
        QString volba; // the answer so far
        std::function<void(TFNahraj &)> akce;
        QString odpoved;
        QString oznaceni;
    };
    const Pripad pripady[] = {
        {"keep", "Z", [](TFNahraj &d) { d.Button3->click(); }, "N", {}},
        {"replace", "Z", [](TFNahraj &d) { d.ButPrehrat->click(); }, "P", {}},
        {"merge", "Z", [](TFNahraj &d) { d.ButtonS->click(); }, "S", {}},
        {"another, typed and Enter", "Z",
         [](TFNahraj &d) {
             d.Button1->click();
             EXPECT_TRUE(d.EditOzn->isVisible());
             EXPECT_TRUE(d.LabelOzn->isVisible());
             QTest::keyClicks(d.EditOzn, QStringLiteral("x"));
             QTest::keyClick(d.EditOzn, Qt::Key_Return);
         },
         "D", "x"},
        {"closed: asked again", "Z", [](TFNahraj &d) { d.reject(); }, "Z", {}},
        // After a refused designation the edit line is there at once.
        {"asked again after a refused designation", "ZD",
         [](TFNahraj &d) {
             EXPECT_TRUE(d.EditOzn->isVisible());
             d.EditOzn->setText(QStringLiteral("b"));
             QTest::keyClick(d.EditOzn, Qt::Key_Return);
         },
         "D", "b"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        TFNahraj dialog;
        const TOdpovedStretu odpoved = Zeptej(dialog, true, c.volba, c.akce);
        EXPECT_EQ(odpoved.Volba, c.odpoved);
        EXPECT_EQ(odpoved.Oznaceni, c.oznaceni);
        EXPECT_EQ(dialog.Label1->text(), QStringLiteral(" Porost \"12A\" již existuje."));
    }
}

TEST(Nahraj, MergingIsOfferedOnlyWhereTheTransferAllowsIt)
{
    TFNahraj dialog;
    for (const bool sehratelna : {true, false}) {
        bool videt = !sehratelna;
        Zeptej(dialog, sehratelna, QStringLiteral("Z"), [&](TFNahraj &d) {
            videt = d.ButtonS->isVisible();
            d.Button3->click();
        });
        EXPECT_EQ(videt, sehratelna);
        EXPECT_TRUE(dialog.Label2->text().isEmpty());
    }
}
