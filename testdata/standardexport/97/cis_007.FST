
2
K¢d
Druh zalesnÿn°
@
0
