/*
 * Turns PNG files and the contents of X windows into the same picture layout, three bytes a pixel
 * without row padding, so that the two can be compared byte by byte. The connection's calls need
 * an open display, so ok() has to be true before them. A typical path is windowOf() for the window
 * id, then grab() or geometry() on it. Failures that these functions detect come back as an empty
 * picture, a zero geometry or window 0 rather than as an error text.
 */
#include "tests/platform/XWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
// The class stores the display as void*, which keeps the Xlib headers out of the files that
// include its header.
Display* dpy(void* d)
{
    return static_cast<Display*>(d);
}

// Counts the zero bits below the mask's lowest set bit: 0xFF00 gives 8. A zero mask gives 0, where
// the loop would otherwise never end.
int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}
}  // namespace

RgbImage RgbImage::load(const std::string& png)
{
    RgbImage image;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return image;
    // PNGs may be paletted, grey or have alpha; after this conversion the bytes in memory are red,
    // green, blue for each pixel.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return image;
    image.width = rgb->w;
    image.height = rgb->h;
    image.pixels.resize(static_cast<size_t>(rgb->w) * rgb->h * 3);
    // Copied row by row because SDL may pad rows: pitch can be larger than width * 3.
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * rgb->w * 3],
                    static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch, static_cast<size_t>(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return image;
}

ImageDifference compareImages(const RgbImage& a, const RgbImage& b, int threshold)
{
    ImageDifference d;
    // Pictures that cannot be compared keep the defaults of 1 and 255, the worst result there is,
    // so a failed load never passes for a match. This also keeps a zero count out of the divisions
    // below.
    if (a.width != b.width || a.height != b.height || a.empty()) return d;
    size_t differing = 0;
    double total = 0;
    const size_t count = static_cast<size_t>(a.width) * a.height;
    // With a threshold of 10, channel differences of 4, 12 and 0 count the pixel once as
    // differing, since 12 is over, and add 16 to the total. A difference equal to the threshold
    // does not count.
    for (size_t i = 0; i < count; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            int diff = std::abs(int(a.pixels[i * 3 + c]) - int(b.pixels[i * 3 + c]));
            total += diff;
            worst = std::max(worst, diff);
        }
        if (worst > threshold) ++differing;
    }
    d.differingShare = static_cast<double>(differing) / count;
    d.meanDifference = total / (count * 3.0);
    return d;
}

XDisplayConnection::XDisplayConnection(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

XDisplayConnection::~XDisplayConnection()
{
    if (display_) XCloseDisplay(dpy(display_));
}

unsigned long XDisplayConnection::windowOf(pid_t pid)
{
    Display* d = dpy(display_);
    // True asks for the atom only if it already exists. None therefore means that no client has
    // used the property on this display, and no window can carry it.
    Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) return 0;
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int count = 0;
    // Lists the direct children of the root, from the bottom of the stack upwards, so of several
    // matches the lowest window wins.
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
    unsigned long found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data) == Success &&
            data) {
            XWindowAttributes attributes;
            // Xlib hands out 32-bit properties as an array of long, even where long has 64 bits,
            // hence the cast. IsViewable also demands that the window's ancestors are mapped.
            if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid) &&
                XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable)
                found = children[i];
            XFree(data);
        }
    }
    if (children) XFree(children);
    return found;
}

RgbImage XDisplayConnection::grab(unsigned long window)
{
    RgbImage image;
    Display* d = dpy(display_);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes)) return image;
    // The window must be viewable and lie within the screen. Otherwise the server answers with a
    // BadMatch error, which Xlib's default handler ends the process on.
    XImage* x = XGetImage(d, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!x) return image;
    image.width = x->width;
    image.height = x->height;
    image.pixels.resize(static_cast<size_t>(x->width) * x->height * 3);
    int rs = shiftOf(x->red_mask), gs = shiftOf(x->green_mask), bs = shiftOf(x->blue_mask);
    for (int y = 0; y < x->height; ++y)
        for (int col = 0; col < x->width; ++col) {
            // With masks 0xFF0000, 0xFF00 and 0xFF, the pixel 0x336699 becomes the bytes 0x33,
            // 0x66, 0x99. Values are shifted but not scaled, so this fits channels of eight bits.
            unsigned long p = XGetPixel(x, col, y);
            uint8_t* out = &image.pixels[(static_cast<size_t>(y) * x->width + col) * 3];
            out[0] = static_cast<uint8_t>((p & x->red_mask) >> rs);
            out[1] = static_cast<uint8_t>((p & x->green_mask) >> gs);
            out[2] = static_cast<uint8_t>((p & x->blue_mask) >> bs);
        }
    XDestroyImage(x);
    return image;
}

XDisplayConnection::Geometry XDisplayConnection::geometry(unsigned long window)
{
    Geometry g;
    Display* d = dpy(display_);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes)) return g;
    Window child = 0;
    // The position in the attributes is relative to the parent window, so the window's own origin
    // is translated to root coordinates instead.
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &g.x, &g.y, &child);
    g.width = attributes.width;
    g.height = attributes.height;
    return g;
}

void XDisplayConnection::requestClose(unsigned long window)
{
    Display* d = dpy(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. It is a
    // request: the window stays until that program acts on it.
    XSendEvent(d, window, False, NoEventMask, &event);
    // Xlib buffers requests, and without the flush this one could wait in the test's process.
    XFlush(d);
}

void XDisplayConnection::focusNothing()
{
    // With the focus on None, the server discards key presses until a new focus is set.
    XSetInputFocus(dpy(display_), None, RevertToNone, CurrentTime);
    XFlush(dpy(display_));
}

void XDisplayConnection::sync()
{
    // Waits until the server has handled the requests sent so far. False keeps events already
    // queued.
    XSync(dpy(display_), False);
}
