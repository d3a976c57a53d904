// The full redisplay after a move shows every set grid complete: each row
// of its set with every column's value, in its cells and on the screen, on
// a copy of the sample unit.

#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>

#include <utility>

namespace {

using Prekresleni = OknoNaVzorku;

/// What the grid's cells lack of its set: "row/property" for a cell that
/// differs from its element's value, "rows" for a row count that is not
/// the set's.
QStringList Nezobrazene(const TStringGridMuj &mrizka)
{
    QStringList chybi;
    TLesniMnozina *mnozina = mrizka.ObLesMN();
    if (!mnozina)
        return chybi;
    if (mrizka.RowCount() != mnozina->PocetPrvku() + 1)
        chybi.append(QStringLiteral("rows"));
    for (int r = 1; r < mrizka.RowCount(); ++r) {
        TObecnyLesniPrvek *prvek = mrizka.PrvekRadku(r);
        for (int c = 0; c < mrizka.ColCount(); ++c) {
            const TVlastnostiSloupcu *sloupec = mrizka.SloupecSloupce(c);
            if (prvek && sloupec && mrizka.Cells(c, r) != prvek->GetPropertyAsString(PropertaSloupce(sloupec)))
                chybi.append(QStringLiteral("%1/%2").arg(r).arg(PropertaSloupce(sloupec)));
        }
    }
    return chybi;
}

/// Whether the window shows on the screen what the grid's cells paint now:
/// a cell not painted again after its row changed shows what it was.
bool NaObrazovce(const TMainForm &okno, TStringGridMuj &mrizka)
{
    QCoreApplication::processEvents();
    QWidget *bunky = mrizka.viewport();
    const QPoint misto = bunky->mapTo(&okno, QPoint(0, 0));
    const QImage obrazovka = okno.screen()
                                 ->grabWindow(okno.winId(), misto.x(), misto.y(), bunky->width(), bunky->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
    return obrazovka == bunky->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(Prekresleni, EveryGridShowsAllItsRowsAfterEachMove)
{
    const std::pair<int, Qt::KeyboardModifiers> pohyby[] = {
        {Qt::Key_PageDown, Qt::AltModifier}, {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_PageDown, Qt::AltModifier},
        {Qt::Key_PageUp, Qt::ShiftModifier}, {Qt::Key_PageDown, Qt::ControlModifier}, {Qt::Key_PageUp, Qt::AltModifier}};
    OtevriAktivni();
    for (const auto &[key, modifiers] : pohyby) {
        ASSERT_TRUE(mOkno->FormKeyDown(key, modifiers));
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(key).arg(modifiers).toStdString());
        for (const char *jmeno : {"stGrmDrevina", "stGrmZalesneni", "stGrmKategorie1", "stGrmZvlSt", "stGrmCISLO_TEL"}) {
            auto *mrizka = mOkno->Ovladac<TStringGridMuj>(QString::fromLatin1(jmeno));
            ASSERT_NE(mrizka, nullptr);
            EXPECT_EQ(Nezobrazene(*mrizka), QStringList()) << jmeno;
            EXPECT_TRUE(NaObrazovce(*mOkno, *mrizka)) << jmeno;
        }
        TEtaz *etaz = Lhc().AktualniEtazKdyzJe();
        ASSERT_NE(etaz, nullptr);
        EXPECT_EQ(mOkno->Ovladac<TStringGridMuj>(QStringLiteral("stGrmDrevina"))->ObLesMN(), etaz->DrevinaMN());
    }
}

} // namespace
