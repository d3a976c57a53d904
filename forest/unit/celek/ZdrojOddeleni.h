#pragma once

#include <functional>

class TLesniSlozenyPrvek;

/// Feeds compartments one at a time to its argument: a set of loaded
/// compartments, the rows of a compartment query loaded one by one, or the
/// walk of the loaded unit. Each compartment stays valid only during its call:
/// a walk that loads the next one frees the one before.
using TZdrojOddeleni = std::function<void(const std::function<void(TLesniSlozenyPrvek &)> &)>;
