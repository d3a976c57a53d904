// Stand groups merged as a GIS area table (dBase) lists them.

#include "forest/database/radky98/SkupinyZTabulky.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/dbase/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// The new element goes to the set, and nothing here deletes it. The returned pointer serves only
// to fill it in afterwards.
template <class E, class S> E *Pridej(S *Mnozina)
{
    auto *e = new E;
    Mnozina->SetNextElement(e);
    return e;
}

// Fixture with a compartment 12 in memory and a temporary folder for the dBase table. A test
// builds sub-compartments, writes the table, runs the merge on the compartment and reads back
// which storeys ended up in which group. No database is opened.
class SkupinyZTabulky : public ::testing::Test
{
protected:
    SkupinyZTabulky()
    {
        // The classes are registered before any test adds elements to the compartment.
        RegisterLesOddClasses();
        mOddeleni.SetODD(12);
        // Windows paths of the settings lead into the temporary folder.
        NastavMistaVyhledavani({mKoren.path(), mKoren.path(), mKoren.path()});
        // The settings name this folder in capitals or small letters behind a drive letter, and
        // the search must still find it.
        QDir(mKoren.path()).mkdir(QStringLiteral("gis"));
    }

    /// Sub-compartment `Dil` with one stand holding groups of these
    /// designations, each with a storey of the same designation.
    TPorost *Dilec(const QString &Dil, const QStringList &Skupiny)
    {
        auto *dilec = Pridej<TDilec>(mOddeleni.DilecMN());
        dilec->SetDIL(Dil);
        auto *porost = Pridej<TPorost>(dilec->PorostMN());
        porost->SetPOR(QStringLiteral("1"));
        for (const QString &psk : Skupiny) {
            auto *skupina = Pridej<TPorostniSkupina>(porost->PorostniSkupinaMN());
            skupina->SetPSK(psk);
            // The storey repeats its group's designation, so after a merge the storeys tell which
            // groups went into one.
            Pridej<TEtaz>(skupina->EtazMN())->SetETAZ(psk);
        }
        return porost;
    }

    /// The stand's groups, each as its storeys joined by "+".
    static QStringList Skupiny(TPorost *Porost)
    {
        QStringList skupiny;
        for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(Porost->PorostniSkupinaMN())) {
            QStringList etaze;
            // Designations are trimmed so that padding does not matter to the comparison; a group
            // merged from 1 and 2 reads "1+2".
            for (TEtaz *e : PrvkyMnoziny<TEtaz>(s->EtazMN()))
                etaze.append(e->ETAZ().trimmed());
            skupiny.append(etaze.join(u'+'));
        }
        return skupiny;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mKoren;
    TOddeleni mOddeleni;
};

} // namespace

TEST_F(SkupinyZTabulky, GroupsAreMergedAsTheTableListsThemForTheirSubCompartment)
{
    TPorost *a = Dilec(QStringLiteral("A"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    TPorost *b = Dilec(QStringLiteral("B"), {QStringLiteral("3"), QStringLiteral("4")});
    // C has groups 1 and 2 as well but no row of its own, so it shows that a merge stays within
    // the sub-compartment named.
    TPorost *c = Dilec(QStringLiteral("C"), {QStringLiteral("1"), QStringLiteral("2")});
    // SKUPINA is wide enough for several designations joined by "/".
    const QList<platform::dbase::Field> pole{
        {QStringLiteral("ODDELENI"), 'N', 4, 0},
        {QStringLiteral("DILEC"), 'C', 1, 0},
        {QStringLiteral("POROST"), 'C', 1, 0},
        {QStringLiteral("SKUPINA"), 'C', 20, 0},
    };
    auto tabulka = platform::dbase::Table::create(QDir(mKoren.path()).filePath(QStringLiteral("gis/P0110.DBF")), pole,
                                                  {
                                                      {12, "A", "A", "3"},   // no "/": nothing
                                                      {12, "A", "A", "1/2"},
                                                      {13, "A", "A", "1/3"}, // another compartment
                                                      {12, "B", "", "3/4"},  // no POROST B: by DILEC
                                                      {12, "Z", "Z", "1/2"},
                                                      {12, "A", "A", "1/3"}, // deleted below
                                                  });
    // Records count from 0, so 5 is the last row, "1/3". If it were not skipped, group 3 of A
    // would be merged too.
    tabulka.setDeleted(5, true);

    // Folder and file are written in another case than on the disk, so the lookup must not depend
    // on it.
    DoplnSkupinyZTabulky(QStringLiteral("C:\\GIS\\p0110.dbf"), mOddeleni);
    EXPECT_EQ(Skupiny(a), (QStringList{QStringLiteral("1+2"), QStringLiteral("3")}));
    // This row has an empty POROST, and its groups are found through DILEC "B" instead.
    EXPECT_EQ(Skupiny(b), (QStringList{QStringLiteral("3+4")}));
    EXPECT_EQ(Skupiny(c), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(SkupinyZTabulky, ATableWithoutItsColumnsIsAnError)
{
    Dilec(QStringLiteral("A"), {QStringLiteral("1")});
    (void)platform::dbase::Table::create(QDir(mKoren.path()).filePath(QStringLiteral("gis/P0110.DBF")),
                                         {{QStringLiteral("ODDELENI"), 'N', 4, 0}, {QStringLiteral("POROST"), 'C', 1, 0}},
                                         {{12, "A"}});
    try {
        DoplnSkupinyZTabulky(QStringLiteral("C:\\gis\\P0110.DBF"), mOddeleni);
        // Reached only when the call returns normally; without it a missing error would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const ERadek98 &chyba) {
        // The table lacks SKUPINA too, but the message names only DILEC, and gives the file
        // without its folder.
        EXPECT_EQ(chyba.Zprava(), QStringLiteral("V tabulce P0110.DBF chybí sloupec DILEC."));
    }
}
