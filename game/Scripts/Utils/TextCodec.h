// Byte-level text helpers shared by the storage and cipher utilities: Base64 (standard
// alphabet, strict decoding) and UTF-8 / UTF-16 conversion with U+FFFD for broken sequences.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Base64 {
    static std::string Encode(const std::vector<uint8_t>& bytes);
    static std::string Encode(const std::string& bytes);
    // nullopt for anything that is not padded standard Base64 (blanks and line breaks are skipped).
    static std::optional<std::vector<uint8_t>> Decode(const std::string& text);
};

struct Utf8 {
    static std::string Sanitize(const std::string& bytes);      // invalid sequences -> U+FFFD
    static std::u16string ToUtf16(const std::string& utf8);
    static std::string FromUtf16(const std::u16string& utf16);  // lone surrogates -> U+FFFD
};
