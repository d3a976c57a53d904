HS
7
LHC_KOD
CISLO_HS
NAZEV_HS
OBMYTI
OBN_DOBA
MZD
ODVOZ_TEZ
@
4
512007@245@kysel  stanoviçtØ stý. poloh@100@20@20@1
512007@255@§ivn  stanoviçtØ stý. poloh@110@30@25@1
512007@431@kysel  stanoviçtØ vyç. poloh@120@30@25@2
512007@1305@exponovan  stanoviçtØ@0@0@0@
