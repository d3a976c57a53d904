#include "forest/database/tests/PorovnaniStromu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "framework/elements/E_Class.h"

#include <QMap>

namespace {

/// The sets of an element that hold something, by name. The telephone
/// numbers are compared as CISLO_TEL_XML, which reads "0" for none and
/// stores a number 0 when read back.
QMap<QString, TLesniMnozina *> Mnoziny(TEntity &Prvek, const TPorovnaniStromu &Jak)
{
    QMap<QString, TLesniMnozina *> vysledek;
    for (int i = 0; i < Prvek.GetCount(); ++i)
        if (auto *mnozina = dynamic_cast<TLesniMnozina *>(Prvek.GetElement(i));
            mnozina && !dynamic_cast<TVlastnostiMN *>(mnozina) && !dynamic_cast<TNasobny_VlastnikMN *>(mnozina)
            && mnozina->GetCount() > 0 && (!Jak.Mnozina || Jak.Mnozina(mnozina->GetName())))
            vysledek.insert(mnozina->GetName(), mnozina);
    return vysledek;
}

} // namespace

void Porovnej(TEntity &A, TEntity &B, const QString &Cesta, QStringList &Rozdily, const TPorovnaniStromu &Jak)
{
    if (A.ClassName() != B.ClassName()) {
        Rozdily.append(Cesta + QStringLiteral(": class"));
        return;
    }
    const TElementClass &trida = A.ClassType();
    for (int i = 0; i < trida.PropCount(); ++i) {
        const TPropInfo &vlastnost = trida.Property(i);
        // Z_Porostu marks the status the load found in the stand row.
        if (vlastnost.Kind == TTypeKind::tkClass || vlastnost.Name == u"Z_Porostu"
            || (!Jak.Znacky && (vlastnost.Name == u"RId" || vlastnost.Name == u"Vazba"))
            || (Jak.Vlastnost ? !Jak.Vlastnost(A, vlastnost.Name) : !vlastnost.IsStoredFor(A)))
            continue;
        const QString a = PropValueToString(&A, vlastnost);
        const QString b = PropValueToString(&B, vlastnost);
        if (a != b)
            Rozdily.append(Cesta + u'.' + vlastnost.Name + QStringLiteral(": ") + a + QStringLiteral(" / ") + b);
    }
    auto *a = dynamic_cast<TObecnyLesniPrvek *>(&A);
    auto *b = dynamic_cast<TObecnyLesniPrvek *>(&B);
    if (Jak.Znacky && a && b && (a->RId() != b->RId() || a->Vazba() != b->Vazba()))
        Rozdily.append(Cesta + QStringLiteral(": RId/Vazba"));
    const QMap<QString, TLesniMnozina *> mnozinyA = Mnoziny(A, Jak);
    const QMap<QString, TLesniMnozina *> mnozinyB = Mnoziny(B, Jak);
    if (mnozinyA.keys() != mnozinyB.keys())
        Rozdily.append(Cesta + QStringLiteral(": sets ") + mnozinyA.keys().join(u',') + QStringLiteral(" / ")
                       + mnozinyB.keys().join(u','));
    for (auto it = mnozinyA.cbegin(); it != mnozinyA.cend(); ++it) {
        TLesniMnozina *druha = mnozinyB.value(it.key());
        if (!druha)
            continue;
        if (druha->GetCount() != it.value()->GetCount()) {
            Rozdily.append(Cesta + u'/' + it.key() + QStringLiteral(": %1 / %2 elements")
                                                         .arg(it.value()->GetCount())
                                                         .arg(druha->GetCount()));
            continue;
        }
        for (int i = 0; i < druha->GetCount(); ++i) {
            auto *prvekA = dynamic_cast<TEntity *>(it.value()->GetElement(i));
            auto *prvekB = dynamic_cast<TEntity *>(druha->GetElement(i));
            if (prvekA && prvekB)
                Porovnej(*prvekA, *prvekB, Cesta + u'/' + prvekA->GetName(), Rozdily, Jak);
        }
    }
}
