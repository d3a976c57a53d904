/*
 * Writes a small measured data set for the relascope program into a suite folder, in an order
 * where later steps read what earlier ones stored. Invented coefficients go into the program's
 * database first and are then loaded back, together with the species list, for the computation.
 * The stands come from a constant table: each is saved as a record, its measurements are entered
 * cell by cell into a notebook, and the notebook is stored and computed under the record's key.
 */
#include "tools/lhcgen/VzorekSorbelu.h"

#include "programs/Sorbel/core/SorKoef.h"
#include "programs/Sorbel/core/SorZapisnik.h"
#include "programs/Sorbel/core/tests/KoeficientyTestu.h"
#include "programs/Sorbel/databaze/SorData.h"
#include "programs/Sorbel/databaze/SorSlozka.h"
#include "platform/data/Database.h"
#include "platform/text/IniFile.h"

#include <QDir>

#include <vector>

namespace lhcgen {

using namespace sorbel;

namespace {

/// JVT = A + B·h + C·h²: a younger and an older row per species; the
/// broadleaves a little fuller than the conifers.
std::vector<sorbel_testy::TRadekKoef> Koeficienty()
{
    std::vector<sorbel_testy::TRadekKoef> radky;
    const struct
    {
        const char *Zkratka;
        int Nkod;
        double B;
    } druhy[] = {{"SM", 1, 0.40}, {"JD", 10, 0.42}, {"BO", 20, 0.39}, {"MD", 30, 0.38}, {"DB", 40, 0.43},
                 {"BK", 50, 0.45}, {"HB", 51, 0.44}, {"JS", 57, 0.42}, {"BR", 64, 0.40}, {"OL", 83, 0.41},
                 {"TP", 87, 0.37}, {"KOS", 28, 0.30}};
    // Each species gets two rows that meet at 60. For SM at h = 20 the younger row gives 0.8 +
    // 0.38 * 20 + 0.001 * 400 = 8.8 and the older 1.2 + 0.40 * 20 + 0.0015 * 400 = 9.8.
    for (const auto &d : druhy) {
        radky.push_back({d.Zkratka, d.Nkod, 0, 60, 0, 200, 0.8, d.B - 0.02, 0.001});
        radky.push_back({d.Zkratka, d.Nkod, 60, 300, 0, 200, 1.2, d.B, 0.0015});
    }
    return radky;
}

// One measuring point. Pocty and Mereni run parallel to the stand's Dreviny; the writing loop goes
// by the length of Pocty and indexes Mereni unchecked, so a species without a value needs an empty
// entry, not a missing one.
struct TStanovisko
{
    const char *Svah;
    std::vector<const char *> Pocty;
    /// Diameter and height per species ("" for none).
    std::vector<std::pair<const char *, const char *>> Mereni;
};

struct TPorostVzorku
{
    int Odd;
    const char *Dil;
    const char *Por;
    const char *Psk;
    double Plocha;
    int Vek;
    const char *Popis;
    std::vector<const char *> Dreviny;
    std::vector<TStanovisko> Body;
};

const std::vector<TPorostVzorku> &Porosty()
{
    // Built once, on the first call, and handed out by reference.
    static const std::vector<TPorostVzorku> porosty{
        {1, "A", "1", "1a10", 3.2, 95, "Smrková kmenovina pod Vysokou",
         {"SM", "BK"},
         {{"0", {"9", "2"}, {{"34", "29"}, {"", ""}}},
          {"5", {"11", "1"}, {{"", ""}, {"30", "27"}}},
          {"8", {"8", "3"}, {{"36", "30"}, {"", ""}}},
          {"12", {"10", ""}, {{"", ""}, {"", ""}}}}},
        {1, "B", "2", "2b6", 1.5, 55, "Smíšená tyčovina u cesty",
         {"SM", "JD", "BO"},
         {{"3", {"6", "2", "3"}, {{"22", "19"}, {"21", "18"}, {"", ""}}},
          {"3", {"7", "1", "2"}, {{"", ""}, {"", ""}, {"24", "20"}}},
          {"10", {"5", "", "4"}, {{"20", "18"}, {"", ""}, {"", ""}}}}},
        {3, "A", "4", "4a12", 2.0, 120, "Doubrava na jižním svahu",
         {"DB", "BK", "HB"},
         {{"15", {"6", "3", "1"}, {{"42", "27"}, {"", ""}, {"", ""}}},
          {"18", {"7", "2", ""}, {{"", ""}, {"38", "29"}, {"", ""}}},
          {"20", {"5", "4", "2"}, {{"46", "28"}, {"", ""}, {"24", "21"}}},
          {"16", {"8", "1", "1"}, {{"", ""}, {"", ""}, {"", ""}}},
          {"12", {"6", "3", ""}, {{"40", "26"}, {"36", "28"}, {"", ""}}}}},
    };
    return porosty;
}

} // namespace

void ZapisVzorekSorbelu(const QString &Sada)
{
    const QDir sada(Sada);
    const QString data = sada.filePath(QStringLiteral("zuv/sorbel"));
    // The folder must exist before the data database is opened in it. Sorbel.ini names the same
    // folder with a backslash, so the two spellings have to change together.
    QDir().mkpath(data);
    platform::data::Database program(QStringLiteral("DBSorbel"), Sada);
    sorbel_testy::ZapisKoeficienty(program, Koeficienty());
    platform::text::IniFile ini(sada.filePath(NastaveniSorbelu));
    ini.writeString(QStringLiteral("DataBase"), QStringLiteral("Path"), QStringLiteral("zuv\\sorbel"));
    ini.writeString(QStringLiteral("Data"), QStringLiteral("Vkladani"), QStringLiteral("Stanoviska"));

    TFSorKoef koeficienty;
    // Reads back the rows ZapisKoeficienty has just stored, so it cannot move above that call.
    koeficienty.NactiKoeficienty(program);
    const std::vector<TDrevinaSeznamu> seznam = SeznamDrevin(program);
    platform::data::Database db(NazevDatabaze, data);
    ZalozTabulky(db);
    (void)UpgradeStruktury(db);
    for (const TPorostVzorku &v : Porosty()) {
        // The record is created first and read back, so p carries the KLIC under which the
        // measurements are stored at the end of the loop.
        TPorost p = NactiPorost(db, NovyPorost(db, {512007, QStringLiteral("LHC Horní Ves – ukázkový celek")}));
        p.ODD = v.Odd;
        p.DIL = QString::fromUtf8(v.Dil);
        p.POR = QString::fromUtf8(v.Por);
        p.PSK = QString::fromUtf8(v.Psk);
        p.ETAZ = QStringLiteral("1");
        p.PLOCHA = v.Plocha;
        p.VEK = v.Vek;
        p.POPIS = QString::fromUtf8(v.Popis);
        UlozPorost(db, p);
        TSorZapisnik z(koeficienty);
        z.VekPorostu = v.Vek;
        // The order of adding fixes the species' columns, which the cells below address by
        // position.
        for (const char *d : v.Dreviny)
            z.NovaDrevina(QString::fromLatin1(d));
        for (std::size_t b = 0; b < v.Body.size(); ++b) {
            // Row 1 is filled without adding a point; each later point needs its row added first.
            if (b > 0)
                z.NoveStanovisko();
            const int r = static_cast<int>(b) + 1;
            const TStanovisko &s = v.Body[b];
            z.SGZaujKm.NastavBunku(r, 1, QString::fromLatin1(s.Svah));
            for (std::size_t i = 0; i < s.Pocty.size(); ++i) {
                // Column 1 of SGZaujKm holds the slope, so species c has its count in column 1 +
                // c, while SGVysTlou gives it the pair 2c - 1 and 2c. BK, second in the first
                // stand, has its count in column 3 and its diameter and height in columns 3 and 4.
                const int c = static_cast<int>(i) + 1;
                z.SGZaujKm.NastavBunku(r, 1 + c, QString::fromLatin1(s.Pocty[i]));
                z.SGVysTlou.NastavBunku(r, 2 * c - 1, QString::fromLatin1(s.Mereni[i].first));
                z.SGVysTlou.NastavBunku(r, 2 * c, QString::fromLatin1(s.Mereni[i].second));
            }
        }
        UlozAVypocti(db, z, p.KLIC, seznam);
    }
}

} // namespace lhcgen
