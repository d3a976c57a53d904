#include "forest/model/obec/ELesObecVlastnosti.h"

#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

#include <array>
#include <memory>

namespace {

/// The colours of the table, with their numbers and tests.
struct TZnamaBarva
{
    TBarva barva;
    qint32 cislo;
    bool modra;
    bool prepocet;
};

constexpr std::array<TZnamaBarva, 5> ZnameBarvy{{
    {clInfoBk, 0, false, true},
    {clWhite, 1, false, true},
    {clYellow, 2, false, true},
    {clAqua, 5, true, false},
    {cl3DLight, -1, false, false},
}};

const TZnamaBarva *NajdiBarvu(TBarva colour)
{
    for (const TZnamaBarva &known : ZnameBarvy) {
        if (known.barva == colour)
            return &known;
    }
    return nullptr;
}

/// The entry of a known colour; an unknown one is reported.
const TZnamaBarva *ZnamaNeboHlasena(TBarva colour)
{
    const TZnamaBarva *known = NajdiBarvu(colour);
    if (!known)
        platform::ui::interaction().message(QStringLiteral("To je ale divná barva políčka."));
    return known;
}

/// The descriptor of the property; nil without set or descriptor. The set's
/// cursor stays on it.
TVlastnosti *Deskriptor(TObecnyLesniPrvek *element, const QString &propName)
{
    TVlastnostiMN *set = VlastnostiPrvku(element);
    if (!set)
        return nullptr;
    set->SetJmenoAktualnihoPrvku(propName);
    return static_cast<TVlastnosti *>(set->AktualniPrvek());
}

} // namespace

// ---------------------------------------------------------------- descriptors

NEXOR_IMPLEMENT_CLASS(TVlastnosti, TOwnerEntity, "ELesObec")

void TVlastnosti::DeclareProperties(TPropertyBuilder<TVlastnosti> &p)
{
    p.Integer("barva_cis", &TVlastnosti::barva_cis).NotStored();
    p.Integer("UklBarva", FieldOf(&TVlastnosti::mUklBarva));
}

qint32 TVlastnosti::barva_cis() const
{
    return BarvaNaCislo(mUklBarva);
}

NEXOR_IMPLEMENT_CLASS(TVlastnostiMN, TLesniMnozina, "ELesObec")

void TVlastnostiMN::DeclareProperties(TPropertyBuilder<TVlastnostiMN> &) {}

TVlastnostiMN::TVlastnostiMN() : TLesniMnozina(TVlastnosti::StaticClass(), QStringLiteral("VLAS")) {}

// -------------------------------------------------------------------- columns

NEXOR_IMPLEMENT_CLASS(TVlastnostiSloupcu, TOwnerEntity, "ELesObec")

void TVlastnostiSloupcu::DeclareProperties(TPropertyBuilder<TVlastnostiSloupcu> &) {}

QString NadpisSloupce(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mNadpis : QStringLiteral("neni");
}

QString PropertaSloupce(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mProperta : QStringLiteral("neni");
}

qint32 Poradi(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mPoradi : -1;
}

qint32 IndexProperty(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mIndexProperty : -1;
}

qint32 SirkaSloupce(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mSirka : -1;
}

bool JeViditelny(const TVlastnostiSloupcu *sloupec)
{
    return sloupec && sloupec->mViditelny;
}

quint8 Zarovnani(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mZarovnani : 0;
}

qint32 PocetZnaku(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mPocetZnaku : 0;
}

qint32 DesMista(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mDesMista : 0;
}

QChar TypPolozky(const TVlastnostiSloupcu *sloupec)
{
    return sloupec ? sloupec->mTypPolozky : QChar(u' ');
}

void NastavNadpisSloupce(TVlastnostiSloupcu *sloupec, const QString &value)
{
    if (sloupec)
        sloupec->mNadpis = value;
}

void NastavPropertuSloupce(TVlastnostiSloupcu *sloupec, const QString &value)
{
    if (sloupec)
        sloupec->mProperta = value;
}

void NastavPoradi(TVlastnostiSloupcu *sloupec, qint32 value)
{
    if (sloupec)
        sloupec->mPoradi = value;
}

void NastavIndexProperty(TVlastnostiSloupcu *sloupec, qint32 value)
{
    if (sloupec)
        sloupec->mIndexProperty = value;
}

void NastavSirkuSloupce(TVlastnostiSloupcu *sloupec, qint32 value)
{
    if (sloupec)
        sloupec->mSirka = value;
}

void NastavViditelnost(TVlastnostiSloupcu *sloupec, bool value)
{
    if (sloupec)
        sloupec->mViditelny = value;
}

void NastavZarovnani(TVlastnostiSloupcu *sloupec, quint8 value)
{
    if (sloupec)
        sloupec->mZarovnani = value;
}

void NastavPocetZnaku(TVlastnostiSloupcu *sloupec, qint32 value)
{
    if (sloupec)
        sloupec->mPocetZnaku = value;
}

void NastavDesMista(TVlastnostiSloupcu *sloupec, qint32 value)
{
    if (sloupec)
        sloupec->mDesMista = value;
}

void NastavTypPolozky(TVlastnostiSloupcu *sloupec, QChar value)
{
    if (sloupec)
        sloupec->mTypPolozky = value;
}

NEXOR_IMPLEMENT_CLASS(TVlastnostiSloupcuMN, TLesniMnozina, "ELesObec")

void TVlastnostiSloupcuMN::DeclareProperties(TPropertyBuilder<TVlastnostiSloupcuMN> &) {}

TVlastnostiSloupcuMN::TVlastnostiSloupcuMN()
    : TLesniMnozina(TVlastnostiSloupcu::StaticClass(), QStringLiteral("SLOUP"))
{
}

TVlastnostiSloupcuMN *TVlastnostiSloupcuMN::CreateDleTridy(const TElementClass &cls)
{
    auto set = std::make_unique<TVlastnostiSloupcuMN>();
    // The columns follow the class's property list; a prototype is not
    // needed, the list belongs to the class.
    qint32 position = 0;
    for (int b = IndexPoLastIndex(cls); b < cls.PropCount(); ++b) {
        const QString &name = cls.Property(b).Name;
        set->SetNovyPrvekVzdy(name);
        auto *column = static_cast<TVlastnostiSloupcu *>(set->AktualniPrvek());
        NastavNadpisSloupce(column, name);
        NastavPropertuSloupce(column, name);
        NastavPoradi(column, position++);
        NastavIndexProperty(column, b);
        NastavSirkuSloupce(column, 80);
        NastavViditelnost(column, true);
        NastavZarovnani(column, naLevo);
    }
    return set.release();
}

void TVlastnostiSloupcuMN::PreciselujViditelne()
{
    mPocetViditelnych = 0;
    for (int i = 0; i < GetCount(); ++i) {
        TElement *child = GetElement(i);
        if (!child || !child->InheritsFrom(TVlastnostiSloupcu::StaticClass()))
            continue;
        auto *column = static_cast<TVlastnostiSloupcu *>(child);
        NastavPoradi(column, JeViditelny(column) ? mPocetViditelnych++ : -1);
    }
}

// ------------------------------------------------- descriptors of an element

int IndexPoLastIndex(const TElementClass &cls)
{
    const int last = cls.IndexOfProperty(u"LastIndex");
    return last < 0 ? cls.PropCount() : last + 1;
}

TVlastnostiMN *VlastnostiPrvku(TObecnyLesniPrvek *element)
{
    if (!element)
        return nullptr;
    if (TVlastnostiMN *remembered = element->PametVlastnosti();
        remembered && element->IndexOfElement(remembered) >= 0)
        return remembered;
    TElement *child = element->FindElementByName(QStringLiteral("TVlastnostiMN"));
    if (!child || !child->InheritsFrom(TVlastnostiMN::StaticClass()))
        return nullptr;
    auto *set = static_cast<TVlastnostiMN *>(child);
    element->ZapamatujVlastnosti(set);
    return set;
}

void ZajistiVlastnosti(TObecnyLesniPrvek *element)
{
    if (element && !VlastnostiPrvku(element))
        element->VytvorVlastnosti();
}

void VytvorZakladniVlastnosti(TObecnyLesniPrvek *element)
{
    if (!element)
        return;
    TVlastnostiMN *set = VlastnostiPrvku(element);
    if (set) {
        // A second set would drop the colours of the first (the search by
        // name would still find the old one): keep it and complete it.
        platform::ui::interaction().message(QStringLiteral("Pozor, Vlastnosti už jsou vytvořené"));
    } else {
        set = new TVlastnostiMN;
        element->ZapamatujVlastnosti(set);
        element->PridejPomocneDite(set);
    }
    const TElementClass &cls = element->ClassType();
    for (int i = IndexPoLastIndex(cls); i < cls.PropCount(); ++i)
        set->SetNovyPrvek(cls.Property(i).Name);
}

TBarva BarvaProperty(TObecnyLesniPrvek *element, const QString &propName)
{
    const TVlastnosti *descriptor = Deskriptor(element, propName);
    return descriptor ? descriptor->UklBarva() : cl3DLight;
}

qint32 ZnackaProperty(TObecnyLesniPrvek *element, const QString &propName)
{
    const TVlastnosti *descriptor = Deskriptor(element, propName);
    return descriptor ? descriptor->Znacka() : 0;
}

void NastavBarvuProperty(TObecnyLesniPrvek *element, const QString &propName, TBarva colour)
{
    if (TVlastnosti *descriptor = Deskriptor(element, propName))
        descriptor->SetUklBarva(colour);
}

void NastavZnackuProperty(TObecnyLesniPrvek *element, const QString &propName, qint32 mark)
{
    if (TVlastnosti *descriptor = Deskriptor(element, propName))
        descriptor->SetZnacka(mark);
}

namespace {

/// Every descriptor of the set, in order.
template <class F> void ProKazdyDeskriptor(TVlastnostiMN *set, F visit)
{
    if (!set)
        return;
    for (int i = 0; i < set->GetCount(); ++i) {
        TElement *child = set->GetElement(i);
        if (child && child->InheritsFrom(TVlastnosti::StaticClass()))
            visit(*static_cast<TVlastnosti *>(child));
    }
}

} // namespace

bool MaModrouBarvu(TObecnyLesniPrvek *element)
{
    bool blue = false;
    ProKazdyDeskriptor(VlastnostiPrvku(element), [&](TVlastnosti &d) { blue = blue || JeModraBarva(d.UklBarva()); });
    return blue;
}

void VsechnyBarvyNaInfoBk(TVlastnostiMN *descriptors)
{
    ProKazdyDeskriptor(descriptors, [](TVlastnosti &d) { d.SetUklBarva(clInfoBk); });
}

bool JeModraBarva(TBarva colour)
{
    const TZnamaBarva *known = ZnamaNeboHlasena(colour);
    return known && known->modra;
}

bool BarvaDovolujePrepocet(TBarva colour)
{
    const TZnamaBarva *known = ZnamaNeboHlasena(colour);
    return known && known->prepocet;
}

qint32 BarvaNaCislo(TBarva colour)
{
    const TZnamaBarva *known = NajdiBarvu(colour);
    return known ? known->cislo : -1;
}

TBarva CisloNaBarvu(qint32 number, TBarva defaultColour)
{
    for (const TZnamaBarva &known : ZnameBarvy) {
        if (known.cislo == number)
            return known.barva;
    }
    return defaultColour;
}

qint32 JazykZTextu(const QString &text)
{
    static const std::array<QLatin1StringView, 3> Jazyky{QLatin1StringView("CESKY"), QLatin1StringView("NEMECKY"),
                                                        QLatin1StringView("ANGLICKY")};
    const QString upper = text.toUpper();
    for (qsizetype i = 0; i < qsizetype(Jazyky.size()); ++i) {
        if (upper == Jazyky[size_t(i)])
            return qint32(i);
    }
    platform::ui::interaction().message(QStringLiteral("String \"%1\" není názvem jazyka.").arg(upper));
    return 0;
}
