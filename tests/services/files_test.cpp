/*
 * Checks how a file locator turns asset names into paths and picks the writable directory. The
 * search tests build real files in scratch directories, register those directories and compare the
 * location found. Names that step outside are tried against a file that does exist, so a refusal
 * cannot pass for a plain miss. The last test swaps an environment variable for its run.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "capture.h"
#include "engine/core/services/files.h"

namespace {

// Reduces a find result to its location, so a miss compares as nullopt and a failed check prints a
// path.
std::optional<std::string> where(const ze::FileLocator& files, const std::string& name) {
    const auto asset = files.find(name);
    return asset ? std::optional(asset->location()) : std::nullopt;
}

TEST(FileLocator, SearchesDirectoriesInOrder) {
    zetest::ScratchDir a, b;
    a.write("shared.png", "a");
    b.write("shared.png", "b");
    b.write("only_b.png", "b");
    b.write("sub/nested.plist", "b");
    ze::FileLocator files;
    // The second directory is given with a trailing slash; the locations expected below still hold
    // a single slash before the name.
    files.setAssetDirectories({a.path(), b.path() + "/"});
    EXPECT_EQ(where(files, "shared.png"), a.file("shared.png"));
    EXPECT_EQ(where(files, "only_b.png"), b.file("only_b.png"));
    EXPECT_EQ(where(files, "sub/nested.plist"), b.file("sub/nested.plist"));
    EXPECT_EQ(files.find("absent.png"), std::nullopt);
    // A directory is not a file.
    EXPECT_EQ(files.find("sub"), std::nullopt);
}

TEST(FileLocator, RefusesNamesThatLeaveTheAssetDirectories) {
    zetest::ScratchDir root;
    root.write("assets/inside.png", "x");
    root.write("secret.txt", "x");
    ze::FileLocator files;
    files.addAssetDirectory(root.file("assets"));
    ASSERT_TRUE(files.find("inside.png"));
    // The null pointer ends the list for the loop below, so the empty string can be a case of its
    // own.
    const char* refused[] = {"",
                             "../secret.txt",
                             "./../secret.txt",
                             "sub/../../secret.txt",
                             "..",
                             "..\\secret.txt",
                             "/etc/passwd",
                             nullptr};
    for (const char** name = refused; *name; ++name) EXPECT_EQ(files.find(*name), std::nullopt) << *name;
    std::string absolute = root.file("secret.txt");
    EXPECT_EQ(files.find(absolute), std::nullopt);
    // Dots that are part of a name are fine.
    root.write("assets/..dots..png", "x");
    EXPECT_TRUE(files.find("..dots..png"));
}

TEST(FileLocator, WritableDirectoryIsCreatedAndEndsWithSlash) {
    zetest::ScratchDir root;
    ze::FileLocator files;
    files.setWritableDirectory(root.file("deep/er/dir"));
    const std::string dir = files.writableDirectory();
    EXPECT_EQ(dir, root.file("deep/er/dir/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(FileLocator, DefaultWritableDirectoryFollowsTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(ze::FileLocator::defaultWritableDirectory(), "/data/xdg/zenthora/");
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(ze::FileLocator::defaultWritableDirectory(), std::string(home) + "/.local/share/zenthora/");
    }
    // If the variable was unset at the start, the unsetenv above has already restored that state.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
