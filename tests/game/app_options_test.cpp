// The game's own flags, parsed beside the runtimes' flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/game_options.h"

namespace {

// Holds all that one call of parse() yields, so a test can check the runtime's flags, the game's
// flags and the error text together. `runtime` is empty when the command line is refused, and
// `error` then holds the message.
struct Parsed {
    std::optional<ze::RuntimeOptions> runtime;
    GameOptions game;
    std::string error;
};

// The list is taken by value because the program name is put in front and argv needs writable
// characters. The pointers are collected only after that insert, since inserting may move the
// strings.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zenthora");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Parsed p;
    p.runtime = ze::parseRuntimeOptions(int(argv.size()), argv.data(), &p.error, gameFlags(&p.game));
    return p;
}

TEST(GameOptions, ReadBesideTheRuntimeFlags) {
    Parsed p = parse({"--splash", "--demo", "--banner-scale", "0.85", "--host-lacks", "showAd", "--host-lacks", "hideAd"});
    ASSERT_TRUE(p.runtime) << p.error;
    EXPECT_TRUE(p.runtime->demo);
    EXPECT_TRUE(p.game.splash);
    EXPECT_EQ(p.game.bannerScale, 0.85f);
    EXPECT_EQ(p.game.hostLacks, (std::set<std::string>{"showAd", "hideAd"}));

    Parsed none = parse({});
    ASSERT_TRUE(none.runtime) << none.error;
    // One test for three fields: it fails as soon as a flag that was not given has left a trace.
    EXPECT_FALSE(none.game.splash || none.game.bannerScale || !none.game.hostLacks.empty());
}

TEST(GameOptions, BadValuesGetOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // "inf" is above 0 and "0.5x" starts with a good number, yet both are refused: the value must
    // be finite and be read to its last character.
    const Case cases[] = {
        {{"--banner-scale", "0"}, "bad value '0' for --banner-scale: expected a number above 0, e.g. --banner-scale 0.9"},
        {{"--banner-scale", "inf"},
         "bad value 'inf' for --banner-scale: expected a number above 0, e.g. --banner-scale 0.9"},
        {{"--banner-scale", "0.5x"},
         "bad value '0.5x' for --banner-scale: expected a number above 0, e.g. --banner-scale 0.9"},
        {{"--host-lacks"}, "--host-lacks needs a value: --host-lacks METHOD"},
        {{"--splashy"}, "unknown option '--splashy' (see --help)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        Parsed p = parse(c.args);
        EXPECT_FALSE(p.runtime);
        EXPECT_EQ(p.error, c.message);
    }
}

TEST(GameOptions, HelpListsThem) {
    GameOptions unused;
    // Only the flags' help texts matter here; `unused` gives gameFlags() the target it asks for.
    const std::string usage = ze::runtimeUsage("zenthora", gameFlags(&unused));
    for (const char* line : {"  --splash              start with the splash screen\n",
                             "  --banner-scale R      the host reports this view scale after start\n",
                             "  --host-lacks METHOD   the script host acts as if it lacked METHOD\n"}) {
        // The search covers the indent, the column gap and the line end, so a change in the help's
        // layout fails here too.
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    }
}

}  // namespace
