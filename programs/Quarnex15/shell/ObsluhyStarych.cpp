/*
 * Binds the conversions and checks of older data. Most handlers choose their input, open an IDC
 * form where one is needed and call one routine on the window's frame. Two helpers, UkazSeznam and
 * UkazTabulkuKlicu, are passed to those routines as callbacks and open result windows. These
 * windows are not modal and may outlive the handler, so they own what they show and delete
 * themselves on closing.
 */
#include "programs/Quarnex15/shell/ObsluhyStarych.h"

#include "programs/Quarnex15/shell/FSQL.h"
#include "programs/Quarnex15/shell/Prev_hl.h"
#include "programs/Quarnex15/shell/SPZobrMemo.h"
#include "programs/Quarnex15/shell/U_Grid.h"

#include "programs/Quarnex15/pipelines/Zdroje98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/stare/EvidenceDAZ.h"
#include "programs/Quarnex15/stare/KontrolaProtiIDC.h"
#include "programs/Quarnex15/stare/Prevod2010Do2011.h"
#include "programs/Quarnex15/stare/StaraVetaLHP.h"

#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QFileInfo>

#include <memory>

namespace {

const QString KonecNacteni = QStringLiteral("Z zorvanu do zorvanu načtení hodnot ukončeno.");
const QString KonecStareVety98 = QStringLiteral("Operace z věty LHP 160 do zorvanu 98 provedena");

/// A list in a text window of its own, left open for the user.
void UkazSeznam(const QString &Titulek, const QStringList &Radky)
{
    // The window has no parent and is shown without blocking, so nobody else would delete it;
    // WA_DeleteOnClose does so when the user closes it. The lines are copied in before it is
    // shown, and the list need not outlive the call.
    auto *okno = new TFSPZobrMemo;
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowTitle(Titulek);
    for (const QString &radek : Radky)
        okno->PridejRadek(radek);
    okno->show();
}

/// A key table in a grid window of its own, which holds the table open while it lives.
void UkazTabulkuKlicu(const QString &Titulek, const QString &Soubor)
{
    // The order of the members matters: they are destroyed in reverse, so the table closes before
    // its database.
    struct TOtevrena
    {
        std::unique_ptr<platform::data::Database> Databaze;
        std::unique_ptr<platform::data::Table> Tabulka;
    };
    const QFileInfo soubor(Soubor);
    auto *otevrena = new TOtevrena{
        std::make_unique<platform::data::Database>(QStringLiteral("Kontrola"), soubor.absolutePath()), {}};
    otevrena->Tabulka = otevrena->Databaze->openTable(soubor.fileName());
    auto *okno = new TF_Grid;
    okno->setAttribute(Qt::WA_DeleteOnClose);
    // The grid only borrows the table, so the pair is tied to the window's end. destroyed comes
    // from the QObject base destructor, when the grid part of the window is already gone, so
    // nothing reads the table while it is being closed. The lambda keeps a copy of the pointer, as
    // the local variable ends with this function.
    QObject::connect(okno, &QObject::destroyed, [otevrena] { delete otevrena; });
    okno->setWindowTitle(Titulek);
    okno->NastavTabulku(otevrena->Tabulka.get());
    okno->ZavritPriZavreni = true;
    okno->show();
}

} // namespace

void PripojObsluhyStarych(TPrev_hl &Prev_hl)
{
    // UkazSeznam is passed as a function, so the conversion opens the text windows itself, with
    // the titles and lines it has. Button22 differs only in the routine called.
    Prev_hl.NastavObsluhu(QStringLiteral("Button21"), [&Prev_hl] {
        Prevod2010Do2011(Prev_hl.Ramec(), &UkazSeznam);
        return KonecNacteni;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button22"), [&Prev_hl] {
        Prevod2010Do2011Metodika2011(Prev_hl.Ramec(), &UkazSeznam);
        return KonecNacteni;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButLHP160ZORVAN98"), [&Prev_hl] {
        // The chooser is an argument here, so the files are picked before the conversion is
        // entered.
        StaraVetaDo98(Prev_hl.Ramec(), VyberSouboruStarehoLHP());
        return KonecStareVety98;
    });
    // The same conversion as the button above, with HledejTabulkuPloch added as a third argument
    // to look up the area table.
    Prev_hl.NastavObsluhu(QStringLiteral("ButzLHP160aEtaze"), [&Prev_hl] {
        StaraVetaDo98(Prev_hl.Ramec(), VyberSouboruStarehoLHP(), HledejTabulkuPloch);
        return KonecStareVety98;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButStaraMAVEX"), [&Prev_hl] {
        // The form and its connection live for this run alone.
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        // The chooser is passed uncalled, unlike in the conversions to 97 and 98: StaraVetaDoIDC
        // asks for the files itself, after the form has been created. It also supplies the closing
        // text.
        return StaraVetaDoIDC(Prev_hl.Ramec(), *form, &VyberSouboruStarehoLHP);
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButStaraZORVAN"), [&Prev_hl] {
        StaraVetaDo97(Prev_hl.Ramec(), VyberSouboruStarehoLHP());
        return QStringLiteral("Operace z věty LHP 160 do zorvanu 97 provedena");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButKont"), [&Prev_hl] {
        // The folder is chosen before the IDC form is created, with the unit's folder of general
        // data passed to the choice.
        const QString slozka = VyberAdresarFST(Prev_hl.Ramec().Celek().adresarObecnychDatLHP());
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        // The form gets the unit's own progress line, so the check reports in one place whether
        // the unit or the form is working.
        form->NastavEditPrubehu(Prev_hl.Ramec().Celek().EditPrubehu());
        KontrolaStandarduProtiIDC(Prev_hl.Ramec(), *form, slozka, &UkazTabulkuKlicu);
        return QStringLiteral("Operace provedena");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button5"), [&Prev_hl] {
        const QStringList soubory = VyberSouboruStarehoLHP();
        // An empty choice stops the run before the IDC form is created.
        if (soubory.isEmpty())
            throw EPrevodZastaven();
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        form->NastavEditPrubehu(Prev_hl.Ramec().Celek().EditPrubehu());
        KontrolaProtiIDC(Prev_hl.Ramec(), *form, soubory, &UkazTabulkuKlicu);
        return QStringLiteral("Kontrola provedena");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButNacEvid"), [&Prev_hl] {
        // The evidence is read before anything is asked: a missing table ends the run at once.
        const TEvidenceDAZ evidence(SlozkaEvidenceDAZ());
        NactiEvidenciZIR(Prev_hl.Ramec(), evidence);
        return KonecNacteni;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButSQL"), [&Prev_hl] {
        TFSQL okno;
        okno.exec();
        // Nothing is exported yet: the window's unit gets a source of its own.
        PripojZdroj98(Prev_hl.Ramec().Celek());
        return QStringLiteral("Export do SQL ukončen.");
    });
}
