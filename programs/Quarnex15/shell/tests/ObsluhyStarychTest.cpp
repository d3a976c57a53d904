// The window's buttons of the old-plan conversions and of the key check of
// a data-standard folder: each asks its own first question, and a question
// cancelled ends the run with nothing done.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/shell/Prev_hlOkno.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

TEST(ObsluhyStarych, EachButtonAsksItsFirstQuestionAndACancelDoesNothing)
{
    const struct
    {
        const char *Tlacitko;
        Kind Dotaz;
        const char *Titulek;
        QStringList Zpravy;
    } pripady[] = {
        {"ButStaraMAVEX", Kind::Login, nullptr, {QStringLiteral("V datbázi LHC nebudou tabulky otevřeny.")}},
        {"ButStaraZORVAN", Kind::OpenFile, "Vyhledej  soubor starých dat LHP.", {}},
        {"ButKont", Kind::Folder, "Vyhledej adresář IS HÚL .", {}},
    };
    for (const auto &p : pripady) {
        TSadaPrevodu sada;
        (void)sada.DatabazeIDC();
        TFPrev_hl okno;
        okno.FormShow(QStringLiteral("15.0.1.0"));
        if (p.Dotaz == Kind::Login)
            sada.mUi->pushLogin(std::nullopt);
        else
            sada.mUi->pushFileName({});
        okno.findChild<QPushButton *>(QString::fromLatin1(p.Tlacitko))->click();
        EXPECT_EQ(sada.mUi->texts({Kind::Message}), p.Zpravy) << p.Tlacitko;
        EXPECT_EQ(okno.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), u"Operace nebyla provedena.")
            << p.Tlacitko;
        if (p.Titulek) {
            EXPECT_EQ(sada.mUi->captions({p.Dotaz}), QStringList{QString::fromUtf8(p.Titulek)}) << p.Tlacitko;
        }
    }
}

} // namespace
