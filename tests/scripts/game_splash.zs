# flags: --splash
# Started first, the splash screen shows for 3 s, then the home screen takes
# its place at once (no fade) and starts its music and intro.
wait 2.9
dump
wait 0.2
