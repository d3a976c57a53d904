/*
 * Fills the immission damage code of species lines from a constant table of rows chosen by
 * variant, zone, species and age. DoplnImise goes through the stands of a compartment, narrows the
 * table once per stand to the rows of its zone, and then asks those rows for every line with the
 * age of its storey. The variant also decides whether a found code may only raise the present one
 * or only fill an empty or "0" one. A line is written and marked as edited only when its stored
 * code would change. KodImise answers the same lookup for single values, without a compartment.
 */
#include "programs/Quarnex15/opravy/Imise.h"

#include "programs/Quarnex15/opravy/PoleOprav.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/rutiny/LesRutiny.h"

#include <array>
#include <cstring>
#include <limits>

namespace {

using V = TVariantaImisi;
// Open ends of the age ranges: a row from Min also takes age zero, and one up to Max has no upper
// limit.
constexpr int Min = std::numeric_limits<int>::min();
constexpr int Max = std::numeric_limits<int>::max();

/// One row: in the zones (any zone when empty), for the species (blank
/// separated; every species when empty), at ages from Od to Do inclusive.
/// The rows of a variant apply in order, a later one overriding.
struct TRadekImisi
{
    V Varianta;
    // Each character is one zone, so "AB" means zone A or zone B, not a zone of that name.
    const char *Pasma;
    const char *Dreviny;
    // Both ends belong to the row, so neighbouring rows continue at the next year, as 20 and 21
    // do.
    int Od, Do;
    const char *Kod;
};

constexpr const char *SmBo = "JD BO SM";
constexpr const char *Listnate = "DB BK JV OL BR";
constexpr const char *Jehlicnate2 = "BO BKS BOC SM VJ JD";

// General rows have to stand before the special ones they give way to. In Hoval1, zone C, SM aged
// 90 meets the row for every species from 51 ("0/1") and then the SmBo row from 71 to 120, so the
// result is "1". Ages or species that no row covers get no code, such as SM aged 30 in zone C of
// Hoval2.
constexpr std::array RadkyImisi{
    TRadekImisi{V::Hoval, "C", "SM", Min, 20, "0"},
    TRadekImisi{V::Hoval, "C", "SM", 21, 80, "0/1"},
    TRadekImisi{V::Hoval, "C", "SM", 81, 120, "1"},
    TRadekImisi{V::Hoval, "C", "SM", 121, Max, "2"},
    TRadekImisi{V::Hoval, "C", "BO", Min, 20, "0"},
    TRadekImisi{V::Hoval, "C", "BO", 21, 70, "0/1"},
    TRadekImisi{V::Hoval, "C", "BO", 71, 120, "1"},
    TRadekImisi{V::Hoval, "C", "BO", 121, Max, "2"},
    TRadekImisi{V::Hoval, "C", "DB DBP DBZ", Min, 40, "0"},
    TRadekImisi{V::Hoval, "C", "DB DBP DBZ", 41, 100, "0/1"},
    TRadekImisi{V::Hoval, "C", "DB DBP DBZ", 101, 130, "1"},
    TRadekImisi{V::Hoval, "C", "DB DBP DBZ", 131, Max, "2"},
    TRadekImisi{V::Hoval, "B", "SM", Min, 20, "0"},
    TRadekImisi{V::Hoval, "B", "SM", 21, 60, "0/1"},
    TRadekImisi{V::Hoval, "B", "SM", 61, 120, "1"},
    TRadekImisi{V::Hoval, "B", "SM", 121, Max, "2"},
    TRadekImisi{V::Hoval, "B", "BO", Min, 20, "0"},
    TRadekImisi{V::Hoval, "B", "BO", 21, 60, "0/1"},
    TRadekImisi{V::Hoval, "B", "BO", 61, 110, "1"},
    TRadekImisi{V::Hoval, "B", "BO", 111, Max, "2"},
    TRadekImisi{V::Hoval, "B", "DB DBP DBZ", Min, 40, "0"},
    TRadekImisi{V::Hoval, "B", "DB DBP DBZ", 41, 90, "0/1"},
    TRadekImisi{V::Hoval, "B", "DB DBP DBZ", 91, 120, "1"},
    TRadekImisi{V::Hoval, "B", "DB DBP DBZ", 121, Max, "2"},

    TRadekImisi{V::Hoval1, "D", SmBo, 61, 100, "0/1"},
    TRadekImisi{V::Hoval1, "D", SmBo, 101, Max, "1"},
    TRadekImisi{V::Hoval1, "D", Listnate, 101, Max, "0/1"},
    TRadekImisi{V::Hoval1, "C", "", 51, Max, "0/1"},
    TRadekImisi{V::Hoval1, "C", SmBo, 21, 70, "0/1"},
    TRadekImisi{V::Hoval1, "C", SmBo, 71, 120, "1"},
    TRadekImisi{V::Hoval1, "C", SmBo, 121, Max, "2"},
    TRadekImisi{V::Hoval1, "C", Listnate, 41, 100, "0/1"},
    TRadekImisi{V::Hoval1, "C", Listnate, 101, 130, "1"},
    TRadekImisi{V::Hoval1, "C", Listnate, 131, Max, "2"},
    TRadekImisi{V::Hoval1, "AB", "", Min, Max, "0/1"},
    TRadekImisi{V::Hoval1, "AB", SmBo, 51, 80, "1"},
    TRadekImisi{V::Hoval1, "AB", SmBo, 81, 120, "2"},
    TRadekImisi{V::Hoval1, "AB", SmBo, 121, 140, "3a"},
    TRadekImisi{V::Hoval1, "AB", SmBo, 141, Max, "3b"},
    TRadekImisi{V::Hoval1, "AB", Listnate, 61, 100, "1"},
    TRadekImisi{V::Hoval1, "AB", Listnate, 101, Max, "2"},
    TRadekImisi{V::Hoval1, "", "KOS", 31, Max, "1"},
    TRadekImisi{V::Hoval1, "", "KOS", Min, 30, "0/1"},

    TRadekImisi{V::Hoval2, "C", Jehlicnate2, 40, 60, "0/1"},
    TRadekImisi{V::Hoval2, "C", Jehlicnate2, 61, Max, "1"},
    TRadekImisi{V::Hoval2, "C", "DB DBZ", 50, 70, "0/1"},
    TRadekImisi{V::Hoval2, "C", "DB DBZ", 71, 120, "1"},
    TRadekImisi{V::Hoval2, "C", "DB DBZ", 121, Max, "2"},
    TRadekImisi{V::Hoval2, "D", Jehlicnate2, 61, Max, "0/1"},
    TRadekImisi{V::Hoval2, "D", "DB DBZ", 71, Max, "0/1"},

    TRadekImisi{V::Hoval3, "C", Jehlicnate2, 60, 90, "0/1"},
    TRadekImisi{V::Hoval3, "C", Jehlicnate2, 91, Max, "1"},
    TRadekImisi{V::Hoval3, "C", "DB DBZ", 60, 90, "0/1"},
    TRadekImisi{V::Hoval3, "C", "DB DBZ", 91, 140, "1"},
    TRadekImisi{V::Hoval3, "C", "DB DBZ", 141, Max, "2"},
    TRadekImisi{V::Hoval3, "D", Jehlicnate2, 61, Max, "0/1"},
    TRadekImisi{V::Hoval3, "D", "DB DBZ", 71, Max, "0/1"},
};

/// Whether the text without its blanks is the code: a line's species is
/// matched as it is stored, without a text made for it.
bool BezMezerJe(QStringView Text, QLatin1StringView Kod)
{
    // Counts the characters of the code matched so far. "S M " matches "SM", "SMX" fails because
    // the code is used up at X, and "S" fails at the end because only one of two characters was
    // met.
    qsizetype k = 0;
    for (const QChar znak : Text) {
        if (znak == u' ')
            continue;
        if (k == Kod.size() || znak != QChar(Kod[k]))
            return false;
        ++k;
    }
    return k == Kod.size();
}

/// Whether the species is one of the blank-separated list.
bool MeziDrevinami(const char *Dreviny, QStringView Drevina)
{
    // Whole entries are compared, never beginnings: for "DB DBZ" and the species DBZ the entry
    // "DB" fails at the Z, and the next entry matches. An empty list is not "every species" here;
    // PlatiProDrevinu settles that case before it calls.
    for (const char *od = Dreviny;;) {
        const char *za = od;
        while (*za && *za != ' ')
            ++za;
        if (BezMezerJe(Drevina, QLatin1StringView(od, za)))
            return true;
        // Has to come before the step over the blank, which would otherwise move past the end of
        // the last entry.
        if (!*za)
            return false;
        od = za + 1;
    }
}

/// Whether the row is of the variant and applies in the zone.
bool PlatiVPasmu(const TRadekImisi &Radek, TVariantaImisi Varianta, const QString &Pasmo)
{
    if (Radek.Varianta != Varianta)
        return false;
    if (!*Radek.Pasma)
        return true;
    // A zone that is not exactly one character becomes 0 and fits only rows without zones. The
    // test for 0 is needed because strchr would find the terminating zero of any text, and the
    // limit of 128 keeps the narrowing to char exact.
    const char16_t pasmo = Pasmo.size() == 1 ? Pasmo.front().unicode() : 0;
    return pasmo > 0 && pasmo < 128 && std::strchr(Radek.Pasma, char(pasmo));
}

bool PlatiProDrevinu(const TRadekImisi &Radek, QStringView Drevina, qint32 Vek)
{
    if (Vek < Radek.Od || Vek > Radek.Do)
        return false;
    return !*Radek.Dreviny || MeziDrevinami(Radek.Dreviny, Drevina);
}

/// The rows of the variant that apply in one zone, in table order: a stand
/// asks them for each of its lines.
class TRadkyPasma
{
public:
    TRadkyPasma(TVariantaImisi Varianta, const QString &Pasmo)
    {
        // Only pointers are kept; they stay valid because the table is a constant of the whole
        // program.
        for (const TRadekImisi &radek : RadkyImisi)
            if (PlatiVPasmu(radek, Varianta, Pasmo))
                mRadky[mPocet++] = &radek;
    }

    /// The code of the last row that applies to the species (its blanks
    /// ignored) and age; nullptr where none does.
    [[nodiscard]] const char *Kod(QStringView Drevina, qint32 Vek) const
    {
        // Goes backwards, so the first row that fits is the last one in the table, which is the
        // one that overrides. With three rows the indexes are 2, 1 and 0; with none the loop does
        // not start.
        for (size_t i = mPocet; i-- > 0;)
            if (PlatiProDrevinu(*mRadky[i], Drevina, Vek))
                return mRadky[i]->Kod;
        return nullptr;
    }

private:
    // As large as the whole table, so the constructor cannot run over it whatever the zone
    // selects.
    std::array<const TRadekImisi *, RadkyImisi.size()> mRadky{};
    size_t mPocet = 0;
};

/// What the line's code is once written, as the species line stores it.
QString UlozenyKod(const QString &Kod)
{
    // The tables write "0/1" where the line stores "01". Without this, a line already holding "01"
    // would look different from the new code and be marked as edited on every run.
    return BezMezer(Kod) == u"0/1" ? QStringLiteral("01") : Kod;
}

} // namespace

QString KodImise(TVariantaImisi Varianta, const QString &Pasmo, const QString &Drevina, qint32 Vek)
{
    // A nullptr from Kod becomes an empty text here.
    return QString::fromLatin1(TRadkyPasma(Varianta, Pasmo).Kod(Drevina, Vek));
}

void DoplnImise(TOddeleni &Oddeleni, TVariantaImisi Varianta)
{
    const QString imise = QStringLiteral("IMISE");
    const bool zvysovat = Varianta == V::Hoval || Varianta == V::Hoval1;
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        // Made once per stand, since all its lines share the variant and the zone.
        const TRadkyPasma radky(Varianta, TPristupyLesOdd::PAS_OHR(*porost));
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                const qint32 vek = PoleEtaze().VEK.Cele(*etaz);
                for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
                    QString novy;
                    if (zvysovat) {
                        // No code, or "0", raises nothing: told before the
                        // line's own code is made.
                        const char *kod = radky.Kod(drevina->DR_ZKR(), vek);
                        if (!kod || !*kod || qstrcmp(kod, "0") == 0)
                            continue;
                        novy = QString::fromLatin1(kod);
                        if (!NovaHodnotaVyssi(novy, TNazvyLesOdd::IMISE(*drevina)))
                            continue;
                    } else {
                        // Any code other than empty or "0" is left alone, even when the table
                        // gives a different one.
                        const QString stary = BezMezer(TNazvyLesOdd::IMISE(*drevina));
                        if (!stary.isEmpty() && stary != u"0")
                            continue;
                        // Where no row applies the new code is empty, so a "0" is cleared. An
                        // example is SM aged 30 in zone C of Hoval2.
                        novy = QString::fromLatin1(radky.Kod(drevina->DR_ZKR(), vek));
                    }
                    // Compared in the stored form, so that running the correction again leaves
                    // unchanged lines unmarked.
                    if (drevina->UlozenaIMISE() != UlozenyKod(novy)) {
                        drevina->SetPropertyAsString(imise, novy);
                        drevina->SetBylEditovan(true);
                    }
                }
            }
    }
}

// The four named variants take the compartment alone, the form that adaptery_oprav::Jen can adapt
// for the correction tables.
void DoplnImiseHoval(TOddeleni &Oddeleni)
{
    DoplnImise(Oddeleni, V::Hoval);
}

void DoplnImiseHoval1(TOddeleni &Oddeleni)
{
    DoplnImise(Oddeleni, V::Hoval1);
}

void DoplnImiseHoval2(TOddeleni &Oddeleni)
{
    DoplnImise(Oddeleni, V::Hoval2);
}

void DoplnImiseHoval3(TOddeleni &Oddeleni)
{
    DoplnImise(Oddeleni, V::Hoval3);
}
