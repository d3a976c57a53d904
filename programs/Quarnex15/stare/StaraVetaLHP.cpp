#include "programs/Quarnex15/stare/StaraVetaLHP.h"

#include "programs/Quarnex15/pipelines/CilPrevodu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "forest/database/gis/LesMarvik.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/radky98/SkupinyZTabulky.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/database/zdroje/Sp_vyhsoSoubory.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

const QString HledejTabulkuPloch = QStringLiteral("hledej_si_ho");

namespace {

const QString KlicSlozky = QStringLiteral("Stara_Veta_LHP");

/// The stand groups of the compartment's sub-compartments from the area
/// table; the search for the table, when asked, once per file, after
/// which the table tried last serves the file's other compartments.
void DoplnSkupiny(TOddeleni &Oddeleni, QString &ZdrojSkupin)
{
    if (ZdrojSkupin.compare(HledejTabulkuPloch, Qt::CaseInsensitive) == 0) {
        tMarvikNacti hledac;
        if (!hledac.VyhledejP0110(Oddeleni.ODD(), {}, {}, {}, true, 0) || hledac.Q_P0110().PocetRadku() == 0)
            platform::ui::interaction().message(QStringLiteral("Oddělení \"%1\" neni v P0110.").arg(Oddeleni.ODD()));
        ZdrojSkupin = hledac.AdresarMarviku;
    }
    if (!ZdrojSkupin.isEmpty())
        DoplnSkupinyZTabulky(ZdrojSkupin, Oddeleni);
}

/// One record file into the module: the header from its first record (and,
/// for the first file, into the module), then every compartment.
void PrevodStareVetyLHP(TRamecPrevodu &Ramec, const QString &Soubor, QString ZdrojSkupin, TOvr98 &Cil, bool Prvni)
{
    TLesniCelek &celek = Ramec.Celek();
    const QString jmeno = QStringLiteral("\"%1\"").arg(Soubor);
    Ramec.Ukaz(QStringLiteral("Před otevřením tabulky ") + jmeno);
    TUnivStareLHPSoubor ctenar;
    ctenar.SetJmenoSouboru(Soubor);
    ctenar.Open();
    ctenar.First();
    Ramec.Ukaz(QStringLiteral("Tabulka ") + jmeno + QStringLiteral(" otevřena."));
    ctenar.NactiLHC_LHP(celek.LHC());
    Ramec.Ukaz(QStringLiteral("Načteny položky LHC z tabulky ") + jmeno);
    if (Prvni)
        UlozLHC98(celek.LHC(), Cil);
    UlozOddeliDo98(
        Ramec, Cil, QStringLiteral("Před připojením oddělení "),
        [&]() -> std::unique_ptr<TOddeleni> {
            if (ctenar.Eof())
                return nullptr;
            Ramec.Ukaz(QStringLiteral("Před načtením oddělení %1 z tabulky %2 do zorvanu97").arg(ctenar.D7(), jmeno));
            return ctenar.NactiOddeleni_LHP(celek.EditPrubehu());
        },
        [&](TOddeleni &odd) {
            DoplnSkupiny(odd, ZdrojSkupin);
            Ramec.Ukaz(QStringLiteral("Před uložením oddělení %1 do Zorvanu 98.").arg(odd.ODD()));
        });
    ctenar.Close();
}

} // namespace

QStringList VyberSouboruStarehoLHP()
{
    const QString vqv = SouborNastaveni(QStringLiteral("vqv.ini"));
    QString slozka = CestaVyhledavani(CtiZIni(vqv, QStringLiteral("DATABASE"), KlicSlozky, QStringLiteral("C:\\")));
    if (!QFileInfo(slozka).isDir())
        slozka = CestaVyhledavani(QStringLiteral("C:\\"));
    const QStringList soubory = platform::ui::interaction().chooseOpenFiles(
        QStringLiteral("Vyhledej  soubor starých dat LHP."), slozka, QStringLiteral("LHP (*.*v *.*V)"));
    if (!soubory.isEmpty())
        ZapisDoIni(vqv, QStringLiteral("DATABASE"), KlicSlozky, QFileInfo(soubory.first()).absolutePath());
    return soubory;
}

void StaraVetaDo98(TRamecPrevodu &Ramec, const QStringList &Soubory, const QString &ZdrojSkupin)
{
    if (Soubory.isEmpty())
        throw EPrevodZastaven();
    TLesniCelek &celek = Ramec.Celek();
    celek.SetRezimNacitani(1);
    const QString slozka = SlozkaCile98();
    PotvrdVymazani(slozka);
    TCilPrevodu cil(slozka, SlozkaSablonyDat());
    {
        TOvr98 modul(cil.Pracovni());
        modul.AktualizujStrukturu();
        for (qsizetype i = 0; i < Soubory.size(); ++i) {
            if (!QFileInfo(Soubory[i]).isFile()) {
                // The files before it stay converted.
                platform::ui::interaction().message(
                    QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(Soubory[i]));
                break;
            }
            PrevodStareVetyLHP(Ramec, Soubory[i], ZdrojSkupin, modul, i == 0);
        }
    }
    cil.Potvrd();
}
