/*
 * Copies values between table rows and the published properties of elements, led by maps of column
 * and property names. TVazanaMapa resolves a map once for one table and class, so that Cti and
 * Zapis walk ready indexes for every row; TMapySloupcu keeps these bound maps and binds one anew
 * when the table's data changed. A value that does not fit its column raises ERadek98, and
 * ZapisRadek then puts the row back. Bound maps change buffers even in const methods, so two
 * threads must not share one.
 */
#include "forest/database/radky98/MapaSloupcu.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"
#include "platform/data/Values.h"
#include "platform/text/CodePage.h"
#include "platform/text/CzechFormat.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using platform::data::FieldType;
using platform::data::Table;

namespace {

QString JmenoTabulky(const Table &Tabulka)
{
    // Messages name the file alone, without its folder.
    return QFileInfo(Tabulka.path()).fileName();
}

QString Text(const QVariant &Hodnota)
{
    // A real number is shown with at most six decimals in Czech form, as the user knows it.
    if (Hodnota.typeId() == QMetaType::Double)
        return platform::text::formatNumber(Hodnota.toDouble(), 6);
    return Hodnota.toString();
}

TValueFamily Rodina(const TPropInfo &Vlastnost)
{
    return ValueFamilyOfKind(Vlastnost.Kind);
}

/// Whether every character is ASCII, which every code page of the tables
/// holds: most texts, checked without encoding them.
bool JenAscii(QStringView Text)
{
    return std::all_of(Text.begin(), Text.end(), [](QChar Znak) { return Znak.unicode() < 0x80; });
}

/// The largest magnitude of a whole-number column: a short integer (S) or a
/// long one (I) of a Paradox table.
qint64 MezCelehoCisla(const platform::data::FieldDef &Pole)
{
    // The limit is used for both signs, so a short column takes -32767 to 32767 and -32768 is
    // refused.
    return Pole.size == 2 ? 32767 : std::numeric_limits<qint32>::max();
}

} // namespace

// The base class carries the message as UTF-8 bytes; the Qt text is kept beside it, so showing it
// needs no decoding.
ERadek98::ERadek98(QString Sloupec, const QString &Zprava)
    : std::runtime_error(Zprava.toStdString())
    , mSloupec(std::move(Sloupec))
    , mZprava(Zprava)
{
}

// Returned and not thrown, so that the throw stands at the caller and the end of the path is
// visible there.
ERadek98 ChybiSloupec(const Table &Tabulka, const QString &Sloupec)
{
    return ERadek98(Sloupec, QStringLiteral("V tabulce %1 chybí sloupec %2.").arg(JmenoTabulky(Tabulka), Sloupec));
}

// Gives the value in the form the column holds or throws ERadek98 with the reason. It does not
// touch the row, so a caller can check several values before it writes the first.
QVariant HodnotaProSloupec(const Table &Tabulka, int Pole, const QVariant &Hodnota)
{
    const platform::data::FieldDef &pole = Tabulka.fields()[Pole];
    // The four texts are put in by one arg call: a "%2" inside the user's value stays as typed and
    // is not replaced by the column name.
    const auto nevejde = [&](const QString &Proc) {
        return ERadek98(pole.name, QStringLiteral("Hodnotu \"%1\" nelze uložit do sloupce %2 tabulky %3: %4.")
                                       .arg(Text(Hodnota), pole.name, JmenoTabulky(Tabulka), Proc));
    };
    // A missing value fits every column and skips all checks below.
    if (!Hodnota.isValid() || Hodnota.isNull())
        return {};
    if (pole.type == FieldType::String) {
        const QString text = Hodnota.toString();
        // A size of 0 means no limit. The length counts UTF-16 units, which for the characters of
        // the code page equals their bytes.
        if (pole.size > 0 && text.size() > pole.size)
            throw nevejde(QStringLiteral("je delší než %1 znaků").arg(pole.size));
        if (!JenAscii(text) && !platform::text::canEncode(platform::text::Cp1250, text))
            throw nevejde(QStringLiteral("obsahuje znak, který tabulka neumí uložit"));
        return text;
    }
    // Most numbers come of their column's kind and need no conversion.
    QVariant hodnota = Hodnota;
    // The table layer's error knows nothing of the user's column, so it is caught here and turned
    // into a message by the kind of column.
    try {
        if (!platform::data::fitsAsItIs(pole, Hodnota))
            hodnota = platform::data::coerceValue(pole, Hodnota);
    } catch (const platform::data::DataError &) {
        switch (pole.type) {
        case FieldType::Integer:
            throw nevejde(QStringLiteral("není to celé číslo"));
        case FieldType::Float:
            throw nevejde(QStringLiteral("není to číslo"));
        default:
            throw nevejde(QStringLiteral("hodnota nemá druh sloupce"));
        }
    }
    // The range is checked after the conversion, because a text or a real number shows its whole
    // value only then; 40000 for a short column ends here.
    if (pole.type == FieldType::Integer && !hodnota.isNull()) {
        const qint64 mez = MezCelehoCisla(pole);
        if (std::abs(hodnota.toLongLong()) > mez)
            throw nevejde(QStringLiteral("je mimo rozsah sloupce (nejvýše %1)").arg(mez));
    }
    // Infinity and not-a-number pass as doubles through the conversion, so they are stopped
    // separately.
    if (pole.type == FieldType::Float && !std::isfinite(hodnota.toDouble()))
        throw nevejde(QStringLiteral("není to číslo"));
    return hodnota;
}

void NastavSloupec(Table &Tabulka, int Pole, const QVariant &Hodnota)
{
    Tabulka.setValue(Pole, HodnotaProSloupec(Tabulka, Pole, Hodnota));
}

void NastavSloupec(Table &Tabulka, QStringView Sloupec, const QVariant &Hodnota)
{
    const int pole = Tabulka.fieldIndex(Sloupec);
    if (pole < 0)
        throw ChybiSloupec(Tabulka, Sloupec.toString());
    NastavSloupec(Tabulka, pole, Hodnota);
}

// Posts the row and opens it again, so that a writer can go on setting columns of the same row. An
// empty table has no row to open.
void UlozRadekAEdituj(Table &Tabulka)
{
    PostIfEditing(Tabulka);
    if (!Tabulka.isEmpty())
        Tabulka.edit();
}

namespace {

/// Stores a new row with only what it was made with (PridejRadek: its ID,
/// its parent, the kind of a proposal), as the row was before its writer
/// ran; the rows saved below it then hang on it and not on the row the
/// cursor stood on before. When even that cannot be stored, the row goes.
void UlozJenZalozeni(Table &Tabulka)
{
    try {
        // Clears everything except the three founding columns; their names are compared without
        // regard to case.
        for (int pole = 0; pole < Tabulka.fields().size(); ++pole) {
            const QString &jmeno = Tabulka.fields()[pole].name;
            if (jmeno.compare(u"ID", Qt::CaseInsensitive) != 0 && jmeno.compare(u"VAZBA", Qt::CaseInsensitive) != 0
                && jmeno.compare(u"N_Druh_vykonu", Qt::CaseInsensitive) != 0)
                Tabulka.setNull(pole);
        }
        // Kept inside the try, since posting can fail as well, for instance when the table refuses
        // the row.
        UlozRadekAEdituj(Tabulka);
    } catch (const std::exception &chyba) {
        // The failure is reported and not thrown on: this runs while another exception is being
        // handled, and that first one must reach the caller.
        Tabulka.cancel();
        ReportFailure(Tabulka.path(), chyba);
    }
}

} // namespace

// Three cases: a new row hanging on a parent is stored bare, since rows below it need its ID; a
// new row without a parent disappears; an existing row gets its old values back and is open for
// editing again.
void ZrusZmenyRadku(Table &Tabulka)
{
    // Read before cancel, which ends the insert state and would hide that the row was new.
    const bool novy = Tabulka.state() == Table::State::Insert;
    const int vazba = Tabulka.fieldIndex(u"VAZBA");
    if (novy && vazba >= 0 && !Tabulka.isNull(vazba)) {
        UlozJenZalozeni(Tabulka);
        return;
    }
    Tabulka.cancel();
    if (!novy && !Tabulka.isEmpty())
        Tabulka.edit();
}

// Runs the writer on the open row and posts it. On any exception the row is put back first and the
// same exception goes on, so the caller sees the original reason and the table is not left with
// half a change.
void ZapisRadek(Table &Tabulka, const std::function<void()> &Zapis)
{
    try {
        Zapis();
        UlozRadekAEdituj(Tabulka);
    } catch (...) {
        ZrusZmenyRadku(Tabulka);
        throw;
    }
}

namespace {

QString CtiText(const Table &Tabulka, int Pole)
{
    // Dates read as text take the Czech form, the same as in the bound map's reading.
    if (Tabulka.fields()[Pole].type == FieldType::Date)
        return platform::text::formatDate(Tabulka.asDate(Pole));
    return Tabulka.asString(Pole);
}

} // namespace

// The property decides the type of the result and the column does not: a whole-number column read
// for a text property gives a text.
QVariant CtiSloupecProVlastnost(const Table &Tabulka, int Pole, const TPropInfo &Vlastnost)
{
    switch (Rodina(Vlastnost)) {
    case TValueFamily::Ordinal:
        return Tabulka.asInteger(Pole);
    case TValueFamily::Float:
        return Tabulka.asFloat(Pole);
    default:
        return CtiText(Tabulka, Pole);
    }
}

QVariant HodnotaVlastnosti(TElement &Prvek, const TPropInfo &Vlastnost)
{
    switch (Rodina(Vlastnost)) {
    case TValueFamily::Ordinal:
        // Widened to 64 bits, the type the whole-number checks above work with.
        return qint64(Vlastnost.ReadOrd(Prvek));
    case TValueFamily::Float:
        return Vlastnost.ReadFloat(Prvek);
    default:
        return Vlastnost.ReadText(Prvek);
    }
}

void NastavVlastnost(TElement &Prvek, const TPropInfo &Vlastnost, const QVariant &Hodnota)
{
    switch (Rodina(Vlastnost)) {
    case TValueFamily::Ordinal:
        // Ordinals are 32 bits wide in the elements, so a conversion has to return a number within
        // that range.
        Vlastnost.WriteOrd(Prvek, qint32(Hodnota.toLongLong()));
        break;
    case TValueFamily::Float:
        Vlastnost.WriteFloat(Prvek, Hodnota.toDouble());
        break;
    default:
        Vlastnost.WriteText(Prvek, Hodnota.toString());
        break;
    }
}

// Zero is the empty value of numbers; for an enumeration it means its first value, not the absence
// of one.
void VyprazdniVlastnost(TElement &Prvek, const TPropInfo &Vlastnost)
{
    switch (Rodina(Vlastnost)) {
    case TValueFamily::Ordinal:
        Vlastnost.WriteOrd(Prvek, 0);
        break;
    case TValueFamily::Float:
        Vlastnost.WriteFloat(Prvek, 0.0);
        break;
    default:
        Vlastnost.WriteText(Prvek, QString());
        break;
    }
}

const TPropInfo &VlastnostTridy(const TElementClass &Trida, const char *Jmeno)
{
    // The names are short literals, looked up per row: widened on the stack,
    // not made into a text.
    std::array<char16_t, 64> siroke;
    std::size_t delka = 0;
    // Stops at the end of the name or of the buffer. A name of exactly 64 characters still fits,
    // as the terminator is read from the name and not copied; a longer one takes the slower way
    // through a QString.
    for (; Jmeno[delka] && delka < siroke.size(); ++delka)
        siroke[delka] = char16_t(uchar(Jmeno[delka]));
    const int index = Jmeno[delka] ? Trida.IndexOfProperty(QString::fromLatin1(Jmeno))
                                   : Trida.IndexOfProperty(QStringView(siroke.data(), qsizetype(delka)));
    // A wrong name is a mistake in a map and not in the data, hence a logic_error instead of
    // ERadek98.
    if (index < 0)
        throw std::logic_error(Trida.ClassName().toStdString() + " publishes no " + Jmeno);
    return Trida.Property(index);
}

// JakCist recognises this function by its address and replaces it with a typed read, so both have
// to round alike.
QVariant Zaokrouhleno6(const QVariant &Hodnota)
{
    return Zaokrouhli6(Hodnota.toDouble());
}

QVariant NaSetiny(const QVariant &Hodnota)
{
    // The -2 is a power of ten: 1.237 becomes 1.24.
    return ZaokrouhliNaRad(-2, Hodnota.toDouble());
}

QVariant CisliceNeboNulou(const QVariant &Hodnota)
{
    return CisliceNeboNula(Hodnota.toString());
}

QVariant CisloZCislic(const QVariant &Hodnota)
{
    return qint64(TextNaCislo(Hodnota.toString()));
}

QVariant BezMezerUprava(const QVariant &Hodnota)
{
    return BezMezer(Hodnota.toString());
}

QVariant ImiseDoTabulky(const QVariant &Hodnota)
{
    // Only the exact text "0/1" is replaced; any other value goes on unchanged and keeps its type.
    return Hodnota.toString() == QLatin1String("0/1") ? QVariant(QStringLiteral("01")) : Hodnota;
}

QVariant Orezano(const QVariant &Hodnota)
{
    return Hodnota.toString().trimmed();
}

// ---------------------------------------------------------------------------

struct TVazanaMapa::Sloupec
{
    // Points into the map and is not copied, so the map has to outlive the binding.
    const char *Jmeno = nullptr;
    int Pole = -1; ///< -1: the table lacks it
    const TPropInfo *Vlastnost = nullptr;
    TValueFamily Rodina = TValueFamily::None;
    // Bits of the map: Cte for reading, Pise for writing, KdyzJe for a column that may be missing.
    unsigned Priznaky = 0;
    TUpravaHodnoty PriCteni = nullptr;
    TUpravaHodnoty PriZapisu = nullptr;
    /// A number property into a whole or real number column, taken at
    /// binding and written without a detour; whether the column is a real
    /// one, and for a whole one its largest magnitude.
    bool PrimoCislo = false;
    bool DoRealneho = false;
    qint64 Mez = 0;
    /// A text property into a text column, taken at binding: a text that
    /// fits goes in without a detour; the column's length (0: unlimited).
    bool PrimoText = false;
    qsizetype Delka = 0;
};

namespace {

/// How a column goes into its property on reading, decided at binding.
enum class TJakCist : quint8 {
    Cele,
    Realne,
    /// Rounded to six places (Zaokrouhleno6), typed, without wrapping the
    /// value for the conversion.
    Realne6,
    Text,
    /// A date column into a text property, as "d.M.yyyy".
    Datum,
    /// Through the map's conversion (PriCteni).
    Uprava,
};

TJakCist JakCist(TUpravaHodnoty PriCteni, TValueFamily Rodina, FieldType Typ)
{
    // Tested before the general case, which would otherwise take this conversion too and lose the
    // faster path. For a property that is not real it stays an ordinary conversion.
    if (PriCteni == Zaokrouhleno6 && Rodina == TValueFamily::Float)
        return TJakCist::Realne6;
    if (PriCteni)
        return TJakCist::Uprava;
    switch (Rodina) {
    case TValueFamily::Ordinal:
        return TJakCist::Cele;
    case TValueFamily::Float:
        return TJakCist::Realne;
    default:
        // Texts split by the type of the column, because a date needs formatting and all others
        // are read as text directly.
        return Typ == FieldType::Date ? TJakCist::Datum : TJakCist::Text;
    }
}

} // namespace

/// A column the table has that the reader copies: only these are walked
/// for every row.
struct TVazanaMapa::Cteni
{
    const TPropInfo *Vlastnost = nullptr;
    int Pole = -1;
    TJakCist Jak = TJakCist::Text;
    TUpravaHodnoty PriCteni = nullptr;
};

struct TVazanaMapa::Barva
{
    const char *Jmeno = nullptr;
    int Pole = -1;
    unsigned Priznaky = 0;
    QString Vlastnost;
    /// A real-number column (N): the colour's number goes in as the column
    /// holds it, not converted for every row.
    bool Realne = false;
};

struct TVazanaMapa::CtenaBunka
{
    // Column of the table and position among the descriptor's cells, paired for columns and cells
    // that both exist.
    int Pole = -1;
    int Pozice = -1;
};

// Works in two passes: the first takes over the entries of this edition and looks up names, the
// second prepares the reading and the shortcuts of writing. The arrays are sized by the whole map,
// so entries left out leave unused room at their ends and the counters say how much is valid.
TVazanaMapa::TVazanaMapa(const TMapaSloupcu &Mapa, Table &Tabulka, const TElementClass &Trida, unsigned Vydani)
    : mTabulka(Tabulka)
    , mData(&Tabulka.data())
    , mPocetSloupcu(Tabulka.fields().size())
    , mSloupce(std::make_unique<Sloupec[]>(Mapa.Sloupce.size()))
    , mBarvy(std::make_unique<Barva[]>(Mapa.Barvy.size()))
    , mCteni(std::make_unique<Cteni[]>(Mapa.Sloupce.size()))
    , mCteneBarvy(std::make_unique<int[]>(Mapa.Barvy.size()))
    , mPozice(std::make_unique<int[]>(Mapa.Barvy.size()))
    , mCteneBunky(std::make_unique<CtenaBunka[]>(Mapa.Barvy.size()))
{
    for (const TSloupecMapy &s : Mapa.Sloupce) {
        // The edition is tested before the property is looked up, so an entry of another edition
        // may name a property this class lacks.
        if (!PlatiVeVydani(s.Vydani, Vydani))
            continue;
        const TPropInfo &vlastnost = VlastnostTridy(Trida, s.Vlastnost);
        // Checked once here so that the row loops need not ask: reading needs a setter, writing a
        // getter, and elements cannot be copied as values.
        if (((s.Priznaky & Cte) && !vlastnost.HasWrite()) || ((s.Priznaky & Pise) && !vlastnost.HasRead())
            || Rodina(vlastnost) == TValueFamily::Element || Rodina(vlastnost) == TValueFamily::None)
            throw std::logic_error(std::string("the property ") + s.Vlastnost + " cannot be copied that way");
        // A column the table lacks is kept with index -1. Whether that matters depends on the
        // direction, which is known only at the call.
        mSloupce[mPocetSloupcuMapy++] = {s.Sloupec, Tabulka.fieldIndex(QString::fromLatin1(s.Sloupec)),
                                         &vlastnost, Rodina(vlastnost),
                                         s.Priznaky, s.PriCteni, s.PriZapisu};
    }
    for (const TBarvaMapy &b : Mapa.Barvy) {
        if (!PlatiVeVydani(b.Vydani, Vydani))
            continue;
        const int pole = Tabulka.fieldIndex(QString::fromLatin1(b.Sloupec));
        // Stores the number the colour is about to receive, so this has to stand before the
        // counter is raised below.
        if (pole >= 0 && (b.Priznaky & Cte))
            mCteneBarvy[mPocetCtenychBarev++] = mPocetBarev;
        mBarvy[mPocetBarev++] = {b.Sloupec, pole, b.Priznaky, QString::fromLatin1(b.Vlastnost),
                                 pole >= 0 && Tabulka.fields()[pole].type == FieldType::Float};
    }
    for (int i = 0; i < mPocetSloupcuMapy; ++i) {
        Sloupec &s = mSloupce[i];
        if (s.Pole < 0)
            continue;
        const platform::data::FieldDef &pole = Tabulka.fields()[s.Pole];
        if (s.Priznaky & Cte)
            mCteni[mPocetCteni++] = {s.Vlastnost, s.Pole, JakCist(s.PriCteni, s.Rodina, pole.type), s.PriCteni};
        // A column with a conversion on writing gets no shortcut, which would skip the conversion.
        if (s.PriZapisu)
            continue;
        // Numbers go direct only between number properties and number columns; dates and other
        // pairs keep the general way.
        s.PrimoCislo = (s.Rodina == TValueFamily::Ordinal || s.Rodina == TValueFamily::Float)
                       && (pole.type == FieldType::Integer || pole.type == FieldType::Float);
        s.DoRealneho = pole.type == FieldType::Float;
        s.Mez = pole.type == FieldType::Integer ? MezCelehoCisla(pole) : 0;
        s.PrimoText = s.Rodina == TValueFamily::Text && pole.type == FieldType::String;
        s.Delka = pole.size;
    }
    // Finds the first column that a direction needs and the table lacks; those marked KdyzJe are
    // excused. Null means the direction can run.
    const auto prvniChybejici = [](const auto *Prvky, int Pocet, unsigned Smer) -> const char * {
        for (int i = 0; i < Pocet; ++i)
            if (Prvky[i].Pole < 0 && (Prvky[i].Priznaky & Smer) && !(Prvky[i].Priznaky & KdyzJe))
                return Prvky[i].Jmeno;
        return nullptr;
    };
    // The first index separates columns (0) from colours (1), the second reading (0) from writing
    // (1), so each call needs a single look.
    for (const unsigned smer : {Cte, Pise}) {
        mChybi[0][smer == Pise] = prvniChybejici(mSloupce.get(), mPocetSloupcuMapy, smer);
        mChybi[1][smer == Pise] = prvniChybejici(mBarvy.get(), mPocetBarev, smer);
    }
}

// Defined here, where the nested types are complete, as the owning pointers must know them to
// delete their arrays.
TVazanaMapa::~TVazanaMapa() = default;

// Indexes stay right while the table has the same data object and column count; a reopened table
// with other data is noticed here.
bool TVazanaMapa::Plati(const Table &Tabulka) const
{
    return &Tabulka.data() == mData && Tabulka.fields().size() == mPocetSloupcu;
}

void TVazanaMapa::Chybejici(const char *Sloupec) const
{
    throw ChybiSloupec(mTabulka, QString::fromLatin1(Sloupec));
}

void TVazanaMapa::Cti(TObecnyLesniPrvek &Prvek) const
{
    // Comes before the loop, so a missing column stops the read while the element is still
    // untouched.
    Chybi(Cte, false);
    // Typed straight into the setter: no value wrapped on the way, the most
    // frequent read of a whole-unit walk.
    for (const Cteni &c : std::span(mCteni.get(), mPocetCteni)) {
        switch (c.Jak) {
        case TJakCist::Cele:
            c.Vlastnost->WriteOrd(Prvek, qint32(mTabulka.asInteger(c.Pole)));
            break;
        case TJakCist::Realne:
            c.Vlastnost->WriteFloat(Prvek, mTabulka.asFloat(c.Pole));
            break;
        case TJakCist::Realne6:
            c.Vlastnost->WriteFloat(Prvek, Zaokrouhli6(mTabulka.asFloat(c.Pole)));
            break;
        case TJakCist::Text:
            c.Vlastnost->WriteText(Prvek, mTabulka.asString(c.Pole));
            break;
        case TJakCist::Datum:
            c.Vlastnost->WriteText(Prvek, platform::text::formatDate(mTabulka.asDate(c.Pole)));
            break;
        case TJakCist::Uprava:
            // The column is read in the type of the property, converted and then set, the same
            // three steps the typed cases above shorten.
            NastavVlastnost(Prvek, *c.Vlastnost, c.PriCteni(CtiSloupecProVlastnost(mTabulka, c.Pole, *c.Vlastnost)));
            break;
        }
    }
}

// Gives the position of each colour among the cells, or null when the descriptors have no such
// layout and must be asked by name. A position of -1 marks a colour the layout lacks.
const int *TVazanaMapa::PoziceBarev(const TVlastnostiMN *Deskriptory) const
{
    const TRozlozeniVlastnosti *rozlozeni = Deskriptory ? Deskriptory->Rozlozeni() : nullptr;
    if (!rozlozeni)
        return nullptr;
    // Elements sharing one layout reuse the positions of the last call; a different layout
    // recomputes them.
    if (rozlozeni != mRozlozeni) {
        for (int i = 0; i < mPocetBarev; ++i)
            mPozice[i] = rozlozeni->Pozice(mBarvy[i].Vlastnost);
        // Both lists belong together: the cells to read are rebuilt from the new positions,
        // leaving out colours without a cell.
        mPocetCtenychBunek = 0;
        for (const int i : std::span(mCteneBarvy.get(), mPocetCtenychBarev))
            if (mPozice[i] >= 0)
                mCteneBunky[mPocetCtenychBunek++] = {mBarvy[i].Pole, mPozice[i]};
        // Noted last, after both lists are filled for this layout.
        mRozlozeni = rozlozeni;
    }
    return mPozice.get();
}

void TVazanaMapa::CtiBarvy(TObecnyLesniPrvek &Prvek) const
{
    Chybi(Cte, true);
    TVlastnostiMN *deskriptory = ZajistiVlastnosti(&Prvek);
    if (!deskriptory)
        return;
    // cl3DLight is handed over as the fallback colour, the same one that ZapisBarvy writes for a
    // colour without a cell.
    const auto barva = [&](int Pole) { return CisloNaBarvu(qint32(mTabulka.asInteger(Pole)), cl3DLight); };
    // Called also for its effect: it brings the list of cells up to date, which the loop below
    // then walks.
    if (PoziceBarev(deskriptory)) {
        TBunkaVlastnosti *bunky = deskriptory->Bunky();
        for (const CtenaBunka &c : std::span(mCteneBunky.get(), mPocetCtenychBunek))
            bunky[c.Pozice].Barva = barva(c.Pole);
        return;
    }
    // A set whose descriptors are elements already is served by name.
    for (const int i : std::span(mCteneBarvy.get(), mPocetCtenychBarev))
        NastavBarvuProperty(&Prvek, mBarvy[i].Vlastnost, barva(mBarvy[i].Pole));
}

QVariant TVazanaMapa::HodnotaDoSloupce(const Sloupec &S, TObecnyLesniPrvek &Prvek) const
{
    if (S.PrimoCislo) {
        // What HodnotaProSloupec would give, without wrapping the value twice;
        // a value that does not fit goes the long way to its message.
        if (S.Rodina == TValueFamily::Ordinal) {
            // 40000 for a column with the limit 32767 returns nothing here, falls through to the
            // end and gets its message from HodnotaProSloupec.
            const qint64 hodnota = S.Vlastnost->ReadOrd(Prvek);
            if (S.DoRealneho)
                return double(hodnota);
            if (std::abs(hodnota) <= S.Mez)
                return hodnota;
        } else {
            const double hodnota = S.Vlastnost->ReadFloat(Prvek);
            if (S.DoRealneho) {
                // Infinity and not-a-number fall through as well and are refused there.
                if (std::isfinite(hodnota))
                    return hodnota;
            } else if (hodnota == std::floor(hodnota) && std::abs(hodnota) <= double(S.Mez)) {
                // Reached by whole values within the limit, such as 12.0; a 12.5 goes on to the
                // general conversion, which decides about it.
                return qint64(hodnota);
            }
        }
    }
    if (S.PrimoText) {
        // What HodnotaProSloupec gives a text of ASCII characters that fits.
        QString text = S.Vlastnost->ReadText(Prvek);
        // Too long or with letters beyond ASCII, the text takes the full check of length and code
        // page.
        if ((S.Delka <= 0 || text.size() <= S.Delka) && JenAscii(text))
            return text;
        return HodnotaProSloupec(mTabulka, S.Pole, text);
    }
    QVariant hodnota = HodnotaVlastnosti(Prvek, *S.Vlastnost);
    if (S.PriZapisu)
        hodnota = S.PriZapisu(hodnota);
    return HodnotaProSloupec(mTabulka, S.Pole, hodnota);
}

// Collects all values first and sets them after, so a value that does not fit throws before any
// column of the row has changed.
void TVazanaMapa::Zapis(TObecnyLesniPrvek &Prvek) const
{
    Chybi(Pise, false);
    // The buffer is a member to save an allocation per row; cleared first, as an earlier call that
    // threw may have left values in it.
    mHodnoty.clear();
    for (int i = 0; i < mPocetSloupcuMapy; ++i) {
        const Sloupec &s = mSloupce[i];
        if (s.Pole >= 0 && (s.Priznaky & Pise))
            mHodnoty.append({s.Pole, HodnotaDoSloupce(s, Prvek)});
    }
    for (const auto &[pole, hodnota] : std::as_const(mHodnoty))
        mTabulka.setValue(pole, hodnota);
}

void TVazanaMapa::ZapisBarvy(TObecnyLesniPrvek &Prvek) const
{
    Chybi(Pise, true);
    TVlastnostiMN *deskriptory = VlastnostiPrvku(&Prvek);
    const int *pozice = PoziceBarev(deskriptory);
    for (int i = 0; i < mPocetBarev; ++i) {
        const Barva &b = mBarvy[i];
        if (b.Pole < 0 || !(b.Priznaky & Pise))
            continue;
        // Three cases: without a layout the colour is asked by name, a colour the layout lacks is
        // cl3DLight, and otherwise its cell is read.
        const TBarva barva = !pozice ? BarvaProperty(&Prvek, b.Vlastnost)
                             : pozice[i] < 0 ? cl3DLight
                                             : deskriptory->Bunka(pozice[i]).Barva;
        const qint64 cislo = BarvaNaCislo(barva);
        if (b.Realne)
            mTabulka.setFloat(b.Pole, double(cislo));
        else
            mTabulka.setInteger(b.Pole, cislo);
    }
}

// ---------------------------------------------------------------------------

TMapySloupcu::TMapySloupcu(unsigned Vydani)
    : mVydani(Vydani)
{
}

TMapySloupcu::~TMapySloupcu() = default;

// Looks in the slot of the last use, then among the kept maps, and binds only when neither is
// valid. Binding anew destroys the old object, so a returned reference must not be kept across a
// change of the table.
const TVazanaMapa &TMapySloupcu::Mapa(const TMapaSloupcu &Mapa, Table &Tabulka, const TObecnyLesniPrvek &Prvek)
{
    const TElementClass &trida = Prvek.ClassType();
    // Made of addresses, so maps and tables have to stay where they are while this object is used.
    const TKlic klic{&Mapa, &Tabulka, &trida};
    auto &naposledy = mNaposledyMapy.Pro(klic);
    // A slot may hold another key, so the key is compared, and then the table, whose data may have
    // changed under the same address.
    if (naposledy.Hodnota && naposledy.Klic == klic && naposledy.Hodnota->Plati(Tabulka))
        return *naposledy.Hodnota;
    std::unique_ptr<TVazanaMapa> &vazana = mMapy[klic];
    if (!vazana || !vazana->Plati(Tabulka))
        vazana = std::make_unique<TVazanaMapa>(Mapa, Tabulka, trida, mVydani);
    naposledy = {klic, vazana.get()};
    return *vazana;
}

// The name is compared by address and not by its characters: pass lasting literals. The same text
// at two addresses merely makes two entries.
const TPropInfo &TMapySloupcu::Vlastnost(const TElementClass &Trida, const char *Jmeno)
{
    const std::pair<const TElementClass *, const char *> klic{&Trida, Jmeno};
    auto &naposledy = mNaposledyVlastnosti.Pro(klic);
    if (naposledy.Hodnota && naposledy.Klic == klic)
        return *naposledy.Hodnota;
    // A new entry is null and filled below; if the lookup throws, it stays null and the next call
    // tries again.
    const TPropInfo *&vlastnost = mVlastnosti[klic];
    if (!vlastnost)
        vlastnost = &VlastnostTridy(Trida, Jmeno);
    naposledy = {klic, vlastnost};
    return *vlastnost;
}

// Returns -1 for a missing column and remembers that answer too, until the table's data or column
// count changes.
int TMapySloupcu::Pole(const Table &Tabulka, const char16_t *Sloupec)
{
    const TKlicPole klic{&Tabulka, Sloupec};
    auto &naposledy = mNaposledyPole.Pro(klic);
    TPole *pole = naposledy.Hodnota && naposledy.Klic == klic ? naposledy.Hodnota : &mPole[klic];
    if (pole->Data != &Tabulka.data() || pole->PocetSloupcu != Tabulka.fields().size())
        *pole = {&Tabulka.data(), Tabulka.fields().size(), Tabulka.fieldIndex(QStringView(Sloupec))};
    // The slot points at the entry in mPole, which therefore must not move when others are added.
    naposledy = {klic, pole};
    return pole->Index;
}

int TMapySloupcu::PovinnePole(const Table &Tabulka, const char16_t *Sloupec)
{
    const int pole = Pole(Tabulka, Sloupec);
    // A column not found is handed to the table's own lookup by name instead of passing -1 on.
    return pole >= 0 ? pole : Tabulka.field(QStringView(Sloupec));
}

template <class F>
std::span<const TPropInfo *const> TMapySloupcu::Seznam(const TElementClass &Trida, const void *Adresa, F &&Sestav)
{
    const auto klic = std::pair<const TElementClass *, const void *>(&Trida, Adresa);
    // The key is the class with the start address of the list, so the list must live as long as
    // this object.
    if (const auto nalezeny = mSeznamy.find(klic); nalezeny != mSeznamy.end())
        return nalezeny->second;
    // Whole or not at all: a name the class lacks throws before anything is kept.
    std::vector<const TPropInfo *> seznam;
    Sestav(seznam);
    // The result is a view of the kept vector, which must not be changed once it is stored.
    return mSeznamy.emplace(klic, std::move(seznam)).first->second;
}

// The length is not part of the key: one array has to be passed with the same length every time,
// or the first answer comes back.
std::span<const TPropInfo *const> TMapySloupcu::Vlastnosti(const TElementClass &Trida,
                                                           std::span<const char *const> Jmena)
{
    return Seznam(Trida, Jmena.data(), [&](std::vector<const TPropInfo *> &Vysledek) {
        Vysledek.reserve(Jmena.size());
        for (const char *jmeno : Jmena)
            Vysledek.push_back(&Vlastnost(Trida, jmeno));
    });
}

std::span<const TPropInfo *const> TMapySloupcu::VlastnostiCteni(const TMapaSloupcu &Mapa, const TElementClass &Trida)
{
    // Goes by the reading flag alone and not by edition, so the class must publish the properties
    // of all read columns in the map.
    return Seznam(Trida, Mapa.Sloupce.data(), [&](std::vector<const TPropInfo *> &Vysledek) {
        for (const TSloupecMapy &sloupec : Mapa.Sloupce)
            if (sloupec.Priznaky & Cte)
                Vysledek.push_back(&Vlastnost(Trida, sloupec.Vlastnost));
    });
}
