# flags: --demo
# Timers and actions of the demo scene on the simulated clock: the one-shot
# timer at 1 s, the repeating one every 1.5 s, the balloon's sequence call.
wait 3.2
