"""Page groups of the main menu, one module each; see menu_layout.py."""
