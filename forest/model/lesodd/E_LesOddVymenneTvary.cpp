// The interchange forms of the element values: reals with two decimals and a
// decimal point, a zero often as an empty field, codes as text, and
// substitutes for missing values. Texts that are no numbers read as 0.
#include "forest/model/lesodd/E_LesOddPristupy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPorostOperace.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/AppPaths.h"
#include "framework/utils/Conversions.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"
#include "framework/elements/ElementsMessages.h"

#include <QDir>

#include <optional>

namespace {

/// The value with two decimals and a decimal point.
QString DveDesetinna(double value) { return CarkyNaTecky(FormatFloatFixed(0, 2, value)); }
/// The same after rounding to hundredths, a half to even.
QString DveDesetinnaZaokrouhlene(double value) { return DveDesetinna(platform::text::roundToHundredths(value)); }
/// Any decimal separator; blanks removed; 0 for a text that is no number.
double TextNaRealne(const QString &text) { return StrToFloatOrZero(BezMezer(text)); }
/// The same without removing the blanks first.
double TextNaRealnePrimo(const QString &text) { return StrToFloatOrZero(text); }
/// Empty for 0, else the decimal number.
QString CisloNeboPrazdne(qint32 value) { return value == 0 ? QString() : QString::number(value); }

/// Creates the element named by the set's prefix and `kod` unless the set has
/// it; the new element, or nil when it existed or there is no set.
TObecnyLesniPrvek *NabidniNovy(TLesniMnozina *set, const QString &kod)
{
    // A blank code would only add a nameless entry to the list.
    if (!set || BezMezer(kod).isEmpty())
        return nullptr;
    set->SetNovyPrvek(kod);
    return dynamic_cast<TObecnyLesniPrvek *>(set->AktualniPrvek());
}

TCiselNexor *Nexor(TObecnyLesniPrvek &e) { return dynamic_cast<TCiselNexor *>(e.GetciselNexorOwnEnt()); }

/// Replaces a non-zero code only by one that `lepsi` prefers; a new value of
/// number 0 changes nothing.
template <class F> void NahradKodP0135(QString &kod, const QString &value, F lepsi)
{
    const int nove = TextNaCislo(value);
    if (nove == 0)
        return;
    const int stare = TextNaCislo(kod);
    if (stare == 0 || lepsi(nove, stare))
        kod = BezMezer(value);
}

/// The integer in `valueField` of the row of `lookupTable` (in the program's
/// code-list folder) whose `keyField` is `key`; nothing when the table, the
/// row or the number is missing. The table is open for this look-up only.
std::optional<qint32> CisloZTabulky(const QString &lookupTable, const QString &keyField, qint32 key,
                                    const QString &valueField)
{
    try {
        const QString app = GetAppFolder();
        const QString folder = platform::text::PathResolver::entryPath(app, QStringLiteral("ciselnik"));
        platform::data::Database database(QStringLiteral("ciselnik"), folder);
        if (!database.tableExists(lookupTable))
            return std::nullopt;
        std::unique_ptr<platform::data::Table> table = database.openTable(lookupTable);
        const int klic = table->field(keyField);
        const int hodnota = table->field(valueField);
        for (table->first(); !table->eof(); table->next()) {
            if (table->asInteger(klic) != key)
                continue;
            bool ok = false;
            const qint32 value = BezMezer(table->asString(hodnota)).toInt(&ok);
            return ok ? std::optional<qint32>(value) : std::nullopt;
        }
    } catch (const std::exception &error) {
        // The code stays, as without the table; the damage is reported.
        ReportFailure(lookupTable, error);
    }
    return std::nullopt;
}

} // namespace

// ---- species line ----

QString TPristupyLesOdd::PLOCHA_DREVINY_XML(TDrevina &d) { return DveDesetinnaZaokrouhlene(d.mPLOCHA_DREVINY); }
void TPristupyLesOdd::SetPLOCHA_DREVINY_XML(TDrevina &d, const QString &value) { d.mPLOCHA_DREVINY = TextNaRealne(value); }
QString TPristupyLesOdd::BON_A_XML(TDrevina &d) { return CisloNeboPrazdne(d.mBON_A); }
void TPristupyLesOdd::SetBON_A_XML(TDrevina &d, const QString &value) { SetBON_A(d, TextNaCislo(value)); }
QString TPristupyLesOdd::BON_R_XML(TDrevina &d) { return CisloNeboPrazdne(BON_R(d)); }
void TPristupyLesOdd::SetBON_R_XML(TDrevina &d, const QString &value) { d.mBON_R = TextNaCislo(value); }

// ---- storey ----

QString TPristupyLesOdd::ETAZ_XML(TEtaz &e) { return BezMezer(e.mETAZ); }

void TPristupyLesOdd::SetETAZ_XML(TEtaz &e, const QString &value)
{
    e.SetETAZ(DoplnZprava(UpraveneKratkeOznaceni(value), 3, u' '));
}

void TPristupyLesOdd::SetZAL_P_xml(TEtaz &e, const QString &value) { SetZAL_P_ZORVAN(e, TextNaRealnePrimo(value)); }

qint32 TPristupyLesOdd::ZAKM_XML(TEtaz &e)
{
    if (e.mZAKM == 0 && e.mVEK == 0 && e.DrevinaMN()->PocetPrvku() == 0)
        return 10;
    return e.mZAKM;
}

void TPristupyLesOdd::SetTO_NAL_P0135(TEtaz &e, const QString &value)
{
    NahradKodP0135(e.mTO_NAL, value, [](int nove, int stare) { return nove < stare; });
}

void TPristupyLesOdd::SetTO_ZPUSOB_P0135(TEtaz &e, const QString &value)
{
    NahradKodP0135(e.mTO_ZPUSOB, value, [](int nove, int stare) { return nove > stare; });
}

// ---- damage ----

QString TPristupyLesOdd::POSKOZ_D_xml(TPoskozeni &p) { return CisloNeboPrazdne(p.mPOSKOZ_D); }
void TPristupyLesOdd::SetPOSKOZ_D_xml(TPoskozeni &p, const QString &value) { p.SetPOSKOZ_D(TextNaCislo(value)); }

QString TPristupyLesOdd::POSKOZ_R_xml(TPoskozeni &p)
{
    return p.mPOSKOZ_R == 0 ? QString() : QString::number(POSKOZ_R10(p));
}

void TPristupyLesOdd::SetPOSKOZ_R_xml(TPoskozeni &p, const QString &value) { p.mPOSKOZ_R = TextNaCislo(value) * 10; }

// ---- stand group and stand ----

QString TPristupyLesOdd::PSK_XML(TPorostniSkupina &s) { return BezMezer(s.mPSK); }

void TPristupyLesOdd::SetOLH_XML(TPorost &p, const QString &value)
{
    p.mOLH_98 = value;
    TCiselNexor *nexor = Nexor(p);
    if (auto *olh = dynamic_cast<TOLH *>(NabidniNovy(nexor ? nexor->OLHMN() : nullptr, value))) {
        olh->mKOD = value;
        olh->mCIS_LIC = olh->mJMENO = p.GetPropertyAsString(QStringLiteral("OLH_LIC"));
    }
}

// ---- areal elements ----

QString TPristupyLesOdd::KU_KOD_xml(TLesniPlosnyPrvek &e) { return CisloNeboPrazdne(e.mKU_KOD); }

void TPristupyLesOdd::SetKU_KOD_xml(TLesniPlosnyPrvek &e, const QString &value)
{
    TCiselNexor *nexor = Nexor(e);
    if (auto *katastr = dynamic_cast<TKodPopis *>(NabidniNovy(nexor ? nexor->katastryMN() : nullptr, value)))
        katastr->mKod = value;
    e.mKU_KOD = TextNaCislo(value);
}

QString TPristupyLesOdd::PLT_XML(TLesniPlosnyPrvek &e)
{
    if (e.mPLT == QLatin1String("***"))
        return QStringLiteral("0");
    return e.mPLT.trimmed().isEmpty() ? QString() : e.mPLT;
}

qint32 TPristupyLesOdd::LVS_XML(TLesniPlosnyPrvek &e)
{
    if (e.mLVS != 0)
        return e.mLVS;
    qint32 lvs = 0;
    if (TPorost *porost = e.OwnerPorost())
        lvs = PrevazujiciLVS(*porost);
    if (lvs == 0) {
        if (auto *oddeleni = static_cast<TOddeleni *>(e.NajdiVlastnikaTridy(TOddeleni::StaticClass())))
            lvs = PrevazujiciLVS(*oddeleni);
    }
    return lvs;
}

QString TPristupyLesOdd::SLT_XML(TLesniPlosnyPrvek &e)
{
    // SLT as it reads, falling back on the forest type LT.
    if (QString vlastni = SLT(e); !vlastni.trimmed().isEmpty())
        return vlastni;
    QString slt;
    if (TPorost *porost = e.OwnerPorost())
        slt = PrevazujiciSLT(*porost);
    if (slt.trimmed().isEmpty()) {
        if (auto *oddeleni = static_cast<TOddeleni *>(e.NajdiVlastnikaTridy(TOddeleni::StaticClass())))
            slt = PrevazujiciSLT(*oddeleni);
    }
    return slt;
}

// ---- management unit ----

qint32 TPristupyLesOdd::LHC_KOD_XML(TLHC &l)
{
    const qint32 kod = l.mLHC_KOD;
    const QString lhcKod = QStringLiteral("LHC_KOD");
    const QString lhcKodZir = QStringLiteral("LHC_KOD_ZIR");
    if (l.mExportProZIR && kod > 99999) {
        if (const auto zir = CisloZTabulky(QStringLiteral("LHC_ZIR.DB"), lhcKod, kod, lhcKodZir))
            return *zir;
        platform::ui::interaction().message(
            QStringLiteral("V tabulce \"\\ciselnik\\LHC_ZIR.DB\" není uveden LHC_KOD A LHC_KOD_ZIR exportovaného "
                           "LHC. V XML bude uveden LHC_KOD pro státní správu."));
        return kod;
    }
    if (!l.mExportProZIR && kod <= 99999)
        return CisloZTabulky(QStringLiteral("LHC_SSL_ZIR.DB"), lhcKodZir, kod, lhcKod).value_or(kod);
    return kod;
}

QString TPristupyLesOdd::LHO(TLHC &l) { return l.mLHO; }

void TPristupyLesOdd::SetLHO(TLHC &l, const QString &value)
{
    l.mLHO = BezMezer(value).toUpper() == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
}
