#include "programs/Volmark/databaze/UVybPor.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "programs/Volmark/databaze/UDatabaze.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <tuple>

using platform::data::Database;
using platform::data::Table;

namespace {

const QString Por = QStringLiteral("volmarkpor");

} // namespace

std::vector<TPolozkaSeznamu> SeznamPorostu(Database &db, bool vypoctene, bool nevypoctene)
{
    std::vector<TPolozkaSeznamu> seznam;
    auto t = db.openTable(Por);
    for (t->first(); !t->eof(); t->next()) {
        if (!t->asBoolean(u"USED"))
            continue;
        const bool vypocteno = t->asBoolean(u"VYPOCTENO");
        if (vypocteno ? !vypoctene : !nevypoctene)
            continue;
        seznam.push_back({static_cast<int>(t->asInteger(u"KLIC")), OznaceniRadku(*t),
                          static_cast<int>(t->asInteger(u"VEK")), t->asFloat(u"PLOCHA"), t->asString(u"KODPOROSTU"),
                          vypocteno, t->asBoolean(u"SOUHRN")});
    }
    std::stable_sort(seznam.begin(), seznam.end(), [](const TPolozkaSeznamu &a, const TPolozkaSeznamu &b) {
        const TOznaceni &x = a.Oznaceni;
        const TOznaceni &y = b.Oznaceni;
        return std::tie(x.LHC_KOD, x.ODD, x.DIL, x.POR, x.PSK) < std::tie(y.LHC_KOD, y.ODD, y.DIL, y.POR, y.PSK);
    });
    return seznam;
}

int NovyKlic(Database &db)
{
    auto t = db.openTable(Por);
    platform::data::CommitGroup zapis({t.get()});
    int nejvetsi = 0;
    for (t->first(); !t->eof(); t->next()) {
        if (!t->asBoolean(u"USED")) {
            const int klic = static_cast<int>(t->asInteger(u"KLIC"));
            t->edit();
            t->setValue(u"USED", true);
            t->post();
            zapis.commit();
            return klic;
        }
        nejvetsi = std::max(nejvetsi, static_cast<int>(t->asInteger(u"KLIC")));
    }
    t->append();
    t->setValue(u"KLIC", nejvetsi + 1);
    t->setValue(u"USED", true);
    t->post();
    zapis.commit();
    return nejvetsi + 1;
}

bool JeDuplicitni(Database &db, TZapisnik &z)
{
    z.KodPorostu = SestavKodPorostu(z.Oznaceni);
    auto t = db.openTable(Por);
    for (t->first(); !t->eof(); t->next())
        if (t->asString(u"KODPOROSTU") == z.KodPorostu && t->asInteger(u"KLIC") != z.KlicZaznamu)
            return true;
    return false;
}

bool PotvrdDuplicitu()
{
    return platform::ui::interaction().askYesNo(QStringLiteral("Duplicitní kód porostu. Má se přesto uložit ?"));
}

bool UlozZapisnik(Database &db, TZapisnik &z)
{
    if (JeDuplicitni(db, z) && !PotvrdDuplicitu())
        return false;
    if (z.KlicZaznamu == 0)
        z.KlicZaznamu = NovyKlic(db);
    for (int i = 0; i < z.Manualy.Count(); ++i) {
        z.Manualy[i].TL_INTERVAL = static_cast<std::int16_t>(z.TlStupne.Sirka);
        z.Manualy[i].TL_MIN = z.TlStupne.Prvni;
    }
    z.Manualy.Oznaceni = z.Oznaceni;
    z.Manualy.KODPOROSTU = z.KodPorostu;
    return UlozPorost(db, z, z.KlicZaznamu);
}
