#pragma once

#include <QString>

#include <stdexcept>

/// A failed step of the main window's guarded construction: the window
/// would miss controls that later code needs, so the start-up stops and
/// names the step ("Pozor chyba toto číslo potřebuji=" + step).
class EChybaKonstrukce : public std::runtime_error
{
public:
    EChybaKonstrukce(const QString &krok, const QString &pricina);

    [[nodiscard]] const QString &Krok() const { return mKrok; }
    /// What failed inside the step.
    [[nodiscard]] const QString &Pricina() const { return mPricina; }

private:
    QString mKrok;
    QString mPricina;
};

/// Runs one guarded construction step; any failure inside becomes
/// EChybaKonstrukce naming the step.
template <class F> void KrokKonstrukce(const QString &krok, F &&krokPrace)
{
    try {
        krokPrace();
    } catch (const EChybaKonstrukce &) {
        throw;
    } catch (const std::exception &chyba) {
        throw EChybaKonstrukce(krok, QString::fromUtf8(chyba.what()));
    }
}
