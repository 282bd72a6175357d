# The dress-up wardrobe from launch: the panel comes in only at 2 s, so a tap where
# it will stand selects nothing before; a tap on the open strip dresses the girl; a
# drag ending on a tab opens that tab's strip; after scrolling, item 3 of tab 4 goes
# on layer 5 and the hair index stays; a touch ending on the open tab and a finger
# moved exactly 10 units do nothing.
wait 3
tap 378 130
wait 6.2
tap 505 325
# the wardrobe is set up at 10.017 and shows after its 1 s cross-fade
wait 2.25
tap 692 814
wait 1.3
tap 692 814
wait 0.5
drag 380 600 572 80 0.05
wait 0.8
drag 692 350 692 750 0.1
wait 1.5
tap 692 614
wait 0.5
tap 572 80
down 692 614
up 698 622
wait 0.5
dump
