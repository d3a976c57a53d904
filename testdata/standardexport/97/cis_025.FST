
2
K¢d
Charakter,sklon v %
@
0
