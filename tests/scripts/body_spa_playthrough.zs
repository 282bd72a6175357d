# One whole visit of the body spa, page by page: the soap on and rinsed off (the drops
# come out), the towel dries them, the scrub on and rinsed off (the spots go), the cotton
# bud pops the six pimples, the three warm stones go on the markers (the sore patch goes
# 1.5 s after the third), the mud mask on and rinsed off; then the panel's back key.
# Holding a tool: a down on it, then a drag (the drag's own down is the same finger).
wait 3
tap 378 130
wait 2
wait 4.2
tap 505 555
wait 2
# page 1: soap brush (works 150 above the finger), pink shower (125 left of it)
down 214 63
drag 431 266 451 266 0.6
wait 0.3
down 585 162
drag 566 425 566 405 0.6
wait 0.3
# the towel (works 100 above the finger) over the drops, row by row
down 447 73
drag 300 400 580 400 1.5
down 447 73
drag 300 330 580 330 1.5
down 447 73
drag 300 260 580 260 1.5
down 447 73
drag 300 190 560 190 1.5
down 447 73
drag 300 120 520 120 1.5
wait 0.3
tap 708 60
wait 0.6
# page 2: scrub brush (works at +90, +120), blue shower; the spots wash away
down 244 83
drag 341 296 361 296 0.6
wait 0.3
down 530 168
drag 566 425 566 405 0.6
wait 0.3
tap 708 60
wait 0.6
# page 3: the cotton bud (works 105 left of the finger) over the six pimples
down 242 60
move 452 476
wait 0.1
move 569 445
wait 0.1
move 601 375
wait 0.1
move 491 338
wait 0.1
move 526 301
wait 0.1
move 604 247
wait 0.1
up 604 247
wait 0.3
# the three stones, each brought in from the side onto a free marker
down 464 76
move 640 398
wait 0.1
move 442 398
up 442 398
wait 0.1
down 506 76
move 640 302
wait 0.1
move 442 302
up 442 302
wait 0.1
down 556 76
move 640 218
wait 0.1
move 442 218
up 442 218
wait 0.1
wait 1.5
tap 708 60
wait 0.6
# page 4: mud brush, mint shower
down 246 110
drag 341 296 361 296 0.6
wait 0.3
down 534 167
drag 566 425 566 405 0.6
wait 0.5
back
wait 1
