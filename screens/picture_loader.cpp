/*
 * Turns queued file requests into textures, with the decoding done elsewhere and the rest done
 * inside poll(). A job moves from waiting_ to decoding_ when a place is free, and leaves decoding_
 * for finish() once its future is ready. finish() either shrinks the picture or passes it on
 * whole, then runs the job's completion.
 */
#include "screens/picture_loader.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace screens {
namespace {

// A wait of zero only asks for the state, so poll() never blocks, and the later get() returns at
// once.
bool ready(const std::future<ze::DecodedImage>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

ze::Image shrunk(const ze::Image& image, int factor) {
    if (factor <= 1 || image.empty()) return image;
    ze::Image out;
    // Division drops the remainder: 1001 wide by factor 4 gives 250 columns, and the last source
    // column is left out. A side shorter than the factor still gives one pixel, averaged over what
    // there is.
    out.width = std::max(1, image.width / factor);
    out.height = std::max(1, image.height / factor);
    out.premultiplied = image.premultiplied;
    out.pixels.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int sy = y * factor; sy < std::min(image.height, (y + 1) * factor); ++sy) {
                for (int sx = x * factor; sx < std::min(image.width, (x + 1) * factor); ++sx, ++count) {
                    const uint8_t* p = image.at(sx, sy);
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            }
            uint8_t* q = out.at(x, y);
            // Adding half the count rounds to nearest: 10, 11, 11, 11 sum to 43, and (43 + 2) / 4
            // is 11, where plain division gives 10.
            for (int c = 0; c < 4; ++c) q[c] = static_cast<uint8_t>((sum[c] + unsigned(count) / 2) / unsigned(count));
        }
    }
    return out;
}

int shrinkFactor(int width, int height, int fitWidth, int fitHeight) {
    if (fitWidth <= 0 || fitHeight <= 0 || width <= 0 || height <= 0) return 1;
    // The smaller ratio decides. 1000 x 800 for a 300 x 300 box gives 3.33 and 2.67, so the factor
    // is 3 and the result 333 x 266.
    const double over = std::min(double(width) / fitWidth, double(height) / fitHeight);
    return std::max(1, int(std::lround(over)));
}

PictureLoader::PictureLoader() = default;
PictureLoader::~PictureLoader() = default;

// Only queues; decoding starts in poll(). Among several urgent requests the newest goes first, but
// none overtakes a job already decoding.
void PictureLoader::request(std::string path, int fitWidth, int fitHeight, Done done, bool urgent) {
    Job job{std::move(path), fitWidth, fitHeight, std::move(done), {}};
    if (urgent) {
        waiting_.push_front(std::move(job));
    } else {
        waiting_.push_back(std::move(job));
    }
}

void PictureLoader::poll() {
    while (decoding_.size() < kInFlight && !waiting_.empty()) {
        if (!decoder_) decoder_ = std::make_unique<ze::DecodeQueue>(unsigned(kInFlight));
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        job.decoded = decoder_->submit(ze::fileAsset(job.path));
        decoding_.push_back(std::move(job));
    }
    // Takes the first ready job, so a small picture may complete before a larger one started
    // earlier.
    const auto done = std::find_if(decoding_.begin(), decoding_.end(), [](const Job& j) { return ready(j.decoded); });
    if (done == decoding_.end()) return;
    // The job leaves the queue before its completion runs, so a completion may call request() or
    // clear() without disturbing the job in hand.
    Job job = std::move(*done);
    decoding_.erase(done);
    finish(job);
}

void PictureLoader::clear() {
    waiting_.clear();
    decoding_.clear();  // a worker still decoding one finishes it for nobody
}

void PictureLoader::finish(Job& job) {
    ze::DecodedImage decoded = job.decoded.get();
    if (!decoded.image) {
        job.done(nullptr, decoded.error);
        return;
    }
    const int factor = shrinkFactor(decoded.image->width, decoded.image->height, job.fitWidth, job.fitHeight);
    std::shared_ptr<ze::Texture> texture;
    if (factor > 1) {
        texture = std::make_shared<ze::Texture>(job.path, shrunk(*decoded.image, factor));
    } else {
        // Whole: the traits were found on the worker already; hand them over as they are.
        const int w = decoded.image->width, h = decoded.image->height;
        std::promise<ze::DecodedImage> whole;
        // The move empties decoded, which is why the width and height were copied first. The
        // promise is already fulfilled, so the texture receives a future that is ready.
        whole.set_value(std::move(decoded));
        texture = std::make_shared<ze::Texture>(job.path, job.path, w, h, whole.get_future());
    }
    job.done(std::move(texture), {});
}

}  // namespace screens
