#include "programs/Volmark/core/UMatrix.h"

#include <gtest/gtest.h>

namespace {

TEST(UMatrix, AZeroPivotIsRepairedByAddingARow)
{
    const TMatrix a{{0, 1}, {1, 0}};
    EXPECT_EQ(Inverze(a), a);
}

TEST(UMatrix, InverseTimesTheMatrixIsTheIdentity)
{
    const TMatrix a{{4, 2, 0.5L}, {0, 0, 3}, {1, -2, 5}};
    const TMatrix r = Inverze(a);
    ASSERT_TRUE(JeMatice(r));
    const TMatrix i = SoucinMatic(a, r);
    for (int radek = 0; radek < 3; ++radek)
        for (int sloupec = 0; sloupec < 3; ++sloupec)
            EXPECT_NEAR(static_cast<double>(i[radek][sloupec]), radek == sloupec ? 1.0 : 0.0, 1e-12);
}

TEST(UMatrix, SingularMatricesHaveNoInverse)
{
    const TMatrix pripady[] = {
        {{1, 0}, {2, 0}},             // a zero column
        {{1, 2}, {2, 4}},             // dependent rows
        {{0}},
        {},
        {{1, 2}},                     // not square
        {{1, 2}, {3}},                // not a matrix
    };
    for (const TMatrix &a : pripady)
        EXPECT_TRUE(Inverze(a).empty());
    EXPECT_EQ(Inverze(TMatrix{{4}}), (TMatrix{{0.25L}}));
}

TEST(UMatrix, ProductsCheckTheirShapes)
{
    const TMatrix a{{1, 2}, {3, 4}, {5, 6}};
    EXPECT_EQ(SoucinMatic(Transpozice(a), a), (TMatrix{{35, 44}, {44, 56}}));
    EXPECT_TRUE(SoucinMatic(a, a).empty());
    TVector r{7};
    EXPECT_FALSE(MaticeKratVektor(a, TVector{1, 2, 3}, r));
    EXPECT_EQ(r, TVector{7});
    EXPECT_TRUE(MaticeKratVektor(a, TVector{1, 1}, r));
    EXPECT_EQ(r, (TVector{3, 7, 11}));
    EXPECT_FALSE(RozdilVektoru(TVector{1}, TVector{1, 2}, r));
    EXPECT_EQ(r, (TVector{3, 7, 11}));
    EXPECT_EQ(SkalarniSoucin(TVector{1, 2}, TVector{3}), 0);
}

TEST(UMatrix, ShapeOfAMatrix)
{
    EXPECT_FALSE(JeMatice(TMatrix{}));
    EXPECT_FALSE(JeMatice(TMatrix{{}}));
    EXPECT_EQ(PocetSloupcu(TMatrix{}), 0);
    EXPECT_EQ(PocetRadku(TMatrix{{1, 2}, {3, 4}, {5, 6}}), 3);
}

TEST(UMatrix, IndexOfTheFirstExtreme)
{
    EXPECT_EQ(IndexMaxima(TVector{2, 5, 5}), 1);
    EXPECT_EQ(IndexMinima(TVector{3, 1, 1}), 1);
    EXPECT_EQ(IndexMaxima(TVector{}), -1);
    EXPECT_EQ(IndexMinima(TVector{}), -1);
}

} // namespace
