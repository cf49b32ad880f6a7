// AES-ECB with PKCS7 padding under a key given as text, for settings kept in encrypted form,
// plus the XOR helpers beside it. Failures (a key of a size AES does not take, cipher text that
// is not Base64 or does not unpad) throw CryptorError; callers reading outside data catch it.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class CryptorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace aes_ecb {
// The AES primitive shared with MainUtils: key of 16, 24 or 32 bytes, else CryptorError.
std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& key);
std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& cipher, const std::vector<uint8_t>& key);
} // namespace aes_ecb

class Cryptor {
public:
    static std::string Encrypt(const std::string& input, const std::string& key);          // Base64 cipher text
    static std::vector<uint8_t> EncryptToBytes(const std::string& input, const std::string& key);
    static std::string Decrypt(const std::string& input, const std::string& key);          // from Base64
    static std::string DecryptFromBytes(const std::vector<uint8_t>& bytes, const std::string& key);
    // Key bytes: the UTF-8 bytes, zero-filled to 16 when shorter; 16 or more are used as they are.
    static std::vector<uint8_t> RestoreKey(const std::string& key);
    static std::u16string XORToString(const std::string& text, int k);   // each UTF-16 unit ^ (k & 0xFFFF)
    static std::vector<uint8_t> XOR(const std::string& text, int k);     // UTF-8 bytes of XORToString
    static std::vector<uint8_t> XOR(const std::vector<uint8_t>& bytes, int k); // each byte ^ (k & 0xFF)
    static void Test() {}
};
