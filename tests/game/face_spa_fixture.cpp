/*
 * Works the face spa's screen through play scripts and looks its pieces up by picture. Strokes are
 * built from moveTo, which stores the point in finger_ and lets one frame pass, so a stroke starts
 * where the last one ended and up lifts at that same point. shownPage_ is the fixture's own note
 * of the page; it is not read back from the screen, so arrows tapped outside showPage and turnTo
 * would leave it wrong. openScreen comes first and resets it. finishStep joins the parts: turn to
 * the page, pick the tool, stroke to each target, rub until its tag or opacity changes, lift.
 */
#include "face_spa_fixture.h"

#include <cmath>

#include "activities/face_spa/layout.h"

namespace {

std::string at(ze::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Adds a node before its children, depth first, so the result is in tree order.
void collect(ze::Node* node, const std::string& file, std::vector<ze::Sprite*>& out) {
    auto* sprite = dynamic_cast<ze::Sprite*>(node);
    if (sprite != nullptr && sprite->file() == file) out.push_back(sprite);
    for (ze::Node* child : node->children()) collect(child, file, out);
}

}  // namespace

ze::Vec2 FaceSpaTest::toolPlace(int i) { return face_spa::kTools[static_cast<size_t>(i)].at; }
int FaceSpaTest::pageOf(int i) { return face_spa::kTools[static_cast<size_t>(i)].page; }

void FaceSpaTest::openScreen() {
    launch();
    showScene(Face_Spa::createScene());
    shownPage_ = 0;
    play("wait 0.1");
    clearTrace();
}

// Counts from the first page whatever shownPage_ says, so it is meant for a freshly opened screen;
// turnTo starts from the page shown.
void FaceSpaTest::showPage(int index) {
    for (int k = 0; k < index; ++k) play("tap 708 60\nwait 0.6");
    shownPage_ = index;
}

void FaceSpaTest::turnTo(int index) {
    for (; shownPage_ < index; ++shownPage_) play("tap 708 60\nwait 0.6");
    for (; shownPage_ > index; --shownPage_) play("tap 60 60\nwait 0.6");
}

void FaceSpaTest::finishStep(int i) {
    turnTo(pageOf(i) - 1);
    pickTool(i);
    const ze::Vec2 mask = onScreen(spriteOf("mask_1.png"));
    // aim is the offset from target to finger that brings the tool's working part onto the target.
    // The result of rubOver is dropped, so a treatment still unfinished after 600 moves shows up
    // only in the test's own checks.
    auto each = [&](const std::string& file, ze::Vec2 aim, float reach, const std::function<bool(ze::Sprite*)>& done) {
        for (ze::Sprite* target : sprites(file)) {
            strokeTo(onScreen(target) + aim);
            rubOver(onScreen(target) + aim, 600, [&] { return done(target); }, reach);
        }
    };
    auto tagged = [](int tag) { return [tag](ze::Sprite* s) { return s->tag() == tag; }; };
    switch (i) {
        case 1: each("Ph2_T1_Bubble.png", {0, -50}, 6, tagged(Face_Spa::kTagDone)); break;
        case 2:
            // Here a bubble is finished once it loses kTagDone, the tag step 1 waits for. Without
            // step 1 the condition holds at once and nothing is rubbed.
            each("Ph2_T1_Bubble.png", {125, -1}, 6, [](ze::Sprite* b) { return b->tag() != Face_Spa::kTagDone; });
            break;
        case 3:
        case 11:
            strokeTo(mask + ze::Vec2(100, 20));
            rubOver(mask + ze::Vec2(100, 20), 600, [&] { return spriteOf("mask_1.png")->opacity() == 255; });
            break;
        case 4:
            // Each eye uses up one piece, so the tool is picked again after each lift. The piece
            // taken after the second eye is let go by the up at the end.
            for (const ze::Vec2 eye : {ze::Vec2{311, 630}, ze::Vec2{473, 627}}) {
                strokeTo(eye);
                up();
                pickTool(4);
            }
            break;
        case 5:
        case 12:
            strokeTo(mask + ze::Vec2(125, -1));
            rubOver(mask + ze::Vec2(125, -1), 600, [&] { return spriteOf("mask_1.png")->tag() == Face_Spa::kTagUndone; });
            break;
        case 6:
            for (const char* side : {"left_hair_", "right_hair_"}) {
                for (int k = 1; k <= 5; ++k) {
                    ze::Sprite* hair = spriteOf(side + std::to_string(k) + ".png");
                    strokeTo(onScreen(hair) + ze::Vec2(80, -1));
                    rubOver(onScreen(hair) + ze::Vec2(80, -1), 600, [&] { return hair->tag() == Face_Spa::kTagDone; }, 1);
                }
            }
            break;
        case 7: each("pimple.png", {105, -1}, 1, tagged(Face_Spa::kTagDone)); break;
        case 8:
            for (const char* dark : {"eye_dark_1.png", "eye_dark_2.png"}) each(dark, {-90, -20}, 2, tagged(Face_Spa::kTagDone));
            break;
        case 9: each("dust_1.png", {0, -175}, 2, tagged(Face_Spa::kTagDone)); break;
        case 10: each("face_dust.png", {0, 0}, 6, tagged(Face_Spa::kTagDone)); break;
        default: break;
    }
    up();
    play("wait 0.3");
}

std::vector<ze::Sprite*> FaceSpaTest::sprites(const std::string& file) const {
    std::vector<ze::Sprite*> out;
    collect(screenLayer(), file, out);
    return out;
}

ze::Sprite* FaceSpaTest::probe() const {
    for (ze::Sprite* s : sprites("LevelDone_next.png")) {
        if (s->globalZOrder() == -300) return s;
    }
    return nullptr;
}

int FaceSpaTest::countTagged(const std::vector<ze::Sprite*>& nodes, int tag) const {
    int n = 0;
    for (const ze::Sprite* s : nodes) n += s->tag() == tag ? 1 : 0;
    return n;
}

int FaceSpaTest::completionEmitters() const {
    int n = 0;
    for (ze::Node* child : screenLayer()->children()) {
        auto* e = dynamic_cast<ze::ParticleSystem*>(child);
        n += e != nullptr && e->file() == "PhaseCompleteParticle.plist" ? 1 : 0;
    }
    return n;
}

void FaceSpaTest::down(ze::Vec2 p) {
    finger_ = p;
    play("down " + at(p) + "\nwait 0.0167");
}

void FaceSpaTest::moveTo(ze::Vec2 p) {
    finger_ = p;
    play("move " + at(p) + "\nwait 0.0167");
}

void FaceSpaTest::strokeTo(ze::Vec2 to, float step) {
    const ze::Vec2 from = finger_;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // At least one move, even for a distance of zero. A distance of 100 with step 6 gives 16 moves
    // of 6.25, and the last one has f = 1, so the finger ends on the target.
    const int n = std::max(1, static_cast<int>(std::hypot(dx, dy) / step));
    for (int k = 1; k <= n; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(n);
        moveTo({from.x + dx * f, from.y + dy * f});
    }
}

bool FaceSpaTest::rubOver(ze::Vec2 p, int maxFrames, const std::function<bool()>& done, float reach) {
    for (int k = 0; k < maxFrames; ++k) {
        // Asked before each move, so a condition that already holds costs no move at all; the
        // check after the loop covers the last one.
        if (done()) return true;
        moveTo({p.x + (k % 2 == 0 ? reach : -reach), p.y});
    }
    return done();
}

void FaceSpaTest::up() { play("up " + at(finger_) + "\nwait 0.0167"); }

void FaceSpaTest::pickTool(int i) { down(toolPlace(i)); }
