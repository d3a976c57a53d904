#pragma once

class TOddeleni;

/// Gives every stand group, non-forest, other-land and remaining-land
/// element of the compartment a current cadastral parcel part: its first
/// one, or a new empty one when it has none.
void ZajistiCastiParcel(TOddeleni &Oddeleni);
