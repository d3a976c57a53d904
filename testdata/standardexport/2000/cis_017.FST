LES_URADY
2
KOD
POPIS
@
2
1@MØstskì £ýad Jihlava
2@MØstskì £ýad Týeb¡Ÿ
