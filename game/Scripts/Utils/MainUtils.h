// General utilities of the services: version comparison, a web request, opening an address,
// epoch conversions, money formats, zipping a log file, and the storage cipher that
// LocalStorageUtils uses. Nothing in the game calls most of these; they are kept working.
#pragma once
#include <chrono>
#include <functional>
#include <string>

struct MainUtils {
    using TextCallback = std::function<void(const std::string&)>;

    // Goes through versionA's parts, each read by StringUtils::VersionPart; a part versionB lacks
    // counts as 0. Returns the first difference (clamped to int); when there is none, -1 if
    // versionB has more parts, else 0. So "1.2" vs "1.2.0" is -1, "1.2.0" vs "1.2" is 0 and
    // "1.2" vs "1.2.5" is -1. A bad part throws as VersionPart does.
    static int CompareVersion(const std::string& versionA, const std::string& versionB);

    // Runs the request on a worker thread; the answer arrives through the main-thread queue.
    // Only http and https; certificates and host names are checked; 30 s timeout.
    // isPure: "content-type: text/plain"; else "content-type: application/json" and "RvType: 2".
    // An empty jsonData sends no body. onSuccess is required, onFailure may be empty.
    static void SendRequest(const std::string& method, const std::string& url, TextCallback onSuccess,
                            TextCallback onFailure, const std::string& jsonData, bool isPure);
    static long RequestTimeoutSeconds() { return 30; }

    // Hands an http(s) address to the desktop's opener (no shell involved); anything else is refused.
    static bool OpenUrl(const std::string& url);
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);   // tests; empty restores the desktop opener

    static bool IsWeb();
    static bool IsEditor() { return false; }

    // 1970-01-01 00:00 UTC + seconds + a fixed 7 hours (the game's home time zone).
    static std::chrono::sys_seconds ConvertSecondToDateTimeLocal(long long seconds);
    // 1970-01-01 00:00 UTC + seconds as text in a strftime format ("%H:%M" ...); "" if it can't.
    static std::string ConvertSecondToTime(long long seconds, const std::string& format);

    static std::string FormatMoney(double value);   // as StringUtils::FormatMoney
    // >= 1e9 "B", >= 1e6 "M", >= 1e3 "K", with 2 decimals rounded half to even; else the number.
    static std::string FormatMoneyK(double value);

    // Replaces zipPath with an archive holding filePath's contents as "log.txt".
    static bool ZipFile(const std::string& filePath, const std::string& zipPath);

    static const std::string& GameVersion();

    // Storage cipher: AES-128-ECB, PKCS7, Base64, with the 16-byte key of the "storage_key"
    // setting. Decrypt reads "_" as "/" and throws CryptorError on bad input.
    static std::string Encrypt(const std::string& text);
    static std::string Decrypt(const std::string& encoded);
    static std::string DecryptBase64(const std::string& base64); // Base64 bytes as ASCII ("?" above 127)
};
