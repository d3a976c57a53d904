
2
K¢d
Hospod ýskì tvar
@
0
