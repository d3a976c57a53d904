#pragma once

class TOddeleni;
class TTransforDleMajiteleMN;
class TmajetkyMN;

/// Applies the owner renamings to a loaded compartment's stands: an entry
/// of the same ODD, DIL and POR that is not marked for deletion gives the
/// stand its owner kind and code; and a stand without a forest manager (none or 0) takes
/// the one the owners list names for its owner (none without a list).
/// Only the elements in memory change and none is marked edited, so a load
/// followed by a save of changes writes nothing of it.
void TransformujDleMajitele(TOddeleni &Oddeleni, TTransforDleMajiteleMN &Zmeny, TmajetkyMN *Majetky);
