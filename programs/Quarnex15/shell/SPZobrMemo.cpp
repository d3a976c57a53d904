/*
 * Collects report lines in a memo and saves them as a Windows-1250 text file. The button saves to
 * the work folder through UlozText and opens the file only when that succeeded. The text is
 * converted completely before the file is touched, so a failed conversion leaves an earlier file
 * as it was.
 */
#include "programs/Quarnex15/shell/SPZobrMemo.h"

#include "platform/text/CodePage.h"
#include "platform/text/Places.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

TFSPZobrMemo::TFSPZobrMemo(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FSPZobrMemo"));
    resize(870, 576);
    auto *sloupec = new QVBoxLayout(this);
    auto *horni = new QWidget(this);
    horni->setObjectName(QStringLiteral("Panel1"));
    horni->setFixedHeight(24);
    sloupec->addWidget(horni);
    mMemo1 = new QPlainTextEdit(this);
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    sloupec->addWidget(mMemo1);
    auto *button1 = new QPushButton(QStringLiteral("Uložení textu"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    sloupec->addWidget(button1);
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFSPZobrMemo::PridejRadek(const QString &Radek)
{
    mMemo1->appendPlainText(Radek);
}

bool TFSPZobrMemo::UlozText(const QString &Soubor) const
{
    QByteArray obsah;
    try {
        const QStringList radky = mMemo1->toPlainText().split(u'\n');
        // Each line gets its own CR LF, the last one too; an empty memo splits into one empty
        // string and gives a file with a single line end.
        for (const QString &radek : radky)
            obsah += platform::text::encode(1250, radek) + "\r\n";
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(
            QStringLiteral("Text nelze uložit do %1: %2").arg(Soubor, QString::fromUtf8(chyba.what())));
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit. After a failed
    // open, a short write or a failed commit the old content therefore stays.
    QSaveFile soubor(Soubor);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() || !soubor.commit()) {
        platform::ui::interaction().error(QStringLiteral("Text nelze uložit do %1.").arg(Soubor));
        return false;
    }
    return true;
}

void TFSPZobrMemo::Button1Click() const
{
    const QString soubor =
        QDir(platform::text::Places::forApplication().workFolder()).filePath(QStringLiteral("obsahMema.txt"));
    if (UlozText(soubor))
        platform::ui::interaction().openDocument(soubor);
}
