// Writes a forest management unit as a planner's suite folder:
//
//   lhcgen vzorek SLOŽKA            the sample unit (testdata/sample)
//   lhcgen synteticky POČET SLOŽKA  the synthetic unit of POČET compartments
//   lhcgen standard SLOŽKA          the sample unit as data-standard files
//                                   (testdata/standard)
//   lhcgen vzorek97 SLOŽKA          the sample unit, as the stand tables
//                                   hold it, in the older ("97") tables
//   lhcgen synteticky97 POČET SLOŽKA  the synthetic unit in the older tables
//
// The unit is written beside SLOŽKA and put in its place when complete; a
// README.md of the old folder stays. The same arguments give the same bytes.

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/GeneratorCelku97.h"
#include "tools/lhcgen/StandardSady.h"

#include "platform/ui/Interaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <exception>
#include <functional>

namespace {

QTextStream err(stderr);

/// Tells on the terminal how many compartments were written.
class TPrubehTerminalu : public platform::ui::Progress
{
public:
    explicit TPrubehTerminalu(int Celkem)
        : mCelkem(Celkem)
    {
    }
    void setMaximum(int maximum) override { mCelkem = maximum; }
    void setValue(int value) override
    {
        err << "zapsáno " << value << " z " << mCelkem << " oddělení\n";
        err.flush();
    }
    void setText(const QString &) override {}
    [[nodiscard]] bool cancelRequested() const override { return false; }

private:
    int mCelkem;
};

/// Puts the written folder in place of `Cil`, keeping its README.md.
void Nahrad(const QString &Novy, const QString &Cil)
{
    const QDir cil(Cil);
    if (cil.exists())
        for (const QFileInfo &polozka : cil.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (polozka.fileName() == u"README.md")
                continue;
            const bool smazano = polozka.isDir() ? QDir(polozka.filePath()).removeRecursively()
                                                 : QFile::remove(polozka.filePath());
            if (!smazano)
                throw std::runtime_error(QStringLiteral("nelze odstranit %1").arg(polozka.filePath()).toStdString());
        }
    if (!QDir().mkpath(Cil))
        throw std::runtime_error(QStringLiteral("nelze vytvořit složku %1").arg(Cil).toStdString());
    for (const QString &jmeno : QDir(Novy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!QDir().rename(QDir(Novy).filePath(jmeno), cil.filePath(jmeno)))
            throw std::runtime_error(QStringLiteral("nelze přesunout %1").arg(jmeno).toStdString());
    QDir(Novy).removeRecursively();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Built inside the error handling below: the older tables' sample writes
    // and reads the stand tables first.
    std::function<lhcgen::TObsahCelku()> obsah;
    QString cil;
    const bool starsi = args.size() > 1 && args.at(1).endsWith(u"97");
    const QString prikaz = starsi ? args.at(1).chopped(2) : args.value(1);
    if (args.size() == 3 && prikaz == u"vzorek") {
        obsah = starsi ? &lhcgen::VzorekZeStandTabulek : &lhcgen::Vzorek;
        cil = args.at(2);
    } else if (args.size() == 4 && prikaz == u"synteticky" && args.at(2).toInt() > 0) {
        obsah = [n = args.at(2).toInt()] { return lhcgen::SyntetickyCelek(n); };
        cil = args.at(3);
    } else if (args.size() == 3 && args.at(1) == u"standard") {
        try {
            QDir().mkpath(args.at(2));
            lhcgen::ZapisStandardSady(args.at(2), lhcgen::Vzorek());
        } catch (const std::exception &chyba) {
            err << "lhcgen: " << QString::fromUtf8(chyba.what()) << '\n';
            return 1;
        }
        return 0;
    } else {
        err << "použití: lhcgen vzorek[97] SLOŽKA | lhcgen synteticky[97] POČET SLOŽKA | lhcgen standard SLOŽKA\n";
        return 2;
    }
    cil = QDir::cleanPath(cil);
    const QString novy = cil + QStringLiteral(".new");
    try {
        QDir(novy).removeRecursively();
        const lhcgen::TObsahCelku celek = obsah();
        TPrubehTerminalu prubeh(celek.PocetOddeleni);
        (starsi ? lhcgen::GenerujSadu97 : lhcgen::GenerujSadu)(novy, celek, &prubeh);
        Nahrad(novy, cil);
    } catch (const std::exception &chyba) {
        err << "lhcgen: " << QString::fromUtf8(chyba.what()) << '\n';
        QDir(novy).removeRecursively();
        return 1;
    }
    return 0;
}
