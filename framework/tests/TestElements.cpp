#include "TestElements.h"

#include "framework/elements/E_ClassBuilder.h"

#include <deque>
#include <stdexcept>

NEXOR_IMPLEMENT_CLASS(TTestElement, TOwnerEntity, "TestElements")

void TTestElement::DeclareProperties(TPropertyBuilder<TTestElement> &p)
{
    using T = TTestElement;
    p.Integer("Number", &T::Number, &T::SetNumber);
    p.Boolean("Flag", &T::Flag, &T::SetFlag);
    p.Float("Amount", &T::Amount, &T::SetAmount);
    p.Char("Letter", &T::Letter, &T::SetLetter);
    p.Enum<TTestColour>("Colour", {"Red", "Green", "Blue"}, &T::Colour, &T::SetColour);
    p.Set("Bits", &T::Bits, &T::SetBits);
    p.String("Label", &T::Label, &T::SetLabel);
    p.Element<TEntity>("Link", &T::Link, &T::SetLink);
    p.Integer("ReadOnly", [](T &e) { return e.Number() * 2; });
    p.Integer("Checked", &T::Checked, &T::SetChecked);
    p.Integer("Code", FieldOf(&T::mCode));
    p.String("Note", FieldOf(&T::mNote));
}

void TTestElement::SetChecked(qint32 value)
{
    if (value < 0)
        throw std::invalid_argument("negative");
    mChecked = value;
}

const TElementClass &TestParameters::StaticClass()
{
    static const TElementClass cls("TParameters", &TOwnerEntity::StaticClass(),
                                   int(sizeof(TestParameters)), NexorFactory<TestParameters>(),
                                   nullptr, "TestElements");
    return cls;
}

const TElementClass &NamedOnlyClass(const char *name, const TElementClass &parent)
{
    // Kept for the run, as class references are.
    static std::deque<TElementClass> classes;
    for (const TElementClass &cls : classes) {
        if (cls.ClassName() == QLatin1String(name))
            return cls;
    }
    return classes.emplace_back(name, &parent, parent.InstanceSize(), nullptr, nullptr, "TestElements");
}
