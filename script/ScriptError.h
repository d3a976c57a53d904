#pragma once

#include <QString>

#include <stdexcept>

/// An error that ends a script run; the text is the system's own message.
class EScriptError : public std::runtime_error
{
public:
    explicit EScriptError(const QString &text) : std::runtime_error(text.toStdString()) {}
};
