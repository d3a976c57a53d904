/*
 * Describes the database tables column by column and moves values between their rows and the
 * properties of elements, in both directions. For writing, SloupceVkladani gives the column names
 * and PridejHodnoty the values, each converted by Hodnota according to the column's Prevod or
 * supplied by the caller. For reading, PrectiSloupce goes through the same list and sets the
 * properties named in Cte. The order of a list therefore ties names to values, and a changed entry
 * affects both directions.
 */
#include "forest/database/idc/SloupceIDC.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/text/CzechFormat.h"

#include <array>

namespace {

using P = TPrevodIDC;

// Runs from the outermost level inwards, and the key of a table is the first Klicu names: six end
// with POR, nine with DR_ZKR. Moving a name changes the key of the tables that reach it.
const std::array<const char *, 9> Klice{"LHC_KOD", "LHC_KOD_ID", "ODD", "ODD_ID", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR"};

// An entry gives the column, the property it is written from, the conversion and the property it
// is read into. A null last field makes reading pass the column over, and Zvlastni leaves the
// written value to the caller; ETAT_TC has both.
constexpr TSloupecIDC SloupceLHC[]{
    {"LHC_KOD", "LHC_KOD", P::Cele, "LHC_KOD"},
    {"LHC_KOD_ID", "LHC_KOD_ID", P::Cele, "LHC_KOD_ID"},
    {"LHP_OD", "LHP_OD", P::Datum, "LHP_OD"},
    {"LHP_DO", "LHP_DO", P::Datum, "LHP_DO"},
    {"LHC_NAZ", "LHC_NAZ", P::Text, "LHC_NAZ"},
    {"MAVEX_KOD", "MAVEX_KOD", P::Text, nullptr},
    {"ETAT_TO", "ETAT_TO", P::Cele, "ETAT_TO"},
    {"ETAT_TC", nullptr, P::Zvlastni, nullptr},
    {"NAHRANO", nullptr, P::Zvlastni, nullptr},
    {"PUVOD_DAT", "PUVOD_DAT", P::Text, nullptr},
};

constexpr TSloupecIDC SloupceMajetku[]{
    {"MAJ_KOD", nullptr, P::Zvlastni, nullptr},
    {"MAJ_DRUH", nullptr, P::Zvlastni, nullptr},
    {"MAJ_NAZ", nullptr, P::Zvlastni, nullptr},
};

// OR_UR1_KOD to OR_UR3_KOD and POR_TEXT name no property to read into, because
// TCteniIDC::NactiPorost takes them from the row itself. OLH is written from OLH_98 but read into
// OLH_98n: the two directions need not use the same property.
constexpr TSloupecIDC SloupcePorostu[]{
    {"MAJ_KOD", "MAJ_KOD", P::Text, "MAJ_KOD"},
    {"LES_OBL", "LES_OBL", P::Text, "LES_OBL"},
    {"PAS_OHR", "PAS_OHR", P::Text, "PAS_OHR"},
    {"OLH", "OLH_98", P::Text, "OLH_98n"},
    {"OR_UR1_KOD", nullptr, P::Zvlastni, nullptr},
    {"OR_UR2_KOD", nullptr, P::Zvlastni, nullptr},
    {"OR_UR3_KOD", nullptr, P::Zvlastni, nullptr},
    {"HIST_ROZD", "HIST_ROZD", P::Text, "HIST_ROZD"},
    {"SDR_POR", "SDR_POR", P::Text, nullptr},
    {"POR_TEXT", "POR_TEXT_1Radek", P::Text, nullptr},
    {"HIST_LHC", "HIST_LHC", P::Cele, "HIST_LHC"},
    {"HIST_LHPOD", "HIST_LHPOD", P::Datum, "HIST_LHPOD"},
    {"KATEG_ST", "KATEG_ST", P::Text, "KATEG_ST"},
    {"DRUH_UZIV_ST", "DRUH_UZIV_ST", P::Cele, "DRUH_UZIV_ST"},
    {"TER_SK_POR_ST", "TER_SK_POR_ST", P::Text, "TER_SK_POR_ST"},
};

constexpr TSloupecIDC SloupcePrekryvu[]{
    {"KATEG_URC", nullptr, P::Zvlastni, nullptr},
    {"KATEGORIE", "KATEGORIE", P::Text, "KATEGORIE"},
};

constexpr TSloupecIDC SloupcePsVKu[]{
    {"KU_KOD", "KU_KOD", P::Cele, nullptr},
};

// Zvlastni concerns writing alone: the caller supplies TER_TYP on the way out, yet PrectiSloupce
// reads the column back into the property.
constexpr TSloupecIDC SloupceSkupiny[]{
    {"KVAL_P", "KVAL_P", P::CeleKladne, "KVAL_P"},
    {"LES_URAD", "LES_URAD", P::CeleKladne, "LES_URAD"},
    {"SLT", "SLT", P::Text, "SLT"},
    {"TER_TYP", nullptr, P::Zvlastni, "TER_TYP"},
    {"PSK_P0", "Plocha0", P::Setiny, "Plocha0"},
    {"PSK_V", "Vymera", P::Setiny, "Vymera"},
    {"PSK_P", "Plocha", P::Setiny, "PSK_P"},
    {"LT", "LT", P::Text, "LT"},
    {"PRIB_VZD", "PRIB_VZD", P::Cele, "PRIB_VZD"},
    {"PSK_TEXT", "PSK_TEXT", P::Text, "PSK_TEXT"},
};

constexpr TSloupecIDC SloupceEtaze[]{
    {"HOSP_TV", "HOSP_TV", P::Text, "HOSP_TV"},
    {"ETAZ_PS", "ETAZ_PS", P::Setiny, "ETAZ_PS"},
    {"ETAZ_PP", "ETAZ_PP", P::Setiny, "ETAZ_PP"},
    {"VEK", "VEK", P::Cele, "VEK"},
    {"ZAKM", "ZAKM", P::Cele, "ZAKM"},
    {"HS", "HS", P::Cele, "HS"},
    {"OBMYTI", "OBMYTI", P::Cele, "OBMYTI"},
    {"OBN_DOBA", "OBN_DOBA", P::Cele, "OBN_DOBA"},
    {"PRO_P", "PRO_P", P::Setiny, "PRO_P"},
    {"PRO_NAL", "PRO_NAL", P::TextOrez, "PRO_NAL"},
    {"PRO_POC", "PRO_POC", P::Cele, "PRO_POC"},
    {"TV_P", "TV_P", P::Setiny, "TV_P"},
    {"TV_NAL", "TV_NAL", P::TextOrez, "TV_NAL"},
    {"TV_POC", "TV_POC", P::Cele, "TV_POC"},
    {"TO_P", "TO_P", P::Setiny, "TO_P"},
    {"TO_DUVOD", "TO_DUVOD", P::CisloZTextu, "TO_DUVOD"},
    {"TO_NAL", "TO_NAL", P::TextOrez, "TO_NAL"},
    {"TVYB_P", "TVYB_P", P::Setiny, "TVYB_P"},
    {"TVYB_NAL", "TVYB_NAL", P::TextOrez, "TVYB_NAL"},
    {"ZP_TEZ_ST", "ZP_TEZ_ST", P::Cele, "ZP_TEZ_ST"},
    {"TER_TYP_ST", "TER_TYP_ST", P::Cele, "TER_TYP_ST"},
    {"NALEH_ST", "NALEH_ST", P::Cele, "NALEH_ST"},
};

// DR_ID is not read into a property; TCteniIDC sorts the rows by it instead.
constexpr TSloupecIDC SloupceDreviny[]{
    {"DR_ID", nullptr, P::Zvlastni, nullptr},
    {"DR_PUVOD", "DR_PUVOD", P::Text, "DR_PUVOD"},
    {"IMISE", "IMISE", P::Text, "IMISE"},
    {"GEN_KLAS", "GEN_KLAS", P::Text, "GEN_KLAS"},
    {"VYB_STR", "VYB_STRInt", P::Cele, "VYB_STR"},
    {"ZAST", "ZAST", P::Cele, "ZAST"},
    {"VYSKA", "VYSKA", P::Cele, "VYSKA"},
    {"TLOUSTKA", "TLOUSTKA", P::Cele, "TLOUSTKA"},
    {"BON_R", "BON_R", P::Cele, "BON_R"},
    {"BON_A", "BON_A", P::Cele, "BON_A"},
    {"DR_ZAS_HA", "DR_ZAS_HA", P::Cele, "DR_ZAS_HA"},
    {"DR_ZAS_CEL", "DR_ZAS_CEL", P::Cele, "DR_ZAS_CEL"},
    {"DR_KVAL", "DR_KVAL", P::Text, "DR_KVAL"},
    {"DR_TV", "DR_TV", P::Cele, "DR_TV"},
    {"DR_TO", "DR_TO", P::Cele, "DR_TO"},
    {"PODIL_TN", nullptr, P::Zvlastni, nullptr},
    {"OBJ_SOUSI", "OBJ_SOUS", P::Cele, nullptr},
    {"PROC_SOUSI", "PROC_SOUS", P::Cele, "PROC_SOUS"},
};

constexpr TSloupecIDC SloupcePoskozeni[]{
    {"DR_ID", nullptr, P::Zvlastni, nullptr},
    {"POSKOZ_D", nullptr, P::Zvlastni, "POSKOZ_D"},
    {"POSKOZ_R", "POSKOZ_R", P::Cele, "POSKOZ_R"},
    {"POSKOZ_ST", "POSKOZ_ST", P::Cele, "POSKOZ_ST"},
};

constexpr TSloupecIDC SloupceZalesneni[]{
    {"ZAL_ID", nullptr, P::Zvlastni, nullptr},
    {"ZAL_DR", "ZAL_DR", P::Text, "ZAL_DR"},
    {"ZAL_DRUH", "ZAL_DRUH", P::CisloZTextu, "ZAL_DRUH"},
    {"ZAL_P", "ZAL_P", P::Setiny, "ZAL_P"},
    {"ZAL_DR_P", "ZAL_DR_P", P::Cele, "ZAL_DR_P"},
};

constexpr TSloupecIDC SloupceBezlesi[]{
    {"BZL", "BZL", P::Cele, "BZL"},
    {"BZL_ID", nullptr, P::Zvlastni, nullptr},
    {"KVAL_P", "KVAL_P", P::Cele, "KVAL_P"},
    {"KU_KOD", "KU_KOD", P::Cele, "KU_KOD"},
    {"BZL_P0", "Plocha0", P::Setiny, "Plocha0"},
    {"BZL_V", "Vymera", P::Setiny, "Vymera"},
    {"BZL_P", "Plocha", P::Setiny, "Plocha"},
    {"BZL_DRUH", "BZL_DRUH", P::Text, "BZL_DRUH"},
    {"BZL_VYUZ", "BZL_VYUZ", P::Text, "BZL_VYUZ"},
};

constexpr TSloupecIDC SloupceJinehoPozemku[]{
    {"JP", "JP", P::Cele, "JP"},
    {"JP_ID", nullptr, P::Zvlastni, nullptr},
    {"KU_KOD", "KU_KOD", P::Cele, "KU_KOD"},
    {"MAJ_KOD", "MAJ_KOD", P::Text, nullptr},
    {"KVAL_P", "KVAL_P", P::Cele, "KVAL_P"},
    {"DRUH_POZ", "DRUH_POZ", P::CisloZTextu, "DRUH_POZ"},
    {"LES_URAD", "LES_URAD", P::Cele, "LES_URAD"},
    {"JP_P0", "Plocha0", P::Setiny, "Plocha0"},
    {"JP_V", "Vymera", P::Setiny, "Vymera"},
    {"JP_P", "Plocha", P::Setiny, "Plocha"},
    {"JP_DRUH", "JP_DRUH", P::Text, "JP_DRUH"},
    {"JP_VYUZ", "JP_VYUZ", P::Text, "JP_VYUZ"},
};

const TPropInfo &Vlastnost(TElement &Prvek, const char *Jmeno)
{
    return VlastnostTridy(Prvek.ClassType(), Jmeno);
}

QVariant Hodnota(TElement &Prvek, const TSloupecIDC &Sloupec)
{
    // The property is looked up before the switch, so the entry must name one in Pise. Zvlastni
    // entries have none and must be kept out, as PridejHodnoty does.
    const QVariant hodnota = HodnotaVlastnosti(Prvek, Vlastnost(Prvek, Sloupec.Pise));
    switch (Sloupec.Prevod) {
    case P::Cele:
        return qint32(hodnota.toLongLong());
    case P::CeleKladne:
        // Zero and negative numbers become an empty variant instead of a stored number; 3 stays 3.
        return hodnota.toLongLong() > 0 ? QVariant(qint32(hodnota.toLongLong())) : QVariant();
    case P::Text:
        return hodnota.toString();
    case P::TextOrez:
        return hodnota.toString().trimmed();
    // A sum held as 0.30000000000000004 becomes the text 0.30 and then the double nearest to 0.3.
    case P::Setiny:
        // As the text of two decimals the database reads, not a binary neighbour of it.
        return CisloNaTextSTeckou(hodnota.toDouble(), TFloatFormat::ffFixed, 6, 2).toDouble();
    case P::CisloZTextu: {
        QString text = hodnota.toString();
        if (text.isEmpty())
            return {};
        bool cislo = false;
        // A decimal comma is accepted, so "2,5" gives 2.5.
        const double d = text.replace(u',', u'.').toDouble(&cislo);
        // A text that is no number goes as it is, for the database to refuse.
        return cislo ? QVariant(d) : QVariant(text);
    }
    case P::Datum: {
        // Text that gives no valid date ends as an empty variant, not as an error.
        const std::optional<QDate> datum = platform::text::parseDate(hodnota.toString().trimmed());
        return datum && datum->isValid() ? QVariant(*datum) : QVariant();
    }
    case P::Zvlastni:
        break;
    }
    return {};
}

} // namespace

QStringList TTabulkaIDC::Klice() const
{
    QStringList klice;
    // Inside this method the plain name Klice means the method itself, so the array is reached
    // with the leading colons. Klicu must not exceed the nine names it holds.
    for (int i = 0; i < Klicu; ++i)
        klice.append(QString::fromLatin1(::Klice[size_t(i)]));
    return klice;
}

QStringList TTabulkaIDC::SloupceVkladani() const
{
    // Key columns come first, then the listed ones in list order; PREKRYV gives 6 + 2 = 8 names.
    QStringList sloupce = Klice();
    for (const TSloupecIDC &s : Sloupce)
        sloupce.append(QString::fromLatin1(s.Sloupec));
    return sloupce;
}

namespace idc {
// The key count is 0 because LHC_KOD and LHC_KOD_ID stand in the column list, where they are tied
// to properties. A count of 2 would name them twice in SloupceVkladani.
const TTabulkaIDC LHC{"LHC", 0, SloupceLHC};
const TTabulkaIDC MAJETEK{"MAJETEK", 2, SloupceMajetku};
const TTabulkaIDC POROST{"POROST", 6, SloupcePorostu};
const TTabulkaIDC PREKRYV{"PREKRYV", 6, SloupcePrekryvu};
const TTabulkaIDC PS_V_KU{"PS_V_KU", 7, SloupcePsVKu};
const TTabulkaIDC POROST_SKUP{"POROST_SKUP", 7, SloupceSkupiny};
const TTabulkaIDC ETAZ{"ETAZ", 8, SloupceEtaze};
const TTabulkaIDC DREVINA{"DREVINA", 9, SloupceDreviny};
// The key is as long as that of DREVINA, so the key of one species row selects its damage rows.
const TTabulkaIDC SKODY{"SKODY", 9, SloupcePoskozeni};
const TTabulkaIDC DREV_ZALES{"DREV_ZALES", 8, SloupceZalesneni};
const TTabulkaIDC BEZLESI{"BEZLESI", 6, SloupceBezlesi};
const TTabulkaIDC JINE_POZ{"JINE_POZ", 6, SloupceJinehoPozemku};
} // namespace idc

void PridejHodnoty(QVariantList &Hodnoty, TElement &Prvek, const TTabulkaIDC &Tabulka,
                   const std::function<QVariant(const QString &Sloupec)> &Zvlastni)
{
    // Each entry appends exactly one value, even an empty one, which keeps the values in step with
    // the columns. Key values are not added: to match SloupceVkladani the list must already hold
    // them. Zvlastni must be callable when the table has an entry of that kind.
    for (const TSloupecIDC &s : Tabulka.Sloupce)
        Hodnoty.append(s.Prevod == P::Zvlastni ? Zvlastni(QString::fromLatin1(s.Sloupec)) : Hodnota(Prvek, s));
}

QString DatumZeSloupce(const QVariant &Hodnota)
{
    if (Hodnota.isNull())
        return {};
    if (Hodnota.typeId() == QMetaType::QDate || Hodnota.typeId() == QMetaType::QDateTime)
        return platform::text::formatDate(Hodnota.toDate());
    // Drivers without a date type give the ISO text.
    const QString text = Hodnota.toString();
    // The first ten characters are the date part, so "2005-01-31T00:00:00" is read as 2005-01-31.
    // Text that is no ISO date is returned unchanged.
    const QDate datum = QDate::fromString(text.left(10), Qt::ISODate);
    return datum.isValid() ? platform::text::formatDate(datum) : text;
}

void PrectiSloupce(TElement &Prvek, const TTabulkaIDC &Tabulka, const platform::data::Table &Radek)
{
    for (const TSloupecIDC &s : Tabulka.Sloupce) {
        if (!s.Cte)
            continue;
        const QVariant hodnota = Radek.value(QString::fromLatin1(s.Sloupec));
        // Dates are set as text, the form Hodnota parses when writing. Other values are handed on
        // as the row gives them, without undoing Prevod.
        if (s.Prevod == P::Datum)
            NastavVlastnost(Prvek, Vlastnost(Prvek, s.Cte), DatumZeSloupce(hodnota));
        else
            NastavVlastnost(Prvek, Vlastnost(Prvek, s.Cte), hodnota);
    }
}
