# Where the scripts click in the game's window, each an (x y) pair, and where the fields of wuxal.conf lie.
# Made by tools/make_layout.py from tools/media/layout.py and its own tables: change them there and run it.
# shellcheck disable=SC2034  # sourced: the scripts use what they need
TOOLBAR_QUIT=(42 18)
TOOLBAR_MENU=(120 18)
TOOLBAR_NEW_GAME=(212 18)
# The cup, where it stands between rolls.
CUP=(545 295)
MENU_NEW_GAME=(305 138)
MENU_SOUND_EFFECTS=(305 171)
MENU_MUSIC=(301 206)
MENU_HIGH_SCORES=(303 247)
MENU_MANUAL=(301 284)
MENU_QUIT=(300 360)
TABLE_NEW_GAME=(82 445)
TABLE_MENU=(547 445)
# Beside the table's buttons: a press there saves the typed name.
TABLE_ELSEWHERE=(300 300)
MANUAL_BACK=(584 452)
# The middle height of sheet row n (1 to 13) is ROW_Y[n]; ROW_X hits every row's label.
ROW_X=140
ROW_Y=(0 50 74 98 122 146 170 270 295 320 345 370 395 420)
# wuxal.conf: CONF_SIZE bytes, every number a big-endian int32; name i, cell c at NAMES_AT + NAME_BYTES i +
# 4 c, score i at SCORES_AT + 4 i, then the sound and the music switch.
CONF_SIZE=1360
NAMES_AT=32
NAME_BYTES=128
SCORES_AT=1312
SOUND_AT=1352
MUSIC_AT=1356
