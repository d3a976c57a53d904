#include "forest/ui/kursor/EKursor.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/ui/kursor/EKursorTridy.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/tests/ZobrazTest.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/text/CodePage.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <utility>

// The cursor rules as rule scripts build them: jump searches by pass,
// actions, Enter in a species cell, and the restricted run of the scripts.

namespace {

/// One rule of a key as a rule script creates it: the class (without T),
/// the name (for an action the action), `Podminka` and for a jump rule the
/// target.
struct TPravidlo
{
    const char *Trida;
    const char *Jmeno;
    const char *Podminka;
    const char *Cil = nullptr;
};

/// The lines of a rule script that put the key with its rules under the
/// root "PohybKurzoru" (created by the first key of a script).
QString RadkyKlice(const QString &klic, std::initializer_list<TPravidlo> pravidla)
{
    QStringList radky{QStringLiteral("ACTIVEELEMENT = WORLD.ObjectModel.PohybKurzoru"),
                      QStringLiteral("CREATEELEMENT(PohybKurzoru, %1)").arg(klic),
                      QStringLiteral("ACTIVEELEMENT = %1").arg(klic)};
    for (const TPravidlo &p : pravidla) {
        radky << QStringLiteral("CREATEELEMENT(%1, %2)").arg(QLatin1String(p.Trida), QLatin1String(p.Jmeno))
              << QStringLiteral("%1.Podminka = \"%2\"").arg(QLatin1String(p.Jmeno), QString::fromUtf8(p.Podminka));
        if (p.Cil)
            radky << QStringLiteral("%1.CREATEELEMENT(OkynkoTlacitko, %2)").arg(QLatin1String(p.Jmeno), QLatin1String(p.Cil));
    }
    return radky.join(u'\n');
}

const QString Koren = QStringLiteral("WORLD.ObjectModel.CREATEELEMENT(PohybKurzoru, PohybKurzoru)\n");

class CursorRules : public ZobrazTest
{
protected:
    CursorRules()
    {
        RegisterLesOddClasses();
        mCelek = new TLesniCelek;
        mSvet->GetObjectModel()->SetNextElement(mCelek);
        auto *oddeleni = new TOddeleni;
        mCelek->LHC().OddeleniMN()->SetNextElement(oddeleni);
        oddeleni->SetODD(1);
        TPorost &porost = PridejPorost(PridejDilec(*oddeleni, QStringLiteral("a")), QStringLiteral("1"),
                                       QStringLiteral("16"), QStringLiteral("10a"));
        mEtaz = &PridejEtaz(PridejSkupinu(porost, {"1a", 2.5, "4K9"}), {"1", 85, 2.0});
        for (const char *kod : {"SM", "BK", "JD"})
            PridejDrevinu(*mEtaz, kod, 30);
    }

    /// Writes the script into the rule folder (in the code page the
    /// interpreter reads) and runs it as a rule script.
    void Spust(const QString &skript, const QString &soubor = QStringLiteral("PohKurz.NXL"))
    {
        Zapis(mSlozka.path(), soubor, skript);
        SpustSkriptKurzoru(mSlozka.filePath(soubor));
    }
    static QString Zapis(const QString &slozka, const QString &soubor, const QString &text)
    {
        const QString cesta = QDir(slozka).filePath(soubor);
        QFile file(cesta);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(platform::text::encode(platform::text::Cp1250, text));
        return cesta;
    }
    /// The messages shown since the last call.
    QStringList NoveZpravy()
    {
        const QStringList vsechny = Zpravy();
        const QStringList nove = vsechny.mid(mVidenych);
        mVidenych = int(vsechny.size());
        return nove;
    }
    [[nodiscard]] int Drevin() const { return mEtaz->DrevinaMN()->PocetPrvku(); }

    QTemporaryDir mSlozka;
    TLesniCelek *mCelek = nullptr;
    TEtaz *mEtaz = nullptr;
    int mVidenych = 0;
};

TEST_F(CursorRules, EachPassWalksTheLeadingRunOfItsOwnRules)
{
    const QString nedokazu = QStringLiteral("Nedokážu vyhodnotit podminku \"ZAST > (\".");
    struct Pripad
    {
        const char *co;
        QString skript;
        QString pruchod0, pruchod1;
        QStringList zpravy;
    };
    const QString klic = QStringLiteral("stGrmDrevina#DR_ZKR");
    const Pripad pripady[] = {
        {"[NAPRED A, B]: pass 0 evaluates only A, pass 1 is empty",
         RadkyKlice(klic, {{"PodminkaSkoku", "A", "DR_ZKR = 'JD'::NAPRED", "stGrmDrevina#ZAST"},
                           {"PodminkaSkoku", "B", "VZDY::", "Jine"}}),
         QStringLiteral("stGrmDrevina#ZAST"), QString(), {}},
        {"[NAPRED A, B] with A false and B faulty: B is never evaluated",
         RadkyKlice(klic, {{"PodminkaSkoku", "A", "DR_ZKR = 'SM'::NAPRED", "stGrmDrevina#ZAST"},
                           {"PodminkaSkoku", "B", "ZAST > (::", "Jine"}}),
         QString(), QString(), {}},
        {"[B, NAPRED A]: pass 0 ends at once, pass 1 evaluates only B",
         RadkyKlice(klic, {{"PodminkaSkoku", "B", "ZAST > (", "Jine"},
                           {"PodminkaSkoku", "A", "VZDY::NAPRED", "stGrmDrevina#ZAST"}}),
         QString(), QString(), {nedokazu}},
        {"[B, NAPRED A] with B true",
         RadkyKlice(klic, {{"PodminkaSkoku", "B", "VEK = 85::dozadu", "Jine"},
                           {"PodminkaSkoku", "A", "VZDY::NAPRED", "stGrmDrevina#ZAST"}}),
         QString(), QStringLiteral("Jine"), {}},
        {"the first rule that holds gives the target; the direction ignores case and spaces",
         RadkyKlice(klic, {{"PodminkaSkoku", "A", "VEK = 86:: napred ", "Jine"},
                           {"PodminkaSkoku", "C", " vzdy ::NaPred", "stGrmDrevina#ZAST"},
                           {"PodminkaSkoku", "D", "VZDY::NAPRED", "Jine"}}),
         QStringLiteral("stGrmDrevina#ZAST"), QString(), {}},
        {"actions are passed over",
         RadkyKlice(klic, {{"AkcePoEntruIhned", "PridejDrevinu", "VZDY"},
                           {"AkcePoExitu", "PridejDrevinu%", "VZDY"},
                           {"PodminkaSkoku", "A", " vzdy ", "Jine"}}),
         QString(), QStringLiteral("Jine"), {}},
        {"a rule without a target cannot be evaluated",
         RadkyKlice(klic, {{"PodminkaSkoku", "A", "VZDY::NAPRED"}, {"PodminkaSkoku", "B", "VZDY::NAPRED", "Jine"}}),
         QString(), QString(), {QStringLiteral("Nedokážu vyhodnotit podminku \"VZDY\".")}},
        {"a faulty condition is reported and ends the search",
         RadkyKlice(klic, {{"PodminkaSkoku", "B", "ZAST > (::NAPRED", "Jine"},
                           {"PodminkaSkoku", "A", "VZDY::NAPRED", "stGrmDrevina#ZAST"}}),
         QString(), QString(), {nedokazu}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.co);
        mSvet->GetObjectModel()->FreeElement(mSvet->GetObjectModel()->FindElementByName(QStringLiteral("PohybKurzoru")));
        Spust(Koren + p.skript);
        ASSERT_EQ(NoveZpravy(), QStringList()) << "the script ran";
        EXPECT_EQ(NajdiSkok(QStringLiteral("STGRMDREVINA#dr_zkr"), 0), p.pruchod0);
        EXPECT_EQ(NajdiSkok(klic, 1), p.pruchod1);
        EXPECT_EQ(NoveZpravy(), p.zpravy);
        EXPECT_EQ(NajdiSkok(QStringLiteral("stGrmDrevina#ZAST"), 0), PohybKurzoruNil);
    }
}

// A rule script as a planner writes it: comments, class names with and
// without the leading T, keys of a cell, a combo and the start actions.
TEST_F(CursorRules, ARuleScriptWrittenByHandBuildsTheTree)
{
    Spust(QStringLiteral(R"(// Pohyb kurzoru po zadání dřeviny
WORLD.ObjectModel.CREATEELEMENT(TPohybKurzoru, PohybKurzoru)
ACTIVEELEMENT = WORLD.ObjectModel.PohybKurzoru
CREATEELEMENT(TPohybKurzoru, stGrmDrevina#DR_ZKR)
CREATEELEMENT(PohybKurzoru, CmbHS)
CREATEELEMENT(PohybKurzoru, ProvedAkceNaPocatku)
ACTIVEELEMENT = stGrmDrevina#DR_ZKR
CREATEELEMENT(TPodminkaSkoku, Smrk)
Smrk.Podminka = "DR_ZKR = 'SM'::NAPRED"
Smrk.CREATEELEMENT(TOkynkoTlacitko, stGrmDrevina#ZAST)
CREATEELEMENT(AkcePoEntruIhned, UpravDR_ZKR)
UpravDR_ZKR.Podminka = "vzdy"
ACTIVEELEMENT = WORLD.ObjectModel.PohybKurzoru.CmbHS
CREATEELEMENT(PodminkaSkoku, Dal)
Dal.Podminka = "VZDY"
Dal.CREATEELEMENT(OkynkoTlacitko, EdLT)
ACTIVEELEMENT = WORLD.ObjectModel.PohybKurzoru.ProvedAkceNaPocatku
CREATEELEMENT(TAkcePoExitu, NastavZobrazovatPoskozeni)
NastavZobrazovatPoskozeni.Podminka = "VZDY"
)"));
    ASSERT_EQ(Zpravy(), QStringList());

    // The tree, key by key: class, name, Podminka and target of each rule.
    QStringList strom;
    auto *koren = static_cast<TEntity *>(mSvet->GetObjectModel()->FindElementByName(QStringLiteral("PohybKurzoru")));
    ASSERT_NE(koren, nullptr);
    for (auto *klic : PrvkyMnoziny<TEntity>(koren)) {
        strom << klic->ClassName() + u' ' + klic->GetName();
        for (auto *pravidlo : PrvkyMnoziny<TPodminkaSkoku>(klic)) {
            const TElement *cil = pravidlo->FindElementByClass(TOkynkoTlacitko::StaticClass());
            strom << QStringLiteral("  %1 %2 \"%3\" %4")
                         .arg(pravidlo->ClassName(), pravidlo->GetName(), pravidlo->Podminka(), cil ? cil->GetName() : QString());
        }
    }
    EXPECT_EQ(strom, QStringList({QStringLiteral("TPohybKurzoru stGrmDrevina#DR_ZKR"),
                                  QStringLiteral("  TPodminkaSkoku Smrk \"DR_ZKR = 'SM'::NAPRED\" stGrmDrevina#ZAST"),
                                  QStringLiteral("  TAkcePoEntruIhned UpravDR_ZKR \"vzdy\" "),
                                  QStringLiteral("TPohybKurzoru CmbHS"),
                                  QStringLiteral("  TPodminkaSkoku Dal \"VZDY\" EdLT"),
                                  QStringLiteral("TPohybKurzoru ProvedAkceNaPocatku"),
                                  QStringLiteral("  TAkcePoExitu NastavZobrazovatPoskozeni \"VZDY\" ")}));

    EXPECT_EQ(NajdiSkok(QStringLiteral("stGrmDrevina#DR_ZKR"), 0), QString());
    EXPECT_EQ(NajdiSkok(QStringLiteral("cmbhs"), 1), QStringLiteral("EdLT"));
    PrepinaceRadku().ZobrazovatPoskozeniSwitch = false;
    EXPECT_TRUE(ProvedAkcePoExitu(QStringLiteral("ProvedAkceNaPocatku")));
    EXPECT_TRUE(PrepinaceRadku().ZobrazovatPoskozeniSwitch);
}

TEST_F(CursorRules, WithoutTheRuleTreeEveryKeyIsWithoutRules)
{
    EXPECT_EQ(NajdiSkok(QStringLiteral("stGrmDrevina#DR_ZKR"), 0), PohybKurzoruNil);
    EXPECT_EQ(NajdiSkok(QStringLiteral("stGrmDrevina#DR_ZKR"), 1), PohybKurzoruNil);
    bool obnovit = true;
    EXPECT_FALSE(ProvedAkcePoEntruIhned(QStringLiteral("stGrmDrevina#DR_ZKR"), obnovit));
    EXPECT_FALSE(obnovit);
    EXPECT_FALSE(ProvedAkcePoExitu(QStringLiteral("ProvedAkceNaPocatku")));
}

TEST_F(CursorRules, ActionsOfTheirClassRunInOrderWhereTheirConditionsHold)
{
    Spust(Koren + RadkyKlice(QStringLiteral("EdVEK"),
                             {{"AkcePoEntru", "NastavNaDalsiDrevinu", "VZDY"},
                              {"AkcePoEntru", "NastavNaDalsiDrevinu%", "VEK = 85"},
                              {"AkcePoEntru", "NastavNaDalsiDrevinu%%", "VEK = 86"},
                              {"PodminkaSkoku", "NastavNaDalsiDrevinu%%%", "VZDY::NAPRED", "Jine"},
                              {"AkcePoExitu", "NastavZobrazovatPoskozeni", "VEK = 85"},
                              {"AkcePoEntruIhned", "ObnovObrazovku%", "VZDY"}}) +
          u'\n' +
          RadkyKlice(QStringLiteral("Ihned"),
                     {{"AkcePoEntruIhned", "PridejDrevinu", "VZDY"},
                      {"AkcePoEntruIhned", "ObnovObrazovku", "ZAST > ("}}));
    ASSERT_EQ(Zpravy(), QStringList());
    const auto aktualniDrevina = [this] { return mEtaz->AktualniDrevina()->GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed(); };
    mEtaz->DrevinaMN()->SetAktualniPrvek(PrvkyMnoziny<TDrevina>(mEtaz->DrevinaMN()).value(0));

    // Prepocet and Prepocet% both run the one action.
    EXPECT_TRUE(ProvedAkcePoEntru(QStringLiteral("edvek")));
    EXPECT_EQ(aktualniDrevina(), QStringLiteral("JD"));

    PrepinaceRadku().ZobrazovatPoskozeniSwitch = false;
    EXPECT_TRUE(ProvedAkcePoExitu(QStringLiteral("EdVEK")));
    EXPECT_TRUE(PrepinaceRadku().ZobrazovatPoskozeniSwitch);
    EXPECT_EQ(aktualniDrevina(), QStringLiteral("JD"));

    bool obnovit = false;
    EXPECT_TRUE(ProvedAkcePoEntruIhned(QStringLiteral("EdVEK"), obnovit));
    EXPECT_TRUE(obnovit);
    EXPECT_EQ(Drevin(), 3);

    // A faulty condition is reported, and its action does not run.
    EXPECT_TRUE(ProvedAkcePoEntruIhned(QStringLiteral("Ihned"), obnovit));
    EXPECT_FALSE(obnovit);
    EXPECT_EQ(Drevin(), 4);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nedokážu vyhodnotit podminku \"ZAST > (\".")});
    EXPECT_FALSE(ProvedAkcePoExitu(QStringLiteral("Ihned")));
}

TEST_F(CursorRules, ConditionsAndActionsWorkOnTheLoadedUnit)
{
    EXPECT_TRUE(PlatiPodminka(QStringLiteral(" v Z d Y ")));
    EXPECT_TRUE(PlatiPodminka(QStringLiteral("DR_ZKR = 'JD' AND VEK = 85")));
    EXPECT_FALSE(PlatiPodminka(QStringLiteral("DR_ZKR = 'SM'")));
    EXPECT_THROW((void)PlatiPodminka(QStringLiteral("ZAST > (")), std::runtime_error);
    ProvedAkci(QStringLiteral("PridejDrevinu%%"));
    EXPECT_EQ(Zpravy(), QStringList());
    EXPECT_EQ(Drevin(), 4);
}

TEST_F(CursorRules, AConditionIsCompiledOncePerText)
{
    TPodminkaSkoku pravidlo;
    pravidlo.SetPodminka(QStringLiteral("DR_ZKR = 'JD'::NAPRED"));
    EXPECT_TRUE(pravidlo.JeSkok());
    EXPECT_TRUE(pravidlo.Napred());
    const TPodminkaKurzoru *pripravena = &pravidlo.PripravenaPodminka();
    EXPECT_EQ(pripravena->Text(), QStringLiteral("DR_ZKR = 'JD'"));
    EXPECT_EQ(&pravidlo.PripravenaPodminka(), pripravena);
    pravidlo.SetPodminka(QStringLiteral("DR_ZKR = 'SM'::"));
    EXPECT_FALSE(pravidlo.Napred());
    EXPECT_EQ(pravidlo.PripravenaPodminka().Text(), QStringLiteral("DR_ZKR = 'SM'"));

    TAkcePoEntru akce;
    akce.SetPodminka(QStringLiteral("VEK = 85::NAPRED"));
    EXPECT_FALSE(akce.JeSkok());
    EXPECT_EQ(akce.PripravenaPodminka().Text(), QStringLiteral("VEK = 85::NAPRED"));
}

// Enter in a species cell: the focus lands on the current species line in
// the column of the target, or stays where no rule holds.
TEST_F(CursorRules, EnterInASpeciesCellJumpsWhereTheRulesSay)
{
    auto *grid = new TStringGridMuj(&mOkno);
    grid->setObjectName(QStringLiteral("stGrmDrevina"));
    grid->setGeometry(0, 0, 600, 200);
    grid->SetObLesMN(mEtaz->DrevinaMN());
    grid->NastavStylEditace();
    grid->VytvorSloupce();
    for (auto *sloupec : PrvkyMnoziny<TVlastnostiSloupcu>(grid->VlastnostiSloupcu())) {
        const QString vlastnost = PropertaSloupce(sloupec);
        NastavViditelnost(sloupec, vlastnost == u"DR_ZKR" || vlastnost == u"ZAST");
    }
    grid->NastavSloupce();
    grid->ObnovVse();
    const int zkratka = grid->NajdiSloupec(QStringLiteral("DR_ZKR"));
    const int zastoupeni = grid->NajdiSloupec(QStringLiteral("ZAST"));
    ASSERT_GE(zkratka, 0);
    ASSERT_GE(zastoupeni, 0);

    Spust(Koren + RadkyKlice(QStringLiteral("stGrmDrevina#DR_ZKR"),
                             {{"PodminkaSkoku", "Jedle", "DR_ZKR = 'JD'", "stGrmDrevina#ZAST"}}));
    ASSERT_EQ(Zpravy(), QStringList());
    Ukaz();

    for (const auto &[radek, sloupec] : {std::pair{3, zastoupeni}, std::pair{1, zkratka}}) {
        SCOPED_TRACE(radek);
        grid->setFocus();
        grid->FocusCell(zkratka, radek);
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return);
        EXPECT_TRUE(grid->IsActiveControl());
        EXPECT_EQ(grid->Row(), radek);
        EXPECT_EQ(grid->Col(), sloupec);
        Dorucit();
    }
    EXPECT_EQ(Zpravy(), QStringList());
}

TEST_F(CursorRules, RuleScriptsRunRestricted)
{
    QTemporaryDir jinde;
    const QString venku = Zapis(jinde.path(), QStringLiteral("venku.nxl"),
                                Koren + RadkyKlice(QStringLiteral("Venku"), {{"PodminkaSkoku", "A", "VZDY", "X"}}));
    Zapis(mSlozka.path(), QStringLiteral("vedle.nxl"),
          RadkyKlice(QStringLiteral("Vedle"), {{"PodminkaSkoku", "A", "VZDY", "X"}}));
    struct Pripad
    {
        const char *co;
        QString radek;
        QString odmitnuti;
    };
    const Pripad pripady[] = {
        {"a class that writes files", QStringLiteral("WORLD.ObjectModel.CREATEELEMENT(IniFileTool, ini)"),
         QStringLiteral("Skript z datové složky nesmí použít třídu TIniFileTool")},
        {"a class that reads and writes the folder", QStringLiteral("x:TElement = CREATE(DirectoryElement, d)"),
         QStringLiteral("Skript z datové složky nesmí použít třídu TDirectoryElement")},
        {"a script outside the rule folders", QStringLiteral("CALL(%1)").arg(venku),
         QStringLiteral("Skript z datové složky nesmí otevřít soubor %1").arg(venku)},
        {"a way out of the rule folder", QStringLiteral("CALL(%1/../x.nxl)").arg(mSlozka.path()),
         QStringLiteral("nesmí otevřít soubor")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.co);
        Spust(Koren + p.radek);
        const QStringList zpravy = NoveZpravy();
        ASSERT_EQ(zpravy.size(), 1);
        EXPECT_TRUE(zpravy.first().contains(p.odmitnuti)) << zpravy.first().toStdString();
    }
    EXPECT_EQ(mSvet->GetObjectModel()->FindElementByName(QStringLiteral("ini")), nullptr);
    EXPECT_EQ(NajdiSkok(QStringLiteral("Venku"), 1), PohybKurzoruNil);

    // Scripts beside the rule script may be included.
    Spust(Koren + QStringLiteral("INCLUDE('%1')").arg(mSlozka.filePath(QStringLiteral("vedle.nxl"))));
    EXPECT_EQ(NoveZpravy(), QStringList());
    EXPECT_EQ(NajdiSkok(QStringLiteral("Vedle"), 1), QStringLiteral("X"));
}

TEST_F(CursorRules, AMissingRuleScriptIsReportedAndTheRulesStay)
{
    Spust(Koren + RadkyKlice(QStringLiteral("Klic"), {{"PodminkaSkoku", "A", "VZDY", "X"}}));
    const QString chybi = mSlozka.filePath(QStringLiteral("DEZ/PohKurz.NXL"));
    QDir().mkpath(mSlozka.filePath(QStringLiteral("DEZ")));
    SpustSkriptKurzoru(chybi);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Skriptový soubor %1 nenalezen !").arg(chybi)});
    EXPECT_EQ(NajdiSkok(QStringLiteral("Klic"), 1), QStringLiteral("X"));
}

TEST_F(CursorRules, EndlessIncludesAreReportedOnceAndTheRulesBeforeStay)
{
    const QString smycka = Zapis(mSlozka.path(), QStringLiteral("smycka.nxl"), QString());
    Zapis(mSlozka.path(), QStringLiteral("smycka.nxl"), QStringLiteral("INCLUDE('%1')").arg(smycka));
    Spust(Koren + RadkyKlice(QStringLiteral("Klic"), {{"PodminkaSkoku", "A", "VZDY", "X"}}) +
          QStringLiteral("\nINCLUDE('%1')").arg(smycka));
    const QStringList zpravy = NoveZpravy();
    ASSERT_EQ(zpravy.size(), 1) << zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(zpravy.at(0).startsWith(QStringLiteral("Soubor %1, řádek.č.").arg(mSlozka.filePath(QStringLiteral("PohKurz.NXL")))))
        << zpravy.at(0).toStdString();
    EXPECT_TRUE(zpravy.at(0).contains(QStringLiteral("Příliš hluboké vnoření volání"))) << zpravy.at(0).toStdString();
    EXPECT_EQ(NajdiSkok(QStringLiteral("Klic"), 1), QStringLiteral("X"));
}

} // namespace
