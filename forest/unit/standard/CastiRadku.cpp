// The columns of each line part: name, text form and source property.

#include "forest/unit/standard/CastiRadku.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"
#include "platform/text/CodePage.h"

#include <span>

namespace {

// How the value of a column becomes bytes; Hodnota has one case for each form. The last four forms
// do not read a property of the element through the cached lookup, so ZVlastnosti must name them.
enum class TForma {
    Cislo,    ///< the integer in decimal digits
    Text,     ///< the text as it is stored (code page 1250)
    Text852,  ///< code page 852 with "@" and "&" blanked
    Plocha,   ///< fixed point, two decimals, precision 6
    Plocha8,  ///< the same with precision 8
    BezMezer, ///< the text without blanks
    Spojene,  ///< the non-blank values of a set joined by "&"
    PorText,  ///< the whole stand text as one line, in code page 852
    ZalDruh,  ///< ZAL_DRUH of the storey's current afforestation line
    ZalP,     ///< the total afforested area of the storey
};

/// The set a joined column is read from.
enum class TMnozina { Zadna, OrgUroven, Kategorie, Zalesneni, Poskozeni };

} // namespace

// Defined outside the unnamed namespace because the header declares it and TCastiRadku keeps
// pointers to it. The tables below therefore have to be constants that live as long as the
// program.
struct TSloupecCasti
{
    // In capitals, since it is compared with the header's names after they were turned to upper
    // case.
    const char *Jmeno;
    // For the form Spojene the property is one of the set's rows, not of the element.
    TForma Forma;
    /// The property; nil for the column's own name.
    const char *Vlastnost = nullptr;
    // Required for the form Spojene, which uses the set without testing it for nil.
    TMnozina Mnozina = TMnozina::Zadna;
};

namespace {

using TSloupec = TSloupecCasti;
using F = TForma;
using M = TMnozina;

// The order of the entries has no effect on the line, because each value goes to the slot its
// header name has. The same holds for the other tables, except that JP takes the first entries of
// JPCela.
constexpr TSloupec SloupceLHC[] = {
    {"LHC_KOD", F::Cislo},      {"LHC_NAZ", F::Text852},   {"LHP_OD", F::Text},         {"LHP_DO", F::Text},
    {"ETAT_TV", F::Cislo},      {"ETAT_TO", F::Cislo},     {"ETAT", F::Cislo},          {"ETAT_TVYB", F::Cislo},
    {"LHP_Z_OD", F::Text},      {"LHP_Z_DO", F::Text},     {"LHP_Z_ZORVAN", F::Text852}, {"LHP_ZORVAN", F::Text852},
    {"TEZ_PROC", F::Cislo},     {"NOR_PAS", F::Cislo},     {"LHC_PN_PRO", F::Cislo},    {"LHC_IND", F::Cislo},
    {"LHC_MAX", F::Cislo},      {"LHP_LIC", F::Text},      {"LHP_Z_LIC", F::Text},      {"MVYCH_DO40", F::Plocha8},
};
constexpr TSloupec SloupceODD[] = {{"ODD", F::Cislo}};
constexpr TSloupec SloupceDIL[] = {{"DIL", F::Text}};
constexpr TSloupec SloupcePOR[] = {
    {"POR", F::Text},
    {"SDR_POR", F::Text},
    {"MAJ_KOD", F::Text},
    {"MAJ_NAZ", F::Text852},
    {"MAJ_DRUH", F::Cislo},
    {"ORG_UROVEN", F::Spojene, nullptr, M::OrgUroven},
    {"KATEGORIE", F::Spojene, nullptr, M::Kategorie},
    {"KAT_SPEC", F::Cislo},
    {"PAS_OHR", F::Text},
    {"LES_OBL", F::BezMezer},
    {"ZVL_STATUT", F::Text},
    {"OLH_LIC", F::Text},
    {"OLH", F::Text, "OLH_XML"},
    {"POR_TEXT", F::PorText},
};
constexpr TSloupec SloupcePSK[] = {
    {"PSK", F::BezMezer},  {"PSK_P0", F::Plocha},  {"PSK_V", F::Plocha},       {"PSK_P", F::Plocha},
    {"KVAL_P", F::Cislo},  {"KAT_PAR_KOD", F::Cislo}, {"KU_KOD", F::Cislo},    {"KU_NAZ", F::Text852},
    {"LES_URAD", F::Cislo}, {"SLT", F::Text},      {"LT", F::Text},            {"TER_TYP", F::Text},
    {"PRIB_VZD", F::Cislo}, {"HOSP_ZP", F::Cislo}, {"DAN", F::Text},           {"PSK_TEXT", F::Text852},
};
// The four ZAL columns read the storey's afforestation lines and stay empty when there are none;
// the others are properties of the storey.
constexpr TSloupec SloupceETAZ[] = {
    {"ETAZ", F::Text},       {"ETAZ_PS", F::Plocha},  {"ETAZ_PP", F::Plocha},   {"HS", F::Cislo},
    {"OBMYTI", F::Cislo},    {"OBN_DOBA", F::Cislo},  {"POC_OBNOVY", F::Cislo}, {"PROC_HS", F::Cislo},
    {"MZD", F::Text, "MZDs"}, {"VEK", F::Cislo},      {"ZAKM", F::Cislo},       {"M_TEZ_PROC", F::Cislo},
    {"ODVOZ_TEZ", F::Text},  {"M_Z_ZASOBY", F::Cislo}, {"HOSP_TV", F::Text},    {"PRO_P", F::Plocha},
    {"PRO_NAL", F::Text},    {"PRO_POC", F::Cislo},   {"TV_P", F::Plocha},      {"TV_NAL", F::Text},
    {"TV_POC", F::Cislo},    {"TO_P", F::Plocha},     {"TO_NAL", F::Text},      {"TO_DUVOD", F::Text},
    {"TO_ZPUSOB", F::Text},  {"TVYB_P", F::Plocha},   {"TVYB_NAL", F::Text},    {"ZAL_DRUH", F::ZalDruh},
    {"ZAL_P", F::ZalP},      {"ZAL_DR", F::Spojene, nullptr, M::Zalesneni},
    {"ZAL_DR_P", F::Spojene, nullptr, M::Zalesneni},
};
// POSKOZ_D and POSKOZ_R join values of the same damage rows, the second from the property
// POSKOZ_R10.
constexpr TSloupec SloupceDREV[] = {
    {"DR_ZKR", F::Text},     {"DR_KOD", F::Cislo},    {"DR_PUVOD", F::Text},    {"ZAST", F::Cislo},
    {"VYSKA", F::Cislo},     {"TLOUSTKA", F::Cislo},  {"BON_A", F::Cislo},      {"BON_R", F::Cislo},
    {"GEN_KLAS", F::Text},   {"VYB_STR", F::Text},    {"DR_ZAS_TAB", F::Cislo, "ZAS_TAB_HA"},
    {"DR_ZAS_HA", F::Cislo}, {"DR_ZAS_CEL", F::Cislo}, {"DR_KVAL", F::Text},    {"IMISE", F::Text},
    {"HMOT", F::Plocha},     {"DR_TV", F::Cislo},     {"DR_TO", F::Cislo},      {"DR_TVYB", F::Cislo},
    {"POSKOZ_D", F::Spojene, nullptr, M::Poskozeni},
    {"POSKOZ_R", F::Spojene, "POSKOZ_R10", M::Poskozeni},
    {"PROC_SOUS", F::Cislo},
};
// KU_KOD, KU_NAZ, LES_URAD, KVAL_P and KAT_PAR_KOD are also columns of PSK, JP and OST. A header
// name has one slot whichever part fills it, so the part set or emptied last decides the value;
// empty the unused parts before setting the one that applies.
constexpr TSloupec SloupceBZL[] = {
    {"BZL", F::Cislo},      {"KU_KOD", F::Cislo},   {"KU_NAZ", F::Text852},  {"LES_URAD", F::Cislo},
    {"BZL_P0", F::Plocha},  {"BZL_V", F::Plocha},   {"BZL_P", F::Plocha},    {"KVAL_P", F::Cislo},
    {"KAT_PAR_KOD", F::Cislo}, {"BZL_VYUZ", F::Text852}, {"BZL_DRUH", F::Text852},
};
constexpr TSloupec SloupceJPCela[] = {
    {"JP", F::Cislo},       {"JP_PUPFL", F::Text},  {"KU_KOD", F::Cislo},    {"KU_NAZ", F::Text852},
    {"LES_URAD", F::Cislo}, {"JP_P0", F::Plocha},   {"JP_V", F::Plocha},     {"JP_P", F::Plocha},
    {"KVAL_P", F::Cislo},   {"KAT_PAR_KOD", F::Cislo},
    // JP.FST alone: the parcel files take the columns above.
    {"DRUH_POZ", F::Text},  {"JP_VYUZ", F::Text852}, {"JP_DRUH", F::Text852},
};
// Takes the first 10 of the 13 entries, up to KAT_PAR_KOD. A column added to or removed from that
// group needs this count changed too.
constexpr std::span<const TSloupec> SloupceJP{SloupceJPCela, 10};
constexpr TSloupec SloupceOST[] = {
    {"OST", F::Cislo},      {"KU_KOD", F::Cislo},   {"KU_NAZ", F::Text852},  {"LES_URAD", F::Cislo},
    {"OST_P0", F::Plocha},  {"OST_V", F::Plocha},   {"OST_P", F::Plocha},    {"KVAL_P", F::Cislo},
    {"KAT_PAR_KOD", F::Cislo}, {"DRUH_POZ", F::Text}, {"OST_VYUZ", F::Text852},
};
// CP_P0, PAR_P0 and PAR_V are written as integers, unlike the P0 and V columns of the other
// tables, which have two decimals.
constexpr TSloupec SloupceCP[] = {
    {"PAR_SKU_KN", F::Text852}, {"PAR_CIS", F::Text852}, {"PAR_POD", F::Text852}, {"PAR_DIL", F::Text852},
    {"CP_P0", F::Cislo},        {"CP_CAST", F::Text852}, {"PAR_P0", F::Cislo},    {"PAR_V", F::Cislo},
    {"DRUH_POZ", F::Text852},
};

std::span<const TSloupec> Sloupce(TCastRadku Cast)
{
    switch (Cast) {
    case TCastRadku::LHC: return SloupceLHC;
    case TCastRadku::ODD: return SloupceODD;
    case TCastRadku::DIL: return SloupceDIL;
    case TCastRadku::POR: return SloupcePOR;
    case TCastRadku::PSK: return SloupcePSK;
    case TCastRadku::ETAZ: return SloupceETAZ;
    case TCastRadku::DREV: return SloupceDREV;
    case TCastRadku::BZL: return SloupceBZL;
    case TCastRadku::JP: return SloupceJP;
    case TCastRadku::JPCela: return SloupceJPCela;
    case TCastRadku::OST: return SloupceOST;
    case TCastRadku::CP: return SloupceCP;
    // Pocet is the number of parts, not a part, and has no columns.
    case TCastRadku::Pocet: break;
    }
    return {};
}

// The casts are not checked: the element must be of the class that the column's part stands for,
// which the caller of Nastav ensures by passing a matching part and element.
TEntity *Mnozina(TMnozina Mnozina, TElement &Prvek)
{
    switch (Mnozina) {
    case M::OrgUroven: return static_cast<TLesniPrvek &>(Prvek).Org_UrovenMN();
    case M::Kategorie: return static_cast<TLesniPrvek &>(Prvek).Kategorie1MN();
    case M::Zalesneni: return static_cast<TEtaz &>(Prvek).ZalesneniMN();
    case M::Poskozeni: return static_cast<TDrevina &>(Prvek).PoskozeniMN();
    case M::Zadna: break;
    }
    return nullptr;
}

QByteArray Text1250(const QString &Text)
{
    return platform::text::encode(1250, Text);
}

/// The property of a simple column as its kind gives it; an invalid value
/// for a property the class lacks.
QVariant Vlastnost(TElement &Prvek, const TPropInfo *Info)
{
    // The invalid value converts to an empty text and to 0.0. A column whose property is lacking
    // is thus empty as a number or text, but zero in the fixed-point forms.
    return Info ? HodnotaVlastnosti(Prvek, *Info) : QVariant();
}

QByteArray Cislo(const QVariant &Hodnota)
{
    // The type of the value decides: a double is rounded, 12.5 to 13, and a text is read as an
    // integer, with 0 if it is not one. Any other type, the invalid value included, gives an empty
    // column.
    switch (Hodnota.typeId()) {
    case QMetaType::LongLong: return QByteArray::number(Hodnota.toLongLong());
    case QMetaType::Double: return QByteArray::number(qRound64(Hodnota.toDouble()));
    case QMetaType::QString: return QByteArray::number(StrToIntOrZero(Hodnota.toString()));
    default: return {};
    }
}

QByteArray Hodnota(const TSloupec &Sloupec, TElement &Prvek, const TPropInfo *Info)
{
    // Used by the forms that ask a set for a property by name; the simple forms use Info, which
    // the caller has already looked up.
    const QString vlastnost = QString::fromLatin1(Sloupec.Vlastnost ? Sloupec.Vlastnost : Sloupec.Jmeno);
    switch (Sloupec.Forma) {
    case F::Cislo: return Cislo(Vlastnost(Prvek, Info));
    case F::Text: return Text1250(Vlastnost(Prvek, Info).toString());
    case F::Text852: return Cp1250NaLatin2ProFST(Vlastnost(Prvek, Info).toString());
    case F::Plocha: return PlochaProStandard(Vlastnost(Prvek, Info).toDouble());
    case F::Plocha8: return PlochaProStandard(Vlastnost(Prvek, Info).toDouble(), 8);
    case F::BezMezer: return Text1250(BezMezer(Vlastnost(Prvek, Info).toString()));
    case F::Spojene:
        return Text1250(static_cast<TLesniMnozina *>(Mnozina(Sloupec.Mnozina, Prvek))
                            ->SpojHodnotyProperty(vlastnost, QStringLiteral("&")));
    case F::PorText:
        // The lines of the text are joined by a blank, because a line break inside a value would
        // split the record.
        return Cp1250NaLatin2ProFST(static_cast<TPorost &>(Prvek).POR_TEXT().join(u' '));
    case F::ZalDruh: {
        // Depends on which afforestation line is current in the set, so moving the set's position
        // changes the column.
        TElement *radek = static_cast<TEtaz &>(Prvek).ZalesneniMN()->AktualniPrvek();
        return radek && radek->HasProperty(vlastnost) ? Text1250(radek->GetPropertyAsString(vlastnost)) : QByteArray();
    }
    case F::ZalP:
        return PlochaProStandard(static_cast<TEtaz &>(Prvek).ZalesneniMN()->SumaProperty(vlastnost));
    }
    return {};
}

/// Columns read from the afforestation lines: empty for a storey without any.
bool ZeZalesneni(const TSloupec &Sloupec)
{
    // Without this test ZAL_P would show a sum of zero for a storey with no afforestation lines
    // instead of an empty column.
    return Sloupec.Forma == F::ZalDruh || Sloupec.Forma == F::ZalP || Sloupec.Mnozina == M::Zalesneni;
}

/// Whether the column reads a property of the element itself.
bool ZVlastnosti(const TSloupec &Sloupec)
{
    // A form added to TForma counts as a property of the element unless it is listed here.
    switch (Sloupec.Forma) {
    case F::Spojene:
    case F::PorText:
    case F::ZalDruh:
    case F::ZalP:
        return false;
    default:
        return true;
    }
}

} // namespace

QByteArray PlochaProStandard(double Hodnota, int Presnost)
{
    return CisloNaTextSTeckou(Hodnota, TFloatFormat::ffFixed, Presnost, 2).toLatin1();
}

TCastiRadku::TCastiRadku(const QStringList &Sloupce)
{
    // The distinct header names; the index of a name is its slot. A repeated name shares the slot:
    // the header ODD, dil, odd gives the slots 0, 1, 0, so both positions show the same value.
    QStringList sloty;
    for (const QString &sloupec : Sloupce) {
        const QString jmeno = sloupec.toUpper();
        qsizetype slot = sloty.indexOf(jmeno);
        if (slot < 0) {
            slot = sloty.size();
            sloty.append(jmeno);
        }
        mPoradi.push_back(int(slot));
    }
    mHodnoty.resize(size_t(sloty.size()));
    // Each part keeps just those of its columns that the header names. A header name found in no
    // table has a slot that nothing fills, so its column is written empty.
    for (size_t cast = 0; cast < mCasti.size(); ++cast) {
        for (const TSloupec &sloupec : ::Sloupce(TCastRadku(cast))) {
            const qsizetype slot = sloty.indexOf(QString::fromLatin1(sloupec.Jmeno));
            if (slot >= 0)
                mCasti[cast].push_back({&sloupec, int(slot)});
        }
    }
}

void TCastiRadku::Nastav(TCastRadku Cast, TElement &Prvek)
{
    // The part is tested first, since the cast to a storey is valid for ETAZ alone.
    const bool bezZalesneni =
        Cast == TCastRadku::ETAZ && static_cast<TEtaz &>(Prvek).ZalesneniMN()->PocetPrvku() == 0;
    const TElementClass &trida = Prvek.ClassType();
    for (TPolozka &polozka : mCasti[size_t(Cast)]) {
        const TSloupec &sloupec = *polozka.Sloupec;
        // Classes are compared by address. An element of another class than the last one has its
        // property looked up again.
        if (ZVlastnosti(sloupec) && polozka.Trida != &trida) {
            // Resolved once per class: the elements of a level share it.
            const int index =
                trida.IndexOfProperty(QString::fromLatin1(sloupec.Vlastnost ? sloupec.Vlastnost : sloupec.Jmeno));
            polozka.Trida = &trida;
            // A nil for a lacking property is kept with the class, so the failed search is not
            // repeated for each element.
            polozka.Vlastnost = index < 0 ? nullptr : &trida.Property(index);
        }
        mHodnoty[size_t(polozka.Slot)] =
            bezZalesneni && ZeZalesneni(sloupec) ? QByteArray() : Hodnota(sloupec, Prvek, polozka.Vlastnost);
    }
}

void TCastiRadku::Vyprazdni(TCastRadku Cast)
{
    // Clears the values and leaves the slots and cached properties, so the part can be set again
    // later.
    for (const TPolozka &polozka : mCasti[size_t(Cast)])
        mHodnoty[size_t(polozka.Slot)].clear();
}

void TCastiRadku::Radek(QByteArray &Do) const
{
    // Empty values keep their separators, so a line has one "@" fewer than the header has columns:
    // 12, an empty value and A give 12@@A.
    for (size_t i = 0; i < mPoradi.size(); ++i) {
        if (i > 0)
            Do += '@';
        Do += mHodnoty[size_t(mPoradi[i])];
    }
    Do += "\r\n";
}
