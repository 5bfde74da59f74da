// The About box's pictures: one hexadecimal palette index a pixel, one string a row, from the top.
// The logo shows the word with a quill that has just written it; the frames are a turning globe
// that the About box draws as the dot of the logo's "i" (at logo pixel 120, -2). White is 'f'.
#include "resources/about_pictures.h"

#include <array>
#include <cassert>
#include <stdexcept>
#include <string_view>

// The pictures are drawn row by row in the source; the formatter keeps its hands off them.
// clang-format off
namespace resources {
namespace {

// The standard 16 colours, in the order of the 16-colour bitmaps of the 16-bit platform.
constexpr std::array<std::uint32_t, 16> PALETTE{{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
}};

constexpr std::uint8_t paletteIndex(char digit) {
    if (digit >= '0' && digit <= '9') return static_cast<std::uint8_t>(digit - '0');
    if (digit >= 'a' && digit <= 'f') return static_cast<std::uint8_t>(digit - 'a' + 10);
    throw std::invalid_argument("a picture pixel is not a hexadecimal digit");
}

// Evaluated at compile time, so a row of the wrong width or a stray character fails the build.
template <std::size_t Width, std::size_t Height>
constexpr std::array<std::uint8_t, Width * Height> decode(const std::array<std::string_view, Height>& rows) {
    std::array<std::uint8_t, Width * Height> pixels{};
    for (std::size_t y = 0; y < Height; ++y) {
        if (rows[y].size() != Width) throw std::length_error("a picture row has the wrong width");
        for (std::size_t x = 0; x < Width; ++x) pixels[y * Width + x] = paletteIndex(rows[y][x]);
    }
    return pixels;
}

constexpr std::array<std::string_view, ABOUT_LOGO_HEIGHT> LOGO_ROWS{{
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff11bbf",
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff111bb9f",
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff1119bb991",
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff11999bb111",
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff111919bb9991",
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff119991bb99991",
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff119199bb111191",
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff119919bb9999911",
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff111991bb9999991f",
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff119199bb99999991f",
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff1199199bb11111191f",
    "fffffffffffcccccffffffffffffffffffcccccffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffcccccffffcccccfffffffffffffffffffffff1119919bb999999911f",
    "fffffffffffc4444ffffffffffffffffffc4444ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffc4444ffffc4444fffffffffffffffffffffff191999bb999999991ff",
    "fffffffffffc444448fffffffffffffffcc444488ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffc444488ffc444488ffffffffffffffffffff199999bb1111111111ff",
    "fffffffffffc444448fffffffffffffffcc444488ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffc444488ffc444488fffffffffffffffffff119991bb99999999911ff",
    "fffffffffffc4444448fffffffffffffcc4444488ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffc444488ffc444488ffffffffffffffffff119199bb99999999911fff",
    "fffffffffffc4444448fffffffffffffcc4444488ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffc444488ffc444488ffffffffffffffffff199199bb1111111111ffff",
    "fffffffffffc44444448fffffffffffcc44444488ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffc444488ffc444488fffffffffffffffff119919bb99999999911ffff",
    "fffffffffffc44444444ffffffffffcc444444488ffffffffccccccffffffffffcccccfffffcccccffffffffccccccfcccccffffcccccffffffffcccccffffcccccffffc444488ffc444488ffffffffffffffff111991bb99999999911fffff",
    "fffffffffffc444444448fffffffffcc444444488ffffffcccc4444ccffffffffc4444ffccccc444fffffffccc4444cc4444ffffc4444ffffffffc4444ffffc4444ffffc444488ffc444488ffffffffffffffff19199bb11111111191ffffff",
    "fffffffffffc4444444448fffffffcc4444444488fffffccc444444444fffffffc44448ccc44444488fffccc44444444444488ffc444488ffffffc444488ffc444488ffc444488ffc444488fffffffffffffff11919bb999999999911ffffff",
    "fffffffffffc4444444444ffffffcc44444444488ffffcc444444444444ffffffc44444c4444444488fffcc444444444444488ffc444488ffffffc444488ffc444488ffc444488ffc444488fffffffffffffff1991bb999999999911fffffff",
    "fffffffffffc44444444448fffffcc44444444488fffcc44444444444444fffffc4444444444444488ffcc4444444444444488ffc444488ffffffc444488ffc444488ffc444488ffc444488ffffffffffffff1199bb911111111911ffffffff",
    "fffffffffffc444484444448fffcc444484444488fffcc444888888444448ffffc4444444448888888fcc44448888444444488ffc444488ffffffc444488ffc444488ffc444488ffc444488ffffffffffffff1199bb99999999911fffffffff",
    "fffffffffffc444484444448fffcc444484444488fffcc4488888888444448fffc4444888888888888fcc44488888844444488ffc444488ffffffc444488ffc444488ffc444488ffc444488fffffffffffff1199bb99999999111ffffffffff",
    "fffffffffffc4444884444448fcc444488c444488fffcc44888fffffc44448fffc44448888888ffffffc4448888ffff4444488ffc444488ffffffc444488ffc444488ffc444488ffc444488fffffffffffff199bb9999999911ffffffffffff",
    "fffffffffffc4444884444444cc4444488c444488ffff4484ccccccfc444488ffc444488ffffffffffcc444888fffffc444488ffc444488ffffffc444488ffc444488ffc444488ffc444488fffffffffffff19bb9111111111fffffffffffff",
    "fffffffffffc444488f4444444c4444888c444488fffff444c44444cc444488ffc444488ffffffffffcc44488ffffffc444488ffc444488ffffffc444488ffc444488ffc444488ffc444488ffffffffffff11bb999999911fffffffffffffff",
    "fffffffffffc444488ff44444444448888c444488ffffccc444444444444488ffc444488ffffffffffc444488ffffffc444488ffc444488ffffffc444488ffc444488ffc444488ffc444488ffffffffffff1bb999999111ffffffffffffffff",
    "fffffffffffc444488ff4444444444888fc444488fffccc4444444444444488ffc444488ffffffffffc444488ffffffc444488ffc444488ffffffc444488ffc444488ffc444488ffc444488fffffffffff11bb1111111ffffffffffffffffff",
    "fffffffffffc444488fff44444444888ffc444488fffcc44444444444444488ffc444488ffffffffffc444488ffffffc444488ffc444488ffffffc444488ffc444488ffc444488ffc444488fffffffffff1bb991111ffffffffffffffffffff",
    "fffffffffffc444488ffff4444448888ffc444488ffcc444488888444444488ffc444488ffffffffffc444488ffffffc444488ffc444488ffffffc444488ffc444488ffc444488ffc444488fffffffff88bb1111fffffffffffffffffffffff",
    "fffffffffffc444488ffffc44444888fffc444488ffcc444888888844444488ffc444488ffffffffffc444488ffffffc444488ffc444488ffffffc444488ffc444488ffc444488ffc444488ffffffff888811ffffffffffffffffffffffffff",
    "fffffffffffc444488fffff4444888ffffc444488ffc4444888ffffc4444488ffc444488fffffffffffc44488ffffffc444488ffc444488ffffffc444488ffc444488ffc444488ffc444488ffffffff88888fffffffffffffffffffffffffff",
    "fffffffffffc444488ffffff448888ffffc444488ffc444488fffffcc444488ffc444488fffffffffffc44448fffffcc444488ffc444448fffffcc444488ffc444488ffc444488ffc444488fffffff88888ffffffffffffffffffffffffffff",
    "fffffffffffc444488fffffff8888fffffc444488ffc444448ffffcc4444488ffc444488fffffffffffc44444ffffcc4444488fffc44444ffffccc444488ffc444488ffc444488ffc444488ffffff88888fffffffffffffffffffffffffffff",
    "fffffffffffc444488ffffffff88ffffffc444488fff444444cccccc4444488ffc444488ffffffffffff444444ccccc4444488fffc444444ccccc4444488ffc444488ffc444488ffc444488ffffff8088ffffffffffffffffffffffffffffff",
    "fffffffffffc444488ffffffffffffffffc444488fffc4444444cc444444488ffc444488fffffffffffff444444cc444444488ffff4444444cc444444488ffc444488ffc444488ffc444488fffff8088fffffffffffffffffffffffffffffff",
    "fffffffffffc444488ffffffffffffffffc444488ffff444444444444444488ffc444488fffffffffffff44444444444444488fffff44444444444444488ffc444488ffc444488ffc444488ffff8008ffffffffffffffffffffffffffffffff",
    "fffffffffffc444488ffffffffffffffffc444488fffff44444444444444488ffc444488fffffffffffffff444444444444488ffffff4444444444444488ffc444488ffc444488ffc444488fff8008fffffffffffffffffffffffffffffffff",
    "fffffffffffc444488ffffffffffffffffc444488ffffff8444444484444488ffc444488fffffffffffffff844444484444488fffffff844444484444488ffc444488ffc444488ffc444488fff808ffffffffffffffffffffffffffffffffff",
    "fffffffffffff88888ffffffffffffffffff88888fffffff888888888888888ffff8888844444444444444444888888c444488ffffffff88888888888888ffff88888ffff88888ffff88888ff808fffffffffffffffffffffffffffffffffff",
    "fffffffffffff88888ffffffffffffffffff88888fffffffff8888888f8888844448888844444444444444444488888c44448844444fffff888888f88888ffff88888ffff88888ffff88888f808ffffffffffffffffffffffffffffffffffff",
    "ffffffffffff44ffffffffffffffffffffffffffffffffff44444444444444444444444444444444444444444444444c44448844444444444444444fffffffffffffffffffffff444444444408fffffffffffffffffffffffffffffffffffff",
    "ffffffffffff4444444444444444444444444444444444444444444444444444444ffffffffffffffffffffffffffffc44448844444444444444444444444444444444444444444444444ff88ffffffffffffffffffffffffffffffffffffff",
    "fffffffffffffffffffff444444444444444444444444444444444fffffffffffffffffffffffffffffffffffffffffc444488fffffffffff4444444444444444444444444fffffffffffff8fffffffffffffffffffffffffffffffffffffff",
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffc444488fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff88888fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff88888fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
}};

constexpr std::array<std::array<std::string_view, ABOUT_FRAME_HEIGHT>, ABOUT_FRAME_COUNT> FRAME_ROWS{{
    {{  // frame 1
        "fffffffffffffffff",
        "fffff44cc444fffff",
        "ffff4eecaaaa4ffff",
        "fff4eeeaaaaaa4fff",
        "ff4eeeaaaaaaa24ff",
        "ff4eeaaaaaaaa24ff",
        "f4ccccaaaaaaa244f",
        "f4cacccccaaa2c44f",
        "f4aaaaccccccc444f",
        "f4aaaaaccccc4424f",
        "ffaaaaaccccc442ff",
        "ff4aaaaccc44424ff",
        "fff4a22cc44444fff",
        "ffff424444444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 2
        "fffffffffffffffff",
        "fffff44cc444fffff",
        "ffff4eeccaaa4ffff",
        "fff4eeecaaaaa4fff",
        "ff4eeeccaaaaa24ff",
        "ff4eeccaaaaaa22ff",
        "f4cccccaaaaaa244f",
        "f4ccacccccaa2244f",
        "f4caaaacccccc444f",
        "f4aaaaaacccc4444f",
        "ffaaaaaacccc444ff",
        "ff4aaaaacc44444ff",
        "fff4a222c44444fff",
        "ffff424444444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 3
        "fffffffffffffffff",
        "fffff44ccc44fffff",
        "ffff4aeccaaa4ffff",
        "fff4eeeccaaaa4fff",
        "ff4aeecccaaaa24ff",
        "ffaeecccaaaaa22ff",
        "f4acccccaaaaa224f",
        "f4cccaccccca2224f",
        "f4caaaaaccccc444f",
        "f4caaaaaaccc4444f",
        "ffcaaaaaaccc444ff",
        "ff4aaaaa2c44444ff",
        "fff4a222244444fff",
        "ffff442444444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 4
        "fffffffffffffffff",
        "fffff444cc44fffff",
        "ffff4aacccaa4ffff",
        "fff4aeecccaaa4fff",
        "ff4aaeccccaaa24ff",
        "ffaaeccccaaaa22ff",
        "f4accccccaaaa224f",
        "f4acccaacccc2224f",
        "f4ccaaaaacccc444f",
        "f4ccaaaaaacc4444f",
        "ffccaaaaaacc444ff",
        "ff4caaaa2244444ff",
        "fff4ca22224444fff",
        "ffff4c4244444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 5
        "fffffffffffffffff",
        "fffff44acc44fffff",
        "ffff4aacccca4ffff",
        "fff4aaeccccaa4fff",
        "ff4aaecccccaa24ff",
        "ffaaacccccaaa22ff",
        "f4aaccccccaaa224f",
        "f4accccaacccc224f",
        "f4cccaaaaaccc444f",
        "f4cccaaaaaac4444f",
        "ffcccaaaaa24444ff",
        "ff4ccaaa2224444ff",
        "fff4cc22224444fff",
        "ffff4c4444444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 6
        "fffffffffffffffff",
        "fffff44aac44fffff",
        "ffff4aaacccc4ffff",
        "fff4aaaccccca4fff",
        "ff4aaacccccaa24ff",
        "ffaaaacccccaa22ff",
        "f4aaaccccccaa224f",
        "f4aaccccaacccc24f",
        "f4ccccaaaaacc444f",
        "f4ccccaaaaa24444f",
        "ffccccaaaa22444ff",
        "ff4cccaa2222444ff",
        "fff4ccc2222444fff",
        "ffff4c4424444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 7
        "fffffffffffffffff",
        "fffff44aa444fffff",
        "ffff4aaaaccc4ffff",
        "fff4aaaccccca4fff",
        "ff4aaaaccccca24ff",
        "ffaaaaaccccca22ff",
        "f4aaaacccccca224f",
        "f4aaaccccaaccc44f",
        "f4ccccccaaaa2444f",
        "f4cccccaaaa22444f",
        "ffcccccaaa22244ff",
        "ff4cccca2222244ff",
        "fff4ccc2222244fff",
        "ffff4c4442444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 8
        "fffffffffffffffff",
        "fffff44aa444fffff",
        "ffff4aaaaccc4ffff",
        "fff4aaaaccccc4fff",
        "ff4aaaaaccccc24ff",
        "ffaaaaaaccccc22ff",
        "f4aaaaacccccc224f",
        "f4caaaccccaacc44f",
        "f4cccccccaaa2244f",
        "f4ccccccaaa22244f",
        "ffccccccaa22224ff",
        "ff4ccccc2222224ff",
        "fff4cccc222224fff",
        "ffff4c4444244ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 9
        "fffffffffffffffff",
        "fffff444aa44fffff",
        "ffff4aaaaacc4ffff",
        "fff4aaaaacccc4fff",
        "ff4aaaaaaccccc4ff",
        "ffaaaaaaaccccc2ff",
        "f4aaaaaaaccccc24f",
        "f4caaaaacccc2c44f",
        "f4ccccccccaa2244f",
        "f4cccccccaa22224f",
        "ffccccccca22224ff",
        "ff4cccccc222224ff",
        "fff4ccccc22224fff",
        "ffff4c4444444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 10
        "fffffffffffffffff",
        "fffff444aa44fffff",
        "ffff4aaaaaac4ffff",
        "fff4aaaaaaccc4fff",
        "ff4aaaaaaacccc4ff",
        "ffaaaaaaaacccc2ff",
        "f4aaaaaaaacccc44f",
        "f4ccaaaaacccc244f",
        "f4ccccccccc22224f",
        "f4accccccca22224f",
        "ffaccccccc22222ff",
        "ff4acccccc22224ff",
        "fff4ccccc42224fff",
        "ffff4c4444424ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 11
        "fffffffffffffffff",
        "fffff444aa44fffff",
        "ffff4eaaaaac4ffff",
        "fff4eaaaaaacc4fff",
        "ff4eaaaaaaaccc4ff",
        "ff4aaaaaaaaccc4ff",
        "f4caaaaaaaaccc44f",
        "f4cccaaaaaccc224f",
        "f4accccccccc2224f",
        "f4aaccccccc22224f",
        "ffaaccccccc2222ff",
        "ff4accccccc2224ff",
        "fff4ccccc44224fff",
        "ffff4c4444444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 12
        "fffffffffffffffff",
        "fffff444ca44fffff",
        "ffff4eaaaaaa4ffff",
        "fff4eaaaaaaac4fff",
        "ff4eeaaaaaaacc4ff",
        "ff4eaaaaaaaacc4ff",
        "f4ccaaaaaaaacc44f",
        "f4acccaaaaaccc24f",
        "f4aaccccccccc224f",
        "f4aacccccccc2224f",
        "ffaaaccccccc222ff",
        "ff4aaccccc44224ff",
        "fff4acccc44424fff",
        "ffff4c4444444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
    {{  // frame 13
        "fffffffffffffffff",
        "fffff44cc444fffff",
        "ffff4eeaaaaa4ffff",
        "fff4eeaaaaaaa4fff",
        "ff4eeeaaaaaaac4ff",
        "ff4eeaaaaaaaac4ff",
        "f4cccaaaaaaaac44f",
        "f4accccaaaaacc44f",
        "f4aaacccccccc424f",
        "f4aaaccccccc4224f",
        "ffaaaacccccc422ff",
        "ff4aaacccc44424ff",
        "fff4aaccc44444fff",
        "ffff4c4444444ffff",
        "fffff4444444fffff",
        "fffffffffffffffff",
    }},
}};

constexpr auto LOGO_PIXELS = decode<ABOUT_LOGO_WIDTH, ABOUT_LOGO_HEIGHT>(LOGO_ROWS);

constexpr auto FRAME_PIXELS = [] {
    std::array<decltype(decode<ABOUT_FRAME_WIDTH, ABOUT_FRAME_HEIGHT>(FRAME_ROWS[0])), ABOUT_FRAME_COUNT> frames{};
    for (std::size_t k = 0; k < frames.size(); ++k)
        frames[k] = decode<ABOUT_FRAME_WIDTH, ABOUT_FRAME_HEIGHT>(FRAME_ROWS[k]);
    return frames;
}();

constexpr platform::Bitmap LOGO{ABOUT_LOGO_WIDTH, ABOUT_LOGO_HEIGHT, PALETTE.data(), LOGO_PIXELS.data()};

constexpr auto FRAMES = [] {
    std::array<platform::Bitmap, ABOUT_FRAME_COUNT> frames{};
    for (std::size_t k = 0; k < frames.size(); ++k)
        frames[k] = {ABOUT_FRAME_WIDTH, ABOUT_FRAME_HEIGHT, PALETTE.data(), FRAME_PIXELS[k].data()};
    return frames;
}();

}  // namespace

const platform::Bitmap& aboutLogo() { return LOGO; }

const platform::Bitmap& aboutFrame(int k) {
    assert(k >= 1 && k <= ABOUT_FRAME_COUNT);
    return FRAMES[static_cast<std::size_t>(k - 1)];
}

}  // namespace resources
// clang-format on
