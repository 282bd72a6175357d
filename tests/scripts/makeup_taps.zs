# The makeup table from launch: a drag of exactly 10 units on a thumbnail is no tap;
# the same hair twice applies it twice; two icon taps within 0.1 s (eye colour, then
# hair) leave the hair strip open; a tap just under the window on a thumbnail scrolled
# out of sight does nothing; after scrolling the strip to its bottom, the now-visible
# item 2 is the one chosen. The dump shows hair 2 on the girl, eye colour 1, the hair
# strip open and scrolled to its bottom, the others shut at the top.
wait 3
tap 378 130
wait 2
wait 4.2
tap 280 325
wait 2
down 697 549
move 697 559
up 697 559
wait 0.5
tap 697 669
wait 0.5
tap 697 669
wait 0.5
tap 546 95
wait 0.05
tap 196 95
wait 0.5
tap 697 549
wait 0.5
tap 697 189
wait 0.5
down 697 300
move 697 500
move 697 700
move 697 900
up 697 900
wait 1.5
tap 697 429
wait 0.5
dump
