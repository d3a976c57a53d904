
2
K¢d
Druh poçkozen¡ dýeviny
@
0
