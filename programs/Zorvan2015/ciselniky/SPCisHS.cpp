/*
 * Shows the unit's management sets in an editable grid bound to the list the code lists hold in
 * memory, so adding, copying or removing a row changes that list at once. Closing decides what
 * becomes of the changes: they are written by Uloz, or flagged as discarded. OtevriCiselnikHS
 * reads that flag after the modal run and reloads the stored tables over the changed list.
 */
#include "programs/Zorvan2015/ciselniky/SPCisHS.h"

#include "forest/database/dez/UDez.h"
#include "forest/database/dez/UDezExport.h"
#include "forest/database/dez/UDezTabHS.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/ui/dez/MrizkyDez.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

/// Runs one output; a failure is reported and the next output still runs.
void Vystup(const std::function<void()> &Akce)
{
    // Only exceptions derived from std::exception are caught; anything else would leave Uloz and
    // skip the remaining outputs.
    try {
        Akce();
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
}

} // namespace

TFSPCisHS::TFSPCisHS(TLesniCelek &Celek, bool Zamceno, QWidget *parent)
    : QDialog(parent), mCelek(Celek), mZamceno(Zamceno)
{
    setObjectName(QStringLiteral("FSPCisHS"));
    setWindowTitle(QStringLiteral("Číselník hospodářských zásahů"));
    auto *rozvrh = new QVBoxLayout(this);
    auto *skupina = new QGroupBox(QStringLiteral("Pěstební a těžěbní zásahy v hospodářských souborech"), this);
    auto *rozvrhSkupiny = new QVBoxLayout(skupina);
    StGrmHSZasahDez = new TStringGridMuj(skupina);
    PripravGridHSZasahu(*StGrmHSZasahDez);
    rozvrhSkupiny->addWidget(StGrmHSZasahDez);
    rozvrh->addWidget(skupina);

    auto *tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const char *jmeno, const char *popisek, const std::function<void()> &akce) {
        auto *b = new QPushButton(QString::fromUtf8(popisek), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setEnabled(!mZamceno);
        // The action is captured by value because the parameter refers to a temporary function
        // object that is gone once the button has been made.
        connect(b, &QPushButton::clicked, this, [this, akce] {
            akce();
            StGrmHSZasahDez->ObnovVse();
        });
        tlacitka->addWidget(b);
        return b;
    };
    ButPridHSZasah = tlacitko("ButPridHSZasah", "Přidej řádek", [this] { StGrmHSZasahDez->PridejRadek(); });
    ButZkopHSZasah = tlacitko("ButZkopHSZasah", "Zkopíruj řádek", [this] { StGrmHSZasahDez->DuplikujRadek(); });
    ButUbHSZasah = tlacitko("ButUbHSZasah", "Uber řádek", [this] { UberHS(); });
    tlacitka->addStretch();
    rozvrh->addLayout(tlacitka);

    StGrmHSZasahDez->SetObLesMN(mCelek.CiselNexor().CisHsMN());
    StGrmHSZasahDez->ObnovVse();
    StGrmHSZasahDez->SetEditing(!mZamceno);
    resize(1050, 420);
}

void TFSPCisHS::UberHS()
{
    // The cast gives null for a row with no management set behind it, and then nothing is removed.
    const auto *hs = dynamic_cast<const TCisHs *>(StGrmHSZasahDez->PrvekRadku(StGrmHSZasahDez->LRow()));
    if (!hs)
        return;
    THospSoubDezMN &prehled = *mCelek.CiselNexor().HospSoubDezMN();
    // The number is read from the set while its row still exists; hs must not be used after
    // SmazRadek.
    SmazHSZRadku(hs->mCISLO_HS, prehled);
    DoplnPrvniHS(prehled);
    StGrmHSZasahDez->SmazRadek();
    // Recorded separately so that done() asks about saving even when no remaining set reports an
    // edit.
    mOdstranenRadek = true;
}

void TFSPCisHS::Uloz()
{
    TCiselNexor &nexor = mCelek.CiselNexor();
    const QString dez = mCelek.DEZNazev();
    Vystup([&] { nexor.UlozDezCiselniky(dez); });
    Vystup([&] { ZapisPHSPOM(nexor, dez); });
    Vystup([&] { UlozTabHS(*nexor.CisHsMN(), mCelek.DejOvr98(), mCelek.Ciselnik()); });
    nexor.CisHsMN()->ZrusEditaciRekurz();
}

void TFSPCisHS::done(int result)
{
    if (!mZavreno) {
        mZavreno = true;
        // Text still in the grid's cells goes into the sets first, otherwise the edit check below
        // could miss the last typed value.
        StGrmHSZasahDez->UlozBunkyDoPrvku();
        if (mCelek.CiselNexor().CisHsMN()->BylEditovanNeboNoveVytvorenRekurz() || mOdstranenRadek) {
            // With the lists locked the condition stops before the question, so pending changes go
            // straight to the discarded branch.
            if (!mZamceno
                && platform::ui::isYes(TdotazF1(QStringLiteral("Dotaz na uložení."),
                                                {QStringLiteral("V číselníku hospodářských zásahů byly provedeny změny."),
                                                 QStringLiteral("Mají se změny uložit ?")},
                                                false, true)))
                Uloz();
            else
                mZmenyZahozeny = true;
        }
    }
    QDialog::done(result);
}

void OtevriCiselnikHS(TLesniCelek &Celek, QWidget *Rodic)
{
    bool zahozeno = false;
    {
        // The inner block destroys the dialog and its grid before the reload below replaces the
        // sets they work on; the flag is therefore copied out first.
        TFSPCisHS dialog(Celek, NastaveniUkladani().ZablokovatZmenyVPHS, Rodic);
        dialog.exec();
        zahozeno = dialog.ZmenyZahozeny();
    }
    if (zahozeno)
        Celek.CiselNexor().NactiDezCiselniky(Celek.DEZNazev(), true);
}
