"""Generator of Wuxal's pictures, effects and tunes."""
