# The face spa as it opens from choice 1 of the activity list: page 1's tools 1 and 2
# pickable (255), every other tool at 254; the previous arrow at 150, the next at 255;
# the mask and the bubbles at opacity 0 and the five markers hidden; the face's dirt,
# dark circles, three spots (one picture), six pimples and ten hairs showing; the
# tweezers and the water and steam emitters parked far away.
wait 3
tap 378 130
wait 6.2
tap 280 555
wait 2
dump
