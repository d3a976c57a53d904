/*
 * Keeps a stand's special statuses as elements of a child set and offers them by position, as
 * joined text and as one "$"-separated export string. Reading goes through a lookup that leaves a
 * stand without a set as it is, while the writers create the set once there is a code to store. A
 * status derives its exported code from the stored one, its unit's export switch and the statuses
 * before it in the set. The owner code is split into a kind digit and a five-character code.
 */
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddTisk.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

// Special statuses of a stand and the stand's owner code.

namespace {

// Case and surrounding blanks don't count, so " a1" equals "A1"; the texts are not compared as
// numbers, so "29" and "029" differ.
bool StejnyStatut(const QString &a, const QString &b)
{
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

/// The special statuses of the element without creating the set.
TZvlStMN *ExistujiciStatuty(TObecnyLesniPrvek &element)
{
    // The set is found by its class name; the class check guards the cast, as a name alone doesn't
    // prove the type.
    TElement *found = element.FindElementByName(TZvlStMN::StaticClass().ClassName());
    return found && found->InheritsFrom(TZvlStMN::StaticClass()) ? static_cast<TZvlStMN *>(found) : nullptr;
}

/// Whether the books leave the status out.
bool NetiskneSe(qint32 code)
{
    return (code >= 1 && code <= 13) || (code >= 28 && code <= 31) || code == 44 || code == 45 ||
           (code >= 55 && code <= 57);
}

/// Statuses 2, 6, 10 and 11 count backwards from 50.
constexpr qint32 StatutyOdPadesati[] = {2, 6, 10, 11};

const QString StatutZIR = QStringLiteral("29");
const QString StatutMimoZIR = QStringLiteral("53");

} // namespace

// ---- a status ----

void TZvlSt::SetZVL_STATUT(const QString &value)
{
    mZVL_STATUT = value;
    // The element's name carries the code, so it has to follow each change; a status outside a set
    // keeps its name.
    if (auto *set = dynamic_cast<TLesniMnozina *>(NadrazenaMnozina()))
        SetName(set->PredponaName() + u' ' + value);
}

// Code 29 stands only while the unit exports for ZIR; otherwise, and also without a unit, 53 takes
// its place.
QString TZvlSt::ZVL_STATUT_P()
{
    if (mZVL_STATUT != StatutZIR)
        return mZVL_STATUT;
    const TLHC *unit = OwnerLHC();
    return unit && unit->ExportProZIR() ? mZVL_STATUT : StatutMimoZIR;
}

// Compares the replaced codes, not the stored ones: with the ZIR export off, a set of 53, 29 and 5
// gives "53", an empty text and "5".
QString TZvlSt::ZVL_STATUT_XML()
{
    const QString own = ZVL_STATUT_P();
    auto *set = dynamic_cast<TZvlStMN *>(NadrazenaMnozina());
    if (!set)
        return own;
    for (TZvlSt *earlier : set->Statuty()) {
        if (earlier == this)
            break;
        if (earlier->ZVL_STATUT_P() == own)
            return {};
    }
    return own;
}

// Codes 2, 6, 10 and 11 become -48, -44, -40 and -39; any other keeps its number.
qint32 TZvlSt::CisloZvlStInduktDopredu() const
{
    const qint32 value = TextNaCislo(mZVL_STATUT);
    for (qint32 s : StatutyOdPadesati) {
        if (value == s)
            return value - 50;
    }
    return value;
}

// ---- the set ----

QList<TZvlSt *> TZvlStMN::Statuty()
{
    return PrvkyMnoziny<TZvlSt>(this);
}

bool TZvlStMN::ObsahujeZvlSt(const QString &text)
{
    for (const TZvlSt *status : Statuty()) {
        if (StejnyStatut(status->ZVL_STATUT(), text))
            return true;
    }
    return false;
}

void TZvlStMN::SmazNeoznacene()
{
    // Runs from the end, so freeing an element doesn't move those still to be visited.
    for (int i = GetCount() - 1; i >= 0; --i) {
        TElement *child = GetElement(i);
        // Only statuses are freed, and one whose ZVL_STATUT cell is aqua stays.
        if (child && child->InheritsFrom(TZvlSt::StaticClass()) &&
            BarvaProperty(static_cast<TZvlSt *>(child), QStringLiteral("ZVL_STATUT")) != clAqua)
            FreeElementAt(i);
    }
}

void OdstranZvlStNeprotistene(TPorost &porost)
{
    TZvlStMN *set = ExistujiciStatuty(porost);
    // Without a set the index starts at -1 and the loop doesn't run.
    for (int i = set ? set->GetCount() - 1 : -1; i >= 0; --i) {
        TElement *child = set->GetElement(i);
        if (child && child->InheritsFrom(TZvlSt::StaticClass()) &&
            NetiskneSe(TextNaCislo(static_cast<TZvlSt *>(child)->ZVL_STATUT())))
            set->FreeElementAt(i);
    }
}

bool TLesniPrvek::MaZvlSt(const QString &text)
{
    TZvlStMN *set = ExistujiciStatuty(*this);
    return set && set->ObsahujeZvlSt(text);
}

// ---- the statuses of a stand ----

QString TPorost::ZVL_STATUTn(int n)
{
    TZvlStMN *set = ExistujiciStatuty(*this);
    if (!set || n < 1)
        return {};
    const QList<TZvlSt *> statuses = set->Statuty();
    return n <= statuses.size() ? statuses[n - 1]->ZVL_STATUT() : QString();
}

void TPorost::SetZVL_STATUTn(int n, const QString &value)
{
    if (n < 1)
        return;
    // A blank first status of a stand without any creates nothing, not even the set.
    if (n == 1 && !ExistujiciStatuty(*this) && value.trimmed().isEmpty())
        return;
    TZvlStMN *set = ZvlStMN();
    // Fills the gap below n by calling itself: n = 3 on an empty set first stores "0" at 1 and 2,
    // so positions stay continuous.
    if (set->Statuty().size() < n - 1)
        SetZVL_STATUTn(n - 1, QStringLiteral("0"));
    // One past the end means appending, which a blank value doesn't do; a blank for an existing
    // position is stored there.
    if (set->Statuty().size() == n - 1) {
        if (value.trimmed().isEmpty())
            return;
        set->SetNovyPrvekVzdy(QString());
    }
    // The list is read again because the append above may have lengthened it.
    const QList<TZvlSt *> statuses = set->Statuty();
    if (statuses.size() >= n)
        statuses[n - 1]->SetZVL_STATUT(value);
}

void TPorost::SetZVL_ST_Pridej(const QString &value)
{
    const QString code = BezMezer(value);
    if (code.isEmpty())
        return;
    TZvlStMN *set = ZvlStMN();
    // SetNovyPrvek need not add an element; only a grown count shows that the current status is
    // new and may take the code.
    const int before = set->GetCount();
    set->SetNovyPrvek(code);
    if (set->GetCount() > before) {
        if (TZvlSt *status = set->ZvlSt())
            status->SetZVL_STATUT(code);
    }
}

// Joins the stored codes, repeated ones included; blank ones are skipped so that no separator
// stands without a code.
QString TPorost::ZVL_STATUTSpojene(const QString &separator)
{
    QStringList codes;
    if (TZvlStMN *set = ExistujiciStatuty(*this)) {
        for (const TZvlSt *status : set->Statuty()) {
            if (!BezMezer(status->ZVL_STATUT()).isEmpty())
                codes.append(status->ZVL_STATUT());
        }
    }
    return codes.join(separator);
}

// Repeated codes come back empty from the status and drop out here: 5, 7, 5 gives "5$7".
QString TPorost::ZVL_STATUT_XML()
{
    QStringList codes;
    if (TZvlStMN *set = ExistujiciStatuty(*this)) {
        for (TZvlSt *status : set->Statuty()) {
            const QString code = status->ZVL_STATUT_XML();
            if (!BezMezer(code).isEmpty())
                codes.append(code);
        }
    }
    return codes.join(u'$');
}

// Replaces all statuses; a blank value just empties an existing set.
void TPorost::SetZVL_STATUT_XML(const QString &value)
{
    TZvlStMN *set = ExistujiciStatuty(*this);
    if (!set && value.trimmed().isEmpty())
        return;
    set = ZvlStMN();
    set->SmazPrvkyTridy(TZvlSt::StaticClass());
    // The current element could be one of those just removed, so it is reset before new ones are
    // added.
    set->SetAktualniPrvek(nullptr);
    if (value.trimmed().isEmpty())
        return;
    QStringList pieces = value.split(u'$');
    // A trailing "$" ends the list; it adds no blank status.
    if (pieces.last().isEmpty())
        pieces.removeLast();
    // A blank piece in the middle still makes a status: "5$$7" gives three, the second blank.
    for (const QString &piece : pieces) {
        set->SetNovyPrvekVzdy(QString());
        if (TZvlSt *status = set->ZvlSt())
            status->SetZVL_STATUT(piece);
    }
}

// ---- owner ----

QString TPorost::VLASTNIK() const
{
    // Kind 1 with code "23" gives "100023", the six characters that SetVLASTNIK expects.
    return QString::number(mMAJ_DRUH) + DoplnZleva(mMAJ_KOD, 5, u'0');
}

void TPorost::SetVLASTNIK(const QString &value)
{
    // A text of another length is reported and leaves both parts of the owner unchanged.
    if (value.size() != 6) {
        platform::ui::interaction().message(QStringLiteral("U porostu ") + TNazvyLesOdd::CeleOznaceni(*this) +
                                            QStringLiteral(" není vlastník \"") + value +
                                            QStringLiteral("\" šestimístný."));
        return;
    }
    mMAJ_DRUH = TextNaCislo(value.left(1));
    mMAJ_KOD = value.mid(1, 5);
}
