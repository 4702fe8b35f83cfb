// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Waits for pixels of the X screen to take given colours and prints, for each,
// the milliseconds since a start time: how long a program took to show its
// first frames. It reads one pixel at a time from the root window (a few
// microseconds for the server), every millisecond, so it neither loads the
// server nor misses a frame by more than that.
//
// Usage: xpoll START_MS TIMEOUT_MS X,Y,COLOUR [X,Y,COLOUR ...]
//   START_MS  the start, in ms since the epoch (date +%s%3N)
//   COLOUR    rrggbb: wait until the pixel has this colour;
//             !rrggbb: wait until it has any other colour.
// The conditions are awaited in turn; each line printed is the time of one,
// or "-" for those the timeout left unmet (exit status 1). Uses $DISPLAY.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

struct Condition {
    int x = 0;
    int y = 0;
    unsigned rgb = 0;
    bool differ = false; // met when the pixel is anything but rgb
};

long long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool parse(const char* text, Condition& c) {
    char colour[16] = {};
    if (std::sscanf(text, "%d,%d,%15s", &c.x, &c.y, colour) != 3)
        return false;
    const char* hex = colour;
    if (*hex == '!') {
        c.differ = true;
        ++hex;
    }
    char* end = nullptr;
    c.rgb = static_cast<unsigned>(std::strtoul(hex, &end, 16));
    return std::strlen(hex) == 6 && *end == '\0';
}

// The pixel's colour as 0xrrggbb, or -1 if the server refused.
long pixel(xcb_connection_t* x, xcb_window_t root, int px, int py) {
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(px),
                      static_cast<int16_t>(py), 1, 1, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(x, cookie, nullptr);
    if (!reply)
        return -1;
    long value = -1;
    // Depth 24 and 32 screens send a pixel as four bytes, blue first.
    if (xcb_get_image_data_length(reply) >= 4) {
        const uint8_t* d = xcb_get_image_data(reply);
        value = (long(d[2]) << 16) | (long(d[1]) << 8) | d[0];
    }
    std::free(reply);
    return value;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: xpoll START_MS TIMEOUT_MS X,Y,COLOUR ...\n");
        return 2;
    }
    const long long start = std::atoll(argv[1]);
    const long long timeout = std::atoll(argv[2]);
    std::vector<Condition> conditions;
    for (int i = 3; i < argc; ++i) {
        Condition c;
        if (!parse(argv[i], c)) {
            std::fprintf(stderr, "xpoll: bad condition %s\n", argv[i]);
            return 2;
        }
        conditions.push_back(c);
    }
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "xpoll: no X display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;

    int status = 0;
    for (const Condition& c : conditions) {
        long long met = -1;
        while (nowMs() - start < timeout) {
            const long p = pixel(x, root, c.x, c.y);
            if (p >= 0 && ((p == long(c.rgb)) != c.differ)) {
                met = nowMs() - start;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (met < 0) {
            std::printf("-\n");
            status = 1;
        } else {
            std::printf("%lld\n", met);
        }
        std::fflush(stdout);
    }
    xcb_disconnect(x);
    return status;
}
