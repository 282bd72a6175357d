# A shower loops its sound from pick-up to release. Held when the back key leaves the
# screen, the finger is cancelled: the tool goes back and the sound stops as the
# cross-fade to the activity list starts, so nothing plays on into the next screen.
wait 3
tap 378 130
wait 6.2
tap 280 555
wait 2
down 527 162
wait 0.0167
move 420 520
wait 0.0167
move 380 500
wait 0.5
up 380 500
wait 0.5
down 527 162
wait 0.0167
move 420 520
wait 0.5
back
wait 2
