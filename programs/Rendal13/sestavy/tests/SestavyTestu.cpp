/*
 * Gives each report test a temporary work folder, a database session over it and a printer system
 * that records jobs. A test first writes its table and, where needed, the validity, then makes a
 * report from mKontext and reads back the texts of its pages or of a printed job. The printer
 * system is installed globally, so the constructor and destructor have to stay a pair.
 */
#include "SestavyTestu.h"

#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/text/PathResolver.h"

SestavyTestu::SestavyTestu()
    : mTiskarny(std::make_shared<platform::canvas::RecordingPrinterSystem>(QStringList{QStringLiteral("Tiskárna")},
                                                                          QStringLiteral("Tiskárna")))
{
    platform::canvas::tests::useTestFonts();
    platform::canvas::installPrinterSystem(mTiskarny);
    mKontext.PracovniSlozka = mSlozka.path() + u'/';
    mKontext.Databaze = std::make_shared<platform::data::Session>();
    // Tabulka looks the database up by this same name.
    mKontext.Databaze->addDatabase(QStringLiteral("RendalPracovni"), mSlozka.path(),
                                   platform::text::PathResolver(mSlozka.path()));
}

SestavyTestu::~SestavyTestu()
{
    // Otherwise later tests would go on printing into this fixture's recorder.
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
}

void SestavyTestu::Tabulka(const QString &jmeno, const platform::data::FieldDefs &pole,
                           const QList<QVariantList> &radky)
{
    mKontext.Databaze->database(QStringLiteral("RendalPracovni"))->replaceTable(jmeno, pole, 0, radky);
}

void SestavyTestu::ZapisPlatnost(const QString &od, const QString &do_)
{
    ComputedUnitRecord(mKontext.SouborRendalIni())
        .ZapisHlavicku(TRodinaVypoctu::A6, {QStringLiteral("512007"), QStringLiteral("Horní Ves"), od, do_});
}

QList<QStringList> SestavyTestu::TextyStranek(platform::canvas::TSestCanvas &sestava)
{
    QList<QStringList> stranky;
    // Pages count from 1; a report with no pages gives an empty list.
    for (int i = 1; i <= sestava.PocetStranek(); ++i)
        stranky.append(sestava.Stranka(i, 96)->recording().texts(0));
    return stranky;
}

const platform::canvas::RecordingDevice &SestavyTestu::Vytiskni(platform::canvas::TSestCanvas &sestava, int od,
                                                                int po)
{
    platform::canvas::TiskniRozsah(sestava, od, po);
    EXPECT_FALSE(mTiskarny->jobs().isEmpty());
    // The pages belong to the last job, which mTiskarny holds.
    return *mTiskarny->jobs().back()->pages;
}
