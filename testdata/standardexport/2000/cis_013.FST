IMISE
1
POPIS
@
2
bez poçkozen¡
slab‚ poçkozen¡
