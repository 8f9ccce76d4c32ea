"""A window's pixels straight from the X server, through Xlib: a screenshot program would start too late."""
import ctypes
import sys
import time


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
xlib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
xlib.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]


def open_display():
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    return display


def root(display):
    """The whole display's window."""
    return xlib.XDefaultRootWindow(display)


def size(display, window):
    """The window's width and height."""
    root, x, y, width, height, border, depth = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(),
                                                ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint())
    if not xlib.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                             ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth)):
        sys.exit("no size of the window")
    return width.value, height.value


def picture(display, window):
    """The window's width, height, bytes per pixel and rows of pixels (each without the row's padding)."""
    width, height = size(display, window)
    image = xlib.XGetImage(display, window, 0, 0, width, height, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        sys.exit("no picture of the window")
    line = image.contents.bytes_per_line
    pixel = image.contents.bits_per_pixel // 8
    data = ctypes.string_at(image.contents.data, height * line)
    xlib.XFree(image.contents.data)
    xlib.XFree(image)
    return width, height, pixel, [data[y * line:y * line + width * pixel] for y in range(height)]


def cover(display, window):
    """Lays a white window over the window for half a second and takes it away again."""
    width, height = size(display, window)
    x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    xlib.XTranslateCoordinates(display, window, root(display), 0, 0, ctypes.byref(x), ctypes.byref(y),
                               ctypes.byref(child))
    over = xlib.XCreateSimpleWindow(display, root(display), x.value, y.value, width, height, 0, 0, 0xFFFFFF)
    xlib.XMapRaised(display, over)
    xlib.XSync(display, 0)
    time.sleep(0.5)
    xlib.XDestroyWindow(display, over)
    xlib.XSync(display, 0)
    xlib.XCloseDisplay(display)
