DRUH_VLAST
2
KOD
POPIS
@
3
1@st t
2@obec
5@fyzick  osoba
