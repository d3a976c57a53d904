IMISE
2
KOD
POPIS
@
3
0@bez poçkozen¡
1@slab‚ poçkozen¡
2@stýedn¡ poçkozen¡
