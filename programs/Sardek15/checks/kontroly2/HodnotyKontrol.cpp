#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_Class.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

/// A float or integer property's value read as it is, which is what its text
/// reads back as (a float's text is its shortest exact form; a value that is
/// not finite, and -0, read as 0); `cele` takes integers only. Nullopt for another
/// kind, a property read only by trusted code and a failing getter: the
/// text tells those as it does.
std::optional<double> BezTextu(const TKontext &k, TElement &prvek, const char *vlastnost, bool cele)
{
    const TPropInfo *info = k.Vlastnost(prvek, vlastnost);
    if (!info || !info->HasRead() || info->TrustedOnly)
        return std::nullopt;
    try {
        if (info->Kind == TTypeKind::tkInteger)
            return info->ReadOrd(prvek);
        if (info->Kind == TTypeKind::tkFloat && !cele) {
            // The text of -0 reads as 0.
            const double cislo = info->ReadFloat(prvek);
            return std::isfinite(cislo) && cislo != 0 ? cislo : 0.0;
        }
    } catch (const std::exception &) {
        // Read again through the text, which tells the failure.
    }
    return std::nullopt;
}

} // namespace

double Cislo(const TKontext &k, TElement &prvek, const char *vlastnost)
{
    if (const std::optional<double> cislo = BezTextu(k, prvek, vlastnost, false))
        return *cislo;
    return StrToFloatOrZero(k.Text(prvek, vlastnost));
}

qint32 Cele(const TKontext &k, TElement &prvek, const char *vlastnost)
{
    if (const std::optional<double> cislo = BezTextu(k, prvek, vlastnost, true))
        return qint32(*cislo);
    // As TElement::GetPropertyAsInteger: a failing getter is told and reads 0.
    try {
        return StrToIntOrZero(k.Text(prvek, vlastnost));
    } catch (const std::exception &chyba) {
        ReportFailure(prvek.ClassName() + u'.' + QString::fromLatin1(vlastnost), chyba, &prvek);
        return 0;
    }
}

void NastavCislo(const TKontext &k, TElement &prvek, const char *vlastnost, double cislo)
{
    const TPropInfo *info = k.Vlastnost(prvek, vlastnost);
    if (info && info->Kind == TTypeKind::tkFloat && info->HasWrite() && !info->TrustedOnly) {
        try {
            info->WriteFloat(prvek, std::isfinite(cislo) && cislo != 0 ? cislo : 0.0);
            return;
        } catch (const std::exception &) {
            // Written again through the text, which tells the failure.
        }
    }
    prvek.SetPropertyAsString(QString::fromLatin1(vlastnost), QString::number(cislo, 'g', 17));
}

TPlochaVKontrole::TPlochaVKontrole(TKontext &k, TUrovenKontroly uroven) : Prvek(k.Skupina)
{
    static const std::pair<char, const char *> druhy[] = {{'o', "OST"}, {'j', "JP"}, {'b', "BZL"}};
    if (uroven == TUrovenKontroly::Skupina)
        return;
    const auto &[varianta, cislo] = druhy[int(uroven) - int(TUrovenKontroly::Ostatni)];
    Prvek = k.Pozemek;
    Varianta = varianta;
    Radek = 2;
    Cislo = k.Text(*Prvek, cislo);
}
