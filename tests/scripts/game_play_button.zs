# The play button: the sparkle sound and burst at once, the screen locked (a
# second tap on any button does nothing), and 0.8 s later a 1-second cross-fade
# to the activity list, which asks the host for an interstitial.
wait 3
tap 378 130
wait 0.3
tap 378 130
tap 133 91
wait 0.6
wait 1.0
