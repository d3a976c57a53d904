/*
 * Inserts a stand into the current sub-compartment and moves the letters of the stands behind it
 * along by one. PridejPorost does the adding; the new stand is then moved to its place and the
 * letters are handed on. They are handed on by position in the set, not by comparison, so the
 * result is in order only if the set was, which SeradPorostyDilce can establish.
 */
#include "programs/Zorvan2015/core/VlozeniPorostu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/ui/Interaction.h"
#include "programs/Zorvan2015/core/Urovne.h"

namespace {

const QString POR = QStringLiteral("POR");

QList<TPorost *> Porosty(TDilec &Dilec)
{
    return PrvkyMnoziny<TPorost>(Dilec.PorostMN());
}

/// The letter after the first letter of `Posledni` (blanks removed); nil
/// when that letter is "z" or no letter at all: the letters ran out.
QChar DalsiPismeno(const QString &Posledni)
{
    const QString bez = BezMezer(Posledni);
    // Only the first character counts, and only "a" to "y" have a successor: "c" gives "d", while
    // "z" and "-" give nil.
    if (bez.isEmpty() || bez.front() < u'a' || bez.front() >= u'z')
        return {};
    return QChar(bez.front().unicode() + 1);
}

/// The last stand's new letter: the next one, or the one after it when the
/// user skips "i" or "l".
QString PismenoPoslednihoPorostu(QChar Predchozi, QChar Dalsi)
{
    // The question comes only after "h" and "k", whose successors are "i" and "l"; skipping after
    // "h" gives "j".
    if (Predchozi != u'h' && Predchozi != u'k')
        return Dalsi;
    const QStringList radky{QStringLiteral("Označení posledního porostu vychází na \"") + Dalsi + QStringLiteral("\"."),
                            QStringLiteral("Mám toto písmeno přeskočit?")};
    if (platform::ui::isYes(TdotazF1(QStringLiteral("Dotaz na označování porostu."), radky, false, true)))
        return QChar(Dalsi.unicode() + 1);
    return Dalsi;
}

} // namespace

void SeradPorostyDilce(TLHC &Lhc)
{
    TDilec *dilec = Lhc.AktualniDilecKdyzJe();
    if (!dilec)
        return;
    const QList<TPorost *> porosty = Porosty(*dilec);
    for (qsizetype i = 1; i < porosty.size(); ++i) {
        // One pair out of order is enough to sort the whole set; equal neighbours do not count.
        if (porosty[i - 1]->POR() > porosty[i]->POR()) {
            dilec->PorostMN()->SeradPodleRetezce(POR, true);
            return;
        }
    }
}

bool VlozPorostPred(TLHC &Lhc, const QString &Pred)
{
    TDilec *dilec = Lhc.AktualniDilecKdyzJe();
    if (!dilec) {
        platform::ui::interaction().message(QStringLiteral("Napřed přidej dílec."));
        return false;
    }
    const QList<TPorost *> pred = Porosty(*dilec);
    TPorost *vzor = nullptr;
    for (TPorost *porost : pred)
        if (porost->POR() == Pred)
            vzor = porost;
    // Checked before anything is added: a stand could not be named.
    if (vzor && DalsiPismeno(pred.last()->POR()).isNull()) {
        platform::ui::interaction().message(QStringLiteral("Po porostu \"") + pred.last()->POR()
                                            + QStringLiteral("\" už není další písmeno, porost nelze vložit."));
        return false;
    }
    if (!PridejPorost(Lhc) || Porosty(*dilec).size() == pred.size())
        return false;
    TPorost *novy = Lhc.AktualniPorostKdyzJe();
    // Without a stand named `Pred` the new one stays where PridejPorost put it, and no letters
    // move.
    if (!novy || !vzor)
        return true;

    TPorostMN &mnozina = *dilec->PorostMN();
    mnozina.SetElementToRemove(novy);
    mnozina.InsertElement(mnozina.IndexOfElement(vzor), novy);
    const QList<TPorost *> porosty = Porosty(*dilec);
    const qsizetype od = porosty.indexOf(novy);
    QString predane;
    // With a, b, c and the new stand in front of b, the new one takes "b", the old b takes "c",
    // and the old c holds "+" until it gets "d" after the loop.
    for (qsizetype i = od + 1; i < porosty.size(); ++i) {
        predane = porosty[i]->POR();
        porosty[i - 1]->SetPOR(predane);
        porosty[i]->SetPOR(QStringLiteral("+"));
    }
    const QChar dalsi = DalsiPismeno(predane);
    porosty.last()->SetPOR(PismenoPoslednihoPorostu(BezMezer(predane).front(), dalsi));
    for (qsizetype i = od; i < porosty.size(); ++i)
        porosty[i]->SetBylEditovan(true);
    mnozina.SetAktualniPrvek(novy);
    return true;
}
