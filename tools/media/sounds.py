"""Every sound of the game, by file name, as file bytes."""
from . import effects
from .tracker import wav_bytes
from .tunes import game_tune, menu_tune


def all_sounds():
    yield 'wuerfel13.wav', wav_bytes(effects.roll())
    yield 'tick.wav', wav_bytes(effects.tick())
    yield 'blocks.wav', wav_bytes(effects.blip())
    yield 'gameover.wav', wav_bytes(effects.game_over())
    yield 'tick1.wav', wav_bytes(effects.menu_tick())
    yield 'winner.wav', wav_bytes(effects.winner())
    yield 'track1.xm', game_tune()
    yield 'track2.mod', menu_tune()
