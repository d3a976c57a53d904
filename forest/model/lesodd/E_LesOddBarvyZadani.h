#pragma once

// How values of a compartment were entered, kept twice: in the cell colours
// the grids show (aqua: typed by the user, the value the others follow) and
// in the entry-mode fields the stand tables store. A load derives missing
// colours from the stored modes, a save stores the modes the colours show.

class TOddeleni;

/// Before a save: the entry-mode fields from the aqua cells. A storey with
/// species whose TO_P_ZORVAN is aqua gives its species lines ZpZadTO "2";
/// an afforestation line takes ZpZadZal 1 from ZAL_DR_P, 2 from ZAL_P_st; a
/// species line takes its stock way from DR_ZAS_HA, DR_ZAS_CEL, POCET_KMENU,
/// VYCETNI_ZAKLADNA, ZAST and its thinning way from N_ProcentoTV,
/// N_ObjemHaTV, DR_TV, each list tested in this order, the last aqua cell
/// winning; without an aqua cell a mode stays. A mode that changes marks
/// its element edited, so that the change save writes it, and so does a
/// colour the load derived (PrepoctenNactenim).
void NastavZpusobyZadaniZBarev(TOddeleni &Oddeleni);
/// The name under which the data-entry windows call it.
inline void NastavZpusobyZadani(TOddeleni &Oddeleni)
{
    NastavZpusobyZadaniZBarev(Oddeleni);
}

/// After a load: colours for the elements that have no aqua cell yet, from
/// their areas and stored modes. A storey: TO_P_ZORVAN aqua when its first
/// species line has ZpZadTO "2", back to clInfoBk when TO_P equals ETAZ_PS
/// or the group's area; the cells of the thinning area (TV_P_ZORVAN, by
/// TV_P) and of PRO_P clInfoBk when the area equals ETAZ_PS or the group's
/// area or is below 0.001, else aqua; ETAZ_PS aqua when it differs from
/// the group's area, else clInfoBk (exact comparisons). An afforestation
/// line: ZAL_DR_P aqua for ZpZadZal 1, ZAL_P_st for 2. A species line
/// without an aqua stock cell: the cell of its stored stock way aqua (ZAST
/// for a way that names no cell). Elements without descriptors keep none.
/// Nothing counts as edited: an element whose colours changed is marked
/// PrepoctenNactenim, to be written with the compartment's next save.
/// True when the colours conflict: some species line shows its stock
/// entered two ways (two aqua stock cells outside a selection forest).
bool NastavBarvyZadani(TOddeleni &Oddeleni);
