// "Načtení ploch" driven through the main window on a copy of the sample
// unit: the areas of compartment 2 loaded from a GIS area table written
// here, checked in the grid, saved and read back.

#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"

#include "forest/database/gis/KontrolaPloch.h"
#include "forest/database/gis/tests/MapaP0110.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/okna/TFSP_KonNactiPl.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/utils/Conversions.h"
#include "platform/dbase/Table.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// An areal element of a compartment: its designation and area.
struct TPlocha
{
    QString Dil, Por, Oznaceni;
    double Plocha = 0;
    bool Skupina = false;
    // The parts are joined without a separator, and the kind of plot is not part of the key. The
    // lookups below therefore count on the designations within one stand being distinct: a
    // non-forest plot 1 and an other-land plot 1 of the same stand would share a key.
    [[nodiscard]] QString Klic() const { return Dil + Por + Oznaceni; }
};

/// The areal elements of the compartment, in tree order.
QList<TPlocha> Plochy(TOddeleni &Oddeleni)
{
    QList<TPlocha> plochy;
    for (TDilec *d : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN())) {
            // Within a stand the groups come first, then the three kinds of plots. The designation
            // is trimmed so that a padded one matches the text written into the table.
            for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                plochy.append({d->DIL(), p->POR(), s->PSK().trimmed(), s->Plocha(), true});
            // The three plot classes keep their number under different names (BZL, JP, OP), so the
            // caller passes it in. The area comes from their common base class.
            const auto plocha = [&](qint32 cislo, const TLesniPlosnyPrvek &e) {
                plochy.append({d->DIL(), p->POR(), QString::number(cislo), e.Plocha(), false});
            };
            for (TBezlesi *b : PrvkyMnoziny<TBezlesi>(p->BezlesiMN()))
                plocha(b->BZL(), *b);
            for (TJinyPozemek *j : PrvkyMnoziny<TJinyPozemek>(p->JinyPozemekMN()))
                plocha(j->JP(), *j);
            for (TOstatni *o : PrvkyMnoziny<TOstatni>(p->OstatniMN()))
                plocha(o->OP(), *o);
        }
    return plochy;
}

// Prepares the window on compartment 2 and the field map of the area table; each test then writes
// its own table with TabulkaP0110 before it presses the loading button.
class NacteniPloch : public OknoNaVzorku
{
protected:
    NacteniPloch()
    {
        OtevriAktivni();
        NastaveniUkladani().PtatSeNaUkladani = false;
        NastaveniUkladani().UrovenNacitaniPloch = 0;
        EXPECT_TRUE(ZmenOddeleni(mOkno.get(), *mOkno->LesniCelek(), QStringLiteral("2"), true));
        // The map goes beside the unit's data. The file is closed by its destructor when the
        // constructor ends, so the content is on disk before a test body runs.
        QFile mapa(QDir(mKopie.Sada()).filePath(QStringLiteral("P0110NAC.INI")));
        EXPECT_TRUE(mapa.open(QIODevice::WriteOnly));
        mapa.write(MapaP0110);
        // The folder has to exist before TabulkaP0110 creates gis/P0110.dbf in it.
        QDir(mKopie.Sada()).mkpath(QStringLiteral("gis"));
        Volba("MARVIK", "C:\\gis\\P0110.dbf");
    }

    // Each row gives six values in the order of the columns: compartment, sub-compartment, stand,
    // designation, piece number and area. The area column holds four decimals, which is why the
    // test can use pieces such as 0.1234.
    void TabulkaP0110(const QList<QVariantList> &Radky) const
    {
        (void)platform::dbase::Table::create(QDir(mKopie.Sada()).filePath(QStringLiteral("gis/P0110.dbf")),
                                             {{QStringLiteral("ODDELENI"), 'N', 4, 0},
                                              {QStringLiteral("DILEC"), 'C', 1, 0},
                                              {QStringLiteral("POROST"), 'C', 1, 0},
                                              {QStringLiteral("SKUPINA"), 'C', 10, 0},
                                              {QStringLiteral("CISLO"), 'N', 6, 0},
                                              {QStringLiteral("PLOCHA"), 'N', 10, 4}},
                                             Radky);
    }
};

} // namespace

TEST_F(NacteniPloch, TheAreasOfTheTableAreSavedAndTheGridShowsTheRowsThatDiffer)
{
    TOddeleni &oddeleni = *Lhc().AktualniOddeleni();
    const QList<TPlocha> puvodni = Plochy(oddeleni);
    ASSERT_GE(puvodni.size(), 3);
    // Every element in two cadastral pieces with new areas but the first
    // plot, left out (a stand group's area stays positive in the tables),
    // and one group the stand data lack.
    const auto vynechana = std::find_if(puvodni.begin(), puvodni.end(), [](const TPlocha &p) { return !p.Skupina; });
    // The iterator is dereferenced in the loop and in the final expectations, so a compartment
    // without any plot has to stop the test here.
    ASSERT_NE(vynechana, puvodni.end());
    QList<QVariantList> radky;
    QHash<QString, double> ocekavane;
    for (qsizetype i = 0; i < puvodni.size(); ++i) {
        const TPlocha &p = puvodni.at(i);
        if (p.Klic() == vynechana->Klic()) {
            // An element missing from the table is expected to end with area 0, not to keep its
            // old one.
            ocekavane.insert(p.Klic(), 0);
            continue;
        }
        // The areas differ by element, so values given to the wrong element show up: the first
        // gets 0.1234 + 1.0, the second 0.2468 + 1.0.
        const double cast = 0.1234 * double(i + 1);
        // The two pieces get the numbers 2i and 2i + 1, so no piece number repeats among the
        // elements.
        radky.append({2, p.Dil, p.Por, p.Oznaceni, int(2 * i), cast});
        radky.append({2, p.Dil, p.Por, p.Oznaceni, int(2 * i + 1), 1.0});
        // The pieces are added up and the sum is rounded to hundredths: 1.1234 becomes 1.12 and
        // 1.2468 becomes 1.25.
        ocekavane.insert(p.Klic(), std::round((cast + 1.0) * 100) / 100);
    }
    radky.append({2, puvodni.first().Dil, puvodni.first().Por, "9z", 99, 3.0});
    // The same designation in compartment 3 must not be mixed in; its 5.0 would otherwise be added
    // to the first element of compartment 2 and make a third piece there.
    radky.append({3, puvodni.first().Dil, puvodni.first().Por, puvodni.first().Oznaceni, 100, 5.0});
    TabulkaP0110(radky);

    QStringList oznacene;
    // The handler is set before the click, because the dialog is opened and closed within click().
    NaDialogu([&](QDialog &okno) {
        // A cast to a reference throws if another dialog opens, so a wrong one cannot pass
        // unnoticed.
        auto &kontrola = dynamic_cast<TFSP_KonNactiPl &>(okno);
        EXPECT_EQ(kontrola.windowTitle(), QStringLiteral("Kontrola načítaných ploch"));
        auto *mnozina = kontrola.StGrmSumNact().ObLesMN();
        // The extra row is the header.
        EXPECT_EQ(kontrola.StGrmSumNact().RowCount(), mnozina->PocetPrvku() + 1);
        // An element known to the stand data with both its pieces found is the normal case; the
        // other rows are collected with their state and piece count.
        for (TSumNactP0110 *r : PrvkyMnoziny<TSumNactP0110>(mnozina))
            if (r->JeVZorvanu != JeVDatech || r->PocetVP0110 != 2)
                oznacene.append(QStringLiteral("%1%2%3 %4 %5")
                                    .arg(r->LDIL, r->LPOR, r->LPSK.trimmed(), r->JeVZorvanu)
                                    .arg(r->PocetVP0110));
        okno.accept();
    });
    mOkno->Ovladac<QPushButton>(QStringLiteral("ButNacPlochy"))->click();
    EXPECT_EQ(oznacene, (QStringList{vynechana->Klic() + QStringLiteral(" ANO 0"),
                                     puvodni.first().Dil + puvodni.first().Por + QStringLiteral("9z NENI!!! 0")}));
    mOkno->Ovladac<QPushButton>(QStringLiteral("ButUlOdd"))->click();
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Oddělení uloženo.")});

    // The program opened again on the data folder.
    TLesniCelek znovu;
    // A second unit object reads the files, so the comparison cannot be met by values that merely
    // stayed in the window's memory.
    znovu.UrciZdroj(false, mKopie.Data(), false, false);
    znovu.SetRezimNacitani(0);
    TOddeleni *nactene = znovu.NactiAPridejOddeleni(2);
    ASSERT_NE(nactene, nullptr);
    double soucet = 0;
    QHash<QString, double> porosty;
    for (const TPlocha &p : Plochy(*nactene)) {
        SCOPED_TRACE(p.Klic().toStdString());
        // QHash::value gives 0 for an unknown key, so without this check an unexpected element of
        // area 0 would pass.
        ASSERT_TRUE(ocekavane.contains(p.Klic()));
        EXPECT_DOUBLE_EQ(p.Plocha, ocekavane.value(p.Klic()));
        soucet += p.Plocha;
        // The stand's POR_P is compared with its groups alone; plots enter just the compartment's
        // sum. A stand without groups is expected to have 0.
        if (p.Skupina)
            porosty[p.Dil + p.Por] += p.Plocha;
    }
    const auto plocha = [](TElement &e, const char *vlastnost) {
        return StrToFloatOrZero(e.GetPropertyAsString(QString::fromLatin1(vlastnost)));
    };
    for (TDilec *d : PrvkyMnoziny<TDilec>(nactene->DilecMN()))
        for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
            EXPECT_NEAR(plocha(*p, "POR_P"), porosty.value(d->DIL() + p->POR()), 0.005) << (d->DIL() + p->POR()).toStdString();
    // The tolerance is half of the last stored hundredth, enough for the error of adding doubles.
    EXPECT_NEAR(plocha(*nactene, "PlochaPUPFL"), soucet, 0.005);
}

// The table holds just a row of compartment 3, so the loading finds nothing for compartment 2 and
// must leave its areas as they were.
TEST_F(NacteniPloch, ACompartmentTheTableLacksIsReportedAndNothingChanges)
{
    TabulkaP0110({{3, "a", "1", "1a", 1, 2.0}});
    const QList<TPlocha> puvodni = Plochy(*Lhc().AktualniOddeleni());
    // The answer is queued beforehand because click() runs the whole loading before it returns.
    mUi->pushAnswer(platform::ui::Answer::No);
    mOkno->Ovladac<QPushButton>(QStringLiteral("ButNacPlochy"))->click();
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Oddělení \"2\" neni v P0110.")});
    const QList<TPlocha> potom = Plochy(*Lhc().AktualniOddeleni());
    // Equal sizes are required before the two lists are compared index by index.
    ASSERT_EQ(potom.size(), puvodni.size());
    for (qsizetype i = 0; i < potom.size(); ++i)
        EXPECT_EQ(potom.at(i).Plocha, puvodni.at(i).Plocha);
}
