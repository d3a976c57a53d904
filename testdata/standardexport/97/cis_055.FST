
2
K¢d
N zev katastr ln¡ho £zem¡
@
0
