"""Parts of the game-over screen, one module each; see gameover_layout.py."""
