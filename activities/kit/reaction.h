#pragma once
// The girl's answer to a finished treatment or a new item: for half a second she smiles
// and looks happy (pictures laid over her face: a smile, rosy cheeks, happy eyes), and
// now and then she cheers. One answer at a time: a new one starts the half second again.
// Every answer writes the trace line "girl smiles".
//
// The cheer plays on every second answer (the 1st, 3rd, 5th, ... of the reaction's life),
// never twice within two seconds: an answer whose turn it is while the last cheer is
// younger than that stays quiet and hands the turn on to the next answer; after a cheer
// the next turn is two answers later. A fixed pattern, not the game's random numbers,
// so a visit replays the same and the spas' random stream is left alone.
#include <string>

#include "engine/core/math/geometry.h"
#include "engine/core/scene/node.h"
#include "screens/screen_helpers.h"

namespace ze {
class Sprite;
}

namespace kit {

inline constexpr float kReactionSeconds = 0.5f;
inline constexpr float kReactionFadeSeconds = 0.1f;
inline constexpr float kCheerRestSeconds = 2.0f;
inline constexpr int kCheerEvery = 2;
inline constexpr const char* kCheerFile = "girl_cheer.mp3";
inline constexpr const char* kCheerRestKey = "cheerRest";
// The trace line of an answer: channel "girl", text "smiles".
inline constexpr const char* kReactionChannel = "girl";
inline constexpr const char* kReactionText = "smiles";

// A node over the girl holding the pictures of her happy face. It shows nothing between
// answers; its fade and the cheer's rest are its own action and timer, so they end with it.
class GirlReaction : public ze::Node {
public:
    // A hidden reaction added to the parent (the screen, or the girl's container), where the
    // girl's layers are: its pictures are placed in the parent's space.
    [[nodiscard]] static GirlReaction* addTo(ze::Node* parent);

    // A picture of the happy face, centred on the design point (already in the layout) of
    // the layer it lies on, at that layer's scale.
    ze::Sprite* addPiece(const std::string& file, ze::Vec2 at, screens::SpriteScale scale);

    // An answer: shows the pictures at once, fades them out at the end of the half second
    // (an answer under way starts again), and cheers when it is its turn.
    void start();

    [[nodiscard]] bool isSmiling() const { return isVisible(); }
    [[nodiscard]] int answers() const { return answers_; }

private:
    bool cheerResting_ = false;
    int answers_ = 0;
    int nextCheer_ = 1;
};

// Starts the girl's answer; nothing for a screen whose reaction could not be made.
void answer(GirlReaction* girl);

// A picture over the girl, centred on the design point of the layer it lies on.
struct FacePicture {
    std::string file;
    ze::Vec2 at;  // design point
};

// The pictures of a girl built from layers: her closed eyes for the blink, and for her
// answer the happy eyes, rosy cheeks and the smile in the colours of her lips.
struct LayeredFacePictures {
    FacePicture closedEyes, happyEyes, cheeks, smile;
};

struct LayeredFace {
    ze::Sprite* closedEyes = nullptr;
    GirlReaction* reaction = nullptr;
    ze::Sprite* smile = nullptr;  // its picture follows the lips chosen
};

// Added to the parent over the girl's layers, each picture at the girl's scale: the
// blinking eyes (the home screen's blink), then the reaction, above them.
[[nodiscard]] LayeredFace addLayeredFace(ze::Node* parent, const LayeredFacePictures& pictures,
                                         screens::SpriteScale scale);

}  // namespace kit
