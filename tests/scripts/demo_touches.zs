# flags: --demo
# The heart follows one finger; the back key is logged; dump lists the scene.
wait 0.2
tap 100 200
drag 384 512 484 462 0.05
down 700 900
move 650 850
up 600 800
back
dump
