#pragma once
// Building blocks of timed actions, shared by the action kinds in this folder.
#include "engine/core/action/action.h"

namespace ze::detail {

// True once the action being advanced was stopped from inside one of its own
// callbacks; composite actions stop at once instead of touching their target again.
[[nodiscard]] bool actionAborted();
void setAbortFlag(const bool* flag);

// An action that runs for a fixed time and maps elapsed time to progress 0..1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double seconds) : duration_(seconds < 0 ? 0 : seconds) {}
    void start(Node* target) override;
    double advance(double dt) override;
    [[nodiscard]] bool isDone() const override { return done_; }
    [[nodiscard]] double duration() const override { return duration_; }
    // Progress 0..1 (easing may overshoot it).
    virtual void update(double t) = 0;

protected:
    virtual void begin() {}

private:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

// An action without duration: acts once on its first advance.
class InstantAction : public Action {
public:
    void start(Node* target) override;
    double advance(double dt) override;
    [[nodiscard]] bool isDone() const override { return done_; }
    [[nodiscard]] double duration() const override { return 0; }

protected:
    virtual void act() = 0;

private:
    bool done_ = false;
};

}  // namespace ze::detail
