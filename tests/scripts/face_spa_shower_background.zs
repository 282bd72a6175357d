# The shower's loop holds in the background with the music and goes on when the game
# comes back; lifting the finger then stops it as it always does.
wait 3
tap 378 130
wait 6.2
tap 280 555
wait 2
down 527 162
wait 0.0167
move 420 520
wait 0.5
background
wait 1
foreground
wait 0.5
up 420 520
wait 0.5
