# flags: --demo
# In the background the frame loop stops: time passes, timers wait.
wait 0.9
background
wait 2
foreground
wait 0.2
