# flags: --demo
# status: 2
# A bad line stops the run before anything plays: no trace at all.
wait 1
tap 10
