// The checks program's run with every box checked over the large synthetic
// unit (2,000 compartments) with GIS tables P0110 and P0135 mapped from its
// own areas (a row per stand group and land, some 50,000 in P0110): goal,
// at most 2 s beyond loading the unit once (counter "navic_s", wall times;
// "navic_cpu_s" the same in processor times), the plain load measured in
// the same run; "bez_s" is the run without the felling, storey, species,
// afforestation and GIS checks, which "nove_s" costs. The label gives the
// rows of the full run's error table and a fingerprint of them: a faster
// run must keep both.

#include "bench/CteniPorostu.h"
#include "bench/VelkyCelek.h"
#include "programs/Sardek15/checks/tests/TabulkyGIS.h"

#include "programs/Sardek15/checks/BehKontrol.h"
#include "programs/Sardek15/checks/TabulkaChyb.h"
#include "programs/Sardek15/checks/kontroly2/KontrolyEtazi.h"
#include "programs/Sardek15/checks/kontroly2/KontrolyGIS.h"
#include "programs/Sardek15/checks/kontroly2/KontrolyTezeb.h"
#include "programs/Sardek15/checks/kontroly2/KontrolyZalesneni.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/dbase/Table.h"
#include "platform/text/IniFile.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <functional>

namespace {

/// Every compartment of the stand database loaded and handed to `zpracuj`.
void ProjdiOddeleni(TOvr98 &modul, const std::function<void(TOddeleni &)> &zpracuj)
{
    platform::data::Table &oddeleni = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
    for (oddeleni.first(); !oddeleni.eof();)
        zpracuj(*NactiOddeleniCele_DB98(modul, true));
}

double Sekundy(std::chrono::steady_clock::time_point od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

/// The large unit with its GIS tables in the folder "gis" of its suite, which vqv.ini names.
struct TCelekSGIS
{
    TCelekSGIS()
    {
        TOvr98 modul(Velky.Data());
        TTabulkyGISCelku gis;
        ProjdiOddeleni(modul, [&](TOddeleni &oddeleni) { gis.Pridej(oddeleni); });
        const QString vqv = SouborNastaveni(QStringLiteral("vqv.ini"));
        const QString slozka = QFileInfo(vqv).dir().filePath(QStringLiteral("gis"));
        QDir().mkpath(slozka);
        gis.Zapis(slozka);
        platform::text::IniFile(vqv).writeString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK"),
                                                 QDir(slozka).filePath(QStringLiteral("P0110.dbf")));
        RadkuP0110 = int(gis.P0110.size());
    }
    lesodd_bench::TVelkyCelek Velky;
    int RadkuP0110 = 0;
};

/// Every box but the numbers of the second catalogue folder.
TMnozinaKontrol BezNovych()
{
    TMnozinaKontrol mnozina = TMnozinaKontrol::Plna();
    for (const std::span<const TKontrola> soubor : {KontrolyTezeb(), KontrolyEtazi(), KontrolyZalesneni(), KontrolyGIS()})
        for (const TKontrola &kontrola : soubor)
            mnozina.Nastav(kontrola.Cislo, false);
    mnozina.Nastav(116, false);
    return mnozina;
}

/// The SHA-1 of a dBase table's records in hexadecimal, its header (with
/// the date of its last change) left out.
QString Otisk(const QString &cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    const QByteArray obsah = soubor.readAll();
    const int hlavicka = obsah.size() < 10 ? 0 : quint8(obsah[8]) | quint8(obsah[9]) << 8;
    return QString::fromLatin1(QCryptographicHash::hash(obsah.mid(hlavicka), QCryptographicHash::Sha1).toHex());
}

/// What a run leaves to compare: the rows of its error table and their fingerprint.
struct TVysledek
{
    int Radku = 0;
    QString Otisk;
};

/// One run of the checks with `mnozina`: its wall time, adding its processor
/// time to `cpu`; `vysledek` its error table.
double Beh(const QString &data, const TMnozinaKontrol &mnozina, double &cpu, benchmark::State &state,
           TVysledek &vysledek)
{
    TLesniCelek celek;
    celek.NastavOvr98(new TOvr98(data));
    std::unique_ptr<TTabulkaChyb> tabulka;
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = CasProcesoru();
    const TKonecBehu konec =
        KontrolujCelek(celek, tabulka, {[mnozina] { return mnozina; }, [](const QString &) {}, [] { return false; }});
    cpu += CasProcesoru() - c0;
    const double cas = Sekundy(t0);
    if (konec != TKonecBehu::Provedeno)
        state.SkipWithError("the run did not end");
    tabulka.reset();
    const QString cesta = CestaTabulkyChyb(data);
    vysledek = {platform::dbase::Table::open(cesta).recordCount(), Otisk(cesta)};
    return cas;
}

void BM_VsechnyKontroly(benchmark::State &state)
{
    static const TCelekSGIS celekSGIS;
    double nacteni = 0, beh = 0, nacteniS = 0, behS = 0, bezS = 0, bezCpu = 0;
    TVysledek plny, bez;
    for (auto _ : state) {
        TOvr98 modul(celekSGIS.Velky.Data());
        auto t0 = std::chrono::steady_clock::now();
        double c0 = CasProcesoru();
        ProjdiOddeleni(modul, [](TOddeleni &) {});
        nacteni += CasProcesoru() - c0;
        nacteniS += Sekundy(t0);

        behS += Beh(celekSGIS.Velky.Data(), TMnozinaKontrol::Plna(), beh, state, plny);
        bezS += Beh(celekSGIS.Velky.Data(), BezNovych(), bezCpu, state, bez);
    }
    const double n = double(state.iterations());
    state.counters["nacteni_s"] = nacteniS / n;
    state.counters["beh_s"] = behS / n;
    state.counters["navic_s"] = (behS - nacteniS) / n;
    state.counters["navic_cpu_s"] = (beh - nacteni) / n;
    state.counters["bez_s"] = bezS / n;
    state.counters["nove_s"] = (behS - bezS) / n;
    state.counters["radku_P0110"] = celekSGIS.RadkuP0110;
    state.SetLabel(QStringLiteral("radku %1 otisk %2").arg(plny.Radku).arg(plny.Otisk).toStdString());
}
BENCHMARK(BM_VsechnyKontroly)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
