TER_TYPY
1
KOD
@
0
