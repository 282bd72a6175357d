# runs: 2
# The sound button, then a later launch in the same data directory.
# Run 1 starts with sound on; its tap silences everything and stores false.
# Run 2 starts silent (volumes 0, the off image, the music started all the same);
# its tap brings back full volume and the on image, the tap sound asked for first.
wait 2.9
dump
wait 0.1
tap 133 91
wait 1
dump
