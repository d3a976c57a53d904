#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class TLesniCelek;
class TLHC;
class TSestavy;
class TVyberovyFormular;
struct TPolozkaMenu;

// What the print program's main window does, without the window: the
// start-up of its first showing (the stand database module, the code lists
// and the unit), its caption, the three options the commands read and the
// commands of the menu items. The window shows it; tests call it directly.

/// The caption of the main window: "Folivar 20" and the two-digit major
/// number of the file version, or the last of the customer editions of the
/// header that is set, then one blank and the data folder.
[[nodiscard]] QString TitulekFolivaru(const QString &verzeSouboru, TLHC &lhc, const QString &slozka);

/// The settings key of the print font, its section and its default.
inline const QString SekceFontu = QStringLiteral("DATABASE");
inline const QString KlicFontu = QStringLiteral("FontHospKnihy");
inline const QString VychoziFont = QStringLiteral("Arial CE");

class TVybHkPt
{
public:
    using TPrikaz = std::function<void()>;
    using TVyrobaFormulare = std::function<std::unique_ptr<TVyberovyFormular>()>;

    TVybHkPt();
    ~TVybHkPt();
    TVybHkPt(const TVybHkPt &) = delete;
    TVybHkPt &operator=(const TVybHkPt &) = delete;

    /// The start-up of the first showing: the bark switch from Ch_Odkor, the
    /// module of the data folder that vqv.ini names (without the offer of a
    /// new folder), the unit connected to it, its general data folder, the
    /// print font from vqv.ini, the management-set code lists, the code lists
    /// of the module's tables and the caption. Throws EUkonceniAplikace when
    /// the choice of the data folder was cancelled, and the module's and the
    /// code lists' errors.
    void NactiCelek(const QString &verzeSouboru);
    [[nodiscard]] bool JeNacten() const { return mCelek != nullptr; }
    /// The unit; valid once NactiCelek succeeded.
    [[nodiscard]] TLesniCelek &Celek() const { return *mCelek; }
    [[nodiscard]] const QString &Titulek() const { return mTitulek; }
    /// The data folder the window shows.
    [[nodiscard]] QString DatovaSlozka() const;

    /// The print font name, as typed (an empty name stays empty).
    [[nodiscard]] const QString &FontKnihy() const { return mFontKnihy; }
    void SetFontKnihy(const QString &font) { mFontKnihy = font; }
    /// "Tisknout odkorněná data": volumes read under bark from now on.
    [[nodiscard]] bool OdkorneneHodnoty() const { return mOdkorneneHodnoty; }
    void SetOdkorneneHodnoty(bool odkorneneHodnoty);
    /// "Ukončovat tisk": handed to the selection forms when they are shown.
    [[nodiscard]] bool UkoncovatTisk() const { return mUkoncovatTisk; }
    void SetUkoncovatTisk(bool ukoncovat) { mUkoncovatTisk = ukoncovat; }
    /// Writes the print font into vqv.ini, and only when the next start would
    /// otherwise read another one; a failed write says so.
    void UlozFont();

    /// Attaches the command of a menu item (computations, the owner
    /// separates, care plans ...); the item is enabled from now on.
    void NastavPrikaz(const QString &jmeno, TPrikaz prikaz);
    /// Tells that an attached command writes the workbook of a workbook item:
    /// the item is enabled from now on. Until then it is disabled, so that it
    /// never says that a computation was not done when no computation could
    /// have written its workbook.
    void NastavSesit(const QString &jmeno);
    /// Attaches the selection form of a menu item, made on its first use and
    /// kept, with what it holds, for the rest of the run.
    void NastavFormular(const QString &jmeno, TVyrobaFormulare vyroba);
    /// Whether the item has a command yet (submenus and hidden items have none).
    [[nodiscard]] bool JePovolena(const TPolozkaMenu &polozka) const;
    /// Runs the item's command; nothing for an item without one.
    void Spust(const TPolozkaMenu &polozka);

private:
    struct TFormular
    {
        TVyrobaFormulare Vyroba;
        std::unique_ptr<TVyberovyFormular> Formular;
    };
    [[nodiscard]] TSestavy &Sestavy();

    std::unique_ptr<TLesniCelek> mCelek;
    std::unique_ptr<TSestavy> mSestavy;
    QHash<QString, TPrikaz> mPrikazy;
    QSet<QString> mSesity;
    QHash<QString, std::shared_ptr<TFormular>> mFormulare;
    QString mTitulek;
    QString mFontKnihy = VychoziFont;
    bool mOdkorneneHodnoty = true;
    bool mUkoncovatTisk = true;
};
