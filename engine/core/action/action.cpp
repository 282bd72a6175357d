/*
 * Runs changes on a scene node over time and combines them into larger ones. start() puts an
 * action at its beginning and advance() feeds it seconds; time it does not need comes back as the
 * result, which Sequence and Repeat pass to the next step or round. Interval actions turn elapsed
 * time into progress and apply it in update(), while instant ones act once and return the whole
 * dt. Starting values are read in begin(), so an action built early still sets out from the node's
 * state at the moment it starts.
 */
#include "engine/core/action/action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/action/interval.h"
#include "engine/core/scene/node.h"
#include "engine/core/scene/sprite.h"

namespace ze {

namespace detail {
namespace {
// Points at a flag owned by whoever calls setAbortFlag(), so it must be set back to null before
// that flag goes away. Sequence, Spawn and Repeat test it straight after a child has advanced, and
// return without touching their own members again.
const bool* g_abort = nullptr;
// Durations arrive as floats and frames step by 1/60 s: a tolerance far below
// one frame lands a 0.1 s action on its sixth frame instead of its seventh.
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

bool actionAborted() { return g_abort != nullptr && *g_abort; }
void setAbortFlag(const bool* flag) { g_abort = flag; }

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
    begin();
}

double IntervalAction::advance(double dt) {
    // A finished action uses no time and hands all of dt on.
    if (done_) return dt;
    elapsed_ += dt;
    // A duration of 0 finishes on the first advance, which also keeps the division below away from
    // zero.
    if (duration_ <= 0 || elapsed_ >= duration_ - kTimeEpsilon) {
        done_ = true;
        update(1.0);
        // With a duration of 0.25 and 0.26 elapsed, 0.01 is left over. Finishing early within the
        // tolerance makes the difference negative, hence the floor at 0.
        return std::max(0.0, elapsed_ - duration_);
    }
    update(elapsed_ / duration_);
    return 0;
}

void InstantAction::start(Node* target) {
    Action::start(target);
    done_ = false;
}

double InstantAction::advance(double dt) {
    if (!done_) {
        // Set before act() runs, so that this object is not touched again after a callback has
        // returned.
        done_ = true;
        act();
    }
    return dt;
}

}  // namespace detail

void Action::start(Node* target) { target_ = target; }

namespace {

using detail::InstantAction;
using detail::IntervalAction;

// Lands exactly on b at t = 1, whatever a was (even NaN or far away).
float lerp(float a, float b, double t) { return t == 1.0 ? b : static_cast<float>(a + (b - a) * t); }

class MoveTo final : public IntervalAction {
public:
    MoveTo(double d, Vec2 to, bool relative) : IntervalAction(d), to_(to), relative_(relative) {}
    void begin() override {
        // Reading the position here makes relative moves add up when restarted: a moveBy of 10
        // repeated three times ends 30 away.
        from_ = target_->position();
        end_ = relative_ ? from_ + to_ : to_;
    }
    void update(double t) override { target_->setPosition(lerp(from_.x, end_.x, t), lerp(from_.y, end_.y, t)); }

private:
    Vec2 to_, from_, end_;
    bool relative_;
};

class ScaleTo final : public IntervalAction {
public:
    ScaleTo(double d, float sx, float sy) : IntervalAction(d), toX_(sx), toY_(sy) {}
    void begin() override {
        fromX_ = target_->scaleX();
        fromY_ = target_->scaleY();
    }
    void update(double t) override { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class FadeTo final : public IntervalAction {
public:
    FadeTo(double d, uint8_t to) : IntervalAction(d), to_(to) {}
    void begin() override { from_ = target_->opacity(); }
    void update(double t) override {
        // Fading from 0 to 255 with eased progress 1.1 gives 280.5, which does not fit in a
        // uint8_t; the clamp holds it at 255. An ease that dips below 0 is held at 0 the same way.
        double v = std::clamp(from_ + (double(to_) - from_) * t, 0.0, 255.0);
        // Eased progress may pass 1 on its way; only the finished action lands exactly.
        target_->setOpacity(t == 1.0 ? to_ : static_cast<uint8_t>(std::lround(v)));
    }

private:
    uint8_t to_, from_ = 255;
};

class RotateTo final : public IntervalAction {
public:
    RotateTo(double d, float degrees) : IntervalAction(d), to_(degrees) {}
    void begin() override { from_ = target_->rotation(); }
    void update(double t) override { target_->setRotation(lerp(from_, to_, t)); }

private:
    float to_, from_ = 0;
};

class Delay final : public IntervalAction {
public:
    explicit Delay(double d) : IntervalAction(d) {}
    void update(double) override {}
};

class Animate final : public IntervalAction {
public:
    explicit Animate(Animation a)
        : IntervalAction(double(a.delayPerFrame) * double(a.frames.size())), anim_(std::move(a)) {}
    // Forgetting the shown frame makes a restart set the first texture again.
    void begin() override { shown_ = -1; }
    void update(double t) override {
        if (anim_.frames.empty()) return;
        const auto n = static_cast<long>(anim_.frames.size());
        // With 3 frames, t = 0.5 gives index 1, and t = 1 gives 3, which is clamped to the last
        // frame, 2. The 1e-9 keeps a product that rounding left just under a whole number from
        // holding the previous frame.
        long index = std::clamp(static_cast<long>(std::floor(t * double(n) + 1e-9)), 0L, n - 1);
        if (index == shown_) return;
        shown_ = index;
        // On a target that is not a Sprite nothing is shown, but the time still passes.
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(anim_.frames[size_t(index)]);
    }

private:
    Animation anim_;
    long shown_ = -1;
};

class Show final : public InstantAction {
    void act() override { target_->setVisible(true); }
};

class Hide final : public InstantAction {
    void act() override { target_->setVisible(false); }
};

class Call final : public InstantAction {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    void act() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        for (auto& s : steps_) duration_ += s->duration();
    }
    void start(Node* target) override {
        Action::start(target);
        current_ = 0;
        if (!steps_.empty()) steps_[0]->start(target);
    }
    double advance(double dt) override {
        while (current_ < steps_.size()) {
            // What one step leaves over feeds the next in the same frame: after a 0.01 s step, a
            // frame of 0.016 s gives the following step 0.006 s. Instant steps use nothing, so a
            // run of them completes within one frame.
            dt = steps_[current_]->advance(dt);
            if (detail::actionAborted()) return 0;
            if (!steps_[current_]->isDone()) return 0;
            // A step is started only when its turn comes, so its begin() sees what the earlier
            // steps did to the node.
            if (++current_ < steps_.size()) steps_[current_]->start(target_);
        }
        return dt;
    }
    [[nodiscard]] bool isDone() const override { return current_ >= steps_.size(); }
    [[nodiscard]] double duration() const override { return duration_; }

private:
    std::vector<ActionPtr> steps_;
    size_t current_ = 0;
    double duration_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {
        for (auto& p : parts_) duration_ = std::max(duration_, p->duration());
    }
    void start(Node* target) override {
        Action::start(target);
        for (auto& p : parts_) p->start(target);
    }
    double advance(double dt) override {
        double left = dt;
        bool all = true;
        for (auto& p : parts_) {
            // Parts that ended in an earlier frame are skipped; advancing them again would only
            // return dt.
            if (p->isDone()) continue;
            // The smallest remainder belongs to the part that ended last. If parts of 0.1 and 0.3
            // s both finish in a frame of 0.5 s, they leave 0.4 and 0.2, and 0.2 is passed on.
            left = std::min(left, p->advance(dt));
            if (detail::actionAborted()) return 0;
            all = all && p->isDone();
        }
        return all ? left : 0;
    }
    [[nodiscard]] bool isDone() const override {
        return std::all_of(parts_.begin(), parts_.end(), [](const ActionPtr& p) { return p->isDone(); });
    }
    [[nodiscard]] double duration() const override { return duration_; }

private:
    std::vector<ActionPtr> parts_;
    double duration_ = 0;
};

// Repeats `times` times, or forever when times is 0.
class Repeat final : public Action {
public:
    Repeat(ActionPtr inner, uint64_t times) : inner_(std::move(inner)), times_(times) {}
    void start(Node* target) override {
        Action::start(target);
        done_ = false;
        count_ = 0;
        inner_->start(target);
    }
    double advance(double dt) override {
        if (done_) return dt;
        // An inner action without duration runs one round per frame, never spinning.
        const bool instantInner = inner_->duration() <= 0;
        // One long frame can hold several rounds: with an inner action of 0.1 s and dt = 0.25, two
        // rounds end, leaving 0.15 and then 0.05, and the third is left 0.05 s in.
        for (;;) {
            dt = inner_->advance(dt);
            if (detail::actionAborted()) return 0;
            if (!inner_->isDone()) return 0;
            ++count_;
            if (times_ != 0 && count_ >= times_) {
                done_ = true;
                return dt;
            }
            inner_->start(target_);
            // The inner action has already been restarted, so the next frame finds it ready to
            // run. An instant one would return dt undiminished and a forever repeat would never
            // leave the loop; stopping here means three repeats of a call take three frames.
            if (instantInner || dt <= 0) return 0;
        }
    }
    [[nodiscard]] bool isDone() const override { return done_; }
    [[nodiscard]] double duration() const override {
        return times_ == 0 ? INFINITY : inner_->duration() * double(times_);
    }

private:
    ActionPtr inner_;
    uint64_t times_;
    uint64_t count_ = 0;
    bool done_ = false;
};

// Eases the progress of a timed action; other actions run unchanged.
class Ease final : public IntervalAction {
public:
    // The duration is read from the parameter inner before it is moved into inner_. timed_ is null
    // when the inner action is not an interval one, such as a Sequence, and the methods below then
    // pass straight through to it.
    Ease(ActionPtr inner, bool in)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), in_(in),
          timed_(dynamic_cast<IntervalAction*>(inner_.get())) {}
    void begin() override { inner_->start(target_); }
    void update(double t) override {
        if (timed_ == nullptr) return;
        // Passes exactly 1.0 at the end, since backIn(1) may miss it by rounding and lerp() and
        // FadeTo hit their target exactly only at 1.0.
        timed_->update(t >= 1.0 ? 1.0 : (in_ ? backIn(t) : backOut(t)));
    }
    double advance(double dt) override {
        if (timed_ == nullptr) return inner_->advance(dt);
        return IntervalAction::advance(dt);
    }
    [[nodiscard]] bool isDone() const override {
        return timed_ == nullptr ? inner_->isDone() : IntervalAction::isDone();
    }

private:
    static constexpr double kOvershoot = 1.70158;
    // Pulls back before moving forward: backIn(0.5) is about -0.088.
    static double backIn(double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
    // Mirrors backIn at the far end: backOut(0.5) is about 1.088, so a scale going from 0.6 to 1
    // is already near 1.035 halfway and then settles back to 1.
    static double backOut(double t) {
        t -= 1;
        return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
    }
    // inner_ owns the action and timed_ only points into it. Members are initialised in
    // declaration order, so inner_ must stay above timed_.
    ActionPtr inner_;
    bool in_;
    IntervalAction* timed_;
};

}  // namespace

namespace act {
ActionPtr moveTo(float s, Vec2 to) { return std::make_unique<MoveTo>(s, to, false); }
ActionPtr moveBy(float s, Vec2 by) { return std::make_unique<MoveTo>(s, by, true); }
ActionPtr scaleTo(float s, float k) { return std::make_unique<ScaleTo>(s, k, k); }
ActionPtr scaleTo(float s, float sx, float sy) { return std::make_unique<ScaleTo>(s, sx, sy); }
ActionPtr fadeTo(float s, uint8_t o) { return std::make_unique<FadeTo>(s, o); }
ActionPtr rotateTo(float s, float degrees) { return std::make_unique<RotateTo>(s, degrees); }
ActionPtr delay(float s) { return std::make_unique<Delay>(s); }
ActionPtr show() { return std::make_unique<Show>(); }
ActionPtr hide() { return std::make_unique<Hide>(); }
ActionPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> together) { return std::make_unique<Spawn>(std::move(together)); }
ActionPtr repeat(ActionPtr inner, uint32_t times) {
    // Repeat reads 0 as forever, so zero rounds become an empty delay instead, and inner is
    // destroyed without having run.
    if (times == 0) return delay(0);
    return std::make_unique<Repeat>(std::move(inner), times);
}
ActionPtr repeatForever(ActionPtr inner) { return std::make_unique<Repeat>(std::move(inner), 0); }
ActionPtr easeBackIn(ActionPtr inner) { return std::make_unique<Ease>(std::move(inner), true); }
ActionPtr easeBackOut(ActionPtr inner) { return std::make_unique<Ease>(std::move(inner), false); }
ActionPtr animate(Animation animation) { return std::make_unique<Animate>(std::move(animation)); }
}  // namespace act

}  // namespace ze
