#pragma once
#include <gtest/gtest.h>

#include "engine/core/action/action.h"
#include "engine/core/action/action_manager.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/ref.h"
#include "engine/core/sched/scheduler.h"
#include "engine/core/scene/node.h"

// A root node on stage, and director frames of 1/60 s driving its timers and actions.
class FrameFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        ze::Engine::reset();
        root = ze::Node::create();
        root->retain();
        root->onEnter();
    }
    void TearDown() override {
        root->onExit();
        root->cleanup();
        root->release();
        ze::AutoreleasePool::get().drain();
        ze::Engine::reset();
    }

    ze::Node* addNode() {
        ze::Node* n = ze::Node::create();
        root->addChild(n);
        return n;
    }
    // Whole frames of the director: timers, then actions, then the pool.
    void frames(int n) {
        for (int i = 0; i < n; ++i) ze::Engine::get().director().tick(kFrame);
    }
    // Frames needed for `seconds` of play.
    static int framesFor(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    ze::Node* root = nullptr;
};
