#pragma once

#include "programs/Sorbel/core/SorKoef.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLineEdit;

namespace sorbel {

// "Dřevina": the species chooser of the notebook, every species of the
// species list by its number, the abbreviation of the current one beside
// the list and a button that takes it.

class TFNovDrev : public QDialog
{
public:
    /// Starts on the species of `zkratka`, or the first one when the list
    /// lacks it.
    TFNovDrev(const std::vector<TDrevinaSeznamu> &seznam, const QString &zkratka, QWidget *parent = nullptr);

    /// The chosen species; empty until the button took one.
    [[nodiscard]] const TDrevinaSeznamu &Vybrana() const { return mVybrana; }
    [[nodiscard]] QComboBox *Seznam() const { return mSeznam; }
    void Potvrd();

    /// The chooser shown modally: the abbreviation chosen, empty when none.
    [[nodiscard]] static QString Vyber(const std::vector<TDrevinaSeznamu> &seznam, const QString &zkratka,
                                       QWidget *parent);

private:
    const std::vector<TDrevinaSeznamu> &mDreviny;
    TDrevinaSeznamu mVybrana;
    QComboBox *mSeznam;
    QLineEdit *mZkratka;
};

} // namespace sorbel
