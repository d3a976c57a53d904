
2
K¢d
N zev lesn¡ oblasti
@
0
