#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <iterator>

namespace lesodd_bench {

namespace {
const char *const Dreviny[DrevinNaEtaz] = {"SM", "BK", "JD", "MD", "BO"};

// Value lists the elements of the synthetic unit take in turn.
const char *const LesniTypy[] = {"4K9", "4K1", "5S1", "3B2", "6K3", "5O1", "1D4", "0M1", "7G2", "5A1", "2H3", "8Y1"};
const char *const Oblasti[] = {"16", "10", " 5b", "17", "30"};
const int Obmyti[][2] = {{100, 20}, {110, 30}, {90, 20}, {120, 30}, {0, 0}, {80, 20}};
const int HS[] = {245, 431, 255, 1305, 1003, 531, 455, 739};
const int CileHS[] = {43, 1, 0, 55, 79, 21, 23, 45, 25, 100};
const char *const Popisy[] = {
    "Smrková tyčovina s příměsí buku.",
    "Smíšená kmenovina, ve spodní části podmáčená, s výstavky modřínu a borovice podél cesty na jižním okraji.",
    "Bukové mlaziny s vtroušenou jedlí a klenem, zmlazení smrku pod porostem, okraj poškozen větrem.",
    "Kultura dubu zimního v oplocence, doplnit jedlí.",
};
const char *const Kategorie[] = {"10a", "32a", "21b", "10a"};
const char *const Nalehavosti[] = {"1", "2", " 1 ", "3", ""};
const char *const Duvody[] = {"", "1", "", "4", "7"};
} // namespace

void Priprav()
{
    RegisterLesOddClasses();
    auto silent = std::make_unique<platform::ui::ScriptedInteraction>();
    silent->setRecording(false);
    silent->setDefaultYesNo(true);
    platform::ui::installInteraction(std::move(silent));
}

std::unique_ptr<TLHC> PostavOddeleni()
{
    auto lhc = std::make_unique<TLHC>();
    TOddeleni *odd = lhc->AktualniOddeleniVzdy();
    odd->SetODD(12);
    for (int d = 0; d < Dilcu; ++d) {
        const QString dil = QString(QChar(u'A' + d));
        odd->DilecMN()->SetNovyPrvek(dil);
        TDilec *dilec = odd->Dilec();
        dilec->SetDIL(dil);
        for (int p = 1; p <= PorostuNaDilec; ++p) {
            dilec->PorostMN()->SetNovyPrvek(QString::number(p));
            TPorost *porost = dilec->AktualniPorost();
            porost->SetPOR(QString::number(p));
            porost->SetLES_OBL("5B");
            porost->Kategorie1MN()->SetNovyPrvek("10a");
            porost->BezlesiMN()->SetNovyPrvek("1");
            porost->AktualniBezlesi()->SetBZL(1);
            for (int s = 1; s <= SkupinNaPorost; ++s) {
                const QString psk = QString::number(s) + u'a';
                porost->PorostniSkupinaMN()->SetNovyPrvek(psk);
                TPorostniSkupina *skupina = porost->AktualniPorostniSkupina();
                skupina->SetPSK(psk);
                skupina->SetPlocha(1.25 * s);
                for (int e = 1; e <= EtaziNaSkupinu; ++e) {
                    skupina->EtazMN()->SetNovyPrvek(QString::number(e));
                    TEtaz *etaz = skupina->AktualniEtaz();
                    etaz->SetETAZ(QString::number(e));
                    etaz->SetPropertyAsInteger("VEK", 20 * e + s);
                    etaz->SetPropertyAsInteger("HS", 40 + s);
                    for (const char *zkr : Dreviny) {
                        etaz->DrevinaMN()->SetNovyPrvek(zkr);
                        TDrevina *drevina = etaz->AktualniDrevina();
                        drevina->SetDR_ZKR(zkr);
                        drevina->SetPropertyAsInteger("ZAST", 20);
                        drevina->SetPropertyAsInteger("VYSKA", 18 + e);
                        drevina->SetPropertyAsInteger("TLOUSTKA", 24);
                    }
                }
            }
        }
    }
    return lhc;
}

namespace {

/// What the damage, municipality and land sets read, set on a built
/// compartment: threat zones, a second category on every third stand,
/// non-forest land, other land and other areas, municipalities, parcel kinds
/// and cadastres, pollution degrees, phenotype classes and bark peeling.
void DoplnUradyAPoskozeni(TOddeleni &odd, int cislo)
{
    static const char *const Pasma[] = {"A", "B", "C", "D", ""};
    static const int ORP[] = {2105, 2109, 3203, 0};
    static const int KatParKody[] = {11, 12, 13, 14, 0, 5};
    static const char *const Imise[] = {"0", "0/1", "1", "2", "3a", "3b", "4a", "4b", "", "1 "};
    static const char *const GenKlasy[] = {"A", "B", "", "C", "a"};
    int n = cislo * EtaziNaOddeleni;
    const auto plosny = [&](TLesniPlosnyPrvek &prvek, double plocha) {
        prvek.SetPlocha(plocha);
        prvek.SetORP(ORP[n % std::size(ORP)]);
        prvek.SetPropertyAsInteger("KAT_PAR_KOD", KatParKody[n % std::size(KatParKody)]);
        prvek.SetKU_KOD(600000 + n % 40);
    };
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd.DilecMN())) {
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            porost->SetPropertyAsString("PAS_OHR", Pasma[n % std::size(Pasma)]);
            if (n % 3 == 0) {
                porost->Kategorie1MN()->SetNovyPrvekVzdy("32b");
                porost->Kategorie1MN()->AktualniPrvek()->SetPropertyAsString("KATEGORIE", "32b");
            }
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                plosny(*skupina, skupina->Plocha());
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
                        drevina->SetPropertyAsString("IMISE", Imise[n % std::size(Imise)]);
                        drevina->SetPropertyAsString("GEN_KLAS", GenKlasy[n % std::size(GenKlasy)]);
                        if (n % 4 == 0) {
                            drevina->PoskozeniMN()->SetNovyPrvek("26");
                            drevina->Poskozeni()->SetPOSKOZ_D(26);
                            drevina->Poskozeni()->SetPropertyAsInteger("POSKOZ_R", 10 + n % 50);
                        }
                        ++n;
                    }
                }
            }
            porost->BezlesiMN()->SetNovyPrvek("1");
            porost->AktualniBezlesi()->SetBZL(1);
            plosny(*porost->AktualniBezlesi(), 0.1 + n % 3 * 0.05);
            if (n % 2 == 0) {
                porost->JinyPozemekMN()->SetNovyPrvek("1");
                porost->AktualniJinyPozemek()->SetJP(1);
                plosny(*porost->AktualniJinyPozemek(), 0.2);
            }
            if (n % 3 == 0) {
                porost->OstatniMN()->SetNovyPrvek("1");
                porost->AktualniOstatni()->SetOP(1);
                plosny(*porost->AktualniOstatni(), 0.05);
            }
        }
    }
}

} // namespace

std::unique_ptr<TOddeleni> PostavOddeleniCelku(int cislo)
{
    auto odd = std::make_unique<TOddeleni>();
    odd->SetODD(cislo);
    int n = cislo * EtaziNaOddeleni; // runs through the value lists
    for (const char *dil : {"a", "b"}) {
        odd->DilecMN()->SetNovyPrvek(dil);
        TDilec *dilec = odd->Dilec();
        dilec->SetDIL(dil);
        for (int p = 1; p <= 3; ++p) {
            dilec->PorostMN()->SetNovyPrvek(QString::number(p));
            TPorost *porost = dilec->AktualniPorost();
            porost->SetPOR(QString::number(p));
            porost->SetLES_OBL(Oblasti[(cislo + p) % std::size(Oblasti)]);
            porost->SetPropertyAsString("ORG_UROVEN1", QString::number(1 + cislo / 500));
            porost->SetPropertyAsString("ORG_UROVEN2", QString::number(1 + cislo / 50 % 10) + u'a');
            const QString kategorie = Kategorie[(cislo + p) % std::size(Kategorie)];
            porost->Kategorie1MN()->SetNovyPrvek(kategorie);
            porost->Kategorie1MN()->AktualniPrvek()->SetPropertyAsString("KATEGORIE", kategorie);
            for (int s = 1; s <= 2; ++s) {
                const QString psk = QString::number(s) + u'a';
                porost->PorostniSkupinaMN()->SetNovyPrvek(psk);
                TPorostniSkupina *skupina = porost->AktualniPorostniSkupina();
                skupina->SetPSK(psk);
                const double plocha = 0.5 + (n % 17) * 0.25;
                skupina->SetPlocha(plocha);
                skupina->SetPropertyAsString("LT", LesniTypy[n % std::size(LesniTypy)]);
                skupina->SetPropertyAsInteger("LVS", 1 + n % 8);
                skupina->SetPropertyAsInteger("CIL_HS", CileHS[n % std::size(CileHS)]);
                for (int e = 1; e <= 2; ++e, ++n) {
                    skupina->EtazMN()->SetNovyPrvek(QString::number(e));
                    TEtaz *etaz = skupina->AktualniEtaz();
                    etaz->SetETAZ(QString::number(e));
                    etaz->SetPropertyAsInteger("VEK", (n * 37) % 300);
                    etaz->SetPropertyAsString("ETAZ_PP", QString::number(e == 1 ? 0.7 * plocha : 0.3 * plocha));
                    etaz->SetPropertyAsInteger("HS", HS[n % std::size(HS)]);
                    etaz->SetPropertyAsInteger("OBMYTI", Obmyti[n % std::size(Obmyti)][0]);
                    etaz->SetPropertyAsInteger("OBN_DOBA", Obmyti[n % std::size(Obmyti)][1]);
                    etaz->SetPropertyAsString("ETAZ_PS", QString::number(e == 1 ? 0.7 * plocha : 0.3 * plocha));
                    etaz->SetPropertyAsInteger("ZAKM", 6 + n % 5);
                    // Stock mostly from the tables (0) or by estimate (4).
                    etaz->SetPropertyAsInteger("M_Z_ZASOBY", n % 20 == 3 ? 1 : n % 20 == 11 ? 2 : n % 2 * 4);
                    // Cleanings in young storeys, thinnings up to 80 years,
                    // regeneration fellings in every third older one.
                    const int vek = (n * 37) % 300;
                    const char *nalehavost = Nalehavosti[n % std::size(Nalehavosti)];
                    if (vek > 0 && vek < 20) {
                        etaz->SetPropertyAsString("PRO_P", QString::number(0.5 * plocha));
                        etaz->SetPropertyAsInteger("PRO_POC", 1 + n % 2);
                        etaz->SetPropertyAsString("PRO_NAL", nalehavost);
                    } else if (vek >= 20 && vek <= 80) {
                        etaz->SetPropertyAsString("TV_P", QString::number(0.6 * plocha));
                        etaz->SetPropertyAsInteger("TV_POC", 1 + n % 2);
                        etaz->SetPropertyAsString("TV_NAL", nalehavost);
                    } else if (n % 3 == 0) {
                        etaz->SetPropertyAsString("TO_P", QString::number(0.4 * plocha));
                        etaz->SetPropertyAsString("TO_NAL", nalehavost);
                        etaz->SetPropertyAsString("TO_DUVOD", Duvody[n % std::size(Duvody)]);
                    }
                    for (int d = 0; d < 2; ++d) {
                        const char *zkr = Dreviny[(n + d) % DrevinNaEtaz];
                        etaz->DrevinaMN()->SetNovyPrvek(zkr);
                        TDrevina *drevina = etaz->AktualniDrevina();
                        drevina->SetDR_ZKR(zkr);
                        drevina->SetPropertyAsInteger("ZAST", d == 0 ? 60 : 40);
                        drevina->SetPropertyAsInteger("TLOUSTKA", 8 + vek / 5);
                        drevina->SetPropertyAsInteger("VYSKA", 5 + vek / 8);
                        const int zasoba = int(plocha * (d == 0 ? 180 : 120) * (1 + vek / 40));
                        drevina->SetPropertyAsInteger("DR_ZAS_CEL", zasoba);
                        if (vek >= 20 && vek <= 80)
                            drevina->SetPropertyAsInteger("DR_TV", zasoba / 8);
                        else if (vek > 80 && n % 3 == 0)
                            drevina->SetPropertyAsInteger("DR_TO", zasoba * 4 / 10);
                    }
                    if (n % 5 == 0) {
                        auto *zalesneni = new TZalesneni;
                        etaz->ZalesneniMN()->SetNextElement(zalesneni);
                        zalesneni->SetPropertyAsString("ZAL_DR", "SM");
                        zalesneni->SetPropertyAsInteger("ZAL_DR_P", 100);
                        zalesneni->SetPropertyAsString("ZAL_P_st", QString::number(0.1 * (1 + n % 4)));
                        etaz->SetPropertyAsString("ZAL_DRUH", QString::number(1 + n % 5));
                    }
                }
            }
        }
    }
    DoplnUradyAPoskozeni(*odd, cislo);
    return odd;
}

std::unique_ptr<TLHC> PostavOddeleniKnihy()
{
    auto lhc = std::make_unique<TLHC>();
    TOddeleni *odd = lhc->AktualniOddeleniVzdy();
    odd->SetODD(7);
    QList<TEtaz *> etaze;
    int skupin = 0;
    for (const char *dil : {"a", "b"}) {
        odd->DilecMN()->SetNovyPrvek(dil);
        TDilec *dilec = odd->Dilec();
        dilec->SetDIL(dil);
        for (int p = 1; p <= PorostuKnihy / 2; ++p) {
            dilec->PorostMN()->SetNovyPrvek(QString::number(p));
            TPorost *porost = dilec->AktualniPorost();
            porost->SetPOR(QString::number(p));
            porost->SetLES_OBL(Oblasti[p % std::size(Oblasti)]);
            porost->SetPropertyAsString("POR_TEXT_Vse", Popisy[p % std::size(Popisy)]);
            // Every third stand has two groups, the first with protection of its own.
            const int skupinPorostu = (skupin + 1) % 3 == 0 ? 2 : 1;
            for (int s = 1; s <= skupinPorostu; ++s, ++skupin) {
                const QString psk = QString::number(s) + u'a';
                porost->PorostniSkupinaMN()->SetNovyPrvek(psk);
                TPorostniSkupina *skupina = porost->AktualniPorostniSkupina();
                skupina->SetPSK(psk);
                const double plocha = 0.5 + (skupin % 7) * 0.75;
                skupina->SetPlocha(plocha);
                skupina->SetPropertyAsString("LT", LesniTypy[skupin % std::size(LesniTypy)]);
                skupina->SetPropertyAsInteger("LVS", 1 + skupin % 8);
                skupina->SetPropertyAsString("PSK_TEXT", QString::fromUtf8(Popisy[(skupin + 1) % std::size(Popisy)])
                                                             .repeated(1 + skupin % 3));
                if (skupinPorostu == 2 && s == 1)
                    skupina->SetPropertyAsString("OCHR_PRIR", "PP:4; PR:5");
                for (int e = 1; e <= 1 + skupin % 2; ++e) {
                    skupina->EtazMN()->SetNovyPrvek(QString::number(e));
                    TEtaz *etaz = skupina->AktualniEtaz();
                    etaz->SetETAZ(QString::number(e));
                    const int n = int(etaze.size());
                    etaz->SetPropertyAsInteger("HS", HS[n % std::size(HS)]);
                    etaz->SetPropertyAsInteger("VEK", 15 + (n * 37) % 120);
                    etaz->SetPropertyAsInteger("ZAKM", 7 + n % 4);
                    etaz->SetPropertyAsString("ETAZ_PS", QString::number(plocha / e));
                    etaz->SetPropertyAsString("ETAZ_PP", QString::number(plocha / e));
                    etaz->SetPropertyAsInteger("OBMYTI", Obmyti[n % std::size(Obmyti)][0]);
                    etaz->SetPropertyAsInteger("OBN_DOBA", Obmyti[n % std::size(Obmyti)][1]);
                    if (n % 3 == 1) {
                        etaz->SetPropertyAsString("TV_P", QString::number(plocha / e));
                        etaz->SetPropertyAsString("TV_NAL", "1");
                        etaz->SetPropertyAsInteger("TV_POC", 1 + n % 2);
                    }
                    if (n % 4 == 2) {
                        etaz->SetPropertyAsString("PRO_P", QString::number(plocha / 2));
                        etaz->SetPropertyAsString("PRO_NAL", "2");
                        etaz->SetPropertyAsInteger("PRO_POC", 1);
                    }
                    for (int z = 0; z < (n % 3 == 0 ? 1 + n % 2 : 0); ++z) {
                        auto *zalesneni = new TZalesneni;
                        etaz->ZalesneniMN()->SetNextElement(zalesneni);
                        zalesneni->SetPropertyAsString("ZAL_DR", Dreviny[(n + z) % DrevinNaEtaz]);
                        zalesneni->SetPropertyAsInteger("ZAL_DR_P", z == 0 ? 70 : 30);
                        zalesneni->SetPropertyAsString("ZAL_P_st", QString::number(0.1 * (1 + z)));
                        etaz->SetPropertyAsString("ZAL_DRUH", "2");
                    }
                    etaze.append(etaz);
                }
            }
        }
    }
    // The species lines spread over the storeys: the first ones take one more.
    for (qsizetype k = 0; k < etaze.size(); ++k) {
        const int drevin = DrevinKnihy / int(etaze.size()) + (k < DrevinKnihy % etaze.size() ? 1 : 0);
        for (int d = 0; d < drevin; ++d) {
            const int m = int(k) * 3 + d;
            auto *drevina = new TDrevina;
            etaze[k]->DrevinaMN()->SetNextElement(drevina);
            drevina->SetDR_ZKR(Dreviny[m % DrevinNaEtaz]);
            drevina->SetPropertyAsInteger("ZAST", d == 0 ? 100 - 30 * (drevin - 1) : 30);
            drevina->SetPropertyAsInteger("TLOUSTKA", 8 + m % 40);
            drevina->SetPropertyAsInteger("VYSKA", 5 + m % 30);
            drevina->SetPropertyAsInteger("BON_A", 20 + m % 16);
            drevina->SetPropertyAsInteger("DR_ZAS_HA", 50 + (m * 13) % 400);
            drevina->SetPropertyAsInteger("DR_ZAS_CEL", 20 + (m * 29) % 900);
            if (m % 4 == 0) {
                for (int p = 0; p <= m % 2; ++p) {
                    auto *poskozeni = new TPoskozeni;
                    drevina->PoskozeniMN()->SetNextElement(poskozeni);
                    poskozeni->SetPOSKOZ_D(11 * (p + 1));
                    poskozeni->SetPropertyAsInteger("POSKOZ_R", 10 + 5 * p);
                }
            }
        }
    }
    return lhc;
}

} // namespace lesodd_bench
