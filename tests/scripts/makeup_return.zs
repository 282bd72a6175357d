# Lips 7 outlive the makeup table: the icon strip is dragged (finger held still before
# it lifts, so it does not coast) until the lips icon shows, lips 7 are chosen, the
# settings panel's level button leads to the activity list, and choice 3 opens the
# table again. The dump shows lips 7 between the blush and the hair, every other
# category at item 1 and the hair strip open.
wait 3
tap 378 130
wait 2
wait 4.2
tap 280 325
wait 2
down 740 95
move 440 95
move 140 95
wait 0.5
up 140 95
down 740 95
move 440 95
move 140 95
wait 0.5
up 140 95
down 740 95
move 440 95
wait 0.5
up 440 95
wait 0.5
tap 446 95
wait 0.5
tap 697 429
wait 0.5
tap 64 962
wait 0.6
tap 172 962
wait 2
wait 4.2
tap 280 325
wait 2
dump
