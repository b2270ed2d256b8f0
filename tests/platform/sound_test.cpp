/*
 * Builds small wave files in memory, writes them one after another to a temporary path and
 * compares the length WaveFileMilliseconds reports with the expected one. Number encodes the
 * integers, Chunk puts an id and a size before a body, Format makes the format chunk out of both,
 * and Riff sets the container header in front of the joined chunks. The second test runs the same
 * reader over the files of the resources folder, found through MARLOWEN_TESTS_DIR.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/files.h"

namespace marlowen::platform {
namespace {

namespace fs = std::filesystem;

// Little-endian numbers, or big-endian ones for a RIFX file.
std::string Number(std::uint32_t v, int bytes, bool big_endian = false) {
    std::string out(static_cast<std::size_t>(bytes), '\0');
    for (int i = 0; i < bytes; ++i) {
        // Byte i of the value, counted from the lowest, goes to index i or to the mirrored index:
        // 0x1234 in two bytes is 34 12, or 12 34 when big-endian.
        const int at = big_endian ? bytes - 1 - i : i;
        out[static_cast<std::size_t>(at)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return out;
}

// A chunk of the body's size, or of the size given.
std::string Chunk(const std::string& id, const std::string& body, bool big_endian = false,
                  std::optional<std::uint32_t> size = std::nullopt) {
    // A given size changes only the size field, never the body, so a case can claim 0xFFFFFFFF
    // bytes while holding 250.
    std::string out =
        id + Number(size.value_or(static_cast<std::uint32_t>(body.size())), 4, big_endian) + body;
    // The pad byte keeps the next chunk on an even offset and is not counted in the size field:
    // "abc" has size 3 but takes four bytes.
    if (body.size() % 2) out += '\0';
    return out;
}

// The "fmt " chunk of PCM: channels, samples per second and bits per sample.
std::string Format(int channels, std::uint32_t rate, int bits, bool big_endian = false,
                   std::uint32_t bytes_per_second = UINT32_MAX) {
    const std::uint32_t block = static_cast<std::uint32_t>(channels * bits / 8);
    // UINT32_MAX means "work it out", which leaves 0 free as a real value for the case without a
    // byte rate. For 16-bit stereo at 44100 Hz the block is 4 bytes and the rate 176400.
    if (bytes_per_second == UINT32_MAX) bytes_per_second = rate * block;
    return Chunk(
        "fmt ",
        Number(1, 2, big_endian) + Number(static_cast<std::uint32_t>(channels), 2, big_endian) +
            Number(rate, 4, big_endian) + Number(bytes_per_second, 4, big_endian) +
            Number(block, 2, big_endian) + Number(static_cast<std::uint32_t>(bits), 2, big_endian),
        big_endian);
}

std::string Riff(const std::string& chunks, const char* kind = "RIFF", bool big_endian = false) {
    // The size counts the four letters of "WAVE" and the chunks with their headers and padding,
    // but not the eight bytes before it.
    return kind + Number(static_cast<std::uint32_t>(4 + chunks.size()), 4, big_endian) + "WAVE" +
           chunks;
}

// The length comes from the data the file holds over the format's bytes per second,
// whatever other chunks stand around them; anything that is not wave data has none.
TEST(SoundFiles, WaveLengthFromTheFormatAndTheData) {
    // 5512 bytes at 11025 a second last 499.95 ms, which the expected 500 counts as a whole last
    // millisecond.
    const std::string half_second(5512, '\x80');
    struct Case {
        const char* what;
        // Wave bytes contain zeros, so a plain literal would end at the first one; the AVI case
        // therefore gives its length of 12.
        std::string bytes;
        std::optional<std::uint32_t> ms;
    };
    // clang-format off
    const Case cases[] = {
        {"8-bit mono at 11025 Hz", Riff(Format(1, 11025, 8) + Chunk("data", half_second)), 500},
        {"16-bit stereo at 44100 Hz, a list chunk first",
         Riff(Chunk("LIST", "INFOx") + Format(2, 44100, 16) + Chunk("fact", "abcd") +
              Chunk("data", std::string(176400, '\0'))), 1000},
        {"a chunk of odd size is padded", Riff(Chunk("junk", "abc") + Format(1, 1000, 8) +
                                               Chunk("data", std::string(3, '\x80'))), 3},
        {"a part of a millisecond counts whole", Riff(Format(1, 11025, 8) +
                                                      Chunk("data", std::string(12, '\x80'))), 2},
        {"a data size beyond the file's end", Riff(Format(1, 1000, 8) +
                                                   Chunk("data", std::string(250, '\x80'), false, 0xFFFFFFFF)), 250},
        {"big-endian RIFX", Riff(Format(1, 8000, 16, true) + Chunk("data", std::string(8000, '\0'), true),
                                 "RIFX", true), 500},
        {"no data chunk",       Riff(Format(1, 11025, 8)), std::nullopt},
        {"data before its format", Riff(Chunk("data", half_second) + Format(1, 11025, 8)), std::nullopt},
        {"no bytes per second", Riff(Format(1, 11025, 8, false, 0) + Chunk("data", half_second)), std::nullopt},
        {"a format cut short",  Riff(Chunk("fmt ", "abcd") + Chunk("data", half_second)), std::nullopt},
        {"not a wave file",     "Sam07 is a voice, not a wave file", std::nullopt},
        {"another RIFF kind",   std::string("RIFF\x04\0\0\0AVI ", 12) + Format(1, 11025, 8), std::nullopt},
        {"an empty file",       "", std::nullopt},
    };
    // clang-format on
    const fs::path file =
        fs::temp_directory_path() / ("marlowen_wave_" + std::to_string(::getpid()) + ".stk");
    for (const Case& c : cases) {
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // they are read. Opening it also empties the file, so a short case keeps no tail of a
        // longer one.
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(WaveFileMilliseconds(file.string()), c.ms) << c.what;
    }
    fs::remove(file);
    EXPECT_EQ(WaveFileMilliseconds(file.string()), std::nullopt) << "a missing file";
}

// Every sound the program ships reads as wave data of a sound's length.
TEST(SoundFiles, TheProgramsSoundsAllHaveALength) {
    const std::string folder = MARLOWEN_TESTS_DIR "/../resources/";
    int sounds = 0;
    for (const char* pattern : {"*.stk", "*.dce", "*.chp", "*.win"}) {
        for (const std::string& name : ListFolder(folder, pattern)) {
            ++sounds;
            const std::optional<std::uint32_t> ms = WaveFileMilliseconds(folder + name);
            // Stops the test here, since the next lines read the value.
            ASSERT_TRUE(ms) << name;
            EXPECT_GT(*ms, 20u) << name;
            EXPECT_LT(*ms, 5000u) << name;
        }
    }
    // Without this count, an empty or misplaced folder would pass, as the loops would check
    // nothing.
    EXPECT_GT(sounds, 20);
}

}  // namespace
}  // namespace marlowen::platform
