#include "programs/Quarnex15/shell/ObsluhyStarych.h"

#include "programs/Quarnex15/shell/FSQL.h"
#include "programs/Quarnex15/shell/Prev_hl.h"
#include "programs/Quarnex15/shell/SPZobrMemo.h"

#include "programs/Quarnex15/pipelines/Zdroje98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/stare/EvidenceDAZ.h"
#include "programs/Quarnex15/stare/Prevod2010Do2011.h"
#include "programs/Quarnex15/stare/StaraVetaLHP.h"

namespace {

const QString KonecNacteni = QStringLiteral("Z zorvanu do zorvanu načtení hodnot ukončeno.");
const QString KonecStareVety98 = QStringLiteral("Operace z věty LHP 160 do zorvanu 98 provedena");

/// A list in a text window of its own, left open for the user.
void UkazSeznam(const QString &Titulek, const QStringList &Radky)
{
    auto *okno = new TFSPZobrMemo;
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowTitle(Titulek);
    for (const QString &radek : Radky)
        okno->PridejRadek(radek);
    okno->show();
}

} // namespace

void PripojObsluhyStarych(TPrev_hl &Prev_hl)
{
    Prev_hl.NastavObsluhu(QStringLiteral("Button21"), [&Prev_hl] {
        Prevod2010Do2011(Prev_hl.Ramec(), &UkazSeznam);
        return KonecNacteni;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button22"), [&Prev_hl] {
        Prevod2010Do2011Metodika2011(Prev_hl.Ramec(), &UkazSeznam);
        return KonecNacteni;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButLHP160ZORVAN98"), [&Prev_hl] {
        StaraVetaDo98(Prev_hl.Ramec(), VyberSouboruStarehoLHP());
        return KonecStareVety98;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButzLHP160aEtaze"), [&Prev_hl] {
        StaraVetaDo98(Prev_hl.Ramec(), VyberSouboruStarehoLHP(), HledejTabulkuPloch);
        return KonecStareVety98;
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
