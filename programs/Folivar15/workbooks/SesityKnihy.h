#pragma once

#include "programs/Folivar15/book_zir/UvybtiskSesit.h"

#include <memory>

// The workbook layouts of the DAZ book's form: the general layout and the
// customer editions' layouts, each a description of its template's rows and
// cells written by one writer.

/// The book of that layout; nullptr for a layout this build does not have.
[[nodiscard]] std::unique_ptr<TSesitKnihy> SesitKnihy(TRozvrhSesitu rozvrh, bool evidenceTarvik);

/// The customer editions' layouts (KnihaXlsRozvrhy); nullptr for one not built.
[[nodiscard]] std::unique_ptr<TSesitKnihy> SesitRozvrhu(TRozvrhSesitu rozvrh, bool evidenceTarvik);
