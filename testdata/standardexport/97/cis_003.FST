DREVINY
4
K¢d
Zkratka
¬eskì n zev
VØdeckì n zev
@
0
