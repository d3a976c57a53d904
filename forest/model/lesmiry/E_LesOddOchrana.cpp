/*
 * Keeps the nature-protection codes of an areal element and turns them into texts and back. EVL,
 * NPP and NPR can hold several codes, each kind in a child set of number elements, while the other
 * eight codes are plain integer fields reached by index through JednoduchyKod. Reading goes
 * through ExistujiciKody, which makes no set, and writing goes through Kody. ZaznamyOchrany joins
 * codes with their names for printing, and ChybaVOchrPrir uses the same names to report codes that
 * the code lists do not know.
 */
#include "forest/model/lesodd/E_LesOdd.h"

#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"

#include <array>

// Nature-protection codes of the areal elements: the multiple codes (EVL,
// NPP, NPR) held as sets, their text forms, the tagged combined text, the
// print texts and the selection tests.

namespace {

using TDruhKodu = TLesniPlosnyPrvek::TDruhKodu;

// The order for walks over the three multiple kinds when clearing, counting and removing zeros.
constexpr std::array<TDruhKodu, 3> DruhyKodu = {TDruhKodu::EVL, TDruhKodu::NPP, TDruhKodu::NPR};

// The name under which ExistujiciKody looks for the set among the element's children.
QString JmenoMnoziny(TDruhKodu druh)
{
    switch (druh) {
    case TDruhKodu::EVL:
        return QStringLiteral("EVL_KODmn");
    case TDruhKodu::NPP:
        return QStringLiteral("NPP_KODmn");
    case TDruhKodu::NPR:
        break;
    }
    return QStringLiteral("NPR_KODmn");
}

// The slash joins multiple codes inside the combined text, the dollar joins them in the XML form
// and in the mask tests, and "; " closes each part of the combined text. A text must be read back
// with the separator it was written with.
const QString Lomitko = QStringLiteral("/");
const QString Dolar = QStringLiteral("$");
const QString Oddelovac = QStringLiteral("; ");

/// Upper-cased without blanks: the kind argument of the tests.
QString Druh(const QString &kind)
{
    return BezMezer(kind).toUpper();
}

} // namespace

// ---- the code elements and their sets ----

void TNasobny_LongInt::SetCISLO_LongInt(qint32 value)
{
    // The element's name follows its value, prefixed by the set's own prefix. The name is renewed
    // just when the element already sits in a set, so an element is added first and given its
    // number afterwards.
    mCISLO_LongInt = value;
    if (auto *set = dynamic_cast<TLesniMnozina *>(NadrazenaMnozina()))
        SetName(set->PredponaName() + u' ' + QString::number(value));
}

QList<TNasobny_LongInt *> TNasobny_LongIntMN::Cisla()
{
    return PrvkyMnoziny<TNasobny_LongInt>(this);
}

QString TNasobny_LongIntMN::Spojene(const QString &separator)
{
    // The codes come in set order, neither sorted nor freed of duplicates; an empty set gives an
    // empty text.
    QStringList parts;
    for (const TNasobny_LongInt *code : Cisla())
        parts.append(QString::number(code->CISLO_LongInt()));
    return parts.join(separator);
}

void TNasobny_LongIntMN::NastavZeSeznamu(QString text, const QString &separator)
{
    // Blanks go first so that the comparison with Spojene sees the same form. An unchanged list
    // returns early and its elements stay alive, while any difference rebuilds the whole set.
    text = BezMezer(text);
    if (text == Spojene(separator))
        return;
    SmazPrvkyTridy(TNasobny_LongInt::StaticClass());
    if (text.isEmpty())
        return;
    QStringList pieces = text.split(separator);
    // A trailing separator ends the list; it does not add a code 0.
    if (pieces.last().isEmpty())
        pieces.removeLast();
    // "12$15$" with "$" gives the pieces 12, 15 and an empty one, of which the last was dropped,
    // so two codes are added. An empty piece in the middle is not dropped and still makes an
    // element. Duplicates are kept as well.
    for (const QString &piece : pieces) {
        // The element is made under the raw piece as its name; SetCISLO_LongInt then renames it by
        // its number.
        SetNovyPrvekVzdy(piece);
        if (auto *code = Nasobny_LongInt())
            code->SetCISLO_LongInt(TextNaCislo(piece));
    }
}

void TNasobny_LongIntMN::NoveCislo(const QString &text)
{
    // This exact word, case included, is a command to empty the set. The current element is reset
    // as well, so that it does not point at a deleted one.
    if (text == QLatin1String("VymazVse")) {
        SmazPrvkyTridy(TNasobny_LongInt::StaticClass());
        SetAktualniPrvek(nullptr);
        return;
    }
    // Duplicates are compared by number, not by text, so "07" is refused when 7 is already there.
    // PridejCislo itself makes no such check.
    const qint32 value = TextNaCislo(text);
    for (const TNasobny_LongInt *code : Cisla()) {
        if (code->CISLO_LongInt() == value)
            return;
    }
    PridejCislo(value);
}

void TNasobny_LongIntMN::PridejCislo(qint32 value)
{
    SetNovyPrvekVzdy(QString::number(value));
    if (auto *code = Nasobny_LongInt())
        code->SetCISLO_LongInt(value);
}

bool TNasobny_LongIntMN::ObsahujeCislo(const QString &text)
{
    // Here the comparison is by text: "7" finds code 7, but "07" does not.
    const QString wanted = text.trimmed().toUpper();
    for (const TNasobny_LongInt *code : Cisla()) {
        if (QString::number(code->CISLO_LongInt()) == wanted)
            return true;
    }
    return false;
}

void TNasobny_LongIntMN::OdstranNuly()
{
    // Walking from the end keeps the remaining indexes valid, since freeing an element moves the
    // ones after it.
    for (int i = GetCount() - 1; i >= 0; --i) {
        TElement *child = GetElement(i);
        if (child && child->InheritsFrom(TNasobny_LongInt::StaticClass()) &&
            static_cast<TNasobny_LongInt *>(child)->CISLO_LongInt() == 0)
            FreeElementAt(i);
    }
}

// ---- text forms of the multiple codes ----

TNasobny_LongIntMN *TLesniPlosnyPrvek::ExistujiciKody(TDruhKodu druh)
{
    // The remembered set is tried first and the children are searched just when the field is
    // empty. A set found by name is returned without being stored in the field. Callers must
    // expect nullptr, which means that the element has no set of this kind.
    TWeakElement &field = druh == TDruhKodu::EVL ? mEVL_KODmn : druh == TDruhKodu::NPP ? mNPP_KODmn : mNPR_KODmn;
    if (TElement *set = field.Get())
        return static_cast<TNasobny_LongIntMN *>(set);
    // Most elements hold no code set at all: told by the children's classes
    // before any child's name is compared.
    const TElementClass &mnoziny = TNasobny_LongIntMN::StaticClass();
    if (!FindElementByClass(mnoziny))
        return nullptr;
    TElement *found = FindElementByName(JmenoMnoziny(druh));
    return found && found->InheritsFrom(mnoziny) ? static_cast<TNasobny_LongIntMN *>(found) : nullptr;
}

TNasobny_LongIntMN *TLesniPlosnyPrvek::Kody(TDruhKodu druh)
{
    // Goes through the element's own set accessors instead of the search in ExistujiciKody; meant
    // for writing, where a set is needed.
    switch (druh) {
    case TDruhKodu::EVL:
        return EVL_KODmn();
    case TDruhKodu::NPP:
        return NPP_KODmn();
    case TDruhKodu::NPR:
        break;
    }
    return NPR_KODmn();
}

QString TLesniPlosnyPrvek::SpojeneKody(TDruhKodu druh, const QString &separator)
{
    // A missing set and an empty one both read as an empty text, so callers cannot tell them
    // apart.
    TNasobny_LongIntMN *set = ExistujiciKody(druh);
    return set ? set->Spojene(separator) : QString();
}

void TLesniPlosnyPrvek::NastavKody(TDruhKodu druh, const QString &text, const QString &separator)
{
    // Clearing a set that was never made needs no set.
    if (BezMezer(text).isEmpty() && !ExistujiciKody(druh))
        return;
    // A blank text gets this far when the set exists, and then empties it.
    Kody(druh)->NastavZeSeznamu(text, separator);
}

QString TLesniPlosnyPrvek::KodyXML(TDruhKodu druh)
{
    // The exchange form writes "0" for no codes, and SetKodyXML turns "0" back into an empty list.
    // A set holding the single code 0 therefore comes back empty.
    const QString text = SpojeneKody(druh, Dolar);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

void TLesniPlosnyPrvek::SetKodyXML(TDruhKodu druh, const QString &text)
{
    NastavKody(druh, BezMezer(text) == QLatin1String("0") ? QString() : text, Dolar);
}

// ---- the combined text ----

namespace {

/// One part of the combined text: a single code (its index) or a multiple one.
struct TZnackaKodu
{
    // The tag includes its colon, which keeps "CHKO:" apart from "CHKO-Z:" and "NP:" apart from
    // "NPP:". The kind in druh counts just where jednoduchy is -1; the single codes leave it at
    // its default.
    QString znacka;
    int jednoduchy; ///< index of JednoduchyKod, -1 for a multiple code
    TDruhKodu druh;
};

/// The parts in the order the combined text lists them.
const std::array<TZnackaKodu, 11> &ZnackyKodu()
{
    // The numbers 0 to 7 must agree with the cases of JednoduchyKod. The order here fixes the
    // order of the written text, but reading finds each tag wherever it stands.
    static const std::array<TZnackaKodu, 11> znacky = {{
        {QStringLiteral("EVL:"), -1, TDruhKodu::EVL},
        {QStringLiteral("PO:"), 0, {}},
        {QStringLiteral("CHKO:"), 1, {}},
        {QStringLiteral("CHKO-Z:"), 2, {}},
        {QStringLiteral("NP:"), 3, {}},
        {QStringLiteral("NP-Z:"), 4, {}},
        {QStringLiteral("NPP:"), -1, TDruhKodu::NPP},
        {QStringLiteral("NPR:"), -1, TDruhKodu::NPR},
        {QStringLiteral("PP:"), 5, {}},
        {QStringLiteral("PR:"), 6, {}},
        {QStringLiteral("SCHU:"), 7, {}},
    }};
    return znacky;
}

// The number of indexes JednoduchyKod knows, zones included. The loops over single codes and the
// size of TagyChyb depend on it.
constexpr int PocetJednoduchych = 8;

/// The value after "; " + tag up to the next "; "; empty without the tag.
QString HodnotaZnacky(const QString &text, const QString &znacka)
{
    // Searching with the separator in front keeps "PP:" from matching inside "NPP:". In ";
    // EVL:12/15; PO:3; " the tag "PO:" yields "3" and "EVL:" yields "12/15".
    const QString hledana = Oddelovac + znacka;
    const qsizetype start = text.indexOf(hledana);
    if (start < 0)
        return {};
    const qsizetype od = start + hledana.size();
    const qsizetype konec = text.indexOf(Oddelovac, od);
    // Without a closing separator the value runs to the end of the text, so a last part lacking
    // its "; " is still read. If a tag occurs twice, the first one counts.
    return text.mid(od, konec < 0 ? -1 : konec - od);
}

} // namespace

qint32 &TLesniPlosnyPrvek::JednoduchyKod(int i)
{
    // Returns a reference, so the same index serves for reading and for assigning. An index
    // outside 0 to 6 falls to the SCHU code, so callers keep to the range below PocetJednoduchych.
    switch (i) {
    case 0:
        return mPO_KOD;
    case 1:
        return mCHKO_KOD;
    case 2:
        return mCHKO_Z_KOD;
    case 3:
        return mNP_KOD;
    case 4:
        return mNP_Z_KOD;
    case 5:
        return mPP_KOD;
    case 6:
        return mPR_KOD;
    default:
        return mSCHU_KOD;
    }
}

QString TLesniPlosnyPrvek::OCHR_PRIR()
{
    QString text;
    for (const TZnackaKodu &z : ZnackyKodu()) {
        QString value;
        // A single code 0 means none and leaves the tag out. With EVL codes 12 and 15 and PO code
        // 3 the result is "EVL:12/15; PO:3; ", with the separator after the last part too.
        if (z.jednoduchy >= 0) {
            if (const qint32 code = JednoduchyKod(z.jednoduchy))
                value = QString::number(code);
        } else {
            value = SpojeneKody(z.druh, Lomitko);
        }
        if (!value.isEmpty())
            text += z.znacka + value + Oddelovac;
    }
    return text;
}

void TLesniPlosnyPrvek::SetOCHR_PRIR(const QString &value)
{
    // The added separator lets the first tag be found in the same way as the later ones.
    const QString text = Oddelovac + value;
    // Each of the eleven parts is written, not just those present: a tag missing from the text
    // empties its multiple codes, so the text replaces the earlier protection instead of adding to
    // it.
    for (const TZnackaKodu &z : ZnackyKodu()) {
        const QString part = HodnotaZnacky(text, z.znacka);
        if (z.jednoduchy >= 0)
            JednoduchyKod(z.jednoduchy) = TextNaCislo(part);
        else
            NastavKody(z.druh, part, Lomitko);
    }
}

QString TLesniPlosnyPrvek::OCHR_PRIR_tarvika()
{
    struct TTag
    {
        const char *text;
        int jednoduchy;
        TDruhKodu druh;
    };
    // A shorter list that tells which kinds are present, without their codes. CHKO, NP and their
    // zones are not in it. Each tag carries its own trailing blank, so the text ends with one.
    static constexpr TTag tagy[] = {{"EVL ", -1, TDruhKodu::EVL}, {"PO ", 0, {}},  {"NPP ", -1, TDruhKodu::NPP},
                                    {"NPR ", -1, TDruhKodu::NPR}, {"PP ", 5, {}},  {"PR ", 6, {}},
                                    {"SCHU ", 7, {}}};
    QString text;
    for (const TTag &t : tagy) {
        const bool present = t.jednoduchy >= 0 ? JednoduchyKod(t.jednoduchy) != 0 : !SpojeneKody(t.druh, Dolar).isEmpty();
        if (present)
            text += QLatin1String(t.text);
    }
    return text;
}

qint32 TLesniPlosnyPrvek::OCHR_PRIR_pocet_RadkuProTisk()
{
    // Each code in a set counts, a 0 among them too, whereas a single code counts when it is not
    // 0. Zone codes are among the single ones and are counted separately from their areas.
    qint32 count = 0;
    for (TDruhKodu druh : DruhyKodu) {
        if (TNasobny_LongIntMN *set = ExistujiciKody(druh))
            count += static_cast<qint32>(set->Cisla().size());
    }
    for (int i = 0; i < PocetJednoduchych; ++i) {
        if (JednoduchyKod(i) != 0)
            ++count;
    }
    return count;
}

void TLesniPlosnyPrvek::SetSCHU_KOD_XML(const QString &value)
{
    mSCHU_KOD = TextNaCislo(value);
}

// ---- operations and tests ----

void TLesniPlosnyPrvek::VymazOchranu()
{
    // The sets are emptied but stay in place; a kind without a set is passed over instead of
    // getting one.
    for (TDruhKodu druh : DruhyKodu) {
        if (TNasobny_LongIntMN *set = ExistujiciKody(druh))
            set->NastavZeSeznamu(QString(), Dolar);
    }
    for (int i = 0; i < PocetJednoduchych; ++i)
        JednoduchyKod(i) = 0;
}

void TLesniPlosnyPrvek::OdstranNuloveKody()
{
    // Touches the multiple codes alone, since a single code already uses 0 for none.
    for (TDruhKodu druh : DruhyKodu) {
        if (TNasobny_LongIntMN *set = ExistujiciKody(druh))
            set->OdstranNuly();
    }
}

bool TLesniPlosnyPrvek::VyhovujeOchranePrirody(const QString &kind, const QString &mask)
{
    // An unknown kind leaves the text empty, so it fails the mask "*" and any mask with a code in
    // it. Zones are not kinds here; VyhovujeZoneOchrany tests them.
    const QString druh = Druh(kind);
    QString text;
    if (druh == QLatin1String("EVL"))
        text = SpojeneKody(TDruhKodu::EVL, Dolar);
    else if (druh == QLatin1String("NPP"))
        text = SpojeneKody(TDruhKodu::NPP, Dolar);
    else if (druh == QLatin1String("NPR"))
        text = SpojeneKody(TDruhKodu::NPR, Dolar);
    else if (druh == QLatin1String("PO"))
        text = QString::number(mPO_KOD);
    else if (druh == QLatin1String("CHKO"))
        text = QString::number(mCHKO_KOD);
    else if (druh == QLatin1String("NP"))
        text = QString::number(mNP_KOD);
    else if (druh == QLatin1String("PP"))
        text = QString::number(mPP_KOD);
    else if (druh == QLatin1String("PR"))
        text = QString::number(mPR_KOD);
    else if (druh == QLatin1String("SCHU"))
        text = QString::number(mSCHU_KOD);
    // The star asks for any code at all. Single codes give "0" when unset, which must not count as
    // a code.
    if (mask == QLatin1String("*"))
        return !text.isEmpty() && text != QLatin1String("0");
    // The separators on both sides force a whole code: "$12$15$" contains "$15$" but not "$5$". An
    // empty mask becomes "$$" and so fits just an element whose text is empty.
    return (Dolar + text + Dolar).contains(Dolar + mask + Dolar);
}

bool TLesniPlosnyPrvek::VyhovujeZoneOchrany(const QString &kind, const QString &mask) const
{
    // No mask or a star accepts any zone, even for a kind that has none.
    if (mask.isEmpty() || mask == QLatin1String("*"))
        return true;
    const QString druh = Druh(kind);
    // A kind other than CHKO and NP has zone 0, so the mask "0" fits it. The mask is compared as
    // text, and "01" does not fit zone 1.
    const qint32 zona = druh == QLatin1String("CHKO") ? mCHKO_Z_KOD : druh == QLatin1String("NP") ? mNP_Z_KOD : 0;
    return mask == QString::number(zona);
}

bool TLesniPlosnyPrvek::MaEVLneboPO()
{
    // The stand's special status 55 or 56 is enough on its own, whatever codes the element
    // carries.
    if (TPorost *stand = OwnerPorost()) {
        if (stand->MaZvlSt(QStringLiteral("55")) || stand->MaZvlSt(QStringLiteral("56")))
            return true;
    }
    // The codes are looked at as text, so an EVL set holding just the code 0 still counts as
    // present.
    return !BezMezer(SpojeneKody(TDruhKodu::EVL, Lomitko)).isEmpty() || mPO_KOD != 0;
}

// ---- stand-level operations ----

namespace {
/// Every stand group, non-forest land, other land and other area of the
/// stand. A stand without some kind gets no empty set for it: every stand
/// of a unit is walked so as it loads.
QList<TLesniPlosnyPrvek *> PlosnePrvky(TPorost &stand)
{
    // The four kinds have set types of their own; the list brings them to the common base pointer
    // so that one loop gathers their elements, stand groups first.
    QList<TLesniPlosnyPrvek *> result;
    for (TLesniMnozina *set : std::initializer_list<TLesniMnozina *>{
             ExistujiciMnozina<TPorostniSkupinaMN>(&stand), ExistujiciMnozina<TBezlesiMN>(&stand),
             ExistujiciMnozina<TJinyPozemekMN>(&stand), ExistujiciMnozina<TOstatniMN>(&stand)})
        result += PrvkyMnoziny<TLesniPlosnyPrvek>(set);
    return result;
}
} // namespace

void TPorost::OdstranNuloveKodyOchrany()
{
    for (TLesniPlosnyPrvek *element : PlosnePrvky(*this))
        element->OdstranNuloveKody();
}

void TPorost::SetCHKO_Z_POR(qint32 value)
{
    // The zone goes to each areal element of the stand whether or not it has a CHKO code.
    for (TLesniPlosnyPrvek *element : PlosnePrvky(*this))
        element->SetCHKO_Z_KOD(value);
}

// ---- names and print texts ----

namespace {

/// The tags of the single codes in the error text, in JednoduchyKod order.
constexpr const char *TagyChyb[PocetJednoduchych] = {"PO", "CHKO", "CHKO_Z", "NP", "NP_Z", "PP", "PR", "SCHU"};
// Properties that give the names of codes 0 to 6, in JednoduchyKod order. It is one shorter than
// TagyChyb because NazevJednoduchehoKodu asks TNazvyLesOdd for the SCHU name directly.
constexpr const char *VlastnostiNazvu[PocetJednoduchych - 1] = {"PO_Nazev", "CHKO_Nazev", "CHKO_Z_Nazev", "NP_Nazev",
                                                                "NP_Z_Nazev", "PP_Nazev",   "PR_Nazev"};
// The last single index; NazevJednoduchehoKodu must branch on it before it reads VlastnostiNazvu,
// which has no entry for it.
constexpr int IndexSCHU = 7;
// Closes each line of OCHR_PRIR_Nazvy, the last one included.
const QString KonecRadku = QStringLiteral("@$&");

// A leading star in a name is taken as the sign that the code was not found in its list.
bool NeniVCiselniku(const QString &name)
{
    return name.startsWith(u'*');
}

} // namespace

QString TLesniPlosnyPrvek::NazevJednoduchehoKodu(int i)
{
    if (i == IndexSCHU)
        return TNazvyLesOdd::SCHU_Nazev(*this);
    // An index out of range gives an empty name, not an access past the array.
    return i >= 0 && i < IndexSCHU ? GetPropertyAsString(QLatin1String(VlastnostiNazvu[i])) : QString();
}

QStringList TLesniPlosnyPrvek::NazvyKodu(TDruhKodu druh)
{
    QStringList names;
    TNasobny_LongIntMN *set = ExistujiciKody(druh);
    // The names follow the order of Cisla(), so that name i belongs to code i; ZaznamyOchrany and
    // ChybaVOchrPrir pair the two lists by index. Without a set the count is 0 and the list stays
    // empty.
    const qsizetype count = set ? set->Cisla().size() : 0;
    for (int i = 0; i < count; ++i) {
        switch (druh) {
        case TDruhKodu::EVL:
            names.append(TNazvyLesOdd::EVL_NazevN(*this, i));
            break;
        case TDruhKodu::NPP:
            names.append(TNazvyLesOdd::NPP_NazevN(*this, i));
            break;
        case TDruhKodu::NPR:
            names.append(TNazvyLesOdd::NPR_NazevN(*this, i));
            break;
        }
    }
    return names;
}

QList<TLesniPlosnyPrvek::TZaznamOchrany> TLesniPlosnyPrvek::ZaznamyOchrany()
{
    // Builds one entry per protected area: its kind, a key of tag and code, and the line to print.
    // The order of the steps below is the order of the printed lines.
    QList<TZaznamOchrany> entries;
    const auto zaznam = [&entries](TDruhOchrany druh, const char *tag, const QString &code,
                                   const QString &line) {
        // The key for EVL code 12 is "EVL 12", and for CHKO code 12 in zone 2 it is "CHKO 12/2".
        entries.append({druh, QLatin1String(tag) + u' ' + code, line});
    };
    const auto zaznamyKodu = [&](TDruhKodu druhKodu, TDruhOchrany druh, const char *tag, const QString &label) {
        TNasobny_LongIntMN *set = ExistujiciKody(druhKodu);
        if (!set)
            return;
        const QList<TNasobny_LongInt *> codes = set->Cisla();
        const QStringList names = NazvyKodu(druhKodu);
        // Both lists bound the loop, so a code without a name of its own index gives no entry.
        for (qsizetype i = 0; i < codes.size() && i < names.size(); ++i)
            zaznam(druh, tag, QString::number(codes[i]->CISLO_LongInt()), label + names[i]);
    };
    // Zone 2 makes the line end with the area's name, two blanks and "2.zóna ".
    const auto sZonou = [this](int i, qint32 zone) {
        return NazevJednoduchehoKodu(i) + QStringLiteral("  ") + QString::number(zone) + QStringLiteral(".zóna ");
    };
    // A zone belongs to its area: the same area in another zone is another entry.
    const auto kodSZonou = [](qint32 code, qint32 zone) {
        return QString::number(code) + u'/' + QString::number(zone);
    };
    zaznamyKodu(TDruhKodu::EVL, TDruhOchrany::EVL, "EVL", QStringLiteral("Evropsky významná lokalita: "));
    if (mPO_KOD != 0)
        zaznam(TDruhOchrany::PO, "PO", QString::number(mPO_KOD),
               QStringLiteral("Ptačí oblast: ") + NazevJednoduchehoKodu(0));
    // The area code decides: a zone stored without its CHKO code gives no entry, and an area with
    // zone 0 is printed with that 0. NP is handled alike.
    if (mCHKO_KOD != 0)
        zaznam(TDruhOchrany::CHKO, "CHKO", kodSZonou(mCHKO_KOD, mCHKO_Z_KOD),
               QStringLiteral("Chráněná krajinná oblast: ") + sZonou(1, mCHKO_Z_KOD));
    if (mNP_KOD != 0)
        zaznam(TDruhOchrany::NP, "NP", kodSZonou(mNP_KOD, mNP_Z_KOD),
               QStringLiteral("Národní park: ") + sZonou(3, mNP_Z_KOD));
    zaznamyKodu(TDruhKodu::NPP, TDruhOchrany::NPP, "NPP", QStringLiteral("Národní přírodní památka: "));
    zaznamyKodu(TDruhKodu::NPR, TDruhOchrany::NPR, "NPR", QStringLiteral("Národní přírodní rezervace: "));
    if (mPP_KOD != 0)
        zaznam(TDruhOchrany::PP, "PP", QString::number(mPP_KOD),
               QStringLiteral("Přírodní památka: ") + NazevJednoduchehoKodu(5));
    if (mPR_KOD != 0)
        zaznam(TDruhOchrany::PR, "PR", QString::number(mPR_KOD),
               QStringLiteral("Přírodní rezervace: ") + NazevJednoduchehoKodu(6));
    if (mSCHU_KOD != 0)
        zaznam(TDruhOchrany::SCHU, "SCHU", QString::number(mSCHU_KOD),
               QStringLiteral("Smluvně chráněné území: ") + NazevJednoduchehoKodu(IndexSCHU));
    return entries;
}

QString TLesniPlosnyPrvek::OCHR_PRIR_Nazvy()
{
    QString text;
    for (const TZaznamOchrany &entry : ZaznamyOchrany())
        text += entry.radek + KonecRadku;
    return text;
}

QString TLesniPlosnyPrvek::ChybaVOchrPrir()
{
    // Gathers a message for each code whose name carries the star, single codes first and then the
    // multiple ones. An empty result means that no such code was met.
    QString text;
    const auto chyba = [&text](const QString &tag, qint32 code) {
        text += QStringLiteral("  ") + tag + u'=' + QString::number(code) + QStringLiteral(" ,kod není v poradku.");
    };
    // A code 0 means none: it has no name to miss.
    for (int i = 0; i < PocetJednoduchych; ++i) {
        // Zones have names and tags of their own here, so a wrong zone is reported separately from
        // its area, for instance as "CHKO_Z=2".
        if (JednoduchyKod(i) != 0 && NeniVCiselniku(NazevJednoduchehoKodu(i)))
            chyba(QLatin1String(TagyChyb[i]), JednoduchyKod(i));
    }
    const std::array<std::pair<TDruhKodu, const char *>, 3> multiple = {
        {{TDruhKodu::EVL, "EVL"}, {TDruhKodu::NPP, "NPP"}, {TDruhKodu::NPR, "NPR"}}};
    for (const auto &[druh, tag] : multiple) {
        TNasobny_LongIntMN *set = ExistujiciKody(druh);
        if (!set)
            continue;
        const QList<TNasobny_LongInt *> codes = set->Cisla();
        const QStringList names = NazvyKodu(druh);
        for (qsizetype i = 0; i < codes.size() && i < names.size(); ++i) {
            // Codes from a set are judged by their name alone; a 0 among them is not passed over
            // as it is for the single codes.
            if (NeniVCiselniku(names[i]))
                chyba(QLatin1String(tag), codes[i]->CISLO_LongInt());
        }
    }
    return text;
}
