/*
 * Applies the ticked corrections to each compartment of a stand database, in two variants that
 * share one walk. Both public runs describe their differences in a TBehUprav, and Spust turns that
 * into callbacks for PrevodMezi98. The source callback fills the context with the cadastral
 * tables, which the step callback then passes to ProvedKroky. The callbacks share Spust's locals
 * by reference, so they are valid only while it runs.
 */
#include "programs/Quarnex15/davky/SpustUpravy.h"

#include "programs/Quarnex15/davky/KrokyUprav.h"

#include "programs/Quarnex15/opravy/Katastry.h"
#include "programs/Quarnex15/opravy/OpravyZasob.h"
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
constexpr int VolbaPlochProbirek = 15;

/// The compartment's number and its ten stock-difference sums.
QString RadekRozdiluZasob(TOddeleni &Oddeleni)
{
    const TRozdilyZasob r = SpoctiRozdilyZasob(Oddeleni);
    const std::pair<const char *, qint32> sumy[] = {
        {"nahoHa", r.nahoHa},   {"doluHa", r.doluHa},   {"odkoHa", r.odkoHa},   {"prikHa", r.prikHa},
        {"sprHa", r.sprHa},     {"nahoCEL", r.nahoCEL}, {"doluCEL", r.doluCEL}, {"odkoCEL", r.odkoCEL},
        {"prikCEL", r.prikCEL}, {"sprCEL", r.sprCEL},
    };
    // The line starts with the number and adds each sum as two spaces and name=value, for example
    // "12  nahoHa=5  doluHa=-3". The order of the array is the order in the line.
    QString radek = QString::number(Oddeleni.ODD());
    for (const auto &[nazev, suma] : sumy)
        radek += QStringLiteral("  %1=%2").arg(QString::fromLatin1(nazev)).arg(suma);
    return radek;
}

/// A code-list table of the module, nil when it cannot be opened.
std::unique_ptr<platform::data::Table> Ciselnik(TOvr98 &Modul, const QString &Nazev)
{
    // A table that fails to open becomes a null pointer instead of ending the run, so the caller
    // has to cope with a missing one.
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
    // The tables belong to this function and are destroyed when it returns, while the result lives
    // on, so it must not go back to them later.
    auto katastry = std::make_unique<TPrevodKatastru>(tab9_6.get(), tabKU.get(), tabObce.get(), tab2001.get());
    if (Volby.Volby[VolbaKU9] && !katastry->Ma2001()) {
        // Volby is the session's slot, so the steps that follow skip option 33, and it stays off
        // after the run too.
        Volby.Volby[VolbaKU9] = false;
        platform::ui::interaction().message(
            QStringLiteral("Nelze otevřít tabulku 2001ku3q852.DB. Nebude změněno 9 míst KU dle 2001 KU3q."));
    }
    return katastry;
}

/// What the two runs do differently.
struct TBehUprav
{
    // A view that owns no rows; the step table behind it must outlive the run.
    std::span<const TKrokUprav> Kroky;
    /// SpustUpravy: the target's extra columns, the source's MZD filling, only compartments with sub-compartments.
    bool JakoSpustUpravy = true;
    // Pred runs before a compartment's steps and PoKroku after each step; either may be left empty
    // and is then not called.
    std::function<void(TOddeleni &)> Pred;
    std::function<void(const TKrokUprav &, TOddeleni &)> PoKroku;
};

void Spust(TRamecPrevodu &Ramec, const TBehUprav &Beh, const TOtazkaZalohy &Zaloha, const TVolaniKroku &Volej)
{
    // A reference, not a copy: NactiKatastry may switch option 33 off, and ProvedKroky has to see
    // that.
    TVolbyUprav &volby = VolbyUprav();
    Ramec.Celek().SetRezimNacitani(0);
    THlaseniOprav hlaseni;
    // Declared outside the callback because the context keeps only a raw pointer to it, which has
    // to stay valid for all compartments.
    std::unique_ptr<TPrevodKatastru> katastry;
    TKontextOprav kontext{hlaseni};

    TPrevodMezi98 prevod;
    prevod.NactiZdroj = [&](TLesniCelek &Celek, TOvr98 &Zdroj) {
        katastry = NactiKatastry(Zdroj, volby);
        kontext.Katastry = katastry.get();
        kontext.ProSLPZelvory = Zdroj.VerzeProSLPZelvory();
        if (Beh.JakoSpustUpravy)
            Celek.LHC().SetZpusobVyplneniPovinnehoMZD(Zdroj.ZpusobVyplneniPovinnehoMZD());
    };
    if (Beh.JakoSpustUpravy) {
        prevod.UpravCil = [](TOvr98 &Cil) {
            Cil.DoplnStareOzn();
            Cil.DoplnCilHS();
        };
        prevod.Ulozit = [](TOddeleni &Oddeleni) { return !PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()).isEmpty(); };
    } else {
        // With the saving text empty, no "Ukládám oddělení" progress line appears in this run.
        prevod.Ukladam.clear();
    }
    prevod.Krok = [&](TOddeleni &Oddeleni) {
        // The areas are loaded before the first step, so the corrections work on the new areas.
        if (Beh.Pred)
            Beh.Pred(Oddeleni);
        ProvedKroky(Oddeleni, Beh.Kroky, volby, kontext, [&Ramec](const QString &Text) { Ramec.Ukaz(Text); }, Volej,
                    Beh.PoKroku);
    };
    prevod.DotazNaZalohu = Zaloha;
    PrevodMezi98(Ramec, prevod);
    // Reached only when PrevodMezi98 returns normally; an exception leaves the collected messages
    // untold.
    for (const QString &text : hlaseni.Texty())
        platform::ui::interaction().message(text);
}

} // namespace

void ProvedKroky(TOddeleni &Oddeleni, std::span<const TKrokUprav> Kroky, const TVolbyUprav &Volby,
                 TKontextOprav &Kontext, const std::function<void(const QString &)> &Ukaz, const TVolaniKroku &Volej,
                 const std::function<void(const TKrokUprav &, TOddeleni &)> &PoKroku)
{
    for (const TKrokUprav &krok : Kroky) {
        if (Volby.Volby[krok.Volba]) {
            // Prubeh must point to a string even when there is no text: an empty one is recognised
            // by its first character, and a null pointer would be read here.
            if (*krok.Prubeh)
                Ukaz(QString::fromUtf8(krok.Prubeh) + QString::number(Oddeleni.ODD()));
            if (Volej)
                Volej(krok, Oddeleni, Kontext);
            else
                OpravaKroku(krok).Proved(Oddeleni, Kontext);
        }
        // Outside the test of the option on purpose of the protocol: the stock line after option
        // 15 is due even when that option is off.
        if (PoKroku)
            PoKroku(krok, Oddeleni);
    }
}

void SpustUpravy(TRamecPrevodu &Ramec, const TOtazkaZalohy &Zaloha, const TVolaniKroku &Volej)
{
    Spust(Ramec, {PoradiUprav(), true, {}, {}}, Zaloha, Volej);
}

void NacteniPlochAUpravy(TRamecPrevodu &Ramec, const std::function<void(const QString &)> &Protokol,
                         const TOtazkaZalohy &Zaloha, const TVolaniKroku &Volej)
{
    // One loader serves every compartment of the run. Pred refers to it, which holds because Spust
    // finishes the walk before this function returns.
    TNacitaniPloch plochy;
    TBehUprav beh{PoradiUpravSPlochami(), false, {}, {}};
    beh.Pred = [&plochy](TOddeleni &Oddeleni) { plochy.Oddeleni(Oddeleni); };
    beh.PoKroku = [&Protokol](const TKrokUprav &Krok, TOddeleni &Oddeleni) {
        // Option 15 has a single step in this order, so each compartment gives one line.
        if (Krok.Volba == VolbaPlochProbirek)
            Protokol(RadekRozdiluZasob(Oddeleni));
    };
    Spust(Ramec, beh, Zaloha, Volej);
}
