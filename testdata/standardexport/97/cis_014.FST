
2
K¢d
SubKategorie
@
0
