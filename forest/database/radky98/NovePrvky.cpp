/*
 * Settles names that collide within a parent's set by trying to create the element and, when that
 * yields null, varying the name or falling back on the element already there.
 */
#include "forest/database/radky98/NovePrvky.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"

void ObnovJmeno(TObecnyLesniPrvek &Prvek, TLesniMnozina &Mnozina, const QString &Jmeno)
{
    Prvek.SetName(Mnozina.PredponaName() + u' ' + Jmeno);
}

TBezlesi &NoveBezlesi(TBezlesiMN &Mnozina, qint64 Cislo, QString &Jmeno)
{
    Jmeno = QString::number(Cislo);
    auto *prvek = NovyPrvek<TBezlesi>(Mnozina, Jmeno);
    // Null means the name is taken: a third land 5 fails on "5" and "5a" and gets "5b".
    for (char16_t pismeno = u'a'; !prvek; ++pismeno) {
        Jmeno = QString::number(Cislo) + QChar(pismeno);
        prvek = NovyPrvek<TBezlesi>(Mnozina, Jmeno);
    }
    return *prvek;
}

TDrevina *NovaDrevina(TDrevinaMN &Mnozina, const QString &Zkratka, bool SmesRadku, bool DoStavajici, QString &Jmeno)
{
    // Named as the line names itself (capitals, padded to three).
    QString zkratka = Zkratka;
    UpravZkratkuDreviny(zkratka);
    Jmeno = zkratka;
    if (auto *drevina = NovyPrvek<TDrevina>(Mnozina, Jmeno))
        return drevina;
    // The failed creation left no current element, so the one holding the name is selected first.
    Mnozina.SetJmenoAktualnihoPrvku(zkratka);
    auto *stavajici = static_cast<TDrevina *>(Mnozina.AktualniPrvek());
    if (stavajici && stavajici->GetPropertyAsInteger(QStringLiteral("PROC_SOUS")) == 100) {
        // Frees the plain abbreviation for the retry below: "SM " becomes "SMs DREV".
        stavajici->SetName(stavajici->DR_ZKR().trimmed() + QStringLiteral("s DREV"));
        return NovyPrvek<TDrevina>(Mnozina, Jmeno);
    }
    if (!SmesRadku)
        return DoStavajici ? stavajici : nullptr;
    // Reached only when the line already there is not of PROC_SOUS 100; a second such row finds
    // "SMs" taken and yields null.
    Jmeno = zkratka.trimmed() + u's';
    return NovyPrvek<TDrevina>(Mnozina, Jmeno);
}
