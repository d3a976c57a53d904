
2
K¢d
Zp…sob zjiçtØn¡ plochy
@
0
