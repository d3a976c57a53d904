#pragma once

#include "platform/ui/Interaction.h"

#include <QLineEdit>

/// A window's one-line progress edit as the progress report of its operations.
class TPrubehVEditu final : public platform::ui::Progress
{
public:
    explicit TPrubehVEditu(QLineEdit &Edit) : mEdit(Edit) {}
    void setMaximum(int) override {}
    void setValue(int) override {}
    void setText(const QString &text) override { mEdit.setText(text); }
    [[nodiscard]] bool cancelRequested() const override { return false; }

private:
    QLineEdit &mEdit;
};
