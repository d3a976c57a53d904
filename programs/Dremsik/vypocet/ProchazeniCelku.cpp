#include "programs/Dremsik/vypocet/ProchazeniCelku.h"

#include "programs/Dremsik/vypocet/LadeniVyhledu.h"
#include "programs/Dremsik/vypocet/UVyhProc.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "forest/unit/formulare/EtazeOddeleni.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "platform/ui/Interaction.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

/// The stand step: the category of the stand.
QString KategorieZPorostu(TPorost &porost)
{
    QStringList seznam;
    if (TKategorie1MN *mn = porost.Kategorie1MN())
        for (TKategorie1 *k : PrvkyMnoziny<TKategorie1>(*mn))
            seznam.append(LES_POLE(TKategorie1, "KATEGORIE").Text(*k).trimmed());
    return KategoriePorostu(LES_POLE(TPorost, "HlavniKATEGORIE").Text(porost), seznam);
}

/// The stand-group step: the zone of the stand group.
int ZonaZeSkupiny(TPorostniSkupina &s)
{
    const auto cele = [&s](const TCteniVlastnosti &pole) { return int(pole.Cislo(s)); };
    return ZonaSkupiny(cele(LES_POLE(TPorostniSkupina, "NP_Z_KOD")), cele(LES_POLE(TPorostniSkupina, "CHKO_Z_KOD")),
                       LES_POLE(TPorostniSkupina, "NPR_KOD").Text(s), cele(LES_POLE(TPorostniSkupina, "PR_KOD")));
}

/// One walk over the whole unit with the species step of its pass.
void Projdi(TLesniCelek &celek, TVyhProc &proc, bool pruchod2, const QString &textPruchodu,
            platform::ui::Progress &prubeh)
{
    celek.ObnovSeznamANactiPrvniOddeleni();
    const int pocet = celek.SeznamOddeleni().Pocet();
    prubeh.setMaximum(pocet);
    proc.ZacniPruchod();
    TZaznamDreviny &z = proc.Zaznam();
    TPorost *porost = nullptr;
    TPorostniSkupina *skupina = nullptr;
    for (int citac = 1; pocet > 0; ++citac) {
        TOddeleni *oddeleni = celek.LHC().AktualniOddeleni();
        prubeh.setValue(citac);
        prubeh.setText(textPruchodu + QStringLiteral("kód oddělení: ")
                       + (oddeleni ? QString::number(oddeleni->ODD()) : QString()));
        if (prubeh.cancelRequested())
            throw std::runtime_error(QStringLiteral("Výpočet byl přerušen.").toStdString());
        if (oddeleni)
            ProjdiEtaze(
                *oddeleni,
                [&](const TMistoEtaze &misto) {
                    if (porost != &misto.Porost) {
                        porost = &misto.Porost;
                        z.Kategorie = KategorieZPorostu(*porost);
                    }
                    if (skupina != &misto.Skupina) {
                        skupina = &misto.Skupina;
                        z.Zona = ZonaZeSkupiny(*skupina);
                    }
                    TEtaz &e = misto.Etaz;
                    const auto cele = [&e](const TCteniVlastnosti &pole) { return int(pole.Cislo(e)); };
                    proc.NastavEtaz(cele(LES_POLE(TEtaz, "HS")), cele(LES_POLE(TEtaz, "VEK")),
                                    cele(LES_POLE(TEtaz, "OBMYTI")), cele(LES_POLE(TEtaz, "OBN_DOBA")),
                                    cele(LES_POLE(TEtaz, "ZAKM")), LES_POLE(TEtaz, "ETAZ_PP").Cislo(e),
                                    LES_POLE(TEtaz, "TO_P").Cislo(e), pruchod2);
                    for (TDrevina *d : PrvkyMnoziny<TDrevina>(*e.DrevinaMN())) {
                        z.Zast = int(LES_POLE(TDrevina, "ZAST").Cislo(*d));
                        z.DrZkr = d->DR_ZKR().trimmed();
                        z.Bonita = int(LES_POLE(TDrevina, "BON_A").Cislo(*d));
                        z.DrKod = int(LES_POLE(TDrevina, "DR_KOD").Cislo(*d));
                        z.ZasobaCelkem = LES_POLE(TDrevina, "DR_ZAS_CEL").Cislo(*d);
                        z.TezbaObnovni = LES_POLE(TDrevina, "DR_TO").Cislo(*d);
                        z.TezbaVychovna = LES_POLE(TDrevina, "DR_TV").Cislo(*d);
                        if (pruchod2)
                            proc.ZpracujDrevinu();
                        else
                            proc.ZpracujDrevinuPruchod1();
                    }
                },
                [] { QCoreApplication::processEvents(); });
        porost = nullptr;
        skupina = nullptr;
        if (celek.JeKonecOddeleni())
            break;
        celek.NactiDalsiOddeleni(false);
        QCoreApplication::processEvents();
    }
}

} // namespace

QString KategoriePorostu(const QString &hlavni, const QStringList &seznam)
{
    if (seznam.isEmpty())
        return hlavni.trimmed();
    for (const QString &k : seznam)
        if (k.startsWith(u'2'))
            return k;
    return seznam.front();
}

int ZonaSkupiny(int npZona, int chkoZona, const QString &npr, int pr)
{
    if (npZona == 1)
        return 2;
    if (chkoZona == 1)
        return 6;
    if (!npr.trimmed().isEmpty())
        return 10;
    if (pr != 0)
        return 11;
    return 0;
}

TVysledekVyhledu ProvedVyhled(TLesniCelek &celek, const TKoefic &koeficienty, const TVolbyVyhledu &volby,
                             platform::ui::Progress &prubeh, const QString &slozkaLadeni)
{
    PrepinaceModelu().ZasobyBezKury = true;
    TLHC &lhc = celek.LHC();
    TVysledekVyhledu v;
    v.PocetDecennii = volby.PocetDecennii;
    v.LhcKod = LES_POLE(TLHC, "LHC_KOD").Text(lhc);
    v.LhcNazev = LES_POLE(TLHC, "LHC_NAZ").Text(lhc);
    TVyhProc proc(koeficienty, volby, LES_POLE(TLHC, "ETAT_TO").Cislo(lhc), LES_POLE(TLHC, "ETAT_TV").Cislo(lhc));
    std::unique_ptr<TTabulkaLadeni> ladeni;
    if (!slozkaLadeni.isEmpty()) {
        ladeni = std::make_unique<TTabulkaLadeni>(slozkaLadeni);
        proc.NastavLadeni([&ladeni](const TRadekLadeni &radek) { ladeni->Zapis(radek); });
    }
    QString textPruchodu;
    if (volby.PruchodEtatu()) {
        Projdi(celek, proc, false, QStringLiteral("průchod: 1 - "), prubeh);
        proc.RozpocitejEtat();
        textPruchodu = QStringLiteral("průchod: 2 - ");
    }
    Projdi(celek, proc, true, textPruchodu, prubeh);
    proc.SectiZaHS();
    v.Sumare = proc.Sumare();
    v.Hlaseni = proc.Hlaseni();
    return v;
}
