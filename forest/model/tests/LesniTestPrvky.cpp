#include "forest/model/tests/LesniTestPrvky.h"

#include "forest/model/obec/ForestBaseClasses.h"
#include "framework/elements/E_ClassBuilder.h"

NEXOR_IMPLEMENT_CLASS(TTestPrvek, TObecnyLesniPrvek, "LesniTest")

void TTestPrvek::DeclareProperties(TPropertyBuilder<TTestPrvek> &p)
{
    p.String("HODNOTA", FieldOf(&TTestPrvek::mHodnota));
    p.Integer("CISLO", FieldOf(&TTestPrvek::mCislo));
}

NEXOR_IMPLEMENT_CLASS(TTestMN, TLesniMnozina, "LesniTest")

void TTestMN::DeclareProperties(TPropertyBuilder<TTestMN> &) {}

TTestMN::TTestMN(const QString &prefix) : TLesniMnozina(TTestPrvek::StaticClass(), prefix) {}

LesniTest::LesniTest()
{
    RegisterForestBaseClasses();
}

QStringList LesniTest::Zpravy() const
{
    return mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message});
}

TTestPrvek *LesniTest::Pridej(TLesniMnozina &set, const QString &name, const QString &hodnota, qint32 cislo)
{
    auto *element = new TTestPrvek;
    element->SetName(name);
    element->mHodnota = hodnota;
    element->mCislo = cislo;
    set.SetNextElement(element);
    return element;
}
