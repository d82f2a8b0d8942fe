/*
 * Hands out one texture per resolved path and decodes image files either at once or on background
 * threads. In the second case the caller reads the file and its size, queues the bytes, and gets a
 * texture whose source waits for the decoded image at the first upload. The queue, guarded by its
 * mutex, is what the caller and the decoders share; the cache itself stays on the main thread.
 */
#include "engine/render/texture_cache.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "base/file_names.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/backend/image_codec.h"
#include "engine/system/files.h"

namespace tavimor::engine {
namespace {

// Threads that decode images while the frame that asked for them goes on; they last as long as the process.
class Decoders {
public:
    static Decoders& shared() {
        // Never deleted, because the detached threads use its queue and mutex until the process
        // ends.
        static auto* const decoders = new Decoders;
        return *decoders;
    }

    std::future<Image> decode(Bytes file) {
        // The packaged task passes the image to the future, and an exception too, which would then
        // be rethrown by get().
        std::packaged_task<Image()> task([file = std::move(file)] { return decodeImage(file); });
        std::future<Image> image = task.get_future();
        {
            // The lock is released before the notification, so the woken thread need not wait for
            // it.
            const std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(task));
        }
        wake_.notify_one();
        return image;
    }

private:
    static constexpr int kThreads = 2;

    Decoders() {
        // The threads may start working at once: the mutex, condition and queue are constructed
        // before this body runs.
        for (int i = 0; i < kThreads; ++i) std::thread([this] { work(); }).detach();
    }

    [[noreturn]] void work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            // The condition is tested before sleeping, so work queued while both threads were busy
            // is not missed, and a spurious wake-up goes back to sleep.
            wake_.wait(lock, [this] { return !waiting_.empty(); });
            std::packaged_task<Image()> task = std::move(waiting_.front());
            waiting_.pop_front();
            // Decoding runs without the lock, so both threads can decode together and decode() is
            // not held up by a running task.
            lock.unlock();
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Image()>> waiting_;
};

Image decoded(const std::string& path, Image image) {
    if (image.isEmpty()) LogWarning("Cannot decode {}: not a usable PNG or JPEG image", path);
    return image;
}

}  // namespace

TextureCache& TextureCache::shared() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string path = Files::shared().fullPath(std::string(name));
    return findOrLoad(
        path, path, [path] { return Files::shared().read(path); }, Decoding::Ahead);
}

Texture* TextureCache::addImageEx(std::string_view name) {
    if (name.empty() || !StaysInsideFolder(name)) return nullptr;
    const std::string key = Files::shared().fullPath(std::string(name));
    const std::string path = Files::shared().writableFolder() + key;
    return findOrLoad(
        key, path, [path] { return ReadFile(path); }, Decoding::Now);
}

// An upload after a lost context reads and decodes the file again.
Texture* TextureCache::findOrLoad(std::string_view key, const std::string& path, const Reader& read,
                                  Decoding decoding) {
    // A hit returns before the file is read. Failures are not stored, so a file that was missing
    // is looked for again on the next call.
    if (Texture* cached = textures_.find(key)) return cached;
    std::optional<Bytes> file = read();
    if (!file) return nullptr;
    // Holds its own copies of the path and the reader, because the texture keeps it long after
    // this call.
    const auto decodeAgain = [path, read] { return decoded(path, decodeImage(read().value_or(Bytes()))); };

    if (decoding == Decoding::Now) {
        Image image = decoded(path, decodeImage(*file));
        if (image.isEmpty()) return nullptr;
        return textures_.add(key, makeRef<Texture>(std::move(image), decodeAgain));
    }

    // The size comes from the file's structure at once, and the pixels from a decoder by the first upload.
    const std::optional<ImageSize> size = peekImageSize(*file);
    if (!size) {
        // Called just for its warning, which an empty image triggers.
        decoded(path, {});
        return nullptr;
    }
    // Shared because std::function needs a copyable callable and a future can only be moved.
    auto pending = std::make_shared<std::future<Image>>(Decoders::shared().decode(std::move(*file)));
    // The first call takes the queued result, blocking until the decoder has finished. The future
    // is then dropped, as it can be read just once, and later calls go back to the file.
    Texture::Source source = [path, decodeAgain, pending]() mutable {
        if (!pending) return decodeAgain();
        Image image = pending->get();
        pending.reset();
        return decoded(path, std::move(image));
    };
    const Size contentSize{static_cast<float>(size->width), static_cast<float>(size->height)};
    return textures_.add(key, makeRef<Texture>(contentSize, std::move(source)));
}

}  // namespace tavimor::engine
