# Every move of a finger is logged with its position, also over empty ground;
# numbers take at least three places, rounded to whole units.
wait 0.5
down 5 20
move 5 20
move 9.4 120.6
up 9.4 120.6
drag 400 500 400 560 0.05
