#pragma once

#include <QString>

#include <stdexcept>

/// An error that ends a script run; the text is the system's own message.
class EScriptError : public std::runtime_error
{
public:
    explicit EScriptError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

/// Too deep a nesting of script functions and script runs (endless
/// recursion): it ends every run of the chain, and the run that started the
/// chain reports it.
class ECallDepthError : public EScriptError
{
public:
    using EScriptError::EScriptError;
};
