/*
 * Keeps one scene on stage, or two during a cross-fade, and drives a frame in two halves: tick()
 * for logic and drawFrame() for the picture. replaceScene() only records a request; tick() applies
 * it before the timers and actions or after them, and holds it back while a fade is under way. A
 * screen capture crosses both halves: the request waits for frameDrawn(), which queues the
 * completion for a later tick. Work posted from other threads is guarded by a mutex; the remaining
 * state has no lock and belongs to the thread that calls tick().
 */
#include "engine/core/app/director.h"

#include <algorithm>
#include <utility>

#include "engine/core/action/action_manager.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/render/image.h"
#include "engine/core/render/renderer.h"
#include "engine/core/scene/layer.h"
#include "engine/core/sched/scheduler.h"

namespace ze {

// A cross-fade under way: the outgoing scene stays on stage (its timers frozen)
// until the incoming one, already running, has faded in fully.
struct Director::Transition {
    RefPtr<Scene> outgoing;
    double duration = 0;
    double elapsed = 0;
    // Serves as the incoming scene's opacity: with a duration of 0.5, an elapsed time of 0.25
    // gives 0.5. The result is capped at 1, and a zero duration counts as finished instead of
    // dividing by zero.
    [[nodiscard]] float progress() const { return duration > 0 ? float(std::min(1.0, elapsed / duration)) : 1.0f; }
};

namespace {

constexpr Size kDefaultDesign{768, 1024};
// Frame times add up in floating point; a fade of 60 frames of 1/60 s must end on the 60th.
constexpr double kTimeSlack = 1e-9;

void traceScene(const Scene& scene, float fadeSeconds) {
    std::string text = scene.screenName();
    if (fadeSeconds > 0) text += " fade " + trace::num(fadeSeconds);
    trace::emit("scene", text);
}

}  // namespace

Director::Director()
    : dispatcher_(std::make_unique<EventDispatcher>()),
      scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()) {}

Director::~Director() { end(); }

// --- scenes -----------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        notice("runWithScene: the scene is null (did its factory fail?); nothing runs");
        return;
    }
    // During a fade the request must go through the pending slot too, since putting a scene on
    // stage directly would drop the incoming one without ending it.
    if (running_ || transition_) {
        notice("runWithScene: a scene already runs; replacing it instead");
        replaceScene(scene);
        return;
    }
    traceScene(*scene, 0);
    setRunning(scene);
}

void Director::replaceScene(Scene* scene) { replaceScene(scene, 0); }

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) {
        notice("replaceScene: the scene is null (did its factory fail?); the current scene stays");
        return;
    }
    // A second request before the next change overwrites both scene and fade time; the scene
    // dropped this way was never entered, so it needs no endScene().
    pending_ = RefPtr<Scene>(scene);
    pendingFade_ = fadeSeconds;
    hasPending_ = true;
}

Scene* Director::runningScene() const { return running_.get(); }

bool Director::isInTransition() const { return transition_ != nullptr; }

// The scene is stored before onEnter(), so runningScene() already answers with it inside that
// callback. The overlay enters with the first scene and is left alone on later changes because it
// is still running.
void Director::setRunning(Scene* scene) {
    running_ = RefPtr<Scene>(scene);
    scene->onEnter();
    if (overlay_ && !overlay_->isRunning()) overlay_->onEnter();
}

void Director::endScene(Scene* scene) {
    if (!scene) return;
    // A scene that is not running skips onExit() but still gets its cleanup.
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

void Director::applyPendingScene() {
    // The request is taken out before any scene callback runs, so a replaceScene() made from
    // onEnter() or onExit() is kept as a new request instead of being wiped here.
    RefPtr<Scene> next = std::move(pending_);
    hasPending_ = false;
    const float fade = pendingFade_;
    // Asking for the scene that already runs ends here, without a trace line or a restart.
    if (!next || next.get() == running_.get()) return;
    traceScene(*next.get(), running_ ? fade : 0);
    // Fingers still down are cancelled while the old scene is still the one that hears them.
    if (!running_ || fade <= 0) {
        dispatcher_->touchCancelAll();
        RefPtr<Scene> old = std::move(running_);
        endScene(old.get());
        setRunning(next.get());
        return;  // `old` is released here, after the new scene is on stage
    }
    // Input stays paused for the whole fade; finishTransition() is the one place that resumes it,
    // so every fade has to end there.
    dispatcher_->setPaused(true);
    transition_ = std::make_unique<Transition>();
    transition_->outgoing = std::move(running_);
    // Elapsed time stays 0 until the next tick, so the first frame drawn shows the incoming scene
    // at opacity 0.
    transition_->duration = fade;
    transition_->outgoing->setLeaving(true);
    setRunning(next.get());
}

void Director::advanceTransition(double dt) {
    transition_->elapsed += dt;
    if (transition_->elapsed + kTimeSlack >= transition_->duration) finishTransition();
}

void Director::finishTransition() {
    // Moved out first, so isInTransition() is already false when the outgoing scene's exit
    // callbacks run; the local keeps that scene alive until the function returns.
    std::unique_ptr<Transition> done = std::move(transition_);
    endScene(done->outgoing.get());
    dispatcher_->setPaused(false);
}

void Director::end() {
    // The pending request goes first so that it cannot start later. A fade is then finished to end
    // its outgoing scene, the running scene follows, and the overlay leaves last.
    hasPending_ = false;
    pending_.reset();
    if (transition_) finishTransition();
    if (running_) {
        RefPtr<Scene> old = std::move(running_);
        endScene(old.get());
    }
    setOverlay(nullptr);
}

void Director::setOverlay(Node* node) {
    // Setting the same node again must not make it exit and enter once more.
    if (node == overlay_.get()) return;
    if (node && node->parent()) {
        notice("setOverlay: the node has a parent; remove it from there before making it the overlay");
        return;
    }
    if (overlay_) {
        RefPtr<Node> old = std::move(overlay_);
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    if (!node) return;
    overlay_ = RefPtr<Node>(node);
    // Without a running scene the overlay is only stored, and setRunning() enters it later.
    if (running_) node->onEnter();
}

Node* Director::overlay() const { return overlay_.get(); }

// --- view -------------------------------------------------------------------

void Director::setView(std::unique_ptr<View> view) { view_ = std::move(view); }

Size Director::designSize() const { return view_ ? view_->designResolution() : kDefaultDesign; }

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (view_) return view_->viewToDesign(viewPoint);
    // With no view set, only the y axis is flipped, over the default height of 1024: a point at y
    // 100 becomes 924.
    return {viewPoint.x, kDefaultDesign.height - viewPoint.y};
}

// --- frame ------------------------------------------------------------------

void Director::tick(double dt) {
    // Runs before the pending check below, so a scene change requested by posted work can begin in
    // this same tick.
    runPostedWork();
    if (transition_) advanceTransition(dt);
    // A change asked for during a fade waits for its end, which may have come just now.
    if (!transition_ && hasPending_) applyPendingScene();
    // An action a timer starts acts from the next frame on, as one started by a touch does.
    actions_->beginFrame();
    scheduler_->tick(dt);
    actions_->tick(dt);
    runCompletions();
    // A change asked for by this frame's timers or actions starts in this frame, so a
    // scene change 0.8 s after a press begins exactly 0.8 s after it.
    if (!transition_ && hasPending_) applyPendingScene();
    // Comes after the callbacks and scene changes, so what they left in the pool lasts through the
    // frame's logic.
    AutoreleasePool::get().drain();
    time_ += dt;
    ++frames_;
}

void Director::runPostedWork() {
    {
        std::lock_guard lock(postedMutex_);
        if (posted_.empty()) return;  // checked first: even an empty deque allocates
    }
    std::deque<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // The queue is swapped out and run without the lock: a function that posts again would
        // otherwise lock the same mutex twice. Its new work waits for the next tick.
        work.swap(posted_);
    }
    for (auto& fn : work)
        if (fn) fn();
}

void Director::runCompletions() {
    // Only those queued on earlier frames: a completion that queues another leaves it for the next tick.
    for (size_t n = completions_.size(); n > 0 && !completions_.empty(); --n) {
        // Taken off the queue before the call, because the completion may itself append to the
        // queue.
        std::function<void()> fn = std::move(completions_.front());
        completions_.pop_front();
        if (fn) fn();
    }
}

void Director::postToMainThread(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

// Sorts the scene's entries first, then appends the overlay and sorts from there. If the scene
// fills 40 entries, the overlay starts at index 40 and stays above them whatever its own order.
void Director::fillLayer(DrawList& list, Node* root, bool withOverlay) {
    list.clear();
    if (root) root->visit(list, Affine::identity(), 255);
    list.sort();
    if (withOverlay && overlay_) {
        const size_t first = list.size();
        overlay_->visit(list, Affine::identity(), 255);
        list.sortFrom(first);
    }
}

void Director::buildFrame(Frame& out) {
    out.designSize = designSize();
    out.viewport = view_ && view_->keepsDesignShape() ? view_->viewport() : Rect{};
    if (transition_) {
        out.layerCount = 2;
        // The overlay goes into the upper layer only, so it is not drawn twice during a fade.
        fillLayer(out.layers[0].list, transition_->outgoing.get(), false);
        out.layers[0].opacity = 1;
        fillLayer(out.layers[1].list, running_.get(), true);
        out.layers[1].opacity = transition_->progress();
        return;
    }
    out.layerCount = 1;
    fillLayer(out.layers[0].list, running_.get(), true);
    out.layers[0].opacity = 1;
    // Drops the entries a finished fade may have left in the reused frame.
    out.layers[1].list.clear();
}

// --- capture ------------------------------------------------------------------

void Director::captureScreen(const std::string& file, CaptureDone done) {
    if (capture_) {
        notice("screen capture of \"%s\" replaced by a newer request before a frame was drawn",
               capture_->file.c_str());
        Capture earlier = std::move(*capture_);
        const std::string path = Engine::get().files().writableDirectory() + earlier.file;
        // The replaced request still gets its answer, a failure, but from the queue and not from
        // inside this call.
        completions_.push_back([cb = std::move(earlier.done), path] {
            if (cb) cb(false, path);
        });
    }
    // During a fade running_ is the incoming scene, so that one counts as the asker.
    capture_ = Capture{file, std::move(done), running_};
}

void Director::drawFrame(Renderer* renderer, Frame& frame) {
    if (renderer) {
        buildFrame(frame);
        renderer->draw(frame);
    }
    // Called without a renderer as well, so a waiting capture fails instead of staying pending.
    frameDrawn(renderer);
}

void Director::frameDrawn(Renderer* renderer) {
    if (!capture_) return;
    Capture capture = std::move(*capture_);
    capture_.reset();
    const std::string path = Engine::get().files().writableDirectory() + capture.file;
    bool ok = false;
    if (!renderer) {
        notice("screen capture of \"%s\" failed: nothing is drawing frames (run with a renderer)", path.c_str());
    } else if (std::optional<Image> pixels = renderer->readPixels(); !pixels || pixels->empty()) {
        notice("screen capture of \"%s\" failed: the renderer gave no pixels", path.c_str());
    } else {
        // The picture is the game's own, without the window's margins.
        if (view_ && view_->keepsDesignShape()) {
            const Rect vp = view_->viewport();
            *pixels = pixels->cropped(int(vp.minX()), int(vp.minY()), int(vp.size.width), int(vp.size.height));
        }
        std::string error;
        ok = savePng(*pixels, path, &error);
        if (!ok) notice("screen capture could not write \"%s\": %s", path.c_str(), error.c_str());
    }
    // Queued so that the callback runs inside tick() and not while drawing. The captured reference
    // keeps the asking scene alive until then, so comparing pointers cannot mistake a new scene at
    // a reused address for it. A capture made with no scene running has no origin and is reported
    // regardless.
    completions_.push_back([this, capture = std::move(capture), ok, path]() {
        if (capture.origin && capture.origin.get() != running_.get()) {
            notice("screen capture finished after its scene was replaced; its completion is skipped");
            return;
        }
        if (capture.done) capture.done(ok, path);
    });
}

}  // namespace ze
