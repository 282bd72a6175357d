# The host squashes the scene for a banner; ratios no banner can cause are refused
# and the scene keeps the last good one (no store write, no squash). A ratio a
# float's rounding above 1 is the whole screen.
wait 3
host resetViewScale 0.75
wait 1.2
host resetViewScale 1e-45
host resetViewScale 1e-38
wait 0.1
host resetViewScale 1e-7
host resetViewScale 0.123
wait 1.2
dump
host resetViewScale 1.0000001
wait 1.2
dump
