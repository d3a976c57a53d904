/*
 * Helpers for the table tests: they write a user's table from lists of text, prepare a filled
 * target folder and collect the messages shown. PripravCil has to run before the operation under
 * test, as it sets the target and queues the answer.
 */
#include "TabulkyTestu.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

void ZapisTabulku(const QString &Soubor, const QStringList &Sloupce, const QList<QStringList> &Radky,
                  const QStringList &Cisla)
{
    const QFileInfo info(Soubor);
    platform::data::FieldDefs pole;
    // Columns named in Cisla become numbers with three decimals, the others text of 60 characters.
    for (const QString &s : Sloupce)
        pole.append(Cisla.contains(s) ? platform::data::FieldDef{s, platform::data::FieldType::Float, 12, 3}
                                      : platform::data::FieldDef{s, platform::data::FieldType::String, 60, 0});
    platform::data::Database slozka(QStringLiteral("TabulkaTestu"), info.absolutePath());
    const std::unique_ptr<platform::data::Table> tabulka = slozka.createTable(info.fileName(), pole);
    for (const QStringList &radek : Radky) {
        tabulka->append();
        // A shorter row leaves its last columns unset; a longer one would index past Sloupce.
        for (int i = 0; i < radek.size(); ++i)
            if (Cisla.contains(Sloupce[i]))
                tabulka->setValue(i, radek[i].toDouble());
            else
                tabulka->setValue(i, radek[i]);
        tabulka->post();
    }
}

QString PripravCil(TSadaPrevodu &Sada)
{
    const QString cil = QFileInfo(Sada.Data()).path() + QStringLiteral("/cil");
    QDir().mkpath(cil);
    // The target starts with copies of the source files, so a test can tell whether it was
    // touched.
    for (const QString &soubor : QDir(Sada.Data()).entryList(QDir::Files))
        QFile::copy(QDir(Sada.Data()).filePath(soubor), QDir(cil).filePath(soubor));
    Sada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    Sada.mUi->pushAnswer(platform::ui::Answer::Yes);
    return cil;
}

QStringList Zpravy(const TSadaPrevodu &Sada)
{
    return Sada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error});
}
