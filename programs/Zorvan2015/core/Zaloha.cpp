#include "programs/Zorvan2015/core/Zaloha.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelCteni.h"
#include "platform/data/SharedFolderLock.h"
#include "platform/office/ZipFolder.h"
#include "platform/paradox/writing/FolderLock.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDebug>
#include <QDir>

namespace {

const QString Sekce = QStringLiteral("DATABASE");
const QString Klic = QStringLiteral("AdresarProZalohovani");

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

/// The kinds that are packed already: stored as they are.
const QStringList UlozeneBezKomprese{
    QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("z"),   QStringLiteral("zip"), QStringLiteral("zoo"),
    QStringLiteral("arc"), QStringLiteral("lzh"), QStringLiteral("arj"), QStringLiteral("taz"), QStringLiteral("tgz"),
    QStringLiteral("lha"), QStringLiteral("rar"), QStringLiteral("ace"), QStringLiteral("cab"), QStringLiteral("gz"),
    QStringLiteral("gzip"), QStringLiteral("jar")};

} // namespace

bool Zalohuj(TLesniCelek &Celek, const QString &SlozkaProgramu)
{
    const QString data = Celek.ZdrojNazev();
    const QString dez = Celek.DEZNazev();
    if (data.isEmpty() || dez.isEmpty()) {
        Zprava(QStringLiteral("Zálohování nebude provedeno."));
        return false;
    }
    const QString dezIni = platform::text::PathResolver::entryPath(dez, QStringLiteral("DEZ.INI"));
    const QString start = platform::text::IniFile(dezIni).readString(Sekce, Klic, SlozkaProgramu);
    const QString vybrano = VyhledejSouborVAdresari(start, QStringLiteral("Najdi adresář do kterého se bude zálohovat."),
                                                    QStringLiteral("*.zip"), 1);
    Zprava(vybrano);
    if (vybrano == NicSeNevybralo) {
        Zprava(QStringLiteral("Zálohování nebude provedeno."));
        return false;
    }
    const QString slozka = CestaVyhledavani(vybrano);
    if (!QDir().mkpath(slozka)) {
        Zprava(QStringLiteral("Adresář ") + slozka + QStringLiteral(" nelze vytvořit. Zálohování nebude provedeno."));
        return false;
    }
    // Remembered before the archive is made: it stays chosen even when packing fails.
    platform::text::IniFile(dezIni).writeString(Sekce, Klic, vybrano);

    // Nobody of ours writes the tables while they are packed; another
    // program writing them would make the archive inconsistent.
    const auto zamek = platform::data::sharedFolderLock(data);
    if (!zamek->isWritable()) {
        Zprava(zamek->message());
        return false;
    }
    platform::office::ZipFolderOptions volby;
    volby.storedSuffixes = UlozeneBezKomprese;
    // Our own lock file names this process: restored elsewhere it would
    // keep the data read-only there.
    volby.leftOut = {QString::fromLatin1(platform::paradox::FolderLock::kLockFileName)};
    const auto prubeh = platform::ui::interaction().beginProgress(QStringLiteral("Zálohování dat"), 1000);
    QString proc;
    const int chyba = platform::office::zipFolder(data, QDir(slozka).filePath(ZalohaDat), volby, prubeh.get(), &proc);
    if (chyba != 0) {
        // The message gives the number only; the reason goes to the log.
        qWarning().noquote() << ZalohaDat << proc;
        Zprava(QStringLiteral("Zálohování neproběhlo v pořádku. Chyba č.") + QString::number(chyba));
        return false;
    }
    Zprava(QStringLiteral("Zálohování provedeno."));
    return true;
}
