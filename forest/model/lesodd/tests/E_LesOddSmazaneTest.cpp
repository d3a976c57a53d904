#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/streams/T_loader.h"
#include "framework/streams/T_saver.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// A management-evidence row and its set as the evidence unit defines them:
// only the key by which a storey finds its rows matters here.
class TZkusebniRadekEvidence : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TZkusebniRadekEvidence)
public:
    TZkusebniRadekEvidence() = default;
    QString mKlic;
};

class TZkusebniRadkyEvidenceMN : public TLesniMnozina
{
    NEXOR_CLASS(TZkusebniRadkyEvidenceMN)
public:
    TZkusebniRadkyEvidenceMN() : TLesniMnozina(TZkusebniRadekEvidence::StaticClass(), QStringLiteral("R_LHEVID")) {}
};

NEXOR_IMPLEMENT_CLASS(TZkusebniRadekEvidence, TObecnyLesniPrvek, "LesOddTest")
NEXOR_IMPLEMENT_CLASS(TZkusebniRadkyEvidenceMN, TLesniMnozina, "LesOddTest")

void TZkusebniRadekEvidence::DeclareProperties(TPropertyBuilder<TZkusebniRadekEvidence> &p)
{
    p.String("OddDilPorPskEtMinus", FieldOf(&TZkusebniRadekEvidence::mKlic));
}
void TZkusebniRadkyEvidenceMN::DeclareProperties(TPropertyBuilder<TZkusebniRadkyEvidenceMN> &) {}

namespace {

class LesOddSmazaneTest : public ::testing::Test
{
protected:
    LesOddSmazaneTest() { RegisterLesOddClasses(); }
    platform::ui::ScopedInteraction mInteraction;
};

/// One level with a deleted-children set: where its owner sits, the live
/// set, the deleted set and the move.
struct Uroven
{
    const char *name;
    std::function<TLesniPrvek *(TLHC &)> vzdy;
    std::function<TLesniPrvek *(TLHC &)> kdyzJe;
    std::function<TLesniMnozina *(TLesniPrvek *)> set;
    std::function<TLesniMnozina *(TLesniPrvek *)> deleted;
    std::function<void(TLesniPrvek *, TElement *)> move;
};

template <class O> O *As(TLesniPrvek *p) { return static_cast<O *>(p); }

const std::vector<Uroven> &Urovne()
{
    auto oddV = [](TLHC &l) -> TLesniPrvek * { return l.AktualniOddeleniVzdy(); };
    auto oddK = [](TLHC &l) -> TLesniPrvek * { return l.AktualniOddeleniKdyzJe(); };
    auto dilecV = [](TLHC &l) -> TLesniPrvek * { return l.AktualniDilecVzdy(); };
    auto dilecK = [](TLHC &l) -> TLesniPrvek * { return l.AktualniDilecKdyzJe(); };
    auto porostV = [](TLHC &l) -> TLesniPrvek * { return l.AktualniPorostVzdy(); };
    auto porostK = [](TLHC &l) -> TLesniPrvek * { return l.AktualniPorostKdyzJe(); };
    auto skupV = [](TLHC &l) -> TLesniPrvek * { return l.AktualniPorostniSkupinaVzdy(); };
    auto skupK = [](TLHC &l) -> TLesniPrvek * { return l.AktualniPorostniSkupinaKdyzJe(); };
    auto etazV = [](TLHC &l) -> TLesniPrvek * { return l.AktualniEtazVzdy(); };
    auto etazK = [](TLHC &l) -> TLesniPrvek * { return l.AktualniEtazKdyzJe(); };
    static const std::vector<Uroven> urovne = {
        {"sub-compartment", oddV, oddK,
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TOddeleni>(o)->DilecMN(); },
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TOddeleni>(o)->SmazanyDilecMN(); },
         [](TLesniPrvek *o, TElement *c) { As<TOddeleni>(o)->PresunDilecDoSmazanych(c); }},
        {"stand", dilecV, dilecK, [](TLesniPrvek *o) -> TLesniMnozina * { return As<TDilec>(o)->PorostMN(); },
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TDilec>(o)->SmazanyPorostMN(); },
         [](TLesniPrvek *o, TElement *c) { As<TDilec>(o)->PresunPorostDoSmazanych(c); }},
        {"non-forest", porostV, porostK, [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorost>(o)->BezlesiMN(); },
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorost>(o)->SmazanyBezlesiMN(); },
         [](TLesniPrvek *o, TElement *c) { As<TPorost>(o)->PresunBezlesiDoSmazanych(c); }},
        {"other land", porostV, porostK,
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorost>(o)->JinyPozemekMN(); },
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorost>(o)->SmazanyJinyPozemekMN(); },
         [](TLesniPrvek *o, TElement *c) { As<TPorost>(o)->PresunJinyPozemekDoSmazanych(c); }},
        {"other area", porostV, porostK, [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorost>(o)->OstatniMN(); },
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorost>(o)->SmazanyOstatniMN(); },
         [](TLesniPrvek *o, TElement *c) { As<TPorost>(o)->PresunOstatniDoSmazanych(c); }},
        {"stand group", porostV, porostK,
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorost>(o)->PorostniSkupinaMN(); },
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorost>(o)->SmazanyPorostniSkupinaMN(); },
         [](TLesniPrvek *o, TElement *c) { As<TPorost>(o)->PresunPorostniSkupinuDoSmazanych(c); }},
        {"storey", skupV, skupK, [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorostniSkupina>(o)->EtazMN(); },
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TPorostniSkupina>(o)->SmazanyEtazMN(); },
         [](TLesniPrvek *o, TElement *c) { As<TPorostniSkupina>(o)->PresunEtazDoSmazanych(c); }},
        {"species", etazV, etazK, [](TLesniPrvek *o) -> TLesniMnozina * { return As<TEtaz>(o)->DrevinaMN(); },
         [](TLesniPrvek *o) -> TLesniMnozina * { return As<TEtaz>(o)->SmazanyDrevinaMN(); },
         [](TLesniPrvek *o, TElement *c) { As<TEtaz>(o)->PresunDrevinuDoSmazanych(c); }},
    };
    return urovne;
}

TElement *NovePodrizene(TLesniMnozina *set, const QString &name)
{
    set->SetNovyPrvek(name);
    return set->AktualniPrvek();
}

/// A child as a load makes it: stored under its designation.
TElement *UlozenePodrizene(TLesniMnozina *set, const QString &name)
{
    TElement *child = NovePodrizene(set, name);
    static_cast<TObecnyLesniPrvek *>(child)->SetPuvodni_oznaceni(name);
    return child;
}

TEST_F(LesOddSmazaneTest, MovingAChildOfANewElementOrOneNeverStoredFreesIt)
{
    // In a stored element: added and removed again before a save, so no row
    // waits for deletion.
    for (const bool ulozeny : {false, true})
        for (const Uroven &u : Urovne()) {
            SCOPED_TRACE(std::string(u.name) + (ulozeny ? " of a stored element" : ""));
            TLHC lhc;
            TLesniPrvek *owner = u.vzdy(lhc);
            if (ulozeny)
                owner->SetPuvodni_oznaceni("1");
            TWeakElement child(NovePodrizene(u.set(owner), "2"));
            ASSERT_FALSE(child.IsExpired());
            const int pocet = owner->GetCount();
            u.move(owner, child.Get());
            EXPECT_TRUE(child.IsExpired());
            EXPECT_FALSE(owner->GetMaSmazany());
            EXPECT_EQ(owner->GetCount(), pocet) << "no deleted set is made for it";
        }
}

TEST_F(LesOddSmazaneTest, RemovingASpeciesLineMarksTheStoreyAndAStatusTheStandEdited)
{
    // The storey's felling areas sit on its species' rows, and the stand's
    // row lists its statuses: both rows are written again.
    TLHC lhc;
    TEtaz *etaz = lhc.AktualniEtazVzdy();
    etaz->SetPuvodni_oznaceni("1");
    etaz->SetBylEditovan(false);
    etaz->PresunDrevinuDoSmazanych(UlozenePodrizene(etaz->DrevinaMN(), "SM"));
    EXPECT_TRUE(etaz->BylEditovan());

    TPorost *porost = lhc.AktualniPorostVzdy();
    porost->SetPuvodni_oznaceni("1");
    porost->SetBylEditovan(false);
    porost->PresunZvlStDoSmazanych(NovePodrizene(porost->ZvlStMN(), "55"));
    EXPECT_TRUE(porost->BylEditovan());
}

TEST_F(LesOddSmazaneTest, MovedChildOfAReadElementSurvivesAStoredFile)
{
    for (const Uroven &u : Urovne()) {
        SCOPED_TRACE(u.name);
        auto lhc = std::make_unique<TLHC>();
        TLesniPrvek *owner = u.vzdy(*lhc);
        owner->SetPuvodni_oznaceni("1");
        TElement *child = UlozenePodrizene(u.set(owner), "2");
        EXPECT_FALSE(owner->GetMaSmazany());
        u.move(owner, child);
        EXPECT_EQ(u.set(owner)->PocetPrvku(), 0);
        ASSERT_EQ(u.deleted(owner)->PocetPrvku(), 1);
        EXPECT_EQ(u.deleted(owner)->GetElement(0), child);
        EXPECT_TRUE(owner->GetMaSmazany());
        u.move(owner, child);
        EXPECT_EQ(u.deleted(owner)->PocetPrvku(), 1) << "a child no longer in the set is not moved twice";

        // The deleted set read back is adopted, not replaced by a new one.
        QTemporaryDir dir;
        const QString file = dir.filePath("lhc.nex");
        SaveElementFile(*lhc, file);
        std::unique_ptr<TElement> loaded = LoadElementFile(file);
        ASSERT_NE(loaded, nullptr);
        TLesniPrvek *back = u.kdyzJe(*static_cast<TLHC *>(loaded.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->GetMaSmazany());
        const int pocet = back->GetCount();
        EXPECT_EQ(u.deleted(back)->PocetPrvku(), 1);
        EXPECT_EQ(back->GetCount(), pocet);
    }
}

TEST_F(LesOddSmazaneTest, CadastreRowsOfAStoredStandAreNotDoubled)
{
    auto lhc = std::make_unique<TLHC>();
    TPorost *porost = lhc->AktualniPorostVzdy();
    EXPECT_EQ(porost->Pole()->GetCount(), TFPole::PocetRadku);
    porost->Pole()->Radek(3)->SetKlasifikator("Hradec");
    porost->Pole()->Radek(40)->SetKlasifikator("Lhota");
    EXPECT_EQ(porost->Pole()->Radek(0), nullptr);
    EXPECT_EQ(porost->Pole()->Radek(41), nullptr);

    QTemporaryDir dir;
    const QString file = dir.filePath("lhc.nex");
    SaveElementFile(*lhc, file);
    std::unique_ptr<TElement> loaded = LoadElementFile(file);
    ASSERT_NE(loaded, nullptr);
    TPorost *back = static_cast<TLHC *>(loaded.get())->AktualniPorostKdyzJe();
    ASSERT_NE(back, nullptr);
    TFPole *pole = back->Pole();
    EXPECT_EQ(pole->GetCount(), TFPole::PocetRadku);
    EXPECT_EQ(pole->Radek(3)->Klasifikator(), "Hradec");
    EXPECT_EQ(pole->Radek(40)->Klasifikator(), "Lhota");

    // An array stored short is filled up to its 40 rows on use.
    TFPole kratke;
    kratke.SetNextElement(new TRadekPole);
    EXPECT_EQ(kratke.GetCount(), 1);
    ASSERT_NE(kratke.Radek(40), nullptr);
    EXPECT_EQ(kratke.GetCount(), TFPole::PocetRadku);
}

class LesOddEvidenceTest : public LesOddSmazaneTest
{
protected:
    LesOddEvidenceTest()
    {
        mEtaz = mLhc.AktualniEtazVzdy();
        mLhc.AktualniOddeleniVzdy()->SetODD(7);
        mLhc.AktualniDilecVzdy()->SetDIL("A");
        mLhc.AktualniPorostVzdy()->SetPOR("1");
        mLhc.AktualniPorostniSkupinaVzdy()->SetPSK("1a");
        mEtaz->SetETAZ("1");
    }

    TZkusebniRadekEvidence *Radek(const QString &klic)
    {
        auto *radek = new TZkusebniRadekEvidence;
        radek->mKlic = klic;
        mRadky->SetNextElement(radek);
        return radek;
    }

    TLHC mLhc;
    TEtaz *mEtaz = nullptr;
    TZkusebniRadkyEvidenceMN *mRadky = new TZkusebniRadkyEvidenceMN;
    std::unique_ptr<TElement> mRadkyVlastnik{mRadky};
};

TEST_F(LesOddEvidenceTest, StoreyTakesItsRowsAndTheUnitsCurrentRow)
{
    // Sorted by key; the storey " 1a"/" 1 " of compartment 7 is "---7A1-1a-1-".
    Radek("---7A1-1a-1-");
    TZkusebniRadekEvidence *druhy = Radek("---7A1-1a-1-");
    Radek("---7A1-1a-2-");
    Radek("---8A1-1a-1-");
    mRadky->SetAktualniPrvek(druhy);
    mLhc.SetRadkyLHEvidence(mRadky);

    TLesniMnozina *set = mEtaz->RadekLHEvidenceMN();
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->InheritsFrom(TZkusebniRadkyEvidenceMN::StaticClass()));
    ASSERT_EQ(set->PocetPrvku(), 2);
    EXPECT_EQ(set->AktualniPrvek(), druhy);
    EXPECT_EQ(mRadky->PocetPrvku(), 4) << "the unit keeps its rows";
    EXPECT_EQ(mEtaz->RadekLHEvidenceMN(), set);
    EXPECT_EQ(mLhc.AktualniRadekLHEvidenceVzdy(), druhy);
}

TEST_F(LesOddEvidenceTest, CurrentRowOfAnotherStoreyIsNotTaken)
{
    Radek("---7A1-1a-1-");
    mRadky->SetAktualniPrvek(Radek("---7A1-1a-2-"));
    mLhc.SetRadkyLHEvidence(mRadky);
    TLesniMnozina *set = mEtaz->RadekLHEvidenceMN();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->PocetPrvku(), 1);
    EXPECT_EQ(set->AktualniPrvek(), nullptr);
}

TEST_F(LesOddEvidenceTest, WithoutUnitRowsNothingIsMade)
{
    const int pocet = mEtaz->GetCount();
    EXPECT_EQ(mEtaz->RadekLHEvidenceMN(), nullptr);
    EXPECT_EQ(mLhc.AktualniRadekLHEvidenceVzdy(), nullptr);
    EXPECT_EQ(mEtaz->GetCount(), pocet);
}

} // namespace
