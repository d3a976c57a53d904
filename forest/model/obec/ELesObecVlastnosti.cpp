#include "forest/model/obec/ELesObecVlastnosti.h"

#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace {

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

/// The colour and mark of a property's cell: in the block of its set, or in
/// its descriptor element (then the set's cursor stays on it); neither
/// without set or descriptor.
struct TDeskriptor
{
    TBunkaVlastnosti *bunka = nullptr;
    TVlastnosti *prvek = nullptr;

    [[nodiscard]] explicit operator bool() const { return bunka || prvek; }
    [[nodiscard]] TBarva Barva() const { return bunka ? bunka->Barva : prvek->UklBarva(); }
    [[nodiscard]] qint32 Znacka() const { return bunka ? bunka->Znacka : prvek->Znacka(); }
    void NastavBarvu(TBarva colour) const { bunka ? void(bunka->Barva = colour) : prvek->SetUklBarva(colour); }
    void NastavZnacku(qint32 mark) const { bunka ? void(bunka->Znacka = mark) : prvek->SetZnacka(mark); }
};

TDeskriptor Deskriptor(TObecnyLesniPrvek *element, const QString &propName)
{
    TVlastnostiMN *set = VlastnostiPrvku(element);
    if (!set)
        return {};
    if (const TRozlozeniVlastnosti *rozlozeni = set->Rozlozeni()) {
        const int pozice = rozlozeni->Pozice(propName);
        return pozice < 0 ? TDeskriptor{} : TDeskriptor{&set->Bunka(pozice), nullptr};
    }
    set->SetJmenoAktualnihoPrvku(propName);
    return {nullptr, static_cast<TVlastnosti *>(set->AktualniPrvek())};
}

/// The layout of the base creation for a class: its properties after
/// LastIndex. Made once per class and kept, as the classes are.
const TRozlozeniVlastnosti &RozlozeniTridy(const TElementClass &cls)
{
    static std::unordered_map<const TElementClass *, std::unique_ptr<const TRozlozeniVlastnosti>> rozlozeni;
    std::unique_ptr<const TRozlozeniVlastnosti> &r = rozlozeni[&cls];
    if (!r) {
        QList<QString> names;
        for (int i = IndexPoLastIndex(cls); i < cls.PropCount(); ++i)
            names.append(cls.Property(i).Name);
        r = std::make_unique<const TRozlozeniVlastnosti>(names);
    }
    return *r;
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
    // Most elements hold none, read at every colour: told by the children's
    // classes, without a name being read. Only a set can be the answer.
    if (!element->FindElementByClass(TVlastnostiMN::StaticClass()))
        return nullptr;
    TElement *child = element->FindElementByName(QStringLiteral("TVlastnostiMN"));
    if (!child || !child->InheritsFrom(TVlastnostiMN::StaticClass()))
        return nullptr;
    auto *set = static_cast<TVlastnostiMN *>(child);
    element->ZapamatujVlastnosti(set);
    return set;
}

TVlastnostiMN *ZajistiVlastnosti(TObecnyLesniPrvek *element)
{
    if (TVlastnostiMN *set = VlastnostiPrvku(element); set || !element)
        return set;
    element->VytvorVlastnosti();
    return VlastnostiPrvku(element);
}

void VytvorZakladniVlastnosti(TObecnyLesniPrvek *element)
{
    if (element)
        VytvorVlastnostiRozlozeni(element, RozlozeniTridy(element->ClassType()));
}

void VytvorVlastnostiRozlozeni(TObecnyLesniPrvek *element, const TRozlozeniVlastnosti &rozlozeni)
{
    if (TVlastnostiMN *set = VlastnostiPrvku(element)) {
        // A second set would drop the colours of the first (the search by
        // name would still find the old one): keep it and complete it.
        platform::ui::interaction().message(QStringLiteral("Pozor, Vlastnosti už jsou vytvořené"));
        if (set->Rozlozeni() != &rozlozeni) {
            for (const QString &name : rozlozeni.Vlastnosti())
                set->SetNovyPrvek(name);
        }
        return;
    }
    auto *set = new TVlastnostiMN;
    set->Zaloz(rozlozeni);
    element->ZapamatujVlastnosti(set);
    element->PridejPomocneDite(set);
}

TBarva BarvaProperty(TObecnyLesniPrvek *element, const QString &propName)
{
    const TDeskriptor descriptor = Deskriptor(element, propName);
    return descriptor ? descriptor.Barva() : cl3DLight;
}

qint32 ZnackaProperty(TObecnyLesniPrvek *element, const QString &propName)
{
    const TDeskriptor descriptor = Deskriptor(element, propName);
    return descriptor ? descriptor.Znacka() : 0;
}

void NastavBarvuProperty(TObecnyLesniPrvek *element, const QString &propName, TBarva colour)
{
    if (const TDeskriptor descriptor = Deskriptor(element, propName))
        descriptor.NastavBarvu(colour);
}

TZmenaBarvy ZmenBarvuProperty(TObecnyLesniPrvek *element, const QString &propName, TBarva colour)
{
    const TDeskriptor descriptor = Deskriptor(element, propName);
    if (!descriptor)
        return {cl3DLight, cl3DLight};
    const TBarva before = descriptor.Barva();
    descriptor.NastavBarvu(colour);
    return {before, descriptor.Barva()};
}

void NastavZnackuProperty(TObecnyLesniPrvek *element, const QString &propName, qint32 mark)
{
    if (const TDeskriptor descriptor = Deskriptor(element, propName))
        descriptor.NastavZnacku(mark);
}

namespace {

/// Every descriptor of the set, in order: `visit` gets its colour and gives
/// the colour it is to have.
template <class F> void ProKazdyDeskriptor(TVlastnostiMN *set, F visit)
{
    if (!set)
        return;
    if (const TRozlozeniVlastnosti *rozlozeni = set->Rozlozeni()) {
        for (int i = 0; i < rozlozeni->Pocet(); ++i)
            set->Bunka(i).Barva = visit(set->Bunka(i).Barva);
        return;
    }
    for (int i = 0; i < set->GetCount(); ++i) {
        TElement *child = set->GetElement(i);
        if (child && child->InheritsFrom(TVlastnosti::StaticClass())) {
            auto &d = *static_cast<TVlastnosti *>(child);
            d.SetUklBarva(visit(d.UklBarva()));
        }
    }
}

} // namespace

bool MaModrouBarvu(TObecnyLesniPrvek *element)
{
    bool blue = false;
    ProKazdyDeskriptor(VlastnostiPrvku(element), [&](TBarva colour) {
        blue = blue || JeModraBarva(colour);
        return colour;
    });
    return blue;
}

void VsechnyBarvyNaInfoBk(TVlastnostiMN *descriptors)
{
    ProKazdyDeskriptor(descriptors, [](TBarva) { return clInfoBk; });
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
