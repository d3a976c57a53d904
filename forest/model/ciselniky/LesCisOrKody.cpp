#include "forest/model/ciselniky/LesCisOr.h"

#include "forest/model/obec/ELesObecSoubory.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/obec/ForestBaseClasses.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace {
const char *const Jednotka = "LesCisOr";
const QString TypyZmeny[] = {QStringLiteral("nezmenilse"), QStringLiteral("bylNoveZaveden"),
                             QStringLiteral("BudeSmazan")};
} // namespace

NEXOR_IMPLEMENT_CLASS(TKodPopis, TObecnyLesniPrvek, Jednotka)

void TKodPopis::DeclareProperties(TPropertyBuilder<TKodPopis> &p)
{
    p.String("Kod", FieldOf(&TKodPopis::mKod));
    p.String("Popis", FieldOf(&TKodPopis::mPopis));
}

NEXOR_IMPLEMENT_CLASS(TKodPopisMN, TLesniMnozina, Jednotka)

void TKodPopisMN::DeclareProperties(TPropertyBuilder<TKodPopisMN> &) {}

TKodPopisMN::TKodPopisMN() : TLesniMnozina(TKodPopis::StaticClass(), QStringLiteral("KodPop")) {}

TKodPopisMN::TKodPopisMN(const TElementClass &elementClass, const QString &prefix)
    : TLesniMnozina(elementClass, prefix)
{
}

NEXOR_IMPLEMENT_CLASS(TKodPlocha, TObecnyLesniPrvek, Jednotka)

void TKodPlocha::DeclareProperties(TPropertyBuilder<TKodPlocha> &p)
{
    p.String("Kod", FieldOf(&TKodPlocha::mKod));
    p.Float("Plocha", FieldOf(&TKodPlocha::mPlocha));
}

NEXOR_IMPLEMENT_CLASS(TKodPlochaMN, TLesniMnozina, Jednotka)

void TKodPlochaMN::DeclareProperties(TPropertyBuilder<TKodPlochaMN> &) {}

TKodPlochaMN::TKodPlochaMN() : TLesniMnozina(TKodPlocha::StaticClass(), QStringLiteral("KodPloch")) {}

NEXOR_IMPLEMENT_CLASS(TKodPlochaZAST, TKodPlocha, Jednotka)

void TKodPlochaZAST::DeclareProperties(TPropertyBuilder<TKodPlochaZAST> &p)
{
    p.Float("ZastPl", FieldOf(&TKodPlochaZAST::mZastPl));
}

NEXOR_IMPLEMENT_CLASS(TKodPlochaZASTMN, TLesniMnozina, Jednotka)

void TKodPlochaZASTMN::DeclareProperties(TPropertyBuilder<TKodPlochaZASTMN> &) {}

TKodPlochaZASTMN::TKodPlochaZASTMN() : TLesniMnozina(TKodPlochaZAST::StaticClass(), QStringLiteral("PloZast"))
{
}

NEXOR_IMPLEMENT_CLASS(TOrgUr, TKodPopis, Jednotka)

void TOrgUr::DeclareProperties(TPropertyBuilder<TOrgUr> &p)
{
    p.Integer("LHC_KOD", &TOrgUr::LHC_KODOwnEnt).NotStored();
}

NEXOR_IMPLEMENT_CLASS(TOrgUrMN, TKodPopisMN, Jednotka)

void TOrgUrMN::DeclareProperties(TPropertyBuilder<TOrgUrMN> &) {}

TOrgUrMN::TOrgUrMN() : TKodPopisMN(TOrgUr::StaticClass(), QStringLiteral("OrgUr")) {}

NEXOR_IMPLEMENT_CLASS(TCisSCHU, TObecnyLesniPrvek, Jednotka)

void TCisSCHU::DeclareProperties(TPropertyBuilder<TCisSCHU> &p)
{
    using T = TCisSCHU;
    p.Integer("SCHU_KOD", FieldOf(&T::mSCHU_KOD));
    p.String("SCHU_NAZEV", FieldOf(&T::mSCHU_NAZEV));
    p.String("SCHU_SML", FieldOf(&T::mSCHU_SML));
    p.String("SCHU_POPIS", FieldOf(&T::mSCHU_POPIS));
    p.Integer("LHC_KOD", &T::LHC_KODOwnEnt).NotStored();
}

NEXOR_IMPLEMENT_CLASS(TCisSCHUMN, TLesniMnozina, Jednotka)

void TCisSCHUMN::DeclareProperties(TPropertyBuilder<TCisSCHUMN> &) {}

TCisSCHUMN::TCisSCHUMN() : TLesniMnozina(TCisSCHU::StaticClass(), QStringLiteral("SCHU")) {}

NEXOR_IMPLEMENT_CLASS(TOLH, TObecnyLesniPrvek, Jednotka)

void TOLH::DeclareProperties(TPropertyBuilder<TOLH> &p)
{
    using T = TOLH;
    p.Integer("LHC_KOD", &T::LHC_KODOwnEnt).NotStored();
    p.String("KOD", FieldOf(&T::mKOD));
    p.String("JMENO", FieldOf(&T::mJMENO));
    p.String("OKR_URAD", FieldOf(&T::mOKR_URAD));
    p.String("CIS_LIC", FieldOf(&T::mCIS_LIC));
}

NEXOR_IMPLEMENT_CLASS(TOLHMN, TLesniMnozina, Jednotka)

void TOLHMN::DeclareProperties(TPropertyBuilder<TOLHMN> &) {}

TOLHMN::TOLHMN() : TLesniMnozina(TOLH::StaticClass(), QStringLiteral("CiOLH")) {}

NEXOR_IMPLEMENT_CLASS(TTypRozhodnuti, TObecnyLesniPrvek, Jednotka)

void TTypRozhodnuti::DeclareProperties(TPropertyBuilder<TTypRozhodnuti> &p)
{
    using T = TTypRozhodnuti;
    p.String("Typ_Dokum", FieldOf(&T::mTyp_Dokum));
    p.String("Kod", FieldOf(&T::mKod));
    p.String("Popis", FieldOf(&T::mPopis));
    p.String("JedinecnyTyp", &T::JedinecnyTyp).NotStored();
}

QString TTypRozhodnuti::JedinecnyTyp() const
{
    return BezMezer(mTyp_Dokum + mKod);
}

NEXOR_IMPLEMENT_CLASS(TTypRozhodnutiMN, TLesniMnozina, Jednotka)

void TTypRozhodnutiMN::DeclareProperties(TPropertyBuilder<TTypRozhodnutiMN> &) {}

TTypRozhodnutiMN::TTypRozhodnutiMN() : TLesniMnozina(TTypRozhodnuti::StaticClass(), QStringLiteral("TypRozh")) {}

NEXOR_IMPLEMENT_CLASS(TVybText, TObecnyLesniPrvek, Jednotka)

void TVybText::DeclareProperties(TPropertyBuilder<TVybText> &p)
{
    p.String("VybTxt", FieldOf(&TVybText::mVybTxt));
}

NEXOR_IMPLEMENT_CLASS(TVybTextMN, TLesniMnozina, Jednotka)

void TVybTextMN::DeclareProperties(TPropertyBuilder<TVybTextMN> &) {}

TVybTextMN::TVybTextMN() : TLesniMnozina(TVybText::StaticClass(), QStringLiteral("VybTxt")) {}

QString TypZmenyNaText(quint8 State)
{
    return State < std::size(TypyZmeny) ? TypyZmeny[State] : QString();
}

quint8 TextNaTypZmeny(const QString &Text)
{
    const QString lower = Text.toLower();
    for (quint8 i = 0; i < std::size(TypyZmeny); ++i) {
        if (TypyZmeny[i].toLower() == lower)
            return i;
    }
    platform::ui::interaction().message(QStringLiteral("Neznám typZmeny =\"%1\"").arg(lower));
    return 0;
}

NEXOR_IMPLEMENT_CLASS(TTransforDleMajitele, TObecnyLesniPrvek, Jednotka)

void TTransforDleMajitele::DeclareProperties(TPropertyBuilder<TTransforDleMajitele> &p)
{
    using T = TTransforDleMajitele;
    p.Integer("ODD", FieldOf(&T::mODD));
    p.String("DIL", FieldOf(&T::mDIL));
    p.String("POR", FieldOf(&T::mPOR));
    p.Integer("MAJ_DRUH", FieldOf(&T::mMAJ_DRUH));
    p.String("MAJ_KOD", FieldOf(&T::mMAJ_KOD));
    p.String("Zmena_nazev", &T::Zmena_nazev, &T::SetZmena_nazev);
    p.String("celeOzn", &T::celeOzn).NotStored();
    p.String("OddDilPor", &T::OddDilPor).NotStored();
}

QString TTransforDleMajitele::celeOzn() const
{
    return QStringLiteral("MAJDR:%1MAJKOD:%2 por:\"%3%4%5\" Zmena: %6")
        .arg(mMAJ_DRUH)
        .arg(mMAJ_KOD)
        .arg(mODD)
        .arg(mDIL, mPOR, Zmena_nazev());
}

QString TTransforDleMajitele::OddDilPor() const
{
    return QString::number(mODD + 10000) + mDIL + mPOR;
}

NEXOR_IMPLEMENT_CLASS(TTransforDleMajiteleMN, TLesniMnozina, Jednotka)

void TTransforDleMajiteleMN::DeclareProperties(TPropertyBuilder<TTransforDleMajiteleMN> &) {}

TTransforDleMajiteleMN::TTransforDleMajiteleMN()
    : TLesniMnozina(TTransforDleMajitele::StaticClass(), QStringLiteral("Transf"))
{
}

NEXOR_IMPLEMENT_CLASS(TPoznNmdDto, TObecnyLesniPrvek, Jednotka)

void TPoznNmdDto::DeclareProperties(TPropertyBuilder<TPoznNmdDto> &) {}

TPoznNmdDto::TPoznNmdDto()
{
    Vymen(mVyberPoznamek, nullptr);
    Vymen(mVyberNMD, nullptr);
    Vymen(mVyberDTO, nullptr);
}

void TPoznNmdDto::Vymen(TVybTextMN *&field, std::unique_ptr<TElement> loaded)
{
    if (field)
        FreeElement(field);
    field = nullptr;
    if (loaded && loaded->InheritsFrom(TVybTextMN::StaticClass()))
        field = static_cast<TVybTextMN *>(loaded.release());
    else
        field = new TVybTextMN;
    SetNextElement(field);
}

void TPoznNmdDto::NactiVybery(const QString &Folder)
{
    RegisterLesCisOrClasses(); // the stored lists name their classes
    const QDir dir(Folder);
    const bool stored = QFileInfo::exists(dir.filePath(QStringLiteral("VybPozn.NEX")));
    const auto nacti = [&](const char *name) -> std::unique_ptr<TElement> {
        return stored ? NactiPrvekZeSouboru(dir.filePath(QLatin1String(name)), true) : nullptr;
    };
    Vymen(mVyberPoznamek, nacti("VybPozn.NEX"));
    Vymen(mVyberNMD, nacti("VybNMD.NEX"));
    Vymen(mVyberDTO, nacti("VybDTO.NEX"));
}

void TPoznNmdDto::UlozVybery(const QString &Folder)
{
    const QDir dir(Folder);
    UlozMnozinuDoSouboru(*mVyberPoznamek, dir.filePath(QStringLiteral("VybPozn.NEX")), 1);
    UlozMnozinuDoSouboru(*mVyberNMD, dir.filePath(QStringLiteral("VybNMD.NEX")), 1);
    UlozMnozinuDoSouboru(*mVyberDTO, dir.filePath(QStringLiteral("VybDTO.NEX")), 1);
}

void RegisterLesCisOrClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterForestBaseClasses();
        RegisterLesCisOrDezClasses();
        for (const TElementClass *cls :
             {&Tmajetky::StaticClass(), &TmajetkyMN::StaticClass(), &TMajPoPorostech::StaticClass(),
              &TMajPoPorostechMN::StaticClass(), &TTransforDleMajitele::StaticClass(),
              &TTransforDleMajiteleMN::StaticClass(), &TVybText::StaticClass(), &TVybTextMN::StaticClass(),
              &TPoznNmdDto::StaticClass(), &TOLH::StaticClass(), &TOLHMN::StaticClass()})
            RegisterElementClass(*cls);
    });
}
