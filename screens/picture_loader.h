#pragma once
// Pictures from files outside the pack (the album's looks), loaded without holding
// up a frame: a few at a time decode on worker threads, and each frame takes in at
// most one finished picture (made smaller first when a thumbnail is asked for).
// The owner calls poll() once a frame; completions run only from there, so they
// end with the owner.
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/render/decode_queue.h"
#include "engine/core/render/texture.h"

namespace screens {

class PictureLoader {
public:
    // texture is null when the file could not be decoded (error says why).
    using Done = std::function<void(std::shared_ptr<ze::Texture> texture, const std::string& error)>;
    static constexpr size_t kInFlight = 2;

    PictureLoader();
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Queues the file. With a box (fitWidth, fitHeight > 0) the picture is shrunk by a
    // whole factor to about that size; otherwise it comes whole. An urgent request
    // goes before those still waiting (a picture the player asked to see).
    void request(std::string path, int fitWidth, int fitHeight, Done done, bool urgent = false);
    // Starts what may start and finishes at most one decoded picture.
    void poll();
    // Forgets every request; none of their completions runs.
    void clear();
    [[nodiscard]] bool idle() const { return waiting_.empty() && decoding_.empty(); }

private:
    struct Job {
        std::string path;
        int fitWidth = 0, fitHeight = 0;
        Done done;
        std::future<ze::DecodedImage> decoded;
    };
    void finish(Job& job);

    std::deque<Job> waiting_;
    std::deque<Job> decoding_;
    std::unique_ptr<ze::DecodeQueue> decoder_;
};

// The premultiplied image made smaller by a whole factor (each pixel the mean of a
// factor x factor box); the image itself for a factor of 1 or less.
[[nodiscard]] ze::Image shrunk(const ze::Image& image, int factor);
// The whole factor that brings the size closest to the box without going below half of it.
[[nodiscard]] int shrinkFactor(int width, int height, int fitWidth, int fitHeight);

}  // namespace screens
