// The immission codes: the variants' tables as rows of cases, and how each
// variant writes a line.

#include "programs/Quarnex15/opravy/Imise.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include <gtest/gtest.h>

namespace {

using V = TVariantaImisi;

TEST(Imise, TheTablesOfTheFourVariants)
{
    const struct
    {
        V Varianta;
        const char *Pasmo, *Drevina;
        int Vek;
        const char *Kod;
    } pripady[] = {
        {V::Hoval, "C", "SM", 20, "0"},      {V::Hoval, "C", "SM", 21, "0/1"},   {V::Hoval, "C", "SM", 90, "1"},
        {V::Hoval, "C", "SM", 121, "2"},     {V::Hoval, "C", "BO", 71, "1"},     {V::Hoval, "C", "DBP", 101, "1"},
        {V::Hoval, "B", "SM", 61, "1"},      {V::Hoval, "B", "BO", 111, "2"},    {V::Hoval, "B", "DBZ", 91, "1"},
        {V::Hoval, "A", "SM", 90, ""},       {V::Hoval, "C", "BK", 90, ""},      {V::Hoval1, "D", "JD", 60, ""},
        {V::Hoval1, "D", "SM", 61, "0/1"},   {V::Hoval1, "D", "BR", 101, "0/1"}, {V::Hoval1, "C", "LP", 51, "0/1"},
        {V::Hoval1, "C", "LP", 50, ""},      {V::Hoval1, "C", "BO", 30, "0/1"},  {V::Hoval1, "C", "OL", 131, "2"},
        {V::Hoval1, "A", "LP", 5, "0/1"},    {V::Hoval1, "B", "SM", 141, "3b"},  {V::Hoval1, "A", "SM", 121, "3a"},
        {V::Hoval1, "A", "BK", 61, "1"},     {V::Hoval1, "D", "KOS", 31, "1"},   {V::Hoval1, "A", "KOS", 30, "0/1"},
        {V::Hoval1, "", "KOS", 80, "1"},     {V::Hoval2, "C", "VJ", 40, "0/1"},  {V::Hoval2, "C", "VJ", 39, ""},
        {V::Hoval2, "C", "DB", 121, "2"},    {V::Hoval2, "D", "BOC", 61, "0/1"}, {V::Hoval2, "D", "DBZ", 70, ""},
        {V::Hoval3, "C", "BKS", 91, "1"},    {V::Hoval3, "C", "DB", 141, "2"},   {V::Hoval3, "D", "JD", 61, "0/1"},
        {V::Hoval3, "B", "JD", 90, ""},
        // A species is one of the list as a whole word, its blanks ignored.
        {V::Hoval, "C", " SM ", 90, "1"},    {V::Hoval1, "D", "SMX", 101, ""},   {V::Hoval1, "D", "S", 101, ""},
        {V::Hoval1, "D", "OL", 101, "0/1"},  {V::Hoval2, "C", "BKS", 61, "1"},   {V::Hoval2, "C", "BK", 61, ""},
        // A zone is one letter of a row's zones, as written.
        {V::Hoval1, "AB", "SM", 90, ""},     {V::Hoval1, "c", "LP", 51, ""},     {V::Hoval1, "B", "LP", 5, "0/1"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(KodImise(p.Varianta, QString::fromLatin1(p.Pasmo), QString::fromLatin1(p.Drevina), p.Vek),
                  QString::fromLatin1(p.Kod))
            << int(p.Varianta) << " " << p.Pasmo << " " << p.Drevina << " " << p.Vek;
}

TEST(Imise, RaisingVariantsOnlyRaiseAndSettingVariantsOnlyFillEmptyLines)
{
    TVzorovyCelek celek;
    TPorost &porost = celek.NovyPorost(7);
    porost.SetPropertyAsString(QStringLiteral("PAS_OHR"), QStringLiteral("C"));
    TEtaz &etaz = PridejEtaz(PridejSkupinu(porost, {"1", 1.0, "4K"}), {"1", 90, 1.0});
    TOddeleni &oddeleni = *porost.OwnerDilec()->OwnerOddeleni();
    const struct
    {
        V Varianta;
        const char *Drevina, *Pred, *Po;
    } pripady[] = {{V::Hoval, "SM", "0/1", "1"}, {V::Hoval, "SM", "2", "2"},   {V::Hoval, "SM", "", "1"},
                   {V::Hoval, "BK", "0", "0"},   {V::Hoval2, "SM", "1", "1"},  {V::Hoval2, "LP", "0", ""},
                   {V::Hoval2, "SM", "", "1"},   {V::Hoval3, "SM", "0", "0/1"}};
    TDrevina &drevina = PridejDrevinu(etaz, "SM", 100);
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.Drevina) + " " + p.Pred);
        drevina.SetDR_ZKR(QString::fromLatin1(p.Drevina));
        drevina.SetPropertyAsString(QStringLiteral("IMISE"), QString::fromLatin1(p.Pred));
        DoplnImise(oddeleni, p.Varianta);
        EXPECT_EQ(drevina.UlozenaIMISE(), QString::fromLatin1(p.Po).replace(QStringLiteral("0/1"), QStringLiteral("01")));
        drevina.SetBylEditovan(false);
        DoplnImise(oddeleni, p.Varianta);
        EXPECT_FALSE(drevina.BylEditovan()) << "a second run changes nothing";
    }
}

} // namespace
