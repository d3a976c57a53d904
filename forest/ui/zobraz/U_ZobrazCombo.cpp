/*
 * Fills drop-down lists from code-list tables or element sets and writes the chosen value to a
 * field, a grid cell or a table row. TComboBoxMuj holds the common path: the conversion mode is
 * set, the items are loaded, DropDown preselects the item for GetHledanyStr, and a user's choice
 * runs Change, where UkladanaHodnota turns the item into the stored value. In the other-column
 * modes a second list runs parallel to the items, index for index. The derived combos differ in
 * where they read and store the value; TComboBoxMujName instead picks the current element of a
 * set.
 */
#include "forest/ui/zobraz/U_ZobrazCombo.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/obec/PrvekNaTrideni.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/kursor/EKursor.h"
#include "forest/ui/kursor/Stopky.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazBunka.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "framework/elements/E_Class.h"
#include "platform/data/ReadOnlyTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>

#include <memory>

namespace {

bool DleJinehoSloupce(quint8 mode)
{
    return mode == PrevodJinySloupec || mode == PrevodJinySloupecCislo;
}

/// A code-list table named as the settings name it: Paradox by default.
std::unique_ptr<platform::data::Table> OtevriCiselnik(const QString &tabulka)
{
    const QString soubor = QFileInfo(tabulka).suffix().isEmpty() ? tabulka + QStringLiteral(".DB") : tabulka;
    return platform::data::openParadoxReadOnly(CestaVyhledavani(soubor),
                                               QStringLiteral("číselník se jen čte"));
}

/// The code of an item "code - description".
QString KodPolozky(const QString &polozka)
{
    return TextPredZnakem(polozka, u'-').trimmed();
}

/// The sort key of an item by SeradPolozky's mode.
QString KlicTrideni(int mode, const QString &polozka)
{
    // Mode 0 sorts by the code, passed through DoplnZleva because a plain text order would put
    // "10" before "5"; mode 1 sorts by the description, any other mode by the whole item.
    switch (mode) {
    case 0:
        return DoplnZleva(BezMezer(TextPredZnakem(polozka, u'-')), 10, u'-');
    case 1:
        return TextZaZnakem(polozka, u'-');
    default:
        return polozka;
    }
}

} // namespace

// ------------------------------------------------------------ TComboBoxMuj

TComboBoxMuj::TComboBoxMuj(QWidget *owner) : QComboBox(owner)
{
    // Qt emits activated only for a user's choice, so the setCurrentIndex calls in loading and
    // DropDown do not run Change.
    connect(this, &QComboBox::activated, this, [this] { ZachytChybu([this] { Change(); }); });
}

TComboBoxMuj::~TComboBoxMuj() = default;

void TComboBoxMuj::NastavZpPrevodu(quint8 mode)
{
    mZpPrevodu = mode;
    // An other-column mode must be set before the items are loaded: emplace starts an empty list
    // each time, so a later call would drop the stored values already read.
    if (DleJinehoSloupce(mode))
        mJinySloupec.emplace();
}

const QStringList *TComboBoxMuj::JinySloupec() const
{
    return mJinySloupec ? &*mJinySloupec : nullptr;
}

void TComboBoxMuj::NactiZTabulky(const QString &tabulka, const QString &sloupec)
{
    if (DleJinehoSloupce(mZpPrevodu))
        platform::ui::interaction().message(
            QStringLiteral("V číselníku \"%1\" je ZpPrevodu=dleJinehoSloupce. Nelze použít NactiZTabulky.")
                .arg(objectName()));
    // The table and the column are looked up before clear(), so an exception from either leaves
    // the old items in place.
    const std::unique_ptr<platform::data::Table> table = OtevriCiselnik(tabulka);
    const int field = table->field(sloupec);
    clear();
    for (table->first(); !table->eof(); table->next())
        addItem(table->asString(field));
    setCurrentIndex(count() > 0 ? 0 : -1);
}

void TComboBoxMuj::NactiZTabulkyIJinySloupec(const QString &tabulka, const QString &sloupec,
                                              const QString &jinySloupec)
{
    if (!DleJinehoSloupce(mZpPrevodu))
        platform::ui::interaction().message(
            QStringLiteral("V číselníku \"%1\" není ZpPrevodu=dleJinehoSloupce. Nelze použít IJinySloupec.")
                .arg(objectName()));
    // The step name reached last is added to the error message: one ending in "A9" means that the
    // item was added and its stored value could not be read.
    QString krok = QStringLiteral("A1");
    try {
        krok = QStringLiteral("A2");
        const std::unique_ptr<platform::data::Table> table = OtevriCiselnik(tabulka);
        krok = tabulka + QStringLiteral("A4");
        const int field = table->field(sloupec);
        krok = QStringLiteral("A5");
        const int otherField = table->field(jinySloupec);
        krok = QStringLiteral("A6");
        clear();
        if (!mJinySloupec)
            throw std::logic_error("no list of the other column");
        mJinySloupec->clear();
        krok = QStringLiteral("A7");
        for (table->first(); !table->eof(); table->next()) {
            krok = QStringLiteral("A8");
            addItem(table->asString(field));
            krok = QStringLiteral("A9");
            // One value is appended per item, which keeps both lists in step; the number mode
            // stores the integer's decimal text.
            mJinySloupec->append(mZpPrevodu == PrevodJinySloupecCislo ? QString::number(table->asInteger(otherField))
                                                                      : table->asString(otherField));
        }
        krok = QStringLiteral("A10");
    } catch (const std::exception &) {
        platform::ui::interaction().message(
            QStringLiteral("Cau pozor chyba NactiZTabulkyIJinySloupec toto číslo potřebuji=") + krok);
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

void TComboBoxMuj::SeradPolozky(int mode, bool vzestupne)
{
    if (count() == 0)
        return;
    const QString vlastnost = QStringLiteral("StrTrid");
    TLesniMnozina set(TPrvekNaTrideni::StaticClass(), QString());
    // An insertion sort: each item is taken off the combo and put into the set at the place of its
    // key. Going from the last index down keeps the lower indexes valid, so i still matches the
    // untouched list of stored values.
    for (int i = count() - 1; i >= 0; --i) {
        auto *prvek = new TPrvekNaTrideni;
        prvek->SetPuvIndex(i);
        prvek->SetPuvStr(itemText(i));
        // With a column of stored values the code is that column's value.
        const bool kodZJinehoSloupce = mode == 0 && mJinySloupec && i < mJinySloupec->size();
        prvek->SetStrTrid(KlicTrideni(mode, kodZJinehoSloupce ? mJinySloupec->at(i) : itemText(i)));
        removeItem(i);
        const int pozice = set.NajdiPoziciRetezce(vlastnost, prvek->StrTrid());
        // A negative position inserts at the front, and a position of 3 inserts at 4. Position 0
        // alone does not tell the side, so the key is compared with that of the first element.
        int kam = pozice + 1;
        if (pozice < 0)
            kam = 0;
        else if (pozice == 0)
            kam = KlicRazeni(prvek->StrTrid()) < KlicRazeni(set.GetElement(0)->GetPropertyAsString(vlastnost)) ? 0 : 1;
        set.InsertElement(kam, prvek);
    }
    const QList<TPrvekNaTrideni *> prvky = PrvkyMnoziny<TPrvekNaTrideni>(set);
    QStringList jine;
    for (qsizetype i = 0; i < prvky.size(); ++i) {
        const TPrvekNaTrideni *prvek = prvky.at(vzestupne ? i : prvky.size() - 1 - i);
        addItem(prvek->PuvStr());
        if (mJinySloupec)
            jine.append(mJinySloupec->value(prvek->PuvIndex()));
    }
    // The stored values move with their items.
    if (mJinySloupec)
        *mJinySloupec = jine;
}

QString TComboBoxMuj::UkladanaHodnota(const QString &bezVyberu) const
{
    switch (mZpPrevodu) {
    case PrevodKodPopis:
        return KodPolozky(currentText());
    case PrevodCelyText:
        return currentText();
    case PrevodJinySloupec:
    case PrevodJinySloupecCislo: {
        // Without a choice the caller's present value comes back, so saving it changes nothing.
        // The two text modes do not use bezVyberu and give an empty string then.
        const int index = currentIndex();
        if (index < 0 || !mJinySloupec)
            return bezVyberu;
        return mJinySloupec->value(index);
    }
    default:
        return {};
    }
}

QString TComboBoxMuj::GetHledanyStr()
{
    return QStringLiteral("Blbina");
}

void TComboBoxMuj::showPopup()
{
    // Each opening goes through DropDown, which calls QComboBox::showPopup by its full name; a
    // plain showPopup() there would come back here without end.
    DropDown();
}

void TComboBoxMuj::DropDown()
{
    // The first item is the fallback: it stays selected when no item matches the searched text.
    setCurrentIndex(count() > 0 ? 0 : -1);
    const QString hledany = GetHledanyStr();
    switch (mZpPrevodu) {
    case PrevodKodPopis:
        for (int i = 0; i < count(); ++i) {
            if (KodPolozky(itemText(i)) == hledany) {
                setCurrentIndex(i);
                break;
            }
        }
        break;
    case PrevodCelyText:
        if (const int i = findText(hledany, Qt::MatchExactly | Qt::MatchCaseSensitive); i >= 0)
            setCurrentIndex(i);
        break;
    case PrevodJinySloupec:
    case PrevodJinySloupecCislo:
        // Cleared before the search, so that no match leaves -1 and empty texts instead of the
        // result of the previous opening.
        mNalezenyIndex = -1;
        mNalezenaHodnota.clear();
        mNalezenaPolozka.clear();
        for (int i = 0; mJinySloupec && i < mJinySloupec->size() && i < count(); ++i) {
            NechProbehnoutZpravy();
            if (mJinySloupec->at(i) == hledany) {
                setCurrentIndex(i);
                mNalezenyIndex = i;
                mNalezenaHodnota = mJinySloupec->at(i);
                mNalezenaPolozka = itemText(i);
                break;
            }
        }
        break;
    default:
        break;
    }
    mIndexPred = currentIndex();
    QComboBox::showPopup();
    mIndexPo = currentIndex();
}

void TComboBoxMuj::Change() {}

void TComboBoxMuj::DoExit() {}

void TComboBoxMuj::KeyPress(QChar) {}

void TComboBoxMuj::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // The list opening and the window losing the focus are no exit.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        ZachytChybu([this] { DoExit(); });
}

void TComboBoxMuj::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        ZachytChybu([this] { KeyPress(u'\r'); });
        return;
    }
    QComboBox::keyPressEvent(event);
    if (!event->text().isEmpty() && event->text().at(0).isPrint())
        KeyPress(event->text().at(0));
}

// ------------------------------------------------------- TComboBoxCiselnik

TComboBoxCiselnik::TComboBoxCiselnik(QWidget *owner) : TComboBoxMuj(owner) {}

void TComboBoxCiselnik::PripojKPoli(TStringGridMujJednoPole *pole)
{
    mPole = pole;
    if (!pole)
        return;
    // A Mwidth() of 80 gives a combo 95 wide; Zavri returns to this width after DropDown has
    // changed it. Passing null only detaches the field and leaves the combo's size.
    mMinWidth = pole->Mwidth() + 15;
    setGeometry(pole->x(), pole->y() - 1, mMinWidth, 21);
}

QString TComboBoxCiselnik::GetHledanyStr()
{
    return mPole ? mPole->StringProperty() : QString();
}

void TComboBoxCiselnik::DropDown()
{
    if (mPole)
        mPole->hide();
    // The combo must have its open size and place before the base call opens the popup, which Qt
    // lays out from them. The left edge is stored for Zavri, unless mMaxLeft is ZustatNaMiste and
    // the combo does not move.
    resize(mMaxWidth, height());
    if (mMaxLeft != ZustatNaMiste) {
        mUlozenyLeft = x();
        move(mMaxLeft, y());
    }
    TComboBoxMuj::DropDown();
}

void TComboBoxCiselnik::Zavri()
{
    if (mPole)
        mPole->show();
    resize(mMinWidth, height());
    if (mMaxLeft != ZustatNaMiste)
        move(mUlozenyLeft, y());
}

void TComboBoxCiselnik::Change()
{
    if (mPole) {
        const QString hodnota = UkladanaHodnota(mPole->StringProperty());
        mPole->show();
        // Only a differing value is written and marked as a hand entry, so choosing the value
        // already there leaves its colour and the edited mark alone.
        if (mPole->Prvek() && mPole->StringProperty() != hodnota) {
            mPole->SetStringProperty(hodnota);
            OznacRucniZadani(mPole->Prvek(), mPole->JmenoProperty());
            mPole->SetCells(0, 0, hodnota);
        }
    }
    Zavri();
    TComboBoxMuj::Change();
    if (mPole)
        mPole->setFocus(Qt::OtherFocusReason);
}

void TComboBoxCiselnik::DoExit()
{
    Zavri();
    if (ProvedAkcePoExitu(objectName()))
        ObnovFormular(this);
    TComboBoxMuj::DoExit();
}

void TComboBoxCiselnik::KeyPress(QChar key)
{
    TComboBoxMuj::KeyPress(key);
    if (key != u'\r')
        return;
    StartStopek();
    const QString klic = objectName();
    // The jump is looked up with 0 before the entry actions and, if none was found, with 1 after
    // them, so the second lookup can see what the actions changed.
    QString cil = NajdiSkok(klic, 0);
    ProvedAkcePoEntru(klic);
    if (cil.isEmpty())
        cil = NajdiSkok(klic, 1);
    // Change gives the focus to the field, so the jump has to come after it; the other way round
    // the focus would end on the field.
    Change();
    NastavFokus(window(), cil, true);
}

// ------------------------------------------------ TComboBoxCiselnikProGrid

TComboBoxCiselnikProGrid::TComboBoxCiselnikProGrid(QWidget *owner) : TComboBoxMuj(owner) {}

QString TComboBoxCiselnikProGrid::GetHledanyStr()
{
    if (!mMrizka)
        return {};
    return mMrizka->Cells(mMrizka->NajdiSloupec(mJmenoHlProperty), mMrizka->Row());
}

void TComboBoxCiselnikProGrid::Change()
{
    if (mMrizka) {
        const int col = mMrizka->NajdiSloupec(mJmenoHlProperty);
        const int row = mMrizka->Row();
        const QString hodnota = UkladanaHodnota(mMrizka->Cells(col, row));
        // There is no comparison with the old text as in TComboBoxCiselnik: the same value chosen
        // again is also marked as a hand entry. UlozBunkyDoPrvku is called last, when the cell has
        // its new text.
        mMrizka->SetCells(col, row, hodnota);
        OznacRucniZadani(mMrizka->PrvekRadku(row), mJmenoHlProperty);
        mMrizka->UlozBunkyDoPrvku();
    }
    TComboBoxMuj::Change();
    if (mMrizka)
        mMrizka->setFocus(Qt::OtherFocusReason);
}

void TComboBoxCiselnikProGrid::DoExit()
{
    TComboBoxMuj::DoExit();
    hide();
}

void TComboBoxCiselnikProGrid::KeyPress(QChar key)
{
    TComboBoxMuj::KeyPress(key);
    // Enter stores nothing here: it hands the focus to the grid, and losing the focus runs DoExit,
    // which hides the combo.
    if (key == u'\r' && mMrizka)
        mMrizka->setFocus(Qt::OtherFocusReason);
}

// --------------------------------------------- TComboBoxCiselnikProTabulku

TComboBoxCiselnikProTabulku::TComboBoxCiselnikProTabulku(QWidget *owner) : TComboBoxMuj(owner) {}

void TComboBoxCiselnikProTabulku::Change()
{
    if (mTabulka) {
        const QString hodnota = UkladanaHodnota(mTabulka->asString(mSloupecProVkl));
        // The windows' table hooks skip this post; they react again even
        // when the table refuses it.
        NastavReagovatNaZmenyTabulky(false);
        const auto reaguj = qScopeGuard([] { NastavReagovatNaZmenyTabulky(true); });
        mTabulka->edit();
        mTabulka->setValue(mSloupecProVkl, hodnota);
        mTabulka->setValue(mSloupecProCelyNaz, currentText());
        if (!mSloupecProZnacku.isEmpty())
            mTabulka->setValue(mSloupecProZnacku, mZnacka);
        mTabulka->post();
    }
    TComboBoxMuj::Change();
}

// --------------------------------------------------------- TComboBoxMujName

TComboBoxMujName::TComboBoxMujName(QWidget *owner) : QComboBox(owner)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this] { ZachytChybu([this] { Change(); }); });
}

TLesniMnozina *TComboBoxMujName::ObLesMN() const
{
    return static_cast<TLesniMnozina *>(mObLesMN.Get());
}

void TComboBoxMujName::SetObLesMN(TLesniMnozina *set)
{
    mObLesMN = set;
    clear();
    if (!set)
        return;
    // With the prefix "P" the name "P 12" is listed as "12", while "P12" stays whole because the
    // blank belongs to the prefix.
    const QString predpona = set->PredponaName() + u' ';
    for (TElement *element : PrvkyMnoziny<TElement>(set)) {
        if (set->TridaPrvku() && !element->InheritsFrom(*set->TridaPrvku()))
            continue;
        const QString jmeno = element->GetName();
        addItem(jmeno.startsWith(predpona) ? jmeno.mid(predpona.size()) : jmeno);
    }
    // MatchFixedString ignores case; a name not in the list gives -1, which leaves nothing
    // selected.
    if (set->AktualniPrvek())
        setCurrentIndex(findText(set->JmenoAktualnihoPrvku(), Qt::MatchFixedString));
}

void TComboBoxMujName::showPopup()
{
    SetObLesMN(ObLesMN());
    QComboBox::showPopup();
}

void TComboBoxMujName::Change()
{
    // OnChange can veto: false leaves the set's current element as it is and skips the refresh. An
    // unset OnChange counts as consent.
    if (OnChange && !OnChange())
        return;
    if (TLesniMnozina *set = ObLesMN(); set && set->JmenoAktualnihoPrvku() != currentText())
        set->SetJmenoAktualnihoPrvku(currentText());
    ObnovFormular(this);
}

// ------------------------------------------------------------- set helpers

void ZMnozinyDoComba(QComboBox *combo, TLesniMnozina *set, const QString &property)
{
    if (!combo || !set)
        return;
    // Items are appended and the combo is not cleared here; a caller that wants only the set's
    // values empties it first.
    for (TElement *element : PrvkyMnoziny<TElement>(set)) {
        if (!set->TridaPrvku() || element->InheritsFrom(*set->TridaPrvku()))
            combo->addItem(GetPropValueByName(element, property));
    }
}

void ZCombaDoMnoziny(QComboBox *combo, TLesniMnozina *set, const QString &property)
{
    // Without an element class nothing could be created, so the function returns before Vyprazdni
    // and the set keeps its elements.
    if (!combo || !set || !set->TridaPrvku())
        return;
    set->Vyprazdni();
    for (int i = 0; i < combo->count(); ++i) {
        TElement *element = set->TridaPrvku()->Create();
        if (!SetPropValueByName(element, property, combo->itemText(i)))
            platform::ui::interaction().message(QStringLiteral("Chyba v ZCombaDoMnoziny."));
        // The element is added even when its property could not be set, so that the set gets one
        // element per item.
        set->SetNextElement(element);
    }
}
