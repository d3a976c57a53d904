
2
K¢d
Stupeå poçkozen¡ dýeviny imisemi
@
0
