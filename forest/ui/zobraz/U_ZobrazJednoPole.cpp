/*
 * A one-cell grid bound by name to a single property of a forest element, plus the companion
 * element that takes its posted messages. Typed text lives in the cell until Enter or leaving the
 * field writes it to the property. Enter stores the value, posts to the companion, runs the
 * immediate entry actions and then moves the focus; the companion runs the entry and exit actions
 * when it handles the message. mZmeneno tells whether the field was changed since the last load,
 * and with mExitPravidla it decides whether leaving runs the exit actions.
 */
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"

#include "forest/model/obec/ELesObec.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/kursor/EKursor.h"
#include "forest/ui/kursor/Stopky.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazBunka.h"
#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/U_ZobrazText.h"
#include "platform/ui/Interaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

using platform::canvas::Canvas;
using platform::canvas::Font;
using platform::canvas::FontStyle;

// --------------------------------------------------------------- companion

NEXOR_IMPLEMENT_CLASS(TStringGridMujJednoPoleElement, TOwnerElement, "U_Zobraz")

void TStringGridMujJednoPoleElement::DeclareProperties(TPropertyBuilder<TStringGridMujJednoPoleElement> &) {}

void TStringGridMujJednoPoleElement::HandleMessage(TNexorMessage &message, bool &handled)
{
    if (message.Message() != KodZpravyKomplici || !message.InheritsFrom(TNexorTextMessage::StaticClass())) {
        TOwnerElement::HandleMessage(message, handled);
        return;
    }
    // Set before the grid is checked, so a companion created without a grid still uses the message
    // up.
    handled = true;
    if (!mGrid)
        return;
    const QString klic = mGrid->objectName();
    // Both actions run every time, each into its own field, so a successful entry action does not
    // suppress the exit action. The form is refreshed once for either; the text "refresh" forces
    // it even when neither did anything.
    mProbehlEnter = ProvedAkcePoEntru(klic);
    mProbehlExit = ProvedAkcePoExitu(klic);
    if (mProbehlEnter || mProbehlExit || static_cast<TNexorTextMessage &>(message).Text() == u"refresh")
        ObnovFormular(mGrid);
}

// -------------------------------------------------------------------- grid

TStringGridMujJednoPole::TStringGridMujJednoPole(QWidget *owner)
    : TStringGrid(owner)
    , mPrvekProZpravy(std::make_unique<TStringGridMujJednoPoleElement>(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // One column and one row, both scrolled: mRow and mCol stay 0, which is why the code here
    // addresses the cell as (0, 0).
    SetColCount(1);
    SetRowCount(1);
    SetGridFont(Font(QStringLiteral("Arial CE"), 10, FontStyle::Bold));
}

TStringGridMujJednoPole::~TStringGridMujJednoPole() = default;

TObecnyLesniPrvek *TStringGridMujJednoPole::Prvek() const
{
    // The downcast holds because SetPrvek is the only writer of mPrvek and accepts nothing but a
    // TObecnyLesniPrvek.
    return static_cast<TObecnyLesniPrvek *>(mPrvek.Get());
}

void TStringGridMujJednoPole::SetPrvek(TObecnyLesniPrvek *element)
{
    // Binding does not load the cell. Painting reads the property directly, but UlozHodnotu would
    // write the old cell text until NactiHodnotu has run.
    mPrvek = element;
}

QString TStringGridMujJednoPole::StringProperty()
{
    TObecnyLesniPrvek *element = Prvek();
    if (!element)
        return {};
    // Counts the finished steps for the error message: a failure while reading the value reports
    // 2, one while converting it to a number reports 3. The name stays "nnn" if the failure comes
    // before GetName has returned.
    int krok = 0;
    QString jmenoPrvku = QStringLiteral("nnn");
    try {
        const int index = IndexOfPropName(element, mJmenoProperty);
        krok = 1;
        if (index < 0)
            return QStringLiteral("*");
        jmenoPrvku = element->GetName();
        krok = 2;
        const QString text = GetPropValueByIndex(element, index);
        krok = 3;
        if (mDoubleWidth == -1)
            return text;
        const double value = StrToFloatOrZero(text);
        krok = 4;
        // "%*.*f" with a negative precision writes six decimals.
        return FormatFloatFixed(mDoubleWidth, mDoublePrec < 0 ? 6 : mDoublePrec, value);
    } catch (const std::exception &) {
        platform::ui::interaction().message(QStringLiteral("Chyba ### v %1 jmp.pr.\"%2\". Číslo chyby:%3 v prvku %4")
                                                .arg(objectName(), mJmenoProperty)
                                                .arg(krok)
                                                .arg(jmenoPrvku));
        return QStringLiteral("###");
    }
}

void TStringGridMujJednoPole::SetStringProperty(const QString &value)
{
    if (TObecnyLesniPrvek *element = Prvek())
        SetPropValueByName(element, mJmenoProperty, value);
}

int TStringGridMujJednoPole::Okraj() const
{
    // Without a frame a height of 20 gives a row of 19; with a frame it gives 16.
    return frameShape() == QFrame::NoFrame ? 1 : 4;
}

void TStringGridMujJednoPole::SetMheight(int value)
{
    resize(width(), value);
    SetDefaultRowHeight(value - Okraj());
}

void TStringGridMujJednoPole::SetMwidth(int value)
{
    resize(value, height());
    SetColWidths(0, value - Okraj());
}

void TStringGridMujJednoPole::SetPouzeCteni(bool value)
{
    // Without an element the field becomes read-only whatever was asked for. Binding one later
    // does not lift this, so SetPouzeCteni has to be called again after SetPrvek.
    if (!Prvek()) {
        SetEditing(false);
        NactiHodnotu();
        mPouzeCteni = true;
        return;
    }
    mPouzeCteni = value;
    if (value) {
        SetEditing(false);
        // Always-show is dropped here and not restored by the other branch; a caller that wants it
        // back sets it again.
        SetAlwaysShowEditor(false);
    } else {
        SetEditing(true);
        // Loading replaces any text not yet stored and clears mZmeneno.
        NactiHodnotu();
    }
}

void TStringGridMujJednoPole::UlozHodnotu()
{
    SetStringProperty(Cells(0, 0));
}

void TStringGridMujJednoPole::NactiHodnotu()
{
    mZmeneno = false;
    // SetCells bypasses SetEditText, so a load is not taken for hand entry. The base also copies
    // the text into an open editor.
    SetCells(0, 0, StringProperty());
}

void TStringGridMujJednoPole::ObnovJeLiViditelne()
{
    if (!isVisible())
        return;
    NactiHodnotu();
    viewport()->update();
}

void TStringGridMujJednoPole::PrepniBarvu()
{
    TObecnyLesniPrvek *element = Prvek();
    if (!element)
        return;
    PrepniBarvuZadani(element, mJmenoProperty);
    NactiHodnotu();
    // Must come after NactiHodnotu, which clears the flag; otherwise leaving the field would not
    // run its exit actions.
    mZmeneno = true;
    if (isVisible())
        viewport()->update();
}

// ------------------------------------------------------------------ hooks

void TStringGridMujJednoPole::SetEditText(int col, int row, const QString &text)
{
    // A refused text changes nothing, so it is no hand entry either.
    if (TextOdmitnut(text, int(TrimText(text).size()), mPocetZnaku, mTypPolozky, mDesMista)) {
        // The cell keeps its old text, and the base then puts that text back into the editor.
        PipniVarovne();
        return;
    }
    // Compared before the base stores the text, because afterwards the two would be equal.
    if (text != Cells(col, row))
        OznacRucniZadani(Prvek(), mJmenoProperty);
    mZmeneno = true;
    TStringGrid::SetEditText(col, row, text);
}

void TStringGridMujJednoPole::KeyDown(int &key, Qt::KeyboardModifiers)
{
    // The cell is reloaded while the key is left as it is, so the base goes on to copy the cell's
    // text into the open editor.
    if (key == Qt::Key_Escape)
        SetCells(0, 0, StringProperty());
}

void TStringGridMujJednoPole::KeyPress(QChar &key)
{
    TObecnyLesniPrvek *element = Prvek();
    if (!element) {
        // A null character tells the base that the key is used up, so nothing can be typed without
        // an element.
        key = QChar();
        return;
    }
    const QLineEdit *editor = InplaceEditor();
    const int length = int(TrimText(EditorMode() ? editor->text() : Cells(0, 0)).size());
    const int selected = EditorMode() ? int(editor->selectedText().size()) : 0;
    const bool number = mTypPolozky == TypCelaCisla || mTypPolozky == TypDesetinnehoCisla;
    // Backspace, Enter, Escape and "$" sort below "0", so they pass even when the length is used
    // up. For numbers everything above "9" is refused here; signs and separators below "0" are
    // left to the check in SetEditText.
    if ((key >= u'0' && DelkaVycerpana(length, selected, mPocetZnaku)) || (number && key > u'9')) {
        key = QChar();
        return;
    }
    if (key == u'$') {
        PrepniBarvuZadani(element, mJmenoProperty);
        mZmeneno = true;
        // The colour key carries on as Enter, so it also stores the cell and moves the focus.
        key = u'\r';
    }
    if (key != u'\r')
        return;
    key = QChar();
    PotvrzeniPole();
}

void TStringGridMujJednoPole::PotvrzeniPole()
{
    StartStopek();
    // Stored before the lookups and actions, so that they find the new value in the property.
    UlozHodnotu();
    const QString klic = objectName();
    QString cil = NajdiSkok(klic, 0);
    PostKomplici(QString());
    bool obnovObrazovku = false;
    if (ProvedAkcePoEntruIhned(klic, obnovObrazovku)) {
        if (obnovObrazovku)
            ObnovFormular(this);
        PostKomplici(QStringLiteral("refresh"));
    }
    // The second lookup runs after the entry actions, and only if the first found no target.
    if (cil.isEmpty())
        cil = NajdiSkok(klic, 1);
    // This name means no target. It is cleared only after both lookups because, being non-empty,
    // it also keeps the second one from running.
    if (cil == PohybKurzoruNil)
        cil.clear();
    QWidget *formular = window();
    {
        // The focus leaves without this grid's exit rules: Enter ran them.
        mExitPravidla = false;
        // The guard turns the exit rules back on even if NastavFokus throws. DoExit still stores
        // the value of an editable field; only the exit actions are skipped.
        const auto restore = qScopeGuard([this] { mExitPravidla = true; });
        NastavFokus(formular, cil, false);
    }
    const QWidget *aktivni = formular->focusWidget();
    // In an editable combo box the focus may sit on the inner line edit, so the parent is tested
    // as well. Pending messages are processed before the focus is set a second time.
    if (aktivni && (qobject_cast<const QComboBox *>(aktivni) || qobject_cast<const QComboBox *>(aktivni->parentWidget()))) {
        NechProbehnoutZpravy();
        NastavFokus(formular, cil, true);
    }
}

void TStringGridMujJednoPole::PostKomplici(const QString &text)
{
    mPrvekProZpravy->PostTextMessage(KodZpravyKomplici, text, mPrvekProZpravy.get());
}

void TStringGridMujJednoPole::DoExit()
{
    TStringGrid::DoExit();
    NastavPosledniOpustenePole(objectName());
    if (!mPouzeCteni)
        UlozHodnotu();
    // The flag is cleared before the actions run, so leaving again from within them does not
    // repeat them. With the rules switched off it stays set.
    if (mZmeneno && mExitPravidla) {
        mZmeneno = false;
        if (ProvedAkcePoExitu(objectName()))
            ObnovFormular(this);
    }
}

// ---------------------------------------------------------------- drawing

void TStringGridMujJednoPole::DrawCell(Canvas &canvas, int col, int row, const QRect &rect)
{
    const int x1 = rect.left();
    // The right and bottom edges are exclusive: left 0 and width 80 give 80, where QRect::right()
    // would give 79.
    const int x2 = rect.left() + rect.width();
    const int y1 = rect.top();
    const int y2 = rect.top() + rect.height();
    TObecnyLesniPrvek *element = Prvek();
    const bool active = element && IsActiveControl();
    canvas.setBrushColor(!element ? clInfoBk : active ? clNavy : BarvaProperty(element, mJmenoProperty));
    canvas.fillRect(x1, y1, x2, y2);
    Font font = GridFont();
    if (active)
        font.color = clYellow;
    canvas.setFont(font);
    canvas.setBrushStyle(platform::canvas::BrushStyle::Clear);
    // A bound field paints the property itself, not the cell's copy, so a repaint shows a new
    // value even before NactiHodnotu.
    const QString text = element ? StringProperty() : Cells(col, row);
    platform::canvas::VypisTextZmensenymFontem(canvas, x1 + 1, x2 - 1, y1, y2, text, mPoziceTisku);
    if (const qint32 mark = element ? ZnackaProperty(element, mJmenoProperty) : 0; mark > 0)
        KresliZnacku(canvas, rect, mark);
}
