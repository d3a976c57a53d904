// Every area element of a compartment gets a current parcel part before
// the parcel files are written: its first one, or a new one.

#include "forest/model/lesodd/E_LesOddParcely.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include <gtest/gtest.h>

namespace {

TEST(LesOddParcely, EveryAreaElementHasACurrentPartAndKeepsTheOnesItHad)
{
    RegisterLesOddClasses();
    TLHC lhc;
    TPorostniSkupina &skupina = *lhc.AktualniPorostniSkupinaVzdy();
    skupina.CastParcelyMN()->SetNovyPrvek(QStringLiteral("10"));
    skupina.CastParcelyMN()->SetNovyPrvek(QStringLiteral("11"));
    skupina.CastParcelyMN()->SetAktualniPrvek(nullptr);
    TBezlesi &bezlesi = *lhc.AktualniBezlesiVzdy();
    TJinyPozemek &jiny = *lhc.AktualniJinyPozemekVzdy();
    TOstatni &ostatni = *lhc.AktualniOstatniVzdy();

    ZajistiCastiParcel(*lhc.AktualniOddeleni());
    EXPECT_EQ(skupina.CastParcelyMN()->PocetPrvku(), 2) << "a group with parts gets none more";
    EXPECT_EQ(skupina.AktualniCastParcely(), skupina.CastParcelyMN()->GetElement(0));
    for (TLesniPlosnyNeporostniPrvek *prvek : std::initializer_list<TLesniPlosnyNeporostniPrvek *>{&bezlesi, &jiny, &ostatni}) {
        EXPECT_EQ(prvek->CastParcelyMN()->PocetPrvku(), 1) << prvek->ClassName().toStdString();
        EXPECT_NE(prvek->AktualniCastParcely(), nullptr);
    }
}

} // namespace
