// The areas of the GIS table P0110 loaded into a copy of the sample: the
// pieces of a stand group summed, a compartment the table lacks written
// unchanged and named, the search window shown only until the table is
// found, and a mapping file that names a column the table lacks refused
// with nothing written; the fellings of P0135 become the groups' felling
// areas, and each felling run asks its felling-volume questions anew.

#include "SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/NacteniGIS.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/dbase/Table.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// A stand group's place: compartment, sub-compartment, stand, group.
using TMisto = std::tuple<qint32, QString, QString, QString>;

std::map<TMisto, double> PlochySkupin(const QString &Slozka)
{
    std::map<TMisto, double> plochy;
    for (const auto &odd : Oddeleni98(Slozka))
        for (TDilec *d : PrvkyMnoziny<TDilec>(odd->DilecMN()))
            for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                    plochy[{odd->ODD(), d->DIL(), p->POR(), s->PSK()}] = s->Plocha();
    return plochy;
}

class NacteniGISTest : public ::testing::Test
{
protected:
    NacteniGISTest()
    {
        QDir().mkpath(mCil);
        for (const QString &soubor : QDir(mSada.Data()).entryList(QDir::Files))
            QFile::copy(QDir(mSada.Data()).filePath(soubor), QDir(mCil).filePath(soubor));
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
        QDir().mkpath(QDir(mSada.Sada()).filePath(QStringLiteral("gis")));
    }

    /// P0110.dbf with every stand group of compartments 1 and 2 at its area,
    /// the first group of compartment 1 in two pieces of 1.2 and 0.8 ha.
    void Tabulka()
    {
        QList<QVariantList> radky;
        int cislo = 0;
        for (const auto &[misto, plocha] : mPuvodni) {
            const auto &[odd, dil, por, psk] = misto;
            if (odd > 2)
                continue;
            if (radky.isEmpty()) {
                mRozdelena = misto;
                radky.append({odd, dil, por, psk, ++cislo, 1.2});
                radky.append({odd, dil, por, psk, ++cislo, 0.8});
            } else {
                radky.append({odd, dil, por, psk, ++cislo, plocha});
            }
        }
        (void)platform::dbase::Table::create(
            mTabulka,
            {{QStringLiteral("ODDELENI"), 'N', 4, 0}, {QStringLiteral("DILEC"), 'C', 5, 0},
             {QStringLiteral("POROST"), 'C', 5, 0}, {QStringLiteral("SKUPINA"), 'C', 10, 0},
             {QStringLiteral("CISLO"), 'N', 6, 0}, {QStringLiteral("PLOCHA"), 'N', 10, 2}},
            radky);
    }

    void MapovaciSoubor(const char *Zdroj) const
    {
        QFile f(QDir(mSada.Sada()).filePath(QStringLiteral("P0110NAC.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(MapaSkupinP0110(Zdroj).toLatin1());
    }

    /// P0135.dbf felling the first stand group of compartment 1 that has
    /// storeys on 0.4 ha (hatching 1: regeneration felling); that group.
    TMisto TabulkaTezeb() const
    {
        TMisto skupina;
        for (const auto &odd : Oddeleni98(mSada.Data()))
            for (TDilec *d : PrvkyMnoziny<TDilec>(odd->DilecMN()))
                for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                    for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                        if (odd->ODD() == 1 && std::get<0>(skupina) == 0 && s->EtazMN()->GetCount() > 0)
                            skupina = {1, d->DIL(), p->POR(), s->PSK()};
        const auto &[odd, dil, por, psk] = skupina;
        (void)platform::dbase::Table::create(
            QDir(mSada.Sada()).filePath(QStringLiteral("gis/P0135.dbf")),
            {{QStringLiteral("ODDELENI"), 'N', 4, 0}, {QStringLiteral("DILEC"), 'C', 5, 0},
             {QStringLiteral("POROST"), 'C', 5, 0}, {QStringLiteral("SKUPINA"), 'C', 10, 0},
             {QStringLiteral("CISLO"), 'N', 6, 0}, {QStringLiteral("PLOCHA"), 'N', 10, 2},
             {QStringLiteral("SRAFA"), 'N', 6, 0}},
            {{odd, dil, por, psk, 1, 0.4, 1}});
        return skupina;
    }

    /// P0135NAC.INI carrying the hatching and the felling area into the
    /// group, and the item `Polozka` ("OBJEKT=VLASTNOST") filled by `Naplneni`
    /// when given.
    void MapovaciSouborTezeb(const QString &Polozka, const QString &Naplneni = {}) const
    {
        const QString navic = Polozka.isEmpty() ? QString() : QStringLiteral("3=") + Polozka + u'\n';
        const QString naplneni = Naplneni.isEmpty() ? QString() : QStringLiteral("3=") + Naplneni + u'\n';
        QFile f(QDir(mSada.Sada()).filePath(QStringLiteral("P0135NAC.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(MapaSkupinP0110("PLOCHA")
                    .replace(QStringLiteral("P0110"), QStringLiteral("P0135"))
                    .replace(QStringLiteral("1=POROSTNISKUPINA=Plocha\n"),
                             QStringLiteral("1=POROSTNISKUPINA=SRAFA\n2=POROSTNISKUPINA=Pl_Zasahu_P0135\n") + navic)
                    .replace(QStringLiteral("1=Plocha=SUM:PLOCHA\n"),
                             QStringLiteral("1=SRAFA=TAB_FIELD:SRAFA\n2=Pl_Zasahu_P0135=SUM:PLOCHA\n") + naplneni)
                    .toLatin1());
    }

    /// One felling run: the target emptied, the table found for compartment
    /// 1, `Tezba` the answer to a felling-volume question when one is
    /// `Ocekavana`, compartment 2 not in the table, the window cancelled for
    /// the rest.
    void SpustTezby(platform::ui::Answer Tezba, bool Ocekavana)
    {
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
        mSada.mUi->pushFileName(QDir(mSada.Sada()).filePath(QStringLiteral("gis")));
        if (Ocekavana)
            mSada.mUi->pushAnswer(Tezba);
        mSada.mUi->pushAnswer(platform::ui::Answer::No); // compartment 2 is not in the table
        for (int i = 0; i < 3; ++i)
            mSada.mUi->pushFileName(QString());
        ASSERT_TRUE(mSada.mRamec.Spust([&] { NacteniTezebP0135(mSada.mRamec, {}); }));
    }

    TSadaPrevodu mSada;
    const QString mCil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
    const QString mTabulka = QDir(mSada.Sada()).filePath(QStringLiteral("gis/P0110.dbf"));
    const std::map<TMisto, double> mPuvodni = PlochySkupin(mSada.Data());
    TMisto mRozdelena;
};

TEST_F(NacteniGISTest, ThePiecesOfAGroupAreSummedAndACompartmentTheTableLacksIsWrittenUnchanged)
{
    Tabulka();
    MapovaciSoubor("PLOCHA");
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target
    mSada.mUi->pushFileName(mTabulka);                // compartment 1: the search window
    mSada.mUi->pushAnswer(platform::ui::Answer::No);  // compartment 3: no other table
    mSada.mUi->pushFileName(QString());               // compartments 4 and 5: the window cancelled
    mSada.mUi->pushFileName(QString());
    ASSERT_TRUE(mSada.mRamec.Spust([&] { NacteniPlochP0110(mSada.mRamec, {}); }));
    EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());

    const std::map<TMisto, double> nove = PlochySkupin(mCil);
    ASSERT_EQ(nove.size(), mPuvodni.size());
    for (const auto &[misto, plocha] : mPuvodni) {
        SCOPED_TRACE(std::get<0>(misto));
        EXPECT_DOUBLE_EQ(nove.at(misto), misto == mRozdelena ? 2.0 : plocha);
    }
    const QStringList zpravy = mSada.mUi->texts({Kind::Message});
    for (const char *odd : {"3", "4", "5"})
        EXPECT_TRUE(zpravy.contains(QStringLiteral("Oddělení \"%1\" neni v P0110.").arg(QString::fromLatin1(odd))))
            << zpravy.join(u'\n').toStdString();
    EXPECT_FALSE(zpravy.contains(QStringLiteral("Oddělení \"2\" neni v P0110.")));

    // The search window: for compartment 1, not for 2 and 3 found or asked about in the same table, then
    // again after 3 was missing.
    QStringList okna;
    for (const char *odd : {"1", "4", "5"})
        okna.append(QStringLiteral("Vyhledej P0110.DBF ve které je oddělení %1 .").arg(QString::fromLatin1(odd)));
    EXPECT_EQ(mSada.mUi->captions({Kind::Folder}), okna);
}

TEST_F(NacteniGISTest, AMappingThatNamesAColumnTheTableLacksIsRefusedWithNothingWritten)
{
    Tabulka();
    MapovaciSoubor("VYMERA");
    const auto otisk = OtiskSlozky(mCil);
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    mSada.mUi->pushFileName(mTabulka);
    EXPECT_THROW(mSada.mRamec.Spust([&] { NacteniPlochP0110(mSada.mRamec, {}); }), EPrevodZastaven);
    const QStringList zpravy = mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error});
    ASSERT_FALSE(zpravy.isEmpty());
    EXPECT_TRUE(zpravy.front().contains(QStringLiteral("VYMERA"))) << zpravy.join(u'\n').toStdString();
    EXPECT_EQ(OtiskSlozky(mCil), otisk);
}

TEST_F(NacteniGISTest, AFellingOfTheTableBecomesTheFellingAreaOfItsStandGroup)
{
    const TMisto skupina = TabulkaTezeb();
    ASSERT_EQ(std::get<0>(skupina), 1);
    MapovaciSouborTezeb({});
    SpustTezby(platform::ui::Answer::Yes, false);
    EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());

    double tezba = -1;
    for (const auto &o : Oddeleni98(mCil))
        for (TDilec *d : PrvkyMnoziny<TDilec>(o->DilecMN()))
            for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                    if (TMisto{o->ODD(), d->DIL(), p->POR(), s->PSK()} == skupina)
                        tezba = s->GetPropertyAsString(QStringLiteral("Skup_TO_P")).replace(u',', u'.').toDouble();
    EXPECT_DOUBLE_EQ(tezba, 0.4);
}

TEST_F(NacteniGISTest, EveryFellingRunAsksAgainWhetherVolumesOfAFellingWayAreComputed)
{
    ASSERT_EQ(std::get<0>(TabulkaTezeb()), 1);
    // The felled storeys are of felling way 4.
    MapovaciSouborTezeb(QStringLiteral("ETAZ=TO_ZPUSOB"), QStringLiteral("TO_ZPUSOB=CONST:4"));
    const QString otazka = QStringLiteral("Mají se vypočítat kubíky těžby je-li způsob těžby 4?");
    const auto otazek = [&] {
        qsizetype n = 0;
        for (const QString &text : mSada.mUi->texts({Kind::Repeated}))
            n += text.endsWith(otazka);
        return n;
    };

    SpustTezby(platform::ui::Answer::NoToAll, true);
    ASSERT_EQ(otazek(), 1) << mSada.mUi->texts({Kind::Repeated}).join(u'\n').toStdString();
    // "Ne všem" of the first run holds only for that run.
    SpustTezby(platform::ui::Answer::No, true);
    EXPECT_EQ(otazek(), 2) << mSada.mUi->texts({Kind::Repeated}).join(u'\n').toStdString();
    EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());
}

} // namespace
