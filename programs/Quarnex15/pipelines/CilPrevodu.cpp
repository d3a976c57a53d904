/*
 * Builds a working copy beside the target folder and later swaps it in by renaming, so the
 * target's own content stays untouched while a run is writing. The constructor locks the folder,
 * clears a leftover copy and fills a new one. The caller writes into Pracovni(), closes what it
 * opened there and calls Potvrd; without that call the destructor deletes the copy. Failures leave
 * through Chyba as std::runtime_error.
 */
#include "programs/Quarnex15/pipelines/CilPrevodu.h"

#include "platform/data/SharedFolderLock.h"
#include "platform/paradox/writing/FolderLock.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <stdexcept>

namespace {

[[noreturn]] void Chyba(const QString &Text)
{
    throw std::runtime_error(Text.toStdString());
}

/// A folder beside `Slozka` named after it with that ending.
QString Vedle(const QString &Slozka, const QString &Konec)
{
    // With the ending ".prevod", data/LHC gives data/.LHC.prevod: a sibling in the same parent, so
    // the swap needs only renames.
    const QFileInfo info(Slozka);
    return info.dir().filePath(u'.' + info.fileName() + Konec);
}

/// Removes what an earlier run left under our own name (never a link's target).
void OdstranZbytek(const QString &Cesta)
{
    // The link test comes first because exists() looks at a link's target and would miss a
    // dangling link.
    const QFileInfo info(Cesta);
    if (info.isSymLink()) {
        if (!QFile::remove(Cesta))
            Chyba(QStringLiteral("Nelze odstranit %1.").arg(Cesta));
    } else if (info.exists() && !QDir(Cesta).removeRecursively()) {
        Chyba(QStringLiteral("Nelze odstranit %1.").arg(Cesta));
    }
}

/// The base names of the template's files, in capitals.
QSet<QString> JmenaSablony(const QString &Sablona)
{
    QSet<QString> jmena;
    const QDir dir(Sablona);
    // POR.DB and por.px both give POR, so one template table also displaces the index files of the
    // same base name.
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::NoSymLinks))
        jmena.insert(f.completeBaseName().toUpper());
    return jmena;
}

/// Copies the folder's files and folders into `Cil` (made), without links,
/// our lock file and the files whose base name `Vynechat` holds.
void Zkopiruj(const QString &Zdroj, const QString &Cil, const QSet<QString> &Vynechat, bool Koren)
{
    if (!QDir().mkpath(Cil))
        Chyba(QStringLiteral("Adresář %1 nelze vytvořit.").arg(Cil));
    const QDir dir(Zdroj);
    const auto polozky = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &f : polozky) {
        if (f.isSymLink())
            continue;
        const QString cil = QDir(Cil).filePath(f.fileName());
        // The recursion passes no names to leave out and Koren as false, so a file in a subfolder
        // is copied even when it shares its name with a template table.
        if (f.isDir()) {
            Zkopiruj(f.filePath(), cil, {}, false);
            continue;
        }
        if (Koren && (f.fileName().compare(QLatin1String(platform::paradox::FolderLock::kLockFileName),
                                           Qt::CaseInsensitive) == 0
                      || Vynechat.contains(f.completeBaseName().toUpper())))
            continue;
        // QFile::copy does not overwrite and fails on an existing file, which is why the
        // template's names have to be left out of the first copy.
        if (!QFile::copy(f.filePath(), cil))
            Chyba(QStringLiteral("Soubor %1 nelze zkopírovat do %2.").arg(f.filePath(), Cil));
    }
}

} // namespace

TCilPrevodu::TCilPrevodu(const QString &Slozka, const QString &SablonaPrazdnych)
    : mSlozka(QDir::cleanPath(Slozka)), mPracovni(Vedle(mSlozka, QStringLiteral(".prevod")))
{
    const QFileInfo info(mSlozka);
    if (!info.isDir() || info.isSymLink())
        Chyba(QStringLiteral("Adresář %1 neexistuje.").arg(mSlozka));
    // Locked before anything is deleted or copied: a folder that cannot be locked ends the run
    // with a leftover working copy still untouched.
    mZamek = platform::data::sharedFolderLock(mSlozka);
    if (!mZamek->isWritable())
        Chyba(mZamek->message());
    OdstranZbytek(mPracovni);
    try {
        const QSet<QString> vynechat = SablonaPrazdnych.isEmpty() ? QSet<QString>() : JmenaSablony(SablonaPrazdnych);
        Zkopiruj(mSlozka, mPracovni, vynechat, true);
        if (!SablonaPrazdnych.isEmpty())
            Zkopiruj(SablonaPrazdnych, mPracovni, {}, true);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the partial copy
        // has to be removed here.
        QDir(mPracovni).removeRecursively();
        throw;
    }
}

TCilPrevodu::~TCilPrevodu()
{
    if (!mPotvrzeno)
        QDir(mPracovni).removeRecursively();
}

void TCilPrevodu::Potvrd()
{
    const QString odlozena = Vedle(mSlozka, QStringLiteral(".puvodni"));
    OdstranZbytek(odlozena);
    // Our lock file leaves with the folder's name, not with its old content.
    mZamek.reset();
    QDir koren;
    if (!koren.rename(mSlozka, odlozena))
        Chyba(QStringLiteral("Adresář %1 nelze přejmenovat, převedená data nebyla uložena.").arg(mSlozka));
    // If the copy cannot take the name, the old content is renamed back; mPotvrzeno is still
    // false, so the destructor then removes the copy.
    if (!koren.rename(mPracovni, mSlozka)) {
        (void)koren.rename(odlozena, mSlozka);
        Chyba(QStringLiteral("Převedená data nelze přesunout do %1, nebyla uložena.").arg(mSlozka));
    }
    // From here the new data hold the folder's name, so failing to delete the old content is only
    // a warning.
    mPotvrzeno = true;
    if (!QDir(odlozena).removeRecursively())
        platform::ui::interaction().warning(
            QStringLiteral("Původní obsah adresáře %1 nelze smazat, zůstal v %2.").arg(mSlozka, odlozena));
}
