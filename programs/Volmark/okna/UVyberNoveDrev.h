#pragma once

#include <QDialog>

class QComboBox;

// The species chooser "Nová dřevina": a combo box of every species code in
// the order of the species table; "Vybrat" chooses the code shown.

class TVyberNoveDrev : public QDialog
{
public:
    /// Placed where VOLMARK.INI (`souborNastaveni`) remembers it.
    explicit TVyberNoveDrev(QString souborNastaveni, QWidget *parent = nullptr);

    /// Whether "Vybrat" closed the dialog at its last showing.
    [[nodiscard]] bool Vybrano() const { return mVybrano; }
    /// The code the combo box shows.
    [[nodiscard]] QString Kod() const;
    [[nodiscard]] QComboBox *Vyber() const { return mVyber; }
    /// Remembers the dialog's place in VOLMARK.INI (at the end of the run).
    void UlozPolohu() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString mSouborNastaveni;
    QComboBox *mVyber;
    bool mVybrano = false;
};
