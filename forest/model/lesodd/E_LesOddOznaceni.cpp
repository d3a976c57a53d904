// Designations, alternative code forms, organisation levels, the stand-group
// note and the storey texts: everything of the names that needs no code list.
#include "forest/model/lesodd/E_LesOddNazvy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <optional>

namespace {

/// The owner's designation (nothing without an owner), the label and the value.
template <class O, class F> QString Oznaceni(O *owner, F ownerDesignation, const char *label, const QString &value)
{
    return (owner ? ownerDesignation(*owner) : QString()) + QString::fromUtf8(label) + value;
}

QString Cele(auto &e) { return TNazvyLesOdd::CeleOznaceni(e); }
QString Kratce(auto &e) { return TNazvyLesOdd::CeleOznaceniKratce(e); }

const QString NMD = QStringLiteral("NMD:");
const QString DTO = QStringLiteral("DTO:");

/// The text after the first `marker` up to the first `end` behind it; empty without `marker`.
QString Sekce(const QString &note, const QString &marker, const QString &end)
{
    const int start = note.indexOf(marker);
    if (start < 0)
        return {};
    const QString rest = note.mid(start + marker.size());
    const int stop = rest.indexOf(end);
    return stop < 0 ? rest : rest.left(stop);
}

/// A category code as a number: two characters times 10, plus the
/// alphabet position of a third; nothing for other lengths.
std::optional<qint32> KategorieJakoCislo(const QString &code)
{
    const QString k = code.trimmed().toUpper();
    if (k.size() != 2 && k.size() != 3)
        return std::nullopt;
    qint32 value = TextNaCislo(k.left(2)) * 10;
    if (k.size() == 3)
        value += k.at(2).unicode() - u'A' + 1;
    return value;
}

bool PresahujeNulu(double area) { return area > 0.001; }

bool JeZpusobTezby(const QString &zpusob) { return !zpusob.isEmpty() && zpusob != QLatin1String("0"); }

/// A property of another part of the model read by name; empty while that
/// part does not publish it.
QString CtiVlastnost(TElement &e, const QString &name)
{
    return e.HasProperty(name) ? e.GetPropertyAsString(name) : QString();
}

} // namespace

// ---- full designations ----

QString TNazvyLesOdd::CeleOznaceni(TDilec &e)
{
    return Oznaceni(e.OwnerOddeleni(), [](TOddeleni &o) { return o.GetName(); }, "", e.DIL());
}

QString TNazvyLesOdd::CeleOznaceniKratce(TDilec &e)
{
    return Oznaceni(e.OwnerOddeleni(), [](TOddeleni &o) { return QString::number(o.ODD()); }, "", e.DIL());
}

QString TNazvyLesOdd::CeleOznaceni(TPorost &e)
{
    return QStringLiteral("Porost: ") + Oznaceni(e.OwnerDilec(), Cele<TDilec>, "", e.POR());
}

QString TNazvyLesOdd::CeleOznaceniKratce(TPorost &e) { return Oznaceni(e.OwnerDilec(), Kratce<TDilec>, "", e.POR()); }

QString TNazvyLesOdd::CeleOznaceni(TPorostniSkupina &e)
{
    return Oznaceni(e.OwnerPorost(), Cele<TPorost>, " Skup: ", e.PSK());
}

QString TNazvyLesOdd::CeleOznaceniKratce(TPorostniSkupina &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, "", BezMezer(e.PSK()));
}

QString TNazvyLesOdd::CeleOznaceni(TEtaz &e)
{
    return Oznaceni(e.OwnerPorostniSkupina(), Cele<TPorostniSkupina>, " Etáž: ", e.ETAZ());
}

QString TNazvyLesOdd::CeleOznaceni(TDrevina &e) { return Oznaceni(e.OwnerEtaz(), Cele<TEtaz>, " Drev: ", e.DR_ZKR()); }

QString TNazvyLesOdd::CeleOznaceni(TPoskozeni &e)
{
    return Oznaceni(e.OwnerDrevina(), Cele<TDrevina>, " Posk: ", QString::number(e.POSKOZ_D()));
}

QString TNazvyLesOdd::CeleOznaceni(TZalesneni &e) { return Oznaceni(e.OwnerEtaz(), Cele<TEtaz>, " Zales: ", e.ZAL_DR()); }

QString TNazvyLesOdd::CeleOznaceni(TBezlesi &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, " Bezlesí: ", QString::number(e.BZL()));
}

QString TNazvyLesOdd::CeleOznaceniKratce(TBezlesi &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, "", QString::number(e.BZL()));
}

QString TNazvyLesOdd::CeleOznaceni(TJinyPozemek &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, " JinPoz: ", QString::number(e.JP()));
}

QString TNazvyLesOdd::CeleOznaceniKratce(TJinyPozemek &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, "", QString::number(e.JP()));
}

QString TNazvyLesOdd::CeleOznaceni(TOstatni &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, " Ostatni: ", QString::number(e.OP()));
}

QString TNazvyLesOdd::CeleOznaceniKratce(TOstatni &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, "", QString::number(e.OP()));
}

QString TNazvyLesOdd::CeleOznaceni(TKategorie1 &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, " Ktg: ", e.mKATEGORIE);
}

QString TNazvyLesOdd::CeleOznaceni(TZvlSt &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, " zvl.st.: ", e.mZVL_STATUT);
}

QString TNazvyLesOdd::CeleOznaceni(TOrg_Uroven &e)
{
    return Oznaceni(e.OwnerPorost(), Kratce<TPorost>, " Org_U: ", QString::number(e.mORG_UROVEN));
}

// ---- alternative forms of codes ----

QString TNazvyLesOdd::MAVEX_KOD(TLHC &e) { return e.mMAVEX_KOD.isEmpty() ? QStringLiteral("0") : e.mMAVEX_KOD; }

void TNazvyLesOdd::SetMAVEX_KOD(TLHC &e, const QString &value) { e.mMAVEX_KOD = value; }

qint32 TNazvyLesOdd::VYB_STRInt(TDrevina &e)
{
    const QString v = e.mVYB_STR.trimmed();
    if (v == QLatin1String("V"))
        return 99;
    bool ok = false;
    const qint32 number = v.toInt(&ok);
    return ok ? number : 0;
}

void TNazvyLesOdd::SetVYB_STRInt(TDrevina &e, qint32 value) { e.mVYB_STR = QString::number(value); }

QString TNazvyLesOdd::IMISE(TDrevina &e)
{
    const QString code = BezMezer(e.mIMISE);
    if (code.isEmpty())
        return QStringLiteral("0");
    if (code == QLatin1String("01"))
        return QStringLiteral("0/1");
    // The source kind is asked only for the codes it maps: every species
    // line's code is read, and most are none of them.
    if ((code == QLatin1String("4a") || code == QLatin1String("4b")) && e.DruhZdroje() == 6)
        return QStringLiteral("4");
    if (code == QLatin1String("hol") && e.DruhZdroje() == 6)
        return QStringLiteral("0");
    return code;
}

void TNazvyLesOdd::SetIMISE(TDrevina &e, const QString &value)
{
    e.mIMISE = BezMezer(value) == QLatin1String("0/1") ? QStringLiteral("01") : value;
}

QString TNazvyLesOdd::GEN_KLAS(TDrevina &e)
{
    const QString stored = e.mGEN_KLAS.trimmed().toUpper();
    static const QStringList tridy{"A", "B", "S", "D"};
    if (tridy.contains(stored))
        return stored;
    static const QStringList do30{"OL", "OLZ", "OLS", "BR", "BRX", "BRP", "TP", "TPC", "TPS", "TPX", "OS"};
    static const QStringList do40{"DG", "JDO", "VJ"};
    const QString species = BezMezer(e.mDR_ZKR);
    const qint32 limit = do30.contains(species) ? 30 : do40.contains(species) ? 40 : 60;
    // A species outside a storey has no age to compare.
    const TEtaz *etaz = e.OwnerEtaz();
    return etaz && etaz->mVEK > limit ? QStringLiteral("C") : QString();
}

void TNazvyLesOdd::SetGEN_KLAS(TDrevina &e, const QString &value) { e.mGEN_KLAS = value; }

QString TNazvyLesOdd::NaleXml(const QString &nal)
{
    const QString n = nal.trimmed();
    if (n == QLatin1String("0") || n == QLatin1String("1"))
        return n;
    if (n == QLatin1String("2") || n == QLatin1String("3") || n == QLatin1String("5"))
        return QStringLiteral("0");
    if (n == QLatin1String("4"))
        return QStringLiteral("1");
    return {};
}

QString TNazvyLesOdd::NalHosp(const QString &nal)
{
    static const char *const hosp[] = {"3", "1", "2", "3", "2", "1"};
    const QString n = nal.trimmed();
    bool ok = false;
    const int i = n.toInt(&ok);
    return ok && n.size() == 1 && i >= 0 && i <= 5 ? QString::fromLatin1(hosp[i]) : QString();
}

QString TNazvyLesOdd::PRO_NAL_XML(TEtaz &e) { return NaleXml(e.mPRO_NAL); }

void TNazvyLesOdd::SetPRO_NAL_XML(TEtaz &e, const QString &value) { e.mPRO_NAL = value; }

QString TNazvyLesOdd::ZAL_DRUH_Tarvik(TEtaz &e)
{
    const QString druh = BezMezer(ZAL_DRUH(e));
    if (druh == QLatin1String("1"))
        return QStringLiteral("H");
    if (druh == QLatin1String("2"))
        return QStringLiteral("V");
    if (druh == QLatin1String("3"))
        return QStringLiteral("HP");
    if (druh == QLatin1String("5"))
        return QStringLiteral("P");
    return {};
}

QString TNazvyLesOdd::ZAL_DRUH_xml(TEtaz &e)
{
    const QString druh = ZAL_DRUH(e);
    return druh == QLatin1String("-") ? QString() : druh;
}

void TNazvyLesOdd::SetZAL_DRUH_xml(TEtaz &e, const QString &value)
{
    if (!value.trimmed().isEmpty())
        e.mZAL_DRUH = value;
}

QString TNazvyLesOdd::ZAL_P_xml(TEtaz &e)
{
    if (e.mZAL_P == 0)
        return {};
    return BezMezer(CisloNaTextSTeckou(e.mZAL_P, TFloatFormat::ffFixed, 15, 2));
}

bool TNazvyLesOdd::JeIndex_vxyz(TEtaz &e)
{
    return std::any_of(e.mETAZ.cbegin(), e.mETAZ.cend(),
                       [](QChar c) { return c == u'v' || c == u'x' || c == u'y' || c == u'z'; });
}

QString TNazvyLesOdd::POSKOZ_ciselne(TPoskozeni &e)
{
    return QString::number(e.mPOSKOZ_D) + u'-' + QString::number(e.mPOSKOZ_R) + u'%';
}

namespace {

TPorost *PorostPrvku(TLesniPrvek &e)
{
    auto *porost = dynamic_cast<TPorost *>(&e);
    return porost ? porost : e.OwnerPorost();
}

} // namespace

QString TNazvyLesOdd::MAJ_KOD(TLesniPrvek &e)
{
    const TPorost *porost = PorostPrvku(e);
    return porost ? porost->mMAJ_KOD : QString();
}

qint32 TNazvyLesOdd::MAJ_DRUH(TLesniPrvek &e)
{
    const TPorost *porost = PorostPrvku(e);
    return porost ? porost->mMAJ_DRUH : 0;
}

QString TNazvyLesOdd::PSKzEtaziProKont1(TPorostniSkupina &e)
{
    QStringList parts;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(e.EtazMN()))
        parts.prepend(UberKoncovyZnak(etaz->mETAZ, u' '));
    return parts.join(u'/');
}

QString TNazvyLesOdd::PSKzEtazi3(TPorostniSkupina &e)
{
    QStringList parts;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(e.EtazMN())) {
        const QString &v = etaz->mETAZ;
        if (v > QLatin1String("   ") && v < QLatin1String("ZZZ") && !parts.contains(v))
            parts.append(v);
    }
    // QString compares by UTF-16 code units: the order of the character codes.
    std::sort(parts.begin(), parts.end(), std::greater<>());
    return parts.join(u'/');
}

qint32 TNazvyLesOdd::KATEGORIEint(TKategorie1MN &e)
{
    const QList<TKategorie1 *> items = PrvkyMnoziny<TKategorie1>(&e);
    if (items.isEmpty())
        return 0;
    TPorost *porost = items.first()->OwnerPorost();
    return porost ? KategorieJakoCislo(HlavniKATEGORIE(*porost)).value_or(0) : 0;
}

// ---- main category and special status ----

QString TNazvyLesOdd::HlavniKATEGORIE(TPorost &e)
{
    const QList<TKategorie1 *> items = PrvkyMnoziny<TKategorie1>(e.Kategorie1MN());
    if (items.isEmpty())
        return {};
    const QString main = items.first()->mKATEGORIE;
    const TLHC *lhc = e.OwnerLHC();
    if (lhc && lhc->mVerzeProJelmensko) {
        const QString m = main.toLower();
        const bool ma31c = std::any_of(items.cbegin(), items.cend(), [](const TKategorie1 *k) {
            return k->mKATEGORIE.toLower() == QLatin1String("31c");
        });
        if ((m == QLatin1String("31a") || m == QLatin1String("31b")) && ma31c)
            return QStringLiteral("31c");
    }
    return main;
}

QString TNazvyLesOdd::HlavniZVL_STATUT(TPorost &e)
{
    const QList<TZvlSt *> items = PrvkyMnoziny<TZvlSt>(e.ZvlStMN());
    return items.isEmpty() ? QString() : items.first()->mZVL_STATUT;
}

QString TNazvyLesOdd::CisHlKATEG(TPorost &e)
{
    const std::optional<qint32> value = KategorieJakoCislo(HlavniKATEGORIE(e));
    return value ? QString::number(*value) : QString();
}

// ---- organisation levels ----

QString TNazvyLesOdd::OrgUroven(TPorost &e, int n)
{
    const QList<TOrg_Uroven *> levels = PrvkyMnoziny<TOrg_Uroven>(e.Org_UrovenMN());
    return n >= 1 && n <= levels.size() ? QString::number(levels.at(n - 1)->mORG_UROVEN) : QString();
}

void TNazvyLesOdd::SetOrgUroven(TPorost &e, int n, const QString &value)
{
    if (value.trimmed().isEmpty() || n < 1)
        return;
    TOrg_UrovenMN *set = e.Org_UrovenMN();
    // The levels are counted in place: only the one written is looked up in a list.
    const TElementClass &trida = TOrg_Uroven::StaticClass();
    while (set->CountOfClass(trida) < n - 1)
        set->SetNovyPrvek(QStringLiteral("0"));
    if (set->CountOfClass(trida) < n)
        set->SetNovyPrvek(value);
    PrvkyMnoziny<TOrg_Uroven>(set).at(n - 1)->mORG_UROVEN = TextNaCislo(value);
}

QString TNazvyLesOdd::ORG_UROVEN(TPorost &e)
{
    QStringList parts;
    for (const TOrg_Uroven *level : PrvkyMnoziny<TOrg_Uroven>(e.Org_UrovenMN()))
        parts.append(QString::number(level->mORG_UROVEN));
    return parts.join(u'$');
}

void TNazvyLesOdd::SetORG_UROVEN(TPorost &e, const QString &value)
{
    TOrg_UrovenMN *set = e.Org_UrovenMN();
    set->Vyprazdni();
    if (value.trimmed().isEmpty())
        return;
    for (const QString &piece : value.split(u'$')) {
        set->SetNovyPrvekVzdy(piece);
        if (TOrg_Uroven *level = set->Org_Uroven())
            level->mORG_UROVEN = TextNaCislo(piece);
    }
}

qint32 TNazvyLesOdd::Id_z_Orgur(TOddeleni &e)
{
    const QList<TDilec *> dilce = PrvkyMnoziny<TDilec>(e.DilecMN());
    if (dilce.isEmpty())
        return 0;
    const QList<TPorost *> porosty = PrvkyMnoziny<TPorost>(dilce.first()->PorostMN());
    if (porosty.isEmpty())
        return 0;
    const QList<TOrg_Uroven *> levels = PrvkyMnoziny<TOrg_Uroven>(porosty.first()->Org_UrovenMN());
    const auto level = [&levels](int i) { return i < levels.size() ? levels.at(i)->mORG_UROVEN : 0; };
    const TLHC *lhc = e.OwnerLHC();
    if (lhc && lhc->mPUVOD_DAT == QLatin1String("LHP 160"))
        return level(0);
    return level(0) * 1000000 + level(1) * 1000 + level(2);
}

// ---- stand-group note ----

bool TNazvyLesOdd::JePritomenNMD_DTO(TPorostniSkupina &e)
{
    return e.mPSK_TEXT.contains(NMD) || e.mPSK_TEXT.contains(DTO);
}

QString TNazvyLesOdd::NMD_Text(TPorostniSkupina &e) { return Sekce(e.mPSK_TEXT, NMD, DTO); }

QString TNazvyLesOdd::DTO_Text(TPorostniSkupina &e) { return Sekce(e.mPSK_TEXT, DTO, NMD); }

QString TNazvyLesOdd::Poznamka_Text(TPorostniSkupina &e)
{
    const QString &note = e.mPSK_TEXT;
    const int nmd = note.indexOf(NMD);
    const QString before = nmd < 0 ? note : note.left(nmd);
    const int dto = before.indexOf(DTO);
    return dto < 0 ? before : before.left(dto);
}

void TNazvyLesOdd::PRIDPOZN(TPorostniSkupina &e, const QString &value)
{
    if (e.mPSK_TEXT.contains(value))
        return;
    QString note = Poznamka_Text(e) + u' ' + value;
    const QString nmd = NMD_Text(e);
    if (!nmd.trimmed().isEmpty())
        note += QStringLiteral(" NMD:") + nmd;
    const QString dto = DTO_Text(e);
    if (!dto.trimmed().isEmpty())
        note += QStringLiteral(" DTO:") + dto;
    if (note.size() >= 1024) {
        platform::ui::interaction().message(QStringLiteral("Do poznámky skupiny ") + CeleOznaceni(e) +
                                            QStringLiteral(" nelze přidat."));
        return;
    }
    e.mPSK_TEXT = note;
}

// ---- stand text lines ----

QString TNazvyLesOdd::POR_TEXT_Vse(TPorost &e)
{
    QString text;
    const QStringList &lines = e.POR_TEXT();
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        if (line == 4 || line == 5 || line == 7)
            text += QStringLiteral("@$&");
        else if (line > 1)
            text += u' ';
        text += lines.at(i).trimmed();
    }
    return text;
}

void TNazvyLesOdd::PRIDPOZN(TPorost &e, const QString &value)
{
    const QString text = POR_TEXT_Vse(e);
    if (!text.contains(value))
        TPristupyLesOdd::SetPOR_TEXT_Vse(e, text + u' ' + value);
}

// ---- storey texts for care plans ----

QString TNazvyLesOdd::ZalesneniDoPece(TEtaz &e)
{
    QString text;
    for (const TZalesneni *line : PrvkyMnoziny<TZalesneni>(e.ZalesneniMN()))
        text += line->mZAL_DR + u' ' + QString::number(line->mZAL_DR_P) + QStringLiteral("%, ");
    return text.endsWith(QLatin1String(", ")) ? text.chopped(2) : text;
}

QString TNazvyLesOdd::PlanovanyZasah(TEtaz &e)
{
    QString text;
    if (PresahujeNulu(e.mPRO_P))
        text += QStringLiteral("prořezávka,");
    if (PresahujeNulu(e.mTV_P))
        text += QStringLiteral("probírka ") + CtiVlastnost(e, QStringLiteral("Etaz_TV")) + QStringLiteral(" m3,");
    if (JeZpusobTezby(e.mTO_ZPUSOB))
        text += TO_ZPUSOB_JenomNazev(e) + u' ' + CtiVlastnost(e, QStringLiteral("Etaz_TO")) + QStringLiteral(" m3,");
    if (const QString druh = ZAL_DRUH(e); JeZpusobTezby(druh) && druh != QLatin1String("-"))
        text += QStringLiteral("zalesnění ") + ZAL_DRUH_JenomNazev(e) + u',';
    text.chop(1);
    return text;
}

QString TNazvyLesOdd::NalehavostProPlanPece(TEtaz &e)
{
    qint32 value = -1;
    if (e.mVEK == 0 && PrvkyMnoziny<TDrevina>(e.DrevinaMN()).isEmpty())
        value = 1;
    if (value != 1 && PresahujeNulu(e.mPRO_P))
        value = TextNaCislo(e.mPRO_NAL);
    if (value != 1 && PresahujeNulu(e.mTV_P))
        value = TextNaCislo(e.mTV_NAL);
    if (value != 1 && JeZpusobTezby(e.mTO_ZPUSOB))
        value = TextNaCislo(e.mTO_NAL);
    switch (value) {
    case 0:
    case 3:
        return QStringLiteral("3");
    case 2:
    case 4:
        return QStringLiteral("2");
    case -1:
        return {};
    default:
        return QStringLiteral("1");
    }
}

qint32 TNazvyLesOdd::PrumernaVyskaProPlanPece(TEtaz &e)
{
    double sum = 0;
    for (const TDrevina *d : PrvkyMnoziny<TDrevina>(e.DrevinaMN()))
        sum += double(d->mVYSKA) * d->mZAST;
    return platform::text::roundHalfEvenToInt32(sum / 100.0);
}
