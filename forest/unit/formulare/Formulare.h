#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// What the form workbooks share: each is written under a guard of its own,
// so that one that fails is named and the others are still made.

/// The template of a form could not be read; its message was shown.
class ESablonaFormulare : public std::runtime_error
{
public:
    ESablonaFormulare() : std::runtime_error("šablonu nelze přečíst") {}
};

/// Runs `zapis`; any failure is shown as "Sešit <jmeno> nebyl vytvořen: "
/// with its reason, and the result is then false.
bool ZkusFormular(const QString &jmeno, const std::function<void()> &zapis);
