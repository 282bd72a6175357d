# The home screen's back key asks the host for its exit pop-up, each time it is
# released, and the game stays on the home screen.
wait 0.5
back
wait 1.2
back
wait 0.1
