#pragma once
// Pictures of the demonstration scene, painted in memory (no files needed).
#include <memory>

namespace ze {

class Texture;

namespace demo_art {
std::shared_ptr<Texture> sky();      // tall gradient, stretched over the screen
std::shared_ptr<Texture> hill();     // a green hill
std::shared_ptr<Texture> sun();      // a sun with rays
std::shared_ptr<Texture> cloud();
std::shared_ptr<Texture> flower(int palette);  // palette 0..3
std::shared_ptr<Texture> balloon();
std::shared_ptr<Texture> heart();    // follows the finger
}  // namespace demo_art

}  // namespace ze
