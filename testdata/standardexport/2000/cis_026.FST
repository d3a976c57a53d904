ZVL_STATUT
2
KOD
POPIS
@
2
55@ochrann‚ p smo vodn¡ho zdroje
56@l zeåsk‚ lesy
