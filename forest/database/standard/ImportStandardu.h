#pragma once

#include <memory>

class TImportStandardPP_FST;

/// The importer of data-standard lines (PP.FST, PSK.FST, BZL.FST, JP.FST,
/// LHC.FST) into the element tree of the unit it is bound to. It takes the
/// columns of the line in the order of the file's header, each by its
/// name's rule; a column without a rule, or whose target lacks the
/// property, is skipped. A value that should be an integer and is not
/// throws EPrevodStandardu naming the file, the line and the column. With
/// NevytvaretNoveOddeleni and no current compartment the line is told and
/// skipped.
[[nodiscard]] std::unique_ptr<TImportStandardPP_FST> VytvorImportStandardu();
