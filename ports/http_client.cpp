// ports/http_client.cpp: read and load of http:// and https:// URLs: one GET through
// libcurl, redirects followed, certificates verified, the body answered as sent.
//
// libcurl speaks many protocols; this client lets it speak HTTP and HTTPS only, for the
// first request and every redirect. The user and password of a URL are never sent, no
// Accept-Encoding is asked for (the body is the bytes the server sent), and a body that
// would pass the largest series stops the transfer instead of wrapping a length.
//
// libcurl is loaded at the first request, not linked: with TLS and the libraries it
// brings along it would add milliseconds to every start of the interpreter.

#include "ports/http_client.h"

#include "core/loaded_library.h"
#include "core/series.h"
#include "natives/loading.h"
#include "ports/port_model.h"
#include "text/script_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <curl/curl.h>
#include <dlfcn.h>
#include <string>

namespace kelpo {

namespace {

constexpr const char* USER_AGENT = "KELPO2-clone/1.0";
constexpr long CONNECT_LIMIT_MS = 15000;
constexpr long RECEIVE_LIMIT_S = 15; // a body that stalls this long ends the read
constexpr long REDIRECTS_MAX = 10;
constexpr uint64_t BODY_MAX = uint64_t(INT32_MAX);
constexpr long RECEIVE_BUFFER = 512 * 1024;

// The libcurl calls this client makes.
struct CurlApi {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* handle);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* handle);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU* url);
    CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned int flags);
    CURLUcode (*url_get)(const CURLU* url, CURLUPart part, char** text, unsigned int flags);
    void (*free)(void* text);
};

// libcurl, loaded and started once; null when it cannot be.
const CurlApi* curl_api()
{
    static CurlApi api {};
    static bool ready = [] {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        return library && bind_call(library, "curl_global_init", api.global_init)
            && bind_call(library, "curl_easy_init", api.easy_init)
            && bind_call(library, "curl_easy_setopt", api.easy_setopt)
            && bind_call(library, "curl_easy_perform", api.easy_perform)
            && bind_call(library, "curl_easy_getinfo", api.easy_getinfo)
            && bind_call(library, "curl_easy_cleanup", api.easy_cleanup)
            && bind_call(library, "curl_url", api.url)
            && bind_call(library, "curl_url_cleanup", api.url_cleanup)
            && bind_call(library, "curl_url_set", api.url_set)
            && bind_call(library, "curl_url_get", api.url_get)
            && bind_call(library, "curl_free", api.free)
            && api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }();
    return ready ? &api : nullptr;
}

// The body as it arrives, in plain heap memory: the collector would otherwise scan a
// large growing buffer for pointers at every collection.
struct Body {
    char* bytes = nullptr;
    size_t length = 0;
    size_t capacity = 0;
    bool too_large = false;
    bool no_memory = false;
    ~Body() { std::free(bytes); }
};

size_t collect(char* data, size_t size, size_t count, void* raw)
{
    auto* body = static_cast<Body*>(raw);
    uint64_t length = uint64_t(size) * uint64_t(count);
    if (uint64_t(body->length) + length > BODY_MAX) {
        body->too_large = true;
        return 0; // stops the transfer
    }
    size_t needed = body->length + size_t(length);
    if (needed > body->capacity) {
        size_t capacity = std::max<size_t>(needed, body->capacity * 2);
        char* grown = static_cast<char*>(std::realloc(body->bytes, capacity));
        if (!grown) {
            body->no_memory = true;
            return 0;
        }
        body->bytes = grown;
        body->capacity = capacity;
    }
    std::memcpy(body->bytes + body->length, data, size_t(length));
    body->length = needed;
    return size_t(length);
}

// The URL as libcurl gets it: spaces escaped, control bytes refused, user and password
// taken out, and only http or https. Null when it is not such a URL.
CURLU* request_url(const CurlApi& curl, std::string text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return nullptr;
    std::string escaped;
    for (char c : text)
        escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    CURLU* url = curl.url();
    if (!url)
        return nullptr;
    char* scheme = nullptr;
    bool usable
        = curl.url_set(url, CURLUPART_URL, escaped.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK
        && curl.url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
        && (std::string(scheme) == "http" || std::string(scheme) == "https");
    curl.free(scheme);
    if (!usable) {
        curl.url_cleanup(url);
        return nullptr;
    }
    curl.url_set(url, CURLUPART_USER, nullptr, 0);
    curl.url_set(url, CURLUPART_PASSWORD, nullptr, 0);
    curl.url_set(url, CURLUPART_OPTIONS, nullptr, 0);
    return url;
}

void configure(const CurlApi& curl, CURL* handle, CURLU* url, Body& body)
{
    curl.easy_setopt(handle, CURLOPT_CURLU, url);
    curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(handle, CURLOPT_MAXREDIRS, REDIRECTS_MAX);
    curl.easy_setopt(handle, CURLOPT_USERAGENT, USER_AGENT);
    curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, CONNECT_LIMIT_MS);
    curl.easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, RECEIVE_LIMIT_S);
    curl.easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // The usual OpenSSL variable names the certificates to trust instead of the system's.
    if (const char* ca_file = std::getenv("SSL_CERT_FILE"); ca_file && *ca_file)
        curl.easy_setopt(handle, CURLOPT_CAINFO, ca_file);
    curl.easy_setopt(handle, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER);
    curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl.easy_setopt(handle, CURLOPT_WRITEDATA, &body);
}

// One GET of [url]; the whole body and the response's status, or false when the request
// or the transfer failed.
bool http_fetch(const Value& url, std::string& bytes, long& status)
{
    const CurlApi* api = curl_api();
    if (!api)
        return false;
    const CurlApi& curl = *api;
    CURLU* request = request_url(curl, text_of(url));
    if (!request)
        return false;
    CURL* handle = curl.easy_init();
    if (!handle) {
        curl.url_cleanup(request);
        return false;
    }
    Body body;
    configure(curl, handle, request, body);
    CURLcode outcome = curl.easy_perform(handle);
    status = 0;
    curl.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl.easy_cleanup(handle);
    curl.url_cleanup(request);
    if (outcome != CURLE_OK || body.too_large || body.no_memory)
        return false;
    bytes.assign(body.bytes ? body.bytes : "", body.length);
    return true;
}

// What read answers: the body, an error page's as any other.
bool http_get(const Value& url, std::string& bytes)
{
    long status = 0;
    return http_fetch(url, bytes, status);
}

// exists? and size? of a web URL: a page the server says is missing or refused (a status
// of 400 or above) is not there, whatever body it came with.
UrlStat http_stat(const Value& url)
{
    UrlStat entry;
    std::string bytes;
    long status = 0;
    if (!http_fetch(url, bytes, status) || status >= 400)
        return entry;
    entry.exists = true;
    entry.size = int64_t(bytes.size());
    return entry;
}

// What load fetches: a URL whose scheme has a client of its own (ftp://) is read by it;
// any other is fetched over HTTP.
bool fetch_url(const Value& url, std::string& bytes)
{
    const UrlScheme* scheme = port_url_scheme_of(text_of(url));
    if (!scheme || !scheme->read)
        return http_get(url, bytes);
    Value body = scheme->read(url, UrlRequest { true, false, false });
    if (body.type != TypeId::Binary && !is_any_string(body))
        return false;
    bytes = text_of(body);
    return true;
}

} // namespace

void http_client_install()
{
    read_url_hook = fetch_url;
    for (const char* scheme : { "http", "https" })
        port_url_scheme_set(scheme, UrlScheme { nullptr, nullptr, nullptr, http_stat, nullptr });
}

} // namespace kelpo
