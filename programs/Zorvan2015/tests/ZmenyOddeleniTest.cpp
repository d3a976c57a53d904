// What makes a compartment changed in the main window, and what its save
// writes: only the user's edits count; what the load derived is written
// with the next real save, on the sample unit and on a synthetic one.

#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/tabledump/TableDump.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <utility>
#include <vector>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::ui::Answer;

namespace {

/// Every table of the data folder as its dump: the field line, then one
/// line a record in physical order.
QMap<QString, QStringList> Tabulky(const QString &data)
{
    QMap<QString, QStringList> tabulky;
    for (const QString &soubor : QDir(data).entryList({QStringLiteral("*.DB")}, QDir::Files)) {
        QString text;
        QTextStream out(&text);
        tabledump::dumpTable(QDir(data).filePath(soubor), out);
        out.flush();
        tabulky.insert(soubor.toUpper(), text.split(u'\n', Qt::SkipEmptyParts));
    }
    return tabulky;
}

/// The fields that differ, as "TABLE:FIELD" once a record, and "TABLE"
/// for a table whose records came or went.
QStringList Zmeny(const QMap<QString, QStringList> &pred, const QMap<QString, QStringList> &po)
{
    QStringList zmeny;
    for (auto it = po.cbegin(); it != po.cend(); ++it) {
        const QStringList &stare = pred.value(it.key());
        const QStringList &nove = it.value();
        if (stare.size() != nove.size()) {
            zmeny.append(it.key());
            continue;
        }
        const QStringList pole = nove.value(0).split(u'\t');
        for (qsizetype r = 1; r < nove.size(); ++r) {
            const QStringList a = stare[r].split(u'\t'), b = nove[r].split(u'\t');
            for (qsizetype f = 0; f < b.size(); ++f)
                if (a.value(f) != b[f])
                    zmeny.append(it.key() + u':' + pole.value(f + 1).section(u':', 0, 0));
        }
    }
    return zmeny;
}

class ZmenyOddeleni : public OknoNaVzorku
{
protected:
    ZmenyOddeleni() { Volba("PtatSeNaUkladani", "ANO"); }

    /// Starts the window on the data folder and makes it the active one.
    void Otevri(const QString &data)
    {
        mUi->pushFileName(data);
        mOkno = Ukaz();
        QApplication::setActiveWindow(mOkno.get());
    }
    void Zavri()
    {
        mOkno->close();
        EXPECT_FALSE(mOkno->isVisible());
        mOkno.reset();
    }
};

TEST_F(ZmenyOddeleni, ACompartmentOnlyLookedAtIsNoChangeAndLeavingItWritesNothing)
{
    QTemporaryDir syntetickaSlozka;
    const QString synteticka = syntetickaSlozka.filePath(QStringLiteral("celek"));
    lhcgen::GenerujSadu(synteticka, lhcgen::SyntetickyCelek(3));
    const std::pair<int, Qt::KeyboardModifiers> Vzorek[] = {
        {Qt::Key_PageDown, Qt::AltModifier},   {Qt::Key_PageDown, Qt::AltModifier}, {Qt::Key_PageDown, Qt::ShiftModifier},
        {Qt::Key_PageDown, Qt::NoModifier},    {Qt::Key_PageDown, Qt::ControlModifier},
        {Qt::Key_PageUp, Qt::AltModifier}};
    const std::pair<int, Qt::KeyboardModifiers> Synteticky[] = {
        {Qt::Key_PageDown, Qt::AltModifier}, {Qt::Key_PageDown, Qt::AltModifier}, {Qt::Key_PageUp, Qt::ShiftModifier},
        {Qt::Key_PageUp, Qt::NoModifier}};
    const struct
    {
        const char *celek;
        QString sada;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> klavesy;
    } pripady[] = {
        {"the sample", mKopie.Sada(), {std::begin(Vzorek), std::end(Vzorek)}},
        {"a synthetic unit", synteticka, {std::begin(Synteticky), std::end(Synteticky)}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.celek);
        NastavMistaVyhledavani({p.sada, p.sada, p.sada});
        const QString data = lhcgen::SlozkaDat(p.sada);
        Otevri(data);
        const QMap<QString, QStringList> pred = Tabulky(data);
        for (const auto &[key, modifiers] : p.klavesy)
            EXPECT_TRUE(mOkno->FormKeyDown(key, modifiers));
        Zavri();
        EXPECT_EQ(mUi->count(Kind::Repeated), 0);
        EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
        EXPECT_EQ(Zmeny(pred, Tabulky(data)), QStringList());
    }
}

TEST_F(ZmenyOddeleni, ASaveWritesTheUsersEditAndWhatTheLoadDerivedThenOnlyTheEdit)
{
    // The sample's colours are those of an older load: the first save writes
    // what this load derived for compartment 1 as well.
    Otevri(mKopie.Data());
    Napis("StGrm1VEK", QStringLiteral("77"));
    mUi->pushAnswer(Answer::Yes);
    Zavri();
    EXPECT_EQ(mUi->count(Kind::Repeated), 1);

    Otevri(mKopie.Data());
    const QMap<QString, QStringList> pred = Tabulky(mKopie.Data());
    Napis("StGrm1VEK", QStringLiteral("78"));
    mUi->pushAnswer(Answer::Yes);
    Zavri();
    EXPECT_EQ(mUi->count(Kind::Repeated), 2);
    EXPECT_EQ(Zmeny(pred, Tabulky(mKopie.Data())), QStringList{QStringLiteral("ETAZ.DB:VEK")});
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
}

} // namespace
