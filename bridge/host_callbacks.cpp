// The host's two callbacks into the game. The host may call from any thread;
// the steps touch the scene and the store, so they always run on the main thread.
//
// A host may report the view scale in a storm (every layout pass, say). Reports
// that arrive between two frames are taken together at the start of the next one:
// each is checked, kept in memory and logged in turn, the scene squashes once to the
// newest good ratio, and the store is written at most once a frame. A refused ratio is logged once, and
// refusals that follow it within a second of each other are counted in one more line.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "state/settings.h"
#include "state/state.h"

namespace {

// A ratio worked out in floats may come out a rounding step above 1 (1.0000001):
// that is still the whole screen.
constexpr float kLargestViewScale = 1.0f + std::numeric_limits<float>::epsilon();
// Refusals that follow one another by less than this are one spell, told in two lines.
constexpr uint64_t kQuietFrames = 60;

ze::Director& director() { return ze::Engine::get().director(); }

// The value as the host gave it: the shortest text that reads back to the same float.
std::string asGiven(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// --- refusals ---------------------------------------------------------------

// A spell of refusals, from the one logged until a second passes without another.
struct Refusals {
    uint64_t more = 0;  // refused after the logged one
    std::string last;
    uint64_t lastFrame = 0;
    bool over = false;
};

// Held by the step that watches the spell end, so a spell never outlives the engine
// that runs its frames (tests make a fresh engine for each case).
std::weak_ptr<Refusals> spell;  // main thread only

void watchSpell(std::shared_ptr<Refusals> refusals) {
    director().postToMainThread([refusals] {
        if (director().frameCount() - refusals->lastFrame < kQuietFrames) {
            watchSpell(refusals);
            return;
        }
        refusals->over = true;
        if (refusals->more > 0) {
            ze::notice("view scale from the host ignored %llu more %s (the last %s): a ratio must be from %g to 1",
                       static_cast<unsigned long long>(refusals->more), refusals->more == 1 ? "time" : "times",
                       refusals->last.c_str(), static_cast<double>(kSmallestViewScale));
        }
    });
}

void refuse(float ratio, uint64_t times) {
    const uint64_t frame = director().frameCount();
    if (auto refusals = spell.lock(); refusals && !refusals->over) {
        refusals->more += times;
        refusals->last = asGiven(ratio);
        refusals->lastFrame = frame;
        return;
    }
    ze::notice("view scale %s from the host ignored: a ratio must be from %g to 1 (a banner never takes more than "
               "half the screen); the scene keeps %g",
               asGiven(ratio).c_str(), static_cast<double>(kSmallestViewScale), static_cast<double>(viewScaleRatio));
    auto refusals = std::make_shared<Refusals>();
    refusals->more = times - 1;
    refusals->last = asGiven(ratio);
    refusals->lastFrame = frame;
    spell = refusals;
    watchSpell(std::move(refusals));
}

// --- saving -----------------------------------------------------------------

// Stands from a save until the start of the next frame; a save asked for meanwhile
// is made then.
struct FrameSave {
    bool again = false;
};
std::weak_ptr<FrameSave> savedThisFrame;  // main thread only

void saveAtMostOncePerFrame() {
    if (auto saved = savedThisFrame.lock()) {
        saved->again = true;
        return;
    }
    settings::save();
    auto saved = std::make_shared<FrameSave>();
    savedThisFrame = saved;
    director().postToMainThread([saved] {
        if (savedThisFrame.lock() == saved) savedThisFrame.reset();
        if (saved->again) saveAtMostOncePerFrame();
    });
}

// --- reports ----------------------------------------------------------------

// Reports in their order of arrival; a value repeated in a row is one entry.
struct Report {
    float ratio;
    uint64_t times;
};

// True when the ratio was taken (viewScaleRatio holds it now).
bool check(const Report& report) {
    const float ratio = report.ratio;
    // The ratio only ever frees a strip at the bottom for a banner: anything else
    // (NaN, infinity, a squash to nothing, growth) would leave the scene unusable.
    if (!(ratio >= kSmallestViewScale && ratio <= kLargestViewScale)) {
        refuse(ratio, report.times);
        return false;
    }
    viewScaleRatio = std::fmin(ratio, 1.0f);
    settings::keepFloat(settings::kAdScaleRatio, viewScaleRatio);
    ze::debugLog("SCALE AD = %f", static_cast<double>(viewScaleRatio));
    return true;
}

void handle(const std::vector<Report>& reports) {
    bool taken = false;
    for (const Report& report : reports) taken |= check(report);
    if (!taken) return;
    CommanBridge::resetViewScale1();
    saveAtMostOncePerFrame();
}

struct Queued {
    std::vector<Report> reports;
    bool taken = false;  // the main thread has them; later reports start a new queue
};

std::mutex queuedMutex;
// Held by the posted step that takes the reports: an engine torn down before its
// next frame drops them with it.
std::weak_ptr<Queued> queued;

void takeQueued(Queued& from) {
    std::vector<Report> reports;
    {
        const std::lock_guard lock(queuedMutex);
        from.taken = true;
        reports.swap(from.reports);
    }
    handle(reports);
}

}  // namespace

void onResetViewScale(float ratio) { handle({{ratio, 1}}); }

void onSaveShareCallback() {
    isShareRunning = false;
    ze::debugLog("Share Done");
}

void postResetViewScale(float ratio) {
    const std::lock_guard lock(queuedMutex);
    std::shared_ptr<Queued> reports = queued.lock();
    if (!reports || reports->taken) {
        reports = std::make_shared<Queued>();
        queued = reports;
        director().postToMainThread([reports] { takeQueued(*reports); });
    }
    if (!reports->reports.empty() &&
        std::bit_cast<uint32_t>(reports->reports.back().ratio) == std::bit_cast<uint32_t>(ratio)) {
        ++reports->reports.back().times;
    } else {
        reports->reports.push_back({ratio, 1});
    }
}

void postSaveShareCallback() { director().postToMainThread([] { onSaveShareCallback(); }); }
