/*
 * Tells from its number whether a designation belongs to non-forest land, other land or other
 * areas. Three ascending lower limits cut the whole numbers into ranges, each ending just below
 * the next limit and the last one open. The limits in force live in one slot of the session state,
 * which the range tests read and only NastavMezeOznaceniBZ changes, after checking their order.
 * Texts from the dialog and values from the INI file both pass through it.
 */
#include "forest/database/radky98/Sp_oznbz.h"

#include "framework/utils/AppPaths.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <limits>
#include <optional>

namespace {

const QString Sekce = QStringLiteral("Global");

/// One limit: its key in the file, its caption in the dialog and where it is kept.
struct TMez
{
    const char *Klic;
    const char *Popisek; // UTF-8
    int TMezeOznaceniBZ::*Hodnota;
};

// The order counts: PrevezmiMezeOznaceniBZ pairs these entries by index with its three texts.
constexpr std::array<TMez, 3> Meze{{
    {"SpodniMezBezlesi", "Bezlesí", &TMezeOznaceniBZ::SpodniMezBezlesi},
    {"SpodniMezJine", "Jiné", &TMezeOznaceniBZ::SpodniMezJine},
    {"SpodniMezOstatni", "Ostatní", &TMezeOznaceniBZ::SpodniMezOstatni},
}};

TMezeOznaceniBZ &PlatneMeze()
{
    return platform::ui::SessionState::instance().slot<TMezeOznaceniBZ>();
}

/// A whole number written in decimal digits, blanks around it allowed.
std::optional<int> CeleCislo(const QString &Text)
{
    // A sign is accepted, so "-5" is a valid limit; a number beyond the range of int is not.
    bool ok = false;
    const int cislo = Text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(cislo) : std::nullopt;
}

QString Popis(const TMezeOznaceniBZ &m)
{
    return QStringLiteral("Bezlesí %1, Jiné %2, Ostatní %3")
        .arg(m.SpodniMezBezlesi)
        .arg(m.SpodniMezJine)
        .arg(m.SpodniMezOstatni);
}

/// The number a designation stands for; nothing when it is no number.
std::optional<qint64> CisloOznaceni(const QString &Oznaceni)
{
    const QString oriznute = Oznaceni.trimmed();
    if (oriznute.isEmpty())
        return std::nullopt;
    // Digits are checked one by one because toInt would also take a sign: "-5" is a valid limit
    // but no designation.
    for (const QChar c : oriznute)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Leading blanks are read over, trailing ones make the text no number.
    if (!Oznaceni.endsWith(oriznute))
        return std::nullopt;
    // Digits alone may still overflow: "3000000000" does not fit an int and counts as no number.
    bool ok = false;
    const int cislo = oriznute.toInt(&ok, 10);
    return ok ? std::optional<qint64>(cislo) : std::nullopt;
}

bool VRozsahu(const QString &Oznaceni, qint64 Od, qint64 Do)
{
    const std::optional<qint64> cislo = CisloOznaceni(Oznaceni);
    // Od is included and Do is not. With limits 100, 200 and 300, the number 199 is non-forest
    // land and 200 is other land.
    return cislo && *cislo >= Od && *cislo < Do;
}

} // namespace

const TMezeOznaceniBZ &MezeOznaceniBZ()
{
    return PlatneMeze();
}

QString NastavMezeOznaceniBZ(const TMezeOznaceniBZ &Nove)
{
    // Equal limits are refused as well, since they would leave a kind with an empty range. On
    // refusal the limits in force stay; an empty result means success.
    if (!(Nove.SpodniMezBezlesi < Nove.SpodniMezJine && Nove.SpodniMezJine < Nove.SpodniMezOstatni))
        return QStringLiteral("Meze musí vzestupně růst (Bezlesí < Jiné < Ostatní): %1.").arg(Popis(Nove));
    PlatneMeze() = Nove;
    return QString();
}

QString PrevezmiMezeOznaceniBZ(const QString &Bezlesi, const QString &Jine, const QString &Ostatni)
{
    const std::array<const QString *, 3> texty{&Bezlesi, &Jine, &Ostatni};
    TMezeOznaceniBZ nove;
    // Everything is gathered in `nove` first, so one bad text changes none of the three limits.
    for (std::size_t i = 0; i < Meze.size(); ++i) {
        const std::optional<int> cislo = CeleCislo(*texty[i]);
        if (!cislo)
            return QStringLiteral("Mez „%1“ musí být celé číslo, zadáno je „%2“. Meze se nezměnily.")
                .arg(QString::fromUtf8(Meze[i].Popisek), *texty[i]);
        nove.*Meze[i].Hodnota = *cislo;
    }
    return NastavMezeOznaceniBZ(nove);
}

QString SouborMeziOznaceniBZ()
{
    const QString slozka = GetWindowsFolder();
    return platform::text::PathResolver::entryPath(slozka, QStringLiteral("TERMARVIK.INI"));
}

void NactiMezeOznaceniBZ(const QString &Soubor)
{
    const platform::text::IniFile ini(Soubor);
    // Starts from the defaults of the struct, not from the limits in force, so a key missing from
    // the file gives its default.
    TMezeOznaceniBZ nove;
    QStringList chyby;
    for (const TMez &mez : Meze) {
        const QString klic = QString::fromLatin1(mez.Klic);
        if (!ini.valueExists(Sekce, klic))
            continue;
        const QString text = ini.readString(Sekce, klic, QString());
        if (const std::optional<int> cislo = CeleCislo(text))
            nove.*mez.Hodnota = *cislo;
        else
            chyby.append(QStringLiteral("%1=%2 není celé číslo.").arg(klic, text));
    }
    QString chyba = chyby.join(u' ');
    // The limits are set only when every value present was a whole number; otherwise those in
    // force stay, and the warning lists them.
    if (chyba.isEmpty())
        chyba = NastavMezeOznaceniBZ(nove);
    if (!chyba.isEmpty())
        platform::ui::interaction().warning(
            QStringLiteral("Soubor %1 nemá platné meze označení bezlesí, jiných pozemků a ostatních ploch: %2 "
                           "Platí meze %3.")
                .arg(QDir::toNativeSeparators(Soubor), chyba, Popis(PlatneMeze())));
}

void UlozMezeOznaceniBZ(const QString &Soubor)
{
    QDir().mkpath(QFileInfo(Soubor).absolutePath());
    platform::text::IniFile ini(Soubor);
    for (const TMez &mez : Meze)
        ini.writeInteger(Sekce, QString::fromLatin1(mez.Klic), PlatneMeze().*mez.Hodnota);
}

bool JeOznaceniBezlesi(const QString &Oznaceni)
{
    const TMezeOznaceniBZ &m = PlatneMeze();
    return VRozsahu(Oznaceni, m.SpodniMezBezlesi, m.SpodniMezJine);
}

bool JeOznaceniJinehoPozemku(const QString &Oznaceni)
{
    const TMezeOznaceniBZ &m = PlatneMeze();
    return VRozsahu(Oznaceni, m.SpodniMezJine, m.SpodniMezOstatni);
}

bool JeOznaceniOstatniPlochy(const QString &Oznaceni)
{
    // The upper bound is left out of the range, but CisloOznaceni gives nothing above the largest
    // int, so every number from the limit up belongs here.
    return VRozsahu(Oznaceni, PlatneMeze().SpodniMezOstatni, std::numeric_limits<qint64>::max());
}
