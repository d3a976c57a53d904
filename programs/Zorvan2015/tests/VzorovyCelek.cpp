#include "programs/Zorvan2015/tests/VzorovyCelek.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/unit/celek/E_lesCelCteni.h"
#include "platform/text/PathResolver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>

VzorovyCelek::VzorovyCelek()
{
    RegisterLesOddClasses();
    RegisterLesCisOrClasses();
    RegisterForestUiClasses();
    mCelek.UrciZdroj(false, mKopie.Data(), true, true);
    mCelek.PripojZdroj();
}

QString VzorovyCelek::DezIni()
{
    return platform::text::PathResolver::entryPath(mCelek.DEZNazev(), QStringLiteral("DEZ.ini"));
}

void NaDialogu(const std::function<void(QDialog &)> &akce)
{
    // Showing the dialog lets posted events run before it is the modal
    // one: wait until it is.
    auto *cekani = new QTimer;
    auto pokusy = std::make_shared<int>(0);
    QObject::connect(cekani, &QTimer::timeout, [cekani, pokusy, akce] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog && ++*pokusy < 500)
            return;
        cekani->stop();
        cekani->deleteLater();
        ASSERT_NE(dialog, nullptr);
        // Focus moves as it does for a user only in the active window.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        akce(*dialog);
    });
    cekani->start(10);
}
