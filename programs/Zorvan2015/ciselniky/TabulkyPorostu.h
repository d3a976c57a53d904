#pragma once

#include <memory>

class QWidget;
class TFEditorTabulek;
class TLesniCelek;

/// "Ktg, zvlst a ochr. prir.": the eleven per-stand tables of categories,
/// special statuses and nature protection, one page each over the stand
/// database module's own tables, with the protection pickers above them.
/// While the window lives every row stored in them takes the area's name
/// from the code lists (a contractually protected area's from CisSCHU.db)
/// and, when its key is taken, the next free ID; the window's destruction
/// detaches these checks. Read-only when the code lists are locked.
[[nodiscard]] std::unique_ptr<TFEditorTabulek> VytvorTabulkyPorostu(TLesniCelek &celek, QWidget *parent = nullptr);
