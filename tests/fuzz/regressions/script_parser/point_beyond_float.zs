tap 5 1e39
