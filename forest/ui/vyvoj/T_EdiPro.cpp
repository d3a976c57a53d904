/*
 * Shows the properties of the tool's input element in a window and writes edited cells back.
 * Execute binds the element and fills the pages through Napln; a later ApplyCell message leads to
 * PouzijBunku, which sets the property and fills the pages again. Properties of the framework base
 * class go to the element page, the rest are divided between methods and other properties. A
 * class-valued property is not written but opened in another editor of the same kind.
 */
#include "forest/ui/vyvoj/T_EdiPro.h"

#include "forest/ui/vyvoj/F_prop.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsEvents.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/Interaction.h"
#include "script/E_props.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

NEXOR_IMPLEMENT_CLASS(TObjectPropertyEditor, TNastrojSOknem, "T_EdiPro")

void TObjectPropertyEditor::DeclareProperties(TPropertyBuilder<TObjectPropertyEditor> &) {}

namespace {

/// The framework base classes whose published properties go to the element
/// page, nearest first as they are tested.
const TElementClass *ZakladniTrida(const TElement &element)
{
    // The first match wins, so a derived class must stand before its own bases; otherwise the base
    // would hide it.
    for (const TElementClass *trida : {&TOwnerEntity::StaticClass(), &TNameEntity::StaticClass(), &TEntity::StaticClass(),
                                       &TOwnerElement::StaticClass(), &TNameElement::StaticClass()})
        if (element.InheritsFrom(*trida))
            return trida;
    return &TElement::StaticClass();
}

/// The text of a property as the window shows it: a class-valued one by the
/// name of the element it holds ("nil" for none).
QString TextVlastnosti(TElement &instance, const TPropInfo &vlastnost)
{
    if (vlastnost.Kind != TTypeKind::tkClass)
        return PropValueToString(&instance, vlastnost);
    TElement *hodnota = GetObjectPropByName(&instance, vlastnost.Name);
    return hodnota ? hodnota->GetName() : QStringLiteral("nil");
}

/// Writes one row of a grid, adding it when needed.
void ZapisRadek(QTableWidget &mrizka, int radek, const QString &nazev, const QString &text)
{
    // The grid only grows here; rows beyond the last one written are left as they are.
    if (mrizka.rowCount() <= radek)
        mrizka.setRowCount(radek + 1);
    for (int sloupec = 0; sloupec < 2; ++sloupec) {
        if (!mrizka.item(radek, sloupec))
            mrizka.setItem(radek, sloupec, new QTableWidgetItem);
        mrizka.item(radek, sloupec)->setText(sloupec == 0 ? nazev : text);
    }
    // The name column is locked because the name identifies the property to change; the value cell
    // keeps its flags.
    mrizka.item(radek, 0)->setFlags(mrizka.item(radek, 0)->flags() & ~Qt::ItemIsEditable);
}

} // namespace

TObjectPropertyEditor::TObjectPropertyEditor() = default;

TObjectPropertyEditor::~TObjectPropertyEditor()
{
    delete mOkno.data();
}

TFProp *TObjectPropertyEditor::Form()
{
    // The window is created on first use, so the destructor may find none, and deleting a null
    // pointer does nothing.
    if (!mOkno)
        mOkno = new TFProp(*this);
    return mOkno;
}

QWidget &TObjectPropertyEditor::Okno()
{
    return *Form();
}

void TObjectPropertyEditor::Execute()
{
    TElement *vstup = Input();
    if (!vstup)
        return;
    TTool::Execute();
    // Must precede Napln, which selects properties through this object. A repeated Execute
    // replaces the one bound to the earlier input.
    mVlastnosti = std::make_unique<TInstanceProperties>();
    mVlastnosti->SetInstance(vstup);
    TFProp &okno = *Form();
    okno.ClassLabel().setText(GetPropValueByName(vstup, QStringLiteral("NAME")) + QStringLiteral(" : ")
                              + vstup->ClassType().ClassName());
    okno.Pages().setTabText(0, ZakladniTrida(*vstup)->ClassName());
    Napln();
    okno.show();
}

void TObjectPropertyEditor::Napln()
{
    TElement &vstup = *Input();
    TFProp &okno = *Form();
    // Relies on inherited properties standing first in the class's list. With 4 base properties
    // out of 7, indexes 0 to 3 fill the element page and 4 to 6 go to the other two.
    const int zakladnich = ZakladniTrida(vstup)->PropCount();
    // Next free rows of the two other pages: index 0 for properties, 1 for methods, picked by the
    // bool below.
    int dalsi[2] = {0, 0};
    const TElementClass &trida = vstup.ClassType();
    for (int i = 0; i < trida.PropCount(); ++i) {
        mVlastnosti->SetPropIndex(i);
        const TPropInfo &vlastnost = trida.Property(i);
        try {
            const QString text = TextVlastnosti(vstup, vlastnost);
            if (i < zakladnich) {
                ZapisRadek(okno.ElementProperties(), i, vlastnost.Name, text);
                continue;
            }
            const bool metoda = vlastnost.Kind == TTypeKind::tkMethod;
            ZapisRadek(metoda ? okno.Methods() : okno.AscProperties(), dalsi[metoda]++, vlastnost.Name, text);
        } catch (const std::exception &) {
            // The first property that cannot be read ends the filling; rows written before it stay
            // visible.
            platform::ui::interaction().error(QStringLiteral("Error filling property form (%1)").arg(vlastnost.Name));
            break;
        }
    }
    mNaplneno = true;
}

void TObjectPropertyEditor::HandleMessage(TNexorMessage &message, bool &handled)
{
    // The base class goes first, and a message it has handled is left alone.
    TTool::HandleMessage(message, handled);
    if (handled || message.Message() != PropertyEditorMessage::ApplyCell)
        return;
    // The message counts as handled even if no cell can be applied.
    handled = true;
    // Y carries the grid row here, not a pixel position. The window must exist because PouzijBunku
    // reads the name and text from it.
    if (message.InheritsFrom(TNexorMouseEvent::StaticClass()) && Input() && mOkno)
        PouzijBunku(static_cast<TNexorMouseEvent &>(message).Y());
}

void TObjectPropertyEditor::PouzijBunku(int row)
{
    // The first row of a page is not changed from the window.
    if (row <= 0)
        return;
    const QString nazev = mOkno->PropName();
    const QString text = mOkno->PropString();
    mVlastnosti->SetPropName(nazev);
    TElement *vstup = Input();
    const int index = IndexOfPropName(vstup, nazev);
    // A name that the element's class does not know is ignored.
    if (index < 0)
        return;
    const TPropInfo &vlastnost = vstup->ClassType().Property(index);
    if (vlastnost.Kind == TTypeKind::tkClass) {
        TElement *hodnota = GetObjectPropByName(vstup, nazev);
        // A property holding nil has no element to open.
        if (!hodnota)
            return;
        auto *editor = new TObjectPropertyEditor;
        if (TTechnology *hlavni = TheWorld() ? TheWorld()->GetMainTool() : nullptr)
            hlavni->AddTool(editor);
        // The input must be set before Execute, which returns at once without one.
        editor->SetInput(hodnota);
        editor->Execute();
        return;
    }
    SetPropFromString(vstup, &vlastnost, text);
    // Read back from the element, so the window shows the stored value rather than the typed text.
    Napln();
}
