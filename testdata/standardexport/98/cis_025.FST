TER_TYPY
1
KOD
@
3
1
2
3
