// Watches a part of the X screen for bench/zap.py: sends a click or a key press
// through the test extension and times, from that input, what the screen shows,
// read back from the X server. Commands on stdin, one answer line each on stdout:
//
//   grab NAME X Y W H      keep that rectangle of the screen as NAME     -> ok
//   box A B                the bounding box of the pixels that differ between
//                          the grabs A and B (the picture), set as the region
//                          the next commands watch                       -> X Y W H
//   region X Y W H         watch this rectangle instead                  -> ok
//   ref NAME               keep the region's sampled picture as NAME     -> ok
//   class                  the reference nearest to the region now (or black)
//   zap INPUT NAME MS      sends INPUT (click:X:Y, key:KEYSYM in hex, or none), then reads
//                          the region until it shows NAME (or, for "change",
//                          anything else than before), for at most MS ms
//                          -> ms-to-NAME black-ms reads  (ms-to-NAME -1: never)
//   watch SECONDS GAP_MS   reads the region for SECONDS; a stall is a time of at
//                          least GAP_MS in which the picture did not change
//                          -> stalls stalled-ms longest-ms
//
// The picture is sampled on a grid of 32 x 24 points; the classes are the
// references and black (every point dark), the nearest one wins.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Image {
    Rect rect;
    std::vector<uint8_t> rgb;  // w * h * 3
};

constexpr int GridW = 32;
constexpr int GridH = 24;
using Sample = std::vector<int>;  // GridW * GridH * 3

class Screen {
public:
    Screen()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c)) {
            std::fprintf(stderr, "zap_probe: no X display\n");
            std::exit(1);
        }
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    }
    ~Screen() { xcb_disconnect(m_c); }

    Image grab(Rect r)
    {
        // Within the screen: the server gives nothing for a rectangle beyond it.
        r.x = std::max(0, r.x), r.y = std::max(0, r.y);
        r.w = std::min<int>(r.w, m_screen->width_in_pixels - r.x);
        r.h = std::min<int>(r.h, m_screen->height_in_pixels - r.y);
        Image image{r, {}};
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, r.x, r.y, r.w, r.h, ~0u), nullptr);
        if (!reply)
            return image;
        const uint8_t* data = xcb_get_image_data(reply);
        const int length = xcb_get_image_data_length(reply);
        image.rgb.resize(size_t(r.w) * r.h * 3);
        // 24-bit depth: 4 bytes a pixel, B G R x.
        for (int i = 0; i < r.w * r.h && i * 4 + 2 < length; ++i) {
            image.rgb[i * 3] = data[i * 4 + 2];
            image.rgb[i * 3 + 1] = data[i * 4 + 1];
            image.rgb[i * 3 + 2] = data[i * 4];
        }
        free(reply);
        return image;
    }

    Sample sample(const Rect& r)
    {
        const Image image = grab(r);
        Sample s(GridW * GridH * 3, 0);
        if (image.rgb.empty())
            return s;
        for (int gy = 0; gy < GridH; ++gy) {
            for (int gx = 0; gx < GridW; ++gx) {
                const int x = (gx * 2 + 1) * r.w / (GridW * 2);
                const int y = (gy * 2 + 1) * r.h / (GridH * 2);
                for (int c = 0; c < 3; ++c)
                    s[(gy * GridW + gx) * 3 + c] = image.rgb[(size_t(y) * r.w + x) * 3 + c];
            }
        }
        return s;
    }

    void input(const std::string& what)
    {
        if (what.rfind("click:", 0) == 0) {
            int x = 0, y = 0;
            std::sscanf(what.c_str() + 6, "%d:%d", &x, &y);
            xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen->root, x, y, 0);
            xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        } else if (what.rfind("key:", 0) == 0) {
            const uint8_t code = keycode(uint32_t(std::strtoul(what.c_str() + 4, nullptr, 16)));
            xcb_test_fake_input(m_c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(m_c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(m_c);
    }

private:
    // The key that gives this keysym (hexadecimal, as X11's keysymdef.h names them).
    uint8_t keycode(uint32_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply =
            xcb_get_keyboard_mapping_reply(m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, count), nullptr);
        uint8_t found = 0;
        if (reply) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
            for (int i = 0; i < count * reply->keysyms_per_keycode && !found; ++i)
                if (syms[i] == keysym)
                    found = uint8_t(setup->min_keycode + i / reply->keysyms_per_keycode);
            free(reply);
        }
        return found;
    }

    xcb_connection_t* m_c;
    xcb_screen_t* m_screen;
};

long distance(const Sample& a, const Sample& b)
{
    long sum = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / long(std::max<size_t>(1, a.size()));
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main()
{
    Screen screen;
    std::map<std::string, Image> grabs;
    std::map<std::string, Sample> refs;
    refs["black"] = Sample(GridW * GridH * 3, 0);
    Rect region;

    const auto classify = [&](const Sample& s) {
        std::string best;
        long bestDistance = -1;
        for (const auto& [name, ref] : refs) {
            const long d = distance(s, ref);
            if (bestDistance < 0 || d < bestDistance) {
                best = name;
                bestDistance = d;
            }
        }
        return best;
    };

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "grab") {
            std::string name;
            Rect r;
            in >> name >> r.x >> r.y >> r.w >> r.h;
            grabs[name] = screen.grab(r);
            std::cout << "ok" << std::endl;
        } else if (command == "box") {
            std::string a, b;
            in >> a >> b;
            const Image& ia = grabs[a];
            const Image& ib = grabs[b];
            // The rows and columns of which a quarter or more differ: the
            // picture, not a changed line of text beside it.
            std::vector<int> rows(ia.rect.h, 0), columns(ia.rect.w, 0);
            for (int y = 0; y < ia.rect.h && !ib.rgb.empty(); ++y) {
                for (int x = 0; x < ia.rect.w; ++x) {
                    const size_t i = (size_t(y) * ia.rect.w + x) * 3;
                    int d = 0;
                    for (int c = 0; c < 3; ++c)
                        d += std::abs(ia.rgb[i + c] - ib.rgb[i + c]);
                    if (d > 60)
                        ++rows[y], ++columns[x];
                }
            }
            int x0 = ia.rect.w, y0 = ia.rect.h, x1 = -1, y1 = -1;
            for (int y = 0; y < ia.rect.h; ++y)
                if (rows[y] * 4 >= ia.rect.w)
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
            for (int x = 0; x < ia.rect.w; ++x)
                if (columns[x] * 4 >= ia.rect.h)
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
            if (x1 < 0) {
                std::cout << "-1 -1 0 0" << std::endl;
                continue;
            }
            region = {ia.rect.x + x0, ia.rect.y + y0, x1 - x0 + 1, y1 - y0 + 1};
            std::cout << region.x << ' ' << region.y << ' ' << region.w << ' ' << region.h << std::endl;
        } else if (command == "region") {
            in >> region.x >> region.y >> region.w >> region.h;
            std::cout << "ok" << std::endl;
        } else if (command == "ref") {
            std::string name;
            in >> name;
            refs[name] = screen.sample(region);
            std::cout << "ok" << std::endl;
        } else if (command == "class") {
            std::cout << classify(screen.sample(region)) << std::endl;
        } else if (command == "zap") {
            std::string input, target;
            int timeoutMs = 0;
            in >> input >> target >> timeoutMs;
            const Clock::time_point start = Clock::now();
            const Sample before = screen.sample(region);
            screen.input(input);
            double black = 0, last = 0, found = -1;
            int reads = 0;
            while (last < timeoutMs) {
                if (reads > 0)  // a read takes a few ms; leave the programs the cores
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                const Sample s = screen.sample(region);
                // "change": anything other than what the region showed before.
                const std::string seen = target == "change" && distance(s, before) > 3 ? target : classify(s);
                const double now = msSince(start);
                ++reads;
                if (seen == "black")
                    black += now - last;
                last = now;
                if (seen == target) {
                    found = now;
                    break;
                }
            }
            std::printf("%.1f %.1f %d\n", found, black, reads);
            std::fflush(stdout);
        } else if (command == "watch") {
            double seconds = 0, gapMs = 0;
            in >> seconds >> gapMs;
            const Clock::time_point start = Clock::now();
            Sample previous = screen.sample(region);
            double changed = 0, stalled = 0, longest = 0;
            int stalls = 0;
            bool inStall = false;
            while (msSince(start) < seconds * 1000) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                const Sample s = screen.sample(region);
                const double now = msSince(start);
                if (distance(s, previous) > 0) {
                    if (inStall)
                        stalled += now - changed;
                    longest = std::max(longest, now - changed);
                    changed = now;
                    inStall = false;
                    previous = s;
                } else if (!inStall && now - changed >= gapMs) {
                    inStall = true;
                    ++stalls;
                }
            }
            if (inStall)
                stalled += msSince(start) - changed;
            std::printf("%d %.0f %.0f\n", stalls, stalled, longest);
            std::fflush(stdout);
        } else {
            std::cout << "?" << std::endl;
        }
    }
    return 0;
}
