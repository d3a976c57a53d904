#include "programs/Folivar15/shell/PrikazyMenu.h"

#include "programs/Folivar15/areatables/TFVybPT.h"
#include "programs/Folivar15/book_svol/UvybsvolOkno.h"
#include "programs/Folivar15/book_zir/UvybtiskOkno.h"
#include "programs/Folivar15/commands/RadekPrubehu.h"
#include "programs/Folivar15/commands/Vypocty.h"
#include "programs/Folivar15/separaty/TFVybSep.h"
#include "programs/Folivar15/shell/VybHkPt.h"
#include "programs/Folivar15/shell/VyberovyFormular.h"
#include "programs/Folivar15/workbooks/SesityKnihy.h"

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/formulare/PlanPece.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {

/// The book selection form as the main window shows its selection forms.
class TFormularKnihy final : public TVyberovyFormular
{
public:
    explicit TFormularKnihy(QWidget *okno) : mFormular(okno)
    {
        mFormular.Vyber().Sesity = SesitKnihy;
        mFormular.Vyber().SablonyKnih =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sablonyKnih"));
    }
    void NastavFontKnihy(const QString &font) override { mFormular.SetFontKnihy(font); }
    void NastavUkoncovatTisk(bool ukoncovat) override { mFormular.SetUkoncovatTisk(ukoncovat); }
    void NastavCelek(TLesniCelek &celek) override { mFormular.SetCelek(&celek); }
    void ZobrazModalne() override { (void)mFormular.ZobrazModalne(); }

private:
    TFVybTisk mFormular;
};

/// The SVOL book's selection form, which keeps its own font.
class TFormularKnihySVOL final : public TVyberovyFormular
{
public:
    explicit TFormularKnihySVOL(QWidget *okno) : mFormular(okno) {}
    void NastavFontKnihy(const QString &) override {}
    void NastavUkoncovatTisk(bool ukoncovat) override { mFormular.SetUkoncovatTisk(ukoncovat); }
    void NastavCelek(TLesniCelek &celek) override { mFormular.SetCelek(&celek); }
    void ZobrazModalne() override { (void)mFormular.ZobrazModalne(); }

private:
    TFVybSVOL mFormular;
};

/// The area-table window, made for the unit it is first handed; the font and
/// the end-job choice are handed to it at each showing.
class TFormularPlochoveTabulky final : public TVyberovyFormular
{
public:
    explicit TFormularPlochoveTabulky(QWidget *okno) : mOkno(okno) {}
    void NastavFontKnihy(const QString &font) override { mPismo = font; }
    void NastavUkoncovatTisk(bool ukoncovat) override { mUkoncovatTisk = ukoncovat; }
    void NastavCelek(TLesniCelek &celek) override
    {
        if (!mFormular)
            mFormular = std::make_unique<TFVybPT>(celek, mOkno);
    }
    void ZobrazModalne() override
    {
        mFormular->SetPismo(mPismo);
        mFormular->SetUkoncovatTisk(mUkoncovatTisk);
        (void)mFormular->ZobrazModalne();
    }

private:
    QWidget *mOkno;
    QString mPismo;
    bool mUkoncovatTisk = true;
    std::unique_ptr<TFVybPT> mFormular;
};

/// A computation command by the name of its menu item; whether it walks the
/// unit's compartments (only the stand database can be walked).
struct TVypocetMenu
{
    const char *Jmeno;
    bool (*Prikaz)(TKontextVypoctu &);
    bool ProchaziOddeleni;
};

constexpr TVypocetMenu Vypocty[] = {
    {"Provevpoty1", Provevpoty1Click, true},
    {"Provevpoty3", Provevpoty3Click, true},
    {"PrmrnMZDVpoet1", PrmrnMZDVpoet1Click, true},
    {"PrmrnMZDVpoet3", PrmrnMZDVpoet1Click, true},
    {"PrmrnMZDXLS1", PrmrnMZDVpoet2Click, false},
    {"Provevpoty2", UznanePorosty29Click, true},
    {"Provevpotydlevyhl1", UznanePorosty44Click, true},
    {"Vldnnazen1", VladniNarizeniClick, true},
    // The older database's care plan is saved empty after its own message.
    {"Vpoet1", [](TKontextVypoctu &k) { return PlanPeceClick(k, TPlanPece::JenProbirky); }, false},
    {"Probrkytbyzalesnn1", [](TKontextVypoctu &k) { return PlanPeceClick(k, TPlanPece::ProbirkyTezbyZalesneni); },
     false},
    {"DsledndleVyhl602008sb1", [](TKontextVypoctu &k) { return PlanPeceClick(k, TPlanPece::DleVyhlasky); }, false},
    {"Dlevyhl602008sbuprdleJMkraje1",
     [](TKontextVypoctu &k) { return PlanPeceClick(k, TPlanPece::DleVyhlaskyKraje); }, false},
    {"Plochtabvetnparcel1", PlochtabvetnparcelClick, false},
};

/// The workbook items whose files the attached commands write.
constexpr const char *Sesity[] = {
    "Vypracovnposudku1", "Uznnzdrojeidentifikovanhomaterilu1", "Uznnzdrojeselektovanhomaterilu1", "Ahoj1",
    "dostovypracovnposudkudlevyhl292004sb1", "Uznnzdrojeidentifikovanhomateriludlevyhl442010sb1",
};

/// The workbook templates lie in "sablony" beside the program.
QString SlozkaSablon()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sablony"));
}

} // namespace

void PripojPrikazy(TVybHkPt &ovladac, QWidget *okno, TDotazy *dotazy)
{
    // One progress line serves every command, so that a second start while
    // one runs is refused whichever item starts it.
    const auto edit1 = std::make_shared<TRadekPrubehu>();
    for (const TVypocetMenu &vypocet : Vypocty)
        ovladac.NastavPrikaz(QString::fromLatin1(vypocet.Jmeno), [&ovladac, okno, dotazy, edit1, vypocet] {
            TLesniCelek &celek = ovladac.Celek();
            if (vypocet.ProchaziOddeleni && !celek.LzeProjitOddeleni(true))
                return;
            TKontextVypoctu kontext{celek, vypocet.ProchaziOddeleni ? celek.OddeleniZdroje() : TZdrojOddeleni{},
                                    *edit1, SlozkaSablon(), okno, dotazy};
            (void)vypocet.Prikaz(kontext);
        });
    for (const char *sesit : Sesity)
        ovladac.NastavSesit(QString::fromLatin1(sesit));
    ovladac.NastavPrikaz(QStringLiteral("SepOr1"), [&ovladac, okno] {
        TFVySepOr formular(ovladac.Celek(), okno);
        (void)formular.exec();
    });
    ovladac.NastavFormular(QStringLiteral("FolivardleLR1"), [okno] { return std::make_unique<TFormularKnihy>(okno); });
    ovladac.NastavFormular(QStringLiteral("FolivardleSVOL1"),
                           [okno] { return std::make_unique<TFormularKnihySVOL>(okno); });
    ovladac.NastavFormular(QStringLiteral("PlochovtabulkadleLR1"),
                           [okno] { return std::make_unique<TFormularPlochoveTabulky>(okno); });
}
