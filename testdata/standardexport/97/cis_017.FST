
2
K¢d
Org n st tn¡ spr vy les… - Oké
@
0
