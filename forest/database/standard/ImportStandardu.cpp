// The importer of data-standard lines. A line runs twice: the key pass
// sets the unit header and selects or creates the elements its designation
// columns name; the value pass writes the other columns into the elements
// so selected. The current-element cursors of the tree carry the position
// from line to line.

#include "forest/database/standard/ImportStandardu.h"

#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/standard/PrevodyStandardu.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_type.h"
#include "framework/utils/Conversions.h"
#include "platform/ui/Interaction.h"

#include <QHash>

#include <array>
#include <charconv>
#include <optional>
#include <variant>
#include <vector>

namespace {

/// How a value becomes the text set on its property.
enum class TPrevod {
    JakJe,      ///< unchanged
    Z852,       ///< accented letters from code page 852
    VolneCislo, ///< the digits as an integer, 0 when none
    Cislo,      ///< without blanks, an integer or an error
    Cislice,    ///< the digits, "0" when none
    Desetinne,  ///< without blanks, "." or "," as decimal mark, 0 when none
    BezMezer,   ///< without blanks
};

/// The element a column is written into.
enum class TCil { LHC, JinyPozemek, Porost, PodleSouboru, Skupina, Bezlesi, Etaz, Drevina };

/// Columns whose rule is more than a property of a target.
enum class TZvlastni {
    Zadne, LHC_KOD, ODD, DIL, JP, POR, PSK, BZL, ETAZ, DR_ZKR, DRUH_POZ, MAJ_KOD, MAJ_DRUH, KATEGORIE,
    ORG_UROVEN, POR_TEXT, ETAZ_TEXT, ZAL_DR, ZAL_DRUH, ZAL_P, ZAL_DR_P, POSKOZ_D, POSKOZ_R
};

// One row of the import table: which column, in which pass, into which element and through which
// conversion. The pointers refer to string literals, so rows can be shared and pointed at for the
// whole run.
struct TPravidlo
{
    const char *Sloupec;
    bool Klicove; ///< applied in the key pass, else in the value pass
    TCil Cil;
    TPrevod Prevod;
    // With any value but Zadne, Proved hands the column to ProvedZvlastni, which chooses target
    // and conversion in its own branch; Cil and Prevod of that row are then not read. ODD, for
    // instance, is listed under C::LHC but writes to a compartment.
    TZvlastni Zvlastni = TZvlastni::Zadne;
    /// The property; nil for the column's own name.
    const char *Vlastnost = nullptr;
};

using C = TCil;
using P = TPrevod;
using Z = TZvlastni;

// The order of rows here has no effect on the import: columns are applied in the order of the
// file's header. Names must be upper case and unique, since a later row of the same name would
// replace the earlier one in the lookup.
constexpr TPravidlo Pravidla[] = {
    // Key pass: the unit header.
    {"LHC_KOD", true, C::LHC, P::VolneCislo, Z::LHC_KOD},
    {"LHC_NAZ", true, C::LHC, P::Z852},
    {"LHP_OD", true, C::LHC, P::JakJe},
    {"LHP_DO", true, C::LHC, P::JakJe},
    {"LHP_Z_OD", true, C::LHC, P::JakJe},
    {"LHP_Z_DO", true, C::LHC, P::JakJe},
    {"LHP_Z_ZORVAN", true, C::LHC, P::JakJe},
    {"LHP_ZORVAN", true, C::LHC, P::JakJe},
    {"LHP_LIC", true, C::LHC, P::JakJe},
    {"LHP_Z_LIC", true, C::LHC, P::JakJe},
    {"ETAT_TV", true, C::LHC, P::VolneCislo},
    {"ETAT_TO", true, C::LHC, P::VolneCislo},
    {"ETAT_TVYB", true, C::LHC, P::VolneCislo},
    {"TEZ_PROC", true, C::LHC, P::Cislo},
    {"NOR_PAS", true, C::LHC, P::Cislo},
    {"LHC_PN_PRO", true, C::LHC, P::Cislo},
    {"LHC_IND", true, C::LHC, P::Cislo},
    {"LHC_MAX", true, C::LHC, P::Cislo},
    {"MVYCH_DO40", true, C::LHC, P::Desetinne},
    // Key pass: the designation.
    {"ODD", true, C::LHC, P::Cislo, Z::ODD},
    {"DIL", true, C::LHC, P::JakJe, Z::DIL},
    {"JP", true, C::LHC, P::Cislo, Z::JP},
    {"POR", true, C::LHC, P::JakJe, Z::POR},
    {"PSK", true, C::LHC, P::JakJe, Z::PSK},
    {"BZL", true, C::LHC, P::Cislo, Z::BZL},
    {"ETAZ", true, C::LHC, P::JakJe, Z::ETAZ},
    {"DR_ZKR", true, C::LHC, P::JakJe, Z::DR_ZKR},
    // Value pass.
    {"JP_PUPFL", false, C::JinyPozemek, P::JakJe},
    {"JP_P0", false, C::JinyPozemek, P::Desetinne},
    {"JP_P", false, C::JinyPozemek, P::Desetinne},
    {"JP_V", false, C::JinyPozemek, P::Desetinne},
    {"DRUH_POZ", false, C::JinyPozemek, P::JakJe, Z::DRUH_POZ},
    {"JP_VYUZ", false, C::JinyPozemek, P::Z852},
    {"JP_DRUH", false, C::JinyPozemek, P::Z852},
    {"SDR_POR", false, C::Porost, P::JakJe},
    {"MAJ_KOD", false, C::Porost, P::BezMezer, Z::MAJ_KOD},
    {"MAJ_DRUH", false, C::Porost, P::Cislo, Z::MAJ_DRUH},
    {"KATEGORIE", false, C::Porost, P::JakJe, Z::KATEGORIE},
    {"ORG_UROVEN", false, C::Porost, P::JakJe, Z::ORG_UROVEN},
    {"KAT_SPEC", false, C::Porost, P::Cislo},
    {"PAS_OHR", false, C::Porost, P::JakJe},
    {"LES_OBL", false, C::Porost, P::JakJe},
    {"ZVL_STATUT", false, C::Porost, P::JakJe},
    {"OLH", false, C::Porost, P::JakJe, Z::Zadne, "OLH_98n"},
    {"POR_TEXT", false, C::Porost, P::Z852, Z::POR_TEXT},
    {"KVAL_P", false, C::PodleSouboru, P::Cislice},
    {"KAT_PAR_KOD", false, C::PodleSouboru, P::Cislo},
    {"KU_KOD", false, C::PodleSouboru, P::Cislo},
    {"LES_URAD", false, C::PodleSouboru, P::Cislo},
    {"PSK_P0", false, C::Skupina, P::Desetinne},
    {"PSK_P", false, C::Skupina, P::Desetinne},
    {"PSK_V", false, C::Skupina, P::Desetinne},
    {"SLT", false, C::Skupina, P::JakJe},
    {"LT", false, C::Skupina, P::JakJe},
    {"TER_TYP", false, C::Skupina, P::JakJe},
    {"PRIB_VZD", false, C::Skupina, P::Cislo},
    {"HOSP_ZP", false, C::Skupina, P::Cislo},
    {"DAN", false, C::Skupina, P::JakJe},
    {"PSK_TEXT", false, C::Skupina, P::Z852},
    {"ETAZ_TEXT", false, C::Skupina, P::Z852, Z::ETAZ_TEXT},
    {"BZL_P0", false, C::Bezlesi, P::Desetinne},
    {"BZL_P", false, C::Bezlesi, P::Desetinne},
    {"BZL_V", false, C::Bezlesi, P::Desetinne},
    {"BZL_VYUZ", false, C::Bezlesi, P::Z852},
    {"BZL_DRUH", false, C::Bezlesi, P::Z852},
    {"ETAZ_PS", false, C::Etaz, P::Desetinne},
    {"ETAZ_PP", false, C::Etaz, P::Desetinne},
    {"HS", false, C::Etaz, P::Cislo},
    {"OBMYTI", false, C::Etaz, P::Cislo},
    {"OBN_DOBA", false, C::Etaz, P::Cislo},
    {"POC_OBNOVY", false, C::Etaz, P::Cislo},
    {"MZD", false, C::Etaz, P::BezMezer, Z::Zadne, "MZDs"},
    {"VEK", false, C::Etaz, P::Cislo},
    {"ZAKM", false, C::Etaz, P::Cislo},
    {"M_Z_ZASOBY", false, C::Etaz, P::Cislo},
    {"M_TEZ_PROC", false, C::Etaz, P::Cislo},
    {"ODVOZ_TEZ", false, C::Etaz, P::JakJe},
    {"HOSP_TV", false, C::Etaz, P::JakJe},
    {"PRO_P", false, C::Etaz, P::Desetinne},
    {"PRO_NAL", false, C::Etaz, P::JakJe},
    {"PRO_POC", false, C::Etaz, P::Cislice},
    {"TV_P", false, C::Etaz, P::Desetinne},
    {"TV_NAL", false, C::Etaz, P::JakJe},
    {"TV_POC", false, C::Etaz, P::Cislice},
    {"TO_P", false, C::Etaz, P::Desetinne},
    {"TO_NAL", false, C::Etaz, P::JakJe},
    {"TO_DUVOD", false, C::Etaz, P::JakJe},
    {"TO_ZPUSOB", false, C::Etaz, P::JakJe},
    {"TVYB_P", false, C::Etaz, P::Desetinne},
    {"TVYB_NAL", false, C::Etaz, P::JakJe},
    {"DR_PUVOD", false, C::Drevina, P::JakJe},
    {"ZAST", false, C::Drevina, P::Cislice},
    {"VYSKA", false, C::Drevina, P::Cislice},
    {"TLOUSTKA", false, C::Drevina, P::Cislice},
    {"BON_A", false, C::Drevina, P::Cislo},
    {"BON_R", false, C::Drevina, P::Cislo},
    {"PROC_SOUS", false, C::Drevina, P::Cislice},
    {"GEN_KLAS", false, C::Drevina, P::JakJe},
    {"VYB_STR", false, C::Drevina, P::JakJe},
    {"DR_ZAS_TAB", false, C::Drevina, P::Cislo, Z::Zadne, "ZAS_TAB_HA"},
    {"DR_ZAS_HA", false, C::Drevina, P::Cislo},
    {"DR_ZAS_CEL", false, C::Drevina, P::Cislo},
    {"IMISE", false, C::Drevina, P::JakJe},
    {"DR_KVAL", false, C::Drevina, P::JakJe},
    {"DR_TV", false, C::Drevina, P::Cislice},
    {"DR_TO", false, C::Drevina, P::Cislice},
    {"DR_TVYB", false, C::Drevina, P::Cislo},
    {"ZAL_DR", false, C::Etaz, P::JakJe, Z::ZAL_DR},
    {"ZAL_DRUH", false, C::Etaz, P::JakJe, Z::ZAL_DRUH},
    {"ZAL_P", false, C::Etaz, P::JakJe, Z::ZAL_P},
    {"ZAL_DR_P", false, C::Etaz, P::JakJe, Z::ZAL_DR_P},
    {"POSKOZ_D", false, C::Drevina, P::JakJe, Z::POSKOZ_D},
    {"POSKOZ_R", false, C::Drevina, P::JakJe, Z::POSKOZ_R},
};

/// The rule of a column name (upper case); nil for a column that is not imported.
const TPravidlo *PravidloSloupce(const QString &Sloupec)
{
    // The map is built at the first call and then shared by every lookup. It holds addresses
    // inside Pravidla, which stay valid because the table has static storage.
    static const QHash<QString, const TPravidlo *> podleJmena = [] {
        QHash<QString, const TPravidlo *> mapa;
        for (const TPravidlo &pravidlo : Pravidla)
            mapa.insert(QString::fromLatin1(pravidlo.Sloupec), &pravidlo);
        return mapa;
    }();
    // A name without an entry gives the default value of the pointer type, a null pointer, which
    // Rozvrhni takes as "leave the column out".
    return podleJmena.value(Sloupec);
}

/// A plain decimal number ("12", "-0.25", "1.") read as the lenient reader
/// reads it (both round correctly), without its locale's parsing, which the
/// many area columns of a file would pay for each value; nullopt for any
/// other form.
std::optional<double> ProsteDesetinne(const QString &Text)
{
    // Bounds the stack buffer; a longer text is not cut but refused, so DesetinneCislo passes it
    // whole to the lenient reader.
    constexpr qsizetype Nejdelsi = 40;
    const qsizetype delka = Text.size();
    if (delka == 0 || delka > Nejdelsi)
        return std::nullopt;
    std::array<char, Nejdelsi> znaky{};
    bool tecka = false;
    for (qsizetype i = 0; i < delka; ++i) {
        const char16_t znak = Text[i].unicode();
        // True where the first digit has to stand: at the start, or just after a leading minus. A
        // point is refused there, so ".5" and "-.5" go to the lenient reader, while "1." and
        // "-0.25" are taken here. A second point, a comma or an exponent also ends the fast path.
        const bool prvni = i == 0 || (i == 1 && znaky[0] == '-');
        if (znak == u'.' && !tecka && !prvni)
            tecka = true;
        else if (!(znak >= u'0' && znak <= u'9') && !(znak == u'-' && i == 0))
            return std::nullopt;
        // The narrowing loses nothing, as just digits, a point or a leading minus get this far. It
        // also supplies the znaky[0] that the next round looks at for the minus.
        znaky[size_t(i)] = char(znak);
    }
    double cislo = 0;
    const char *konec = znaky.data() + delka;
    // The whole text must be consumed. A lone "-" passes the loop above but has no digits, so it
    // fails here and yields nullopt.
    const auto [dosud, chyba] = std::from_chars(znaky.data(), konec, cislo);
    if (chyba != std::errc() || dosud != konec)
        return std::nullopt;
    return cislo;
}

// Tries the strict form first and falls back for everything else: "12.5" is read by
// ProsteDesetinne, while "12,5" is refused there because of the comma and goes to
// StrToFloatOrZero.
double DesetinneCislo(const QString &Hodnota)
{
    const QString text = BezMezerNeboNula(Hodnota);
    if (const std::optional<double> cislo = ProsteDesetinne(text))
        return *cislo;
    return StrToFloatOrZero(text);
}

// The text form of a conversion, used by the special rules, which set properties from text, and by
// PrevedHodnotu for the conversions that give no number. Its numeric branches must agree with
// PrevedHodnotu and TextHodnoty, or a column would get a different value depending on its route.
QString Preved(TPrevod Prevod, const QString &Hodnota)
{
    switch (Prevod) {
    case P::JakJe:
        return Hodnota;
    case P::Z852:
        return Latin2NaCp1250(Hodnota.toLatin1());
    case P::VolneCislo:
        return QString::number(TextNaCislo(BezMezerNeboNula(Hodnota)));
    case P::Cislo:
        return QString::number(CisloBezMezer(Hodnota));
    case P::Cislice:
        return QString::number(TextNaCislo(Hodnota));
    case P::Desetinne:
        // Seventeen significant digits are enough for any double to read back to the same value;
        // the default of six would turn 1234.5678 into 1234.57.
        return QString::number(DesetinneCislo(Hodnota), 'g', 17);
    case P::BezMezer:
        return BezMezer(Hodnota);
    }
    return Hodnota;
}

/// A property of a column's target, found by name once for each class the
/// column meets.
class TVlastnostCile
{
public:
    explicit TVlastnostCile(const char *Jmeno) : mJmeno(QString::fromLatin1(Jmeno)) {}

    [[nodiscard]] const QString &Jmeno() const { return mJmeno; }

    /// The property of the element's class; nil when the class lacks it.
    [[nodiscard]] const TPropInfo *Pro(const TElement &Prvek)
    {
        // A cache of one entry, keyed by the address of the class object. A class without the
        // property is remembered too, as a null mInfo, so the search by name is not repeated for
        // each line. The saving depends on successive lines meeting the same class.
        const TElementClass &trida = Prvek.ClassType();
        if (&trida != mTrida) {
            mTrida = &trida;
            const int index = trida.IndexOfProperty(mJmeno);
            mInfo = index < 0 ? nullptr : &trida.Property(index);
        }
        return mInfo;
    }

private:
    QString mJmeno;
    const TElementClass *mTrida = nullptr;
    const TPropInfo *mInfo = nullptr;
};

/// A column of the file's header that has a rule.
struct TSloupecImportu
{
    // The index in the complete header, columns without a rule included, because HodnotaNaPozici
    // is asked by that index.
    int Pozice;
    const TPravidlo *Pravidlo;
    // The column's name as the table has it, used in error messages and as a property name by some
    // special rules. Vlastnost can look for a different name: column OLH fills OLH_98n.
    QString Jmeno;
    TVlastnostCile Vlastnost;
};

/// A converted value: a number where the rule gives one, else its text.
using THodnotaImportu = std::variant<qint32, double, QString>;

// Keeps numbers as numbers, so that NastavHodnotu can write them without formatting and parsing
// them for each cell. The conversions whose result is text go through Preved.
THodnotaImportu PrevedHodnotu(TPrevod Prevod, const QString &Hodnota)
{
    switch (Prevod) {
    case P::VolneCislo:
        return qint32(TextNaCislo(BezMezerNeboNula(Hodnota)));
    case P::Cislo:
        return CisloBezMezer(Hodnota);
    case P::Cislice:
        return qint32(TextNaCislo(Hodnota));
    case P::Desetinne:
        return DesetinneCislo(Hodnota);
    default:
        return Preved(Prevod, Hodnota);
    }
}

// Formats a number just as Preved does, so a value that has to take the text route arrives in the
// same form as one converted to text at once.
QString TextHodnoty(const THodnotaImportu &Hodnota)
{
    if (const auto *cislo = std::get_if<qint32>(&Hodnota))
        return QString::number(*cislo);
    if (const auto *cislo = std::get_if<double>(&Hodnota))
        return QString::number(*cislo, 'g', 17);
    return std::get<QString>(Hodnota);
}

/// Sets the property as its text form would set it. A number goes to an
/// integer or float property as it is: its text would read back to the
/// same value (a whole number only for an integer property).
void NastavHodnotu(TElement &Prvek, const TPropInfo &Vlastnost, const THodnotaImportu &Hodnota)
{
    const auto *cele = std::get_if<qint32>(&Hodnota);
    const auto *desetinne = std::get_if<double>(&Hodnota);
    // A float property takes either kind of number, an integer property just a qint32. A double
    // meant for an integer property, such as 2.5, goes by text, so SetPropFromString decides what
    // becomes of it.
    const bool ciselne = Vlastnost.Kind == TTypeKind::tkFloat ? cele || desetinne
                                                              : Vlastnost.Kind == TTypeKind::tkInteger && cele;
    // A property without a writer takes the text route as well, since WriteOrd and WriteFloat
    // would have nothing to call.
    if (!ciselne || !Vlastnost.HasWrite()) {
        SetPropFromString(&Prvek, &Vlastnost, TextHodnoty(Hodnota));
        return;
    }
    // The direct write below does not pass through SetPropFromString, so the access check is made
    // here. It stands outside the try block: a refusal reaches the caller and is not turned into a
    // message.
    CheckUntrustedAccess(Prvek, Vlastnost, true);
    // A setter that fails costs one property: the failure is shown and the import goes on. The
    // handler for EUntrustedUse must stay first, because handlers are tried in order and the
    // general one could otherwise swallow the refusal.
    try {
        if (Vlastnost.Kind == TTypeKind::tkInteger)
            Vlastnost.WriteOrd(Prvek, *cele);
        else
            Vlastnost.WriteFloat(Prvek, cele ? double(*cele) : *desetinne);
    } catch (const EUntrustedUse &) {
        throw;
    } catch (const std::exception &) {
        // As a text that fails to fill its property is told.
        platform::ui::interaction().message(QStringLiteral("Error filling property ") + Vlastnost.Name
                                            + QStringLiteral(" by string ") + TextHodnoty(Hodnota));
    }
}

// Execute runs one pass over one line, and Nastavuj tells which. The key pass moves the tree's
// cursors, Cil later finds the value pass's targets through them, and Proved or ProvedZvlastni
// writes each column. Between the two passes of a line the object itself carries mPreskocitRadek,
// so the key pass has to come first.
class TImportStandardu final : public TImportStandardPP_FST
{
public:
    void Execute() override
    {
        if (!mLHC || !mInput)
            return;
        // The key pass opens a new line and clears the skip mark. The value pass obeys a mark set
        // by the key pass of the same line; without this its values would land in the elements an
        // earlier line had selected.
        if (Nastavuj())
            mPreskocitRadek = false;
        else if (mPreskocitRadek)
            return;
        // Targets found for an earlier line are dropped, since the key columns may have moved the
        // cursors since. A pointer kept here would send this line's values to the previous line's
        // stand or species.
        mCile.fill(nullptr);
        Rozvrhni();
        // Header order matters in the key pass, as each designation is placed under the current
        // element of the level above. A DIL column standing before ODD would be placed under the
        // compartment still current from the line before.
        for (TSloupecImportu &sloupec : Nastavuj() ? mKlicove : mHodnotove) {
            // The ODD rule can set the mark in the middle of the pass; the designations after it
            // must not select or create anything then.
            if (mPreskocitRadek)
                break;
            // A conversion error is thrown again with file, line and column added, and ends the
            // import of this line. Elements the line has already created or filled stay as they
            // are. Other exceptions pass through without this context.
            try {
                Proved(sloupec, mInput->HodnotaNaPozici(sloupec.Pozice));
            } catch (const EPrevodStandardu &chyba) {
                // Column name and error text go in by one call of arg, which replaces both places
                // at once, so a percent sign with a digit inside them is not mistaken for a place
                // to fill.
                throw EPrevodStandardu(QStringLiteral("%1, řádek %2, sloupec %3: %4")
                                           .arg(JmenoTextFile())
                                           .arg(mInput->CisloNactenehoRadku())
                                           .arg(sloupec.Jmeno, QString::fromUtf8(chyba.what())));
            }
        }
    }

private:
    /// The columns of the input's header with a rule, in header order, for
    /// each pass; laid out once for each input.
    void Rozvrhni()
    {
        // The layout holds positions in one particular header, so the flag must be cleared
        // whenever mInput is exchanged; otherwise values would be taken from the old file's
        // positions.
        if (mVstupRozvrzen)
            return;
        mVstupRozvrzen = true;
        TStringListElement &nosic = mInput->NosicHlavicka();
        mKlicove.clear();
        mHodnotove.clear();
        // The index counts every header column. With a header of ODD, an unknown column and DIL,
        // the entries get positions 0 and 2. A column named twice gives two entries, applied one
        // after the other.
        for (int i = 0; i < nosic.GetCount(); ++i) {
            if (const TPravidlo *pravidlo = PravidloSloupce(nosic.GetItemName(i)))
                (pravidlo->Klicove ? mKlicove : mHodnotove)
                    .push_back({i, pravidlo, QString::fromLatin1(pravidlo->Sloupec),
                                TVlastnostCile(pravidlo->Vlastnost ? pravidlo->Vlastnost : pravidlo->Sloupec)});
        }
    }

    // The comparison is exact, so the file name has to come in upper case with its extension.
    [[nodiscard]] bool ZeSouboru(const char *Jmeno) const { return JmenoTextFile() == QLatin1String(Jmeno); }
    [[nodiscard]] QString OddelovacHodnot() const { return QString(Oddelovac()); }

    /// The target of the value pass, made when missing, found once a line.
    TElement *Cil(TCil Cil)
    {
        // A reference to the slot, so the assignments below also fill the cache. The index is the
        // enum's value: mCile needs as many slots as TCil has members, eight now. A null result is
        // not remembered and is looked for again by the next column.
        TElement *&cil = mCile[size_t(Cil)];
        if (cil)
            return cil;
        switch (Cil) {
        case C::LHC:
            cil = mLHC;
            break;
        case C::JinyPozemek:
            cil = mLHC->AktualniJinyPozemekVzdy();
            break;
        case C::Porost:
            cil = mLHC->AktualniPorostVzdy();
            break;
        case C::PodleSouboru:
            // The same column belongs to a different element in each file: KU_KOD goes to the plot
            // from JP.FST, to the bare land from BZL.FST and to the group from PP.FST or PSK.FST.
            // From another file the target is null and the value is dropped after conversion. The
            // method is called through this because the parameter hides its name.
            cil = ZeSouboru("JP.FST") ? this->Cil(C::JinyPozemek)
                : ZeSouboru("BZL.FST") ? this->Cil(C::Bezlesi)
                : ZeSouboru("PP.FST") || ZeSouboru("PSK.FST") ? this->Cil(C::Skupina)
                                                               : nullptr;
            break;
        case C::Skupina:
            cil = mLHC->AktualniPorostniSkupinaVzdy();
            break;
        case C::Bezlesi:
            cil = mLHC->AktualniBezlesiVzdy();
            break;
        case C::Etaz:
            cil = mLHC->AktualniEtazVzdy();
            break;
        case C::Drevina:
            // Species columns only for a line that named a species.
            if (auto *etaz = static_cast<TEtaz *>(this->Cil(C::Etaz)))
                cil = etaz->DrevinaMN()->AktualniPrvek();
            break;
        }
        return cil;
    }

    // A null element is passed over silently, so callers can hand in a cursor's element without
    // testing it.
    static void Nastav(TElement *Prvek, const char *Vlastnost, const QString &Hodnota)
    {
        if (Prvek)
            Prvek->SetPropertyAsString(QString::fromLatin1(Vlastnost), Hodnota);
    }

    /// The column's own property, set from text.
    static void Nastav(TElement *Prvek, TSloupecImportu &Sloupec, const QString &Hodnota)
    {
        if (const TPropInfo *vlastnost = Prvek ? Sloupec.Vlastnost.Pro(*Prvek) : nullptr)
            SetPropFromString(Prvek, vlastnost, Hodnota);
    }

    void Proved(TSloupecImportu &Sloupec, const QString &Hodnota)
    {
        const TPravidlo &pravidlo = *Sloupec.Pravidlo;
        if (pravidlo.Zvlastni != Z::Zadne) {
            ProvedZvlastni(Sloupec, Hodnota);
            return;
        }
        // The value is converted, and a bad integer told, even where the
        // target lacks the property.
        const THodnotaImportu hodnota = PrevedHodnotu(pravidlo.Prevod, Hodnota);
        // The target is asked for after the conversion, because asking can create missing
        // elements; a value that fails to convert then leaves no new element behind.
        TElement *cil = Cil(pravidlo.Cil);
        if (const TPropInfo *vlastnost = cil ? Sloupec.Vlastnost.Pro(*cil) : nullptr)
            NastavHodnotu(*cil, *vlastnost, hodnota);
    }

    void ProvedZvlastni(TSloupecImportu &Sloupec, const QString &Hodnota)
    {
        const TPravidlo &Pravidlo = *Sloupec.Pravidlo;
        const QString &sloupec = Sloupec.Jmeno;
        switch (Pravidlo.Zvlastni) {
        case Z::Zadne:
            break;
        case Z::LHC_KOD:
            Nastav(mLHC, "LHC_KOD", Preved(P::VolneCislo, Hodnota));
            // The origin of the data is recorded along with the unit's code, so a file without an
            // LHC_KOD column leaves PUVOD_DAT as it was.
            Nastav(mLHC, "PUVOD_DAT", PUVOD_DAT_PP());
            break;
        case Z::ODD:
            NastavOddeleni(CisloBezMezer(Hodnota));
            break;
        // The designation serves both as the element's name, by which later lines find it again,
        // and as its DIL property. Selecting it also moves the cursor under which the line's POR
        // is then placed.
        case Z::DIL: {
            TDilecMN *dilce = mLHC->AktualniOddeleniVzdy()->DilecMN();
            dilce->SetNovyNeboAktualniPrvek(Hodnota);
            Nastav(dilce->AktualniPrvek(), Sloupec, Hodnota);
            break;
        }
        case Z::JP: {
            TPorost *porost = mLHC->AktualniPorostVzdy();
            // A plot hangs under a stand, and the stand under a part, even where the line names
            // neither. Empty designations get "-" so that these levels are not left without a
            // mark; existing ones are kept.
            if (porost->POR().isEmpty())
                porost->SetPOR(QStringLiteral("-"));
            if (TDilec *dilec = porost->OwnerDilec(); dilec && dilec->DIL().isEmpty())
                dilec->SetDIL(QStringLiteral("-"));
            // Converted before the element is added, so a bad number throws without leaving an
            // empty plot. The name keeps the text as read while the property gets the number: " 7"
            // names the plot " 7" and sets 7.
            const qint32 cislo = CisloBezMezer(Hodnota);
            porost->JinyPozemekMN()->SetNovyPrvekVzdy(Hodnota);
            Nastav(porost->JinyPozemekMN()->AktualniPrvek(), Sloupec, QString::number(cislo));
            break;
        }
        case Z::POR: {
            TPorostMN *porosty = mLHC->AktualniDilecVzdy()->PorostMN();
            porosty->SetNovyNeboAktualniPrvek(Hodnota);
            Nastav(porosty->AktualniPrvek(), Sloupec, Hodnota);
            break;
        }
        case Z::PSK: {
            // The adjusted designation is used for the lookup and for the property alike. With the
            // raw text in one of them, a later line of the same group would not match the name
            // stored here.
            const QString psk = UpravOznaceniPSK(Hodnota);
            TPorostniSkupinaMN *skupiny = mLHC->AktualniPorostVzdy()->PorostniSkupinaMN();
            skupiny->SetNovyNeboAktualniPrvek(psk);
            Nastav(skupiny->AktualniPrvek(), Sloupec, psk);
            break;
        }
        case Z::BZL: {
            // As with JP, the number is checked before a new element is added, and each line with
            // this column adds one.
            const qint32 cislo = CisloBezMezer(Hodnota);
            TBezlesiMN *bezlesi = mLHC->AktualniPorostVzdy()->BezlesiMN();
            bezlesi->SetNovyPrvekVzdy(Hodnota);
            Nastav(bezlesi->AktualniPrvek(), Sloupec, QString::number(cislo));
            break;
        }
        case Z::ETAZ: {
            TEtazMN *etaze = mLHC->AktualniPorostniSkupinaVzdy()->EtazMN();
            etaze->SetNovyNeboAktualniPrvek(Hodnota);
            Nastav(etaze->AktualniPrvek(), Sloupec, Hodnota);
            break;
        }
        case Z::DR_ZKR: {
            TDrevinaMN *dreviny = mLHC->AktualniEtazVzdy()->DrevinaMN();
            // A line without a species clears the cursor, so Cil gives null for C::Drevina and the
            // species columns of the line are dropped. Otherwise they would overwrite the species
            // read before in the same storey.
            if (Hodnota.isEmpty()) {
                dreviny->SetAktualniPrvek(nullptr);
                break;
            }
            // Each line adds its own species element, so a species listed twice in a storey gives
            // two elements, unlike a storey, which is taken up again by name.
            dreviny->SetNovyPrvekVzdy(Hodnota);
            Nastav(dreviny->AktualniPrvek(), Sloupec, Hodnota);
            break;
        }
        case Z::DRUH_POZ:
            if (ZeSouboru("JP.FST"))
                Nastav(Cil(C::JinyPozemek), Sloupec, Hodnota);
            break;
        case Z::MAJ_KOD:
        case Z::MAJ_DRUH:
            // Owner columns count from the stand files and BZL.FST, and from JP.FST just when the
            // unit's DruhZdroje is 3. Elsewhere the value is not even converted, so a malformed
            // MAJ_DRUH raises no error there.
            if (ZeSouboru("PP.FST") || ZeSouboru("PSK.FST") || ZeSouboru("BZL.FST")
                || (ZeSouboru("JP.FST") && mLHC->DruhZdroje() == 3))
                Nastav(Cil(C::Porost), Sloupec,
                       Pravidlo.Zvlastni == Z::MAJ_KOD ? BezMezerNeboNula(Hodnota) : Preved(P::Cislo, Hodnota));
            break;
        case Z::KATEGORIE:
        case Z::ORG_UROVEN: {
            auto *porost = static_cast<TPorost *>(Cil(C::Porost));
            TLesniMnozina *mnozina = Pravidlo.Zvlastni == Z::KATEGORIE ? static_cast<TLesniMnozina *>(porost->Kategorie1MN())
                                                                       : porost->Org_UrovenMN();
            // The list is split twice by the same separator: first into the names of the elements,
            // then into the property called like the column. The names come first so that the
            // elements exist when their values are handed out.
            mnozina->RozdelJmenaDoPrvku(Hodnota, OddelovacHodnot());
            mnozina->RozdelDoPrvku(sloupec, Hodnota, OddelovacHodnot());
            break;
        }
        case Z::POR_TEXT: {
            // The first line of a stand gives its text.
            QStringList &text = static_cast<TPorost *>(Cil(C::Porost))->POR_TEXT();
            // An empty value does not use up the chance: for one stand, lines with "", "A" and "B"
            // leave "A".
            if (text.isEmpty() && !Hodnota.isEmpty())
                text.append(Preved(P::Z852, Hodnota));
            break;
        }
        case Z::ETAZ_TEXT: {
            TElement *skupina = Cil(C::Skupina);
            // The storey's text is appended to what the group already holds: "A" followed by "B"
            // becomes "A ETÁŽ: B". PSK_TEXT itself is a plain column that replaces the text, so it
            // has to precede ETAZ_TEXT in the header.
            Nastav(skupina, "PSK_TEXT", skupina->GetPropertyAsString(QStringLiteral("PSK_TEXT")) + QStringLiteral(" ETÁŽ: ")
                                            + Preved(P::Z852, Hodnota));
            break;
        }
        case Z::ZAL_DR:
        case Z::ZAL_DRUH:
        case Z::ZAL_P:
        case Z::ZAL_DR_P:
            Zalesneni(Pravidlo.Zvlastni, *static_cast<TEtaz *>(Cil(C::Etaz)), Hodnota);
            break;
        case Z::POSKOZ_D:
        case Z::POSKOZ_R:
            Poskozeni(Pravidlo.Zvlastni, static_cast<TDrevina *>(Cil(C::Drevina)), Hodnota);
            break;
        }
    }

    // Makes the numbered compartment current and writes its number. When NevytvaretNoveOddeleni
    // holds, nothing is selected or created: the compartment already current receives the number,
    // and if there is none the line is skipped with a message.
    void NastavOddeleni(qint32 Cislo)
    {
        TOddeleniMN &oddeleni = *mLHC->OddeleniMN();
        // The name is built from the parsed number, not from the file's text, so different
        // spellings of one number lead to the same compartment.
        const QString jmeno = QString::number(Cislo);
        // A compartment of that number that is not current is taken up again.
        if (!NevytvaretNoveOddeleni() && oddeleni.JmenoAktualnihoPrvku() != jmeno)
            oddeleni.SetNovyNeboAktualniPrvek(jmeno);
        TOddeleni *aktualni = mLHC->AktualniOddeleni();
        if (!aktualni) {
            platform::ui::interaction().message(
                QStringLiteral("%1, řádek %2: oddělení %3 nemá kam načíst, řádek vynechávám.")
                    .arg(JmenoTextFile())
                    .arg(mInput->CisloNactenehoRadku())
                    .arg(Cislo));
            // Ends the key pass in Execute's loop and makes the value pass return at once; the
            // next line's key pass clears it.
            mPreskocitRadek = true;
            return;
        }
        aktualni->SetODD(Cislo);
    }

    void Zalesneni(TZvlastni Sloupec, TEtaz &Etaz, const QString &Hodnota)
    {
        TZalesneniMN &zal = *Etaz.ZalesneniMN();
        // The rows as they stand before this column is applied; the ZAL_DRUH branch uses them to
        // tell whether ZAL_DR has been read yet.
        const QList<TZalesneni *> radky = PrvkyMnoziny<TZalesneni>(zal);
        switch (Sloupec) {
        case Z::ZAL_DR: {
            if (Hodnota.isEmpty())
                return;
            zal.RozdelJmenaDoPrvku(Hodnota, OddelovacHodnot());
            zal.RozdelDoPrvku(QStringLiteral("ZAL_DR"), Hodnota, OddelovacHodnot());
            // Read again, as splitting the names may have added rows that the list taken above
            // does not hold.
            const QList<TZalesneni *> nove = PrvkyMnoziny<TZalesneni>(zal);
            if (nove.isEmpty())
                return;
            // One kind is given to all rows: that of the first row or, when it is blank, the one
            // kept on the storey. This lets ZAL_DRUH precede ZAL_DR in the header: its value waits
            // on the storey and is copied to the rows here.
            const QString prvniDruh = nove.front()->GetPropertyAsString(QStringLiteral("ZAL_DRUH")).trimmed();
            zal.NastavPropertuVsem(QStringLiteral("ZAL_DRUH"), prvniDruh.isEmpty()
                                                                    ? Etaz.GetPropertyAsString(QStringLiteral("ZAL_DRUH"))
                                                                    : prvniDruh);
            return;
        }
        case Z::ZAL_DRUH:
            if (Hodnota.isEmpty())
                return;
            // Without rows the kind is parked on the storey for the ZAL_DR branch to pick up; with
            // rows it is split among them directly.
            if (radky.isEmpty())
                Etaz.SetPropertyAsString(QStringLiteral("ZAL_DRUH"), Hodnota);
            else
                zal.RozdelDoPrvku(QStringLiteral("ZAL_DRUH"), Hodnota, OddelovacHodnot());
            return;
        case Z::ZAL_P:
            // Areas up to 0.001 count as none and are not split. A single "0" still reaches the
            // spreading below when there are several rows, and sets their total to zero.
            if (DesetinneCislo(Hodnota) > 0.001)
                zal.RozdelDoPrvku(QStringLiteral("ZAL_P"), Hodnota, OddelovacHodnot());
            // One total area for several lines is spread by their shares.
            if (!Hodnota.isEmpty() && !Hodnota.contains(OddelovacHodnot()) && PrvkyMnoziny<TZalesneni>(zal).size() > 1)
                SetPlochaZalesneni(zal, DesetinneCislo(Hodnota));
            return;
        case Z::ZAL_DR_P:
            // An empty or zero share leaves the rows and their areas untouched.
            if (BezMezerNeboNula(Hodnota) == u'0')
                return;
            zal.RozdelDoPrvku(QStringLiteral("ZAL_DR_P"), BezMezer(Hodnota), OddelovacHodnot());
            // The total is read and set again so that it is divided by the shares just written.
            // This is what makes a ZAL_P that came earlier in the header follow the new shares.
            SetPlochaZalesneni(zal, PlochaZalesneni(zal));
            return;
        default:
            return;
        }
    }

    void Poskozeni(TZvlastni Sloupec, TDrevina *Drevina, const QString &Hodnota)
    {
        // Drevina is null when the line named no species; its damage columns are then passed over.
        if (Hodnota.isEmpty() || !Drevina)
            return;
        TPoskozeniMN &poskozeni = *Drevina->PoskozeniMN();
        // POSKOZ_D names the damage entries and fills their kind. POSKOZ_R brings no names of its
        // own, so it should come later in the header.
        if (Sloupec == Z::POSKOZ_D) {
            poskozeni.RozdelJmenaDoPrvku(Hodnota, OddelovacHodnot());
            poskozeni.RozdelDoPrvku(QStringLiteral("POSKOZ_D"), Hodnota, OddelovacHodnot());
            return;
        }
        // The column fills a property of another name, POSKOZ_R10. A value it refuses is reported
        // and the line goes on, whereas a failure in POSKOZ_D leaves this method as an exception.
        try {
            poskozeni.RozdelDoPrvku(QStringLiteral("POSKOZ_R10"), Hodnota, OddelovacHodnot());
        } catch (const std::exception &) {
            platform::ui::interaction().message(QStringLiteral("Chyba při načítání POSKOZ_R10.=\"%1\"").arg(Hodnota));
        }
    }

    /// The targets of the value pass found for the line, by TCil.
    std::array<TElement *, 8> mCile{};
    // Filled by Rozvrhni in header order. Execute takes the entries by reference, so the property
    // cache in each one lasts from line to line.
    std::vector<TSloupecImportu> mKlicove, mHodnotove;
    /// The line's compartment could not be found: the rest of it is skipped.
    bool mPreskocitRadek = false;
};

} // namespace

// The importer's class is local to this source, so callers work through the base class. Each call
// gives a separate object with its own column layout and skip mark, owned by the caller.
std::unique_ptr<TImportStandardPP_FST> VytvorImportStandardu()
{
    return std::make_unique<TImportStandardu>();
}
