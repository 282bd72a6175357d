wait 1e-400
down 1 2 3
move 4 5 3
up 4 5 3
host resetViewScale 0.9
host saveShareCallback
shot "a b.png"
drag 1 2 3 4 0.5
background
foreground
dump
back
