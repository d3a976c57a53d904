
2
K¢d
Genetick  klasifikace
@
0
