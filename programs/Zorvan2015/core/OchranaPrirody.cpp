/*
 * Handles the code rows that an area element keeps for EVL, NPR and NPP, and the switch for the
 * order of the protection code lists. A row with code 0 is a blank to fill in: entering an empty
 * grid creates one, and leaving the grid or closing the dialog removes those still 0. The grid
 * methods work directly on the element's sets, while the two free functions keep the model's
 * switch in step with an ini file.
 */
#include "programs/Zorvan2015/core/OchranaPrirody.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

namespace {

const QString Sekce = QStringLiteral("DATABASE");
const QString Klic = QStringLiteral("triditAbecedneCiselnikyOchrPrir");
const QString Ano = QStringLiteral("ANO");

} // namespace

void TOchranaPrirody::Vstup(TDruh druh)
{
    TNasobny_LongIntMN &kody = Kody(druh);
    if (kody.Cisla().isEmpty())
        kody.NoveCislo(QStringLiteral("0"));
}

void TOchranaPrirody::SmazAktualni(TDruh druh)
{
    TNasobny_LongIntMN &kody = Kody(druh);
    if (TNasobny_LongInt *kod = kody.Nasobny_LongInt()) {
        // The set lets go of its current element before that element is freed, so it is not left
        // pointing at a deleted code.
        kody.SetAktualniPrvek(nullptr);
        kody.FreeElement(kod);
        mPrvek.SetBylEditovan(true);
    }
}

void TOchranaPrirody::PridejNulu(TDruh druh)
{
    Kody(druh).NoveCislo(QStringLiteral("0"));
}

bool TOchranaPrirody::OdstranNuly(TDruh druh)
{
    TNasobny_LongIntMN &kody = Kody(druh);
    const qsizetype pred = kody.Cisla().size();
    kody.OdstranNuly();
    return kody.Cisla().size() != pred;
}

bool TOchranaPrirody::Zavrit()
{
    // Blank rows go first, so that they play no part in the error check. They stay removed even
    // when the dialog remains open.
    for (TDruh druh : {TDruh::EVL, TDruh::NPR, TDruh::NPP})
        OdstranNuly(druh);
    const QString chyba = mPrvek.ChybaVOchrPrir();
    if (chyba.isEmpty())
        return true;
    return platform::ui::isYes(
        TdotazF1(QStringLiteral("Chyba v údajích ochrany přírody"),
                 {chyba, QStringLiteral("Mám přesto zavřít formulář a uložit data s chybou ?")}, false));
}

void NactiTrideniOchrany(const QString &vqvIni)
{
    QString hodnota = Ano;
    try {
        hodnota = platform::text::IniFile(vqvIni).readString(Sekce, Klic, Ano);
    } catch (const std::exception &) {
        // An unreadable file keeps the default order.
    }
    PrepinaceModelu().TriditAbecedneCiselnikyOchrPrir = hodnota == Ano;
}

void PrepniTrideniOchrany(const QString &vqvIni)
{
    bool &abecedne = PrepinaceModelu().TriditAbecedneCiselnikyOchrPrir;
    // A file that refuses the write leaves the order as it was.
    platform::text::IniFile(vqvIni).writeString(Sekce, Klic, abecedne ? QStringLiteral("NE") : Ano);
    abecedne = !abecedne;
}
