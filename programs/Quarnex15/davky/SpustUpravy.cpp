#include "programs/Quarnex15/davky/SpustUpravy.h"

#include "programs/Quarnex15/davky/KrokyUprav.h"

#include "programs/Quarnex15/opravy/Katastry.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/TabulkaOprav.h"
#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <memory>

namespace {

constexpr int VolbaKU9 = 33;

/// A code-list table of the module, nil when it cannot be opened.
std::unique_ptr<platform::data::Table> Ciselnik(TOvr98 &Modul, const QString &Nazev)
{
    try {
        return Modul.Db_cisel98().openTable(Nazev);
    } catch (const std::exception &) {
        return nullptr;
    }
}

/// The cadastral conversion tables of the source's code lists.
std::unique_ptr<TPrevodKatastru> NactiKatastry(TOvr98 &Zdroj, TVolbyUprav &Volby)
{
    const auto tab9_6 = Ciselnik(Zdroj, QStringLiteral("9_6_WIN.db"));
    const auto tabKU = Ciselnik(Zdroj, QStringLiteral("KU.db"));
    const auto tabObce = Ciselnik(Zdroj, QStringLiteral("Obce.db"));
    const auto tab2001 = Volby.Volby[VolbaKU9] ? Ciselnik(Zdroj, QStringLiteral("2001ku3q852.DB")) : nullptr;
    auto katastry = std::make_unique<TPrevodKatastru>(tab9_6.get(), tabKU.get(), tabObce.get(), tab2001.get());
    if (Volby.Volby[VolbaKU9] && !katastry->Ma2001()) {
        Volby.Volby[VolbaKU9] = false;
        platform::ui::interaction().message(
            QStringLiteral("Nelze otevřít tabulku 2001ku3q852.DB. Nebude změněno 9 míst KU dle 2001 KU3q."));
    }
    return katastry;
}

} // namespace

void ProvedKroky(TOddeleni &Oddeleni, const TVolbyUprav &Volby, TKontextOprav &Kontext,
                 const std::function<void(const QString &)> &Ukaz, const TVolaniKroku &Volej)
{
    for (const TKrokUprav &krok : PoradiUprav()) {
        if (!Volby.Volby[krok.Volba])
            continue;
        if (*krok.Prubeh)
            Ukaz(QString::fromUtf8(krok.Prubeh) + QString::number(Oddeleni.ODD()));
        if (Volej)
            Volej(krok, Oddeleni, Kontext);
        else
            OpravaKroku(krok).Proved(Oddeleni, Kontext);
    }
}

void SpustUpravy(TRamecPrevodu &Ramec, const TOtazkaZalohy &Zaloha, const TVolaniKroku &Volej)
{
    TVolbyUprav &volby = VolbyUprav();
    TLesniCelek &celek = Ramec.Celek();
    celek.SetRezimNacitani(0);
    THlaseniOprav hlaseni;
    std::unique_ptr<TPrevodKatastru> katastry;
    TKontextOprav kontext{hlaseni};

    TPrevodMezi98 prevod;
    prevod.NactiZdroj = [&](TLesniCelek &Celek, TOvr98 &Zdroj) {
        katastry = NactiKatastry(Zdroj, volby);
        kontext.Katastry = katastry.get();
        kontext.ProSLPZelvory = Zdroj.VerzeProSLPZelvory();
        Celek.LHC().SetZpusobVyplneniPovinnehoMZD(Zdroj.ZpusobVyplneniPovinnehoMZD());
    };
    prevod.UpravCil = [](TOvr98 &Cil) {
        Cil.DoplnStareOzn();
        Cil.DoplnCilHS();
    };
    prevod.Krok = [&](TOddeleni &Oddeleni) {
        ProvedKroky(Oddeleni, volby, kontext, [&Ramec](const QString &Text) { Ramec.Ukaz(Text); }, Volej);
    };
    prevod.Ulozit = [](TOddeleni &Oddeleni) { return !PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()).isEmpty(); };
    prevod.DotazNaZalohu = Zaloha;
    PrevodMezi98(Ramec, prevod);
    for (const QString &text : hlaseni.Texty())
        platform::ui::interaction().message(text);
}
