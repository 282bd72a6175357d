// The pack from one zip archive: entries found by exact name and read whole or in
// part; folders, unsafe names and missing entries reach nothing; a damaged archive
// is refused whole, a damaged entry is left out (libzip's CRC, or the pack manifest's).
#include "engine/archive/zip_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../services/capture.h"
#include "engine/core/base/log.h"
#include "engine/core/services/files.h"
#include "engine/core/services/pack_check.h"
#include "zip_fixture.h"

namespace {

using Status = ze::PackFile::Status;

std::string hex8(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// A line of the pack manifest for bytes, or for other bytes than those stored.
std::string manifestLine(const std::string& name, const std::string& bytes) {
    // Fields are separated by tabs and a newline ends the line, so a name must contain neither.
    // For "hello" the size field is 5.
    return name + "\t" + std::to_string(bytes.size()) + "\t" + hex8(ze::packChecksum(bytes)) + "\t-\n";
}

// SetUp writes the archive again for every test, so one test may damage it without affecting the
// next.
class ZipPack : public ::testing::Test {
protected:
    void SetUp() override {
        // Both spellings of listed.txt are 9 bytes long, so its size agrees with the manifest and
        // only the checksum can tell them apart.
        const std::string manifest = manifestLine("hello.txt", "hello") + manifestLine("listed.txt", "as listed") +
                                     manifestLine("spoiled.bin", spoiled);
        ASSERT_TRUE(zetest::writeZip(zip(), {{"hello.txt", "hello"},
                                             {"art/deep.txt", "deep"},
                                             {"unlisted.txt", "no line for me"},
                                             {"listed.txt", "as lisTed"},  // the length listed, not the bytes
                                             {"spoiled.bin", spoiled, true},
                                             {"folder/", ""},
                                             {"../outside.txt", "escaped"},
                                             {"/absolute.txt", "escaped"},
                                             {ze::kPackManifestName, manifest}}));
    }
    [[nodiscard]] std::string zip() const { return dir.file("pack.zip"); }
    // Flips one byte of the stored entry's data in the archive file.
    void spoilStoredEntry() const {
        std::string bytes = dir.read("pack.zip");
        // The text can be found because spoiled.bin is stored uncompressed. Index 10 is the e of
        // "bytes", which the flip turns into E; the file keeps its length, so the offsets in the
        // archive still hold.
        const size_t at = bytes.find(spoiled);
        ASSERT_NE(at, std::string::npos);
        bytes[at + 10] ^= 0x20;
        dir.write("pack.zip", bytes);
    }
    [[nodiscard]] ze::FileLocator locator() const {
        std::string problem;
        auto reader = ze::archive::openZipPack(zip(), &problem);
        // EXPECT, since ASSERT cannot be used in a function that returns a value. If opening
        // fails, the test goes on with a locator that was given no source.
        EXPECT_TRUE(reader) << problem;
        ze::FileLocator files;
        if (reader) files.addAssetSource(*reader);
        return files;
    }

    const std::string spoiled = "stored bytes, not compressed, a CRC to match";
    zetest::ScratchDir dir;
};

TEST_F(ZipPack, EntriesAreFoundByNameAndNothingElse) {
    struct Case {
        const char* name;
        bool found;
    };
    // The names ../outside.txt and /absolute.txt do exist in the archive, so finding nothing shows
    // they are refused, not merely absent. art has no entry of its own, and art/../hello.txt is
    // not resolved to hello.txt.
    const Case cases[] = {
        {"hello.txt", true},      {"art/deep.txt", true},    {"absent.txt", false},  {"folder", false},
        {"folder/", false},       {"art", false},            {"../outside.txt", false},
        {"/absolute.txt", false}, {"art/../hello.txt", false}, {"", false},
    };
    ze::FileLocator files = locator();
    for (const Case& c : cases) EXPECT_EQ(files.find(c.name).has_value(), c.found) << c.name;
}

TEST_F(ZipPack, ReadsAreCheckedAgainstTheirManifestLineAndTheEntrysCrc) {
    spoilStoredEntry();
    struct Case {
        const char* name;
        uint64_t limit;
        Status status;
        std::string bytes;    // for Read
        std::string problem;  // the start of it, for the others
    };
    // unlisted.txt holds 14 bytes against a limit of 4, so it is refused for its size. spoiled.bin
    // has a manifest line too, but the CRC failure is what gets reported: Unreadable, not Damaged.
    const Case cases[] = {
        {"hello.txt", 100, Status::Read, "hello", ""},
        {"art/deep.txt", 100, Status::Read, "deep", ""},  // not listed: read unchecked
        {"unlisted.txt", 4, Status::TooLarge, "", "is larger than 4 bytes"},
        {"listed.txt", 100, Status::Damaged, "", "checksum 0x"},
        {"spoiled.bin", 100, Status::Unreadable, "", "cannot be read (CRC error"},
    };
    zetest::LogRecorder quiet;
    ze::FileLocator files = locator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto asset = files.find(c.name);
        ASSERT_TRUE(asset);
        const ze::PackFile file = ze::readPackFile(*asset, c.limit);
        EXPECT_EQ(file.status, c.status) << file.problem;
        EXPECT_EQ(file.bytes, c.bytes);
        // rfind from position 0 can match only at the start, so this compares a prefix and leaves
        // the varying rest, such as checksum digits, open.
        EXPECT_EQ(file.problem.rfind(c.problem, 0), 0u) << file.problem;
    }
}

TEST_F(ZipPack, ADamagedEntryIsSaidOnceAndLeftOutAsAMissingOne) {
    zetest::TraceRecorder trace;
    ze::FileLocator files = locator();
    // The second visit must fail as the first did but add no line; the hello.txt lookups add none
    // either, hence a single line after four calls.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_FALSE(files.findChecked("listed.txt", 100, "sound"));
        EXPECT_TRUE(files.findChecked("hello.txt", 100, "sound"));
    }
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_EQ(trace.lines[0].rfind("asset damaged \"listed.txt\" (checksum 0x", 0), 0u) << trace.lines[0];
}

TEST_F(ZipPack, AHeaderIsReadWithoutTheRest) {
    ze::FileLocator files = locator();
    const auto asset = files.find("hello.txt");
    ASSERT_TRUE(asset);
    // The last argument caps the bytes returned, and running into it is no error here: 2 of the 5
    // bytes come back while size still gives the full length.
    const ze::AssetBytes head = asset->source->read(asset->name, ze::kWholeAsset, 2);
    EXPECT_EQ(head.status, ze::AssetBytes::Status::Read);
    EXPECT_EQ(head.bytes, "he");
    EXPECT_EQ(head.size, 5u);
    const ze::AssetBytes sized = asset->source->read(asset->name, ze::kWholeAsset, 0);
    EXPECT_EQ(sized.bytes, "");
    EXPECT_EQ(sized.size, 5u);
}

TEST_F(ZipPack, AnArchiveThatCannotBeReadIsRefusedWithWhy) {
    const std::string whole = dir.read("pack.zip");
    dir.write("garbage.zip", "this is no archive at all, only text of some length");
    dir.write("cut.zip", whole.substr(0, whole.size() / 2));
    // A zip archive ends with its end-of-central-directory record, 22 bytes when there is no
    // comment, so dropping 30 removes it and the tail of the directory before it.
    dir.write("no_directory.zip", whole.substr(0, whole.size() - 30));
    const char* names[] = {"absent.zip", "garbage.zip", "cut.zip", "no_directory.zip"};
    for (const char* name : names) {
        std::string problem;
        EXPECT_FALSE(ze::archive::openZipPack(dir.file(name), &problem)) << name;
        EXPECT_FALSE(problem.empty()) << name;
    }
    std::string problem;
    EXPECT_TRUE(ze::archive::openZipPack(zip(), &problem)) << problem;
}

}  // namespace
