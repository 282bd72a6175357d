# flags: --window 1280x720
# In a wide window the game keeps its 3:4 shape in the middle: the play button is
# where the picture shows it and plays as in a window of the game's own shape.
wait 3
tap 378 130
wait 1.8
