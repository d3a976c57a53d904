// The backup's moves refuse whatever is not a data folder of the run, and
// move nothing then.

#include "programs/Quarnex15/pipelines/ZalohaZdroje.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates an empty file. The folders come first because opening a file does not create them. A
// failed ASSERT leaves just this helper, and the calling test goes on.
void Zapis(const QString &Soubor)
{
    QDir().mkpath(QFileInfo(Soubor).path());
    QFile f(Soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(ZalohaZdroje, WhatIsNotADataFolderOfTheRunIsRefusedAndNothingMoves)
{
    struct TPripad
    {
        const char *Nazev;
        const char *Zdroj;
        const char *Nova;
    };
    // Each case spoils one thing: "jiny" holds a text file and no table, "odkaz(1)" is a link, and
    // "neni" is never created.
    const TPripad pripady[] = {
        {"a source without stand tables", "jiny", "zdroj(1)"},
        {"a new folder that is a link", "zdroj", "odkaz(1)"},
        {"a source that is missing", "neni", "zdroj(1)"},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        QTemporaryDir koren;
        const auto cesta = [&](const char *jmeno) { return koren.filePath(QString::fromLatin1(jmeno)); };
        Zapis(cesta("zdroj/ODDELENI.DB"));
        Zapis(cesta("zdroj(1)/ODDELENI.DB"));
        Zapis(cesta("jiny/poznamky.txt"));
        // The link leads to a real folder with a stand table, so its target gives no reason for
        // the refusal.
        QFile::link(cesta("zdroj(1)"), cesta("odkaz(1)"));
        const QStringList predtim = QDir(koren.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        for (const TVolbaZalohy volba : {TVolbaZalohy::BezZalohy, TVolbaZalohy::Zaloha1, TVolbaZalohy::ZalohaX})
            EXPECT_THROW(ProvedZalohu({cesta(p.Zdroj), cesta(p.Nova), cesta("zdroj(1)")}, volba), std::runtime_error);
        // Comparing the sorted names at the top level shows a renamed, added or lost folder; the
        // two checks below look inside the folders.
        EXPECT_EQ(QDir(koren.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), predtim);
        EXPECT_TRUE(QFile::exists(cesta("zdroj/ODDELENI.DB")));
        EXPECT_TRUE(QFile::exists(cesta("zdroj(1)/ODDELENI.DB")));
    }
}

TEST(ZalohaZdroje, TheNewFolderIsTheFirstFreeNumberAndItsFirstIsNumberOne)
{
    QTemporaryDir koren;
    const QString zdroj = koren.filePath(QStringLiteral("zdroj"));
    QDir().mkpath(zdroj + QStringLiteral("(1)"));
    QDir().mkpath(zdroj + QStringLiteral("(3)"));
    // With (1) and (3) taken, the gap at (2) is used, not (4).
    EXPECT_EQ(NovyNazevAdresare(zdroj), zdroj + QStringLiteral("(2)"));
    // The number (12) is replaced, not extended, and (1) is returned although that folder exists.
    EXPECT_EQ(PrvniNovyAdresar(zdroj + QStringLiteral("(12)")), zdroj + QStringLiteral("(1)"));
}

} // namespace
