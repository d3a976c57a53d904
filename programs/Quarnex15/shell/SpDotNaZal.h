#pragma once

#include "programs/Quarnex15/pipelines/ZalohaZdroje.h"

#include <QDialog>

class QLabel;
class QPushButton;

/// The backup question "Dotaz na zálohování" at the end of a conversion
/// through a new folder: where the converted data lie and three buttons of
/// what becomes of the unconverted ones. Closed without a button it answers
/// ZalohaX (the unconverted data stay in the new folder's place).
class TFDotNaZal : public QDialog
{
public:
    explicit TFDotNaZal(const TDotazNaZalohu &Dotaz, QWidget *parent = nullptr);

    [[nodiscard]] TVolbaZalohy Volba() const { return mVolba; }

private:
    TVolbaZalohy mVolba = TVolbaZalohy::ZalohaX;
};

/// Shows the question modally and gives the answer.
[[nodiscard]] TVolbaZalohy ZeptejSeNaZalohu(const TDotazNaZalohu &Dotaz);
