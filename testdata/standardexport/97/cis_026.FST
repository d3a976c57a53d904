
2
K¢d
ézem¡ vy§aduj¡c¡ zvl çtn¡ zýetel
@
0
