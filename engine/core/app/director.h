#pragma once
// The director runs the scenes: the running scene, scene changes and
// cross-fades, one frame of logic, the frame to draw, and screen capture.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/app/view.h"
#include "engine/core/base/ref.h"
#include "engine/core/input/events.h"
#include "engine/core/render/draw_list.h"

namespace ze {

class Scene;
class Node;
class Scheduler;
class ActionManager;
class Renderer;

class Director {
public:
    Director();
    ~Director();

    // --- scenes -------------------------------------------------------------
    void runWithScene(Scene* scene);
    // The change happens at the start of the next frame. A request made while a fade
    // runs takes effect when the fade ends; the last request wins.
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, float fadeSeconds);
    [[nodiscard]] Scene* runningScene() const;
    [[nodiscard]] bool isInTransition() const;
    // A scene change has been asked for and has not yet ended (waiting for the next
    // frame, or its cross-fade running).
    [[nodiscard]] bool isSceneChangeComing() const { return hasPending_ || transition_ != nullptr; }
    // Ends the running scene (at shutdown and between tests).
    void end();
    // A node drawn above every scene and hearing input first, kept across scene
    // changes: the host's own pop-ups on the desktop. nullptr removes it.
    void setOverlay(Node* node);
    [[nodiscard]] Node* overlay() const;

    // --- view and timing ----------------------------------------------------
    void setView(std::unique_ptr<View> view);
    [[nodiscard]] View* view() const { return view_.get(); }
    [[nodiscard]] Size designSize() const;
    [[nodiscard]] Vec2 convertToGL(Vec2 viewPoint) const;
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    [[nodiscard]] double animationInterval() const { return interval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    [[nodiscard]] bool isAnimating() const { return animating_; }
    void setContentScaleFactor(float f) { contentScale_ = f; }
    [[nodiscard]] float contentScaleFactor() const { return contentScale_; }

    // --- frame --------------------------------------------------------------
    // One frame of logic: queued main-thread work, pending scene change, timers,
    // actions, per-frame updates, capture completions, autorelease pool.
    void tick(double dt);
    // Fills the frame to draw (both scenes during a cross-fade).
    void buildFrame(Frame& out);
    // Called by the runtime after it drew the frame built last (for captures).
    void frameDrawn(Renderer* renderer);
    // A runtime's drawing step: builds the frame into `frame`, draws it and serves a
    // pending capture; without a renderer, a pending capture fails.
    void drawFrame(Renderer* renderer, Frame& frame);
    [[nodiscard]] double totalTime() const { return time_; }
    [[nodiscard]] uint64_t frameCount() const { return frames_; }

    // Runs fn on the main thread at the start of the next frame. Safe from any thread.
    void postToMainThread(std::function<void()> fn);

    // Captures the next drawn frame into file (in the writable directory); completion
    // runs on the main thread on a later frame with success and the full path.
    using CaptureDone = std::function<void(bool succeeded, const std::string& path)>;
    void captureScreen(const std::string& file, CaptureDone done);
    // A capture waits for the next drawn frame.
    [[nodiscard]] bool hasPendingCapture() const { return capture_.has_value(); }

    [[nodiscard]] EventDispatcher& eventDispatcher() { return *dispatcher_; }
    [[nodiscard]] Scheduler& scheduler() { return *scheduler_; }
    [[nodiscard]] ActionManager& actionManager() { return *actions_; }

private:
    struct Transition;
    void applyPendingScene();
    void finishTransition();
    void setRunning(Scene* scene);
    void advanceTransition(double dt);
    void runPostedWork();
    void runCompletions();
    void endScene(Scene* scene);
    void fillLayer(DrawList& list, Node* root, bool withOverlay);

    std::unique_ptr<View> view_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    RefPtr<Node> overlay_;
    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    float pendingFade_ = 0;
    bool hasPending_ = false;
    std::unique_ptr<Transition> transition_;
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    float contentScale_ = 1;
    double time_ = 0;
    uint64_t frames_ = 0;

    std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;

    struct Capture {
        std::string file;
        CaptureDone done;
        RefPtr<Scene> origin;  // the scene that asked; its completion is dropped once it has gone
    };
    std::optional<Capture> capture_;
    std::deque<std::function<void()>> completions_;
};

}  // namespace ze
