#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TLesniCelek;
class TVybTextMN;

/// The stand group's text made of the note and the two reasons: the note,
/// then " NMD:" and the NMD reason, then " DTO:" and the DTO reason, each
/// reason only when it holds more than blanks (the text before a marker
/// trimmed).
[[nodiscard]] QString SlozPoznamkuPSK(const QString &poznamka, const QString &nmd, const QString &dto);

/// The longest stand-group text the stand-group field holds.
constexpr int MaxDelkaPSK_TEXT = 1023;

/// "Poznámka u porostní skupiny": the note of a stand group and its NMD and
/// DTO reasons, each typed or picked from the management set's pick list,
/// which the planner keeps up here (every change of a list is saved at
/// once, whatever way the dialog then closes). The caller fills the three
/// boxes, shows the dialog modally and reads them back when Ulozeno().
class TFSpPskTxt : public QDialog
{
public:
    explicit TFSpPskTxt(QWidget *parent = nullptr);

    /// The unit whose pick lists the dialog edits.
    void SetLesniCelek(TLesniCelek *celek) { mCelek = celek; }
    /// Closed with "Ulož".
    [[nodiscard]] bool Ulozeno() const { return mUlozeno; }

    QLabel *LabPozn = nullptr;
    QComboBox *CombPozn = nullptr;
    QPushButton *ButVlozPozn = nullptr;
    QPushButton *ButVymazPozn = nullptr;
    QLabel *LabNMD = nullptr;
    QComboBox *CombNMD = nullptr;
    QPushButton *ButVlozNMD = nullptr;
    QPushButton *ButVymazNMD = nullptr;
    QLabel *LabDTO = nullptr;
    QComboBox *CombDTO = nullptr;
    QPushButton *ButVlozDTO = nullptr;
    QPushButton *ButVymazDTO = nullptr;
    QPushButton *ButUloz = nullptr;
    QPushButton *ButNeukl = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    /// Enter in a box moves on to the next one, from the DTO box to "Ulož".
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The edit text becomes one more item of its list (empty and repeated
    /// texts too), and the lists are saved.
    void Vloz(QComboBox *combo, TVybTextMN *(*vyber)(TLesniCelek &));
    /// The first item equal to the edit text goes, and the lists are saved.
    void Vymaz(QComboBox *combo, TVybTextMN *(*vyber)(TLesniCelek &));
    void UlozVybery(QComboBox *combo, TVybTextMN *(*vyber)(TLesniCelek &));
    void ButUlozClick();

    TLesniCelek *mCelek = nullptr;
    bool mUlozeno = false;
};
