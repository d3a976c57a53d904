// The slots of the form lines: species and damage entries, continuation
// lines when six slots are not enough, the group text on the first line
// only, and filler lines that complete a stand to a multiple of three.

#include "programs/Hunvald/vypocet/HunvaldDB.h"
#include "programs/Hunvald/vypocet/RadkyZapisniku.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "framework/elements/E_Class.h"
#include "platform/data/NewRows.h"
#include "platform/ui/ScopedInteraction.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

/// The rows as the table would get them, NULL where nothing was set.
class RadkyVPameti final : public platform::data::NewRows
{
public:
    // Gives the new line one invalid QVariant per field, 70 in all. The setters below write to the
    // last line, so add() has to come before them.
    void add() override { mRadky.append(QVariantList(PoleHunvald().size())); }
    void setText(int field, QStringView text) override { mRadky.last()[field] = text.toString(); }
    void setInteger(int field, qint64 value) override { mRadky.last()[field] = value; }
    void setFloat(int field, double value) override { mRadky.last()[field] = value; }
    void setValue(int field, const QVariant &value) override { mRadky.last()[field] = value; }

    QList<QVariantList> mRadky;
};

/// Species n (from 1) is named by its number and has `poskozeni[n-1]`
/// damage entries of kinds 10 n, 10 n + 1, ...
QList<TDrevinaZapisniku> Dreviny(const QList<int> &poskozeni)
{
    // For {0, 2} this gives species "1" with stock 100 and no damage, and species "2" with stock
    // 200 and the kinds 20 and 21. The kind tells which species an entry came from.
    QList<TDrevinaZapisniku> dreviny;
    for (int n = 1; n <= poskozeni.size(); ++n) {
        TDrevinaZapisniku d{{QString::number(n), 10, 20, 30, 28, QStringLiteral("0"), qint64(100 * n)}, {}};
        for (int c = 0; c < poskozeni.at(n - 1); ++c)
            d.Poskozeni.append({10 * n + c, 5});
        dreviny.append(d);
    }
    return dreviny;
}

/// A line's slots as "species/damage kind", the empty slots left out.
QString Sloty(const QVariantList &radek)
{
    QStringList sloty;
    for (int n = 1; n <= PocetSlotu; ++n) {
        const QVariant druh = radek.at(PoleSlotu(n, SlotPOSKOZ_D));
        const QString drevina = radek.at(PoleSlotu(n, SlotDR_ZKR)).toString();
        // A slot that continues a species has a damage kind but no species name and prints as
        // "/11". Since empty slots are skipped, the text shows the order of the filled slots, not
        // their numbers.
        if (!drevina.isEmpty() || !druh.isNull())
            sloty.append(drevina + (druh.isNull() ? QString() : u'/' + druh.toString()));
    }
    return sloty.join(u' ');
}

// In the order PoleLHC to PoleKOD_POR, with the value types the fields have, so that the start of
// a written line can be compared with this list directly.
const QVariantList Porost{qint64(1234), QStringLiteral("Vzorový LHC"), qint64(7), QStringLiteral("a"), 4.5,
                          QStringLiteral("1"), QStringLiteral("text\r\n"), QStringLiteral("7a1")};

// The fields PSK to TT of a storey. The stock is passed as 0 and replaced by TZapisPorostu::Etaz
// with the sum over the species.
QVariantList Etaz(const char *psk, const char *text)
{
    return {QString::fromLatin1(psk), QString::fromLatin1(text), 1.25, qint64(40), QStringLiteral("3K"), qint64(9),
            qint64(0), qint64(3)};
}

// Each case writes a single storey and compares the slots line by line. Konec is not called, so
// neither the lines nor PocetRadku include fillers.
TEST(TZapisPorostu, SpeciesAndDamageEntriesFillTheSlotsAndContinueOnNewLines)
{
    struct Pripad
    {
        const char *popis;
        QList<int> poskozeni;
        int maxPoskozeni;
        QStringList radky;
    };
    // In the case {0, 0, 0, 0, 2, 0}, species 5 takes slot 5 with kind 50, its second entry takes
    // slot 6 with kind 51, and species 6 finds the line full and opens the next one.
    const Pripad pripady[] = {
        {"six species fit one line", {0, 0, 0, 0, 0, 0}, 2, {"1 2 3 4 5 6"}},
        {"the seventh continues in slot 1", {0, 0, 0, 0, 0, 0, 0}, 2, {"1 2 3 4 5 6", "7"}},
        {"the first damage shares the species' slot, the third is not written", {3}, 2, {"1/10 /11"}},
        {"a higher maximum writes more", {3}, 3, {"1/10 /11 /12"}},
        {"no damage entries at all with a maximum of 0", {2, 1}, 0, {"1 2"}},
        {"a damage of the sixth species shares slot 6", {0, 0, 0, 0, 0, 1}, 2, {"1 2 3 4 5 6/60"}},
        {"its second damage continues in slot 1", {0, 0, 0, 0, 0, 2}, 2, {"1 2 3 4 5 6/60", "/61"}},
        {"a second damage filling slot 6 leaves the next species to a new line",
         {0, 0, 0, 0, 2, 0}, 2, {"1 2 3 4 5/50 /51", "6"}},
        {"a storey without species still has its line", {}, 2, {""}},
    };
    for (const Pripad &p : pripady) {
        RadkyVPameti radky;
        TZapisPorostu zapis(radky, Porost, p.maxPoskozeni);
        zapis.Etaz(Etaz("1a", "skupina"), true, Dreviny(p.poskozeni));
        QStringList sloty;
        for (const QVariantList &r : radky.mRadky)
            sloty.append(Sloty(r));
        EXPECT_EQ(sloty, p.radky) << p.popis;
        // Checks the writer's own count against the lines received; the two are kept separately,
        // and Konec relies on the count.
        EXPECT_EQ(zapis.PocetRadku(), p.radky.size()) << p.popis;
    }
}

// Seven species without damage need two lines, and the second storey adds a third. The second
// storey is passed the same group text but with the flag off, so its first line must lack the text
// as well.
TEST(TZapisPorostu, AContinuationLineRepeatsTheStoreyWithoutTheGroupText)
{
    RadkyVPameti radky;
    TZapisPorostu zapis(radky, Porost, 2);
    zapis.Etaz(Etaz("1a", "Text skupiny"), true, Dreviny({0, 0, 0, 0, 0, 0, 0}));
    zapis.Etaz(Etaz("1a", "Text skupiny"), false, Dreviny({0}));
    // An ASSERT, because the lines are indexed up to 2 below.
    ASSERT_EQ(radky.mRadky.size(), 3);
    const QStringList texty{radky.mRadky[0][PolePSK_TEXT].toString(), radky.mRadky[1][PolePSK_TEXT].toString(),
                            radky.mRadky[2][PolePSK_TEXT].toString()};
    EXPECT_EQ(texty, QStringList({QStringLiteral("Text skupiny"), QString(), QString()}))
        << "only the first line of the group's first storey";
    // The stock of the storey: 100 + 200 + ... + 700, on both of its lines.
    EXPECT_EQ(radky.mRadky[0][PoleZASOBA].toLongLong(), 2800);
    EXPECT_EQ(radky.mRadky[1][PoleZASOBA].toLongLong(), 2800);
    EXPECT_EQ(radky.mRadky[2][PoleZASOBA].toLongLong(), 100);
    // The stand's fields and the storey's other fields are repeated on all three lines,
    // continuation included.
    for (const QVariantList &r : radky.mRadky) {
        EXPECT_EQ(r[PoleKOD_POR].toString(), QStringLiteral("7a1"));
        EXPECT_EQ(r[PolePSK].toString(), QStringLiteral("1a"));
        EXPECT_EQ(r[PoleVEK].toLongLong(), 40);
    }
}

// Covers a stand with no storeys, which gets no line at all, an exact multiple, which gets no
// filler, and counts that need two fillers.
TEST(TZapisPorostu, FillerLinesCompleteTheStandToAMultipleOfThree)
{
    struct Pripad
    {
        int etazi;
        int radku;
    };
    for (const Pripad p : {Pripad{0, 0}, Pripad{1, 3}, Pripad{3, 3}, Pripad{4, 6}}) {
        RadkyVPameti radky;
        TZapisPorostu zapis(radky, Porost, 2);
        for (int e = 0; e < p.etazi; ++e)
            zapis.Etaz(Etaz("1a", ""), e == 0, Dreviny({0}));
        zapis.Konec();
        ASSERT_EQ(radky.mRadky.size(), p.radku) << p.etazi << " storeys";
        // Each storey here has one species and so one line, which makes index `etazi` the first
        // filler.
        for (int r = p.etazi; r < p.radku; ++r) {
            const QVariantList &vypln = radky.mRadky.at(r);
            // The positions before PolePSK are the eight stand fields; from PolePSK on, a filler
            // must have been left untouched.
            EXPECT_EQ(vypln.mid(0, PolePSK), Porost) << "a filler line holds the stand's fields";
            EXPECT_TRUE(std::all_of(std::next(vypln.cbegin(), PolePSK), vypln.cend(), [](const QVariant &v) { return v.isNull(); }))
                << "and nothing else";
        }
    }
}

// LHCNaz is 30 characters wide, so a name of 40 keeps its first 30.
TEST(TZapisPorostu, TextsLongerThanTheirFieldAreCutToIt)
{
    RadkyVPameti radky;
    QVariantList porost = Porost;
    porost[PoleLHCNaz] = QString(40, u'L');
    TZapisPorostu zapis(radky, porost, 2);
    zapis.Etaz(Etaz("1a", ""), true, Dreviny({0}));
    EXPECT_EQ(radky.mRadky[0][PoleLHCNaz].toString(), QString(30, u'L'));
}

// Adds an element to the set and returns it, relying on the new element being the set's current
// one. The cast is unchecked: E must be the class the set really holds.
template <class E> E &Novy(TLesniMnozina *mnozina, const QString &jmeno)
{
    mnozina->SetNovyPrvek(jmeno);
    return *static_cast<E *>(mnozina->AktualniPrvek());
}

// Sets a property by name from its text. A failed ASSERT returns from this helper only; the
// calling test is marked as failed but runs on.
void Nastav(TElement &prvek, const char *vlastnost, const QString &hodnota)
{
    ASSERT_TRUE(SetPropValueByName(&prvek, QString::fromLatin1(vlastnost), hodnota)) << vlastnost;
}

/// A stand group of one species line per storey.
TPorostniSkupina &Skupina(TPorost &porost, const char *psk, double plocha, const char *terenniTyp, int etazi)
{
    // Storeys are numbered from 1 and each gets the single species SM without damage, so a group
    // yields as many lines as it has storeys.
    auto &skupina = Novy<TPorostniSkupina>(porost.PorostniSkupinaMN(), QString::fromLatin1(psk));
    skupina.SetPSK(QString::fromLatin1(psk));
    skupina.SetPlocha(plocha);
    skupina.VytvorVlastnosti();
    Nastav(skupina, "TER_TYP", QString::fromLatin1(terenniTyp));
    Nastav(skupina, "PSK_TEXT", QStringLiteral("Text ") + QString::fromLatin1(psk));
    for (int e = 1; e <= etazi; ++e) {
        auto &etaz = Novy<TEtaz>(skupina.EtazMN(), QString::number(e));
        etaz.SetETAZ(QString::number(e));
        Novy<TDrevina>(etaz.DrevinaMN(), QStringLiteral("SM")).SetDR_ZKR(QStringLiteral("SM"));
    }
    return skupina;
}

// Runs the whole walk on a tree built in memory, checking what ZapisOddeleni itself supplies: the
// area, the stand code, the text flag for each group and the terrain type.
TEST(ZapisOddeleni, TheElementTreeGivesTheLinesOfEachStand)
{
    // Sub-compartment 7a: stand 1 with groups 1a (two storeys) and 2a,
    // stand 2 with group 1a; the areas 1, 2 and 4 ha.
    RegisterLesOddClasses();
    // Stands in for the user interface while the test runs and records the warning that is checked
    // at the end.
    const platform::ui::ScopedInteraction ui;
    TLHC lhc;
    Nastav(lhc, "LHC_KOD", QStringLiteral("512007"));
    auto &oddeleni = Novy<TOddeleni>(lhc.OddeleniMN(), QStringLiteral("7"));
    oddeleni.SetODD(7);
    auto &dilec = Novy<TDilec>(oddeleni.DilecMN(), QStringLiteral("a"));
    dilec.SetDIL(QStringLiteral("a"));
    auto &prvni = Novy<TPorost>(dilec.PorostMN(), QStringLiteral("1"));
    prvni.SetPOR(QStringLiteral("1"));
    // The three terrain types cover the branches of TerenniTyp: "3" is written as a number, "2x"
    // gives a warning and NULL, and the empty one of the second stand gives NULL silently.
    Skupina(prvni, "1a", 1, "3", 2);
    Skupina(prvni, "2a", 2, "2x", 1);
    auto &druhy = Novy<TPorost>(dilec.PorostMN(), QStringLiteral("2"));
    druhy.SetPOR(QStringLiteral("2"));
    Skupina(druhy, "1a", 4, "", 1);

    RadkyVPameti radky;
    ZapisOddeleni(radky, lhc, oddeleni, 2);
    QStringList radek;
    for (const QVariantList &r : radky.mRadky) {
        // 1 + 2 + 4 = 7 ha, expected on the lines of both stands and on the fillers, as the area
        // belongs to the stand fields.
        EXPECT_DOUBLE_EQ(r[PoleDIL_P].toDouble(), 7) << "every group of the sub-compartment";
        EXPECT_EQ(r[PoleLHC].toLongLong(), 512007);
        // A NULL turns into an empty text here, so a filler reads "7a2|||". Stand 1 has exactly
        // three lines and needs none; stand 2 has one line and gets two.
        radek.append(QStringList{r[PoleKOD_POR].toString(), r[PolePSK].toString(), r[PolePSK_TEXT].toString(),
                                 r[PoleTT].toString()}
                         .join(u'|'));
    }
    // The designation as the group stores it.
    EXPECT_EQ(radek, QStringList({QStringLiteral("7a1| 1a|Text 1a|3"), QStringLiteral("7a1| 1a||3"),
                                  QStringLiteral("7a1| 2a|Text 2a|"), QStringLiteral("7a2| 1a|Text 1a|"),
                                  QStringLiteral("7a2|||"), QStringLiteral("7a2|||")}));
    // Exactly one warning is expected. It shows the designation trimmed, "2a", although the group
    // stores it with a leading blank.
    EXPECT_EQ(ui->texts({platform::ui::ScriptedInteraction::Kind::Warning}),
              QStringList{QStringLiteral("Terénní typ \"2x\" skupiny 7a1 2a není celé číslo, do zápisníku se nepíše.")});
}

} // namespace
