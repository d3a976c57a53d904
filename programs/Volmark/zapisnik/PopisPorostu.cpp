#include "programs/Volmark/zapisnik/PopisPorostu.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "platform/text/CzechFormat.h"

namespace {

int CeleCislo(const QString &text)
{
    bool ok = false;
    const int cislo = text.trimmed().toInt(&ok);
    return ok ? cislo : 0;
}

} // namespace

TPopisPorostu NactiPopis(const TZapisnik &z)
{
    const TOznaceni &o = z.Oznaceni;
    const TManualy225 &m = z.Manualy;
    return {QString::number(o.LHC_KOD), QString::number(o.ODD), o.DIL, o.POR, o.PSK, o.ETAZ, QString::number(m.VEK),
            QString::number(m.PLOCHA).replace(QLatin1Char('.'), QLatin1Char(',')), m.LHC_NAZ, m.DATUM, m.POPIS,
            m.KOMENT};
}

QString UlozPopis(const TPopisPorostu &p, TZapisnik &z)
{
    TManualy225 &m = z.Manualy;
    z.Oznaceni = {CeleCislo(p.LHC), CeleCislo(p.Odd), p.Dilec, p.Porost, p.PorostniSkupina, p.Etaz};
    m.VEK = CeleCislo(p.Vek);
    m.LHC_NAZ = p.Nazev;
    m.DATUM = p.Datum;
    m.POPIS = p.Oznaceni;
    m.KOMENT = p.Komentar;
    z.Priznaky.Ulozeno = false;
    z.Priznaky.ZmenaOznaceni = true;
    m.PLOCHA = 1;
    const std::optional<double> plocha = platform::text::parseNumber(p.Plocha);
    if (!plocha)
        return QStringLiteral("Chyba v zadání plochy");
    m.PLOCHA = *plocha;
    return {};
}
