/*
 * Collects the distinct owner, kind and cadastre triples of an element tree and turns them into
 * the text of MAJ.FST. Pridej descends from the element it is given and adds to the nested lists
 * in mMajitele, so it can be called for several compartments in turn. Radky flattens those lists
 * and drops the placeholder groups. MajiteleProStandard works from one Radky result, so the
 * announced count and the lines agree.
 */
#include "forest/unit/standard/MajiteleStandardu.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/Elements.h"

namespace {

// Placeholder key for a value that is absent or empty; Radky compares against it to leave such
// groups out.
const QString Nic = QStringLiteral("___");

// Asks HasProperty first, so an element kind without the property and one with an empty value end
// in the same group.
QString Skupina(TElement &Prvek, const QString &Vlastnost)
{
    const QString hodnota = Prvek.HasProperty(Vlastnost) ? Prvek.GetPropertyAsString(Vlastnost) : QString();
    return hodnota.isEmpty() ? Nic : hodnota;
}

// A linear search with append keeps the order of first appearance. The reference points into the
// list, so it must not be used after another append to the same list.
template <class T> T &Najdi(QList<QPair<QString, T>> &Skupiny, const QString &Jmeno)
{
    for (auto &skupina : Skupiny) {
        if (skupina.first == Jmeno)
            return skupina.second;
    }
    Skupiny.append({Jmeno, T()});
    return Skupiny.back().second;
}

} // namespace

void TKatastryDleMajitelu::Pridej(TElement &Prvek)
{
    // Only an element with a cadastre can give a line; the others still
    // make their owner's and kind's groups, as the grouping does.
    const QString majitel = Skupina(Prvek, QStringLiteral("MAJ_KOD"));
    const QString druh = Skupina(Prvek, QStringLiteral("MAJ_DRUH"));
    QStringList &katastry = Najdi(Najdi(mMajitele, majitel), druh);
    const QString katastr = Skupina(Prvek, QStringLiteral("KU_KOD"));
    if (!katastry.contains(katastr))
        katastry.append(katastr);
    // Leaves end the recursion here, since just a TEntity has children to visit.
    if (auto *entita = dynamic_cast<TEntity *>(&Prvek)) {
        for (int i = 0; i < entita->GetCount(); ++i) {
            if (TElement *dite = entita->GetElement(i))
                Pridej(*dite);
        }
    }
}

// Owner 22 with kind 1 and cadastres 700 and 800 gives (22, 1, 700) and (22, 1, 800).
QList<TKatastryDleMajitelu::TRadek> TKatastryDleMajitelu::Radky() const
{
    QList<TRadek> radky;
    for (const auto &[majitel, druhy] : mMajitele) {
        // An element without an owner gives no owner's line either.
        if (majitel == Nic)
            continue;
        for (const auto &[druh, katastry] : druhy) {
            if (druh == Nic)
                continue;
            for (const QString &katastr : katastry) {
                if (katastr != Nic)
                    radky.append({majitel, druh, katastr});
            }
        }
    }
    return radky;
}

QByteArray MajiteleProStandard(const TKatastryDleMajitelu &Souhrn, const QString &KodLHC,
                               const std::function<QString(const QString &)> &JmenoMajitele, QStringList &Chybejici)
{
    const QList<TKatastryDleMajitelu::TRadek> radky = Souhrn.Radky();
    QByteArray text = "@\r\n&\r\n12\r\nLHC_KOD\r\nMAJ_KOD\r\nKU_KOD\r\nMAJ_NAZ\r\nMAJ_DRUH\r\nLV\r\nPARCIS\r\nPARPOD\r\n"
                      "PARDIL\r\nPARVYM\r\nDRUH_POZ\r\nPUPFL\r\n"
                      + QByteArray::number(radky.size()) + "\r\n";
    for (const TKatastryDleMajitelu::TRadek &radek : radky) {
        // An owner with several groups is looked up again for each line, hence the check that
        // keeps its code once in Chybejici.
        const QString jmeno = JmenoMajitele(radek.Majitel);
        // The look-up's markers start with "*zz" (or a step mark before it).
        if (jmeno.contains(QStringLiteral("*zz")) && !Chybejici.contains(radek.Majitel))
            Chybejici.append(radek.Majitel);
        // Cadastre and name come before the kind, as in the header. Five values, the "0" under LV
        // and six empty ones make up the twelve columns.
        text += KodLHC.toLatin1() + '@' + Cp1250NaLatin2ProFST(radek.Majitel) + '@'
                + Cp1250NaLatin2ProFST(radek.Katastr) + '@' + Cp1250NaLatin2ProFST(jmeno) + '@'
                + Cp1250NaLatin2ProFST(radek.Druh) + "@0@@@@@@\r\n";
    }
    return text;
}
