#include "pack/growing_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>
#include <random>

#include "base/file_descriptor.h"
#include "crypto/digest.h"
#include "support/files.h"

namespace tavimor::test {
namespace {

// A file read while it is written, in pieces of any size, reads as the whole once written: its digest is the file's.
TEST(GrowingFile, IsReadAsItIsWritten) {
    const TempDir folder;
    const std::string path = folder.Write("package", "");
    pack::GrowingFile file(path);
    std::future<std::string> digest = std::async(std::launch::async, [&] { return pack::DigestWhileWritten(file); });
    std::future<std::optional<pack::GrowingFile::Shape>> shape =
        std::async(std::launch::async, [&] { return file.WaitForShape(); });

    // More than the digest reads at once, written in pieces of a few bytes to a few hundred KB.
    std::mt19937 random(7);
    Bytes content(3 << 20);
    for (uint8_t& byte : content) byte = static_cast<uint8_t>(random());
    file.Know({content.size(), 1234});
    const FileDescriptor output(open(path.c_str(), O_WRONLY | O_CLOEXEC));
    for (size_t at = 0; at < content.size();) {
        const size_t piece = std::min<size_t>(content.size() - at, 1 + random() % (300 << 10));
        ASSERT_EQ(pwrite(output.Get(), content.data() + at, piece, static_cast<off_t>(at)),
                  static_cast<ssize_t>(piece));
        at += piece;
        file.Written(at);
    }
    file.Finish({0, 0});
    EXPECT_EQ(digest.get(), FileDigest(path));
    ASSERT_TRUE(shape.get().has_value());
    EXPECT_EQ(file.WaitForShape()->size, content.size());
}

// A file that fails before it is whole ends every wait: its readers get nothing.
TEST(GrowingFile, AFailureEndsEveryWait) {
    const TempDir folder;
    pack::GrowingFile unplanned(folder.Write("unplanned", ""));
    std::future<std::string> digest =
        std::async(std::launch::async, [&] { return pack::DigestWhileWritten(unplanned); });
    unplanned.Fail();
    EXPECT_EQ(digest.get(), "");
    EXPECT_FALSE(unplanned.WaitForShape().has_value());

    pack::GrowingFile half(folder.Write("half", "0123456789"));
    half.Know({20, 0});
    half.Written(10);
    EXPECT_TRUE(half.WaitFor(10));
    std::future<bool> rest = std::async(std::launch::async, [&] { return half.WaitFor(20); });
    half.Fail();
    EXPECT_FALSE(rest.get());
}

}  // namespace
}  // namespace tavimor::test
