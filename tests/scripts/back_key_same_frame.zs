# Back presses that come in one frame act once: home asks the host for its exit pop-up
# once, the activity list goes home once (one music start, one title sound), and an
# activity goes to the list once (one interstitial).
wait 0.5
back
back
wait 2.5
tap 378 130
wait 6
back
back
wait 3.5
tap 378 130
wait 6.2
tap 280 555
wait 3
back
back
back
wait 2
