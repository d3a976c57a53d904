/*
 * Keeps office and ORP codes in one shared field, told apart by an offset, and maintains the set
 * of telephone-list numbers of an areal element, which can be read as joined text, replaced as a
 * whole or extended by one number. Reading never creates that set; writing creates it only when
 * there is a number to store. The last part hands old description records to stands: a compartment
 * walks its sub-compartments, matches records by the key in their first string and appends the
 * first match to each stand's text.
 */
#include "forest/model/lesodd/E_LesOdd.h"

#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

// Forest office and ORP codes, the owners' telephone-list numbers of the
// areal elements, and the stand descriptions of the old plan records.

namespace {

/// An ORP code is stored with this added, so one field holds both kinds.
constexpr qint32 PosunORP = 200000;

const QString VymazVse = QStringLiteral("VymazVse");

} // namespace

// ---- office and ORP ----

qint32 TLesniPlosnyPrvek::LES_URAD() const
{
    // Returns the bare code for either kind: both 3105 and 203105 read as 3105.
    return mLLES_URAD >= PosunORP ? mLLES_URAD - PosunORP : mLLES_URAD;
}

void TLesniPlosnyPrvek::SetLES_URAD(qint32 value)
{
    if (value >= PosunORP) {
        mLLES_URAD = value;
        return;
    }
    QString &rezim = PrepinaceModelu().RezimKatastru;
    // The shared setting itself is normalised, not a copy, so later readers see it without spaces
    // and in upper case.
    rezim = BezMezer(rezim).toUpper();
    // "DLEDAT" keeps the kind the field already holds: with 203105 stored, a new 3200 becomes
    // 203200. A mode not listed here leaves the field unchanged.
    if (rezim == QLatin1String("DLEDAT"))
        mLLES_URAD = mLLES_URAD < PosunORP ? value : PosunORP + value;
    else if (rezim == QLatin1String("KU6MIST"))
        mLLES_URAD = PosunORP + value;
    else if (rezim == QLatin1String("KU9MIST"))
        mLLES_URAD = value;
}

void TLesniPlosnyPrvek::SetORP(qint32 value)
{
    // Accepts the code with or without the offset, so 3105 and 203105 are both stored as 203105.
    mLLES_URAD = value < PosunORP ? PosunORP + value : value;
}

// ---- telephone-list numbers ----

void TNasobny_Vlastnik::SetCISLO_TEL(qint32 value)
{
    mCISLO_TEL = value;
    // Only an element inside a TLesniMnozina is renamed, to the set's prefix, a space and the
    // number; elsewhere it keeps its name.
    if (auto *set = dynamic_cast<TLesniMnozina *>(NadrazenaMnozina())) {
        // Made in one piece: every element of a unit sets its number as it loads.
        const QString &predpona = set->PredponaName();
        const QString cislo = QString::number(value);
        QString jmeno;
        jmeno.reserve(predpona.size() + 1 + cislo.size());
        SetName(jmeno.append(predpona).append(u' ').append(cislo));
    }
}

TNasobny_VlastnikMN *TLesniPlosnyPrvek::ExistujiciCislaTel()
{
    // The member is tried first and the search by class name second. The class is checked before
    // the cast, since a child of another class could bear that name.
    if (TElement *set = mNasobny_VlastnikMN.Get())
        return static_cast<TNasobny_VlastnikMN *>(set);
    TElement *found = FindElementByName(TNasobny_VlastnikMN::StaticClass().ClassName());
    return found && found->InheritsFrom(TNasobny_VlastnikMN::StaticClass()) ? static_cast<TNasobny_VlastnikMN *>(found)
                                                                            : nullptr;
}

QString TLesniPlosnyPrvek::CislaTel(const QString &separator)
{
    QStringList numbers;
    for (const TNasobny_Vlastnik *owner : PrvkyMnoziny<TNasobny_Vlastnik>(ExistujiciCislaTel()))
        numbers.append(QString::number(owner->CISLO_TEL()));
    return numbers.join(separator);
}

void TLesniPlosnyPrvek::NastavCislaTel(const QString &text, const QString &separator)
{
    // Leaves before the accessor below is called, so clearing an element that has no numbers does
    // not give it an empty set.
    if (text.isEmpty() && !ExistujiciCislaTel())
        return;
    TNasobny_VlastnikMN *set = Nasobny_VlastnikMN();
    set->SmazPrvkyTridy(TNasobny_Vlastnik::StaticClass());
    // The current element may be one of those just deleted, so it must be cleared.
    set->SetAktualniPrvek(nullptr);
    if (text.isEmpty())
        return;
    const auto pridej = [set](const QString &piece) {
        // The order matters: the new element becomes the current one, and Nasobny_Vlastnik() then
        // reaches it to store the number.
        set->SetNovyPrvekVzdy(piece);
        if (auto *owner = set->Nasobny_Vlastnik())
            owner->SetCISLO_TEL(TextNaCislo(piece));
    };
    // Nearly every element has one number: it needs no list of pieces.
    if (!text.contains(separator)) {
        pridej(text);
        return;
    }
    QStringList pieces = text.split(separator);
    // A trailing separator ends the list; it adds no number 0.
    if (pieces.last().isEmpty())
        pieces.removeLast();
    for (const QString &piece : pieces)
        pridej(piece);
}

QString TLesniPlosnyPrvek::CISLO_TEL_XML()
{
    const QString text = CislaTel(QStringLiteral("$"));
    return text.isEmpty() ? QStringLiteral("0") : text;
}

void TLesniPlosnyPrvek::SetPridejCislo_TEL(const QString &value)
{
    // Compared exactly and before any parsing, so the command word is not taken for a number.
    if (value == VymazVse) {
        if (TNasobny_VlastnikMN *set = ExistujiciCislaTel()) {
            set->SmazPrvkyTridy(TNasobny_Vlastnik::StaticClass());
            set->SetAktualniPrvek(nullptr);
        }
        return;
    }
    if (value.trimmed().isEmpty())
        return;
    const qint32 number = TextNaCislo(value);
    // Duplicates are found by numeric value, not by text; a number already present adds nothing.
    for (const TNasobny_Vlastnik *owner : PrvkyMnoziny<TNasobny_Vlastnik>(ExistujiciCislaTel())) {
        if (owner->CISLO_TEL() == number)
            return;
    }
    TNasobny_VlastnikMN *set = Nasobny_VlastnikMN();
    set->SetNovyPrvekVzdy(QString::number(number));
    if (auto *owner = set->Nasobny_Vlastnik())
        owner->SetCISLO_TEL(number);
}

// ---- description records ----

QString TOwPopisText::Retezec(int i) const
{
    // Indexes count from 1; one outside the range reads as empty, and the setter ignores it.
    return i >= 1 && i <= PocetRetezcu ? mRetezce[i - 1] : QString();
}

void TOwPopisText::SetRetezec(int i, const QString &value)
{
    if (i >= 1 && i <= PocetRetezcu)
        mRetezce[i - 1] = value.left(DelkaRetezce);
}

namespace {

/// The prefix of description line i (2..9).
QString PredponaPopisu(int i)
{
    // Lines without a heading of their own, such as 3, 4, 7 and 9, are indented with 22 blanks.
    switch (i) {
    case 2:
        return QStringLiteral("Popis porostu: ");
    case 5:
        return QStringLiteral("Zdravotní stav: ");
    case 6:
        return QStringLiteral("Plán hosp.opatření: ");
    case 8:
        return QStringLiteral("Perspektivní záměr: ");
    default:
        return QString(22, u' ');
    }
}

/// The records of compartment `odd` and sub-compartment `dil`, in set order.
QList<TOwPopisText *> PopisyDilce(TOwPopisTextMN &popisy, qint32 odd, const QString &dil)
{
    QList<TOwPopisText *> result;
    for (int i = 0; i < popisy.GetCount(); ++i) {
        TElement *child = popisy.GetElement(i);
        if (!child || !child->InheritsFrom(TOwPopisText::StaticClass()))
            continue;
        auto *record = static_cast<TOwPopisText *>(child);
        // The first string is a fixed-column key: counted from 0, characters 8 to 10 hold the
        // compartment and character 11 the sub-compartment. "012B" from position 8 on matches
        // compartment 12, sub-compartment B. Trimming both sides lets a blank match an empty name.
        const QString first = record->Retezec(1);
        if (TextNaCislo(first.mid(8, 3)) == odd && first.mid(11, 1).trimmed() == dil.trimmed())
            result.append(record);
    }
    return result;
}

} // namespace

QStringList TOwPopisText::RadkyPorostu() const
{
    QStringList radky;
    // Starts at 2 because string 1 is the key. Empty strings still yield a line, so the layout
    // stays constant.
    for (int i = 2; i <= PocetRetezcu; ++i)
        radky.append(PredponaPopisu(i) + Retezec(i));
    return radky;
}

void TOddeleni::PrevezmiPopisyPorostu(TOwPopisTextMN *popisy)
{
    if (!popisy)
        return;
    TDilecMN *dilce = DilecMN();
    for (int d = 0; dilce && d < dilce->GetCount(); ++d) {
        TElement *child = dilce->GetElement(d);
        if (!child || !child->InheritsFrom(TDilec::StaticClass()))
            continue;
        auto *dilec = static_cast<TDilec *>(child);
        // Looked up once per sub-compartment, as all its stands receive the same record.
        const QList<TOwPopisText *> records = PopisyDilce(*popisy, mODD, dilec->DIL());
        if (records.isEmpty())
            continue;
        TPorostMN *stands = dilec->PorostMN();
        for (int s = 0; s < stands->GetCount(); ++s) {
            TElement *standChild = stands->GetElement(s);
            if (!standChild || !standChild->InheritsFrom(TPorost::StaticClass()))
                continue;
            auto *stand = static_cast<TPorost *>(standChild);
            // One message for each record beyond the first; these are reported but not used.
            for (qsizetype extra = 1; extra < records.size(); ++extra)
                platform::ui::interaction().message(QStringLiteral("Pro porost ") +
                                                    TNazvyLesOdd::CeleOznaceni(*stand) +
                                                    QStringLiteral(" se vyskytuje více textů."));
            // Appended to whatever text the stand already has, so running this twice adds the
            // description twice.
            stand->POR_TEXT().append(records.first()->RadkyPorostu());
        }
    }
}
