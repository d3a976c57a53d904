// Writes the empty templates of a new data folder from the table catalogue:
//
//   prazddata FOLDER [NarodniPark|SLPZelvory|HOVAL|Jelmensko]...
//
// FOLDER (usually PRAZDDATA beside the programs) receives ZDROJ with the
// stand tables and DEZ with the management-set tables, in the layout of the
// editions named (the plain one without any). The folder is written anew
// beside the old one and put in its place when complete.

#include "forest/database/ovr98/KatalogTabulek.h"

#include <QDir>
#include <QTextStream>

#include <exception>

namespace {

QTextStream err(stderr);

bool Vydani(const QString &Nazev, unsigned &Maska)
{
    static const std::pair<const char *, unsigned> nazvy[] = {
        {"NarodniPark", VydaniNarodniPark},
        {"SLPZelvory", VydaniSLPZelvory},
        {"HOVAL", VydaniHOVAL},
        {"Jelmensko", VydaniJelmensko},
    };
    for (const auto &[nazev, bit] : nazvy)
        if (Nazev.compare(QLatin1String(nazev), Qt::CaseInsensitive) == 0) {
            Maska |= bit;
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        err << "použití: prazddata SLOŽKA [NarodniPark|SLPZelvory|HOVAL|Jelmensko]...\n";
        return 2;
    }
    const QString cil = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
    unsigned maska = 0;
    for (int i = 2; i < argc; ++i)
        if (!Vydani(QString::fromLocal8Bit(argv[i]), maska)) {
            err << "neznámé vydání: " << argv[i] << '\n';
            return 2;
        }
    const QString novy = cil + QStringLiteral(".new");
    try {
        QDir(novy).removeRecursively();
        const QString zdroj = QDir(novy).filePath(QStringLiteral("ZDROJ"));
        const QString dez = QDir(novy).filePath(QStringLiteral("DEZ"));
        if (!QDir().mkpath(zdroj) || !QDir().mkpath(dez))
            throw std::runtime_error(QStringLiteral("nelze vytvořit složku %1").arg(novy).toStdString());
        VytvorSablony(zdroj, dez, maska);
        if (QDir(cil).exists() && !QDir(cil).removeRecursively())
            throw std::runtime_error(QStringLiteral("nelze odstranit složku %1").arg(cil).toStdString());
        if (!QDir().rename(novy, cil))
            throw std::runtime_error(QStringLiteral("nelze přejmenovat %1 na %2").arg(novy, cil).toStdString());
    } catch (const std::exception &chyba) {
        err << "prazddata: " << QString::fromUtf8(chyba.what()) << '\n';
        QDir(novy).removeRecursively();
        return 1;
    }
    return 0;
}
