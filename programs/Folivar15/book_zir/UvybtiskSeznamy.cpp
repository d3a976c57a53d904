// The list of the selection form: the compartments, sub-compartments or
// stands of the unit's stand database, or the rows of a table the user picks.

#include "programs/Folivar15/book_zir/Uvybtisk.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/unit/celek/E_lesCel.h"

void TVybTisk::ZobrazUroven(TUrovenSeznamu uroven)
{
    mSeznamKnihy.ZobrazUroven(ZajistiCelek().DejOvr98().DB_zr98(), uroven);
}

void TVybTisk::ButOddClick()
{
    ZobrazUroven(TUrovenSeznamu::Oddeleni);
}

void TVybTisk::ButDlClick()
{
    ZobrazUroven(TUrovenSeznamu::Dilce);
}

void TVybTisk::ButPorClick()
{
    ZobrazUroven(TUrovenSeznamu::Porosty);
}

void TVybTisk::Button1Click()
{
    mSeznamKnihy.VyberTabulku(ZajistiCelek().DejOvr98().AdresarDat());
}

bool TVybTisk::OtevriTabulku(const QString &cesta)
{
    return mSeznamKnihy.OtevriTabulku(cesta);
}

int TVybTisk::Radek() const
{
    return mSeznamKnihy.Radek();
}

void TVybTisk::SetRadek(int radek)
{
    mSeznamKnihy.SetRadek(radek);
}
