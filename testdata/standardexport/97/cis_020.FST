
2
K¢d
Charakteristika
@
0
