/*
 * Shows the elements of a forest set as grid rows and carries typed text back into their
 * properties. The links live in the grid's object slots: Objects(0, row) holds the element of a
 * data row and Objects(col, 0) the descriptor of a column, so nearly every method first resolves
 * those two and then reads or writes by property index. The header must therefore be laid out
 * before the rows are filled. Typed text stays in the cells until Enter, a cell change or loss of
 * focus stores it. Follow-up actions are partly run at once and partly posted to the companion
 * element, which runs them later and refreshes the window.
 */
#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/kursor/EKursor.h"
#include "forest/ui/kursor/Stopky.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazBunka.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/U_ZobrazText.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QLineEdit>
#include <QScopeGuard>

using platform::canvas::Canvas;
using platform::canvas::Font;
using platform::canvas::FontStyle;

namespace {

/// The tallest a row grows to fit its text.
constexpr int NejvyssiRadek = 1000;

/// The element as a T; nil when it is none or of another class.
template <class T> T *JakoTrida(TElement *element)
{
    // The class is checked before the cast, because an object slot holds a plain TElement and row
    // 0 carries other classes than the data rows.
    return element && element->InheritsFrom(T::StaticClass()) ? static_cast<T *>(element) : nullptr;
}

} // namespace

// --------------------------------------------------------------- companion

NEXOR_IMPLEMENT_CLASS(TStringGridMujElement, TOwnerElement, "U_Zobraz")

void TStringGridMujElement::DeclareProperties(TPropertyBuilder<TStringGridMujElement> &) {}

void TStringGridMujElement::HandleMessage(TNexorMessage &message, bool &handled)
{
    // Any other message code or message class goes on to the base class unchanged, and only then
    // does the base decide about `handled`.
    if (message.Message() != KodZpravyKomplici || !message.InheritsFrom(TNexorTextMessage::StaticClass())) {
        TOwnerElement::HandleMessage(message, handled);
        return;
    }
    handled = true;
    const QString &text = static_cast<TNexorTextMessage &>(message).Text();
    // The text is split at the first comma only: "PoExitu,Grid#Vyska" gives the moment "PoExitu"
    // and the key "Grid#Vyska". Without a comma the whole text is the moment and the key is empty.
    const qsizetype carka = text.indexOf(u',');
    const QString chvile = carka < 0 ? text : text.left(carka);
    const QString klic = carka < 0 ? QString() : text.mid(carka + 1);
    const bool exit = chvile == u"PoExitu" || chvile == u"PoEntruIExitu";
    const bool enter = chvile == u"PoEntru" || chvile == u"PoEntruIExitu";
    // Both flags are written anew for each message, so they describe the last one only. Exit
    // actions run before entry actions, and one refresh serves both.
    mProbehlExit = exit && ProvedAkcePoExitu(klic);
    mProbehlEnter = enter && ProvedAkcePoEntru(klic);
    if ((mProbehlExit || mProbehlEnter) && mGrid)
        ObnovFormular(mGrid);
}

// -------------------------------------------------------------------- grid

TStringGridMuj::TStringGridMuj(QWidget *owner)
    : TStringGrid(owner)
    , mPrvekProZpravy(std::make_unique<TStringGridMujElement>(this))
    , mTitleFont(QStringLiteral("Small Fonts"), 7)
    , mTitleColor(clBtnFace)
{
    SetGridFont(Font(QStringLiteral("Arial CE"), 10, FontStyle::Bold));
    SetFixedRows(1);
    SetRowCount(1);
}

// Defined here rather than in the header, because the unique_ptr members need the complete
// descriptor class to delete it and the header only declares that class.
TStringGridMuj::~TStringGridMuj() = default;

TLesniMnozina *TStringGridMuj::ObLesMN() const
{
    // The cast needs no class check: SetObLesMN is the one place that fills the handle, and it
    // takes a TLesniMnozina.
    return static_cast<TLesniMnozina *>(mObLesMN.Get());
}

void TStringGridMuj::SetObLesMN(TLesniMnozina *set)
{
    mObLesMN = set;
}

TVlastnostiSloupcuMN *TStringGridMuj::VlastnostiSloupcu() const
{
    return static_cast<TVlastnostiSloupcuMN *>(mVlastnostiSloupcu.Get());
}

void TStringGridMuj::SetVlastnostiSloupcu(TVlastnostiSloupcuMN *columns)
{
    // Descriptors the grid made itself are freed as soon as others, or nil, take their place.
    // Setting the same ones again must not free them, since the handle would then refer to a
    // deleted object.
    if (columns != mVlastniSloupce.get())
        mVlastniSloupce.reset();
    mVlastnostiSloupcu = columns;
}

TObecnyLesniPrvek *TStringGridMuj::PrvekRadku(int row) const
{
    // Row 0 is excluded because Objects(0, 0) is the descriptor of the first column, not an
    // element.
    return row >= 1 ? JakoTrida<TObecnyLesniPrvek>(Objects(0, row)) : nullptr;
}

TVlastnostiSloupcu *TStringGridMuj::SloupecSloupce(int col) const
{
    return JakoTrida<TVlastnostiSloupcu>(Objects(col, 0));
}

QString TStringGridMuj::KlicBunky(int col) const
{
    return objectName() + u'#' + PropertaSloupce(SloupecSloupce(col));
}

QString TStringGridMuj::HodnotaBunky(int col, int row) const
{
    // Reads the element, not the cell. Comparing the result with Cells tells whether the cell
    // holds text that has not been stored yet.
    return GetPropValueByIndex(PrvekRadku(row), IndexProperty(SloupecSloupce(col)));
}

// ------------------------------------------------------------------ looks

void TStringGridMuj::NastavStylPrehled()
{
    SetDefaultRowHeight(18);
    // Only remembered here; the header row gets this height at the next ZobrazPrvky.
    mPrvniRadaHeigth = 45;
    setFrameShape(QFrame::Box);
    SetEditing(false);
    SetAlwaysShowEditor(false);
    mZpusobZvyrazneni = 0;
    mTitleColor = clBtnFace;
    mTitleFont = Font(QStringLiteral("MS Sans Serif"), 8, FontStyle::Bold, 0x00800000);
}

void TStringGridMuj::NastavStylEditace()
{
    SetDefaultRowHeight(18);
    mPrvniRadaHeigth = 12;
    setFrameShape(QFrame::Box);
    SetEditing(true);
    SetAlwaysShowEditor(true);
    mZpusobZvyrazneni = 0;
    mTitleColor = clBtnFace;
    mTitleFont = Font(QStringLiteral("Small Fonts"), 7);
}

// ---------------------------------------------------------------- columns

void TStringGridMuj::UpravSloupce() {}

void TStringGridMuj::VytvorSloupce()
{
    // Existing descriptors end the method before NastavSloupce, so whoever supplies descriptors
    // through SetVlastnostiSloupcu has to call NastavSloupce as well.
    if (VlastnostiSloupcu())
        return;
    TLesniMnozina *set = ObLesMN();
    if (!set || !set->TridaPrvku())
        return;
    mVlastniSloupce.reset(TVlastnostiSloupcuMN::CreateDleTridy(*set->TridaPrvku()));
    mVlastnostiSloupcu = mVlastniSloupce.get();
    // The adjustment has to come first: NastavSloupce copies titles, widths and visibility into
    // the grid, and later changes to the descriptors would not show.
    UpravSloupce();
    NastavSloupce();
}

void TStringGridMuj::NastavSloupce()
{
    NastavSloupceVMeritku(1, 1);
}

void TStringGridMuj::NastavSloupceVMeritku(int a, int b)
{
    TVlastnostiSloupcuMN *columns = VlastnostiSloupcu();
    if (!columns)
        return;
    // Must precede the two queries below it: the count becomes the number of grid columns and
    // Poradi is used directly as the column position.
    columns->PreciselujViditelne();
    SetColCount(columns->PocetViditelnych());
    for (auto *column : PrvkyMnoziny<TVlastnostiSloupcu>(columns)) {
        if (!JeViditelny(column))
            continue;
        const int position = Poradi(column);
        SetCells(position, 0, NadpisSloupce(column));
        // Multiplying as double keeps the fraction until the rounding, which takes halves to the
        // even number: width 25 with a = 2 and b = 1 gives 12.5 and so 12, width 27 gives 13.5 and
        // so 14. `a` must not be zero.
        SetColWidths(position, platform::text::roundHalfEvenToInt32(double(b) * SirkaSloupce(column) / a));
        SetObjects(position, 0, column);
    }
}

// ------------------------------------------------------------------- rows

void TStringGridMuj::ZobrazPrvky()
{
    TLesniMnozina *set = ObLesMN();
    if (!set) {
        SetRowCount(1);
        return;
    }
    QList<TObecnyLesniPrvek *> elements;
    for (TObecnyLesniPrvek *element : PrvkyMnoziny<TObecnyLesniPrvek>(set)) {
        // Elements of another class than the set's get no row, so a row number cannot be taken for
        // a position in the set; use PrvekRadku instead.
        if (!set->TridaPrvku() || element->InheritsFrom(*set->TridaPrvku()))
            elements.append(element);
    }
    SetRowCount(int(elements.size()) + 1);
    // A row is painted from its element (colours, marks, none when it was
    // freed): a row of another element is painted again even where its
    // texts stay.
    bool jinePrvky = false;
    for (int k = 0; k < elements.size(); ++k)
        if (Objects(0, k + 1) != elements.at(k)) {
            SetObjects(0, k + 1, elements.at(k));
            jinePrvky = true;
        }
    if (jinePrvky)
        viewport()->update();
    if (mPrvniRadaHeigth != -1)
        SetRowHeights(0, mPrvniRadaHeigth);
    // The property indexes are looked up once per column here instead of once per cell in the
    // loop.
    const QList<int> indexes = IndexyVlastnosti();
    for (int row = 1; row < RowCount(); ++row) {
        TObecnyLesniPrvek *element = elements.at(row - 1);
        bool changed = false;
        for (int col = 0; col < indexes.size(); ++col) {
            const QString text = GetPropValueByIndex(element, indexes.at(col));
            if (Cells(col, row) != text) {
                SetCells(col, row, text);
                changed = true;
            }
        }
        // PrizpusobVysku can only enlarge a row, so a row whose text changed goes back to the
        // default height first; otherwise it would stay tall after its text became shorter.
        if (changed && mPrizpusobitVyskuRadku)
            SetRowHeights(row, DefaultRowHeight());
    }
    // Comes after the object slots are filled, because the current element's row is found by
    // searching them. Without a current element the result is 0, the header row.
    SetLRow(RadekAktualnihoPrvku());
    mDrzetRow = true;
    // Runs last because delivered messages may free the set; nothing after this point uses it or
    // the element list.
    NechProbehnoutZpravy();
}

void TStringGridMuj::ObnovVse()
{
    TLesniMnozina *set = ObLesMN();
    if (!set) {
        SetRowCount(1);
        return;
    }
    // The records must exist before the rows are painted, since DrawCell asks for a colour and a
    // mark by property name.
    for (TObecnyLesniPrvek *element : PrvkyMnoziny<TObecnyLesniPrvek>(set))
        ZajistiVlastnosti(element);
    ZobrazPrvky();
    NechProbehnoutZpravy();
}

void TStringGridMuj::ObnovJeLiViditelna()
{
    // A hidden grid keeps its old rows, so it needs a refresh when it is shown again.
    if (!isVisible())
        return;
    ObnovVse();
    viewport()->update();
}

void TStringGridMuj::UlozBunkyDoPrvku()
{
    if (!ObLesMN())
        return;
    // All data cells are written, not just the edited one. The cells must therefore be up to date
    // when this is called: an older text in another cell would overwrite a property changed
    // elsewhere since the last ZobrazPrvky.
    const QList<int> indexes = IndexyVlastnosti();
    for (int row = 1; row < RowCount(); ++row) {
        TObecnyLesniPrvek *element = PrvekRadku(row);
        for (int col = 0; element && col < indexes.size(); ++col) {
            // A column without a descriptor has index -1 and no property to receive its text.
            if (indexes.at(col) >= 0)
                SetPropValueByIndex(element, indexes.at(col), Cells(col, row));
        }
    }
}

QList<int> TStringGridMuj::IndexyVlastnosti() const
{
    QList<int> indexes;
    for (int col = 0; col < ColCount(); ++col)
        indexes.append(IndexProperty(SloupecSloupce(col)));
    return indexes;
}

void TStringGridMuj::PridejRadek()
{
    TLesniMnozina *set = ObLesMN();
    if (!set)
        return;
    // The count is taken before the element is added, so in a set of three the new one is named
    // "3".
    set->SetNovyPrvekVzdy(QString::number(set->PocetPrvku()));
    ZobrazPrvky();
    SetRow(RowCount() - 1);
}

void TStringGridMuj::DuplikujRadek()
{
    TLesniMnozina *set = ObLesMN();
    TObecnyLesniPrvek *element = PrvekRadku(Row());
    if (!set || !element)
        return;
    TObecnyLesniPrvek *copy = element->KopieJakoNovy();
    set->SetNextElement(copy);
    // A copy the set did not take has no owner and is deleted here; one it did take must be left
    // to the set.
    if (!set->ObsahujePrvek(copy))
        delete copy;
    ZobrazPrvky();
    SetRow(RowCount() - 1);
}

void TStringGridMuj::SmazRadek()
{
    TLesniMnozina *set = ObLesMN();
    TObecnyLesniPrvek *element = PrvekRadku(Row());
    if (!set || RowCount() < 2 || !element)
        return;
    // Remembered beforehand because ZobrazPrvky moves the current row. Deleting the last row, 4 of
    // 5 rows in all, leaves RowCount at 4 and selects row 3; deleting the only element selects the
    // header row 0.
    const int row = Row();
    set->FreeElement(element);
    ZobrazPrvky();
    SetRow(std::min(row, RowCount() - 1));
}

int TStringGridMuj::NajdiSloupec(const QString &property) const
{
    for (int col = 0; col < ColCount(); ++col) {
        if (PropertaSloupce(SloupecSloupce(col)).compare(property, Qt::CaseInsensitive) == 0)
            return col;
    }
    return -1;
}

int TStringGridMuj::RadekAktualnihoPrvku() const
{
    TLesniMnozina *set = ObLesMN();
    TElement *current = set ? set->AktualniPrvek() : nullptr;
    for (int row = RowCount() - 1; current && row >= 1; --row) {
        if (Objects(0, row) == current)
            return row;
    }
    return 0;
}

int TStringGridMuj::SirkaSloupcu(int n) const
{
    // Widths 40 and 60 with n = 2 give 1 + 41 + 61 = 103. n must not exceed the column count.
    int width = 1;
    for (int col = 0; col < n; ++col)
        width += ColWidths(col) + 1;
    return width;
}

int TStringGridMuj::VyskaRadku(int n) const
{
    int height = 1;
    for (int row = 0; row < n; ++row)
        height += RowHeights(row) + 1;
    return height;
}

void TStringGridMuj::SetLRow(int row)
{
    // The flag tells SelectCell that the program, not the user, moves the row. The guard restores
    // it even when SetRow throws; otherwise exit actions would stay switched off.
    mUzivatelskyPohyb = false;
    const auto restore = qScopeGuard([this] { mUzivatelskyPohyb = true; });
    SetRow(row);
}

// ----------------------------------------------------------- set switches

bool TStringGridMuj::PouzeCteni() const
{
    const TLesniMnozina *set = ObLesMN();
    return !set || set->PouzeCteni();
}

void TStringGridMuj::SetPouzeCteni(bool value)
{
    // Without a set there is nothing to edit, so the editor goes off whichever value was asked
    // for.
    if (!ObLesMN()) {
        SetEditing(false);
        SetAlwaysShowEditor(false);
        return;
    }
    // The step number goes into the error message: 10 to 14 belong to switching to read-only, 20
    // and above to switching to writable.
    int krok = 10;
    try {
        // Posted messages may free the set: it is looked up again after them.
        if (value) {
            ObLesMN()->SetPouzeCteni(true);
            krok = 11;
            NechProbehnoutZpravy();
            krok = 12;
            SetEditing(false);
            krok = 13;
            if (Col() > 1) {
                SetCol(Col() - 1);
                krok = 14;
                viewport()->update();
            }
            return;
        }
        krok = 20;
        NechProbehnoutZpravy();
        krok = 21;
        if (TLesniMnozina *set = ObLesMN())
            set->SetPouzeCteni(false);
        krok = 22;
        NechProbehnoutZpravy();
        krok = 23;
        if (TLesniMnozina *set = ObLesMN())
            SetEditing(!set->PouzeCteni());
        krok = 31;
    } catch (const std::exception &) {
        // The failure ends here as a message to the user; the caller is not told, and must ask
        // PouzeCteni for the state reached.
        platform::ui::interaction().message(QStringLiteral("Pozor v TStringGridMuj.SetPouzeCteni  %1").arg(krok));
    }
}

bool TStringGridMuj::KontrolovatSdileni() const
{
    const TLesniMnozina *set = ObLesMN();
    return set && set->KontrolovatSdileni();
}

void TStringGridMuj::SetKontrolovatSdileni(bool value)
{
    if (TLesniMnozina *set = ObLesMN())
        set->SetKontrolovatSdileni(value);
}

// ------------------------------------------------------------------ hooks

bool TStringGridMuj::SelectCell(int, int)
{
    int krok = 0;
    try {
        // Row and Col still name the cell being left; the target cell is not needed.
        TObecnyLesniPrvek *element = HasCurrentCell() ? PrvekRadku(Row()) : nullptr;
        krok = 1;
        const bool changed = element && SloupecSloupce(Col()) && Cells(Col(), Row()) != HodnotaBunky(Col(), Row());
        krok = 2;
        if (changed || (element && mZmenaPsanim)) {
            // Cleared before the actions so that one Enter leads to one run. A move made by the
            // program clears it too, and the exit actions of that entry are then dropped.
            mZmenaPsanim = false;
            if (mUzivatelskyPohyb) {
                krok = 3;
                // After Enter the cells are stored already; what is left
                // are the exit actions of the typed cell.
                if (changed && !PouzeCteni())
                    UlozBunkyDoPrvku();
                krok = 4;
                ProvedAkcePoExitu(KlicBunky(Col()));
            }
        }
    } catch (const std::exception &e) {
        platform::ui::interaction().message(
            QStringLiteral(" V SelectCell %1 je chyba číslo %2 hláška:%3 colcount=%4 rowcount=%5 col=%6 row=%7 index=%8")
                .arg(objectName())
                .arg(krok)
                .arg(QString::fromUtf8(e.what()))
                .arg(ColCount())
                .arg(RowCount())
                .arg(Col())
                .arg(Row())
                .arg(IndexProperty(SloupecSloupce(Col()))));
    }
    // The move is allowed even after a failure, so the user is never locked in a cell.
    return true;
}

void TStringGridMuj::SetEditText(int col, int row, const QString &text)
{
    TObecnyLesniPrvek *element = PrvekRadku(row);
    TVlastnostiSloupcu *column = SloupecSloupce(col);
    // A refused text changes nothing, so it is no hand entry either.
    if (TextOdmitnut(text, int(text.size()), PocetZnaku(column), TypPolozky(column), DesMista(column))) {
        // Returning before the base call keeps the former text in the cell.
        PipniVarovne();
        return;
    }
    // Compared before the base call, which hands over the new text; afterwards the difference
    // would be gone.
    if (text != Cells(col, row))
        OznacRucniZadani(element, PropertaSloupce(column));
    TStringGrid::SetEditText(col, row, text);
}

void TStringGridMuj::KeyDown(int &, Qt::KeyboardModifiers)
{
    // Set by any key or mouse press; the grid never clears it itself, that is left to callers of
    // SetVybiraloSe.
    mVybiraloSe = true;
}

void TStringGridMuj::KeyPress(QChar &key)
{
    TVlastnostiSloupcu *column = SloupecSloupce(Col());
    // Outside editor mode the pointer is not used: the length then comes from the cell's text and
    // nothing counts as selected.
    const QLineEdit *editor = InplaceEditor();
    const int length = EditorMode() ? int(editor->text().size()) : int(Cells(Col(), Row()).size());
    const int selected = EditorMode() ? int(editor->selectedText().size()) : 0;
    // Only characters from "0" upwards are stopped by the length. Control keys such as Enter and
    // Backspace, and also "-", "," and "$", have lower codes and pass; SetEditText still checks
    // the whole text.
    if (key >= u'0' && DelkaVycerpana(length, selected, PocetZnaku(column))) {
        key = QChar();
        return;
    }
    // "$" never reaches the cell as text: it goes on as Enter, so it also stores and confirms the
    // cell.
    if (key == u'$') {
        PrepniBarvuZadani(PrvekRadku(Row()), PropertaSloupce(column));
        key = u'\r';
    }
    if (key != u'\r')
        return;
    key = QChar();
    PotvrzeniBunky();
}

void TStringGridMuj::PotvrzeniBunky()
{
    StartStopek();
    if (!HasCurrentCell())
        return;
    // Has to be noted before the store below, after which cell and property no longer differ and
    // SelectCell could not tell that something was typed.
    if (Cells(Col(), Row()) != HodnotaBunky(Col(), Row()))
        mZmenaPsanim = true;
    UlozBunkyDoPrvku();
    if (TLesniMnozina *set = ObLesMN())
        set->SetAktualniPrvek(PrvekRadku(Row()));
    const QString klic = KlicBunky(Col());
    QString cil = NajdiSkok(klic, 0);
    // Only queued here, so these actions run after the immediate ones below.
    PostKomplici(QStringLiteral("PoEntruIExitu,") + klic);
    bool obnovObrazovku = false;
    // The immediate actions may have changed properties, so the rows are read again from the
    // elements.
    if (ProvedAkcePoEntruIhned(klic, obnovObrazovku))
        ObnovVse();
    if (cil.isEmpty())
        cil = NajdiSkok(klic, 1);
    // This target means the next column of the same row: with four columns, column 2 leads to the
    // key of column 3, while column 3 has no successor and gives an empty target.
    if (cil == PohybKurzoruNil)
        cil = Col() + 1 < ColCount() ? KlicBunky(Col() + 1) : QString();
    NastavFokus(window(), cil, true);
}

void TStringGridMuj::PostKomplici(const QString &text)
{
    mPrvekProZpravy->PostTextMessage(KodZpravyKomplici, text, mPrvekProZpravy.get());
}

void TStringGridMuj::DoExit()
{
    TStringGrid::DoExit();
    const QString klic = KlicBunky(Col());
    NastavPosledniOpustenePole(klic);
    TLesniMnozina *set = ObLesMN();
    if (!set)
        return;
    // On the header row there is no element, and the set keeps its current one.
    if (TObecnyLesniPrvek *element = PrvekRadku(Row()))
        set->SetAktualniPrvek(element);
    if (!PouzeCteni())
        UlozBunkyDoPrvku();
    // Two messages, so that rules can be tied to the cell ("Grid#Vyska") or to the grid as a whole
    // ("Grid").
    PostKomplici(QStringLiteral("PoExitu,") + klic);
    PostKomplici(QStringLiteral("PoExitu,") + objectName());
}

void TStringGridMuj::MouseDown()
{
    mVybiraloSe = true;
}

void TStringGridMuj::MouseMove()
{
    if (!mDrzetRow)
        return;
    // Cleared at once so that only the first mouse move after a refresh scrolls; later moves leave
    // the user's own scrolling alone.
    mDrzetRow = false;
    ScrollToRow(Row());
}

// ---------------------------------------------------------------- drawing

void TStringGridMuj::DrawCell(Canvas &canvas, int col, int row, const QRect &rect)
{
    const int x1 = rect.left();
    // Left plus width is one past the last pixel, whereas QRect::right() would give one less: left
    // 10 and width 50 make 60, not 59.
    const int x2 = rect.left() + rect.width();
    const int y1 = rect.top();
    const int y2 = rect.top() + rect.height();
    if (row == 0) {
        canvas.setBrushColor(mTitleColor);
        canvas.fillRect(x1, y1, x2, y2);
        canvas.setFont(mTitleFont);
        canvas.setBrushStyle(platform::canvas::BrushStyle::Clear);
        platform::canvas::VypisTextZmensenymFontem(canvas, x1, x2, y1, y2, Cells(col, 0), uprostred);
        return;
    }
    TObecnyLesniPrvek *element = PrvekRadku(row);
    TVlastnostiSloupcu *column = SloupecSloupce(col);
    // A row without an element is filled plain, and any text still in its cells is not drawn.
    if (!element || !column) {
        canvas.setBrushColor(cl3DLight);
        canvas.fillRect(x1, y1, x2, y2);
        return;
    }
    const QString property = PropertaSloupce(column);
    const bool highlighted = mZpusobZvyrazneni == 1 && col == Col() && row == Row() && IsActiveControl();
    // The order of painting matters: background, then mark, then text, each over the one before.
    // The highlight replaces the element's own colour but not its mark.
    canvas.setBrushColor(highlighted ? clNavy : BarvaProperty(element, property));
    canvas.fillRect(x1, y1, x2, y2);
    if (const qint32 mark = ZnackaProperty(element, property); mark > 0)
        KresliZnacku(canvas, rect, mark);
    Font font = GridFont();
    if (highlighted)
        font.color = clYellow;
    canvas.setFont(font);
    canvas.setBrushStyle(platform::canvas::BrushStyle::Clear);
    const QString text = Cells(col, row);
    // A height changed here takes effect in later paints; this one still draws within the
    // rectangle it was given.
    if (mPrizpusobitVyskuRadku)
        PrizpusobVysku(row, rect, text, Zarovnani(column));
    platform::canvas::VypisTextZmensenymFontem(canvas, x1, x2, y1, y2, text, Zarovnani(column));
}

void TStringGridMuj::PrizpusobVysku(int row, const QRect &rect, const QString &text, int alignment)
{
    Canvas &measure = Measure();
    measure.setFont(GridFont());
    const int x1 = rect.left();
    const int x2 = rect.left() + rect.width();
    // Starts from the present height, so the cells of a row can only raise it in turn and the
    // tallest decides. From 18, a text needing 23 pixels is tried at 20 and 22 and fits at 24.
    int height = RowHeights(row);
    while (height < NejvyssiRadek
           && !platform::canvas::VypisTextZmensenymFontem(measure, x1, x2, rect.top(), rect.top() + height, text,
                                                          alignment))
        height += 2;
    // Written only when it grew, so painting a row that already fits changes nothing.
    if (height != RowHeights(row))
        SetRowHeights(row, height);
}
