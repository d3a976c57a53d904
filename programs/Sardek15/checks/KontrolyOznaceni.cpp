#include "programs/Sardek15/checks/KontrolyOznaceni.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

#include <algorithm>

namespace {

using U = TUrovenKontroly;

/// The single character before the first one of a designation.
QString PredchoziZnak(const QString &oznaceni)
{
    return QString(QChar(char16_t(oznaceni[0].unicode() - 1)));
}

/// The third character of a storey designation, the index; none for a
/// shorter one.
QChar Index(const QString &etaz)
{
    return etaz.size() > 2 ? etaz[2] : QChar();
}

void KratkeOznaceni(TEtaz &etaz)
{
    platform::ui::interaction().message(Zprava(122, 'k', {TNazvyLesOdd::CeleOznaceni(etaz), etaz.ETAZ()}));
}

/// Every storey of every stand group of the stand.
QList<TEtaz *> EtazePorostu(TPorost &porost)
{
    QList<TEtaz *> etaze;
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN()))
        etaze += PrvkyMnoziny<TEtaz>(skupina->EtazMN());
    return etaze;
}

/// The storeys of the stand in the age class of `etaz`'s designation.
QList<TEtaz *> EtazeVekoveTridy(TKontext &k)
{
    if (k.PorostTrid != k.Porost) {
        k.TridyEtazi.clear();
        for (TEtaz *etaz : EtazePorostu(*k.Porost))
            k.TridyEtazi.emplace_back(etaz, CisloVekoveTridy(etaz->ETAZ()));
        k.PorostTrid = k.Porost;
    }
    const int trida = CisloVekoveTridy(k.Etaz->ETAZ());
    QList<TEtaz *> etaze;
    for (const auto &[etaz, tridaEtaze] : k.TridyEtazi)
        if (tridaEtaze == trida)
            etaze.append(etaz);
    return etaze;
}

/// The storeys of the age class without index; a designation too short to
/// tell is left out and shown in a box.
int PocetBezIndexu(TKontext &k)
{
    int pocet = 0;
    for (TEtaz *etaz : EtazeVekoveTridy(k)) {
        if (etaz->ETAZ().size() < 3)
            KratkeOznaceni(*etaz);
        else if (etaz->ETAZ()[2] == u' ')
            ++pocet;
    }
    return pocet;
}

int PocetSIndexem(TKontext &k)
{
    int pocet = 0;
    for (TEtaz *etaz : EtazeVekoveTridy(k))
        if (etaz->ETAZ().size() > 2 && etaz->ETAZ()[2] != u' ')
            ++pocet;
    return pocet;
}

int Vek(const TKontext &k, TEtaz &etaz)
{
    return Cele(k, etaz, "VEK");
}

// ---- sub-compartment -------------------------------------------------------

void OznaceniDilce(TKontext &k)
{
    const QString &dil = k.Dilec->DIL();
    if (dil.size() != 1)
        k.ZapisZpravu(1, 1, 1, 'a');
    if (dil.isEmpty() || dil[0] < u'A' || dil[0] > u'Z')
        k.ZapisZpravu(1, 1, 1, 'b');
}

void RadaDilcu(TKontext &k)
{
    const QString &dil = k.Dilec->DIL();
    if (dil > QStringLiteral("A") && !k.Oddeleni.DilecJmenem(PredchoziZnak(dil)))
        k.ZapisZpravu(2, 1, 2, ' ', {PredchoziZnak(dil)});
}

void JedenPorostVDilci(TKontext &k)
{
    if (k.Dilec->PorostMN()->PocetPrvku() != 1)
        k.ZapisZpravu(5, 1, 5, ' ');
}

void DilecICHQ(TKontext &k)
{
    const QString &dil = k.Dilec->DIL();
    if (dil.isEmpty())
        platform::ui::interaction().message(Zprava(84, 'o', {QString::number(k.Oddeleni.ODD())}));
    else if (dil[0] == u'I' || dil[0] == u'Q')
        k.ZapisZpravu(84, 1, 84, 'a');
}

// ---- stand -----------------------------------------------------------------

void OznaceniPorostu(TKontext &k)
{
    const QString &por = k.Porost->POR();
    if (por.size() != 1)
        k.ZapisZpravu(3, 2, 3, 'a');
    if (por.isEmpty() || por[0] < u'a' || por[0] > u'z')
        k.ZapisZpravu(3, 2, 3, 'b');
}

void RadaPorostu(TKontext &k)
{
    const QString &por = k.Porost->POR();
    if (por <= QStringLiteral("a"))
        return;
    TPorostMN *porosty = k.Dilec->PorostMN();
    if (!porosty->FindElementByName(porosty->PredponaName() + u' ' + PredchoziZnak(por)))
        k.ZapisZpravu(4, 2, 4, ' ', {PredchoziZnak(por)});
}

void DilecRovenPorostu(TKontext &k)
{
    if (k.Porost->POR().toUpper() != k.Dilec->DIL())
        k.ZapisZpravu(6, 2, 6, ' ');
}

void PorostICHQ(TKontext &k)
{
    const QString &por = k.Porost->POR();
    if (por.isEmpty()) {
        platform::ui::interaction().message(
            k.Dilec->DIL().isEmpty() ? Zprava(84, 'o', {QString::number(k.Oddeleni.ODD())})
                                     : Zprava(84, 'd', {TNazvyLesOdd::CeleOznaceni(*k.Dilec)}));
    } else if (por[0] == u'i' || por[0] == u'q') {
        k.ZapisZpravu(84, 2, 84, 'b');
    }
}

void PrazdnyPorost(TKontext &k)
{
    TPorost &p = *k.Porost;
    if (p.PorostniSkupinaMN()->PocetPrvku() == 0 && p.BezlesiMN()->PocetPrvku() == 0
        && p.JinyPozemekMN()->PocetPrvku() == 0 && p.OstatniMN()->PocetPrvku() == 0)
        k.ZapisZpravu(130, 2, 130, ' ');
}

void RadaIndexuEtazi(TKontext &k)
{
    const QList<TEtaz *> etaze = EtazePorostu(*k.Porost);
    for (TEtaz *etaz : etaze) {
        const QString &oznaceni = etaz->ETAZ();
        if (oznaceni.size() <= 2) {
            k.ZapisZpravu(131, 2, 131, 'a', {TNazvyLesOdd::CeleOznaceni(*etaz)});
            continue;
        }
        if (oznaceni[2] == u' ')
            continue;
        const QString predchozi =
            BezMezer(oznaceni.left(2) + (oznaceni[2] == u'a' ? QStringLiteral(" ") : PredchoziZnak(oznaceni.mid(2))));
        const auto pocet = std::count_if(etaze.begin(), etaze.end(),
                                         [&](TEtaz *jina) { return BezMezer(jina->ETAZ()) == predchozi; });
        if (pocet != 1)
            k.ZapisZpravu(131, 2, 131, 'b', {TNazvyLesOdd::CeleOznaceni(*etaz)});
    }
}

// ---- stand group -----------------------------------------------------------

void OznaceniSkupinyDleEtazi(TKontext &k)
{
    const QString zEtazi = TNazvyLesOdd::PSKzEtaziProKont1(*k.Skupina);
    if (BezMezer(zEtazi) != BezMezer(k.Skupina->PSK()))
        k.ZapisZpravu(83, 3, 83, ' ', {k.Skupina->PSK(), zEtazi});
}

// ---- storey ----------------------------------------------------------------

void OznaceniEtaze(TKontext &k)
{
    if (k.Etaz->ETAZ() != UpraveneKratkeOznaceni(k.Etaz->ETAZ()))
        k.ZapisZpravu(82, 3, 82, ' ', {k.Etaz->ETAZ()});
}

void JednaEtazBezIndexu(TKontext &k)
{
    const int bezIndexu = PocetBezIndexu(k);
    if (bezIndexu == 1)
        return;
    const QChar index = Index(k.Etaz->ETAZ()).toUpper();
    const bool pomocny = index == u'P' || index == u'R' || index == u'S' || index == u'T';
    if (!pomocny || bezIndexu > 0)
        k.ZapisZpravu(85, 4, 85, ' ', {k.Etaz->ETAZ()});
}

void JedinecnaEtaz(TKontext &k)
{
    const QString &oznaceni = k.Etaz->ETAZ();
    int stejnych = 0;
    for (TEtaz *etaz : EtazeVekoveTridy(k))
        if (etaz->ETAZ().size() > 2 && etaz->ETAZ() == oznaceni)
            ++stejnych;
    if (stejnych == 1)
        return;
    if (stejnych == 0)
        platform::ui::interaction().message(Zprava(86, 'p', {TNazvyLesOdd::CeleOznaceni(*k.Porost)}));
    k.ZapisZpravu(86, 4, 86, ' ');
}

void EtazNad17(TKontext &k)
{
    if (CisloVekoveTridy(k.Etaz->ETAZ()) > 17)
        k.ZapisZpravu(87, 4, 87, ' ');
}

void IndexyVEtazich(TKontext &k)
{
    const QString &oznaceni = k.Etaz->ETAZ();
    if (oznaceni.size() < 3) {
        KratkeOznaceni(*k.Etaz);
        return;
    }
    if (oznaceni[2] == u' ') {
        if (PocetSIndexem(k) > 0)
            k.ZapisZpravu(122, 4, 122, 'a', {oznaceni});
        return;
    }
    if (PocetBezIndexu(k) > 0)
        k.ZapisZpravu(122, 4, 122, 'b', {oznaceni});
    if (PocetSIndexem(k) == 1)
        k.ZapisZpravu(122, 4, 122, 'c', {oznaceni});
}

void IndexyDleVeku(TKontext &k)
{
    const QChar index = Index(k.Etaz->ETAZ());
    if (index.isNull() || index == u' ')
        return;
    const int vek = Vek(k, *k.Etaz);
    for (TEtaz *etaz : EtazeVekoveTridy(k)) {
        if (etaz->ETAZ().size() > 2 && etaz->ETAZ()[2] > index && Vek(k, *etaz) < vek) {
            k.ZapisZpravu(137, 4, 137, ' ', {k.Etaz->ETAZ()});
            return;
        }
    }
}

void OznaceniDleVeku(TKontext &k)
{
    if (CisloVekoveTridy(k.Etaz->ETAZ()) != VekovyStupen(*k.Etaz))
        k.ZapisZpravu(56, 4, 56, ' ', {Vek(k, *k.Etaz)});
}

const TKontrola Kontroly[] = {
    {1, U::Dilec, &OznaceniDilce},
    {2, U::Dilec, &RadaDilcu},
    {5, U::Dilec, &JedenPorostVDilci},
    {84, U::Dilec, &DilecICHQ},
    {3, U::Porost, &OznaceniPorostu},
    {4, U::Porost, &RadaPorostu},
    {6, U::Porost, &DilecRovenPorostu},
    {84, U::Porost, &PorostICHQ},
    {130, U::Porost, &PrazdnyPorost},
    {131, U::Porost, &RadaIndexuEtazi},
    {83, U::Skupina, &OznaceniSkupinyDleEtazi},
    {56, U::Etaz, &OznaceniDleVeku},
    {82, U::Etaz, &OznaceniEtaze},
    {85, U::Etaz, &JednaEtazBezIndexu},
    {122, U::Etaz, &IndexyVEtazich},
    {137, U::Etaz, &IndexyDleVeku},
    {86, U::Etaz, &JedinecnaEtaz},
    {87, U::Etaz, &EtazNad17},
};

} // namespace

std::span<const TKontrola> KontrolyOznaceni()
{
    return Kontroly;
}

int CisloVekoveTridy(const QString &etaz)
{
    // Digits and blanks, as nearly every designation begins, are read in
    // place: the designation checks ask some times for every storey.
    int trida = 0;
    for (const QChar znak : QStringView(etaz).left(2)) {
        if (znak >= u'0' && znak <= u'9') {
            trida = trida * 10 + (znak.unicode() - u'0');
        } else if (znak != u' ') {
            bool cislo = false;
            trida = BezMezerNeboNula(etaz.left(2)).toInt(&cislo);
            return cislo ? trida : -2;
        }
    }
    return trida;
}
