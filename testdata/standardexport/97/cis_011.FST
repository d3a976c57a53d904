
2
K¢d
Hospod ýskì zp…sob
@
0
