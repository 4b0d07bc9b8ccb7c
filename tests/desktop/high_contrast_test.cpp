#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/driver_step.h"
#include "desktop/tour_stops.h"
#include "platform/draw/list_digest.h"
#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/backends/sdl/software_canvas.h"
#include "platform/draw/draw_list.h"
#include "platform/files/paths.h"

namespace spellspin::desktop_test {
namespace {

namespace draw = platform::draw;

// What every text must reach against what lies behind it.
constexpr double kLeast = 7.0;
// A pixel counts as a letter's where the text covers at least this much of
// it: the letters' inside, where the eye reads their colour.
constexpr double kCovered = 0.75;

// The tour's stops that show every screen, page and dialog: the menu and its
// pages, a sign-in form, the tables, a board with its highlights and the
// guide, the game-over screen with its field, a help page and the shop.
const std::set<std::string>& Chosen() {
    static const std::set<std::string> chosen{
        "menu-easy",           "menu-first-run",        "menu-signed-in",   "menu-email",      "menu-settings",
        "menu-language",       "menu-daily",            "menu-statistics-300", "scores-ten-long-names",
        "scores-trophies",     "game-easy",             "game-hard",        "game-hint",       "game-guide-rime",
        "game-guide-leave-question", "gameover-solo-30", "gameover-long-name", "statistics-reset-dialog",
        "help-2",              "shop-3"};
    return chosen;
}

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

double Linear(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double Ratio(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A painted picture's pixels, kept as numbers.
class Pixels {
public:
    explicit Pixels(SDL_Surface& surface) : width_(surface.w), height_(surface.h) {
        values_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface.pitch);
            std::copy(row, row + width_, values_.begin() + static_cast<std::ptrdiff_t>(y) * width_);
        }
    }
    Rgb At(int x, int y) const {
        const uint32_t v = values_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                   static_cast<std::size_t>(x)];
        return {static_cast<double>((v >> 16) & 0xff), static_cast<double>((v >> 8) & 0xff),
                static_cast<double>(v & 0xff)};
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    std::vector<uint32_t> values_;
};

bool ShowsText(const draw::Item& item) {
    return item.layer != draw::Layer::Focus && (item.label != nullptr || item.input.has_value());
}

// The list with every shown text painted in one ink: opaque black or white
// marks where letters stand, a clear one leaves what lies behind them.
draw::DrawList Inked(const draw::DrawList& list, const platform::Color& ink) {
    draw::DrawList copy = list;
    for (draw::Item& item : copy.items) {
        const bool hidden = item.label && !item.input && item.ink.value_or(item.label->color).a <= 0.0f;
        if (ShowsText(item) && !hidden) {
            item.ink = ink;
        }
    }
    return copy;
}

// The name of the text a pixel's letter belongs to: the topmost text whose
// plate, or box grown by half its font size, holds it.
const draw::Item* OwnerOf(const draw::DrawList& list, int x, int y) {
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        if (!ShowsText(*it)) {
            continue;
        }
        draw::Box box = it->window;
        if (it->plate) {
            box = it->plate->window;
        } else if (it->label) {
            const float grow = it->textSize * list.canvas.scale / 2.0f;
            box = {box.left - grow, box.top - grow, box.width + 2.0f * grow, box.height + 2.0f * grow};
        }
        if (box.Contains(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) {
            return &*it;
        }
    }
    return nullptr;
}

// The lowest contrast of each text of a frame against what is painted behind
// its letters, by name. Four paintings of the frame tell the letters from the
// rest: in black and in white ink (where they differ is a letter, by how
// much it covers the pixel), without the text (what lies behind), and as the
// player sees it (the letters' colour, unblended from the edge's coverage).
std::map<std::string, double> LowestContrasts(const draw::DrawList& list, platform::sdl::SoftwareCanvas& canvas) {
    const auto paint = [&](const draw::DrawList& l) {
        canvas.Paint(l);
        return Pixels(canvas.surface());
    };
    const Pixels shown = paint(list);
    const Pixels behind = paint(Inked(list, {0.0f, 0.0f, 0.0f, 0.0f}));
    const Pixels black = paint(Inked(list, {0.0f, 0.0f, 0.0f, 1.0f}));
    const Pixels white = paint(Inked(list, {1.0f, 1.0f, 1.0f, 1.0f}));
    // Behind an open dialog the screen takes no input: the dialog is what
    // is read.
    const bool dialog = std::any_of(list.items.begin(), list.items.end(),
                                    [](const draw::Item& i) { return i.layer == draw::Layer::Dialog; });
    std::map<std::string, double> lowest;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const double covered = (white.At(x, y).g - black.At(x, y).g) / 255.0;
            if (covered < kCovered) {
                continue;
            }
            const draw::Item* owner = OwnerOf(list, x, y);
            if (dialog && owner != nullptr && owner->layer != draw::Layer::Dialog) {
                continue;
            }
            const Rgb back = behind.At(x, y);
            const Rgb seen = shown.At(x, y);
            const auto unblend = [&](double s, double b) { return std::clamp(b + (s - b) / covered, 0.0, 255.0); };
            const Rgb letter{unblend(seen.r, back.r), unblend(seen.g, back.g), unblend(seen.b, back.b)};
            const std::string name = owner != nullptr ? owner->object->name() : "(outside every text)";
            const double ratio = Ratio(letter, back);
            auto [at, fresh] = lowest.try_emplace(name, ratio);
            if (!fresh) {
                at->second = std::min(at->second, ratio);
            }
        }
    }
    return lowest;
}

// How the screen is shaped and how large its text is: upright at 100 %, and
// turned at 150 %, where plates grow with the letters.
struct Shape {
    std::string name;
    int width;
    int height;
    std::string textSize;
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes{{"portrait", 540, 960, "100"}, {"landscape-150", 960, 540, "150"}};
    return shapes;
}

class HighContrastTest : public ::testing::TestWithParam<std::tuple<int, Shape>> {};

// With high contrast on, every text of every screen reads at 7:1 or better
// against what is painted behind it, in each theme. The lowest figure of each
// stop is left in the build tree beside the tour's pictures.
TEST_P(HighContrastTest, EveryTextStandsSevenToOneFromWhatIsBehindIt) {
    const auto& [theme, shape] = GetParam();
    const std::string t = std::to_string(theme);
    const std::filesystem::path pictures = SPELLSPIN_TOUR_PICTURES;
    std::filesystem::create_directories(pictures);
    std::ofstream report(pictures / ("contrast-theme-" + t + "-" + shape.name + ".txt"));
    platform::sdl::SdlLibrary library(platform::sdl::SdlLibrary::Parts::NoWindow);
    platform::sdl::FontSet fonts;
    std::size_t visited = 0;
    for (const Stop& stop : TourStops()) {
        if (Chosen().count(stop.name) == 0) {
            continue;
        }
        ++visited;
        app::DriverOptions options;
        options.seed = 1;
        app::ScriptDriver driver(options);
        const std::string script = "size " + std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                                   "\nset-int firstrun 1\nset-int high_contrast 1\nset-int text_size " + shape.textSize +
                                   "\nset-int theme " + t +
                                   "\nset-int cur_theme " + t + "\nset-int cur_sound " + t + "\nset-text theme_" + t +
                                   " true\n" + stop.script;
        Steps(driver, Lines(script));
        platform::Engine& engine = driver.engine();
        platform::sdl::SoftwareCanvas canvas(shape.width, shape.height, fonts, platform::JoinPath(engine.resourcesDir(), "art"),
                                             engine.log());
        const auto lowest = LowestContrasts(engine.CurrentDrawList(), canvas);
        ASSERT_FALSE(lowest.empty()) << stop.name << ": no text found";
        const auto worst = std::min_element(lowest.begin(), lowest.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
        report << stop.name << ": " << worst->first << " " << worst->second << ":1\n";
        for (const auto& [name, ratio] : lowest) {
            EXPECT_GE(ratio, kLeast) << "theme " << theme << ", " << shape.name << ", " << stop.name << ": " << name << " stands " << ratio
                                     << ":1 from what is behind it";
        }
    }
    EXPECT_EQ(visited, Chosen().size()) << "a chosen stop has left the tour";
}

INSTANTIATE_TEST_SUITE_P(Themes, HighContrastTest,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::ValuesIn(Shapes())),
                         [](const auto& info) {
                             std::string name = "theme" + std::to_string(std::get<0>(info.param)) + "_";
                             for (const char c : std::get<1>(info.param).name) {
                                 name += c == '-' ? '_' : c;
                             }
                             return name;
                         });

// The page paints a frame only when its list's digest changes: switching high
// contrast on a still screen must change it, or the page keeps showing the
// old look.
TEST(HighContrastDigest, SwitchingTheSettingRepaintsAStillScreen) {
    app::ScriptDriver driver({});
    for (const std::string line : {"set-int firstrun 1", "open MainMenu", "call SettingsPressed", "frames 2"}) {
        Step(driver, line);
    }
    const uint64_t off = platform::draw::DigestOf(driver.engine().CurrentDrawList());
    // Set in the store, not by the switch, so the switch's word stays and
    // the frames differ by high contrast alone.
    Step(driver, "set-int high_contrast 1");
    EXPECT_NE(platform::draw::DigestOf(driver.engine().CurrentDrawList()), off);
}

}  // namespace
}  // namespace spellspin::desktop_test
