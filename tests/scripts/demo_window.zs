# flags: --demo --window 600x800
# A frame smaller than the design: script points still arrive as the same design points.
tap 0 0
tap 768 1024
drag 100 100 400 250 0.05
