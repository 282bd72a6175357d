# The activity list: the interstitial at its set-up, the close button's tap
# sound and, 0.8 s later, the 1-second cross-fade home; then the back key on the
# activity list goes home with a 0.7-second cross-fade.
wait 3
tap 378 130
wait 2
wait 4.2
tap 656 757
wait 0.3
tap 280 555
wait 1.6
wait 3
tap 378 130
wait 2.5
back
wait 1
