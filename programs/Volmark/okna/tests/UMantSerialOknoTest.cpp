#include "programs/Volmark/okna/UMantSerialOkno.h"

#include "programs/Volmark/prumerka/PortPrumerky.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class TPortTestu : public TPortPrumerky
{
public:
    explicit TPortTestu(TPrijem &prijem)
        : mPrijem(prijem)
    {
    }
    QString Otevri(const TNastaveniPortu &, TPrijem prijem) override
    {
        mPrijem = std::move(prijem);
        return {};
    }
    void Zavri() override { mPrijem = nullptr; }

private:
    TPrijem &mPrijem;
};

TEST(UMantSerialOkno, OkIsOfferedOnceTheMessageIsCompleteAndClosingClosesThePort)
{
    platform::ui::ScopedInteraction ui;
    const QTemporaryDir slozka;
    TPortPrumerky::TPrijem prijem;
    TFMantSerial okno(std::make_unique<TPortTestu>(prijem), slozka.filePath(QStringLiteral("VOLMARK.INI")),
                      slozka.path());
    auto *ok = okno.findChild<QPushButton *>();
    QString stav;
    bool povolenoPred = true;
    QTimer::singleShot(0, &okno, [&] {
        ASSERT_TRUE(prijem);
        stav = okno.findChild<QLineEdit *>()->text();
        const QByteArray zprava = ZpravaZeZaznamu({{1, 243}});
        prijem(zprava.first(5));
        povolenoPred = ok->isEnabled();
        prijem(zprava.sliced(5));
        ok->click();
    });
    EXPECT_EQ(okno.exec(), QDialog::Accepted);
    EXPECT_EQ(stav, QStringLiteral("Program je připraven číst data z průměrky"));
    EXPECT_FALSE(povolenoPred);
    EXPECT_EQ(okno.findChild<QLineEdit *>()->text(), QStringLiteral("Načteno 6 bytů z průměrky"));
    EXPECT_FALSE(prijem) << "closing closed the port";
    EXPECT_TRUE(okno.Cteni().DataPripravena);
    EXPECT_TRUE(okno.Sloucit());
}

} // namespace
