// Windows on screen against paint_face: a window shown on an Xvfb server of the test's
// own, read back with XGetImage, must hold at every pixel what the window's background,
// paint_face of each canvas and each control's own painting give, composed in pane
// order with the later faces on top and everything cut at the window's edges; and again
// after one face changed and was shown. The faces use colours, gradients, edges, images
// and draw blocks. Set KELPO_WINDOW_PNG to a folder to keep both pictures as PNG files.

#include "core/context.h"
#include "core/image.h"
#include "core/series.h"
#include "core/state.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "graphics/image_codec.h"
#include "host/boot.h"
#include "host/registry.h"
#include "host/script_runner.h"
#include "view/events.h"
#include "view/face_paint.h"
#include "view/face_words.h"
#include "view/windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// clang-format off
// Xlib last: its macros (None, Status, Bool) would break the headers above.
#include "view/x11_display.h"
// clang-format on

extern char** environ;

using namespace kelpo;

namespace {

pid_t server = 0;

// Starts Xvfb on a free display number and points DISPLAY at it; false without Xvfb.
bool start_server()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = { "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24",
        "-nolisten", "tcp", nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int failed
        = posix_spawnp(&server, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        server = 0;
        return false;
    }
    std::string number;
    char c;
    pollfd ready { fds[0], POLLIN, 0 };
    while (poll(&ready, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

class WindowPixels : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        if (!start_server())
            return;
        state_reset();
        eval_init();
        set_native_resolver(find_native, native_binding);
        boot_core();
        boot_scripts();
    }

    static void TearDownTestSuite()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    void SetUp() override
    {
        if (server <= 0)
            GTEST_SKIP() << "no Xvfb to show windows on";
    }

    static Value value_of(const std::string& code)
    {
        run_code("window-test-value: do [" + code + "]");
        Value* cell = context_find(global_context, "window-test-value");
        return cell ? *cell : make_none();
    }

    // Handles events until the window is on screen and nothing is left to paint.
    static void settle(WindowNode& node)
    {
        for (int round = 0; round < 200 && !node.mapped; ++round)
            pump_messages(10);
        ASSERT_TRUE(node.mapped);
        X11Display* x = x11_display_if_open();
        XSync(x->display, False);
        pump_messages(20);
        XSync(x->display, False);
    }

    // What the server shows of the window, as an RGBT image.
    static ImageRecord* screen_picture(WindowNode& node)
    {
        X11Display* x = x11_display_if_open();
        XImage* shot = XGetImage(x->display, node.window, 0, 0, unsigned(node.width),
            unsigned(node.height), AllPlanes, ZPixmap);
        EXPECT_NE(shot, nullptr);
        ImageRecord* image = image_new(node.width, node.height);
        if (!shot)
            return image;
        for (int y = 0; y < node.height; ++y)
            for (int x0 = 0; x0 < node.width; ++x0) {
                unsigned long pixel = XGetPixel(shot, x0, y);
                uint8_t* to = image->pixels + (int64_t(y) * node.width + x0) * 4;
                to[0] = uint8_t((pixel & shot->red_mask) >> __builtin_ctzl(shot->red_mask));
                to[1] = uint8_t((pixel & shot->green_mask) >> __builtin_ctzl(shot->green_mask));
                to[2] = uint8_t((pixel & shot->blue_mask) >> __builtin_ctzl(shot->blue_mask));
                to[3] = 0;
            }
        XDestroyImage(shot);
        return image;
    }

    // The window as the painters give it: the background, then every child in pane order.
    static ImageRecord* expected_picture(WindowNode& node)
    {
        ImageRecord* image = image_new(node.width, node.height);
        paint_parent_background(node.face, *image, 0, node.height);
        const Value* pane = face_field(node.face, face_words::pane);
        for (int32_t i = pane->index; i < pane->series->length; ++i) {
            Value face = pane->series->cells[i];
            FaceNodeRef child = find_face_node(face);
            EXPECT_TRUE(child) << "pane face " << i << " has no child";
            if (!child)
                continue;
            int x, y, width, height;
            face_pair(face, face_words::offset, 0, 0, x, y);
            face_pair(face, face_words::size, 100, 24, width, height);
            width = std::clamp(width, 2, node.width);
            height = std::clamp(height, 2, node.height);
            ImageRecord* own = image_new(width, height);
            paint_parent_background(node.face, *own, y, node.height);
            if (child->control)
                child->control->paint(*own, node.focus == child);
            else
                paint_face(face, child->kind, *own);
            for (int row = std::max(y, 0); row < std::min(y + height, node.height); ++row)
                for (int column = std::max(x, 0); column < std::min(x + width, node.width);
                     ++column)
                    std::memcpy(image->pixels + (int64_t(row) * node.width + column) * 4,
                        own->pixels + (int64_t(row - y) * width + (column - x)) * 4, 4);
        }
        return image;
    }

    static void keep(const ImageRecord* image, const char* name)
    {
        const char* folder = std::getenv("KELPO_WINDOW_PNG");
        std::string bytes;
        if (folder && encode_png(image, bytes))
            std::ofstream(std::string(folder) + "/" + name + ".png") << bytes;
    }

    static std::string at(const ImageRecord* image, int x, int y)
    {
        const uint8_t* p = image->pixels + (int64_t(y) * image->width + x) * 4;
        return std::to_string(p[0]) + "." + std::to_string(p[1]) + "." + std::to_string(p[2]);
    }

    static void expect_same(const ImageRecord* screen, const ImageRecord* expected)
    {
        ASSERT_EQ(screen->width, expected->width);
        ASSERT_EQ(screen->height, expected->height);
        int differing = 0;
        for (int y = 0; y < screen->height; ++y)
            for (int x = 0; x < screen->width; ++x)
                if (at(screen, x, y) != at(expected, x, y) && differing++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": on screen " << at(screen, x, y)
                                  << ", painted " << at(expected, x, y);
        EXPECT_EQ(differing, 0);
    }
};

TEST_F(WindowPixels, ScreenHoldsWhatThePaintersGive)
{
    Value window = value_of(R"(
        picture: make image! 16x16
        repeat i 256 [poke picture i to tuple! reduce [i - 1 255 - (i - 1) 128]]
        make face [
            text: "Pixels" size: 300x200 color: none
            effect: [gradient 0x1 200.220.240 40.60.80]
            pane: reduce [
                make face [offset: 10x10 size: 100x50 color: 255.0.0]
                make face [offset: 60x30 size: 100x60 effect: [gradient 1x0 255.0.0 0.0.255]]
                make face [offset: 10x100 size: 80x60 color: 0.200.0
                    edge: make object! [size: 2x2 color: 0.0.0 effect: none]]
                make face [offset: 120x100 size: 64x64 image: picture effect: [fit]]
                make face [offset: 200x10 size: 90x90 color: none
                    effect: [draw [pen 0.0.0 fill-pen 255.255.0 circle 45x45 30 line 0x0 89x89]]]
                make face [offset: 250x150 size: 100x100 color: 128.0.128]
                make face [style: 'button offset: 200x110 size: 80x26 text: "Button"]
            ]
        ]
    )");
    ASSERT_EQ(window.type, TypeId::Object);
    WindowNode* node = show_one_window(window);
    ASSERT_TRUE(node && node->window);
    settle(*node);
    ImageRecord* screen = screen_picture(*node);
    ImageRecord* expected = expected_picture(*node);
    keep(screen, "window-screen");
    keep(expected, "window-painted");
    expect_same(screen, expected);
    // Chosen points: a plain colour, the later face over the earlier one, the edge line,
    // a face cut at the window's right edge.
    EXPECT_EQ(at(screen, 15, 15), "255.0.0");
    EXPECT_EQ(at(screen, 100, 40), at(expected, 100, 40));
    EXPECT_EQ(at(screen, 11, 130), "0.0.0");
    EXPECT_EQ(at(screen, 299, 199), "128.0.128");

    // One face changes: only it is painted again, under the faces above it.
    run_code("window-test-value/pane/1/color: 0.0.255 show window-test-value/pane/1");
    settle(*node);
    screen = screen_picture(*node);
    expected = expected_picture(*node);
    keep(screen, "window-screen-changed");
    expect_same(screen, expected);
    EXPECT_EQ(at(screen, 15, 15), "0.0.255");
    destroy_window(*node);
}

// A request the server refuses is a failed operation, not the end of the process.
TEST_F(WindowPixels, RefusedRequestFailsQuietly)
{
    X11Display* x = x11_display();
    ASSERT_NE(x, nullptr);
    {
        X11ErrorTrap trap;
        XDestroyWindow(x->display, x->root + 0x7FFFF);
        EXPECT_TRUE(trap.failed());
    }
    X11ErrorTrap trap;
    XNoOp(x->display);
    EXPECT_FALSE(trap.failed());
    EXPECT_FALSE(x11_display_lost());
}

// A window's timer ticks at the fastest rate of its faces, kept between 10 ms and a
// minute: a rate above 1000 a second asks for the fastest timer, not for none. No script
// sees the interval without timing the ticks.
TEST_F(WindowPixels, TimerIntervalFromTheRates)
{
    struct Case {
        const char* rates;
        int ms;
    } cases[] = { { "5000", 10 }, { "1000", 10 }, { "10 2", 100 }, { "0", 50 }, { "-3", 50 },
        { "0.5", 2000 }, { "0:0:2", 2000 }, { "0:5", 60000 }, { "none", 0 }, { "\"fast\"", 0 },
        { "none 25", 40 } };
    for (const Case& c : cases) {
        Value window = value_of(std::string("faces: copy [] foreach each-rate [") + c.rates
            + "] [append faces make face [size: 10x10 rate: each-rate]] "
              "make face [text: \"Timer\" size: 50x50 pane: faces]");
        WindowNode* node = show_one_window(window);
        ASSERT_TRUE(node && node->window);
        EXPECT_EQ(node->timer_ms, c.ms) << c.rates;
        destroy_window(*node);
    }
}

// The server goes away under open windows: the windows are gone, the process goes on,
// and showing a window fails quietly from then on. (Last: it ends the suite's server.)
TEST_F(WindowPixels, LostDisplayClosesEveryWindow)
{
    Value window = value_of("make face [text: \"Lost\" size: 100x80 rate: 50]");
    WindowNode* node = show_one_window(window);
    ASSERT_TRUE(node && node->window);
    settle(*node);
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    server = 0;
    for (int round = 0; round < 50 && any_window_open(); ++round)
        pump_messages(20);
    EXPECT_FALSE(any_window_open());
    EXPECT_TRUE(x11_display_lost());
    EXPECT_EQ(x11_display(), nullptr);
    WindowNode* again = show_one_window(window);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->window, 0u);
}

} // namespace
