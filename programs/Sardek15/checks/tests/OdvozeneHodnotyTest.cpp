// The backup around a derivation: whatever a case changes in a storey, in
// its species set or among its children, the storey is as it was once the
// backup goes.

#include "TestoveOddeleni.h"

#include "programs/Sardek15/checks/OdvozeneHodnoty.h"

#include "forest/model/obec/ELesObecVlastnosti.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// What the backup must put back, read without changing it.
struct TStavEtaze
{
    QString HS;
    TBarva BarvaHS;
    bool Editovana;
    QList<TElement *> Deti;
    QList<TElement *> Dreviny;
    TElement *AktualniDrevina;
    QString StaraDrevina;

    bool operator==(const TStavEtaze &) const = default;
};

TStavEtaze Stav(TEtaz &etaz)
{
    TDrevinaMN &dreviny = *etaz.DrevinaMN();
    TStavEtaze stav{etaz.GetPropertyAsString(QStringLiteral("HS")), BarvaProperty(&etaz, QStringLiteral("HS")),
                    etaz.BylEditovan(), {}, {}, dreviny.AktualniPrvek(), dreviny.JmenoStarehoPrvku()};
    for (int i = 0; i < etaz.GetCount(); ++i)
        stav.Deti.append(etaz.GetElement(i));
    for (int i = 0; i < dreviny.GetCount(); ++i)
        stav.Dreviny.append(dreviny.GetElement(i));
    return stav;
}

struct TZmena
{
    const char *Nazev;
    std::function<void(TEtaz &)> Proved;
};

TEST(ZalohaPrvku, PutsBackWhatADerivationChanged)
{
    const TZmena zmeny[] = {
        {"the text and colour of a kept property",
         [](TEtaz &e) {
             e.SetPropertyAsString(QStringLiteral("HS"), QStringLiteral("45"));
             NastavBarvuProperty(&e, QStringLiteral("HS"), clAqua);
         }},
        {"the edited mark", [](TEtaz &e) { e.SetBylEditovan(!e.BylEditovan()); }},
        {"the order of the species",
         [](TEtaz &e) {
             TDrevinaMN &d = *e.DrevinaMN();
             TElement *prvni = d.GetElement(0);
             d.PutElement(0, d.GetElement(1));
             d.PutElement(1, prvni);
         }},
        {"the current species and the name of the one before",
         [](TEtaz &e) {
             TDrevinaMN &d = *e.DrevinaMN();
             d.SetAktualniPrvek(d.GetElement(0));
             d.SetAktualniPrvek(d.GetElement(1));
         }},
        {"the name of the species before, set on its own",
         [](TEtaz &e) { e.DrevinaMN()->SetJmenoStarehoPrvku(QStringLiteral("Jina")); }},
        {"a set made among the children",
         [](TEtaz &e) { e.SetNextElement(new TLesniMnozina(TDrevina::StaticClass(), QStringLiteral("Nova"))); }},
    };
    // One run for all the cases: each backup takes the lists of earlier
    // ones, of a stand's or a storey's, and must keep its own alone.
    TStavBehu beh;
    for (const TZmena &zmena : zmeny) {
        SCOPED_TRACE(zmena.Nazev);
        TTestoveOddeleni t;
        TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
        TEtaz &etaz = t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("1"), 5);
        (void)t.Drevina(etaz, QStringLiteral("SM"));
        (void)t.Drevina(etaz, QStringLiteral("BK"));
        etaz.SetPropertyAsString(QStringLiteral("HS"), QStringLiteral("13"));
        etaz.DrevinaMN()->SetAktualniPrvek(etaz.DrevinaMN()->GetElement(1));
        TSeznamChyb chyby;
        const TKontext k(t.Oddeleni(), chyby, beh);
        const TStavEtaze pred = Stav(etaz);
        {
            const TZalohaPrvku okoli(k, porost, {"POR_TEXT_Vse"});
            const TZalohaPrvku zaloha(k, etaz, {"HS"});
            zmena.Proved(etaz);
            ASSERT_NE(Stav(etaz), pred) << "the case changes nothing";
        }
        EXPECT_EQ(Stav(etaz), pred);
    }
}

// A set's cursor moves without its old name being read: the backup keeps
// that name as the set holds it and gives it back the same, read or not.
TEST(ZalohaPrvku, PutsBackTheNameBeforeNotReadYet)
{
    TTestoveOddeleni t;
    TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
    TEtaz &etaz = t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("1"), 5);
    TDrevinaMN &dreviny = *etaz.DrevinaMN();
    (void)t.Drevina(etaz, QStringLiteral("SM"));
    (void)t.Drevina(etaz, QStringLiteral("BK"));
    const QString prvni = dreviny.GetElement(0)->GetName().mid(dreviny.PredponaName().size() + 1);
    for (const bool prectenoBehem : {false, true}) {
        SCOPED_TRACE(prectenoBehem ? "read while the backup holds" : "never read before the end");
        dreviny.SetAktualniPrvek(dreviny.GetElement(0));
        dreviny.SetAktualniPrvek(dreviny.GetElement(1));
        TSeznamChyb chyby;
        TStavBehu beh;
        const TKontext k(t.Oddeleni(), chyby, beh);
        {
            const TZalohaPrvku zaloha(k, etaz);
            if (prectenoBehem) {
                EXPECT_EQ(dreviny.JmenoStarehoPrvku(), prvni);
            }
            dreviny.SetAktualniPrvek(dreviny.GetElement(0));
        }
        EXPECT_EQ(dreviny.AktualniPrvek(), dreviny.GetElement(1));
        EXPECT_EQ(dreviny.JmenoStarehoPrvku(), prvni);
    }
}

} // namespace
