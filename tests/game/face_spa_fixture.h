#pragma once
// The face spa on the simulated clock: finding its pieces by picture, turning pages,
// and fingers that pick a tool up and stroke it over the face one frame at a time.
#include <functional>
#include <string>
#include <vector>

#include "activities/face_spa/face_spa.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screen_fixture.h"

class FaceSpaTest : public ScreenTest {
protected:
    // Tool i's place on its page, and the page it lies on (from 1).
    static ze::Vec2 toolPlace(int i);
    static int pageOf(int i);

    void openScreen();
    // Turns to the page of the given index (0 to 4) with the arrows, from page 1.
    void showPage(int index);
    // Turns from the page shown to the one of the given index, one arrow press at a time.
    void turnTo(int index);
    // Plays tool i's treatment to its end with real strokes over the targets, turning to
    // its page first; the finger is lifted afterwards.
    void finishStep(int tool);

    // Every sprite of the picture, in tree order.
    [[nodiscard]] std::vector<ze::Sprite*> sprites(const std::string& file) const;
    [[nodiscard]] ze::Sprite* tool(int i) const { return spriteOf("Tool_" + std::to_string(i) + ".png"); }
    [[nodiscard]] ze::Sprite* subTool(int i) const { return spriteOf("Tool_sub_" + std::to_string(i) + ".png"); }
    [[nodiscard]] ze::Sprite* probe() const;
    [[nodiscard]] std::vector<ze::Sprite*> bubbles() const { return sprites("Ph2_T1_Bubble.png"); }
    [[nodiscard]] int countTagged(const std::vector<ze::Sprite*>& nodes, int tag) const;
    [[nodiscard]] int completionEmitters() const;

    // One finger, in design points: down, one move per frame towards a point, up.
    void down(ze::Vec2 at);
    void moveTo(ze::Vec2 at);
    void strokeTo(ze::Vec2 to, float step = 6);
    // Strokes back and forth over the point until the condition holds or the frames run out.
    bool rubOver(ze::Vec2 at, int maxFrames, const std::function<bool()>& done, float reach = 6);
    void up();
    // Down on tool i (its page must show), one frame.
    void pickTool(int i);

    ze::Vec2 finger_{};
    int shownPage_ = 0;
};
