#include "platform/render/Texture.h"

#include "platform/render/GpuRelease.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace hf {

Texture::~Texture() { gpu_release::Queue(gpu_release::Kind::Texture, gpuHandle, gpuContext); }

struct Texture::PaintJob {
    std::once_flag once;
    std::atomic<bool> done{false};
};

std::shared_ptr<Texture> Texture::Make(std::string name, int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    t->rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return t;
}

std::shared_ptr<Texture> Texture::MakeLazy(std::string name, int width, int height, Painter painter) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    t->paint_ = std::make_shared<const Painter>(std::move(painter));
    t->job_ = std::make_shared<PaintJob>();
    return t;
}

void Texture::EnsurePixels() const { Paint(job_); }

void Texture::Paint(const std::shared_ptr<PaintJob>& job) const {
    if (!job || job->done.load(std::memory_order_acquire)) return;
    std::call_once(job->once, [&] {
        auto& self = const_cast<Texture&>(*this);
        self.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
        (*paint_)(self);
        if (mipmaps) MakeMipLevels();
        job->done.store(true, std::memory_order_release);
    });
}

std::function<void()> Texture::PaintTask(std::shared_ptr<const Texture> t) {
    if (!t || t->painted()) return [] {};
    // The job as it is now: should the pixels be painted, drawn and released before the task
    // runs, the task finds its job done and leaves the texture alone.
    auto job = t->job_;
    return [t = std::move(t), job = std::move(job)] { t->Paint(job); };
}

bool Texture::painted() const { return !job_ || job_->done.load(std::memory_order_acquire); }

void Texture::ReleasePixels() const {
    if (!paint_ || !painted()) return;
    auto& self = const_cast<Texture&>(*this);
    std::vector<std::uint8_t>().swap(self.rgba);
    std::vector<std::vector<std::uint8_t>>().swap(mipLevels);
    mipsVersion = 0;
    job_ = std::make_shared<PaintJob>();
}

void Texture::MakeMipLevels() const {
    mipLevels.clear();
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return;
    // Each texel of a level is the mean of the 2x2 block above it (a row or a column is reused at
    // an odd edge), as a box filter on the stored bytes, which is what the GPU would have done.
    const std::uint8_t* src = rgba.data();
    int w = width, h = height;
    while (w > 1 || h > 1) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        std::vector<std::uint8_t> level(static_cast<std::size_t>(nw) * nh * 4);
        for (int y = 0; y < nh; ++y) {
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            const std::uint8_t* row0 = src + static_cast<std::size_t>(y0) * w * 4;
            const std::uint8_t* row1 = src + static_cast<std::size_t>(y1) * w * 4;
            std::uint8_t* out = level.data() + static_cast<std::size_t>(y) * nw * 4;
            for (int x = 0; x < nw; ++x) {
                const int x0 = std::min(2 * x, w - 1) * 4, x1 = std::min(2 * x + 1, w - 1) * 4;
                for (int c = 0; c < 4; ++c)
                    out[x * 4 + c] = static_cast<std::uint8_t>((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
            }
        }
        mipLevels.push_back(std::move(level));
        src = mipLevels.back().data();
        w = nw, h = nh;
    }
    mipsVersion = version;
}

}  // namespace hf
