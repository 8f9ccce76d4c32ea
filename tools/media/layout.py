"""Where the game draws and takes clicks: the positions and cell sizes the pictures must fit.
The game and its window scripts read it through tools/make_layout.py."""

SCREEN = (640, 480)

# game screen
TOOLBAR = {'Quit': (11, 9, 74, 28), 'Menu': (89, 9, 152, 28), 'New game': (168, 9, 257, 28)}
TRAY_AT = (318, 109)
TRAY_SIZE = (315, 357)          # interior 5..309 x 5..351
TRAY_RIM = 5
TRAY_DIVIDE = 113               # tray y of the lowest kept die top (screen 222)
# The part of the tray picture (x, y, w, h) that every frame of a roll redraws, and how far up and left
# of its own place it is drawn: the lower felt is woven to look the same shifted by that much.
ROLL_PART = (8, 150, 300, 200)
ROLL_PART_SHIFT = 3
# Where a die's top-left corner may go: (least, most) across and down.
DIE_X_LIMITS = (325, 580)
DIE_Y_LIMITS = (119, 410)
CUP_AT = (535, 280)
DIE_STARTS = [(340, 309), (380, 380), (440, 380), (470, 309), (400, 309)]
DIE_LANDINGS = [(338, 295), (365, 367), (419, 367), (455, 295), (392, 295)]
# The roll gathers the rolled dice at one point, then moves die n by FALL_STEPS[n - 1] in each frame.
GATHER_AT = (500, 340)
FALL_STEPS = [(-18, -5), (-15, 3), (-9, 3), (-5, -5), (-12, -5)]
ROLLS_DIGIT_AT = (443, 86)
DIE_FRAME = 36                  # a die picture is this square
CUP_STANDING_SIZE = (68, 82)
CUP_TIPPED_SIZE = (85, 76)
PLATE_DIGIT = 20                # int1.png: square digit cells side by side (rolls left, high scores)

# score sheet: (row, image stem, label x, y)
UPPER_ROWS = [(n, stem, 137, 16 + 24 * n) for n, stem in
              enumerate(['1er', '2er', '3er', '4er', '5er', '6er'], start=1)]
LOWER_ROWS = [(n, stem, 125, 85 + 25 * n) for n, stem in
              zip(range(7, 14), ['3pa', '4pa', 'fha', 'kstr', 'gstr', 'kni', 'cha'])]
FIELD_X = 220
TOTAL_FIELDS = [('subtotal', 188), ('bonus', 212), ('upper', 236), ('grand', 448)]
FIELD_SIZE = (76, 20)
UPPER_LABEL_SIZE = (80, 21)
LOWER_LABEL_SIZE = (92, 21)
ANI_FRAME = (69, 21)
ANI_PITCH = 22                  # frame k of the used mark lies at y = ANI_PITCH * k, k = 1..ANI_FRAMES
ANI_FRAMES = 6
SHEET_DIGIT = (14, 16)          # int.png: digit d in the cell at x = SHEET_DIGIT_PITCH * d
SHEET_DIGIT_PITCH = 15
FIELD_DIGIT_X = (20, 35, 50)    # hundreds, tens and units inside a number field
FIELD_DIGIT_Y = 2
# What the sheet updates (x, y, w, h) after it is built and after each pick: the upper rows and totals,
# then the lower rows with the grand total.
SHEET_UPPER_UPDATE = (134, 36, 175, 150)
SHEET_LOWER_UPDATE_BUILT = (125, 180, 185, 290)
SHEET_LOWER_UPDATE_PICKED = (125, 180, 185, 280)

# menu: command -> (click rectangle x0, y0, x1, y1 inclusive, highlight file, highlight corner); two highlights
# sit off the usual one-pixel margin (manual page at x 253, quit at y 353) to match the artwork
MENU_ITEMS = [
    ('New game', (245, 130, 366, 146), 'menu1', (244, 129)),
    ('Sound effects', (235, 164, 376, 179), 'menu2', (234, 163)),
    ('Music', (273, 198, 329, 214), 'menu8', (272, 197)),
    ('High scores', (253, 238, 353, 256), 'menu3', (252, 237)),
    ('Manual', (255, 276, 347, 293), 'menu4', (253, 275)),
    ('Quit', (259, 351, 342, 369), 'menu5', (258, 353)),
]
SWITCHES_AT = [(400, 166), (400, 202)]
SWITCH_W = 35
SWITCH_OFF_X = 45               # menu6.png: the "on" look at x 0, the "off" look at this x

# high-score screen
HS_ROW_Y = [95 + 30 * r for r in range(9)]
HS_NAME_X = 190
HS_NAME_CELLS = 20              # a row shows this many glyph cells of its name
HS_DIGIT_X = (390, 405, 420)
HS_BUTTONS = [('New game', (22, 438, 142, 452), 'menu1', (21, 437)),
              ('Menu', (524, 438, 570, 452), 'menu7', (523, 437))]
ARROW_AT_X = 110
GLYPH = (10, 20)                # kabc.png / gabc.png: glyph n in the cell at x = 10 n

# manual page
BACK_FIELD = (553, 443, 616, 462)
