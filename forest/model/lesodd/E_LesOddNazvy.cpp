// Names of the codes of the forest elements, from the state-forest service,
// the code-list container's sets or the code-list tables.
#include "forest/model/lesodd/E_LesOddNazvy.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/lesodd/FOraZIR.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Tab = TCiselnikTab;

const QString Kod = QStringLiteral("Kod");
const QString Popis = QStringLiteral("POPIS");

/// The value column of the code-list table for `key`, with the table's
/// markers; nothing when the element has no code lists.
std::optional<QString> ZTabulky(TObecnyLesniPrvek &e, Tab tab, const QString &key, const QString &keyField = Kod,
                                const QString &valueField = Popis)
{
    auto *ciselnik = dynamic_cast<tciselnik *>(e.GetCiselnik());
    if (!ciselnik)
        return std::nullopt;
    return ciselnik->HodnotaZTabulky(ciselnik->Tabulka(tab), keyField, key, valueField, false);
}

/// A code's name from one table; empty without code lists.
QString Nazev(TObecnyLesniPrvek &e, Tab tab, const QString &key, const QString &keyField = Kod,
              const QString &valueField = Popis)
{
    return ZTabulky(e, tab, key, keyField, valueField).value_or(QString());
}

QString Cislo(qint32 value) { return QString::number(value); }

/// A marker of a failed look-up rather than a value.
bool JeZnacka(const QString &value) { return value.startsWith(u'*') || value.contains(QLatin1String("*zz")); }

TCiselNexor *Nexor(TObecnyLesniPrvek &e) { return dynamic_cast<TCiselNexor *>(e.GetciselNexorOwnEnt()); }

/// One name with three possible sources, in order of precedence.
struct TTriZdroje
{
    /// The state-forest service's answer; none when it is not asked.
    std::function<QString(TFOraZIR &)> Sluzba;
    /// The container's set, whether it is to be used, its key and value properties.
    std::function<TLesniMnozina *(TCiselNexor &)> Mnozina;
    std::function<bool(TCiselNexor &)> PouzitMnozinu;
    QString KlicMnoziny, HodnotaMnoziny;
    /// The code-list table, its key and value columns.
    std::optional<Tab> Tabulka;
    QString KlicTabulky = Kod, HodnotaTabulky = Popis;
};

/// The name of `code` from the first source that applies; nothing when none does.
std::optional<QString> NazevZTriZdroju(TObecnyLesniPrvek &e, const QString &code, const TTriZdroje &z)
{
    if (TCiselNexor *nexor = Nexor(e)) {
        if (const std::shared_ptr<TFOraZIR> zir = nexor->CiselnikyZIR(); zir && z.Sluzba)
            return z.Sluzba(*zir);
        if (z.Mnozina) {
            TLesniMnozina *set = z.Mnozina(*nexor);
            const bool use = z.PouzitMnozinu ? z.PouzitMnozinu(*nexor) : set && set->GetCount() > 0;
            if (set && use)
                return set->HodnotaPodleKlice(z.KlicMnoziny, code, z.HodnotaMnoziny);
        }
    }
    if (z.Tabulka)
        return ZTabulky(e, *z.Tabulka, code, z.KlicTabulky, z.HodnotaTabulky);
    return std::nullopt;
}

bool Neprazdna(TLesniMnozina *set) { return set && set->GetCount() > 0; }

/// The name from after its first "-".
QString ZaPomlckou(const QString &name)
{
    const int dash = name.indexOf(u'-');
    return dash < 0 ? name : name.mid(dash + 1);
}

/// The name of the index-th code of a multi-valued protection code.
QString NazevNasobneho(TLesniPlosnyPrvek &e, TNasobny_LongIntMN *set, Tab tab, int index)
{
    const QList<TNasobny_LongInt *> codes = PrvkyMnoziny<TNasobny_LongInt>(set);
    if (index < 0 || index >= codes.size())
        return {};
    return Nazev(e, tab, codes.at(index)->GetPropertyAsString(QStringLiteral("CISLO_LongInt")));
}

/// The German abbreviation of a species, or its German name without one.
QString ZkratkaNeboNazevNemecky(TObecnyLesniPrvek &e, const QString &code)
{
    if (code.trimmed().isEmpty())
        return {};
    const QString ckod = QStringLiteral("CKOD");
    const QString zkratka = Nazev(e, Tab::tb_DrevCis, code, ckod, QStringLiteral("KOD_NEM")).trimmed();
    return zkratka.isEmpty() ? Nazev(e, Tab::tb_DrevCis, code, ckod, QStringLiteral("POP_NEMEC")) : zkratka;
}

/// Whether a land-kind name marks a code the code list holds.
bool DruhVPoradku(const QString &name) { return name.isEmpty() || !name.startsWith(u'*'); }

} // namespace

// ---- three-source names ----

QString TNazvyLesOdd::MAJ_NAZ(TLesniPrvek &e, const QString &kod, qint32 druh)
{
    TTriZdroje z;
    z.Sluzba = [&](TFOraZIR &zir) { return zir.NazevMajitele(kod, Cislo(druh)); };
    z.Mnozina = [](TCiselNexor &n) -> TLesniMnozina * { return n.MajetkyMN(); };
    z.KlicMnoziny = QStringLiteral("MAJ_KOD_C");
    z.HodnotaMnoziny = QStringLiteral("MAJ_NAZ_C");
    z.Tabulka = Tab::tb_Majetky;
    z.KlicTabulky = QStringLiteral("MAJ_KOD");
    z.HodnotaTabulky = QStringLiteral("MAJ_NAZ");
    if (std::optional<QString> name = NazevZTriZdroju(e, kod, z))
        return *name;
    platform::ui::interaction().message(QStringLiteral("Jak muze byt tady nil???"));
    return {};
}

QString TNazvyLesOdd::OLH_nazev(TPorost &e)
{
    TTriZdroje z;
    z.Sluzba = [&](TFOraZIR &zir) { return zir.JmenoOLH(e.mOLH_98); };
    z.Mnozina = [](TCiselNexor &n) -> TLesniMnozina * { return n.OLHMN(); };
    z.KlicMnoziny = QStringLiteral("KOD");
    z.HodnotaMnoziny = QStringLiteral("JMENO");
    z.Tabulka = Tab::tb_OLH;
    return NazevZTriZdroju(e, e.mOLH_98, z).value_or(QString());
}

QString TNazvyLesOdd::OrgUrovenNazev(TPorost &e, int n)
{
    const QString code = OrgUroven(e, n);
    // Districts numbered from 1 in every first-level unit (sections in every
    // district) are named by the pair of the level above and their own code.
    const TPrepinaceModelu &prepinace = PrepinaceModelu();
    if ((n == 2 && prepinace.ReviryOd1VKazdeSprave) || (n == 3 && prepinace.UsekyOd1VKazdemReviru)) {
        auto *ciselnik = dynamic_cast<tciselnik *>(e.GetCiselnik());
        if (!ciselnik)
            return {};
        const QString nadrazena = n == 2 ? QStringLiteral("ORG_UR1") : QStringLiteral("ORG_UR2");
        return ciselnik->HodnotaZTabulky(ciselnik->Tabulka(n == 2 ? Tab::Tb_OrgUr2 : Tab::Tb_OrgUr3),
                                         QStringList{nadrazena, Kod}, QStringList{OrgUroven(e, n - 1), code}, Popis,
                                         false);
    }
    TTriZdroje z;
    z.Sluzba = [n, code](TFOraZIR &zir) {
        return n == 3 ? QStringLiteral("ORG_UROVEN3 neumím") : zir.PopisOrgUrovne(Cislo(n), code);
    };
    z.Mnozina = [n](TCiselNexor &x) -> TLesniMnozina * {
        return n == 1 ? x.OrgUr1MN() : n == 2 ? x.OrgUr2MN() : x.OrgUr3MN();
    };
    // A lower level's set is used only while the levels above it are filled.
    z.PouzitMnozinu = [n](TCiselNexor &x) {
        switch (n) {
        case 1:
            return Neprazdna(x.OrgUr1MN());
        case 2:
            return Neprazdna(x.OrgUr1MN());
        default:
            return Neprazdna(x.OrgUr1MN()) && Neprazdna(x.OrgUr2MN());
        }
    };
    z.KlicMnoziny = QStringLiteral("KOD");
    z.HodnotaMnoziny = QStringLiteral("POPIS");
    z.Tabulka = n == 1 ? Tab::Tb_OrgUr1 : n == 2 ? Tab::Tb_OrgUr2 : Tab::Tb_OrgUr3;
    return NazevZTriZdroju(e, code, z).value_or(QString());
}

QString TNazvyLesOdd::NazevKatastru(TLesniPlosnyPrvek &e)
{
    const QString code = Cislo(e.mKU_KOD);
    TTriZdroje z;
    if (e.mKU_KOD > 10000000) {
        z.Sluzba = [code](TFOraZIR &zir) { return zir.PopisKatastru(QStringLiteral("xx1x") + code); };
        z.Mnozina = [](TCiselNexor &n) -> TLesniMnozina * { return n.katastryMN(); };
        z.KlicMnoziny = QStringLiteral("KOD");
        z.HodnotaMnoziny = QStringLiteral("POPIS");
        z.Tabulka = Tab::tb_Katastry;
    } else {
        z.Tabulka = Tab::tb_KU6a;
    }
    return NazevZTriZdroju(e, code, z).value_or(QStringLiteral("xx"));
}

QString TNazvyLesOdd::HS_nazev(TEtaz &e)
{
    TTriZdroje z;
    z.Mnozina = [](TCiselNexor &n) -> TLesniMnozina * { return n.CisHsMN(); };
    z.KlicMnoziny = z.KlicTabulky = QStringLiteral("CISLO_HS");
    z.HodnotaMnoziny = z.HodnotaTabulky = QStringLiteral("NAZEV_HS");
    z.Tabulka = Tab::Tb_HS;
    return NazevZTriZdroju(e, Cislo(e.mHS), z).value_or(QString());
}

bool TNazvyLesOdd::HS_JdeDoSestavDTO(TEtaz &e)
{
    TTriZdroje z;
    z.Mnozina = [](TCiselNexor &n) -> TLesniMnozina * { return n.CisHsMN(); };
    z.KlicMnoziny = z.KlicTabulky = QStringLiteral("CISLO_HS");
    z.HodnotaMnoziny = QStringLiteral("JdeDoSestavDTO");
    z.Tabulka = Tab::Tb_HS;
    z.HodnotaTabulky = QStringLiteral("SEST_DTO");
    return NazevZTriZdroju(e, Cislo(e.mHS), z).value_or(QString()) != QLatin1String("N");
}

QString TNazvyLesOdd::SCHU_Nazev(TLesniPlosnyPrvek &e)
{
    if (e.mSCHU_KOD == 0)
        return {};
    TCiselNexor *nexor = Nexor(e);
    TCisSCHUMN *set = nexor ? nexor->CisSCHUMN() : nullptr;
    if (!Neprazdna(set))
        return QStringLiteral("*");
    return set->HodnotaPodleKlice(QStringLiteral("SCHU_KOD"), Cislo(e.mSCHU_KOD), QStringLiteral("SCHU_NAZEV"));
}

// ---- species ----

QString TNazvyLesOdd::DR_NAZ(TDrevina &e)
{
    if (e.mDR_ZKR.trimmed().isEmpty())
        return {};
    return ZTabulky(e, Tab::tb_DrevCis, e.mDR_ZKR, QStringLiteral("CKOD"), QStringLiteral("POPIS_CS"))
        .value_or(e.mDR_ZKR);
}

qint32 TNazvyLesOdd::DR_KOD(TDrevina &e)
{
    const std::optional<QString> value =
        ZTabulky(e, Tab::tb_DrevCis, e.mDR_ZKR, QStringLiteral("CKOD"), QStringLiteral("NKOD"));
    // Without the code list, or when reading it failed, the line cannot be numbered.
    if (!value || value->contains(QLatin1String("*zz1*")) || value->contains(QLatin1String("*zz3*"))) {
        platform::ui::interaction().message(QStringLiteral("Dřevina: ") + CeleOznaceni(e) +
                                            QStringLiteral(" není v pořádku."));
        return 1;
    }
    bool ok = false;
    const qint32 number = BezMezerNeboNula(*value).toInt(&ok);
    return ok ? number : -1;
}

QString TNazvyLesOdd::POSKOZ_D_nazev(TPoskozeni &e) { return Nazev(e, Tab::tb_posk, Cislo(e.mPOSKOZ_D)); }

QString TNazvyLesOdd::POSKOZ_Slovne(TPoskozeni &e)
{
    return POSKOZ_D_nazev(e) + QStringLiteral(" -") + Cislo(e.mPOSKOZ_R) + u'%';
}

// ---- storeys ----

QString TNazvyLesOdd::TO_ZPUSOB_nazev(TEtaz &e) { return Nazev(e, Tab::TB_Zp_TEZBY, e.mTO_ZPUSOB.trimmed()); }

QString TNazvyLesOdd::ZAL_DRUH_nazev(TEtaz &e) { return Nazev(e, Tab::tb_Druh_Zal, ZAL_DRUH(e).trimmed()); }

QString TNazvyLesOdd::TO_ZPUSOB_JenomNazev(TEtaz &e) { return ZaPomlckou(TO_ZPUSOB_nazev(e)); }

QString TNazvyLesOdd::ZAL_DRUH_JenomNazev(TEtaz &e) { return ZaPomlckou(ZAL_DRUH_nazev(e)); }

// ---- offices, regions and cadastres ----

QString TNazvyLesOdd::LES_URAD_Nazev(TLesniPlosnyPrvek &e)
{
    return Nazev(e, e.mLLES_URAD > 199999 ? Tab::tb_ORP : Tab::tb_LDU, Cislo(e.mLLES_URAD));
}

QString TNazvyLesOdd::KRAJ(TLesniPlosnyPrvek &e)
{
    const QString unknown = QStringLiteral("*++");
    if (e.mLLES_URAD <= 199999)
        return unknown;
    const QString kraj = Nazev(e, Tab::tb_ORP, Cislo(e.mLLES_URAD), Kod, QStringLiteral("KN"));
    if (kraj.isEmpty() || JeZnacka(kraj))
        return unknown;
    static const QHash<QString, QString> nahrady{{"CZ011", "CZ010"}, {"CZ021", "CZ020"}, {"CZ081", "CZ080"},
                                                  {"CZ061", "CZ063"}, {"CZ062", "CZ064"}};
    return nahrady.value(kraj, kraj);
}

qint32 TNazvyLesOdd::ORPzKatastru(TLesniPlosnyPrvek &e)
{
    const QString orp = Nazev(e, Tab::tb_Katastry, Cislo(e.mKU_KOD), Kod, QStringLiteral("ORP"));
    // A marker carries the code's digits, which must not pass for an ORP.
    return JeZnacka(orp) ? 0 : TextNaCislo(orp);
}

QString TNazvyLesOdd::NPP_NazevN(TLesniPlosnyPrvek &e, int index)
{
    return NazevNasobneho(e, e.NPP_KODmn(), Tab::tb_NPP, index);
}

QString TNazvyLesOdd::NPR_NazevN(TLesniPlosnyPrvek &e, int index)
{
    return NazevNasobneho(e, e.NPR_KODmn(), Tab::tb_NPR, index);
}

QString TNazvyLesOdd::EVL_NazevN(TLesniPlosnyPrvek &e, int index)
{
    return NazevNasobneho(e, e.EVL_KODmn(), Tab::tb_EVL, index);
}

// ---- property tables ----

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TOddeleni> &p)
{
    p.Integer("Id_z_Orgur", &TNazvyLesOdd::Id_z_Orgur).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TDilec> &p)
{
    using T = TDilec;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("CeleOznaceniKratce", [](T &e) { return CeleOznaceniKratce(e); }).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TPorost> &p)
{
    using T = TPorost;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("CeleOznaceniKratce", [](T &e) { return CeleOznaceniKratce(e); }).NotStored();
    p.String("DRUH_POZ_nazev", [](T &e) { return Nazev(e, Tab::tb_Druh_poz, e.mDRUH_POZ); }).NotStored();
    p.String("LES_OBL_nazev", [](T &e) { return Nazev(e, Tab::tb_LeOb98, e.mLES_OBL); }).NotStored();
    p.String("LES_PODOBL_nazev", [](T &e) { return Nazev(e, Tab::tb_Podob, e.mLES_PODOBL); }).NotStored();
    p.String("SDR_POR_nazev", [](T &e) { return Nazev(e, Tab::tb_sdr_por, e.mSDR_POR); }).NotStored();
    p.String("PAS_OHR_nazev", [](T &e) { return Nazev(e, Tab::Tb_PaOh, e.mPAS_OHR); }).NotStored();
    p.String("MAJ_DR_NAZ", [](T &e) { return Nazev(e, Tab::tb_Druh_vla, Cislo(e.mMAJ_DRUH), QStringLiteral("KOD")); })
        .NotStored();
    for (const char *column : {"OLH_LIC", "OLH_PRAV_TIT", "OLH_ID"}) {
        p.String(column, [column](T &e) {
             return Nazev(e, Tab::tb_OLH, e.mOLH_98, Kod, QString::fromLatin1(column));
         }).NotStored();
    }
    p.String("OlH_DleTb_Majetky", [](T &e) {
         return Nazev(e, Tab::tb_Majetky, e.mMAJ_KOD, QStringLiteral("MAJ_KOD"), QStringLiteral("OLH"));
     }).NotStored();
    for (const char *name : {"MAJ_NAZ", "MAJ_NAZ_xml"})
        p.String(name, [](T &e) { return MAJ_NAZ(e, e.mMAJ_KOD, e.mMAJ_DRUH); }).NotStored();
    p.String("ORG_UROVEN1_nazev", [](T &e) { return OrgUrovenNazev(e, 1); }).NotStored();
    p.String("ORG_UROVEN2_nazev", [](T &e) { return OrgUrovenNazev(e, 2); }).NotStored();
    p.String("ORG_UROVEN3_nazev", [](T &e) { return OrgUrovenNazev(e, 3); }).NotStored();
    p.String("OLH_nazev", &TNazvyLesOdd::OLH_nazev).NotStored();
    p.String("HlavniKATEGORIE", &TNazvyLesOdd::HlavniKATEGORIE).NotStored();
    p.String("HlavniZVL_STATUT", &TNazvyLesOdd::HlavniZVL_STATUT).NotStored();
    p.String("CisHlKATEG", &TNazvyLesOdd::CisHlKATEG).NotStored();
    p.String("ORG_UROVEN1", [](T &e) { return OrgUroven(e, 1); },
             [](T &e, const QString &v) { SetOrgUroven(e, 1, v); }).NotStored();
    p.String("ORG_UROVEN2", [](T &e) { return OrgUroven(e, 2); },
             [](T &e, const QString &v) { SetOrgUroven(e, 2, v); }).NotStored();
    p.String("ORG_UROVEN3", [](T &e) { return OrgUroven(e, 3); },
             [](T &e, const QString &v) { SetOrgUroven(e, 3, v); }).NotStored();
    p.String("ORG_UROVEN", &TNazvyLesOdd::ORG_UROVEN, &TNazvyLesOdd::SetORG_UROVEN).NotStored();
    p.String("OLH_XML", [](T &e) { return e.mOLH_98; }, &TPristupyLesOdd::SetOLH_XML).NotStored();
    p.String("POR_TEXT_1Radek", [](T &e) { return e.POR_TEXT().value(0); }).NotStored();
    for (const char *name : {"POR_TEXT_Vse", "POR_TEXT_Xml"})
        p.String(name, &TNazvyLesOdd::POR_TEXT_Vse, &TPristupyLesOdd::SetPOR_TEXT_Vse).NotStored();
    p.String("PRIDPOZN", nullptr, static_cast<void (*)(T &, const QString &)>(&TNazvyLesOdd::PRIDPOZN)).NotStored();
    p.String("POR_TEXT_Vse_BezZavin", [](T &e) {
         QStringList lines;
         for (const QString &line : e.POR_TEXT())
             lines.append(line.trimmed());
         return lines.join(QStringLiteral("  "));
     }).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TLesniPlosnyPrvek> &p)
{
    using T = TLesniPlosnyPrvek;
    for (const char *name : {"KVAL_P_nazev", "KVAL_P_BZL_nazev", "KVAL_P_JP_nazev"})
        p.String(name, [](T &e) { return Nazev(e, Tab::tb_Kval_P, Cislo(e.mKVAL_P)); }).NotStored();
    p.String("PLT_nazev", [](T &e) { return Nazev(e, Tab::tb_PLT, e.mPLT); }).NotStored();
    p.String("PO_Nazev", [](T &e) { return Nazev(e, Tab::tb_PO, Cislo(e.mPO_KOD)); }).NotStored();
    p.String("CHKO_Nazev", [](T &e) { return Nazev(e, Tab::tb_CHKO, Cislo(e.mCHKO_KOD)); }).NotStored();
    p.String("NP_Nazev", [](T &e) { return Nazev(e, Tab::tb_NP, Cislo(e.mNP_KOD)); }).NotStored();
    p.String("PP_Nazev", [](T &e) { return Nazev(e, Tab::tb_PP, Cislo(e.mPP_KOD)); }).NotStored();
    p.String("PR_Nazev", [](T &e) { return Nazev(e, Tab::tb_PR, Cislo(e.mPR_KOD)); }).NotStored();
    p.String("LVS_Nazev", [](T &e) { return Nazev(e, Tab::tb_LVS, Cislo(e.mLVS)); }).NotStored();
    p.String("CHKO_Z_Nazev", [](T &e) { return Nazev(e, Tab::tb_ZONA, Cislo(e.mCHKO_Z_KOD)); }).NotStored();
    p.String("NP_Z_Nazev", [](T &e) { return Nazev(e, Tab::tb_ZONA, Cislo(e.mNP_Z_KOD)); }).NotStored();
    for (const char *name : {"NazevKatastru", "KU_NAZ", "KU_NAZ_BZL", "KU_NAZ_JP"})
        p.String(name, &TNazvyLesOdd::NazevKatastru).NotStored();
    for (const char *name : {"LES_URAD_Nazev", "LES_URAD_BZL_nazev", "LES_URAD_JP_nazev"})
        p.String(name, &TNazvyLesOdd::LES_URAD_Nazev).NotStored();
    p.String("LES_URAD_NazevBezCisla", [](T &e) {
         const QString name = LES_URAD_Nazev(e);
         return name.contains(u'-') ? TextZaPoslednimZnakem(name, u'-') : name;
     }).NotStored();
    p.String("KRAJ", &TNazvyLesOdd::KRAJ).NotStored();
    p.Integer("ORPzKatastru", &TNazvyLesOdd::ORPzKatastru).NotStored();
    p.String("SCHU_Nazev", &TNazvyLesOdd::SCHU_Nazev).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TPorostniSkupina> &p)
{
    using T = TPorostniSkupina;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("CeleOznaceniKratce", [](T &e) { return CeleOznaceniKratce(e); }).NotStored();
    p.String("HOSP_ZP_Nazev", [](T &e) { return Nazev(e, Tab::tb_HZ, Cislo(e.mHOSP_ZP)); }).NotStored();
    p.String("TER_TYP_Nazev", [](T &e) { return Nazev(e, Tab::tb_TeTy1, e.mTER_TYP); }).NotStored();
    p.String("TypManag_Nazev", [](T &e) { return Nazev(e, Tab::tb_TypManag, e.Ridka().TypManag); }).NotStored();
    p.String("DAN_Nazev", [](T &e) { return Nazev(e, Tab::tb_Dan, e.mDAN.trimmed()); }).NotStored();
    p.String("POT_VLAST_Nazev", [](T &e) { return Nazev(e, Tab::tb_Pot_vla, Cislo(e.mKAT_PAR_KOD)); }).NotStored();
    p.String("MAJ_KOD", [](T &e) { return MAJ_KOD(e); }).NotStored();
    p.Integer("MAJ_DRUH", [](T &e) { return MAJ_DRUH(e); }).NotStored();
    p.String("PSKzEtaziProKont1", &TNazvyLesOdd::PSKzEtaziProKont1).NotStored();
    p.String("PSKzEtazi3", &TNazvyLesOdd::PSKzEtazi3).NotStored();
    p.Boolean("JePritomenNMD_DTO", &TNazvyLesOdd::JePritomenNMD_DTO).NotStored();
    p.String("NMD_Text", &TNazvyLesOdd::NMD_Text).NotStored();
    p.String("DTO_Text", &TNazvyLesOdd::DTO_Text).NotStored();
    p.String("Poznamka_Text", &TNazvyLesOdd::Poznamka_Text).NotStored();
    p.String("PRIDPOZN", nullptr, static_cast<void (*)(T &, const QString &)>(&TNazvyLesOdd::PRIDPOZN)).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TBezlesi> &p)
{
    using T = TBezlesi;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("CeleOznaceniKratce", [](T &e) { return CeleOznaceniKratce(e); }).NotStored();
    p.String("BZL_DRUH_nazev", [](T &e) { return Nazev(e, Tab::TB_Cis_Bezl, e.mVYUZITI.trimmed()); }).NotStored();
    p.Boolean("BZL_DRUHVPoradku", [](T &e) {
         return DruhVPoradku(Nazev(e, Tab::TB_Cis_Bezl, e.mVYUZITI.trimmed()));
     }).NotStored();
    for (const char *name : {"MAJ_NAZ", "MAJ_NAZ_BZL"})
        p.String(name, [](T &e) { return MAJ_NAZ(e, MAJ_KOD(e), MAJ_DRUH(e)); }).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TJinyPozemek> &p)
{
    using T = TJinyPozemek;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("CeleOznaceniKratce", [](T &e) { return CeleOznaceniKratce(e); }).NotStored();
    p.String("JP_DRUH_nazev", [](T &e) { return Nazev(e, Tab::TB_Cis_Jine, e.mVYUZITI.trimmed()); }).NotStored();
    p.Boolean("JP_DRUHVPoradku", [](T &e) {
         return DruhVPoradku(Nazev(e, Tab::TB_Cis_Jine, e.mVYUZITI.trimmed()));
     }).NotStored();
    p.String("DRUH_POZ_JP_nazev", [](T &e) { return Nazev(e, Tab::tb_Druh_poz, e.mDRUH_POZ); }).NotStored();
    for (const char *name : {"MAJ_NAZ", "MAJ_NAZ_JP"})
        p.String(name, [](T &e) { return MAJ_NAZ(e, MAJ_KOD(e), MAJ_DRUH(e)); }).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TOstatni> &p)
{
    using T = TOstatni;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("CeleOznaceniKratce", [](T &e) { return CeleOznaceniKratce(e); }).NotStored();
    p.String("OP_DRUH_nazev", [](T &e) { return Nazev(e, Tab::TB_Cis_Ost, e.mVYUZITI.trimmed()); }).NotStored();
    p.Boolean("OP_DRUHVPoradku", [](T &e) {
         return DruhVPoradku(Nazev(e, Tab::TB_Cis_Ost, e.mVYUZITI.trimmed()));
     }).NotStored();
    for (const char *name : {"MAJ_NAZ", "MAJ_NAZ_OST"})
        p.String(name, [](T &e) { return MAJ_NAZ(e, MAJ_KOD(e), MAJ_DRUH(e)); }).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TEtaz> &p)
{
    using T = TEtaz;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("HOSP_TV_nazev", [](T &e) { return Nazev(e, Tab::tb_tvar, e.mHOSP_TV.trimmed()); }).NotStored();
    p.String("M_Z_ZASOBY_nazev", [](T &e) { return Nazev(e, Tab::tb_ZJZ, Cislo(e.mM_Z_ZASOBY)); }).NotStored();
    p.String("PRO_NAL_nazev", [](T &e) { return Nazev(e, Tab::tb_nal, e.mPRO_NAL.trimmed()); }).NotStored();
    p.String("TV_NAL_nazev", [](T &e) { return Nazev(e, Tab::tb_nal, e.mTV_NAL.trimmed()); }).NotStored();
    p.String("TVYB_NAL_nazev", [](T &e) { return Nazev(e, Tab::tb_nal, e.mTVYB_NAL.trimmed()); }).NotStored();
    p.String("TO_NAL_nazev", [](T &e) { return Nazev(e, Tab::tb_nal, e.mTO_NAL.trimmed()); }).NotStored();
    p.String("TO_DUVOD_nazev", [](T &e) { return Nazev(e, Tab::tb_Duv_tezb, e.mTO_DUVOD.trimmed()); }).NotStored();
    p.String("TO_ZPUSOB_nazev", &TNazvyLesOdd::TO_ZPUSOB_nazev).NotStored();
    p.String("ZAL_DRUH_nazev", &TNazvyLesOdd::ZAL_DRUH_nazev).NotStored();
    p.String("HS_nazev", &TNazvyLesOdd::HS_nazev).NotStored();
    p.Boolean("HS_JdeDoSestavDTO", &TNazvyLesOdd::HS_JdeDoSestavDTO).NotStored();
    p.String("TV_NAL_XML", [](T &e) { return NaleXml(e.mTV_NAL); }).NotStored();
    p.String("TO_NAL_XML", [](T &e) { return NaleXml(e.mTO_NAL); }).NotStored();
    p.String("TVYB_NAL_XML", [](T &e) { return NaleXml(e.mTVYB_NAL); }).NotStored();
    p.String("PRO_NAL_HOSP", [](T &e) { return NalHosp(e.mPRO_NAL); }).NotStored();
    p.String("TV_NAL_HOSP", [](T &e) { return NalHosp(e.mTV_NAL); }).NotStored();
    p.String("TO_NAL_HOSP", [](T &e) { return NalHosp(e.mTO_NAL); }).NotStored();
    p.String("TVYB_NAL_HOSP", [](T &e) { return NalHosp(e.mTVYB_NAL); }).NotStored();
    p.String("TO_ZPUSOB_JenomNazev", &TNazvyLesOdd::TO_ZPUSOB_JenomNazev).NotStored();
    p.String("ZAL_DRUH_JenomNazev", &TNazvyLesOdd::ZAL_DRUH_JenomNazev).NotStored();
    p.String("ZAL_DRUH_Tarvik", &TNazvyLesOdd::ZAL_DRUH_Tarvik).NotStored();
    p.String("ZAL_DRUH_xml", &TNazvyLesOdd::ZAL_DRUH_xml, &TNazvyLesOdd::SetZAL_DRUH_xml).NotStored();
    p.String("ZAL_P_xml", &TNazvyLesOdd::ZAL_P_xml, &TPristupyLesOdd::SetZAL_P_xml).NotStored();
    p.Boolean("JeIndex_vxyz", &TNazvyLesOdd::JeIndex_vxyz).NotStored();
    p.String("ZalesneniDoPece", &TNazvyLesOdd::ZalesneniDoPece).NotStored();
    p.String("PlanovanyZasah", &TNazvyLesOdd::PlanovanyZasah).NotStored();
    p.String("NalehavostProPlanPece", &TNazvyLesOdd::NalehavostProPlanPece).NotStored();
    p.Integer("PrumernaVyskaProPlanPece", &TNazvyLesOdd::PrumernaVyskaProPlanPece).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TDrevina> &p)
{
    using T = TDrevina;
    const QString ckod = QStringLiteral("CKOD");
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    for (const char *name : {"DR_NAZ", "DR_ZKR_nazev"})
        p.String(name, &TNazvyLesOdd::DR_NAZ).NotStored();
    p.String("Nazev_nemecky", [ckod](T &e) {
         return e.mDR_ZKR.trimmed().isEmpty() ? QString()
                                              : Nazev(e, Tab::tb_DrevCis, e.mDR_ZKR, ckod, QStringLiteral("POP_NEMEC"));
     }).NotStored();
    p.String("Zkratka_nebo_Nazev_nemecky", [](T &e) { return ZkratkaNeboNazevNemecky(e, e.mDR_ZKR); }).NotStored();
    p.Integer("Cislo_SLHP", [ckod](T &e) {
         if (e.mDR_ZKR.trimmed().isEmpty())
             return 0;
         bool ok = false;
         const qint32 n = Nazev(e, Tab::tb_DrevCis, e.mDR_ZKR, ckod, QStringLiteral("Cislo_SLHP")).trimmed().toInt(&ok);
         return ok ? n : 0;
     }).NotStored();
    p.Integer("DR_KOD", &TNazvyLesOdd::DR_KOD).NotStored();
    p.String("DR_PUVOD_nazev", [](T &e) {
         return e.mDR_PUVOD.trimmed().isEmpty() ? QString() : Nazev(e, Tab::Tb_puvod, e.mDR_PUVOD);
     }).NotStored();
    p.String("IMISE_nazev", [](T &e) {
         const QString imise = IMISE(e).trimmed();
         return Nazev(e, Tab::tb_imise98, imise == QLatin1String("0/1") ? QStringLiteral("01") : imise);
     }).NotStored();
    p.String("GEN_KLAS_nazev", [](T &e) {
         const QString klas = GEN_KLAS(e).trimmed();
         return klas.isEmpty() ? QString() : Nazev(e, Tab::tb_genKl, klas);
     }).NotStored();
    for (const char *name : {"VYB_STRInt", "VYB_STR_XML"})
        p.Integer(name, &TNazvyLesOdd::VYB_STRInt, &TNazvyLesOdd::SetVYB_STRInt).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TPoskozeni> &p)
{
    using T = TPoskozeni;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("POSKOZ_D_nazev", &TNazvyLesOdd::POSKOZ_D_nazev).NotStored();
    p.String("POSKOZ_Slovne", &TNazvyLesOdd::POSKOZ_Slovne).NotStored();
    p.String("POSKOZ_ciselne", &TNazvyLesOdd::POSKOZ_ciselne).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TZalesneni> &p)
{
    using T = TZalesneni;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("ZAL_DR_zkratka_nebo_nazev_nemecky", [](T &e) { return ZkratkaNeboNazevNemecky(e, e.mZAL_DR); })
        .NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TKategorie1> &p)
{
    p.String("CeleOznaceni", [](TKategorie1 &e) { return CeleOznaceni(e); }).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TKategorie1MN> &p)
{
    p.Integer("KATEGORIEint", &TNazvyLesOdd::KATEGORIEint).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TZvlSt> &p)
{
    using T = TZvlSt;
    p.String("CeleOznaceni", [](T &e) { return CeleOznaceni(e); }).NotStored();
    p.String("ZVL_STATUT_nazev", [](T &e) { return Nazev(e, Tab::tb_ZVL_Stat, e.mZVL_STATUT); }).NotStored();
    p.String("ZVL_STATUT_nazevZkr", [](T &e) { return Nazev(e, Tab::tb_ZVL_StatZkr, e.mZVL_STATUT); }).NotStored();
}

void TNazvyLesOdd::Vlastnosti(TPropertyBuilder<TOrg_Uroven> &p)
{
    p.String("CeleOznaceni", [](TOrg_Uroven &e) { return CeleOznaceni(e); }).NotStored();
}
