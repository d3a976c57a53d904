#include "programs/Folivar15/book/tests/ZlateStranky.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <algorithm>

void PorovnejSeZlatym(const QString &log, const QString &slozka, const QString &soubor)
{
    const QString cesta = QStringLiteral(SUITE_SOURCE_DIR "/") + slozka + u'/' + soubor;
    QFile file(cesta);
    if (qEnvironmentVariableIsSet("SUITE_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
        file.write(log.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << cesta.toStdString();
    const QStringList ocekavany = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList skutecny = log.split(u'\n');
    for (qsizetype i = 0; i < std::max(ocekavany.size(), skutecny.size()); ++i) {
        const QString a = i < ocekavany.size() ? ocekavany[i] : QStringLiteral("<none>");
        const QString b = i < skutecny.size() ? skutecny[i] : QStringLiteral("<none>");
        ASSERT_EQ(b.toStdString(), a.toStdString()) << soubor.toStdString() << " line " << i + 1;
    }
}
