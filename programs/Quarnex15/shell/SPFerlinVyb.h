#pragma once

#include <QDialog>
#include <QList>

class QRadioButton;

/// The class window "FSPFerlinVyb" of the MZD decree selection: four
/// classes of the increased share, the first one chosen at the start;
/// closing the window confirms. For the selection by species it offers two
/// kinds of the conifers' share instead.
class TFSPFerlinVyb : public QDialog
{
public:
    explicit TFSPFerlinVyb(bool DleDrevin, QWidget *parent = nullptr);

    /// 1 to 4 by the button checked (the last checked one wins); 0 when none.
    [[nodiscard]] int Druh() const;

private:
    QList<QRadioButton *> mTridy;
};
