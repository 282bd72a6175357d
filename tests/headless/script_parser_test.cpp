// The script language: what each line means, and the one message a bad line gets.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/headless/script.h"

namespace ze {
namespace {

using Kind = ScriptCommand::Kind;

// The callbacks do nothing, because parsing checks names and never calls them. Their names appear
// in the messages about unknown callbacks, so a change here changes the expected texts below.
HostCallbacks someCallbacks() {
    return {{"resetViewScale", [](const std::optional<std::string>&) {}},
            {"saveShareCallback", [](const std::optional<std::string>&) {}}};
}

std::optional<Script> parse(const std::string& text, std::string* error) {
    std::istringstream in(text);
    // "t.zs" is just the label that messages begin with; the text comes from the stream. The
    // number rule covers resetViewScale alone, so saveShareCallback takes free text or nothing.
    return parseScript(in, "t.zs", someCallbacks(), {{"resetViewScale", numberArgument()}}, error);
}

TEST(ScriptParser, ReadsEveryCommand) {
    struct Case {
        const char* line;
        Kind kind;
        Vec2 from, to;
        uint64_t frames;
        std::string name;
        std::optional<std::string> arg;
        // Cases that leave this out expect finger 0, which is also what a line without a finger
        // must mean.
        int finger = 0;
    };
    // Seconds become frames at 60 per second, rounded to the nearest: 0.0083 gives 0.498 and so 0,
    // 0.009 gives 0.54 and so 1, and 0.25 gives 15. A file name may hold spaces with or without
    // quotes. The argument of a host line runs to the end of the line, with the blanks around it
    // cut off.
    const Case cases[] = {
        {"wait 2", Kind::Wait, {}, {}, 120, "", {}},
        {"wait 0.0083", Kind::Wait, {}, {}, 0, "", {}},  // half a frame rounds down
        {"wait 0.009", Kind::Wait, {}, {}, 1, "", {}},
        {"  wait   1.5   # trailing comment", Kind::Wait, {}, {}, 90, "", {}},
        {"down 10 -20.5", Kind::Down, {10, -20.5f}, {}, 0, "", {}},
        {"move 1e2 3", Kind::Move, {100, 3}, {}, 0, "", {}},
        {"up 0 0", Kind::Up, {0, 0}, {}, 0, "", {}},
        {"down 10 20 3", Kind::Down, {10, 20}, {}, 0, "", {}, 3},
        {"move 1 2 0", Kind::Move, {1, 2}, {}, 0, "", {}, 0},
        {"up 5 6 9  # the tenth finger", Kind::Up, {5, 6}, {}, 0, "", {}, 9},
        {"tap 384 512", Kind::Tap, {384, 512}, {}, 0, "", {}},
        {"drag 1 2 3 4 0.25", Kind::Drag, {1, 2}, {3, 4}, 15, "", {}},
        {"back", Kind::Back, {}, {}, 0, "", {}},
        {"background", Kind::Background, {}, {}, 0, "", {}},
        {"foreground", Kind::Foreground, {}, {}, 0, "", {}},
        {"dump", Kind::Dump, {}, {}, 0, "", {}},
        {"measure", Kind::Measure, {}, {}, 0, "", {}},
        {"shot out/home.png", Kind::Shot, {}, {}, 0, "out/home.png", {}},
        {"shot my home.png", Kind::Shot, {}, {}, 0, "my home.png", {}},
        {"shot \"Saved Image.png\"  # quoted", Kind::Shot, {}, {}, 0, "Saved Image.png", {}},
        {"host saveShareCallback", Kind::Host, {}, {}, 0, "saveShareCallback", {}},
        {"host resetViewScale 0.9", Kind::Host, {}, {}, 0, "resetViewScale", "0.9"},
        {"host saveShareCallback two words ", Kind::Host, {}, {}, 0, "saveShareCallback", "two words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        auto script = parse(c.line, &error);
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->size(), 1u);
        const ScriptCommand& cmd = script->front();
        EXPECT_EQ(cmd.kind, c.kind);
        EXPECT_EQ(cmd.from, c.from);
        EXPECT_EQ(cmd.to, c.to);
        EXPECT_EQ(cmd.frames, c.frames);
        EXPECT_EQ(cmd.name, c.name);
        EXPECT_EQ(cmd.arg, c.arg);
        EXPECT_EQ(cmd.finger, c.finger);
        EXPECT_EQ(cmd.line, 1);
    }
}

TEST(ScriptParser, KeepsLineNumbersAcrossCommentsAndBlankLines) {
    std::string error;
    auto script = parse("# flags: --demo\n\n   \nwait 1\n# note\ntap 1 2\n", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 2u);
    EXPECT_EQ((*script)[0].line, 4);
    EXPECT_EQ((*script)[1].line, 6);
}

TEST(ScriptParser, RefusesBadLinesWithFileLineAndReason) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Three kinds of bad number have their own wording. "ten" and "nan" are not numbers. 1e39 is
    // out of range because a coordinate is a float, which ends near 3.4e38, and 1e-400 is too
    // small even for a double. 1e9 can be read but exceeds the limit of 3600 seconds. Where a
    // value is quoted, it keeps the spelling of the script.
    const Case cases[] = {
        {"jump 1 2",
         "t.zs:1: unknown command 'jump' (commands: wait, down, move, up, tap, drag, back, host, background, "
         "foreground, shot, dump)"},
        {"wait 1\ntap 10", "t.zs:2: tap needs X Y, e.g. tap 384 512"},
        {"tap 10 20 30", "t.zs:1: tap needs X Y, e.g. tap 384 512"},
        {"move ten 20", "t.zs:1: move: 'ten' is not a number"},
        {"down 1 nan", "t.zs:1: down: 'nan' is not a number"},
        {"wait", "t.zs:1: wait needs S (seconds), e.g. wait 1.5"},
        {"wait -1", "t.zs:1: wait: seconds must be from 0 to 3600, not -1"},
        {"wait 1e9", "t.zs:1: wait: seconds must be from 0 to 3600, not 1e9"},
        {"wait 1e-400", "t.zs:1: wait: '1e-400' is out of range"},
        {"move 1e999 2", "t.zs:1: move: '1e999' is out of range"},
        {"tap 5 1e39", "t.zs:1: tap: '1e39' is out of range"},
        {"down 1 2 10", "t.zs:1: down: the finger must be a whole number from 0 to 9, not '10'"},
        {"up 1 2 -1", "t.zs:1: up: the finger must be a whole number from 0 to 9, not '-1'"},
        {"move 1 2 1.5", "t.zs:1: move: the finger must be a whole number from 0 to 9, not '1.5'"},
        {"down 1 2 3 4", "t.zs:1: down needs X Y [FINGER], e.g. down 384 512 or down 384 512 1"},
        {"down 1", "t.zs:1: down needs X Y [FINGER], e.g. down 384 512 or down 384 512 1"},
        {"host resetViewScale 1e-999", "t.zs:1: host resetViewScale: '1e-999' is out of range"},
        {"drag 1 2 3 4 -0.5", "t.zs:1: drag: seconds must be from 0 to 3600, not -0.5"},
        {"drag 1 2 3 4", "t.zs:1: drag needs X1 Y1 X2 Y2 S, e.g. drag 100 100 600 100 0.5"},
        {"back now", "t.zs:1: back takes nothing, not 'now'"},
        {"shot", "t.zs:1: shot needs FILE, e.g. shot home.png or shot \"my home.png\""},
        {"shot \"\"", "t.zs:1: shot needs FILE, e.g. shot home.png or shot \"my home.png\""},
        {"\n\nhost", "t.zs:3: host needs NAME [ARG], e.g. host saveShareCallback"},
        {"host showAd", "t.zs:1: host: unknown callback 'showAd' (known: resetViewScale, saveShareCallback)"},
        {"host resetViewScale", "t.zs:1: host resetViewScale: needs a number, e.g. 0.9"},
        {"host resetViewScale big", "t.zs:1: host resetViewScale: 'big' is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(parse(c.text, &error));
        EXPECT_EQ(error, c.message);
    }
}

// A message quotes what it refuses, but never a whole giant word, and never raw
// control bytes that would garble the terminal.
TEST(ScriptParser, MessagesShowAtMostEightyCharactersOfATokenAndNoControlBytes) {
    const std::string huge(5'000'000, 'z');
    const std::string eighty(80, 'z');
    // Each é takes two bytes, so a cut after 80 bytes would split the first one. The expected
    // message stops after the 79 letters instead and stays valid UTF-8.
    const std::string accents = std::string(79, 'a') + "\xc3\xa9\xc3\xa9";  // the 80th byte starts an é
    struct Case {
        std::string text;
        std::string message;
    };
    // A token of exactly 80 characters is shown whole, without dots; the dots mean that something
    // was left out. A control byte is written out as four visible characters, and the harmless
    // characters next to it stay as they are.
    const Case cases[] = {
        {huge, "t.zs:1: unknown command '" + eighty + "...' (commands: wait, down, move, up, tap, drag, back, "
               "host, background, foreground, shot, dump)"},
        {"wait " + huge, "t.zs:1: wait: '" + eighty + "...' is not a number"},
        {"back " + huge, "t.zs:1: back takes nothing, not '" + eighty + "...'"},
        {"host " + huge, "t.zs:1: host: unknown callback '" + eighty + "...' (known: resetViewScale, saveShareCallback)"},
        {"tap 1 \x1b[2J\x07", "t.zs:1: tap: '\\x1b[2J\\x07' is not a number"},
        {"down 1 2 \x7f", "t.zs:1: down: the finger must be a whole number from 0 to 9, not '\\x7f'"},
        {"wait " + accents, "t.zs:1: wait: '" + std::string(79, 'a') + "...' is not a number"},
        {"wait " + eighty, "t.zs:1: wait: '" + eighty + "' is not a number"},
    };
    for (const Case& c : cases) {
        // Labels the case with a short piece of the message, since the script text itself can be
        // five million characters long.
        SCOPED_TRACE(c.message.substr(0, 60));
        std::string error;
        EXPECT_FALSE(parse(c.text, &error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(ScriptParser, StopsAtTheFirstBadLineEvenAfterGoodOnes) {
    std::string error;
    // One bad line costs the whole script: the two good lines before it are not returned, and the
    // bad line after "fly" is not reported.
    EXPECT_FALSE(parse("wait 1\ntap 1 2\nfly\nalso bad\n", &error));
    // rfind from position 0 asks whether the message starts with this text, which leaves the list
    // of commands after it unchecked.
    EXPECT_EQ(error.rfind("t.zs:3: unknown command 'fly'", 0), 0u) << error;
}

TEST(ScriptParser, HostNamesNeedCallbacksOfTheRun) {
    std::istringstream in("host saveShareCallback\n");
    std::string error;
    // With no callbacks there is nothing to list as known, so the message says that instead of
    // printing an empty list.
    EXPECT_FALSE(parseScript(in, "x.zs", {}, {}, &error));
    EXPECT_EQ(error, "x.zs:1: host: unknown callback 'saveShareCallback' (this run has none)");
}

TEST(FrameTime, PrintsFramesAsSecondsWithThreeDecimals) {
    // One frame is 0.01667 s and prints as 0.017; two are 0.0333 and print as 0.033. 216000 frames
    // are an hour, the longest single wait, and the frame after it must still show up in the last
    // decimals.
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0.000"},  {1, "0.017"},   {2, "0.033"},        {30, "0.500"},
        {59, "0.983"}, {60, "1.000"},  {120, "2.000"},      {61, "1.017"},
        {3599, "59.983"}, {216000, "3600.000"}, {216001, "3600.017"},
    };
    for (auto [frames, text] : cases) EXPECT_EQ(formatFrameTime(frames), text) << frames;
}

TEST(FrameTime, SecondsRoundToTheNearestFrame) {
    // 0.02 s is 1.2 frames and gives 1, while 0.026 s is 1.56 frames and gives 2. Cutting off the
    // fraction would turn the second into 1.
    const std::pair<double, uint64_t> cases[] = {{0, 0}, {0.5, 30}, {2.3, 138}, {1.0 / 60, 1}, {0.02, 1}, {0.026, 2}};
    for (auto [seconds, frames] : cases) EXPECT_EQ(framesForSeconds(seconds), frames) << seconds;
}

TEST(DragPath, StepsEvenlyAndEndsOnTheTarget) {
    const Vec2 from{0, 100}, to{90, 40};
    // A third of the way from (0, 100) to (90, 40) is 30 right and 20 down, (30, 80). Thirds are
    // not exact in floats, hence the tolerance here and the exact comparison only for the end
    // point.
    EXPECT_LT(dragPoint(from, to, 1, 3).distance({30, 80}), 1e-4f);
    EXPECT_LT(dragPoint(from, to, 2, 3).distance({60, 60}), 1e-4f);
    EXPECT_EQ(dragPoint(from, to, 3, 3), to);  // exactly on the target, not a rounding away
    // With no frames there is nothing to divide the path by, so this case cannot go through the
    // ordinary step formula.
    EXPECT_EQ(dragPoint(from, to, 0, 0), to);  // a drag of no frames lands at once
}

}  // namespace
}  // namespace ze
