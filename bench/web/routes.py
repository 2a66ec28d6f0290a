"""Where the bench's finger goes on a 540 x 1170 screen, shared by the browser's runs and the
headless desktop runs that count the same frames' overdraw: each route a list of (point, seconds
of game time to wait after the tap)."""

W, H = 540, 1170
PLAY = (110, 565)
BRIDE = (270, 700)
SPA = (140, 360)
# The level map's second page, and the nail level on it where the spa is on the first.
NEXT_PAGE = (489, 577)
NAILS_LEVEL = (140, 360)
# The hand's button that opens the nail art.
FINGER_BUTTON = (51, 134)
# The nail art's five layer buttons (colour, glitter, pattern, diamond, bow), top to bottom.
NAIL_LAYER_BUTTONS = ((485, 385), (485, 502), (485, 618), (485, 735), (485, 851))

TO_SPA = ((PLAY, 3), (BRIDE, 4), (SPA, 5))
TO_NAIL_ART = ((PLAY, 3), (BRIDE, 4), (NEXT_PAGE, 2), (NAILS_LEVEL, 5), (FINGER_BUTTON, 4))

# The nail level is open only to a player who has done the four before it: the stored progress
# such a player has (the settings file as the game writes it).
NAILS_OPEN_SETTINGS = ("# salon settings v1\nint NewOpenLevel=5\nint UnlockLevel=5\nbool isFirstTime=true\n"
                       "bool remove_ads=false\n")

# Rubbing: the soap picked up from its dish, carried over the face, then moved to and fro across
# it, the finger held down all along; points 1/20 s apart.
RUB_STEP_SECONDS = 0.05


def rub_path(strokes=5):
    points = []
    (x1, y1), (x2, y2) = (125, 770), (270, 470)
    points += [(x1 + (x2 - x1) * i / 20, y1 + (y2 - y1) * i / 20) for i in range(21)]
    for s in range(strokes):
        a, b = (200, 340) if s % 2 == 0 else (340, 200)
        points += [(a + (b - a) * i / 20, 470) for i in range(1, 21)]
    return points


# Working on the nail: the layer buttons in turn, each tap the next item of its layer (the sixth
# tap of one takes it off again), half a second apart.
NAIL_TAP_SECONDS = 0.5


def nail_taps(count=12):
    return [NAIL_LAYER_BUTTONS[i % len(NAIL_LAYER_BUTTONS)] for i in range(count)]
