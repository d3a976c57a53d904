#include "forest/unit/majitele/VyberMajitele.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/data/Table.h"

#include <QHash>
#include <QSet>

namespace {

const char *const Jednotka = "VyberMajitele";
const QString MAJ_DRUH = QStringLiteral("MAJ_DRUH");
const QString MAJ_KOD = QStringLiteral("MAJ_KOD");

/// The owner of an element as the owners list compares it.
struct TVlastnik
{
    QString Druh;
    QString Kod;
};

TVlastnik Vlastnik(TElement &Prvek)
{
    return {QString::number(Prvek.GetPropertyAsInteger(MAJ_DRUH)), Prvek.GetPropertyAsString(MAJ_KOD)};
}

QString KlicMajitele(const QString &Druh, const QString &Kod)
{
    return Druh.trimmed() + QChar(0x1F) + Kod.trimmed();
}

QString KlicPorostu(qint32 Druh, const QString &Kod, qint32 ODD, const QString &DIL, const QString &POR)
{
    const QChar oddelovac(0x1F);
    return QString::number(Druh) + oddelovac + Kod + oddelovac + QString::number(ODD) + oddelovac + DIL + oddelovac +
           POR;
}

/// Where a stand lies: its compartment number and sub-compartment.
struct TPoloha
{
    qint32 ODD = 0;
    QString DIL;
};

TPoloha PolohaPorostu(TPorost &Porost)
{
    TDilec *dilec = Porost.OwnerDilec();
    TOddeleni *oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    return {oddeleni ? oddeleni->ODD() : 0, dilec ? dilec->DIL() : QString()};
}

/// Positions the table on the key, appending a row of it when missing.
void ZajistiRadek(platform::data::Table &Tabulka, const QStringList &Pole, const QVariantList &Klic)
{
    if (Tabulka.findKey(Klic))
        return;
    Tabulka.append();
    for (qsizetype i = 0; i < Pole.size(); ++i)
        Tabulka.setValue(Pole[i], Klic[i]);
    Tabulka.post();
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TPresunMajiteleZBezlesiDoPorostu, TLesniRekursor, Jednotka)

void TPresunMajiteleZBezlesiDoPorostu::DeclareProperties(TPropertyBuilder<TPresunMajiteleZBezlesiDoPorostu> &) {}

void TPresunMajiteleZBezlesiDoPorostu::ProcessElement(TElement *element)
{
    auto *porost = dynamic_cast<TPorost *>(element);
    if (!porost || porost->PorostniSkupinaMN()->GetCount() > 0)
        return;
    const QList<TBezlesi *> bezlesi = PrvkyMnoziny<TBezlesi>(porost->BezlesiMN());
    if (bezlesi.isEmpty())
        return;
    TBezlesi &prvni = *bezlesi.first();
    const QString kod = prvni.GetPropertyAsString(MAJ_KOD);
    const qint32 druh = prvni.GetPropertyAsInteger(MAJ_DRUH);
    if (kod == porost->GetPropertyAsString(MAJ_KOD) && druh == porost->GetPropertyAsInteger(MAJ_DRUH))
        return;
    porost->SetPropertyAsInteger(MAJ_DRUH, druh);
    porost->SetPropertyAsString(MAJ_KOD, kod);
}

class TVyberMajiteleOr::TIndex
{
public:
    explicit TIndex(TmajetkyMN &Majetky)
    {
        for (Tmajetky *majitel : PrvkyMnoziny<Tmajetky>(Majetky)) {
            // The last owner of a key wins, as the list's own look-up finds it.
            Majitele.insert(KlicMajitele(majitel->mMAJ_DRUH_C, majitel->mMAJ_KOD_C), majitel);
            for (TMajPoPorostech *radek : PrvkyMnoziny<TMajPoPorostech>(majitel->MajPoPorostech()))
                Porosty.insert(KlicPorostu(radek->mMAJ_DRUH, radek->mMAJ_KOD, radek->mODD, radek->mDIL, radek->mPOR));
        }
    }

    QHash<QString, Tmajetky *> Majitele;
    QSet<QString> Porosty;
};

NEXOR_IMPLEMENT_CLASS(TVyberMajiteleOr, TLesniRekursor, Jednotka)

void TVyberMajiteleOr::DeclareProperties(TPropertyBuilder<TVyberMajiteleOr> &p)
{
    using T = TVyberMajiteleOr;
    p.Boolean("PoPorostnichSkupinach", &T::PoPorostnichSkupinach, &T::SetPoPorostnichSkupinach);
}

TVyberMajiteleOr::TVyberMajiteleOr() = default;
TVyberMajiteleOr::~TVyberMajiteleOr() = default;

TmajetkyMN *TVyberMajiteleOr::MajetkyMN() const
{
    return static_cast<TmajetkyMN *>(mMajetkyMN.Get());
}

void TVyberMajiteleOr::SetMajetkyMN(TmajetkyMN *Majetky)
{
    mMajetkyMN = Majetky;
    mIndex.reset();
}

void TVyberMajiteleOr::SetCiselnik(tciselnik *Ciselnik)
{
    mCiselnik = Ciselnik;
}

void TVyberMajiteleOr::ProcessElement(TElement *element)
{
    auto *porost = dynamic_cast<TPorost *>(element);
    TmajetkyMN *majetky = MajetkyMN();
    if (!porost || !majetky)
        return;
    if (!mIndex)
        mIndex = std::make_unique<TIndex>(*majetky);
    const TVlastnik vlastnik = Vlastnik(*porost);
    Tmajetky *&majitel = mIndex->Majitele[KlicMajitele(vlastnik.Druh, vlastnik.Kod)];
    if (!majitel) {
        majetky->SetNovyPrvekVzdy(vlastnik.Druh + u'-' + vlastnik.Kod);
        majitel = static_cast<Tmajetky *>(majetky->AktualniPrvek());
        majitel->mMAJ_DRUH_C = vlastnik.Druh;
        majitel->mMAJ_KOD_C = vlastnik.Kod;
        majitel->mOLH_C = porost->GetPropertyAsString(QStringLiteral("OLH_XML"));
        auto *ciselnik = static_cast<tciselnik *>(mCiselnik.Get());
        if (platform::data::Table *tabulka = ciselnik ? ciselnik->Tabulka(TCiselnikTab::tb_Majetky) : nullptr)
            majitel->mMAJ_NAZ_C = ciselnik->HodnotaZTabulky(tabulka, MAJ_KOD, vlastnik.Kod, QStringLiteral("MAJ_NAZ"),
                                                            false);
    }
    const qint32 druh = vlastnik.Druh.toInt();
    const TPoloha poloha = PolohaPorostu(*porost);
    if (mIndex->Porosty.contains(KlicPorostu(druh, vlastnik.Kod, poloha.ODD, poloha.DIL, porost->POR())))
        return;
    TMajPoPorostechMN *radky = majitel->MajPoPorostech();
    const auto pridej = [&](const QString &POR, const QString &PSK) {
        radky->SetNovyPrvekVzdy(QString::number(poloha.ODD) + u'-' + poloha.DIL + u'-' + porost->POR());
        auto *radek = static_cast<TMajPoPorostech *>(radky->AktualniPrvek());
        radek->mMAJ_DRUH = druh;
        radek->mMAJ_KOD = vlastnik.Kod;
        radek->mODD = poloha.ODD;
        radek->mDIL = poloha.DIL;
        radek->mPOR = POR;
        radek->SetPSK(PSK);
        mIndex->Porosty.insert(KlicPorostu(druh, vlastnik.Kod, poloha.ODD, poloha.DIL, POR));
    };
    if (!mPoPorostnichSkupinach) {
        pridej(porost->POR(), QString());
        return;
    }
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
        pridej(QString(), skupina->PSK().trimmed());
}

NEXOR_IMPLEMENT_CLASS(TVyberMajitele, TLesniRekursor, Jednotka)

void TVyberMajitele::DeclareProperties(TPropertyBuilder<TVyberMajitele> &) {}

void TVyberMajitele::SetTabulky(platform::data::Table *Majitele, platform::data::Table *MajitelePorostu)
{
    mMajitele = Majitele;
    mMajitelePorostu = MajitelePorostu;
}

void TVyberMajitele::ProcessElement(TElement *element)
{
    if (!mMajitele || !mMajitelePorostu)
        return;
    const QString bezPorostu = QStringLiteral("~");
    QVariantList klic;
    if (auto *porost = dynamic_cast<TPorost *>(element)) {
        const TPoloha poloha = PolohaPorostu(*porost);
        klic = {poloha.ODD, poloha.DIL, porost->POR(), -1, -1};
    } else if (auto *jiny = dynamic_cast<TJinyPozemek *>(element)) {
        TPorost *porost = jiny->OwnerPorost();
        const TPoloha poloha = porost ? PolohaPorostu(*porost) : TPoloha{};
        klic = {poloha.ODD, bezPorostu, bezPorostu, jiny->JP(), jiny->KU_KOD()};
    } else {
        return;
    }
    const QVariantList majitel = {element->GetPropertyAsInteger(MAJ_DRUH), element->GetPropertyAsString(MAJ_KOD)};
    ZajistiRadek(*mMajitele, {MAJ_DRUH, MAJ_KOD}, majitel);
    ZajistiRadek(*mMajitelePorostu, {MAJ_DRUH, MAJ_KOD, QStringLiteral("ODD"), QStringLiteral("DIL"),
                                     QStringLiteral("POR"), QStringLiteral("JP"), QStringLiteral("KU_KOD")},
                 majitel + klic);
}

void PonechJenPorostyMajitele(qint32 MAJ_DRUH_, const QString &MAJ_KOD_, TOddeleni &Oddeleni)
{
    const QString kod = BezMezer(MAJ_KOD_);
    TDilecMN *dilce = Oddeleni.DilecMN();
    for (int d = dilce ? dilce->GetCount() - 1 : -1; d >= 0; --d) {
        auto *dilec = dynamic_cast<TDilec *>(dilce->GetElement(d));
        if (!dilec)
            continue;
        TPorostMN *porosty = dilec->PorostMN();
        for (int p = porosty->GetCount() - 1; p >= 0; --p) {
            auto *porost = dynamic_cast<TPorost *>(porosty->GetElement(p));
            if (porost && (BezMezer(porost->GetPropertyAsString(MAJ_KOD)) != kod ||
                           porost->GetPropertyAsInteger(MAJ_DRUH) != MAJ_DRUH_))
                porosty->FreeElementAt(p);
        }
        if (PrvkyMnoziny<TPorost>(porosty).isEmpty())
            dilce->FreeElementAt(d);
    }
}
