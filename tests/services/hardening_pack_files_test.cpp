// The pack's files as its readers take them: a file past its reader's bound is refused
// from its size with one line naming it and the bound; a file that is not what the
// pack's manifest says (length, checksum, an image's size) is reported once, as
// asset damaged "NAME" (what), and left out as a missing one would be.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "capture.h"
#include "engine/core/app/engine.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/particles.h"
#include "engine/core/services/audio.h"
#include "engine/core/services/files.h"

namespace {

// Notes the location of each sound that gets as far as the backend. The other calls leave no
// entry, so an empty list means that no sound was started.
class EffectRecorder final : public ze::AudioBackend {
public:
    explicit EffectRecorder(std::vector<std::string>& calls) : calls_(calls) {}
    void playMusic(const ze::Asset& sound, bool) override { calls_.push_back("music " + sound.location()); }
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    // Answers 1 so that a 0 from the engine's playEffect can only come from a refusal before this
    // point.
    unsigned playEffect(const ze::Asset& sound, bool, float, float, float) override {
        calls_.push_back("effect " + sound.location());
        return 1;
    }
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}

private:
    std::vector<std::string>& calls_;
};

// Encodes an image of one repeated byte value and returns the PNG's bytes. The encoder writes to a
// file, so the bytes go through a scratch directory that is gone once the function returns.
std::string pngOf(int width, int height) {
    ze::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height) * 4, 180);
    zetest::ScratchDir scratch;
    EXPECT_TRUE(ze::savePng(image, scratch.file("x.png")));
    return scratch.read("x.png");
}

// A definition the default sparkle cannot be mistaken for: it lasts two seconds.
const std::string kGlow =
    "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>maxParticles</key><integer>40</integer>"
    "<key>duration</key><real>2</real><key>speed</key><real>95</real></dict></plist>";

const std::string kManifest = "pack-manifest.txt";

// Starts zlib's running checksum from 0 and covers the whole string in one call.
uint32_t crcOf(const std::string& bytes) {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

// A line of the pack's manifest: name, length, CRC-32, size.
std::string line(const std::string& name, const std::string& bytes, const std::string& size) {
    // Eight hex digits and the terminating zero take 9 of the 16 bytes.
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", crcOf(bytes));
    return name + "\t" + std::to_string(bytes.size()) + "\t" + sum + "\t" + size + "\n";
}

// Gives each test a new engine whose sounds go to the recorder, and a directory to serve as the
// pack.
class PackFilesTest : public ::testing::Test {
protected:
    // The engine is shared by the whole process, so it is reset first; otherwise textures and
    // reports kept from an earlier test could change the counts here.
    PackFilesTest() {
        ze::Engine::reset();
        ze::Engine::get().audio().setBackend(std::make_unique<EffectRecorder>(calls));
    }
    // The reset runs in the destructor's body, while the call list and the directory still exist;
    // members are destroyed after it.
    ~PackFilesTest() override { ze::Engine::reset(); }
    // Makes the scratch directory the only asset directory. Tests with a manifest write it before
    // calling this.
    void usePack() { ze::Engine::get().files().setAssetDirectories({dir.path()}); }

    zetest::ScratchDir dir;
    std::vector<std::string> calls;
};

TEST_F(PackFilesTest, AFilePastItsReadersBoundIsRefusedFromItsSizeWithOneLine) {
    ze::Engine& engine = ze::Engine::get();
    // Each row pairs a reader's bound in bytes with the wording expected in the log: 1u << 20 is
    // 1048576 bytes, reported as 1 MiB. The last member asks the reader itself whether it treated
    // the file as absent.
    const struct {
        const char* file;
        uint64_t bound;
        const char* boundText;
        std::string start;  // the file's first bytes; the rest is a hole
        std::function<bool()> leftOut;
    } cases[] = {
        {"shower.plist", 1u << 20, "1 MiB", kGlow,
         [] {
             ze::RefPtr<ze::ParticleSystem> system(ze::ParticleSystem::create("shower.plist"));
             // The file's own text sets a duration of 2, so -1 shows that none of it was used.
             return system && system->definition().duration == -1;  // the default sparkle
         }},
        {"big.png", 80u << 20, "80 MiB", pngOf(2, 1),
         [&] { return engine.textures().get("big.png") == nullptr; }},
        {"tap.mp3", 32u << 20, "32 MiB", "ID3",
         [&] { return engine.audio().playEffect("tap.mp3") == 0 && calls.empty(); }},
    };
    usePack();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dir.write(c.file, c.start);
        // Grows the file to one byte past the bound, the smallest size that must be refused. The
        // valid first bytes stay in place, so the content's beginning gives no other reason to
        // refuse it.
        std::filesystem::resize_file(dir.file(c.file), c.bound + 1);
        // A new recorder for each row, so the count of one line belongs to this file alone.
        zetest::LogRecorder log;
        // The second attempt must be refused as well, yet add no line.
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(c.leftOut());
        EXPECT_EQ(log.lines.size(), 1u);
        // The size check above does not stop the test, so an empty log must not be indexed.
        const std::string said = log.lines.empty() ? "" : log.lines[0];
        EXPECT_NE(said.find(c.file), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("larger than the ") + c.boundText), std::string::npos) << said;
    }
}

TEST_F(PackFilesTest, DamagedFilesAreReportedOnceAndLeftOutAsMissingOnes) {
    // The third string is a complete PNG followed by four more bytes, which gives the test
    // something to damage without touching the image.
    const std::string fine = pngOf(2, 2), wide = pngOf(3, 2), ahead = pngOf(2, 2) + "tail";
    const std::string sound = "ID3 sound.", music = "ID3 music.";
    // The manifest is built from the undamaged bytes. For dot.png the length and checksum are
    // those of the 3x2 file and only the size is wrong, so the size check alone can catch it.
    dir.write(kManifest, "# made by hand for the test\n" + line("fine.png", fine, "2x2") +
                                         line("dot.png", wide, "2x2") + line("ahead.png", ahead, "2x2") +
                                         line("glow.plist", kGlow, "-") + line("tap.mp3", sound, "-") +
                                         line("bg.mp3", music, "-"));
    std::string flippedAhead = ahead, flippedGlow = kGlow;
    // Flipping the lowest bit turns the final l into m: the length is unchanged and only the
    // checksum differs.
    flippedAhead.back() ^= 0x01;                // past the image's end: it still decodes
    // The speed goes from 95 to 85, again with the length kept.
    flippedGlow[flippedGlow.find("95")] = '8';  // still a valid definition, of another speed
    dir.write("fine.png", fine);
    dir.write("dot.png", wide);                 // a whole PNG, of the wrong size
    dir.write("ahead.png", flippedAhead);
    dir.write("glow.plist", flippedGlow);
    // Leaves 5 of the 10 bytes the manifest promises.
    dir.write("tap.mp3", sound.substr(0, 5));  // cut short
    dir.write("bg.mp3", music);
    usePack();
    ze::Engine& engine = ze::Engine::get();
    zetest::TraceRecorder trace;

    // Only ahead.png is requested in this mode. It yields a texture before its damage is known,
    // and the mode is switched off so that the names in the loop are judged at once.
    engine.textures().setDecodeAhead(true);
    const auto decoding = engine.textures().get("ahead.png");
    engine.textures().setDecodeAhead(false);
    // The second visit repeats every request; the expected list below still has one line for each
    // damaged file.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        EXPECT_NE(engine.textures().get("fine.png"), nullptr);
        EXPECT_EQ(engine.textures().get("dot.png"), nullptr);
        ze::RefPtr<ze::ParticleSystem> glow(ze::ParticleSystem::create("glow.plist"));
        ASSERT_TRUE(glow);
        EXPECT_EQ(glow->definition().duration, -1);  // the default sparkle
        EXPECT_EQ(engine.audio().playEffect("tap.mp3"), 0u);
        // The undamaged music must reach the backend on both visits, which accounts for the two
        // entries checked at the end.
        engine.audio().playMusic("bg.mp3", true);
    }
    ASSERT_TRUE(decoding);
    // Asking for the pixels is what brings the damage to light; the texture then takes on the
    // placeholder's width instead of 2.
    EXPECT_EQ(decoding->pixels().width, engine.textures().placeholder()->width());  // found when decoded
    // With the cache emptied, the name is looked up afresh and now gives null, but without a
    // second report.
    engine.textures().removeAllTextures();
    EXPECT_EQ(engine.textures().get("ahead.png"), nullptr);

    // The finished text is 40 characters and a terminating zero, within the 64 bytes.
    char aheadSums[64], glowSums[64];
    std::snprintf(aheadSums, sizeof aheadSums, "checksum 0x%08x, expected 0x%08x", crcOf(flippedAhead),
                  crcOf(ahead));
    std::snprintf(glowSums, sizeof glowSums, "checksum 0x%08x, expected 0x%08x", crcOf(flippedGlow),
                  crcOf(kGlow));
    std::vector<std::string> assetLines;
    // Keeps the lines that begin with the asset channel, since other channels may trace during the
    // run.
    for (const std::string& l : trace.lines)
        if (l.rfind("asset ", 0) == 0) assetLines.push_back(l);
    // Order matters: ahead.png was requested first but comes last, because its damage is found
    // only when its pixels are read after the loop.
    const std::vector<std::string> expected = {
        "asset damaged \"dot.png\" (size 3x2, expected 2x2)",
        "asset damaged \"glow.plist\" (" + std::string(glowSums) + ")",
        "asset damaged \"tap.mp3\" (length 5, expected 10)",
        "asset damaged \"ahead.png\" (" + std::string(aheadSums) + ")",
    };
    EXPECT_EQ(assetLines, expected);
    EXPECT_EQ(calls, std::vector<std::string>(2, "music " + dir.file("bg.mp3")));
}

TEST_F(PackFilesTest, AManifestThatCannotBeReadIsSaidOnceAndChecksNothing) {
    // The checksum field has eight characters but is not hexadecimal. The size given is 2x2 while
    // the image is 3x2, so the image would be refused if this line were applied.
    dir.write(kManifest, "dot.png\t12\tnot-hex!\t2x2\n");
    dir.write("dot.png", pngOf(3, 2));
    // Listens from before the pack is set, so the line is caught whether the manifest is read then
    // or at the first lookup.
    zetest::LogRecorder log;
    usePack();
    EXPECT_NE(ze::Engine::get().textures().get("dot.png"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(dir.file(kManifest)), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("line 1"), std::string::npos) << log.lines[0];
}

}  // namespace
