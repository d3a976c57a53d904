#include "forest/model/ciselniky/LesCisOr.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

namespace {
const char *const Jednotka = "LesCisOr";
constexpr int MaxVypsanychPorostu = 100;

QString JmenoSeznamuOLH(int n)
{
    return QStringLiteral("MajPoPorostechOLH%1MN").arg(n);
}

double NaCtyriMista(double value)
{
    return static_cast<double>(platform::text::roundHalfEvenToInt(value * 10000)) / 10000;
}

/// Blank-separated items of a text.
QStringList Polozky(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString ChybaOznaceni(const QString &x, const char *what)
{
    return QStringLiteral("Jmeno porostu nebo porostni skupiny \"%1\" %2").arg(x, QString::fromUtf8(what));
}
} // namespace

NEXOR_IMPLEMENT_CLASS(TMajPoPorostech, TObecnyLesniPrvek, Jednotka)

void TMajPoPorostech::DeclareProperties(TPropertyBuilder<TMajPoPorostech> &p)
{
    using T = TMajPoPorostech;
    p.Integer("MAJ_DRUH", FieldOf(&T::mMAJ_DRUH));
    p.String("MAJ_KOD", FieldOf(&T::mMAJ_KOD));
    p.Integer("ODD", FieldOf(&T::mODD));
    p.String("DIL", FieldOf(&T::mDIL));
    p.String("POR", FieldOf(&T::mPOR));
    p.String("PSK", [](T &e) { return e.mPSK; }, &T::SetPSK);
    p.Integer("JP", FieldOf(&T::mJP));
    p.Integer("KU_KOD", FieldOf(&T::mKU_KOD));
    p.String("ODD_DIL_POR", &T::ODD_DIL_POR).NotStored();
    p.String("ODD_DIL_PORtr", &T::ODD_DIL_PORtr).NotStored();
    p.String("OLH", FieldOf(&T::mOLH));
}

void TMajPoPorostech::SetPSK(const QString &value)
{
    mPSK = BezMezer(value);
}

QString TMajPoPorostech::ODD_DIL_POR() const
{
    QString text = QString::number(mODD) + mDIL + mPOR + mPSK;
    if (mJP != 0)
        text += QString::number(mJP);
    return text;
}

QString TMajPoPorostech::ODD_DIL_PORtr() const
{
    return QString::number(mODD).rightJustified(4, QLatin1Char('0')) + mDIL + mPOR;
}

NEXOR_IMPLEMENT_CLASS(TMajPoPorostechMN, TLesniMnozina, Jednotka)

void TMajPoPorostechMN::DeclareProperties(TPropertyBuilder<TMajPoPorostechMN> &) {}

TMajPoPorostechMN::TMajPoPorostechMN() : TLesniMnozina(TMajPoPorostech::StaticClass(), QStringLiteral("MajPoPor"))
{
}

TMajPoPorostech *TMajPoPorostechMN::NajdiPorost(qint32 MAJ_DRUH, const QString &MAJ_KOD, qint32 ODD,
                                                const QString &DIL, const QString &POR, qint32 JP, qint32 KU_KOD)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto *s = dynamic_cast<TMajPoPorostech *>(GetElement(i));
        if (s && s->mMAJ_DRUH == MAJ_DRUH && s->mMAJ_KOD == MAJ_KOD && s->mODD == ODD && s->mDIL == DIL &&
            s->mPOR == POR && (JP == -1 || s->mJP == JP) && (KU_KOD == -1 || s->mKU_KOD == KU_KOD))
            return s;
    }
    return nullptr;
}

TMajPoPorostech *PorostVSeznamu(qint32 ODD, const QString &DIL, const QString &POR, TMajPoPorostechMN *List,
                                const QString &PSK)
{
    if (!List)
        return nullptr;
    const QString psk = PSK.trimmed();
    for (int i = List->GetCount() - 1; i >= 0; --i) {
        auto *s = dynamic_cast<TMajPoPorostech *>(List->GetElement(i));
        if (s && s->mODD == ODD && s->mDIL == DIL && s->mPOR == POR && s->mPSK.trimmed() == psk)
            return s;
    }
    return nullptr;
}

TOznaceniPorostu RozlozOznaceniPorostu(const QString &Text)
{
    TOznaceniPorostu o;
    qsizetype i = 0;
    while (i < Text.size() && Text[i].isDigit())
        ++i;
    o.ODD = Text.left(i);
    if (i >= Text.size())
        return o;
    o.DIL = Text.mid(i, 1);
    const QString rest = Text.mid(i + 1);
    if (rest.isEmpty())
        return o;
    if (rest[0].isDigit()) {
        o.PSK = rest;
    } else {
        o.POR = rest.left(1);
        o.PSK = rest.mid(1);
    }
    return o;
}

TOznaceniPorostu KontrolaOznaceniPorostu(const QString &Text, QString &Error)
{
    TOznaceniPorostu o = RozlozOznaceniPorostu(Text);
    Error.clear();
    const auto isLower = [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); };
    if (o.ODD.isEmpty()) {
        Error = ChybaOznaceni(Text, "musí obsahovat císlo oddělení.");
    } else if (o.DIL.isEmpty()) {
        Error = ChybaOznaceni(Text, "musí obsahovat označení dílce.");
    } else if (isLower(o.DIL[0])) {
        Error = ChybaOznaceni(Text, "musí být označení dílce velkým písmenem.");
    } else if (o.POR.isEmpty() && o.PSK.isEmpty()) {
        Error = QStringLiteral("V \"%1\" musí být jméno porostu nebo porostni skupiny.").arg(Text);
    } else if (!o.POR.isEmpty()) {
        if (o.POR.size() > 1)
            Error = QStringLiteral("V \"%1\" je jméno porostu \"%2\" uvedeno chybně. Nesmí být delší než 1 písmeno.")
                        .arg(Text, o.POR);
        else if (!o.PSK.isEmpty())
            Error = QStringLiteral("V \"%1\" je jméno porostu \"%2\" a zaroveň jméno por.skupiny \"\" Může být "
                                   "uvedeno buď jedno nebo druhé.")
                        .arg(Text, o.POR);
    } else {
        const QString psk = UpravOznaceniPSK(o.PSK);
        const bool ok = psk.size() >= 3 && (psk[0] == QLatin1Char(' ') || psk[0].isDigit()) && psk[1].isDigit() &&
                        (psk[2] == QLatin1Char(' ') || isLower(psk[2]));
        if (ok)
            o.PSK = psk;
        else
            Error = QStringLiteral("V \"%1\" je jméno porostní skupiny  \"%2\" uvedeno chybně. ").arg(Text, o.PSK);
    }
    return o;
}

NEXOR_IMPLEMENT_CLASS(Tmajetky, TObecnyLesniPrvek, Jednotka)

void Tmajetky::DeclareProperties(TPropertyBuilder<Tmajetky> &p)
{
    using T = Tmajetky;
    p.String("MAJ_KOD_C", FieldOf(&T::mMAJ_KOD_C));
    p.String("MAJ_KOD_C0", &T::MAJ_KOD_C0, [](T &e, const QString &v) { e.mMAJ_KOD_C0 = v; });
    p.String("KU_KOD_C", FieldOf(&T::mKU_KOD_C));
    p.String("MAJ_NAZ_C", FieldOf(&T::mMAJ_NAZ_C));
    p.String("MAJ_NAZ_C1", &T::MAJ_NAZ_C1, &T::SetMAJ_NAZ_C1);
    p.String("MAJ_NAZ_C2", &T::MAJ_NAZ_C2, &T::SetMAJ_NAZ_C2);
    p.String("MAJ_NAZ_C_DBF", [](T &e) { return e.mMAJ_NAZ_C; }, &T::SetMAJ_NAZ_C_DBF).NotStored();
    p.String("MAJ_DRUH_C", FieldOf(&T::mMAJ_DRUH_C));
    p.String("OLH_C", FieldOf(&T::mOLH_C)).NotStored();
    p.String("LV_C", FieldOf(&T::mLV_C));
    p.String("PARCIS_C", FieldOf(&T::mPARCIS_C));
    p.String("PARPOD_C", FieldOf(&T::mPARPOD_C));
    p.String("PARDIL_C", FieldOf(&T::mPARDIL_C));
    p.String("PARVYM_C", FieldOf(&T::mPARVYM_C));
    p.String("DRUH_POZ_C", FieldOf(&T::mDRUH_POZ_C));
    p.String("PUPFL_C", FieldOf(&T::mPUPFL_C));
    p.Integer("TEZB_VYP_C", FieldOf(&T::mTEZB_VYP_C));
    p.Integer("TEZB_MAX_C", FieldOf(&T::mTEZB_MAX_C));
    p.Float("LesniPoz_C", &T::LesniPoz_C, [](T &e, double v) { e.mLesniPoz_C = v; });
    p.Float("JinePoz_C", &T::JinePoz_C, [](T &e, double v) { e.mJinePoz_C = v; });
    p.String("RodneCis_C", FieldOf(&T::mRodneCis_C));
    p.String("JmePrijm_C", FieldOf(&T::mJmePrijm_C));
    p.String("ICO_C", FieldOf(&T::mICO_C));
    p.String("ObchodJm_C", FieldOf(&T::mObchodJm_C));
    p.String("Zastupce_C", FieldOf(&T::mZastupce_C));
    p.Integer("PSC_C", FieldOf(&T::mPSC_C));
    p.String("AdrObec_C", FieldOf(&T::mAdrObec_C));
    p.String("AdrUlice_C", FieldOf(&T::mAdrUlice_C));
    p.String("AdrCDomu_C", FieldOf(&T::mAdrCDomu_C));
    p.String("Obec_C", FieldOf(&T::mObec_C));
    p.String("OSTATNI_C", FieldOf(&T::mOSTATNI_C));
    p.Integer("KOD_C", FieldOf(&T::mKOD_C));
    p.Integer("DOPLKOD_C", FieldOf(&T::mDOPLKOD_C));
    p.String("CISJEDN_C", FieldOf(&T::mCISJEDN_C));
    p.String("DATVYDANI_C", FieldOf(&T::mDATVYDANI_C));
    p.String("UZIVATEL_C", FieldOf(&T::mUZIVATEL_C));
    p.String("ZADATEL_C", FieldOf(&T::mZADATEL_C));
    p.String("CISORG_C", FieldOf(&T::mCISORG_C));
    p.String("ODB_SPR_C", FieldOf(&T::mOLH_C));
    p.String("NAJDATE_C", FieldOf(&T::mNAJDATE_C));
    p.String("NAJPLAT_C", FieldOf(&T::mNAJPLAT_C));
    p.String("CJ_ROZHOD_C", FieldOf(&T::mCJ_ROZHOD_C));
    p.String("NAHRADA_C", FieldOf(&T::mNAHRADA_C));
    p.String("POZN_C", FieldOf(&T::mPOZN_C));
    p.String("UZIV_C", FieldOf(&T::mUZIV_C));
    p.String("DOHODA_C", FieldOf(&T::mDOHODA_C));
    p.String("CjOU_C", FieldOf(&T::mCjOU_C));
    p.String("LES_URAD_nazev_C1", FieldOf(&T::mLES_URAD_nazev_C1));
    p.String("JmePrijmZpln_C", FieldOf(&T::mJmePrijmZpln_C));
    p.String("PSCZpln_C", FieldOf(&T::mPSCZpln_C));
    p.String("EMailZpln_C", FieldOf(&T::mEMailZpln_C));
    p.String("ObecZpln_C", FieldOf(&T::mObecZpln_C));
    p.String("TelefonZpln_C", FieldOf(&T::mTelefonZpln_C));
    p.String("UliceZpln_C", FieldOf(&T::mUliceZpln_C));
    p.String("CDomuZpln_C", FieldOf(&T::mCDomuZpln_C));
    p.String("FaxZpln_C", FieldOf(&T::mFaxZpln_C));
    p.String("VPred_C", FieldOf(&T::mVPred_C));
    p.String("DnePred_C", FieldOf(&T::mDnePred_C));
    p.String("PrilohyPred_C", FieldOf(&T::mPrilohyPred_C));
    p.String("ZastOU_C", FieldOf(&T::mZastOU_C));
    p.Integer("TEZB_VYCH_C", FieldOf(&T::mTEZB_VYCH_C));
    p.Integer("ZAS_CEL_C", FieldOf(&T::mZAS_CEL_C));
    p.String("PSC_txt_C", &T::PSC_txt_C, &T::SetPSC_txt_C);
    p.String("PoznamkaDoMapy_C", FieldOf(&T::mPoznamkaDoMapy_C));
    p.String("NamePorostu", &T::NamePorostu).NotStored();
    p.String("OLH1_C", FieldOf(&T::mOLH1_C));
    p.String("NamePorostuOLH1", [](T &e) { return e.NamePorostuOLH(1); },
             [](T &e, const QString &v) { e.SetNamePorostuOLH(1, v); })
        .NotStored();
    p.String("OLH2_C", FieldOf(&T::mOLH2_C));
    p.String("NamePorostuOLH2", [](T &e) { return e.NamePorostuOLH(2); },
             [](T &e, const QString &v) { e.SetNamePorostuOLH(2, v); })
        .NotStored();
    p.String("OLH3_C", FieldOf(&T::mOLH3_C));
    p.String("NamePorostuOLH3", [](T &e) { return e.NamePorostuOLH(3); },
             [](T &e, const QString &v) { e.SetNamePorostuOLH(3, v); })
        .NotStored();
}

Tmajetky::Tmajetky() = default;

QString Tmajetky::MAJ_KOD_C0() const
{
    return mMAJ_KOD_C.rightJustified(15, QLatin1Char('0'));
}

QString Tmajetky::MAJ_NAZ_C1() const
{
    return mMAJ_NAZ_C.left(254);
}

QString Tmajetky::MAJ_NAZ_C2() const
{
    return mMAJ_NAZ_C.mid(254);
}

void Tmajetky::SetMAJ_NAZ_C_DBF(const QString &value)
{
    // The value comes as the DBF file's bytes read one to one into characters.
    mMAJ_NAZ_C = DbfTextNaCp1250(value.toLatin1());
}

double Tmajetky::LesniPoz_C() const
{
    return NaCtyriMista(mLesniPoz_C);
}

double Tmajetky::JinePoz_C() const
{
    return NaCtyriMista(mJinePoz_C);
}

QString Tmajetky::PSC_txt_C() const
{
    const QString text = mPSC_txt.isEmpty() ? QString::number(mPSC_C) : mPSC_txt;
    return BezMezer(text) == QLatin1String("0") ? QString() : text;
}

void Tmajetky::SetPSC_txt_C(const QString &value)
{
    mPSC_txt = value;
    mPSC_C = TextNaCislo(TextPredZnakem(value, QLatin1Char('@')));
}

TMajPoPorostechMN *Tmajetky::MajPoPorostech()
{
    if (auto *list = static_cast<TMajPoPorostechMN *>(mMajPoPorostech.Get()))
        return list;
    auto *list = static_cast<TMajPoPorostechMN *>(FindElementByClass(TMajPoPorostechMN::StaticClass()));
    if (!list) {
        list = new TMajPoPorostechMN;
        SetNextElement(list);
    }
    mMajPoPorostech = list;
    return list;
}

TMajPoPorostechMN *Tmajetky::PorostyOLH(int n)
{
    return dynamic_cast<TMajPoPorostechMN *>(FindElementByName(JmenoSeznamuOLH(n)));
}

TMajPoPorostechMN *Tmajetky::ZajistiPorostyOLH(int n)
{
    if (TMajPoPorostechMN *list = PorostyOLH(n))
        return list;
    auto *list = new TMajPoPorostechMN;
    list->SetName(JmenoSeznamuOLH(n));
    SetNextElement(list);
    return list;
}

QString Tmajetky::NamePorostu()
{
    TMajPoPorostechMN *list = MajPoPorostech();
    if (list->GetCount() > MaxVypsanychPorostu)
        return QStringLiteral("příliš mnoho");
    return QLatin1Char(' ') + list->SpojHodnotyProperty(QStringLiteral("ODD_DIL_POR"), QStringLiteral(" "));
}

QString Tmajetky::NamePorostuOLH(int n)
{
    TMajPoPorostechMN *list = PorostyOLH(n);
    return list ? QLatin1Char(' ') + list->SpojHodnotyProperty(QStringLiteral("ODD_DIL_POR"), QStringLiteral(" "))
                : QString();
}

void Tmajetky::SetNamePorostuOLH(int n, const QString &value)
{
    auto &ui = platform::ui::interaction();
    const QString present = NamePorostuOLH(n);
    if (value == present)
        return;
    const QString text = value.trimmed();
    const QString padded = QLatin1Char(' ') + text + QLatin1Char(' ');
    for (const QString &item : Polozky(present)) {
        if (!padded.contains(QLatin1Char(' ') + item + QLatin1Char(' '))) {
            ui.message(QStringLiteral("V porostech OLH nelze mazat, pokud chcete ubrat porost, zapište jej k novému "
                                      "OLH. Oddělujte mezerou."));
            return;
        }
    }
    TMajPoPorostechMN *own = MajPoPorostech();
    QList<TMajPoPorostech *> stands;
    for (const QString &item : Polozky(text)) {
        QString error;
        const TOznaceniPorostu o = KontrolaOznaceniPorostu(item, error);
        if (!error.isEmpty()) {
            ui.message(n == 1 ? QStringLiteral("Chyba při vkládání porostu u OLH1:\"%1\"").arg(error)
                              : QStringLiteral("Chyba při vkládání porostu u OLH%1:\"%2\"").arg(n).arg(error));
            return;
        }
        TMajPoPorostech *stand = PorostVSeznamu(o.ODD.toInt(), o.DIL, o.POR, own, o.PSK);
        if (stand)
            stands.append(stand);
        else
            ui.message(QStringLiteral(" Porost \"%1\" nepatří majiteli.").arg(item));
    }
    TMajPoPorostechMN *target = ZajistiPorostyOLH(n);
    for (TMajPoPorostech *stand : stands) {
        if (target->ObsahujePrvek(stand))
            continue;
        target->SetNextElement(stand);
        for (int other = 1; other <= 3; ++other) {
            if (other == n)
                continue;
            TMajPoPorostechMN *list = ZajistiPorostyOLH(other);
            if (list->ObsahujePrvek(stand))
                list->SetElementToRemove(stand);
        }
    }
}

NEXOR_IMPLEMENT_CLASS(TmajetkyMN, TLesniMnozina, Jednotka)

void TmajetkyMN::DeclareProperties(TPropertyBuilder<TmajetkyMN> &p)
{
    p.String("TridenoPodle", FieldOf(&TmajetkyMN::mTridenoPodle));
}

TmajetkyMN::TmajetkyMN() : TLesniMnozina(Tmajetky::StaticClass(), QStringLiteral("CiMaj")) {}

Tmajetky *TmajetkyMN::NajdiMajitele(const QString &Kind, const QString &Code)
{
    const QString kind = Kind.trimmed();
    const QString code = Code.trimmed();
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto *owner = dynamic_cast<Tmajetky *>(GetElement(i));
        if (owner && owner->mMAJ_DRUH_C.trimmed() == kind && owner->mMAJ_KOD_C.trimmed() == code)
            return owner;
    }
    return nullptr;
}

QString TmajetkyMN::OLHPorostu(const QString &Kind, const QString &Code, qint32 ODD, const QString &DIL,
                               const QString &POR, const QString &PSK)
{
    Tmajetky *owner = NajdiMajitele(Kind, Code);
    if (!owner)
        return {};
    QString olh = owner->mOLH_C;
    const QString *further[] = {&owner->mOLH1_C, &owner->mOLH2_C, &owner->mOLH3_C};
    for (int n = 1; n <= 3; ++n) {
        if (PorostVSeznamu(ODD, DIL, POR, owner->PorostyOLH(n), PSK))
            olh = *further[n - 1];
    }
    return olh;
}

void TmajetkyMN::PridejMajitele(Tmajetky *Owner)
{
    Tmajetky *existing = NajdiMajitele(Owner->mMAJ_DRUH_C, Owner->mMAJ_KOD_C);
    if (!existing) {
        SetNextElement(Owner);
        return;
    }
    const QString a = BezMezer(existing->mOLH_C);
    const QString b = BezMezer(Owner->mOLH_C);
    if (a == b || b.isEmpty())
        return;
    existing->mOLH_C = a.isEmpty() ? Owner->mOLH_C : QStringLiteral("Více OLH");
}

TMajPoPorostech *TmajetkyMN::NajdiMajitelePorostu(qint32 ODD, const QString &DIL, const QString &POR,
                                                  const QString &PSK, Tmajetky *&Owner)
{
    Owner = nullptr;
    TMajPoPorostech *found = nullptr;
    const QString psk = BezMezer(PSK);
    for (int i = 0; i < GetCount(); ++i) {
        auto *owner = dynamic_cast<Tmajetky *>(GetElement(i));
        if (!owner)
            continue;
        TMajPoPorostechMN *list = owner->MajPoPorostech();
        for (int j = 0; j < list->GetCount(); ++j) {
            auto *s = dynamic_cast<TMajPoPorostech *>(list->GetElement(j));
            if (s && s->mODD == ODD && s->mDIL == DIL && s->mPOR == POR && BezMezer(s->mPSK) == psk) {
                found = s;
                Owner = owner;
            }
        }
    }
    return found;
}
