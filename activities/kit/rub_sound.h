#pragma once
// The rub-sound limiter of the two spas: while the player rubs, the rub
// sound starts at most once every half second.
#include <string>

namespace ze {
class Node;
}

namespace kit {

inline constexpr float kRubSoundSeconds = 0.5f;
inline constexpr const char* kRubSoundKey = "rub_Sound";
inline constexpr const char* kRubSoundFile = "soap rub.mp3";

// Make it a member of the screen and attach the screen in its set-up: the timer lives on
// the screen's node, so it dies with it. Neither copyable nor movable (the timer refers to it).
class RubSound {
public:
    explicit RubSound(std::string file = kRubSoundFile) : file_(std::move(file)) {}
    RubSound(const RubSound&) = delete;
    RubSound& operator=(const RubSound&) = delete;

    // The node whose keyed timer "rub_Sound" clears the lock (the screen layer).
    void attach(ze::Node* owner) { owner_ = owner; }

    // A hit: when not busy, becomes busy, plays the file as an effect (no loop, pitch 1,
    // pan 0, gain 1) and arms the owner's one-shot keyed timer "rub_Sound" of 0.5 s,
    // which calls clear(). Returns true when it played. Without an owner it plays nothing
    // and says once (a notice) that attach() was missed.
    bool rub();
    // The rub sound started less than 0.5 s ago (the screens' rubSoundBusy).
    [[nodiscard]] bool busy() const { return busy_; }
    // What the timer does (the screens' rub_Sound()).
    void clear() { busy_ = false; }

private:
    std::string file_;
    ze::Node* owner_ = nullptr;
    bool busy_ = false;
    bool warned_ = false;
};

}  // namespace kit
