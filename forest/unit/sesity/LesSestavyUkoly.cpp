// The task lists of the plan: pages of at most five tasks, each task on a
// block of three rows, with the sums of each page, district and
// administration and the total of the unit.

#include "forest/unit/sesity/LesSestavy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/prezcele/LHCPrezCeleSesit.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCelVysledky.h"
#include "forest/unit/vypocty/LesVypocUkoly.h"
#include "platform/office/ExcelZapis.h"

#include <array>

namespace {

namespace o = platform::office;

// The template's rows: the page header 1 to 6, the task block 7 to 9 and
// the sum row 11; rows 7 to 12 are deleted at the end.
constexpr int PrvniRadekUkolu = 13;
constexpr int RadekSouctu = 11;
constexpr int UkoluNaStranu = 5;

struct TSoucet
{
    double Plocha = 0;
    qint64 Objem = 0;
};

/// The sums of the page, the district, the administration and the unit.
enum TUroven { Strana, Revir, Sprava, Celek };

class TZapisUkolu
{
public:
    int h = PrvniRadekUkolu;

    void Pridej(const TUkoly &ukol)
    {
        for (TSoucet &soucet : mSoucty) {
            soucet.Plocha += ukol.mPlochaTezby;
            soucet.Objem += ukol.mObjemTezby;
        }
    }

    /// A copy of the sum row at h with the level's sums, which are cleared.
    void Soucet(TUroven uroven, const char *text = nullptr)
    {
        o::kopirujRadekVExcelu(RadekSouctu, h);
        if (text)
            o::zapisText(h, 1, QString::fromUtf8(text));
        TSoucet &soucet = mSoucty[std::size_t(uroven)];
        o::zapisCislo(h, 6, false, soucet.Plocha);
        o::zapisText(h, 7, QString::number(soucet.Objem));
        soucet = {};
        ++h;
    }

    /// A page break and the page header naming the next task's district.
    void NovaStrana(const TUkoly &dalsi)
    {
        o::vlozKonecStranky(h, 1);
        for (int r = 1; r <= 4; ++r)
            o::kopirujRadekVExcelu(r, h + r - 1);
        double vyska = 0;
        o::kopirujRadkySVyskou(5, 6, h + 4, true, vyska);
        ZapisSpravuARevir(h + 2, dalsi);
        h += 6;
    }

    static void ZapisSpravuARevir(int radek, const TUkoly &ukol)
    {
        o::zapisText(radek, 3, QString::number(ukol.mSprava));
        o::zapisText(radek, 6, QString::number(ukol.mRevir));
    }

private:
    std::array<TSoucet, 4> mSoucty{};
};

void ZapisUkol(int h, const TUkoly &ukol)
{
    for (int r = 0; r < 3; ++r)
        o::kopirujRadekVExcelu(7 + r, h + r);
    o::zapisText(h, 1, QString::number(ukol.mOdd) + u' ' + ukol.mDil + u' ' + ukol.mPor + u' ' + ukol.mEtaz);
    o::zapisText(h, 3, QString::number(ukol.mVek));
    o::zapisCislo(h, 4, false, ukol.mPSK_P);
    o::zapisText(h, 5, QString::number(ukol.mZAS_CEL));
    o::zapisCislo(h, 6, false, ukol.mPlochaTezby);
    o::zapisText(h, 7, QString::number(ukol.mObjemTezby));
    o::zapisText(h, 8, QString::number(ukol.mNalehavost));
    o::zapisText(h, 9, QString::number(ukol.mNasobnost));
}

void ZapisUkoly(TSestava &s, TVysledek vysledek)
{
    TVysledkovaMnozina &sada = s.Vysledky.Vysledek(vysledek);
    sada.SeradPodleRetezce(QStringLiteral("NSpravaRevir"), true);
    const QList<TUkoly *> ukoly = PrvkyMnoziny<TUkoly>(sada);
    vyplnPojmenovaneBunky(&s.Lhc, nullptr);

    const auto hlavicka = [&s](const char *jmeno) { return s.Lhc.GetPropertyAsString(QString::fromLatin1(jmeno)); };
    o::zapisText(1, 3, hlavicka("LHC_KOD") + QStringLiteral(" - ") + hlavicka("LHC_NAZ"));
    o::zapisText(1, 16, hlavicka("LHP_OD"));
    o::zapisText(1, 18, QStringLiteral(" - "));
    o::zapisText(1, 19, hlavicka("LHP_DO"));
    // A single task names its administration and district as well as many do.
    if (!ukoly.isEmpty())
        TZapisUkolu::ZapisSpravuARevir(3, *ukoly.front());
    const int prvniRok = TextNaCislo(TextZaPoslednimZnakem(hlavicka("LHP_OD"), u'.'));
    for (int i = 0; i < 10; ++i)
        o::zapisText(6, 10 + i, QString::number(prvniRok + i));

    TZapisUkolu zapis;
    int naStrane = 0;
    for (qsizetype i = 0; i < ukoly.size(); ++i) {
        const TUkoly &ukol = *ukoly[i];
        ZapisUkol(zapis.h, ukol);
        zapis.Pridej(ukol);
        zapis.h += 3;
        ++naStrane;
        if (i + 1 == ukoly.size())
            break;
        const TUkoly &dalsi = *ukoly[i + 1];
        if (dalsi.mRevir == ukol.mRevir && dalsi.mSprava == ukol.mSprava) {
            if (naStrane < UkoluNaStranu)
                continue;
            zapis.h += 2;
            zapis.Soucet(Strana);
        } else {
            zapis.Soucet(Strana);
            zapis.Soucet(Revir, "celkem za revír : ");
            if (dalsi.mSprava != ukol.mSprava)
                zapis.Soucet(Sprava, "celkem za správu : ");
        }
        naStrane = 0;
        zapis.NovaStrana(dalsi);
    }
    zapis.Soucet(Strana);
    zapis.Soucet(Revir, "celkem za revír : ");
    zapis.Soucet(Sprava, "celkem za správu : ");
    zapis.Soucet(Celek, "celkem za celé LHC : ");
    o::smazRadkyListu(7, 12, zapis.h);
}

} // namespace

void ZapisUkTV(TSestava &s) { ZapisUkoly(s, TVysledek::UkolyTV); }
void ZapisUkolyTez(TSestava &s) { ZapisUkoly(s, TVysledek::UkolyTezby); }
void ZapisUkTVdo40(TSestava &s) { ZapisUkoly(s, TVysledek::UkolyTVDo40); }
void ZapisUkTVnad40(TSestava &s) { ZapisUkoly(s, TVysledek::UkolyTVNad40); }
void ZapisUkPror(TSestava &s) { ZapisUkoly(s, TVysledek::UkolyProrez); }
