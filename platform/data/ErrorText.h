#pragma once

#include <QString>

#include <exception>

namespace platform::data {

/// What a user is told of an error: an error of the table layer or of the
/// engines below it (whose details speak of files, fields and blocks, in
/// English) gets a Czech sentence first and its detail on the next line;
/// any other error is its own text.
[[nodiscard]] QString errorText(const std::exception &error);

} // namespace platform::data
