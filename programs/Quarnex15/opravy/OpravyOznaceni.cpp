#include "programs/Quarnex15/opravy/OpravyOznaceni.h"

#include "programs/Quarnex15/opravy/PoleOprav.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <memory>

namespace {

const QString PSK = QStringLiteral("PSK");
const QString PSK_TEXT = QStringLiteral("PSK_TEXT");
const QString ETAZ = QStringLiteral("ETAZ");
const QString POR = QStringLiteral("POR");
const QString POR_TEXT_Vse = QStringLiteral("POR_TEXT_Vse");

/// Sorts the set largest first and marks the moved elements edited.
template <class E> bool SeradSestupne(TLesniMnozina &Mnozina, const QString &Podle)
{
    const QList<E *> pred = PrvkyMnoziny<E>(Mnozina);
    Mnozina.SeradPodleCisla(Podle, false);
    const QList<E *> po = PrvkyMnoziny<E>(Mnozina);
    for (int i = 0; i < po.size(); ++i)
        if (po[i] != pred[i])
            po[i]->SetBylEditovan(true);
    return pred != po;
}

/// The flag on the first line only, when any line had it.
void PresunPriznakNaPrvni(const QList<TDrevina *> &Dreviny, const TVlastnost &Priznak)
{
    bool nekde = false;
    for (TDrevina *drevina : Dreviny)
        nekde = nekde || Priznak.Priznak(*drevina);
    if (!nekde)
        return;
    for (int i = 0; i < Dreviny.size(); ++i)
        ZapisPriznak(*Dreviny[i], Priznak.Jmeno(), i == 0);
}

QString BezRovnase(QString Text)
{
    return Text.remove(u'=');
}

} // namespace

void SeradDrevinyDleZastoupeni(TEtaz &Etaz)
{
    SeradSestupne<TDrevina>(*Etaz.DrevinaMN(), QStringLiteral("ZAST"));
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(Etaz.DrevinaMN());
    PresunPriznakNaPrvni(dreviny, PoleDreviny().JedinaProTO_P);
    PresunPriznakNaPrvni(dreviny, PoleDreviny().JedinaProTV_P);
}

void SeradDreviny(TOddeleni &Oddeleni)
{
    // The felling area is stored on the storey and no sort changes it, so
    // the check of it after each sort is left out.
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        SeradDrevinyDleZastoupeni(*etaz);
}

void SeradZalesneniDleProcenta(TEtaz &Etaz)
{
    SeradSestupne<TZalesneni>(*Etaz.ZalesneniMN(), QStringLiteral("ZAL_DR_P"));
}

void SeradZalesneni(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        SeradZalesneniDleProcenta(*etaz);
}

void SmazSkupinyXXX(TOddeleni &Oddeleni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
            const QString psk = skupina->PSK().toUpper();
            if (psk == u"XXX" || BezMezer(psk) == u"VV")
                porost->PresunPorostniSkupinuDoSmazanych(skupina);
        }
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                // Designations are stored padded to three characters: " xx".
                const QString et = etaz->ETAZ().trimmed().toUpper();
                if (et == u"XXX" || et == u"XX")
                    skupina->PresunEtazDoSmazanych(etaz);
            }
    }
}

void SmazZnakRovnaSe(TOddeleni &Oddeleni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        Zapis(*porost, POR, porost->POR().toLower());
        Zapis(*porost, POR_TEXT_Vse, BezRovnase(porost->GetPropertyAsString(POR_TEXT_Vse)));
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
            Zapis(*skupina, PSK, BezRovnase(skupina->PSK()));
            Zapis(*skupina, PSK_TEXT, BezRovnase(skupina->GetPropertyAsString(PSK_TEXT)));
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
                Zapis(*etaz, ETAZ, BezRovnase(etaz->ETAZ()));
        }
    }
}

void UpravKalmeta(TOddeleni &Oddeleni)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        Zapis(*dilec, QStringLiteral("DIL"), QStringLiteral("A"));
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        Zapis(*porost, POR, porost->POR().toLower());
    const QString bor = QStringLiteral("BOR");
    const QString bo = QStringLiteral("BO ");
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
            if (drevina->DR_ZKR() == bor)
                Zapis(*drevina, QStringLiteral("DR_ZKR"), bo);
            else if (drevina->DR_ZKR() == u"000" || drevina->DR_ZKR() == u"???")
                etaz->PresunDrevinuDoSmazanych(drevina);
        }
        for (TZalesneni *zalesneni : PrvkyMnoziny<TZalesneni>(etaz->ZalesneniMN())) {
            if (zalesneni->ZAL_DR() == bor)
                Zapis(*zalesneni, QStringLiteral("ZAL_DR"), bo);
            if (StrToFloatOrZero(zalesneni->GetPropertyAsString(QStringLiteral("ZAL_P"))) < 0.001)
                etaz->PresunZalesneniDoSmazanych(zalesneni);
        }
    }
}

void UberNulyVOznaceni(TOddeleni &Oddeleni)
{
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        QString psk = skupina->PSK();
        if (psk.startsWith(u'0'))
            psk[0] = u' ';
        Zapis(*skupina, PSK, UpravOznaceniPSK(psk));
        for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
            Zapis(*etaz, ETAZ, UpravCastOznaceniBezNuly(etaz->ETAZ()));
    }
}

void OznaceniPSKzEtazi(TOddeleni &Oddeleni)
{
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
            Zapis(*etaz, ETAZ, UpravCastOznaceniBezNuly(etaz->ETAZ()));
        Zapis(*skupina, PSK, TNazvyLesOdd::PSKzEtazi3(*skupina));
    }
}

void PorostyDleDilcu(TOddeleni &Oddeleni)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            Zapis(*porost, POR, dilec->DIL().toLower());
}

void DilceDlePorostu(TOddeleni &Oddeleni)
{
    TDilec *prvni = PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()).value(0);
    if (!prvni)
        return;
    for (TPorost *porost : PrvkyMnoziny<TPorost>(prvni->PorostMN())) {
        const QString dil = porost->POR().toUpper();
        Oddeleni.DilecMN()->SetNovyPrvekVzdy(dil);
        TDilec *dilec = Oddeleni.Dilec();
        dilec->SetPuvodni_oznaceni(NovePrvekOznaceni);
        dilec->SetDIL(dil);
        prvni->PorostMN()->SetElementToRemove(porost);
        dilec->PorostMN()->SetNextElement(porost);
        // Its row hangs under the new sub-compartment now.
        porost->SetBylEditovan(true);
    }
    Oddeleni.PresunDilecDoSmazanych(prvni);
}

void MajitelNa9Mist(TOddeleni &Oddeleni)
{
    const QString majKod = QStringLiteral("MAJ_KOD");
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        const QString kod = porost->GetPropertyAsString(majKod);
        if (kod.size() > 9)
            Zapis(*porost, majKod, kod.left(9));
    }
}

void UpravORG_UROVEN3NaJednoMisto(TOddeleni &Oddeleni)
{
    const QString revir = QStringLiteral("ORG_UROVEN3");
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        Zapis(*porost, revir, QString::number(TextNaCislo(porost->GetPropertyAsString(revir)) % 10));
}

void DoplnStareOznDoPSK_TEXT(TOddeleni &Oddeleni)
{
    const QString znacka = QStringLiteral("Pův.ozn:");
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        QString text = skupina->GetPropertyAsString(PSK_TEXT);
        const qsizetype zacatek = text.indexOf(znacka);
        if (zacatek >= 0) {
            const QString konec = text.mid(zacatek + znacka.size());
            const qsizetype strednik = konec.indexOf(u';');
            text = text.left(zacatek) + (strednik >= 0 ? konec.mid(strednik + 1) : QString());
        }
        const QString stareOzn = skupina->GetPropertyAsString(QStringLiteral("StareOzn"));
        if (!BezMezer(stareOzn).isEmpty())
            text = text.trimmed() + u' ' + znacka + stareOzn + u';';
        Zapis(*skupina, PSK_TEXT, text);
    }
}

void NahradVTextech(TOddeleni &Oddeleni, const QString &Hledany, const QString &Nahrada)
{
    if (Hledany.isEmpty())
        return;
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        Zapis(*porost, POR_TEXT_Vse, NahradVse(porost->GetPropertyAsString(POR_TEXT_Vse), Hledany, Nahrada));
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
            Zapis(*skupina, PSK_TEXT, NahradVse(skupina->GetPropertyAsString(PSK_TEXT), Hledany, Nahrada));
    }
}

void NactiTextyPorostuZTabulky(TOddeleni &Oddeleni, const platform::data::Table &Tabulka)
{
    // A cursor of our own, in key order: the caller's cursor does not move.
    const std::unique_ptr<platform::data::Table> kurzor = Tabulka.newCursor();
    kurzor->setIndexFieldNames(QStringLiteral("ODD;DIL;POR"));
    const int odd = kurzor->field(u"ODD");
    const int dil = kurzor->field(u"DIL");
    const int por = kurzor->field(u"POR");
    const int text = kurzor->field(u"POR_TEXT_string");
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        const QString dilec = porost->OwnerDilec()->DIL();
        kurzor->findNearest({Oddeleni.ODD(), dilec, porost->POR()});
        // Past the last key the cursor stands on the last row; in an empty table on none.
        const QVariantList radek = kurzor->values();
        const auto hodnota = [&](int pole) { return radek.value(pole).toString(); };
        if (!radek.value(odd).isNull() && radek.value(odd).toInt() == Oddeleni.ODD() && hodnota(dil) == dilec &&
            BezMezer(hodnota(por)) == BezMezer(porost->POR())) {
            Zapis(*porost, POR_TEXT_Vse, hodnota(text));
            continue;
        }
        const QString uvozovka = QStringLiteral("\"");
        platform::ui::interaction().message(QStringLiteral("nenašel jsem skupinu ") +
                                            TNazvyLesOdd::CeleOznaceni(*porost) + uvozovka + hodnota(odd) +
                                            uvozovka + hodnota(dil) + uvozovka + hodnota(por) + uvozovka);
    }
}
