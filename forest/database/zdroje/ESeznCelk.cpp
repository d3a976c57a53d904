#include "forest/database/zdroje/ESeznCelk.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/obec/LesniStringList.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/geometry/E_Rect.h"

namespace {

const char *const Jednotka = "ESeznCelk";

using TVolba = TAnoNeRozhodniSeSam;

/// The colours an item of the list can have and their names.
struct TBarvaPolozky
{
    qint32 Barva;
    const char16_t *Nazev;
};

constexpr TBarvaPolozky BarvyPolozek[] = {
    {0x00008000, u"zelená"},
    {0x0000FFFF, u"žlutá"},
    {0x00C0C0C0, u"šedá"},
    {0x00FFFFFF, u"bílá"},
};
constexpr qint32 Bila = 0x00FFFFFF;

/// A print option and its text twin, in the order the item publishes them.
struct TVolbaTisku
{
    const char *Text;
    const char *Volba;
    TVolba TpolozkaSeznamuCelku::*Pole;
};

QString TextVolby(TVolba volba)
{
    QString text;
    VolbaTiskuNaText(qint32(volba), text);
    return text;
}

/// The item's own section of "vqv.ini", read once.
TLesniStringListElement *Sekce(std::unique_ptr<TLesniStringListElement> &sekce, const char *jmeno)
{
    if (!sekce)
        sekce.reset(NactiSekciIni(SouborNastaveni(QStringLiteral("vqv.ini")), QString::fromLatin1(jmeno)));
    return sekce.get();
}

} // namespace

// ---- TpolozkaSeznamuCelku ----

NEXOR_IMPLEMENT_CLASS(TpolozkaSeznamuCelku, TObecnyLesniPrvek, Jednotka)

void TpolozkaSeznamuCelku::DeclareProperties(TPropertyBuilder<TpolozkaSeznamuCelku> &p)
{
    using T = TpolozkaSeznamuCelku;
    p.Integer("LHC_KOD_Sc", FieldOf(&T::mLHC_KOD));
    p.String("LHC_NAZ_Sc", FieldOf(&T::mLHC_NAZ));
    p.String("LHP_OD_Sc", FieldOf(&T::mLHP_OD));
    p.String("LHP_DO_Sc", FieldOf(&T::mLHP_DO));
    p.Integer("LHC_KOD_ID_Sc", FieldOf(&T::mLHC_KOD_ID));
    p.Integer("LHC_KOD_P0110_SC", FieldOf(&T::mLHC_KOD_P0110));
    p.String("adresarObecnychDat_Sc", FieldOf(&T::mAdresarObecnychDat));
    p.String("AdresarMapy_SC", FieldOf(&T::mAdresarMapy));
    p.String("AdresarRastru_SC", FieldOf(&T::mAdresarRastru));
    p.String("AdresarVrstevnic_SC", FieldOf(&T::mAdresarVrstevnic));
    p.String("AdresarPomDat_SC", FieldOf(&T::mAdresarPomDat));
    p.String("AdresarSpolecnychPomDat_SC", FieldOf(&T::mAdresarSpolecnychPomDat));
    p.String("TypDatLHP_St_SC", FieldOf(&T::mTypDatLHP));
    p.String("TypMapyLHP_St_SC", FieldOf(&T::mTypMapyLHP));
    p.Boolean("NasobneRastry_SC", FieldOf(&T::mNasobneRastry));
    p.Boolean("ZobrazovatRastry_SC", FieldOf(&T::mZobrazovatRastry));
    p.Boolean("ZobrazovatRastryNahore_SC", FieldOf(&T::mZobrazovatRastryNahore));
    p.Boolean("ZobrazovatVrstevnice_SC", FieldOf(&T::mZobrazovatVrstevnice));
    p.Boolean("NacitatMapuCelLHC_SC", FieldOf(&T::mNacitatMapuCelLHC));
    p.Boolean("NacitatVrstevnice_SC", FieldOf(&T::mNacitatVrstevnice));
    p.Boolean("SouvisleZobrazeni_SC", FieldOf(&T::mSouvisleZobrazeni));
    p.Integer("VirtualScale_SC", FieldOf(&T::mVirtualScale));
    p.Boolean("Osnovy_SC", FieldOf(&T::mOsnovy));
    p.Boolean("LHEvidence_SC", FieldOf(&T::mLHEvidence));
    p.String("Odkornene_SC1", FieldOf(&T::mOdkornene));
    p.Boolean("Viditelny", FieldOf(&T::mViditelny));

    static constexpr TVolbaTisku volby[] = {
        {"VychDo40Str_SC", "VychDo40_SC", &T::mVychDo40},
        {"RamcSmerStr_SC", "RamcSmern_SC", &T::mRamcSmern},
        {"AdresaNeniSoucastiJmenaStr_SC", "AdresaNeniSoucastiJmena_SC", &T::mAdresaNeniSoucastiJmena},
    };
    for (const TVolbaTisku &v : volby)
        p.String(
            v.Text, [pole = v.Pole](T &e) { return TextVolby(e.*pole); },
            [pole = v.Pole](T &e, const QString &text) { e.*pole = TVolba(VolbaTiskuZTextu(text)); });
    p.String("ColorStr_SC", &T::ColorStr_SC, &T::SetColorStr_SC);

    for (const TVolbaTisku &v : volby)
        p.Enum<TVolba>(v.Volba, {"Ano", "Ne", "RozhodniSeSam"}, FieldOf(v.Pole)).NotStored();
    p.Integer("LHC_KOD_nebo_P0110_KOD_SC", &T::LHC_KOD_nebo_P0110_KOD_SC).NotStored();
}

qint32 TpolozkaSeznamuCelku::LHC_KOD_nebo_P0110_KOD_SC() const
{
    return mLHC_KOD_P0110 != 0 ? mLHC_KOD_P0110 : mLHC_KOD;
}

QString TpolozkaSeznamuCelku::ColorStr_SC() const
{
    for (const TBarvaPolozky &b : BarvyPolozek)
        if (b.Barva == mBarva)
            return QString::fromUtf16(b.Nazev);
    return QStringLiteral("neznam");
}

void TpolozkaSeznamuCelku::SetColorStr_SC(const QString &value)
{
    mBarva = Bila;
    for (const TBarvaPolozky &b : BarvyPolozek)
        if (value == QStringView(b.Nazev))
            mBarva = b.Barva;
}

// ---- TpolozkaSeznamuCelkuMN ----

NEXOR_IMPLEMENT_CLASS(TpolozkaSeznamuCelkuMN, TLesniMnozina, Jednotka)

void TpolozkaSeznamuCelkuMN::DeclareProperties(TPropertyBuilder<TpolozkaSeznamuCelkuMN> &p)
{
    using T = TpolozkaSeznamuCelkuMN;
    // KontrolovatSdileni is the forest set's own.
    p.Element<TLesniStringListElement>("ProhledavaneDisky", &T::ProhledavaneDisky).NotStored();
    p.Element<TLesniStringListElement>("NacitaneFormaty", &T::NacitaneFormaty).NotStored();
    p.String("AdresarPomDatu", FieldOf(&T::mAdresarPomDatu)).NotStored();
    p.Boolean("MistoRozhodnutiDokumenty", FieldOf(&T::mMistoRozhodnutiDokumenty)).NotStored();
    p.String("TriditLHC", FieldOf(&T::mTriditLHC)).NotStored();
    p.String("AdresaMojeMapSQL", FieldOf(&T::mAdresaMojeMapSQL)).NotStored();
}

TpolozkaSeznamuCelkuMN::TpolozkaSeznamuCelkuMN()
    : TLesniMnozina(TpolozkaSeznamuCelku::StaticClass(), QStringLiteral("POL_LHC"))
{
}

TpolozkaSeznamuCelkuMN::~TpolozkaSeznamuCelkuMN() = default;

TLesniStringListElement *TpolozkaSeznamuCelkuMN::ProhledavaneDisky()
{
    return Sekce(mProhledavaneDisky, "ProhledavaneDisky");
}

TLesniStringListElement *TpolozkaSeznamuCelkuMN::NacitaneFormaty()
{
    return Sekce(mNacitaneFormaty, "NacitaneFormaty");
}

// ---- TAdresarRastru ----

NEXOR_IMPLEMENT_CLASS(TAdresarRastru, TObecnyLesniPrvek, Jednotka)

void TAdresarRastru::DeclareProperties(TPropertyBuilder<TAdresarRastru> &p)
{
    using T = TAdresarRastru;
    p.String("adresarRastru", FieldOf(&T::mAdresarRastru));
    p.String("BarvaRastru", &T::BarvaRastru, &T::SetBarvaRastru);
    p.String("VrstvaRastru", FieldOf(&T::mVrstvaRastru));
}

QString TAdresarRastru::BarvaRastru()
{
    // Colours are hexadecimal; the "$" marks them so for the drawing code.
    if (!mBarvaRastru.isEmpty() && !mBarvaRastru.startsWith(u'$'))
        mBarvaRastru.prepend(u'$');
    return mBarvaRastru;
}

NEXOR_IMPLEMENT_CLASS(TAdresarRastruMN, TLesniMnozina, Jednotka)

void TAdresarRastruMN::DeclareProperties(TPropertyBuilder<TAdresarRastruMN> &) {}

TAdresarRastruMN::TAdresarRastruMN() : TLesniMnozina(TAdresarRastru::StaticClass(), QStringLiteral("AdrRastr")) {}

// ---- TObdelniky ----

NEXOR_IMPLEMENT_CLASS(TObdelniky, TObecnyLesniPrvek, Jednotka)

void TObdelniky::DeclareProperties(TPropertyBuilder<TObdelniky> &p)
{
    p.String("AdresarMapy1", FieldOf(&TObdelniky::mAdresarMapy1));
    p.Element<TRectEntity>("RecEnti", &TObdelniky::RecEnti).NotStored();
}

TRectEntity *TObdelniky::RecEnti()
{
    if (TElement *rect = FindElementByClass(TRectEntity::StaticClass()))
        return static_cast<TRectEntity *>(rect);
    auto *rect = new TRectEntity;
    SetNextElement(rect);
    return rect;
}

NEXOR_IMPLEMENT_CLASS(TObdelnikyMN, TLesniMnozina, Jednotka)

void TObdelnikyMN::DeclareProperties(TPropertyBuilder<TObdelnikyMN> &) {}

TObdelnikyMN::TObdelnikyMN() : TLesniMnozina(TObdelniky::StaticClass(), QStringLiteral("OBDEL")) {}
