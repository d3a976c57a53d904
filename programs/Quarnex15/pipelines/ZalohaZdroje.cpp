/*
 * Settles the folders after a conversion into its own source, using renames first and a deletion
 * last. ProvedZalohu checks the folders, then moves the converted data to the source's name and
 * the unconverted data to the place the choice asks for. Each rename that fails after an earlier
 * one triggers renames back before the error goes on, except the last step of a swap. The two
 * naming functions supply the folder names the question works with.
 */
#include "programs/Quarnex15/pipelines/ZalohaZdroje.h"

#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

[[noreturn]] void Chyba(const QString &Text)
{
    throw std::runtime_error(Text.toStdString());
}

/// A folder the backup may move or delete: a data folder of this run.
void OverDatovouSlozku(const QString &Slozka)
{
    const QFileInfo info(Slozka);
    const QString cesta = info.absoluteFilePath();
    const bool zakazana = QDir(cesta).isRoot() || cesta == QDir::homePath()
                          || cesta == QCoreApplication::applicationDirPath();
    if (info.isSymLink() || !info.isDir() || zakazana
        || !QFileInfo(platform::text::PathResolver::entryPath(cesta, QStringLiteral("ODDELENI.DB"))).isFile())
        Chyba(QStringLiteral("Adresář %1 není adresář dat tohoto převodu, nic se nepřesunulo ani nesmazalo.").arg(Slozka));
}

void Prejmenuj(const QString &Z, const QString &Na)
{
    // An existing target is refused here, so a rename does not meet a folder already lying there.
    if (QFileInfo::exists(Na) || !QDir().rename(Z, Na))
        Chyba(QStringLiteral("Adresář %1 nelze přejmenovat na %2.").arg(Z, Na));
}

/// A free name for a folder set aside before it is deleted.
QString Odlozena(const QString &Slozka)
{
    // For "data" the names tried are "dataFF", "dataFF2", "dataFF3" and so on.
    QString jmeno = Slozka + QStringLiteral("FF");
    for (int n = 2; QFileInfo::exists(jmeno); ++n)
        jmeno = Slozka + QStringLiteral("FF%1").arg(n);
    return jmeno;
}

void Smaz(const QString &Slozka)
{
    if (!QDir(Slozka).removeRecursively())
        Chyba(QStringLiteral("Adresář %1 nelze smazat, zůstal na disku.").arg(Slozka));
}

/// The two folders swap their names through a third one.
void Vymen(const QString &A, const QString &B)
{
    const QString mezi = Odlozena(A);
    Prejmenuj(A, mezi);
    try {
        Prejmenuj(B, A);
    } catch (...) {
        (void)QDir().rename(mezi, A);
        throw;
    }
    // If this last step fails, B's data already lie under A and A's data stay under the set-aside
    // name, which the error text gives.
    Prejmenuj(mezi, B);
}

} // namespace

QString NovyNazevAdresare(const QString &Zdroj)
{
    // cleanPath drops a trailing slash, so "x/data/" gives "x/data(1)" beside the folder and not a
    // name inside it.
    const QString zaklad = QDir::cleanPath(Zdroj);
    for (int n = 1;; ++n) {
        const QString jmeno = zaklad + QStringLiteral("(%1)").arg(n);
        if (!QFileInfo::exists(jmeno))
            return jmeno;
    }
}

QString PrvniNovyAdresar(const QString &Nova)
{
    // "data(3)" gives "data(1)"; a name without a bracket just gets "(1)" added.
    const qsizetype zavorka = Nova.lastIndexOf(u'(');
    return (zavorka < 0 ? Nova : Nova.left(zavorka)) + QStringLiteral("(1)");
}

void ProvedZalohu(const TDotazNaZalohu &Dotaz, TVolbaZalohy Volba)
{
    const QString &s = Dotaz.Zdroj;
    const QString &n = Dotaz.Nova;
    const QString &b = Dotaz.Prvni;
    OverDatovouSlozku(s);
    OverDatovouSlozku(n);
    switch (Volba) {
    case TVolbaZalohy::BezZalohy: {
        const QString stara = Odlozena(s);
        Prejmenuj(s, stara);
        try {
            Prejmenuj(n, s);
        } catch (...) {
            (void)QDir().rename(stara, s);
            throw;
        }
        Smaz(stara);
        return;
    }
    case TVolbaZalohy::Zaloha1:
        // With S "data", N "data(3)" and B "data(1)", the old B is set aside as "data(1)FF", S
        // becomes "data(1)", N becomes "data" and the old B is deleted. When N is B itself, the
        // swap below gives the same result without deleting anything.
        if (n != b) {
            OverDatovouSlozku(b);
            const QString stara = Odlozena(b);
            Prejmenuj(b, stara);
            try {
                Prejmenuj(s, b);
            } catch (...) {
                (void)QDir().rename(stara, b);
                throw;
            }
            // Two renames are done by now, so the way back runs in reverse: S must leave the name
            // B before the old B can return to it.
            try {
                Prejmenuj(n, s);
            } catch (...) {
                (void)QDir().rename(b, s);
                (void)QDir().rename(stara, b);
                throw;
            }
            Smaz(stara);
            return;
        }
        Vymen(s, n);
        return;
    case TVolbaZalohy::ZalohaX:
        Vymen(s, n);
        return;
    }
}
