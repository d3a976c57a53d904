#include "programs/Folivar15/commands/Dotazy.h"
#include "programs/Folivar15/commands/DotazySkriptem.h"
#include "programs/Folivar15/commands/dotazComb.h"

#include "platform/ui/ScriptedInteraction.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

/// Acts on the dialog once it is shown modally and has the keyboard.
void NaDialogu(const std::function<void(QDialog &)> &akce)
{
    QTimer::singleShot(0, [akce] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        akce(*dialog);
    });
}

/// A key pressed on the widget that has the focus in the dialog.
void Klavesa(QDialog &dialog, Qt::Key klavesa)
{
    QWidget *fokus = dialog.focusWidget();
    QTest::keyClick(fokus ? fokus : &dialog, klavesa);
}

struct TPripadOdpovedi
{
    const char *Popis;
    std::function<void(QDialog &)> Akce;
    bool FokusAno;
    bool Ano;
    bool ProVsechny;
};

TEST(DotazComb, EachWayOfClosingGivesItsAnswer)
{
    const auto klik = [](const char *tlacitko) {
        return [tlacitko](QDialog &d) { d.findChild<QPushButton *>(QLatin1String(tlacitko))->click(); };
    };
    const auto enterNa = [](const char *tlacitko) {
        return [tlacitko](QDialog &d) {
            d.findChild<QPushButton *>(QLatin1String(tlacitko))->setFocus();
            Klavesa(d, Qt::Key_Return);
        };
    };
    const TPripadOdpovedi pripady[] = {
        {"Ano", klik("OKBtn"), false, true, false},
        {"Ne", klik("CancelBtn"), false, false, false},
        {"Ano všem", klik("ButAnoVsem"), false, true, true},
        {"Ne všem", klik("ButNeVsem"), false, false, true},
        {"close box", [](QDialog &d) { d.close(); }, true, false, false},
        {"Esc", [](QDialog &d) { Klavesa(d, Qt::Key_Escape); }, true, false, false},
        {"Enter at first", [](QDialog &d) { Klavesa(d, Qt::Key_Return); }, false, false, false},
        {"Enter with the focus on Ano", [](QDialog &d) { Klavesa(d, Qt::Key_Return); }, true, true, false},
        {"Enter on Ne všem", enterNa("ButNeVsem"), false, false, true},
        {"Enter in the species edit",
         [](QDialog &d) {
             d.findChild<QLineEdit *>(QStringLiteral("EdDrev"))->setFocus();
             Klavesa(d, Qt::Key_Return);
         },
         false, true, false},
    };
    for (const TPripadOdpovedi &pripad : pripady) {
        SCOPED_TRACE(pripad.Popis);
        TDotazyOkny dotazy;
        NaDialogu(pripad.Akce);
        const TOdpovedComb odpoved = dotazy.DotazComb({QStringLiteral("Dotaz"), {}, pripad.FokusAno, true});
        EXPECT_EQ(odpoved.Ano, pripad.Ano);
        EXPECT_EQ(odpoved.ProVsechny, pripad.ProVsechny);
        EXPECT_EQ(odpoved.Kraj, QStringLiteral("0-Nerozlišovat"));
        EXPECT_TRUE(odpoved.AB);
        EXPECT_EQ(odpoved.Drevina, QStringLiteral("*"));
    }
}

TEST(DotazComb, ShowsTheCallersLinesAndGivesTheChoicesAsTheyWereLeft)
{
    TDotazyOkny dotazy;
    NaDialogu([](QDialog &d) {
        auto &okno = static_cast<TFdotazComb &>(d);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Dotaz na kraj."));
        EXPECT_EQ(okno.Label2->text(), QStringLiteral("uznané porosty."));
        EXPECT_FALSE(okno.ButAnoVsem->isVisible());
        okno.ComboBox1->setEditText(QStringLiteral("Jihomoravský"));
        okno.RadButC->setChecked(true);
        okno.EdDrev->setText(QStringLiteral("BK"));
        okno.OKBtn->click();
    });
    const TOdpovedComb odpoved = dotazy.DotazComb(
        {QStringLiteral("Dotaz na kraj."), {QStringLiteral("Zadejte"), QStringLiteral("uznané porosty.")}, true, false});
    EXPECT_TRUE(odpoved.Ano);
    EXPECT_EQ(odpoved.Kraj, QStringLiteral("Jihomoravský")) << "a region typed by hand is read as typed";
    EXPECT_FALSE(odpoved.AB);
    EXPECT_EQ(odpoved.Drevina, QStringLiteral("BK"));

    const QStringList &kraje = TFdotazComb::PolozkyKraju();
    EXPECT_EQ(kraje.size(), 15);
    EXPECT_EQ(kraje.filter(QRegularExpression(QStringLiteral(" $"))),
              (QStringList{QStringLiteral("21-Středočeský "), QStringLiteral("31-Jihočeský ")}));
}

TEST(DotazNaCislo, TheEditIsReadWhenTheWindowIsClosed)
{
    TDotazyOkny dotazy;
    NaDialogu([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("FdotazNaCislo"));
        d.close();
    });
    EXPECT_EQ(dotazy.DotazNaCislo(QStringLiteral("Kolik?")), QStringLiteral("0")) << "untouched";
    NaDialogu([](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("EdCislo"))->setText(QStringLiteral("12 let"));
        Klavesa(d, Qt::Key_Escape);
    });
    EXPECT_EQ(dotazy.DotazNaCislo(QStringLiteral("Kolik?")), QStringLiteral("12 let"));
}

TEST(VolbyVypoctu, RegionsAndYearsAreTheNumbersTheTextsBeginWith)
{
    const std::pair<const char *, int> kraje[] = {
        {"0-Nerozlišovat", 0}, {"62-Jihomoravský", 62}, {"21-Středočeský ", 21}, {"Jihomoravský", 0}, {"", 0},
    };
    for (const auto &[text, kod] : kraje)
        EXPECT_EQ(KodKraje(QString::fromUtf8(text)), kod) << text;

    TDotazySkriptem dotazy;
    for (const char *text : {"12 let", "let", "0"})
        dotazy.PridejCislo(QString::fromUtf8(text));
    EXPECT_EQ(DotazNaPocetRoku(dotazy), 12);
    EXPECT_EQ(DotazNaPocetRoku(dotazy), 0);
    EXPECT_EQ(DotazNaPocetRoku(dotazy), 0);
    EXPECT_EQ(dotazy.DotazyNaCislo().value(0), QStringLiteral("Zadej počet roků od počátku platnosti plánu"));
    EXPECT_THROW((void)DotazNaPocetRoku(dotazy), platform::ui::UnscriptedQuestion);
}

TEST(VolbyVypoctu, RecognisedStandsAreAskedForOnlyAYesGivesChoices)
{
    TDotazySkriptem dotazy;
    dotazy.PridejOdpoved({false, false, QStringLiteral("62-Jihomoravský"), true, QStringLiteral("*")});
    dotazy.PridejOdpoved({true, false, QStringLiteral("62-Jihomoravský"), false, QStringLiteral("BK")});
    dotazy.PridejOdpoved({true, false, QStringLiteral("Jihomoravský"), true, QString()});
    EXPECT_FALSE(DotazNaUznanePorosty(dotazy).has_value());
    const auto volby = DotazNaUznanePorosty(dotazy);
    ASSERT_TRUE(volby.has_value());
    EXPECT_FALSE(volby->TiskAB);
    EXPECT_EQ(volby->Kraj, 62);
    EXPECT_EQ(volby->Drevina, QStringLiteral("BK"));
    EXPECT_EQ(DotazNaUznanePorosty(dotazy)->Kraj, 0) << "no number: every region";

    const TDotazComb &dotaz = dotazy.DotazyComb().front();
    EXPECT_EQ(dotaz.Titulek, QStringLiteral("Dotaz na kraj."));
    EXPECT_EQ(dotaz.Radky, (QStringList{QStringLiteral("Zadejte kraj pro který se budou vyhledávat"),
                                        QStringLiteral("uznané porosty."), QString()}));
    EXPECT_TRUE(dotaz.FokusAno);
    EXPECT_FALSE(dotaz.NabidnoutVsem);
}

} // namespace
