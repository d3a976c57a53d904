// Accessors whose read or write form differs from the stored value.
#include "forest/model/lesodd/E_LesOddPristupy.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <optional>

namespace {

/// The integer of a code kept as text; 0 when empty or not a whole number.
qint32 CisloKodu(const QString &text)
{
    bool ok = false;
    const qint32 value = BezMezer(text).toInt(&ok);
    return ok ? value : 0;
}

/// Square metres of an area in hectares.
qint32 MetryCtverecni(double hektary) { return platform::text::roundHalfEvenToInt32(hektary * 10000); }

/// Whether a status of the stand makes fellings stay on site.
bool StatutNechavaTezbu(qint32 statut, bool verzeProJelmensko)
{
    return statut == 6 || statut == 10 || statut == 11 || (statut == 2 && !verzeProJelmensko);
}

template <class E> E *PrvekN(TLesniMnozina *set, int index)
{
    const QList<E *> prvky = PrvkyMnoziny<E>(set);
    return index >= 0 && index < prvky.size() ? prvky[index] : nullptr;
}

} // namespace

// ---- storey ----

qint32 TPristupyLesOdd::PRO_NALi(TEtaz &e) { return CisloKodu(e.mPRO_NAL); }
qint32 TPristupyLesOdd::TV_NALi(TEtaz &e) { return CisloKodu(e.mTV_NAL); }

QString TPristupyLesOdd::TO_ZPUSOB(TEtaz &e)
{
    return e.mTO_ZPUSOB == QLatin1String("0") ? QString() : BezMezer(e.mTO_ZPUSOB);
}

QString TPristupyLesOdd::TO_NAL(TEtaz &e) { return BezMezer(e.mTO_NAL); }
QString TPristupyLesOdd::TO_DUVOD(TEtaz &e) { return BezMezer(e.mTO_DUVOD); }

qint32 TPristupyLesOdd::M_TEZ_PROC(TEtaz &e) { return e.mM_TEZ_PROC == -1 ? PROC_HS(e) : e.mM_TEZ_PROC; }

QString TPristupyLesOdd::ODVOZ_TEZ(TEtaz &e)
{
    if (PrepinaceModelu().ODVOZ_TEZzHS)
        return ODVOZ_TEZzHS(e);
    const QString doma = QStringLiteral("I");
    // Asked for every storey by several corrections: the tree is climbed
    // once to the group, the stand above it, and to the unit only when a
    // status needs it.
    TPorostniSkupina *g = e.OwnerPorostniSkupina();
    if (TPorost *porost = g ? g->OwnerPorost() : e.OwnerPorost()) {
        for (TKategorie1 *k : PrvkyMnoziny<TKategorie1>(porost->Kategorie1MN())) {
            if (BezMezer(k->KATEGORIE()).startsWith(QLatin1String("21")))
                return doma;
        }
        std::optional<bool> jelmensko;
        for (TZvlSt *z : PrvkyMnoziny<TZvlSt>(porost->ZvlStMN())) {
            if (!jelmensko) {
                TLHC *lhc = porost->OwnerLHC();
                jelmensko = lhc && lhc->mVerzeProJelmensko;
            }
            if (StatutNechavaTezbu(TextNaCislo(BezMezer(z->ZVL_STATUT())), *jelmensko))
                return doma;
        }
    }
    if (g) {
        if (!VyberCisliceBezNul(g->SpojeneKody(TLesniPlosnyPrvek::TDruhKodu::NPR, QStringLiteral(","))).isEmpty() ||
            g->mPR_KOD > 0 || g->mCHKO_Z_KOD == 1 || g->mNP_Z_KOD == 1)
            return doma;
    }
    return QStringLiteral("D");
}

// ---- species, damage and afforestation lines ----

QString TPristupyLesOdd::DR_ZKR(TDrevina &d)
{
    if (d.mPROC_SOUS == 100)
        return JeJehlicnatyKod(d.mDR_ZKR) ? QStringLiteral("SOJ") : QStringLiteral("SOL");
    return d.mDR_ZKR.trimmed();
}

QString TPristupyLesOdd::PoskozeniSpojene(TDrevina &d, const QString &prop, const QString &separator)
{
    TPoskozeniMN *mn = d.PoskozeniMN();
    return mn ? mn->SpojHodnotyProperty(prop, separator) : QString();
}

QString TPristupyLesOdd::ZAL_DR(TZalesneni &z) { return z.mZAL_DR.trimmed(); }

QString TPristupyLesOdd::ZAL_P_st(TZalesneni &z) { return FormatFloatFixed(6, 2, z.mZAL_P); }

void TPristupyLesOdd::SetZAL_P_st(TZalesneni &z, const QString &value) { z.mZAL_P = StrToFloatOrZero(BezMezer(value)); }

// ---- stand ----

QString TPristupyLesOdd::PAS_OHR(TPorost &p) { return BezMezer(p.mPAS_OHR.toUpper()); }

QString TPristupyLesOdd::PAS_OHR_XML(TPorost &p)
{
    const QString pasmo = PAS_OHR(p);
    return pasmo.isEmpty() || pasmo == QLatin1String("-") ? QStringLiteral("D") : pasmo;
}

QString TPristupyLesOdd::LES_OBL(TPorost &p)
{
    return p.DruhZdroje() == 6 ? p.mLES_OBL.left(2) + u' ' : p.mLES_OBL;
}

void TPristupyLesOdd::SetPOR_TEXT_Vse(TPorost &p, const QString &value)
{
    p.mPOR_TEXT.clear();
    RozdelDoSeznamu(p.mPOR_TEXT, value);
}

qint32 TPristupyLesOdd::PocetSkupinBezlaJPaOst(TPorost &p)
{
    return p.PorostniSkupinaMN()->PocetPrvku() + p.BezlesiMN()->PocetPrvku() +
           p.JinyPozemekMN()->PocetPrvku() + p.OstatniMN()->PocetPrvku();
}

qint32 TPristupyLesOdd::NejvyssiPocetzBzlJPOst(TPorost &p)
{
    return std::max({p.BezlesiMN()->PocetPrvku(), p.JinyPozemekMN()->PocetPrvku(), p.OstatniMN()->PocetPrvku()});
}

// ---- areal elements ----

void TPristupyLesOdd::SetPlochaZTextu(TLesniPlosnyPrvek &e, const QString &value)
{
    e.mPlocha = StrToFloatOrZero(BezMezer(value));
}

void TPristupyLesOdd::SetPlocha0ZTextu(TLesniPlosnyPrvek &e, const QString &value)
{
    e.mPlocha0 = StrToFloatOrZero(BezMezer(value));
}

void TPristupyLesOdd::SetVymeraZTextu(TLesniPlosnyPrvek &e, const QString &value)
{
    e.mVymera = StrToFloatOrZero(BezMezer(value));
}

void TPristupyLesOdd::SetLES_URAD_Z_KU_KOD(TLesniPlosnyPrvek &e, qint32 value) { e.mLLES_URAD = value / 100000; }

void TPristupyLesOdd::SetNactiORPzKU(TLesniPlosnyPrvek &e, qint32 value)
{
    auto *ciselnik = dynamic_cast<tciselnik *>(e.GetCiselnik());
    QString orp;
    if (ciselnik) {
        orp = ciselnik->HodnotaZTabulky(ciselnik->Tabulka(TCiselnikTab::tb_Katastry), QStringLiteral("Kod"),
                                        QString::number(value), QStringLiteral("ORP"), false);
    }
    // A failed look-up answers with a marker that holds the key's digits:
    // it must give 0, not a made-up office.
    const bool znacka = orp.startsWith(u'*') || orp.contains(QLatin1String("*zz"));
    e.SetLES_URAD(znacka ? 0 : TextNaCislo(orp));
}

void TPristupyLesOdd::SetNactiORPzKU6(TLesniPlosnyPrvek &e, qint32 value)
{
    if (auto *ciselnik = dynamic_cast<tciselnik *>(e.GetCiselnik()))
        e.SetLES_URAD(ciselnik->ORPKatastru(value));
}

// ---- parcel part ----

qint32 TPristupyLesOdd::CP_P0(TCastParcely &c) { return MetryCtverecni(c.mCP_P0r); }
qint32 TPristupyLesOdd::PAR_P0(TCastParcely &c) { return MetryCtverecni(c.mPlocha0); }
qint32 TPristupyLesOdd::PAR_V(TCastParcely &c) { return MetryCtverecni(c.mVymera); }

// ---- compartment ----

qint32 TPristupyLesOdd::OwnerLHC_KOD(TOddeleni &o)
{
    TLHC *lhc = o.OwnerLHC();
    return lhc ? lhc->mLHC_KOD : 0;
}

QString TPristupyLesOdd::OwnerLHC_NAZ(TOddeleni &o)
{
    TLHC *lhc = o.OwnerLHC();
    return lhc ? lhc->mLHC_NAZ : QString();
}

// ---- index accessors ----

TDilec *DilecN(TOddeleni &o, int index) { return PrvekN<TDilec>(o.DilecMN(), index); }
TPorost *PorostN(TDilec &d, int index) { return PrvekN<TPorost>(d.PorostMN(), index); }
TPorostniSkupina *PorostniSkupinaN(TPorost &p, int index)
{
    return PrvekN<TPorostniSkupina>(p.PorostniSkupinaMN(), index);
}
TBezlesi *BezlesiN(TPorost &p, int index) { return PrvekN<TBezlesi>(p.BezlesiMN(), index); }
TJinyPozemek *JinyPozemekN(TPorost &p, int index) { return PrvekN<TJinyPozemek>(p.JinyPozemekMN(), index); }
TOstatni *OstatniN(TPorost &p, int index) { return PrvekN<TOstatni>(p.OstatniMN(), index); }
TKategorie1 *Kategorie1N(TLesniPrvek &e, int index) { return PrvekN<TKategorie1>(e.Kategorie1MN(), index); }
TZvlSt *ZvlStN(TLesniPrvek &e, int index) { return PrvekN<TZvlSt>(e.ZvlStMN(), index); }
TEtaz *EtazN(TPorostniSkupina &s, int index) { return PrvekN<TEtaz>(s.EtazMN(), index); }
TDrevina *DrevinaN(TEtaz &e, int index) { return PrvekN<TDrevina>(e.DrevinaMN(), index); }
TZalesneni *ZalesneniN(TEtaz &e, int index) { return PrvekN<TZalesneni>(e.ZalesneniMN(), index); }
TPoskozeni *PoskozeniN(TDrevina &d, int index) { return PrvekN<TPoskozeni>(d.PoskozeniMN(), index); }
