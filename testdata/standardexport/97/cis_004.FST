
2
K¢d
Druh pozemku dle KN
@
0
