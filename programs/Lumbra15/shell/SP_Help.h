#pragma once

#include <QDialog>

/// "Help": how the editor's rows for overlapping categories and special
/// statuses are matched, in a read-only memo.
class TFSP_Help : public QDialog
{
public:
    explicit TFSP_Help(QWidget *parent = nullptr);
};
