# More apps: the tap sound at once, the store page 0.4 s after the tap, the
# buttons locked until 1.0 s after the tap and usable again from then on.
wait 3
tap 597 91
wait 0.5
tap 382 883
wait 0.5
tap 382 883
wait 0.1
