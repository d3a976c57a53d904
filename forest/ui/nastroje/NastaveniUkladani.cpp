/*
 * Keeps the editing options in one session-state slot and moves them between there and vqv.ini.
 * NastaveniUkladani is the way in: it loads the file when the slot is not yet marked as read. Two
 * of the switches live in PrepinaceModelu instead, so reading and writing touch that shared object
 * as well.
 */
#include "forest/ui/nastroje/NastaveniUkladani.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/text/IniFile.h"
#include "platform/ui/SessionState.h"

#include <array>

namespace {

const QString Sekce = QStringLiteral("DATABASE");

/// The words of the area-loading levels 1 to 3; level 0 is any other text.
const std::array<QString, 4> UrovneNacitani = {QStringLiteral("oddeleni"), QStringLiteral("dilec"),
                                               QStringLiteral("porost"), QStringLiteral("skupina")};

// The counterpart of the yes/no reading in NactiNastaveniUkladani, which takes "ANO" as true.
QString AnoNe(bool Hodnota)
{
    return Hodnota ? QStringLiteral("ANO") : QStringLiteral("NE");
}

} // namespace

TNastaveniUkladani &NastaveniUkladani()
{
    TNastaveniUkladani &nastaveni = platform::ui::SessionState::instance().slot<TNastaveniUkladani>();
    // Nacteno is false before the first use and again after a session reset. The loader fills the
    // same slot, so the reference taken above sees the loaded values.
    if (!nastaveni.Nacteno)
        NactiNastaveniUkladani();
    return nastaveni;
}

void NactiNastaveniUkladani()
{
    // Takes the slot directly: NastaveniUkladani would call back here without end while Nacteno is
    // false.
    TNastaveniUkladani &n = platform::ui::SessionState::instance().slot<TNastaveniUkladani>();
    // Back to the defaults first, because some reads below pass the field's present value as the
    // fallback. Without this a repeated read would keep old values for missing keys.
    n = TNastaveniUkladani();
    const platform::text::IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
    const auto text = [&vqv](const QString &Klic, const QString &Vychozi) {
        return vqv.readString(Sekce, QString(Klic), Vychozi);
    };
    const auto ano = [&text](const QString &Klic, const char *Vychozi) {
        return text(Klic, QString::fromLatin1(Vychozi)).toUpper() == u"ANO";
    };
    n.UkladatNaDiskPo = text(QStringLiteral("UkladatNaDiskPo"), n.UkladatNaDiskPo);
    // The comparison is exact: "porost" gives level 2, while "Porost" matches nothing and leaves
    // level 0.
    const QString plochy = text(QStringLiteral("NacitatPlochyNajednouDo"), UrovneNacitani[0]);
    for (int i = 1; i < int(UrovneNacitani.size()); ++i)
        if (plochy == UrovneNacitani[size_t(i)])
            n.UrovenNacitaniPloch = i;
    // Read for the record only: compartments are always loaded whole.
    (void)text(QStringLiteral("NacitatOddeleni"), QStringLiteral("PostupneRychle"));
    n.PtatSeNaUkladani = ano(QStringLiteral("PtatSeNaUkladani"), "ANO");
    n.ZablokovatZmenyVPHS = ano(QStringLiteral("ZablokovatZmenyVPHS"), "NE");
    n.nesklepStOzn = ano(QStringLiteral("nesklepStOzn"), "NE");
    n.nesklepOchrPrir = ano(QStringLiteral("nesklepOchrPrir"), "NE");
    TPrepinaceModelu &model = PrepinaceModelu();
    model.MZD999 = ano(QStringLiteral("UkladatMZD999"), "NE");
    model.DoplnujTextyZKategPor = ano(QStringLiteral("DoplnujTextyZKategPor"), "NE");
    n.kontrolovatSdileni = BezMezer(text(QStringLiteral("kontrolovatSdileni"), QStringLiteral("NE"))).toUpper();
    // Depends on the line above, since KontrolovatSdileni compares the text just stored.
    if (n.KontrolovatSdileni())
        n.JmenoProSdileni = text(QStringLiteral("JmenoProSdileni"), n.JmenoProSdileni);
    // Set last, so that an exception on the way leaves the options unread and the next access
    // tries again.
    n.Nacteno = true;
}

// Leaves the two sharing keys as they are in the file; they are only read.
void ZapisNastaveniUkladani()
{
    // This access loads the file if nothing has yet, so an early write does not replace the user's
    // options with defaults.
    const TNastaveniUkladani &n = NastaveniUkladani();
    const TPrepinaceModelu &model = PrepinaceModelu();
    platform::text::IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
    // The level is clamped to the table: 7 is written as "skupina" and -1 as "oddeleni".
    vqv.writeString(Sekce, QStringLiteral("NacitatPlochyNajednouDo"),
                    UrovneNacitani.at(size_t(qBound(0, n.UrovenNacitaniPloch, 3))));
    vqv.writeString(Sekce, QStringLiteral("UkladatNaDiskPo"), n.UkladatNaDiskPo);
    vqv.writeString(Sekce, QStringLiteral("NacitatOddeleni"), QStringLiteral("NarazCele"));
    vqv.writeString(Sekce, QStringLiteral("PtatSeNaUkladani"), AnoNe(n.PtatSeNaUkladani));
    vqv.writeString(Sekce, QStringLiteral("doplnujTextyZKategPor"), AnoNe(model.DoplnujTextyZKategPor));
    vqv.writeString(Sekce, QStringLiteral("ZablokovatZmenyVPHS"), AnoNe(n.ZablokovatZmenyVPHS));
    vqv.writeString(Sekce, QStringLiteral("nesklepStOzn"), AnoNe(n.nesklepStOzn));
    vqv.writeString(Sekce, QStringLiteral("nesklepOchrPrir"), AnoNe(n.nesklepOchrPrir));
    vqv.writeString(Sekce, QStringLiteral("UkladatMZD999"), AnoNe(model.MZD999));
}
