/*
 * Decodes WAV files built in memory and checks the resulting samples, frame counts and lengths, or
 * the error logged when a file is refused. Each test fills a layout, which the builder turns into
 * bytes; single fields can be set to disagree with the real content. Good files must give 16-bit
 * samples whatever their source depth, a short data chunk gives a warning and a clip, and other
 * faults give null with a specific message.
 */
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/audio/WavBytes.h"

namespace ps {
namespace {

using test::MakeWav;
using test::Samples16;
using test::WavLayout;

TEST(WavReader, ReadsSixteenBitMono) {
    WavLayout wav;
    // Such a low rate keeps the numbers easy to follow: 8 samples at 4 Hz last 2 s.
    wav.rate = 4;
    wav.data = Samples16({0, 1000, -1000, 32767, -32768, 7, 8, 9});
    auto clip = DecodeWav(MakeWav(wav), "Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Beep");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 4);
    EXPECT_EQ(clip->frames(), 8u);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_EQ(clip->samples()[2], -1000);
    EXPECT_EQ(clip->samples()[4], -32768);
}

TEST(WavReader, ReadsStereoAsInterleavedFrames) {
    WavLayout wav;
    wav.channels = 2;
    wav.rate = 2;
    // Four samples over two channels make two frames, left before right, and at 2 Hz they last 1
    // s.
    wav.data = Samples16({1, -1, 2, -2});
    auto clip = DecodeWav(MakeWav(wav), "Stereo");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->samples(), (std::vector<int16_t>{1, -1, 2, -2}));
}

TEST(WavReader, ReadsUnsignedEightBitAroundSilence) {
    WavLayout wav;
    wav.bits = 8;
    // Eight-bit samples are unsigned with silence at 128. Each is shifted by 128 and scaled by
    // 256: 255 becomes 127 * 256 = 32512 and 0 becomes -32768.
    wav.data = std::string{static_cast<char>(128), static_cast<char>(255), static_cast<char>(0)};
    auto clip = DecodeWav(MakeWav(wav), "Crunch");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), (std::vector<int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(WavReader, SkipsOddSizedChunksBeforeTheFormat) {
    WavLayout wav;
    // The stated chunk size is 3 without the padding, so the reader has to skip the extra byte
    // itself or it would look for the format chunk one byte too early.
    wav.extraChunk = "LISTabc"; // 3-byte body, padded to 4
    wav.data = Samples16({5, 6});
    auto clip = DecodeWav(MakeWav(wav), "Tagged");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), (std::vector<int16_t>{5, 6}));
}

TEST(WavReader, KeepsTheWholeFramesOfACutShortFile) {
    WavLayout wav;
    wav.channels = 2;
    wav.data = Samples16({1, 2, 3}); // one whole frame and half of another
    // The header claims 400 bytes while only 6 follow. A stereo frame takes 4 bytes, so one frame
    // is kept and the 2 bytes left over are dropped.
    wav.dataSizeField = 400;
    LogCapture log;
    auto clip = DecodeWav(MakeWav(wav), "Cut");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cut short"));
}

TEST(WavReader, RefusesBadFilesWithAnError) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // Starts from a valid layout and applies the given change, so that each refusal can be traced
    // to that change.
    auto with = [](auto change) {
        WavLayout s;
        s.data = Samples16({1, 2, 3, 4});
        change(s);
        return MakeWav(s);
    };
    // The handwritten headers pass an explicit length because they contain zero bytes, where a
    // plain literal would end early. The case without channels sets the block size by hand, since
    // the computed one would be 0 * 16 / 8 = 0.
    const Case cases[] = {
        {"empty", "", "not a RIFF/WAVE"},
        {"other container", std::string("RIFX\x10\0\0\0WAVEfmt ", 16), "not a RIFF/WAVE"},
        {"not wave", std::string("RIFF\x04\0\0\0AVI ", 12), "not a RIFF/WAVE"},
        {"no format", with([](WavLayout& s) { s.withFormat = false; }), "no format chunk"},
        {"no data", with([](WavLayout& s) { s.withData = false; }), "no data chunk"},
        {"float samples", with([](WavLayout& s) { s.tag = 3; s.bits = 32; }), "not plain PCM"},
        {"24-bit", with([](WavLayout& s) { s.bits = 24; s.data += "xx"; }), "24-bit"},
        {"surround", with([](WavLayout& s) { s.channels = 6; s.data = std::string(24, '\0'); }), "6 channels"},
        {"no channels", with([](WavLayout& s) { s.channels = 0; s.blockAlign = 2; }), "0 channels"},
        {"rate zero", with([](WavLayout& s) { s.rate = 0; }), "sample rate"},
        {"block size lies", with([](WavLayout& s) { s.blockAlign = 3; }), "block size"},
        {"no samples", with([](WavLayout& s) { s.data.clear(); }), "no samples"},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier error from matching a later message.
        LogCapture log;
        EXPECT_EQ(DecodeWav(c.bytes, "Bad"), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.what << ": " << log.Joined();
    }
    Log::SetQuiet(false);
}

TEST(WavReader, RefusesAFormatChunkThatRunsPastTheEnd) {
    std::string bytes = "RIFF";
    test::Put32(bytes, 20);
    bytes += "WAVEfmt ";
    // The chunk size promises 16 bytes, but the data ends before that, so the reader has to
    // compare the size with what is left before it reads the fields.
    test::Put32(bytes, 16);
    bytes += "\x01\0\x01\0"; // only 4 of the 16 bytes
    Log::SetQuiet(true);
    LogCapture log;
    EXPECT_EQ(DecodeWav(bytes, "Short"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken format chunk"));
    Log::SetQuiet(false);
}

} // namespace
} // namespace ps
