@
&
42
ODD
DIL
POR
LES_OBL
KATEGORIE
POR_TEXT
PSK
PSK_P
LT
KU_KOD
PSK_TEXT
ETAZ
ETAZ_PS
ETAZ_PP
HS
OBMYTI
OBN_DOBA
VEK
ZAKM
PRO_P
PRO_NAL
PRO_POC
TV_P
TV_NAL
TV_POC
TO_P
TO_NAL
TO_DUVOD
ZAL_DRUH
ZAL_P
ZAL_DR
ZAL_DR_P
DR_ZKR
ZAST
VYSKA
TLOUSTKA
BON_A
DR_ZAS_CEL
DR_TV
DR_TO
POSKOZ_D
POSKOZ_R
45
1@a@1@16@10a@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@1.25@4K1@600011@@ 1 @1.25@1.25@255@100@20@52@8@0.00@@0@0.63@1@1@0.00@@@2@0.20@MD@100@BK@60@13@21@25@450@56@0@@
1@a@1@16@10a@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@1.25@4K1@600011@@ 1 @1.25@1.25@255@100@20@52@8@0.00@@0@0.63@1@1@0.00@@@2@0.20@MD@100@JD@20@13@21@25@100@12@0@@
1@a@1@16@10a@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@1.25@4K1@600011@@ 1 @1.25@1.25@255@100@20@52@8@0.00@@0@0.63@1@1@0.00@@@2@0.20@MD@100@MD@20@13@21@25@100@12@0@11@1
2@a@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@0.75@4K1@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 1 @0.75@0.75@431@100@20@117@9@0.00@@0@0.00@@0@0.38@1@4@-@@@@SM@80@24@37@30@405@0@162@11@2
2@a@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@0.75@4K1@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 1 @0.75@0.75@431@100@20@117@9@0.00@@0@0.00@@0@0.38@1@4@-@@@@BK@20@24@37@30@90@0@36@@
2@a@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@0.75@4K1@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 2 @0.15@0.15@1305@100@20@12@10@0.08@2@1@0.00@@0@0.00@@@3@0.20@MD@100@BK@60@7@11@31@27@0@0@@
2@a@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@0.75@4K1@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 2 @0.15@0.15@1305@100@20@12@10@0.08@2@1@0.00@@0@0.00@@@3@0.20@MD@100@JD@20@7@11@31@6@0@0@@
2@a@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@0.75@4K1@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 2 @0.15@0.15@1305@100@20@12@10@0.08@2@1@0.00@@0@0.00@@@3@0.20@MD@100@MD@20@7@11@31@6@0@0@11@2
2@a@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 2a@1.25@5S1@600029@@ 1 @1.00@1.00@1305@100@20@34@10@0.00@@0@0.50@1@1@0.00@@@3@0.20@MD@100@BK@60@10@16@31@180@22@0@@
2@a@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 2a@1.25@5S1@600029@@ 1 @1.00@1.00@1305@100@20@34@10@0.00@@0@0.50@1@1@0.00@@@3@0.20@MD@100@JD@20@10@16@31@40@5@0@@
2@a@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 2a@1.25@5S1@600029@@ 1 @1.00@1.00@1305@100@20@34@10@0.00@@0@0.50@1@1@0.00@@@3@0.20@MD@100@MD@20@10@16@31@40@5@0@11@2
2@a@2@17@10a@Bukov‚ mlaziny s jedl¡ a klenem, zmlazen¡ smrku pod porostem.@ 1a@4.25@5S1@600011@@ 1 @4.25@4.25@1305@100@20@34@10@0.00@@0@2.13@1@1@0.00@@@3@0.20@MD@100@BK@60@10@16@31@765@95@0@@
2@a@2@17@10a@Bukov‚ mlaziny s jedl¡ a klenem, zmlazen¡ smrku pod porostem.@ 1a@4.25@5S1@600011@@ 1 @4.25@4.25@1305@100@20@34@10@0.00@@0@2.13@1@1@0.00@@@3@0.20@MD@100@JD@20@10@16@31@170@21@0@@
2@a@2@17@10a@Bukov‚ mlaziny s jedl¡ a klenem, zmlazen¡ smrku pod porostem.@ 1a@4.25@5S1@600011@@ 1 @4.25@4.25@1305@100@20@34@10@0.00@@0@2.13@1@1@0.00@@@3@0.20@MD@100@MD@20@10@16@31@170@21@0@11@2
2@b@1@30@21b&32b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 1a@3.25@3B2@600011@¦luœouŸk‚ jaro: kvetouc¡ kruŸinka na svØtlin ch.@ 1 @3.25@3.25@245@100@20@71@7@0.00@@0@1.63@1@1@0.00@@@-@@@@JD@80@16@25@24@1170@146@0@@
2@b@1@30@21b&32b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 1a@3.25@3B2@600011@¦luœouŸk‚ jaro: kvetouc¡ kruŸinka na svØtlin ch.@ 1 @3.25@3.25@245@100@20@71@7@0.00@@0@1.63@1@1@0.00@@@-@@@@MD@20@16@25@24@260@32@0@11@2
2@b@1@30@21b&32b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 2a@3.75@5O1@600029@@ 1 @3.00@3.00@255@100@20@108@8@0.00@@0@0.00@@0@1.50@1@4@5@0.20@DB@100@MD@60@23@35@25@1620@0@648@11@2
2@b@1@30@21b&32b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 2a@3.75@5O1@600029@@ 1 @3.00@3.00@255@100@20@108@8@0.00@@0@0.00@@0@1.50@1@4@5@0.20@DB@100@BO@20@23@35@25@360@0@144@@
2@b@1@30@21b&32b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 2a@3.75@5O1@600029@@ 1 @3.00@3.00@255@100@20@108@8@0.00@@0@0.00@@0@1.50@1@4@5@0.20@DB@100@DB@20@23@35@25@360@0@144@@
2@b@1@30@21b&32b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 2a@3.75@5O1@600029@@ 2 @0.75@0.75@431@100@20@5@9@0.38@2@1@0.00@@0@0.00@@@-@@@@BO@80@5@9@26@135@0@0@@
2@b@1@30@21b&32b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 2a@3.75@5O1@600029@@ 2 @0.75@0.75@431@100@20@5@9@0.38@2@1@0.00@@0@0.00@@@-@@@@DB@20@5@9@26@30@0@0@@
3@a@1@17@10a&32b@Bukov‚ mlaziny s jedl¡ a klenem, zmlazen¡ smrku pod porostem.@ 1a@4.75@4K1@600011@@ 1 @4.75@4.75@1305@100@20@62@10@0.00@@0@2.38@1@1@0.00@@@2@0.20@BK@100@DB@60@15@23@27@1710@213@0@@
3@a@1@17@10a&32b@Bukov‚ mlaziny s jedl¡ a klenem, zmlazen¡ smrku pod porostem.@ 1a@4.75@4K1@600011@@ 1 @4.75@4.75@1305@100@20@62@10@0.00@@0@2.38@1@1@0.00@@@2@0.20@BK@100@SM@20@15@23@27@380@47@0@11@2
3@a@1@17@10a&32b@Bukov‚ mlaziny s jedl¡ a klenem, zmlazen¡ smrku pod porostem.@ 1a@4.75@4K1@600011@@ 1 @4.75@4.75@1305@100@20@62@10@0.00@@0@2.38@1@1@0.00@@@2@0.20@BK@100@BK@20@15@23@27@380@47@0@@
4@a@1@30@21b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 1a@4.25@4K1@600011@Hniloba smrku po loup n¡ jelen¡ zvØý¡.@ 1 @4.25@4.25@245@100@20@127@7@0.00@@0@0.00@@0@2.13@1@4@-@@@@BO@80@26@39@24@3060@0@1224@@
4@a@1@30@21b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 1a@4.25@4K1@600011@Hniloba smrku po loup n¡ jelen¡ zvØý¡.@ 1 @4.25@4.25@245@100@20@127@7@0.00@@0@0.00@@0@2.13@1@4@-@@@@DB@20@26@39@24@680@0@272@@
4@a@1@30@21b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 2a@4.75@5S1@600029@@ 1 @3.80@3.80@255@100@20@44@8@0.00@@0@1.90@1@1@0.00@@@3@0.20@BK@100@DB@60@12@19@25@1368@171@0@@
4@a@1@30@21b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 2a@4.75@5S1@600029@@ 1 @3.80@3.80@255@100@20@44@8@0.00@@0@1.90@1@1@0.00@@@3@0.20@BK@100@SM@20@12@19@25@304@38@0@11@3
4@a@1@30@21b@Kultura dubu zimn¡ho v oplocence, doplnit jedl¡ a l¡pou.@ 2a@4.75@5S1@600029@@ 1 @3.80@3.80@255@100@20@44@8@0.00@@0@1.90@1@1@0.00@@@3@0.20@BK@100@BK@20@12@19@25@304@38@0@@
4@a@2@16@10a&32b@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@3.25@5S1@600011@@ 1 @3.25@3.25@255@100@20@44@8@0.00@@0@1.63@1@1@0.00@@@3@0.20@BK@100@DB@60@12@19@25@1170@146@0@@
4@a@2@16@10a&32b@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@3.25@5S1@600011@@ 1 @3.25@3.25@255@100@20@44@8@0.00@@0@1.63@1@1@0.00@@@3@0.20@BK@100@SM@20@12@19@25@260@32@0@11@3
4@a@2@16@10a&32b@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@3.25@5S1@600011@@ 1 @3.25@3.25@255@100@20@44@8@0.00@@0@1.63@1@1@0.00@@@3@0.20@BK@100@BK@20@12@19@25@260@32@0@@
4@b@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@2.25@3B2@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 1 @2.25@2.25@431@100@20@81@9@0.00@@0@0.00@@0@1.13@1@4@-@@@@SM@80@18@28@26@1215@0@486@11@3
4@b@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@2.25@3B2@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 1 @2.25@2.25@431@100@20@81@9@0.00@@0@0.00@@0@1.13@1@4@-@@@@BK@20@18@28@26@270@0@108@@
4@b@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@2.25@3B2@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 2 @0.45@0.45@1305@100@20@14@10@0.23@2@1@0.00@@0@0.00@@@5@0.20@MD@100@BK@60@7@11@27@81@0@0@@
4@b@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@2.25@3B2@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 2 @0.45@0.45@1305@100@20@14@10@0.23@2@1@0.00@@0@0.00@@@5@0.20@MD@100@JD@20@7@11@27@18@0@0@@
4@b@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 1a@2.25@3B2@600011@Vìstavky modý¡nu pod‚l cesty na ji§n¡m okraji.@ 2 @0.45@0.45@1305@100@20@14@10@0.23@2@1@0.00@@0@0.00@@@5@0.20@MD@100@MD@20@7@11@27@18@0@0@11@3
4@b@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 2a@2.75@5O1@600029@@ 1 @2.20@2.20@1305@100@20@118@10@0.00@@0@0.00@@0@1.10@1@4@5@0.20@MD@100@BK@60@24@37@27@1188@0@475@@
4@b@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 2a@2.75@5O1@600029@@ 1 @2.20@2.20@1305@100@20@118@10@0.00@@0@0.00@@0@1.10@1@4@5@0.20@MD@100@JD@20@24@37@27@264@0@105@@
4@b@1@10@32a@Sm¡çen  kmenovina na svahu nad potokem, v ni§ç¡ Ÿ sti podm Ÿen .@ 2a@2.75@5O1@600029@@ 1 @2.20@2.20@1305@100@20@118@10@0.00@@0@0.00@@0@1.10@1@4@5@0.20@MD@100@MD@20@24@37@27@264@0@105@11@3
5@a@1@16@10a@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@3.75@4K1@600011@@ 1 @3.75@3.75@255@100@20@72@8@0.00@@0@1.88@1@1@0.00@@@2@0.20@DB@100@MD@60@17@26@29@1350@168@0@11@3
5@a@1@16@10a@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@3.75@4K1@600011@@ 1 @3.75@3.75@255@100@20@72@8@0.00@@0@1.88@1@1@0.00@@@2@0.20@DB@100@BO@20@17@26@29@300@37@0@@
5@a@1@16@10a@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@3.75@4K1@600011@@ 1 @3.75@3.75@255@100@20@72@8@0.00@@0@1.88@1@1@0.00@@@2@0.20@DB@100@DB@20@17@26@29@300@37@0@@
5@a@1@16@10a@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@3.75@4K1@600011@@ 2 @0.75@0.75@431@100@20@7@9@0.38@2@1@0.00@@0@0.00@@@-@@@@BO@80@6@9@30@135@0@0@@
5@a@1@16@10a@Smrkov  tyŸovina s vtrouçenìm bukem, okraje poçkozen‚ vØtrem.@ 1a@3.75@4K1@600011@@ 2 @0.75@0.75@431@100@20@7@9@0.38@2@1@0.00@@0@0.00@@@-@@@@DB@20@6@9@30@30@0@0@@
