# The body spa as it opens (choice 2 of the activity list): page 1's tools pickable
# (255) and the others not (254), the previous arrow dimmed (150), the closed eye, the
# markers and the probe out of sight, the towel and the shower spray parked far away,
# the drops at their homes unseen but for the one the trickle is lowering (the same one
# under the same seed).
wait 3
tap 378 130
wait 2
wait 4.2
tap 505 555
wait 1.65
dump
