#include "forest/ui/ciselniky/KontrolyKlicu.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "platform/data/Table.h"

#include <cmath>
#include <memory>

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

/// The levels of a designation, from the stand group up to the compartment,
/// each joined to the one above by VAZBA = ID.
struct TUroven
{
    K Tabulka;
    const char *Sloupec;
    const char *Oddelovac; ///< written before this level's part
};
constexpr TUroven Urovne[] = {
    {K::TB_SK, "PSK", "/"}, {K::TB_Porost, "POR", ""}, {K::TB_DL, "DIL", ""}, {K::TB_ODD, "ODD", ""}};

/// "12a1" for a stand row, "12a1/3" for a stand-group row.
QString Oznaceni(TOvr98 &ovr, K tabulka, const Table &radek)
{
    QString oznaceni;
    QVariant vazba;
    bool nalezeno = false;
    for (const TUroven &uroven : Urovne) {
        const QString sloupec = QString::fromLatin1(uroven.Sloupec);
        if (!nalezeno) {
            if (uroven.Tabulka != tabulka)
                continue;
            nalezeno = true;
            oznaceni = QString::fromLatin1(uroven.Oddelovac) + radek.asString(sloupec).trimmed();
            vazba = radek.value(QStringLiteral("VAZBA"));
            continue;
        }
        const Table *rodic = ovr.Tabulka(uroven.Tabulka);
        if (!rodic)
            break;
        const std::unique_ptr<Table> kurzor = rodic->newCursor();
        if (!kurzor->locate(QStringLiteral("ID"), {vazba}))
            break;
        oznaceni.prepend(QString::fromLatin1(uroven.Oddelovac) + kurzor->asString(sloupec).trimmed());
        vazba = kurzor->value(QStringLiteral("VAZBA"));
    }
    return oznaceni;
}

/// Keys are compared as the numbers they are, whatever the column's kind
/// (OLH is a number in one table and a text in another).
bool StejnyKlic(const QString &a, const QString &b)
{
    bool cisloA = false;
    bool cisloB = false;
    const double x = a.trimmed().toDouble(&cisloA);
    const double y = b.trimmed().toDouble(&cisloB);
    if (cisloA && cisloB)
        return x == y;
    return a.trimmed() == b.trimmed();
}

/// The key of the row being edited as it is stored; empty for a new row.
QString UlozenyKlic(const Table &tabulka, const QString &sloupec)
{
    if (tabulka.state() != Table::State::Edit)
        return {};
    const std::unique_ptr<Table> kurzor = tabulka.newCursor();
    return kurzor->gotoBookmark(tabulka.bookmark()) ? kurzor->asString(sloupec) : QString();
}

/// The next number after the largest key of the list.
qint64 DalsiVolnyKlic(const Table &tabulka, const QString &sloupec)
{
    qint64 nejvetsi = 0;
    const std::unique_ptr<Table> kurzor = tabulka.newCursor();
    for (kurzor->first(); !kurzor->eof(); kurzor->next())
        if (!kurzor->isNull(sloupec))
            nejvetsi = std::max(nejvetsi, kurzor->asInteger(sloupec));
    return nejvetsi + 1;
}

/// Whether another row of the list than the one being edited has the key.
bool KlicJeJinde(const Table &tabulka, const QString &sloupec, const QString &klic)
{
    // Two fresh cursors walk the rows in one order: the row being edited is
    // the one at its own position.
    const std::unique_ptr<Table> vlastni = tabulka.newCursor();
    const int vlastniPozice = vlastni->gotoBookmark(tabulka.bookmark()) ? vlastni->recordNumber() : 0;
    const std::unique_ptr<Table> kurzor = tabulka.newCursor();
    for (kurzor->first(); !kurzor->eof(); kurzor->next()) {
        if (kurzor->recordNumber() == vlastniPozice)
            continue;
        if (!kurzor->isNull(sloupec) && StejnyKlic(kurzor->asString(sloupec), klic))
            return true;
    }
    return false;
}

void KontrolaPredUlozenim(Table &tabulka, TOvr98 &ovr, const TKlicCiselniku &klic)
{
    const QString sloupec = QString::fromLatin1(klic.Sloupec);
    if (tabulka.isNull(sloupec)) {
        if (tabulka.state() == Table::State::Insert) {
            tabulka.setValue(sloupec, DalsiVolnyKlic(tabulka, sloupec));
            return;
        }
        throw EOdmitnutyRadek(QStringLiteral("Kolonka %1 musí být vyplněna.").arg(sloupec));
    }
    const QString hodnota = tabulka.asString(sloupec);
    if (KlicJeJinde(tabulka, sloupec, hodnota))
        throw EOdmitnutyRadek(QStringLiteral("Číslo %1 už v číselníku je.").arg(hodnota.trimmed()));
    const QString puvodni = UlozenyKlic(tabulka, sloupec);
    if (puvodni.isEmpty() || StejnyKlic(puvodni, hodnota))
        return;
    const QString uzivatel = KdoPouzivaKlic(ovr, klic.Uzivatele, puvodni);
    if (!uzivatel.isEmpty())
        throw EOdmitnutyRadek(QStringLiteral("Číslo %1 nelze změnit, používá ho %2.").arg(puvodni.trimmed(), uzivatel));
}

void KontrolaPredSmazanim(Table &tabulka, TOvr98 &ovr, const TKlicCiselniku &klic)
{
    const QString sloupec = QString::fromLatin1(klic.Sloupec);
    if (tabulka.state() != Table::State::Browse || tabulka.isNull(sloupec))
        return;
    const QString hodnota = tabulka.asString(sloupec);
    const QString uzivatel = KdoPouzivaKlic(ovr, klic.Uzivatele, hodnota);
    if (!uzivatel.isEmpty())
        throw EOdmitnutyRadek(QStringLiteral("Číslo %1 nelze smazat, používá ho %2.").arg(hodnota.trimmed(), uzivatel));
}

} // namespace

QString KdoPouzivaKlic(TOvr98 &ovr, std::span<const TUzivatelKlice> uzivatele, const QString &hodnota)
{
    for (const TUzivatelKlice &uzivatel : uzivatele) {
        const Table *tabulka = ovr.Tabulka(uzivatel.Tabulka);
        if (!tabulka)
            continue;
        const std::unique_ptr<Table> kurzor = tabulka->newCursor();
        const int sloupec = kurzor->fieldIndex(QString::fromLatin1(uzivatel.Sloupec));
        if (sloupec < 0)
            continue;
        for (kurzor->first(); !kurzor->eof(); kurzor->next())
            if (!kurzor->isNull(sloupec) && StejnyKlic(kurzor->asString(sloupec), hodnota))
                return QString::fromUtf8(uzivatel.Nazev) + u' ' + Oznaceni(ovr, uzivatel.Tabulka, *kurzor);
    }
    return {};
}

void PripojKontrolyKlice(Table &tabulka, TOvr98 &ovr, const TKlicCiselniku &klic)
{
    tabulka.setHook(Table::Event::BeforePost, [&ovr, klic](Table &t) { KontrolaPredUlozenim(t, ovr, klic); });
    tabulka.setHook(Table::Event::BeforeDelete, [&ovr, klic](Table &t) { KontrolaPredSmazanim(t, ovr, klic); });
}
