/*
 * Decodes arbitrary bytes with each pairing of cipher and compressor. The constructor installs
 * constant keys and fills a table of codecs; the seeds are a text encoded by that same table, so
 * the index of an entry is also the choice byte that leads a run back to it.
 */
#include <algorithm>

#include "crypto/cipher.h"
#include "crypto/key_generator.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

// Both counts hold only while Md5 and Bzip2 are the last values of their enums and the values run
// from 0 without gaps.
constexpr int kCiphers = static_cast<int>(cryptAlgorithmEnum::Md5) + 1;
constexpr int kCompressors = static_cast<int>(compressAlgorithmEnum::Bzip2) + 1;
constexpr size_t kCapacity = 600;

// The first byte picks a cipher, a compressor or both; the rest is their output.
class Ciphers : public Target {
public:
    Ciphers() {
        // A finding must fail again in the next process.
        KeySet keys = GenerateKeys(3);
        // The generated tables are kept for their shape, and just the bytes in their rows are
        // overwritten.
        for (KeyTable* table : {&keys.aes, &keys.des1, &keys.des2, &keys.des3, &keys.rc4})
            for (Bytes& row : table->rows) std::ranges::fill(row, 'k');
        InstallKeys(std::move(keys));

        // A choice is cipher * kCompressors + compressor. Were there 3 compressors, choice 7 would
        // be cipher 2 with compressor 1.
        for (int choice = 0; choice < kCiphers * kCompressors; ++choice) {
            const auto compression = static_cast<compressAlgorithmEnum>(choice % kCompressors);
            auto cipher = createCryptAlgorithm(static_cast<cryptAlgorithmEnum>(choice / kCompressors), compression);
            if (cipher) cipher->setKey(0);
            // An entry is added even if the cipher is null, or the later indexes would no longer
            // match their choices.
            codecs_.push_back({std::move(cipher), createCompressAlgorithm(compression)});
        }
    }

private:
    struct Codec {
        std::optional<Bytes> Encode(ByteView plain) const {
            // The cipher was created with its compression, so it goes first and does both steps.
            // The separate compressor serves just the entries without a cipher, and an entry with
            // neither yields nothing.
            if (cipher) return cipher->Encrypt(plain);
            if (!compressor) return std::nullopt;
            return Produce(compressor->getMaxCompressBufferSize(plain.size()),
                           [&](Bytes& target) { return compressor->compressBuffer(plain, target); });
        }

        std::optional<Bytes> Decode(ByteView coded) const {
            if (cipher) return cipher->Decrypt(coded);
            if (!compressor) return std::nullopt;
            // The target buffer for a bare compressor is kCapacity bytes, whatever size the input
            // claims to unpack to.
            return Produce(kCapacity, [&](Bytes& target) { return compressor->decompressBuffer(coded, target); });
        }

        std::unique_ptr<ZVCrypt> cipher;
        std::unique_ptr<ZVCompress> compressor;
    };

    std::vector<Bytes> Seeds() override {
        std::string plain;
        for (int line = 0; plain.size() < kCapacity / 2; ++line) plain += "local hero = " + std::to_string(line);
        std::vector<Bytes> seeds;
        for (size_t choice = 0; choice < codecs_.size(); ++choice)
            if (const auto coded = codecs_[choice].Encode(AsBytes(plain))) seeds.push_back(WithChoice(choice, *coded));
        return seeds;
    }

    void Run(ByteView input) override {
        const Codec& codec = codecs_[TakeChoice(input, codecs_.size())];
        // The result is dropped, as refusing the input is a valid outcome.
        codec.Decode(input);
    }

    std::vector<Codec> codecs_;
};

const bool kRegistered = Register<Ciphers>("ciphers");

}  // namespace
}  // namespace tavimor::fuzz
