# Choices made at the makeup table carry over to the wardrobe: after hair 3 there,
# the new wardrobe girl wears hair 3 on both hair layers (5 and 6); her dress, purse
# and shoes start at item 1 and nothing of hers is written back.
wait 3
tap 378 130
wait 6.2
tap 280 325
wait 2
# scroll the hair strip down to its lower items, then choose hair 3
drag 697 300 697 750 0.5
wait 1.5
tap 697 549
wait 0.5
# back to the activity list through the settings panel, then into the wardrobe
tap 64 962
wait 0.6
tap 172 962
wait 5.5
tap 505 325
wait 3
dump
