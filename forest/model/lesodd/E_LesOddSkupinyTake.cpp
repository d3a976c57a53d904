// The park guideline sign of a stand group, the "také::" lists by which a
// stand group names others, and small helpers of the unit's level-wise work.
#include "forest/model/lesodd/E_LesOddPristupy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <vector>

namespace {

const QString KlicZnaku = QStringLiteral("ZnakPSKDleHoval=");

/// A species code of the group and its area, then its share of the group.
struct TKodPlochaZast
{
    QString Kod;
    double Plocha = 0;
};

} // namespace

QString TPristupyLesOdd::ZnakPSKDleHoval(TPorostniSkupina &s)
{
    auto *nexor = dynamic_cast<TCiselNexor *>(s.GetciselNexorOwnEnt());
    THovalRSH *radek = nexor && nexor->HovalRSHMN()
                           ? nexor->HovalRSHMN()->NajdiRadek(s.mCIL_HS, s.mLT, TextNaCislo(s.Ridka().TypManag))
                           : nullptr;
    if (!radek) {
        platform::ui::interaction().message(QStringLiteral("nenasel Radek RSH"));
        return QStringLiteral("0");
    }
    std::vector<TKodPlochaZast> dreviny;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(s.EtazMN())) {
        for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
            const QString kod = DR_ZKR(*d);
            auto it = std::find_if(dreviny.begin(), dreviny.end(), [&](const auto &x) { return x.Kod == kod; });
            if (it == dreviny.end()) {
                if (d->GetPropertyAsString(QStringLiteral("GEN_KLAS")) == QLatin1String("D"))
                    return QStringLiteral("4");
                it = dreviny.insert(dreviny.end(), TKodPlochaZast{kod, 0});
            }
            it->Plocha += etaz->mETAZ_PS * d->mZAST / 100.0;
        }
    }
    double soucet = 0;
    for (const TKodPlochaZast &x : dreviny)
        soucet += x.Plocha;
    radek->VynulujPriznaky();
    bool doprovodna = false;
    for (const TKodPlochaZast &x : dreviny) {
        // Without any area no species has a share.
        radek->ZapocitejHlavniDrevinu(x.Kod, soucet > 0 ? x.Plocha / soucet * 100 : 0);
        doprovodna = doprovodna || radek->JeVDrevinach(x.Kod);
    }
    if (radek->SplnenoNa75() && doprovodna)
        return QStringLiteral("1");
    return radek->SplnenoNa50() ? QStringLiteral("2") : QStringLiteral("3");
}

void TPristupyLesOdd::DoplnZnakPSKDleHoval(TPorostniSkupina &s)
{
    const QString znak = ZnakPSKDleHoval(s);
    if (!s.mTxtNepis.contains(KlicZnaku)) {
        s.mTxtNepis = KlicZnaku + znak + u';' + s.mTxtNepis;
        return;
    }
    QString pred, za;
    RozdelPodle(s.mTxtNepis, KlicZnaku, pred, za);
    s.mTxtNepis = pred + KlicZnaku + znak + u';' + TextZa(za, QStringLiteral(";"));
}

bool TPristupyLesOdd::JeVSeznamuTake(TPorostniSkupina *s, const QString &oznaceni, bool &chyba)
{
    if (!s)
        return false;
    const QString sMezerami = s->mPSK_TEXT.toLower();
    const QString text = BezMezer(sMezerami);
    QString klic = QStringLiteral("také::");
    int pozice = text.indexOf(klic);
    if (pozice < 0) {
        klic = QStringLiteral("take::");
        pozice = text.indexOf(klic);
    }
    if (pozice < 0)
        return false;
    auto &ui = platform::ui::interaction();
    if (!sMezerami.contains(klic)) {
        chyba = true;
        ui.message(QStringLiteral("V porostní skupině ") + TNazvyLesOdd::CeleOznaceni(*s) +
                   QStringLiteral(" ,nesmí být ve slově \"") + klic + QStringLiteral("\" mezery."));
    }
    const QString seznam = text.mid(pozice + klic.size());
    const int konec = seznam.indexOf(u';');
    if (konec < 0) {
        ui.message(QStringLiteral("Chyba u ") + TNazvyLesOdd::CeleOznaceni(*s) +
                   QStringLiteral(". Seznam porostních skupin za \"Take::\" musí být ukončen středníkem."));
        chyba = true;
        return false;
    }
    return seznam.left(konec).split(u',').contains(BezMezer(oznaceni.toLower()));
}

TPorostniSkupina *NajdiPSKdleTake(TPorostMN &set, const QString &oznaceni, bool &jedinecna, bool &chyba)
{
    chyba = false;
    jedinecna = true;
    TPorostniSkupina *nalezena = nullptr;
    for (TPorost *porost : PrvkyMnoziny<TPorost>(&set)) {
        for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
            if (!TPristupyLesOdd::JeVSeznamuTake(s, oznaceni, chyba))
                continue;
            if (nalezena)
                jedinecna = false;
            nalezena = s;
        }
    }
    return nalezena;
}

bool JeUrovenNeboNadrazena(qint32 urovenA, qint32 cilovaUrovenB)
{
    if (urovenA == cilovaUrovenB)
        return true;
    const quint8 b = quint8(cilovaUrovenB);
    switch (urovenA) {
    case 0:
        return b != 0;
    case 1:
        return b >= 2;
    case 2:
        return b >= 3;
    case 3:
        return b >= 4 && b <= 9;
    case 4:
    case 5:
        return b >= 6 && b <= 9;
    case 6:
        return b == 8;
    default:
        return false;
    }
}

namespace {
const QString VolbyTisku[] = {QStringLiteral("tisknout"), QStringLiteral("netisknout"), QStringLiteral("podle dat")};
}

qint32 VolbaTiskuZTextu(const QString &text)
{
    const QString maly = text.toLower();
    for (qint32 i = 0; i < 2; ++i) {
        if (maly == VolbyTisku[i])
            return i;
    }
    return 2;
}

void VolbaTiskuNaText(qint32 value, QString &text)
{
    if (value >= 0 && value <= 2)
        text = VolbyTisku[value];
}

QString PrvniVolnePismeno(TPorostMN &set)
{
    QStringList obsazena;
    for (TPorost *porost : PrvkyMnoziny<TPorost>(&set))
        obsazena.append(porost->POR());
    QChar pismeno = u'a';
    while (obsazena.contains(QString(pismeno)))
        pismeno = QChar(pismeno.unicode() + 1);
    return QString(pismeno);
}
