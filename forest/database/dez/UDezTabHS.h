#pragma once

class TCisHsMN;
class TOvr98;
class tciselnik;

/// Rewrites the table TAB_HS of the management-set folder from the
/// management-set list, one row per set in list order. Columns the table
/// lacks (SEST_DTO, PovTezPod80 of older tables, and any other it writes)
/// are added in the same rewrite; a text longer than its column is cut to
/// it, as the list keeps it whole. The new table replaces the old one only
/// once it is whole: on any error the old table stays and the error is
/// thrown. The module's cursor and the code lists' binding of the table are
/// let go for the rewrite and made again afterwards.
void UlozTabHS(TCisHsMN &Seznam, TOvr98 &Modul, tciselnik &Ciselnik);
