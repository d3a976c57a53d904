
2
K¢d
Nal‚havost hospod ýsk‚ho z sahu
@
0
