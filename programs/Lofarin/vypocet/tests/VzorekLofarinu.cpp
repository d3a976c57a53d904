/*
 * Generates a sample forest unit in a temporary folder and lets a test give phenotype classes to
 * chosen species lines. The constructor registers the model classes, writes the suite and then
 * points all three search paths at it. Setting classes first resolves the linked stand tables into
 * one designation per species line, then walks the species table and writes the class wherever a
 * designation was asked for.
 */
#include "programs/Lofarin/vypocet/tests/VzorekLofarinu.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>

#include <stdexcept>

namespace {

using platform::data::Table;

/// The designation of every species line of the stand tables by its ID.
QHash<qint64, QString> OznaceniDrevin(platform::data::Database &data)
{
    // Each level's rows by ID: the parent's ID and the level's own part.
    const auto uroven = [&](const char *soubor, const char *pole) {
        // The top level has no VAZBA field, so its rows get parent 0; the climb below never uses
        // that value.
        QHash<qint64, std::pair<qint64, QString>> radky;
        const std::unique_ptr<Table> t = data.openTable(QString::fromLatin1(soubor));
        for (t->first(); !t->eof(); t->next())
            radky.insert(t->asInteger(u"ID"), {t->hasField(u"VAZBA") ? t->asInteger(u"VAZBA") : 0,
                                                t->asString(QString::fromLatin1(pole)).trimmed()});
        return radky;
    };
    const auto oddeleni = uroven("ODDELENI.DB", "ODD");
    const auto dilce = uroven("DILEC.DB", "DIL");
    const auto porosty = uroven("POROST.DB", "POR");
    const auto skupiny = uroven("PS.DB", "PSK");
    const auto etaze = uroven("ETAZ.DB", "ETAZ");
    QHash<qint64, QString> vysledek;
    const std::unique_ptr<Table> dreviny = data.openTable(QStringLiteral("DREVINA.DB"));
    for (dreviny->first(); !dreviny->eof(); dreviny->next()) {
        // Climbs from the storey to the compartment, each step using the parent ID found by the
        // one before. An ID that is not found gives parent 0 and an empty part, not an error, so a
        // broken link shows up as a designation with gaps.
        const auto etaz = etaze.value(dreviny->asInteger(u"VAZBA"));
        const auto skupina = skupiny.value(etaz.first);
        const auto porost = porosty.value(skupina.first);
        const auto dilec = dilce.value(porost.first);
        const auto odd = oddeleni.value(dilec.first);
        vysledek.insert(dreviny->asInteger(u"ID"),
                        QStringList{odd.second, dilec.second, porost.second, skupina.second, etaz.second}.join(u'/')
                            + u' ' + dreviny->asString(u"DR_ZKR").trimmed());
    }
    return vysledek;
}

} // namespace

TVzorekLofarinu::TVzorekLofarinu()
{
    RegisterLesOddClasses();
    lhcgen::GenerujSadu(Sada(), lhcgen::Vzorek());
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
}

TVzorekLofarinu::~TVzorekLofarinu()
{
    // The switch is held outside this object, so it is put back to false here and cannot carry
    // over into the next test.
    PrepinaceModelu().ZasobyBezKury = false;
}

QString TVzorekLofarinu::Data() const
{
    return QDir::cleanPath(lhcgen::SlozkaDat(Sada()));
}

void TVzorekLofarinu::NastavTridy(const QHash<QString, QString> &tridy) const
{
    platform::data::Database data(QStringLiteral("data"), Data());
    const QHash<qint64, QString> oznaceni = OznaceniDrevin(data);
    const std::unique_ptr<Table> dreviny = data.openTable(QStringLiteral("DREVINA.DB"));
    int nastaveno = 0;
    for (dreviny->first(); !dreviny->eof(); dreviny->next()) {
        const QString kde = oznaceni.value(dreviny->asInteger(u"ID"));
        if (!tridy.contains(kde))
            continue;
        dreviny->edit();
        dreviny->setValue(u"GEN_KLAS", tridy.value(kde));
        dreviny->post();
        ++nastaveno;
    }
    // Counts written rows against requested names: three names with two matches gives 2 against 3
    // and throws. Rows already posted stay written.
    if (nastaveno != tridy.size())
        throw std::logic_error("a species line named is not in the sample");
}
