#include "programs/Sardek15/checks/OdvozeneHodnoty.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassMeta.h"

namespace {

QList<TElement *> Deti(TEntity &prvek)
{
    QList<TElement *> deti;
    deti.reserve(prvek.GetCount());
    for (int i = 0; i < prvek.GetCount(); ++i)
        deti.append(prvek.GetElement(i));
    return deti;
}

} // namespace

TZalohaPrvku::TZalohaPrvku(TObecnyLesniPrvek &prvek, std::initializer_list<const char *> vlastnosti)
    : mPrvek(prvek), mEditovan(prvek.BylEditovan()), mDeti(Deti(prvek))
{
    for (TElement *dite : mDeti)
        if (auto *mnozina = dynamic_cast<TLesniMnozina *>(dite))
            mMnoziny.append({mnozina, Deti(*mnozina), mnozina->AktualniPrvek(), mnozina->JmenoStarehoPrvku()});
    for (const char *vlastnost : vlastnosti) {
        const QString jmeno = QString::fromLatin1(vlastnost);
        const int index = IndexOfPropName(&prvek, jmeno);
        const TPropInfo *info = index < 0 ? nullptr : &prvek.ClassType().Property(index);
        mHodnoty.append({info, jmeno, info ? PropValueToString(&prvek, *info) : QString(), BarvaProperty(&prvek, jmeno)});
    }
}

TZalohaPrvku::~TZalohaPrvku()
{
    // Only what differs is written: a setter may do more than keep its value.
    for (const THodnota &h : mHodnoty) {
        if (h.Vlastnost && PropValueToString(&mPrvek, *h.Vlastnost) != h.Text)
            SetPropFromString(&mPrvek, h.Vlastnost, h.Text);
        if (BarvaProperty(&mPrvek, h.Jmeno) != h.Barva)
            NastavBarvuProperty(&mPrvek, h.Jmeno, h.Barva);
    }
    mPrvek.SetBylEditovan(mEditovan);
    for (TElement *dite : Deti(mPrvek))
        if (!mDeti.contains(dite))
            mPrvek.FreeElement(dite);
    for (const TMnozina &m : mMnoziny) {
        if (m.Mnozina->GetCount() == m.Prvky.size())
            for (int i = 0; i < m.Prvky.size(); ++i)
                if (m.Mnozina->GetElement(i) != m.Prvky[i])
                    m.Mnozina->PutElement(i, m.Prvky[i]);
        if (m.Mnozina->AktualniPrvek() != m.Aktualni)
            m.Mnozina->SetAktualniPrvek(m.Aktualni);
        m.Mnozina->SetJmenoStarehoPrvku(m.StaryPrvek);
    }
}

void ProvedOdvozeni(TOddeleni &oddeleni, const char *akce)
{
    TLHCPrezCele radek;
    radek.SetLHC(oddeleni.OwnerLHC());
    radek.SetPropertyAsBoolean(QString::fromLatin1(akce), true);
}
