/*
 * Runs web requests, writes zip archives, opens addresses and holds the storage cipher.
 * SendRequest checks its arguments on the calling thread, a worker then blocks in perform, and the
 * outcome returns as a closure queued for the main thread. libcurl and libzip are reached through
 * tables of function pointers filled at run time, so a missing library makes SendRequest or
 * ZipFile fail with a logged reason. Encrypt and Decrypt fetch the key through storageKey on each
 * call, so stored text reads back only while that key stays the same.
 */
#include "Scripts/Utils/MainUtils.h"

#include "Scripts/Utils/Cryptor.h"
#include "Scripts/Utils/RvUtils.h"
#include "Scripts/Utils/ServiceSettings.h"
#include "Scripts/Utils/StringUtils.h"
#include "Scripts/Utils/TextCodec.h"
#include "engine/core/late_library.h"
#include "engine/core/text.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <curl/curl.h>
#include <filesystem>
#include <list>
#include <mutex>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <zip.h>

extern char** environ;

namespace {

// libcurl, opened by the first request. Its headers give the types; nothing links it.
struct Curl {
    // Must stay the first member: members are initialised in declaration order, and the pointers
    // below are looked up through lib.
    engine::LateLibrary lib{"libcurl.so.4"};
    decltype(&curl_global_init) global_init = lib.Get<decltype(&curl_global_init)>("curl_global_init");
    decltype(&curl_easy_init) easy_init = lib.Get<decltype(&curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_setopt) easy_setopt = lib.Get<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_perform) easy_perform = lib.Get<decltype(&curl_easy_perform)>("curl_easy_perform");
    decltype(&curl_easy_getinfo) easy_getinfo = lib.Get<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easy_strerror = lib.Get<decltype(&curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_easy_cleanup) easy_cleanup = lib.Get<decltype(&curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_slist_append) slist_append = lib.Get<decltype(&curl_slist_append)>("curl_slist_append");
    decltype(&curl_slist_free_all) slist_free_all = lib.Get<decltype(&curl_slist_free_all)>("curl_slist_free_all");
    bool ok() const {
        return global_init && easy_init && easy_setopt && easy_perform && easy_getinfo && easy_strerror && easy_cleanup &&
               slist_append && slist_free_all;
    }
    Curl() {
        // The static in curl() makes this run once, before any easy handle exists, as libcurl
        // requires.
        if (ok()) global_init(CURL_GLOBAL_DEFAULT);
    }
};
// Made on the main thread by the first request, before any worker runs.
Curl& curl() {
    static Curl c;
    return c;
}

// libzip, opened by the first zip.
struct Zip {
    engine::LateLibrary lib{"libzip.so.4"};
    decltype(&zip_open) open = lib.Get<decltype(&zip_open)>("zip_open");
    decltype(&zip_source_buffer) source_buffer = lib.Get<decltype(&zip_source_buffer)>("zip_source_buffer");
    decltype(&zip_source_free) source_free = lib.Get<decltype(&zip_source_free)>("zip_source_free");
    decltype(&zip_file_add) file_add = lib.Get<decltype(&zip_file_add)>("zip_file_add");
    decltype(&zip_close) close = lib.Get<decltype(&zip_close)>("zip_close");
    decltype(&zip_discard) discard = lib.Get<decltype(&zip_discard)>("zip_discard");
    bool ok() const { return open && source_buffer && source_free && file_add && close && discard; }
};
Zip& zipLib() {
    static Zip z;
    return z;
}

// Request workers: joined when finished (next request) and at exit, never detached, so no
// thread outlives the callbacks it captured.
struct Workers {
    std::mutex mutex;
    // Each thread is paired with a flag that it sets as its last step, after posting its result,
    // so joining a flagged thread hardly waits.
    std::list<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> threads;
    void reap() {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = threads.begin(); it != threads.end();) {
            if (*it->second) {
                it->first.join();
                it = threads.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Requests still running at exit are waited for here; the timeout set in perform bounds each
    // transfer.
    ~Workers() {
        for (auto& t : threads)
            if (t.first.joinable()) t.first.join();
    }
};
Workers& workers() {
    static Workers w;
    return w;
}

// libcurl calls this once per received piece, so a response builds up over many calls. A return
// value other than the piece's size makes the transfer fail. The limit is 16 << 20 = 16777216
// bytes, and a response of exactly that size still passes.
size_t collect(char* data, size_t size, size_t n, void* user) {
    auto* out = static_cast<std::string*>(user);
    constexpr size_t kMaxResponse = 16u << 20;
    if (out->size() + size * n > kMaxResponse) return 0;   // aborts the transfer
    out->append(data, size * n);
    return size * n;
}

// text holds the response body when ok is true, otherwise the reason for the failure.
struct Outcome {
    bool ok = false;
    std::string text;
};

// Blocks until the transfer ends, so it belongs on a worker. libcurl keeps pointers to errbuf,
// response, headers and body, which therefore have to live until easy_perform returns.
Outcome perform(const std::string& method, const std::string& url, const std::string& body, bool isPure) {
    Outcome o;
    Curl& c = ::curl();
    CURL* curl = c.easy_init();
    if (!curl) {
        o.text = "can't create a web request";
        return o;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    std::string response;
    curl_slist* headers = nullptr;
    if (isPure) {
        headers = c.slist_append(headers, "content-type: text/plain");
    } else {
        headers = c.slist_append(headers, "content-type: application/json");
        headers = c.slist_append(headers, "RvType: 2");
    }
    c.easy_setopt(curl, CURLOPT_URL, url.c_str());
    c.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed inside libcurl, past the check in isHttpUrl, so they get a scheme
    // limit of their own.
    c.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    c.easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    c.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    c.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    c.easy_setopt(curl, CURLOPT_TIMEOUT, MainUtils::RequestTimeoutSeconds());
    c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    // Without this libcurl may use signals for timeouts, which does not suit a process with
    // several threads.
    c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    c.easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    c.easy_setopt(curl, CURLOPT_WRITEDATA, &response);
    if (!body.empty()) {
        // With an explicit size the body may contain zero bytes; otherwise libcurl would measure
        // it with strlen.
        c.easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
        c.easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    }
    CURLcode rc = c.easy_perform(curl);
    long status = 0;
    c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports success for any complete answer, so the status needs its own test: a 404
    // ends as "HTTP 404" and its body is dropped.
    if (rc != CURLE_OK) {
        o.text = errbuf[0] ? std::string(errbuf) : std::string(c.easy_strerror(rc));
    } else if (status >= 400) {
        o.text = "HTTP " + std::to_string(status);
    } else {
        o.ok = true;
        o.text = std::move(response);
    }
    c.slist_free_all(headers);
    c.easy_cleanup(curl);
    return o;
}

bool isHttpUrl(const std::string& url) {
    auto lower = engine::text::Lower(url.substr(0, 8));
    if (lower.rfind("https://", 0) != 0 && lower.rfind("http://", 0) != 0) return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// True means that xdg-open was started, not that the address was shown: its exit status is
// collected and ignored.
bool desktopOpen(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        engine::log::warning("OPENURL: no desktop opener (xdg-open) found");
        return false;
    }
    // Reap it off the main thread so a slow opener never stalls a frame.
    std::thread([pid] {
        int st = 0;
        waitpid(pid, &st, 0);
    }).detach();
    return true;
}

std::mutex g_openerMutex;
MainUtils::UrlOpener g_opener;

// The size check fixes the cipher at AES-128: aes_ecb would also take 24 or 32 bytes, but a
// setting of those sizes falls back to the default here. Text encrypted under the fallback needs
// the same fallback to be read again.
std::vector<uint8_t> storageKey() {
    std::string text = ServiceSettings::Get(ServiceSettings::kStorageKey);
    auto key = Base64::Decode(text);
    if (!key || key->size() != 16) {
        engine::log::error("STORAGE: the storage_key setting is not Base64 of 16 bytes; using the built-in key");
        key = Base64::Decode(ServiceSettings::Default(ServiceSettings::kStorageKey));
    }
    return *key;
}

} // namespace

int MainUtils::CompareVersion(const std::string& versionA, const std::string& versionB) {
    auto a = StringUtils::SplitDots(versionA);
    auto b = StringUtils::SplitDots(versionB);
    for (size_t i = 0; i < a.size(); ++i) {
        long long x = StringUtils::VersionPart(a[i], versionA);
        long long y = i < b.size() ? StringUtils::VersionPart(b[i], versionB) : 0;
        // The difference is clamped while still a long long, because narrowing a large positive
        // gap to int could turn it negative.
        if (x != y) return int(std::clamp(x - y, (long long)INT_MIN, (long long)INT_MAX));
    }
    // Equal as far as versionA goes: a longer versionB counts as the newer one.
    return b.size() > a.size() ? -1 : 0;
}

void MainUtils::SendRequest(const std::string& method, const std::string& url, TextCallback onSuccess,
                            TextCallback onFailure, const std::string& jsonData, bool isPure) {
    if (!onSuccess) {
        engine::log::error("SendRequest needs an onSuccess callback; the request was not sent");
        return;
    }
    // Early failures go through the same queue as worker results, so onFailure is not called from
    // inside SendRequest. The queued closure copies the callback and the reason because it
    // outlives this call.
    auto fail = [&](const std::string& why) {
        engine::log::warning("REQUEST: " + why);
        if (onFailure)
            engine::MainThreadQueue::instance().enqueue([onFailure, why] { onFailure(why); });
    };
    // all_of accepts an empty text, hence the separate test for it.
    if (method.empty() || !std::all_of(method.begin(), method.end(), [](unsigned char c) { return std::isupper(c); })) {
        fail("the method must be an upper-case word such as GET or POST");
        return;
    }
    if (!isHttpUrl(url)) {
        fail("only http and https addresses can be requested");
        return;
    }
    if (!curl().ok()) {
        fail("web requests need libcurl: " + curl().lib.error());
        return;
    }

    // The queue must outlive the workers (static destruction joins them and they post to it).
    engine::MainThreadQueue::instance();
    // curl() was constructed above, before workers(). Statics are destroyed in reverse order, so
    // the function table still exists while the last workers are joined.
    auto& w = workers();
    w.reap();
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Everything is captured by value, since the worker goes on after the caller's arguments are
    // gone.
    std::thread t([method, url, jsonData, isPure, onSuccess = std::move(onSuccess),
                   onFailure = std::move(onFailure), done] {
        Outcome o = perform(method, url, jsonData, isPure);
        engine::MainThreadQueue::instance().enqueue([o, onSuccess, onFailure] {
            if (o.ok) onSuccess(o.text);
            else if (onFailure) onFailure(o.text);
        });
        *done = true;
    });
    std::lock_guard<std::mutex> lock(w.mutex);
    w.threads.emplace_back(std::move(t), done);
}

bool MainUtils::OpenUrl(const std::string& url) {
    if (!isHttpUrl(url)) {
        engine::log::warning("OPENURL: refused an address that is not http or https");
        return false;
    }
    // The opener is copied under the lock and called outside it, so an opener that calls
    // SetUrlOpener does not deadlock on the mutex.
    UrlOpener opener;
    {
        std::lock_guard<std::mutex> lock(g_openerMutex);
        opener = g_opener;
    }
    return opener ? opener(url) : desktopOpen(url);
}

void MainUtils::SetUrlOpener(UrlOpener opener) {
    std::lock_guard<std::mutex> lock(g_openerMutex);
    g_opener = std::move(opener);
}

bool MainUtils::IsWeb() { return RvUtils::IsWeb(); }

std::chrono::sys_seconds MainUtils::ConvertSecondToDateTimeLocal(long long seconds) {
    constexpr long long kOffset = 7 * 3600;
    // Saturates instead of overflowing, which would be undefined for a signed type. For example, 0
    // gives 25200, which is 07:00 on 1970-01-01. Negative input needs no check because the offset
    // is positive.
    long long s = seconds > LLONG_MAX - kOffset ? LLONG_MAX : seconds + kOffset;
    return std::chrono::sys_seconds(std::chrono::seconds(s));
}

std::string MainUtils::ConvertSecondToTime(long long seconds, const std::string& format) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // Fails when the year does not fit in tm, which happens for extreme values of seconds.
    if (!gmtime_r(&t, &tm)) return "";
    char buf[256];
    // strftime returns 0 when the text and its terminator do not fit in the buffer, so an overlong
    // result comes back empty.
    size_t n = std::strftime(buf, sizeof buf, format.c_str(), &tm);
    return std::string(buf, n);
}

std::string MainUtils::FormatMoney(double value) { return StringUtils::FormatMoney(value); }

std::string MainUtils::FormatMoneyK(double value) {
    // For 1125 the value is 1.125, times 100 is 112.5, and the tie goes to 112, giving 1.12 before
    // the "K".
    auto round2 = [](double v) { return std::nearbyint(v * 100.0) / 100.0; };   // ties to even
    // The unit is chosen before rounding, so 999999 becomes 1000 with "K" and not 1 with "M".
    // Negative values match no unit and are written whole.
    if (value >= 1e9) return engine::text::Number(round2(value / 1e9)) + "B";
    if (value >= 1e6) return engine::text::Number(round2(value / 1e6)) + "M";
    if (value >= 1e3) return engine::text::Number(round2(value / 1e3)) + "K";
    return engine::text::Number(value);
}

bool MainUtils::ZipFile(const std::string& filePath, const std::string& zipPath) {
    std::error_code ec;
    // A missing file is no error for remove, so the first run passes. The old archive goes before
    // filePath is read, so a later failure does not leave it behind.
    std::filesystem::remove(zipPath, ec);
    if (ec) {
        engine::log::warning("ZIP: can't replace " + zipPath + ": " + ec.message());
        return false;
    }
    std::string contents;
    if (!engine::data::readFile(filePath, contents)) {
        engine::log::warning("ZIP: can't read " + filePath);
        return false;
    }
    Zip& z = zipLib();
    if (!z.ok()) {
        engine::log::warning("ZIP: needs libzip: " + z.lib.error());
        return false;
    }
    int err = 0;
    // ZIP_EXCL makes the open fail if a file has appeared at zipPath since the removal.
    zip_t* za = z.open(zipPath.c_str(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!za) {
        engine::log::warning("ZIP: can't create " + zipPath);
        return false;
    }
    // malloc is required because libzip releases the buffer with free once it owns it. Asking for
    // at least 1 byte keeps an empty file from looking like a failed allocation, as malloc(0) may
    // return null.
    void* buf = std::malloc(contents.size() ? contents.size() : 1);
    if (!buf) {
        z.discard(za);
        return false;
    }
    std::memcpy(buf, contents.data(), contents.size());
    // The final 1 hands buf to the source. Ownership moves step by step: buf is freed by hand if
    // this call fails, the source if file_add fails, and after that the archive owns both.
    zip_source_t* src = z.source_buffer(za, buf, contents.size(), 1);
    if (!src) {
        std::free(buf);
        z.discard(za);
        return false;
    }
    if (z.file_add(za, "log.txt", src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        z.source_free(src);
        z.discard(za);
        return false;
    }
    // libzip writes the archive to disk at this point. A failed close leaves the handle open, so
    // it still has to be discarded.
    if (z.close(za) != 0) {
        engine::log::warning("ZIP: can't write " + zipPath);
        z.discard(za);
        return false;
    }
    return true;
}

const std::string& MainUtils::GameVersion() {
#ifdef TIDYHANDS_VERSION
    static const std::string v = TIDYHANDS_VERSION;
#else
    static const std::string v = "1.0.0";
#endif
    return v;
}

std::string MainUtils::Encrypt(const std::string& text) {
    // PKCS7 adds 1 to 16 bytes: a 5-byte text fills one block and becomes 24 Base64 characters,
    // while a 16-byte text takes two blocks and becomes 44.
    return Base64::Encode(aes_ecb::Encrypt(std::vector<uint8_t>(text.begin(), text.end()), storageKey()));
}

std::string MainUtils::Decrypt(const std::string& encoded) {
    std::string fixed = encoded;
    std::replace(fixed.begin(), fixed.end(), '_', '/');
    auto bytes = Base64::Decode(fixed);
    if (!bytes) throw CryptorError("stored text is not valid Base64");
    // Text stored under another key usually fails to unpad here and throws;
    // LocalStorageUtils::GetString catches that and returns an empty text.
    auto plain = aes_ecb::Decrypt(*bytes, storageKey());
    return Utf8::Sanitize(std::string(plain.begin(), plain.end()));
}

std::string MainUtils::DecryptBase64(const std::string& base64) {
    auto bytes = Base64::Decode(base64);
    if (!bytes) throw CryptorError("text is not valid Base64");
    std::string out;
    for (uint8_t b : *bytes) out.push_back(b < 128 ? char(b) : '?');
    return out;
}
