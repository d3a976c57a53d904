
2
K¢d
Druh vlastnictv¡
@
0
