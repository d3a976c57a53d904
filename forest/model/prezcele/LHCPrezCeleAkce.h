#pragma once

// The action properties of the flat stand row: write-only properties whose
// writing runs a command on the current elements of the bound unit. Scripts,
// cursor rules and buttons run the commands this way only.

class TLHCPrezCele;
template <class T> class TPropertyBuilder;

/// Declares the action properties, after the columns. The value written to a
/// Boolean one is ignored: false runs the command as true does.
void AkcniVlastnosti(TPropertyBuilder<TLHCPrezCele> &p);
