/*
 * Hands out the workbook writer for a chosen layout: the general one is adapted here to the free
 * functions of KnihaXls, and SesitRozvrhu supplies the others, its nullptr passed on to the
 * caller.
 */
#include "programs/Folivar15/workbooks/SesityKnihy.h"

#include "programs/Folivar15/book_zir/hkCanvOR.h"
#include "programs/Folivar15/workbooks/KnihaXls.h"

namespace {

/// The general layout (KnihaXls) from the template "vzorPok1".
class TObecnySesit final : public TSesitKnihy
{
public:
    [[nodiscard]] QString Sablona() const override { return QStringLiteral("vzorPok1.xlt"); }
    void Zacni(const TTiskDoSesitu &) override { ZacniHkXls(); }
    void ZapisPorost(TPorost &porost, qint32 &strana, const TVolbyTiskuZIR &volby, const TTiskDoSesitu &tisk) override
    {
        // Advances `strana` in place, so one counter has to run through all stands of a book.
        ZapisPorostDoXls(nullptr, porost, strana, volby, tisk.vyskaStrany);
    }
    void Ukonci(const TTiskDoSesitu &) override { SmazSablonuHkXls(); }
};

} // namespace

std::unique_ptr<TSesitKnihy> SesitKnihy(TRozvrhSesitu rozvrh, bool evidenceTarvik)
{
    if (rozvrh == TRozvrhSesitu::Obecny)
        return std::make_unique<TObecnySesit>();
    return SesitRozvrhu(rozvrh, evidenceTarvik);
}
