# First launch on an empty store: both settings are stored true, music and
# effects play at full volume, the home screen starts its music and title sound,
# and the title and buttons have flown in to their places by 2.8 s.
wait 2.9
dump
