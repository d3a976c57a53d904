#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

// The stand-description files (".tlh") beside old-plan record files: fixed
// records of 801 bytes, nine lines of one length byte and 88 characters
// (Windows-1250) each. Line 1 heads the record: characters 9 to 11 hold the
// compartment number, character 12 the sub-compartment letter.

class TOwPopisText;
class TOwPopisTextMN;

namespace platform::ui {
class Progress;
}

inline constexpr int DelkaZaznamuPopisu = 801;

/// The description file of a record file: the record file's name up to its
/// first ".", the two characters after that ".", then ".tlh", in the same
/// folder (PLAN.160 -> PLAN16.tlh), in whatever letter case it exists there.
[[nodiscard]] QString SouborPopisuTLH(const QString &SouborLHP);

/// Fills the nine lines of a description from one record of the file.
void NactiZaznamPopisu(TOwPopisText &Popis, QByteArrayView Zaznam);

/// Lets the user pick description files, starting in the folder remembered
/// under "Popisy_TLH" of vqv.ini [DATABASE] ("C:\" by default), and
/// remembers the folder of a confirmed choice; empty when cancelled.
[[nodiscard]] QStringList VyberSouboryTLH();

/// Every record of the files in order, each shown by its first line in the
/// progress report; a file that cannot be read throws, naming it.
[[nodiscard]] std::unique_ptr<TOwPopisTextMN> NactiPopisyTLH(const QStringList &Soubory,
                                                             platform::ui::Progress *Prubeh);
/// NactiPopisyTLH of the files the user picks (VyberSouboryTLH).
[[nodiscard]] std::unique_ptr<TOwPopisTextMN> NactiPopisyTLH(platform::ui::Progress *Prubeh);
