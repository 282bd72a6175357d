"""Zenthora's picture and sound pack: drawing pieces, recipes and the build."""
