// Compartments of the stand database, kind 2: loading one, and handing them
// one at a time to the summaries.

#include "forest/unit/celek/E_lesCel.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

namespace {

/// Frees the compartment TLHC holds; nothing when it holds none.
void UvolniOddeleni(TLHC &Lhc)
{
    if (TOddeleni *oddeleni = Lhc.OddeleniMN()->Oddeleni())
        Lhc.OddeleniMN()->FreeElement(oddeleni);
}

/// Frees the compartment TLHC holds when a walk ends, however it ends, so
/// that no compartment of the walk stays loaded.
class TUvolneniPoslednihoOddeleni
{
public:
    explicit TUvolneniPoslednihoOddeleni(TLHC &Lhc)
        : mLhc(Lhc)
    {
    }
    ~TUvolneniPoslednihoOddeleni() { UvolniOddeleni(mLhc); }
    TUvolneniPoslednihoOddeleni(const TUvolneniPoslednihoOddeleni &) = delete;
    TUvolneniPoslednihoOddeleni &operator=(const TUvolneniPoslednihoOddeleni &) = delete;

private:
    TLHC &mLhc;
};

} // namespace

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniZTabulky98()
{
    return NactiOddeleniCele_DB98(DejOvr98(), mRezimNacitani != 0);
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniCislem98(qint32 Cislo)
{
    return NactiOddeleni98(QString::number(Cislo), DejOvr98(), mRezimNacitani != 0);
}

bool TLesniCelek::LzeProjitOddeleni(bool Hlasit)
{
    if (mJakBylNacten == NactenZorvan97 && Hlasit)
        platform::ui::interaction().message(QString::fromUtf8(EZdrojNelzeNacist(DruhZdrojeZorvan97).what()));
    return mJakBylNacten == NactenZorvan98;
}

void TLesniCelek::ObnovCiselniky()
{
    if (mJakBylNacten == NactenZorvan98)
        PrevezmiTabulky(Ciselnik(), DejOvr98());
}

bool TLesniCelek::PredejOddeleni(const std::function<std::unique_ptr<TOddeleni>()> &Nacti, const QString &Cislo,
                                 const std::function<void(TLesniSlozenyPrvek &)> &Zpracuj)
{
    std::unique_ptr<TOddeleni> oddeleni;
    try {
        oddeleni = Nacti();
    } catch (const EUkonceniAplikace &) {
        throw;
    } catch (const EOtevreniOvr98 &) {
        throw;
    } catch (const std::exception &chyba) {
        // The rows of one compartment do not spoil the others: it is left
        // out of every sum, and named so that the user knows which.
        platform::ui::interaction().message(QStringLiteral("Chyba v oddělění ") + Cislo + u'\n'
                                            + QString::fromUtf8(chyba.what()));
        return false;
    }
    if (oddeleni) {
        TOddeleni &nove = *oddeleni;
        LHC().OddeleniMN()->SetNextElement(oddeleni.release());
        Zpracuj(nove);
        // Freed at once, while what the call touched is still cached, so
        // that the next load reuses its memory: left until the next load
        // replaced it, it was freed cold and that load allocated among the
        // gaps the call's own allocations had scattered.
        UvolniOddeleni(LHC());
    }
    return true;
}

TZdrojOddeleni TLesniCelek::OddeleniZdroje()
{
    return [this](const std::function<void(TLesniSlozenyPrvek &)> &Zpracuj) {
        if (!LzeProjitOddeleni(true))
            return;
        PripojZdroj98();
        platform::data::Table &oddeleni = DejOvr98().OtevriTabulku(TKomponentaOvr98::TB_ODD);
        const TUvolneniPoslednihoOddeleni uvolneni(LHC());
        for (oddeleni.first(); !oddeleni.eof();) {
            const platform::data::Bookmark radek = oddeleni.bookmark();
            if (!PredejOddeleni([this] { return NactiOddeleniZTabulky98(); }, oddeleni.asString(u"ODD").trimmed(),
                                Zpracuj)) {
                // The load stopped before moving on: the walk goes on from
                // the row after the one that failed.
                oddeleni.gotoBookmark(radek);
                oddeleni.next();
            }
        }
    };
}

TZdrojOddeleni TLesniCelek::OddeleniDotazu(platform::data::Table &Dotaz)
{
    return [this, &Dotaz](const std::function<void(TLesniSlozenyPrvek &)> &Zpracuj) {
        if (!LzeProjitOddeleni(true))
            return;
        ObnovCiselniky();
        const TUvolneniPoslednihoOddeleni uvolneni(LHC());
        for (; !Dotaz.eof(); Dotaz.next()) {
            const QString cislo = Dotaz.asString(u"ODD").trimmed();
            (void)PredejOddeleni([&] { return NactiOddeleni98(cislo, DejOvr98(), mRezimNacitani != 0); }, cislo,
                                 Zpracuj);
        }
    };
}

std::unique_ptr<TLesniCelek> OtevriCelekZNastaveni()
{
    PromenneSp_ovr98().NabidnoutNovyAdresar = false;
    auto modul = std::make_unique<TOvr98>();
    auto celek = std::make_unique<TLesniCelek>();
    // The unit takes the module over and hands the code lists its tables.
    celek->NastavOvr98(modul.release());
    celek->PripojZdroj98();
    celek->NastavDruhZdroje(DruhZdrojeZorvan98);
    celek->SetadresarObecnychDatLHP(celek->ZdrojNazev());
    return celek;
}

std::unique_ptr<TLesniCelek> OtevriCelekVyberemZdroje(bool bezKontrolyKompatibility)
{
    auto celek = std::make_unique<TLesniCelek>();
    celek->UrciZdroj(false, QString(), false, bezKontrolyKompatibility);
    if (celek->DruhZdroje() == DruhZdrojeNenastaven) {
        const QString zprava = QStringLiteral("Nebyla vybrána žádná databáze.");
        platform::ui::interaction().message(zprava);
        throw EUkonceniAplikace(zprava);
    }
    celek->PripojZdroj();
    return celek;
}
