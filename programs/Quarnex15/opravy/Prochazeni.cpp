/*
 * Gathers the elements of a compartment level by level and writes their properties so that a
 * changed value also marks its element edited. Each list is built from the list of the level
 * above, from stands down to species lines. Values are written either by name through their text
 * forms, or through a TVlastnost, which holds the property's descriptor and compares typed values.
 * Model operations that store by themselves are wrapped instead, with the values read before and
 * after. The lists hold plain pointers into the model, so a correction that removes elements has
 * to collect them again.
 */
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassMeta.h"
#include "framework/utils/Conversions.h"

#include <stdexcept>
#include <variant>

QList<TPorost *> PorostyOddeleni(TOddeleni &Oddeleni)
{
    QList<TPorost *> porosty;
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        porosty += PrvkyMnoziny<TPorost>(dilec->PorostMN());
    return porosty;
}

QList<TPorostniSkupina *> SkupinyOddeleni(TOddeleni &Oddeleni)
{
    QList<TPorostniSkupina *> skupiny;
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        skupiny += PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN());
    return skupiny;
}

QList<TEtaz *> EtazeOddeleni(TOddeleni &Oddeleni)
{
    QList<TEtaz *> etaze;
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni))
        etaze += PrvkyMnoziny<TEtaz>(skupina->EtazMN());
    return etaze;
}

QList<TDrevina *> DrevinyOddeleni(TOddeleni &Oddeleni)
{
    QList<TDrevina *> dreviny;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        dreviny += PrvkyMnoziny<TDrevina>(etaz->DrevinaMN());
    return dreviny;
}

QList<TLesniPlosnyPrvek *> PlosnePrvkyPorostu(TPorost &Porost, std::uint8_t Druhy)
{
    // The kinds are appended in this fixed order whatever the bits, and 0 gives an empty list. For
    // example, 5 (1 for stand groups and 4 for other land) gives the stand groups first and the
    // other land after them.
    QList<TLesniPlosnyPrvek *> prvky;
    if (Druhy & SkupinyPrvky)
        prvky += PrvkyMnoziny<TLesniPlosnyPrvek>(Porost.PorostniSkupinaMN());
    if (Druhy & BezlesiPrvky)
        prvky += PrvkyMnoziny<TLesniPlosnyPrvek>(Porost.BezlesiMN());
    if (Druhy & JinePozemkyPrvky)
        prvky += PrvkyMnoziny<TLesniPlosnyPrvek>(Porost.JinyPozemekMN());
    if (Druhy & OstatniPrvky)
        prvky += PrvkyMnoziny<TLesniPlosnyPrvek>(Porost.OstatniMN());
    return prvky;
}

QList<TLesniPlosnyPrvek *> PlosnePrvkyOddeleni(TOddeleni &Oddeleni, std::uint8_t Druhy)
{
    QList<TLesniPlosnyPrvek *> prvky;
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        prvky += PlosnePrvkyPorostu(*porost, Druhy);
    return prvky;
}

void OznacZmenyPlosnych(TPorost &Porost, std::uint8_t Druhy, const QString &Vlastnost,
                        const std::function<void(TPorost &)> &Uprava)
{
    // The list is taken before `Uprava` runs and used again after it, the old and new values being
    // matched by index. `Uprava` must therefore not delete these elements, and an element it adds
    // is not marked here.
    const QList<TLesniPlosnyPrvek *> prvky = PlosnePrvkyPorostu(Porost, Druhy);
    TVlastnostPrvku vlastnost(Vlastnost);
    QStringList pred;
    for (TLesniPlosnyPrvek *prvek : prvky)
        pred.append(vlastnost.Text(*prvek));
    Uprava(Porost);
    for (int i = 0; i < prvky.size(); ++i)
        if (vlastnost.Text(*prvky[i]) != pred[i])
            prvky[i]->SetBylEditovan(true);
}

namespace {

/// The property by name; nil for an empty name or one the class lacks.
const TPropInfo *InfoPodleJmena(TElement &Prvek, const QString &Vlastnost)
{
    const int index = Vlastnost.isEmpty() ? -1 : IndexOfPropName(&Prvek, Vlastnost);
    return index < 0 ? nullptr : &Prvek.ClassType().Property(index);
}

/// Writes the value's text form when the property's differs, the property
/// found once for both: a correction writes most properties of a unit this
/// way. No property (a name the class lacks) reads as empty and writes
/// nothing, as the access by name does.
template <class T>
bool ZapisZmenu(TObecnyLesniPrvek &Prvek, const TPropInfo *info, const T &Hodnota, T (*ZTextu)(const QString &),
                QString (*NaText)(const T &))
{
    // The stored text is converted to T before the comparison, so two spellings of the same number
    // count as equal and cause no write.
    if (ZTextu(info ? PropValueToString(&Prvek, *info) : QString()) == Hodnota)
        return false;
    if (info)
        SetPropFromString(&Prvek, info, NaText(Hodnota));
    Prvek.SetBylEditovan(true);
    return true;
}

// A text is its own text form, so this one function serves as both conversions of ZapisZmenu for
// QString.
QString Totez(const QString &Text)
{
    return Text;
}

int Cislo(const QString &Text)
{
    return StrToIntOrZero(Text);
}

// The argument is a reference because ZapisZmenu takes a pointer to a function of `const T &`.
QString CisloNaText(const qint32 &Cislo)
{
    return QString::number(Cislo);
}

QString PriznakNaText(const bool &Priznak)
{
    return BoolToText(Priznak);
}

} // namespace

bool Zapis(TObecnyLesniPrvek &Prvek, const QString &Vlastnost, const QString &Hodnota)
{
    return ZapisZmenu<QString>(Prvek, InfoPodleJmena(Prvek, Vlastnost), Hodnota, &Totez, &Totez);
}

bool Zapis(TObecnyLesniPrvek &Prvek, const QString &Vlastnost, qint32 Hodnota)
{
    return ZapisZmenu<qint32>(Prvek, InfoPodleJmena(Prvek, Vlastnost), Hodnota, &Cislo, &CisloNaText);
}

bool ZapisPriznak(TObecnyLesniPrvek &Prvek, const QString &Vlastnost, bool Hodnota)
{
    return ZapisZmenu<bool>(Prvek, InfoPodleJmena(Prvek, Vlastnost), Hodnota, &TextToBool, &PriznakNaText);
}

const TPropInfo *TVlastnostPrvku::Info(TElement &Prvek)
{
    const TElementClass *trida = &Prvek.ClassType();
    // With only a few classes a linear search by class pointer is enough. A nil entry is returned
    // like any other, so a name the class lacks is also searched for once per class.
    for (const auto &[znama, info] : mTridy)
        if (znama == trida)
            return info;
    // The descriptor pointer itself is returned, not a reference into mTridy, so later growth of
    // the vector does not affect it.
    return mTridy.emplace_back(trida, InfoPodleJmena(Prvek, mJmeno)).second;
}

QString TVlastnostPrvku::Text(TElement &Prvek)
{
    const TPropInfo *info = Info(Prvek);
    return info ? PropValueToString(&Prvek, *info) : QString();
}

bool TVlastnostPrvku::Zapis(TObecnyLesniPrvek &Prvek, const QString &Hodnota)
{
    return ZapisZmenu<QString>(Prvek, Info(Prvek), Hodnota, &Totez, &Totez);
}

bool TVlastnostPrvku::Zapis(TObecnyLesniPrvek &Prvek, qint32 Hodnota)
{
    return ZapisZmenu<qint32>(Prvek, Info(Prvek), Hodnota, &Cislo, &CisloNaText);
}

bool ZapisBarvu(TObecnyLesniPrvek &Prvek, const QString &Vlastnost, qint32 Barva)
{
    const TBarva pred = BarvaProperty(&Prvek, Vlastnost);
    NastavBarvuProperty(&Prvek, Vlastnost, Barva);
    // The colour is read back instead of being compared with `Barva`, so an element that did not
    // take the colour counts as unchanged and is not marked.
    if (BarvaProperty(&Prvek, Vlastnost) == pred)
        return false;
    Prvek.SetBylEditovan(true);
    return true;
}

void OznacZmeny(TObecnyLesniPrvek &Prvek, std::initializer_list<const char *> Vlastnosti,
                const std::function<void()> &Uprava)
{
    // The texts are stored in the order of `Vlastnosti`, and the second loop advances its index at
    // every property, changed or not, to stay in step. A change that does not show in the text
    // form leaves the element unmarked.
    QStringList pred;
    for (const char *vlastnost : Vlastnosti)
        pred.append(Prvek.GetPropertyAsString(QString::fromLatin1(vlastnost)));
    Uprava();
    qsizetype i = 0;
    for (const char *vlastnost : Vlastnosti)
        if (Prvek.GetPropertyAsString(QString::fromLatin1(vlastnost)) != pred[i++])
            Prvek.SetBylEditovan(true);
}

TVlastnost::TVlastnost(const TElementClass &Trida, const char *Jmeno)
    : mJmeno(QString::fromLatin1(Jmeno))
{
    // The object keeps a pointer to the descriptor held by the class, so the class has to outlive
    // it. The index is tested first because -1 must not reach Property.
    const int index = Trida.IndexOfProperty(mJmeno);
    if (index < 0)
        throw std::logic_error(Trida.ClassName().toStdString() + " has no property " + Jmeno);
    mInfo = &Trida.Property(index);
}

double TVlastnost::Realne(TElement &Prvek) const
{
    const TPropValue hodnota = ReadPropValue(Prvek, *mInfo);
    // The real kind is tried first, then a whole number is widened: 120 reads as 120.0, while a
    // text reads as 0.0.
    if (const double *realne = std::get_if<double>(&hodnota))
        return *realne;
    const qint32 *cele = std::get_if<qint32>(&hodnota);
    return cele ? *cele : 0.0;
}

qint32 TVlastnost::Cele(TElement &Prvek) const
{
    // A real value is not truncated: 2.5 reads as 0 here, so a real property has to be read with
    // Realne.
    const TPropValue hodnota = ReadPropValue(Prvek, *mInfo);
    const qint32 *cele = std::get_if<qint32>(&hodnota);
    return cele ? *cele : 0;
}

QString TVlastnost::Text(TElement &Prvek) const
{
    TPropValue hodnota = ReadPropValue(Prvek, *mInfo);
    QString *text = std::get_if<QString>(&hodnota);
    return text ? std::move(*text) : QString();
}

namespace {

/// Writes through the property's accessor when the typed value differs.
template <class T> bool ZapisTypove(TObecnyLesniPrvek &Prvek, const TPropInfo &Info, T Hodnota, const T &Puvodni)
{
    // The comparison is exact for reals too, with no tolerance: 12.5 over 12.5 writes nothing,
    // 12.5 over 12.499 writes and marks the element.
    if (Puvodni == Hodnota)
        return false;
    WritePropValue(Prvek, Info, TPropValue(std::move(Hodnota)));
    Prvek.SetBylEditovan(true);
    return true;
}

} // namespace

bool TVlastnost::Zapis(TObecnyLesniPrvek &Prvek, double Hodnota) const
{
    // The argument's type picks both the reader and the kind written. A plain 0 would select the
    // qint32 form, so a real property has to be given 0.0.
    return ZapisTypove(Prvek, *mInfo, Hodnota, Realne(Prvek));
}

bool TVlastnost::Zapis(TObecnyLesniPrvek &Prvek, qint32 Hodnota) const
{
    return ZapisTypove(Prvek, *mInfo, Hodnota, Cele(Prvek));
}

bool TVlastnost::Zapis(TObecnyLesniPrvek &Prvek, const QString &Hodnota) const
{
    return ZapisTypove(Prvek, *mInfo, Hodnota, Text(Prvek));
}

bool JeModraHodnota(TObecnyLesniPrvek &Prvek, const QString &Vlastnost)
{
    // An element without descriptors has no colour, so nothing typed.
    return BarvaProperty(&Prvek, Vlastnost) == clAqua;
}

void THlaseniOprav::Pridej(const QString &Text)
{
    // The set answers whether the text is known and the list keeps the order, so both have to be
    // filled together.
    if (!mZnama.contains(Text)) {
        mZnama.insert(Text);
        mTexty.append(Text);
    }
}
