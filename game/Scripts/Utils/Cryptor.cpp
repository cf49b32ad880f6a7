/*
 * Encrypts and decrypts text with AES in ECB mode, as raw bytes or Base64, and offers a separate
 * XOR transform. The text calls turn the key string into bytes with RestoreKey and pass through
 * one shared routine, run, which works in both directions. Failures on the AES path surface as
 * CryptorError.
 */
#include "Scripts/Utils/Cryptor.h"

#include "Scripts/Utils/TextCodec.h"

#include <memory>
#include <openssl/evp.h>

namespace aes_ecb {
namespace {
// The key length alone selects the AES variant; any other length throws before a context is
// created.
const EVP_CIPHER* cipherFor(size_t keyBytes) {
    switch (keyBytes) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default:
        throw CryptorError("AES key must be 16, 24 or 32 bytes, got " + std::to_string(keyBytes));
    }
}

std::vector<uint8_t> run(const std::vector<uint8_t>& in, const std::vector<uint8_t>& key, bool encrypt) {
    const EVP_CIPHER* cipher = cipherFor(key.size());
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptorError("out of memory for the cipher");
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        throw CryptorError("cipher set-up failed");
    // Padding makes even an empty plain text one full block, so valid cipher text is at least 16
    // bytes long.
    if (!encrypt && (in.empty() || in.size() % 16 != 0))
        throw CryptorError("cipher text is not a whole number of AES blocks");
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. The spare block covers the
    // worst case.
    std::vector<uint8_t> out(in.size() + 16);
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in.data(), int(in.size())) != 1)
        throw CryptorError("cipher failed");
    // Writes the last block behind the n1 bytes already produced. When decrypting, the padding is
    // checked here, so a wrong key usually shows up at this point.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1)
        throw CryptorError(encrypt ? "cipher failed" : "padding is invalid");
    out.resize(size_t(n1) + size_t(n2));
    return out;
}
} // namespace

std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& key) {
    return run(plain, key, true);
}
std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& cipher, const std::vector<uint8_t>& key) {
    return run(cipher, key, false);
}
} // namespace aes_ecb

// Counts bytes, not characters. A 5-byte key gains 11 zero bytes, while a 20-byte key stays as it
// is and is rejected by cipherFor.
std::vector<uint8_t> Cryptor::RestoreKey(const std::string& key) {
    std::vector<uint8_t> bytes(key.begin(), key.end());
    if (bytes.size() < 16) bytes.resize(16, 0);
    return bytes;
}

std::vector<uint8_t> Cryptor::EncryptToBytes(const std::string& input, const std::string& key) {
    return aes_ecb::Encrypt(std::vector<uint8_t>(input.begin(), input.end()), RestoreKey(key));
}

std::string Cryptor::Encrypt(const std::string& input, const std::string& key) {
    return Base64::Encode(EncryptToBytes(input, key));
}

std::string Cryptor::DecryptFromBytes(const std::vector<uint8_t>& bytes, const std::string& key) {
    auto plain = aes_ecb::Decrypt(bytes, RestoreKey(key));
    return Utf8::Sanitize(std::string(plain.begin(), plain.end()));
}

std::string Cryptor::Decrypt(const std::string& input, const std::string& key) {
    auto bytes = Base64::Decode(input);
    if (!bytes) throw CryptorError("cipher text is not valid Base64");
    return DecryptFromBytes(*bytes, key);
}

// Only the low 16 bits of k count. With k = 3, 'A' (0x41) becomes 'B' (0x42), and applying the
// same k to the units again restores them.
std::u16string Cryptor::XORToString(const std::string& text, int k) {
    std::u16string units = Utf8::ToUtf16(text);
    const char16_t mask = char16_t(k & 0xFFFF);
    for (auto& u : units) u = char16_t(u ^ mask);
    return units;
}

// Masks UTF-16 units and then encodes them as UTF-8, so the length can change: 'A' with k = 0x100
// becomes U+0141, two bytes.
std::vector<uint8_t> Cryptor::XOR(const std::string& text, int k) {
    std::string utf8 = Utf8::FromUtf16(XORToString(text, k));
    return std::vector<uint8_t>(utf8.begin(), utf8.end());
}

// Masks each byte with the low 8 bits of k and keeps the length, so k = 0x100 changes nothing
// here, unlike in the text overload.
std::vector<uint8_t> Cryptor::XOR(const std::vector<uint8_t>& bytes, int k) {
    std::vector<uint8_t> out(bytes);
    const uint8_t mask = uint8_t(k & 0xFF);
    for (auto& b : out) b = uint8_t(b ^ mask);
    return out;
}
