// Reference counting and the autorelease pool: who keeps a node alive, and until when.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace {

using coretest::EngineTest;
using coretest::Life;
using coretest::ProbeNode;

using RefTest = EngineTest;

// Follows objects from creation to destruction by counting who holds them: the autorelease pool, a
// parent, a RefPtr or a plain retain. A factory leaves its new object to the pool, and a drain,
// made directly or by a frame, drops that reference, so whatever nobody else holds is destroyed
// then. Life records report the destruction after the object is gone.
TEST_F(RefTest, FactoryObjectLivesUntilThePoolDrainsUnlessRetained) {
    Life& loose = life();
    Life& kept = life();
    ze::Node* parent = ze::Node::create();
    ze::RefPtr<ze::Node> holdParent(parent);
    ProbeNode::create(&loose);
    parent->addChild(ProbeNode::create(&kept));
    EXPECT_FALSE(loose.destroyed);
    ze::AutoreleasePool::get().drain();
    EXPECT_TRUE(loose.destroyed);
    EXPECT_FALSE(kept.destroyed);
    ASSERT_EQ(parent->children().size(), 1u);
    // The pool's reference went with the drain, which leaves the parent's alone.
    EXPECT_EQ(parent->children()[0]->referenceCount(), 1u);
    parent->removeAllChildren();
    EXPECT_TRUE(kept.destroyed);  // the parent held the last reference
}

TEST_F(RefTest, RemovedChildThatIsStillPooledSurvivesUntilTheDrain) {
    Life& watched = life();
    ze::Node* parent = ze::Node::create();
    ProbeNode* child = ProbeNode::create(&watched);
    parent->addChild(child);
    parent->removeChild(child);  // created and removed within one frame
    EXPECT_FALSE(watched.destroyed);
    // The child can still be read here because the pool holds it; being removed has already
    // cleared its parent.
    EXPECT_EQ(child->parent(), nullptr);
    ze::AutoreleasePool::get().drain();
    EXPECT_TRUE(watched.destroyed);
}

// Destroying one object may auto-release another; the same drain must take it too.
class ChainNode : public ze::Node {
public:
    explicit ChainNode(Life* life = nullptr) : life_(life) {}
    ~ChainNode() override {
        if (life_) life_->destroyed = true;
        // Passes the reference taken in handOver on to the pool. When this runs during a drain,
        // the pool grows while it is being emptied.
        if (next_) next_->autorelease();
    }
    void handOver(ze::Node* next) {
        next->retain();
        next_ = next;
    }

private:
    Life* life_;
    ze::Node* next_ = nullptr;
};

TEST_F(RefTest, DrainAlsoReleasesWhatDestructorsAutoreleaseMeanwhile) {
    Life& first = life();
    Life& second = life();
    auto* a = new ChainNode(&first);
    auto* b = new ChainNode(&second);
    a->handOver(b);
    // Gives up the reference that came with new; handOver has already taken another, so b
    // survives.
    b->release();  // now only `a` holds b
    a->autorelease();
    ze::AutoreleasePool::get().drain();
    EXPECT_TRUE(first.destroyed);
    EXPECT_TRUE(second.destroyed);
    EXPECT_EQ(ze::AutoreleasePool::get().size(), 0u);
}

class FailingInit : public ze::Node {
public:
    bool init(Life* life) {
        // Stored before failing, because the destructor writes through this pointer without a null
        // check.
        life_ = life;
        return false;
    }
    ~FailingInit() override { life_->destroyed = true; }

private:
    Life* life_ = nullptr;
};

TEST_F(RefTest, FailedSetUpGivesNothingAndFreesTheObject) {
    Life& watched = life();
    const size_t pooled = ze::AutoreleasePool::get().size();
    EXPECT_EQ(ze::createAutoreleased<FailingInit>(&watched), nullptr);
    EXPECT_TRUE(watched.destroyed);
    // An unchanged size shows that the failed object left no entry behind for a later drain to
    // release again.
    EXPECT_EQ(ze::AutoreleasePool::get().size(), pooled);
}

TEST_F(RefTest, FrameTickDrainsThePool) {
    Life& watched = life();
    ProbeNode::create(&watched);
    frames(1);
    EXPECT_TRUE(watched.destroyed);
}

}  // namespace
