#include "forest/database/gis/UTab_Odd.h"

#include "forest/database/radky98/Sp_oznbz.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassMeta.h"
#include "framework/utils/Conversions.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <stdexcept>

namespace {

const QString TabField = QStringLiteral("TAB_FIELD");
const QString Soucet = QStringLiteral("SUM");
const QString Konstanta = QStringLiteral("CONST");
const QString PridejCisloTel = QStringLiteral("PRIDEJCISLO_TEL");

/// Upper-cased and stripped of every blank: how names and values compare.
QString Norm(const QString &Text) { return BezMezer(Text.toUpper()); }

/// The element kinds of the mapping file and their classes.
const TElementClass *TridaDruhu(const QString &Druh)
{
    struct TDruh
    {
        const char *Jmeno;
        const TElementClass &Trida;
    };
    const TDruh druhy[] = {
        {"ODDELENI", TOddeleni::StaticClass()},         {"DILEC", TDilec::StaticClass()},
        {"POROST", TPorost::StaticClass()},             {"POROSTNISKUPINA", TPorostniSkupina::StaticClass()},
        {"BEZLESI", TBezlesi::StaticClass()},           {"JINYPOZEMEK", TJinyPozemek::StaticClass()},
        {"OSTATNI", TOstatni::StaticClass()},           {"ETAZ", TEtaz::StaticClass()},
        {"ZALESNENI", TZalesneni::StaticClass()},       {"DREVINA", TDrevina::StaticClass()},
        {"POSKOZENI", TPoskozeni::StaticClass()},
    };
    for (const TDruh &d : druhy)
        if (Druh == QLatin1String(d.Jmeno))
            return &d.Trida;
    return nullptr;
}

void Oznam(const QString &Zprava) { platform::ui::interaction().message(Zprava); }

void OznacEditovany(TElement &Prvek)
{
    if (auto *lesni = dynamic_cast<TObecnyLesniPrvek *>(&Prvek))
        lesni->SetBylEditovan(true);
}

/// The part of a note from "také::" (or "take::") through the first ";" after
/// it removed; a note without that ";" stays.
QString BezOdkazuTake(const QString &Text)
{
    const QString mala = Text.toLower();
    qsizetype zacatek = mala.indexOf(QStringLiteral("také::"));
    if (zacatek < 0)
        zacatek = mala.indexOf(QStringLiteral("take::"));
    if (zacatek < 0)
        return Text;
    const qsizetype strednik = Text.indexOf(u';', zacatek);
    if (strednik < 0)
        return Text;
    QString vysledek = Text;
    return vysledek.remove(zacatek, strednik - zacatek + 1);
}

template <class E> QList<E *> Prvky(TEntity *Mnozina) { return PrvkyMnoziny<E>(Mnozina); }

} // namespace

TPolozkyMapy PolozkyMapy(const QStringList &Hodnoty)
{
    TPolozkyMapy polozky;
    for (const QString &hodnota : Hodnoty) {
        if (hodnota.trimmed().isEmpty())
            continue;
        const qsizetype rovnitko = hodnota.indexOf(u'=');
        if (rovnitko < 0) {
            polozky.append({hodnota.trimmed(), QString()});
            continue;
        }
        const QString levo = hodnota.left(rovnitko).trimmed();
        const QString pravo = hodnota.mid(rovnitko + 1).trimmed();
        polozky.append(pravo.isEmpty() ? TPolozkaMapy{QString(), levo} : TPolozkaMapy{levo, pravo});
    }
    return polozky;
}

bool TTabulkuDoOdd::NactiNastaveni()
{
    const platform::text::IniFile mapa(cestaNaIniFile);
    const QString kopirovat =
        mapa.readString(QStringLiteral("KopirovatSkupinyPodleTabulky"), QStringLiteral("KopirovatSkupiny"),
                        QStringLiteral("NE"))
            .toUpper();
    mKopirovatSkupiny = kopirovat.startsWith(u'A') || kopirovat.startsWith(u'T');
    bool vse = true;
    const auto sekce = [&](const QString &Jmeno) {
        if (!QFileInfo(cestaNaIniFile).isFile() || !mapa.sectionExists(Jmeno)) {
            Oznam(QStringLiteral("Chybí soubor \"%1\" nebo v něm sekce \"%2\".").arg(cestaNaIniFile, Jmeno));
            vse = false;
            return TPolozkyMapy();
        }
        QStringList hodnoty;
        for (const QString &klic : mapa.readSection(Jmeno))
            hodnoty.append(mapa.readString(Jmeno, klic, QString()));
        return PolozkyMapy(hodnoty);
    };
    mPolozkyVyberu = sekce(PolozkyVyberuSection);
    mPodminkyVyberu = sekce(podminkypolozekVyberuSection);
    mPlnenePolozky = sekce(plnenePolozkyVObjektechSection);
    mHodnotyNaplneni = sekce(naplneniPolozekSection);
    mDruhyNaplneni = mHodnotyNaplneni;
    return vse;
}

bool TTabulkuDoOdd::RozeberNaplneni()
{
    bool platne = true;
    for (int j = 0; j < mPlnenePolozky.size(); ++j) {
        mPlnenePolozky[j].Levo = Norm(mPlnenePolozky[j].Levo);
        if (j >= mHodnotyNaplneni.size()) {
            Oznam(QStringLiteral("Chyba v P0110nac.ini") + QStringLiteral("I=%1Names=%2").arg(j).arg(mPlnenePolozky[j].Levo));
            return false;
        }
        const QString s = Norm(mHodnotyNaplneni.at(j).Pravo);
        const qsizetype dvojtecka = s.indexOf(u':');
        mHodnotyNaplneni[j].Pravo = dvojtecka < 0 ? s : s.mid(dvojtecka + 1);
        const QString druh = dvojtecka < 0 ? TabField : s.left(dvojtecka);
        mDruhyNaplneni[j].Pravo = druh;
        if (druh != TabField && druh != Konstanta && druh != Soucet) {
            Oznam(QStringLiteral("V souboru %1, na pravé straně sekce %2 je u položky \"%3\" před dvojtečkou nesmyslný "
                                 "údaj \"%4\". Může být jen TAB_FIELD,CONST,SUM.")
                      .arg(cestaNaIniFile, naplneniPolozekSection, mHodnotyNaplneni.at(j).Levo, druh));
            platne = false;
        }
    }
    return platne;
}

bool TTabulkuDoOdd::KontrolujSekce(const TPolozkyMapy &Vyber, const TPolozkyMapy &Podminky, const QString &SekceVyberu,
                                   const QString &SekcePodminek, bool Naplneni) const
{
    for (int i = 0; i < Vyber.size(); ++i) {
        const int n = i + 1;
        const TPolozkaMapy &polozka = Vyber.at(i);
        const TElementClass *trida = TridaDruhu(Norm(polozka.Levo));
        if (!trida) {
            Oznam(QStringLiteral("V souboru %1 sekci %2 je na řádku %3 chybně levá strana \"%4\". Může být jen "
                                 "ODDELENI,DILEC,POROST,POROSTNISKUPINA,BEZLESI,JINYPOZEMEK,OSTATNI,ETAZ,ZALESNENI,"
                                 "DREVINA,POSKOZENI.")
                      .arg(cestaNaIniFile, SekceVyberu)
                      .arg(n)
                      .arg(polozka.Levo));
            return false;
        }
        if (trida->IndexOfProperty(polozka.Pravo) < 0) {
            Oznam(QStringLiteral("V souboru %1, na pravé straně sekce %2 je polozka \"%3\", která není žádnou lesnicku "
                                 "vlastostí prvku %4.")
                      .arg(cestaNaIniFile, SekceVyberu, polozka.Pravo, polozka.Levo));
            return false;
        }
        // A shorter conditions section is the same fault as a differing line.
        if (i >= Podminky.size() || Norm(Podminky.at(i).Levo) != Norm(polozka.Pravo)) {
            Oznam(QStringLiteral("V souboru %1 na řádku %2 není levá strana sekce %3 rovna pravé straně sekce %4")
                      .arg(cestaNaIniFile)
                      .arg(n)
                      .arg(SekcePodminek, SekceVyberu));
            return false;
        }
        if (Naplneni && mDruhyNaplneni.at(i).Pravo == Konstanta)
            continue;
        const QString sloupec = Podminky.at(i).Pravo;
        if (!TabHodnot || !TabHodnot->MaSloupec(sloupec)) {
            Oznam(QStringLiteral("V souboru %1, na pravé straně sekce %2 je polozka %3, která není v tabulce %4.")
                      .arg(cestaNaIniFile, SekcePodminek, sloupec, cestaNaTabulku));
            return false;
        }
    }
    return true;
}

bool TTabulkuDoOdd::KontrolujNastaveni()
{
    return KontrolujSekce(mPolozkyVyberu, mPodminkyVyberu, PolozkyVyberuSection, podminkypolozekVyberuSection, false)
           && KontrolujSekce(mPlnenePolozky, mHodnotyNaplneni, plnenePolozkyVObjektechSection, naplneniPolozekSection,
                             true);
}

QString TTabulkuDoOdd::SloupceProPrvek(const QString &Druh) const
{
    QStringList sloupce;
    for (int i = 0; i < mPolozkyVyberu.size() && i < mPodminkyVyberu.size(); ++i)
        if (mPolozkyVyberu.at(i).Levo.trimmed().toUpper() == Druh)
            sloupce.append(mPodminkyVyberu.at(i).Pravo);
    return sloupce.join(u',');
}

QString TTabulkuDoOdd::HodnotaSloupce(const QString &Sloupec) const
{
    const int s = mRadky ? mRadky->Sloupec(Sloupec) : -1;
    return s < 0 || mRadek >= mRadky->PocetRadku() ? QString() : mRadky->Text(mRadek, s);
}

bool TTabulkuDoOdd::PodminkySplneny(int Rezim, TElement &Prvek, const QString &Druh) const
{
    if (Rezim == 1)
        return true;
    for (int i = 0; i < mPolozkyVyberu.size() && i < mPodminkyVyberu.size(); ++i) {
        if (mPolozkyVyberu.at(i).Levo.toUpper() != Druh)
            continue;
        if (Norm(Prvek.GetPropertyAsString(mPolozkyVyberu.at(i).Pravo)) != Norm(HodnotaSloupce(mPodminkyVyberu.at(i).Pravo)))
            return false;
    }
    return true;
}

TElement *TTabulkuDoOdd::NajdiPrvekVMnozine(TElement *Mnozina, const QString &Druh) const
{
    auto *mnozina = dynamic_cast<TEntity *>(Mnozina);
    for (int i = mnozina ? mnozina->GetCount() - 1 : -1; i >= 0; --i) {
        TElement *prvek = mnozina->GetElement(i);
        if (prvek && dynamic_cast<TObecnyLesniPrvek *>(prvek) && PodminkySplneny(0, *prvek, Druh))
            return prvek;
    }
    return nullptr;
}

void TTabulkuDoOdd::PrenesHodnoty(int Rezim, TElement &Prvek, const QString &Druh) const
{
    if (Rezim == 2) {
        for (int i = 0; i < mPolozkyVyberu.size() && i < mPodminkyVyberu.size(); ++i)
            if (mPolozkyVyberu.at(i).Levo.toUpper() == Druh)
                Prvek.SetPropertyAsString(mPolozkyVyberu.at(i).Pravo, HodnotaSloupce(mPodminkyVyberu.at(i).Pravo));
        OznacEditovany(Prvek);
        return;
    }
    bool zmena = false;
    for (int j = 0; j < mPlnenePolozky.size() && j < mHodnotyNaplneni.size(); ++j) {
        if (mPlnenePolozky.at(j).Levo != Druh)
            continue;
        const QString &vlastnost = mPlnenePolozky.at(j).Pravo;
        const QString &druh = mDruhyNaplneni.at(j).Pravo;
        const QString &hodnota = mHodnotyNaplneni.at(j).Pravo;
        const bool telefon = Norm(vlastnost) == PridejCisloTel;
        if (Rezim == 0 && druh == TabField) {
            Prvek.SetPropertyAsString(vlastnost, HodnotaSloupce(hodnota));
        } else if (Rezim == 0 && druh == Soucet) {
            Prvek.SetPropertyAsString(
                vlastnost, telefon ? HodnotaSloupce(hodnota)
                                   : QString::number(StrToFloatOrZero(Prvek.GetPropertyAsString(vlastnost))
                                                         + StrToFloatOrZero(HodnotaSloupce(hodnota)),
                                                     'g', 15));
        } else if (Rezim == 1 && druh == Soucet) {
            Prvek.SetPropertyAsString(vlastnost, telefon ? QStringLiteral("VymazVse") : QStringLiteral("0"));
        } else if (Rezim == 1 && druh == Konstanta) {
            Prvek.SetPropertyAsString(vlastnost, hodnota);
        } else {
            continue;
        }
        zmena = true;
    }
    if (zmena)
        OznacEditovany(Prvek);
}

void TTabulkuDoOdd::KopirujSkupinu(int Uroven, const QString &PSK, TElement &Dilec, TElement &Porost)
{
    auto &porost = static_cast<TPorost &>(Porost);
    if (!mRadky || mRadek >= mRadky->PocetRadku())
        return;
    for (TPorostniSkupina *s : Prvky<TPorostniSkupina>(porost.PorostniSkupinaMN()))
        if ((Uroven != 3 || s->PSK() == PSK) && PodminkySplneny(0, *s, QStringLiteral("POROSTNISKUPINA")))
            return;
    for (TElement *e : Prvky<TBezlesi>(porost.BezlesiMN()))
        if (PodminkySplneny(0, *e, QStringLiteral("BEZLESI")))
            return;
    for (TElement *e : Prvky<TJinyPozemek>(porost.JinyPozemekMN()))
        if (PodminkySplneny(0, *e, QStringLiteral("JINYPOZEMEK")))
            return;
    for (TElement *e : Prvky<TOstatni>(porost.OstatniMN()))
        if (PodminkySplneny(0, *e, QStringLiteral("OSTATNI")))
            return;
    QString sloupec;
    for (int i = 0; i < mPodminkyVyberu.size(); ++i)
        if (Norm(mPodminkyVyberu.at(i).Levo) == QLatin1String("PSK"))
            sloupec = mPodminkyVyberu.at(i).Pravo;
    const QString oznaceni = HodnotaSloupce(sloupec);
    bool jedinecna = true;
    bool chyba = false;
    TPorostniSkupina *vzor =
        NajdiPSKdleTake(*static_cast<TDilec &>(Dilec).PorostMN(), oznaceni, jedinecna, chyba);
    if (!vzor)
        return;
    TPorostniSkupina *kopie = KopieSEtazemi(*vzor);
    kopie->SetName(oznaceni);
    kopie->SetPSK(oznaceni);
    porost.PorostniSkupinaMN()->SetNextElement(kopie);
    OznacEditovany(*kopie);
}

void TTabulkuDoOdd::PrenesRadek(int Rezim, int Uroven, const QString &DIL, const QString &POR, const QString &PSK)
{
    if (!LOdd)
        return;
    if (!mRadky)
        mRadky = TabHodnot;
    if (mKopirovatSkupiny) {
        for (int i = 0; i < mPodminkyVyberu.size(); ++i)
            if (Norm(mPodminkyVyberu.at(i).Levo) == QLatin1String("PSK")
                && !(TabHodnot && TabHodnot->MaSloupec(mPodminkyVyberu.at(i).Pravo)))
                mKopirovatSkupiny = false; // for good
    }
    const QString oddeleni = QStringLiteral("ODDELENI");
    if (!PodminkySplneny(Rezim, *LOdd, oddeleni))
        return;
    PrenesHodnoty(Rezim, *LOdd, oddeleni);
    const bool jedenDilec = Uroven >= 1 && Uroven <= 3;
    const bool jedenPorost = Uroven >= 2 && Uroven <= 3;
    for (TDilec *dilec : Prvky<TDilec>(LOdd->DilecMN())) {
        if ((jedenDilec && dilec->DIL() != DIL) || !PodminkySplneny(Rezim, *dilec, QStringLiteral("DILEC")))
            continue;
        PrenesHodnoty(Rezim, *dilec, QStringLiteral("DILEC"));
        for (TPorost *porost : Prvky<TPorost>(dilec->PorostMN())) {
            if ((jedenPorost && porost->POR() != POR) || !PodminkySplneny(Rezim, *porost, QStringLiteral("POROST")))
                continue;
            PrenesHodnoty(Rezim, *porost, QStringLiteral("POROST"));
            if (mKopirovatSkupiny)
                KopirujSkupinu(Uroven, PSK, *dilec, *porost);
            for (TPorostniSkupina *s : Prvky<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                if ((Uroven == 3 && s->PSK() != PSK) || !PodminkySplneny(Rezim, *s, QStringLiteral("POROSTNISKUPINA")))
                    continue;
                PrenesHodnoty(Rezim, *s, QStringLiteral("POROSTNISKUPINA"));
                for (TEtaz *etaz : Prvky<TEtaz>(s->EtazMN())) {
                    if (!PodminkySplneny(Rezim, *etaz, QStringLiteral("ETAZ")))
                        continue;
                    PrenesHodnoty(Rezim, *etaz, QStringLiteral("ETAZ"));
                    for (TDrevina *drevina : Prvky<TDrevina>(etaz->DrevinaMN())) {
                        if (!PodminkySplneny(Rezim, *drevina, QStringLiteral("DREVINA")))
                            continue;
                        PrenesHodnoty(Rezim, *drevina, QStringLiteral("DREVINA"));
                        for (TPoskozeni *poskozeni : Prvky<TPoskozeni>(drevina->PoskozeniMN()))
                            if (PodminkySplneny(Rezim, *poskozeni, QStringLiteral("POSKOZENI")))
                                PrenesHodnoty(Rezim, *poskozeni, QStringLiteral("POSKOZENI"));
                    }
                }
            }
            const auto plochy = [&](auto *Mnozina, auto *Typ, const QString &Druh) {
                using E = std::remove_pointer_t<decltype(Typ)>;
                for (E *e : Prvky<E>(Mnozina))
                    if (PodminkySplneny(Rezim, *e, Druh))
                        PrenesHodnoty(Rezim, *e, Druh);
            };
            plochy(porost->BezlesiMN(), static_cast<TBezlesi *>(nullptr), QStringLiteral("BEZLESI"));
            plochy(porost->JinyPozemekMN(), static_cast<TJinyPozemek *>(nullptr), QStringLiteral("JINYPOZEMEK"));
            plochy(porost->OstatniMN(), static_cast<TOstatni *>(nullptr), QStringLiteral("OSTATNI"));
        }
    }
}

void TTabulkuDoOdd::PrenesVse()
{
    mRadky = TabHodnot;
    for (mRadek = 0; mRadky && mRadek < mRadky->PocetRadku(); ++mRadek)
        PrenesRadek(0, 0, QString(), QString(), QString());
    mRadek = 0;
    if (!mKopirovatSkupiny || !LOdd)
        return;
    const QString poznamka = QStringLiteral("PSK_TEXT");
    for (TDilec *dilec : Prvky<TDilec>(LOdd->DilecMN()))
        for (TPorost *porost : Prvky<TPorost>(dilec->PorostMN()))
            for (TPorostniSkupina *s : Prvky<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                const QString text = s->GetPropertyAsString(poznamka);
                if (const QString bez = BezOdkazuTake(text); bez != text) {
                    s->SetPropertyAsString(poznamka, bez);
                    OznacEditovany(*s);
                }
            }
}

void TTabulkuDoOdd::VytvorPrvkyRadku(const QString &Druh)
{
    if (!PodminkySplneny(0, *LOdd, QStringLiteral("ODDELENI")))
        return;
    // The element of the row in a set, or a new one named by the first
    // column of its kind ("-" without one) with its selection properties set.
    const auto prvek = [&](TLesniMnozina *Mnozina, const QString &DruhPrvku) -> TElement * {
        if (!Mnozina)
            return nullptr;
        if (TElement *nalezeny = NajdiPrvekVMnozine(Mnozina, DruhPrvku)) {
            Mnozina->SetAktualniPrvek(nalezeny);
            return nalezeny;
        }
        const QString sloupec = SloupceProPrvek(DruhPrvku).section(u',', 0, 0);
        const QString jmeno = mRadky->MaSloupec(sloupec) ? HodnotaSloupce(sloupec) : QStringLiteral("-");
        Mnozina->SetNovyPrvekVzdy(jmeno);
        TElement *novy = Mnozina->AktualniPrvek();
        if (!novy)
            return nullptr;
        if (auto *dilec = dynamic_cast<TDilec *>(novy))
            dilec->SetDIL(jmeno);
        else if (auto *porost = dynamic_cast<TPorost *>(novy))
            porost->SetPOR(jmeno);
        PrenesHodnoty(2, *novy, DruhPrvku);
        return novy;
    };
    auto *dilec = static_cast<TDilec *>(prvek(LOdd->DilecMN(), QStringLiteral("DILEC")));
    auto *porost = dilec ? static_cast<TPorost *>(prvek(dilec->PorostMN(), QStringLiteral("POROST"))) : nullptr;
    if (!porost)
        return;
    TLesniMnozina *mnozina = Druh == QLatin1String("BEZLESI")       ? static_cast<TLesniMnozina *>(porost->BezlesiMN())
                             : Druh == QLatin1String("JINYPOZEMEK") ? static_cast<TLesniMnozina *>(porost->JinyPozemekMN())
                                                                    : static_cast<TLesniMnozina *>(porost->OstatniMN());
    (void)prvek(mnozina, Druh);
}

void TTabulkuDoOdd::VytvorChybejiciPrvky(int Uroven)
{
    if (Uroven == 3 || !LOdd || !TabulkaCela)
        return;
    struct TPruchod
    {
        const char *Druh;
        bool (*Patri)(const QString &);
    };
    const TPruchod pruchody[] = {
        {"BEZLESI", &JeOznaceniBezlesi},
        {"JINYPOZEMEK", &JeOznaceniJinehoPozemku},
        {"OSTATNI", &JeOznaceniOstatniPlochy},
    };
    auto *dilec = dynamic_cast<TDilec *>(LOdd->DilecMN()->AktualniPrvek());
    auto *porost = dilec ? dynamic_cast<TPorost *>(dilec->PorostMN()->AktualniPrvek()) : nullptr;
    for (const TPruchod &pruchod : pruchody) {
        const QString druh = QString::fromLatin1(pruchod.Druh);
        const QStringList skupiny{SloupceProPrvek(QStringLiteral("ODDELENI")), SloupceProPrvek(QStringLiteral("DILEC")),
                                  SloupceProPrvek(QStringLiteral("POROST")), SloupceProPrvek(druh)};
        const QStringList sloupce = skupiny.join(u',').split(u',');
        QList<int> indexy;
        for (const QString &s : sloupce)
            indexy.append(TabulkaCela->Sloupec(s));
        // A pass that cannot select its rows ends without a word, as the
        // original's failed query did.
        if (skupiny.contains(QString()) || indexy.contains(-1)
            || !sloupce.contains(QStringLiteral("SKUPINA"), Qt::CaseInsensitive)
            || (Uroven >= 1 && !dilec) || (Uroven == 2 && !porost))
            continue;
        const int oddeleni = indexy.at(0);
        const int dilecSloupec = indexy.at(skupiny.at(0).count(u',') + 1);
        const int porostSloupec = indexy.at(skupiny.at(0).count(u',') + skupiny.at(1).count(u',') + 2);
        // The table's own compartment index serves the usual column ODDELENI.
        QList<int> kandidati;
        if (sloupce.at(0).compare(QStringLiteral("ODDELENI"), Qt::CaseInsensitive) == 0) {
            kandidati = TabulkaCela->RadkyOddeleni(LOdd->ODD());
        } else {
            for (int i = 0; i < TabulkaCela->PocetRadku(); ++i)
                kandidati.append(i);
        }
        QList<QVariantList> radky;
        QSet<QStringList> videne;
        for (int i : kandidati) {
            bool je = false;
            if (TabulkaCela->Cislo(i, oddeleni, je) != LOdd->ODD() || !je)
                continue;
            if (Uroven >= 1 && !StejnyText(*TabulkaCela, i, dilecSloupec, dilec->DIL()))
                continue;
            if (Uroven == 2 && !StejnyText(*TabulkaCela, i, porostSloupec, porost->POR()))
                continue;
            QStringList klic;
            QVariantList radek;
            for (int s : indexy) {
                klic.append(TabulkaCela->Text(i, s));
                radek.append(TabulkaCela->Radky().at(i).value(s));
            }
            if (!videne.contains(klic)) {
                videne.insert(klic);
                radky.append(radek);
            }
        }
        const TRadkyPloch vyber(sloupce, radky);
        const int skupina = vyber.Sloupec(QStringLiteral("SKUPINA"));
        mRadky = &vyber;
        for (mRadek = 0; mRadek < vyber.PocetRadku(); ++mRadek)
            if (pruchod.Patri(vyber.Text(mRadek, skupina)))
                VytvorPrvkyRadku(druh);
        mRadky = TabHodnot;
        mRadek = 0;
    }
}
