#pragma once

#include "engine/platform/http.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

namespace kelvario {

// One request on the wire, from its construction until it is finished or destroyed. Internal to Http.
class HttpTransfer {
public:
    // The request must outlive the transfer. Throws std::runtime_error when it cannot be sent at all.
    HttpTransfer(CURLM* session, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    bool Is(const CURL* handle) const { return m_Handle.get() == handle; }
    std::size_t BytesReceived() const { return m_BytesReceived; }
    HttpReply Finish(CURLcode code);

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* transfer);
    void SetOptions();
    void SetHeaders();
    bool Store(std::string_view bytes);
    bool KeepDownload();
    std::string PartPath() const { return m_Request.downloadPath + ".part"; }

    CURLM* m_Session;
    const HttpRequest& m_Request;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> m_Handle{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_File{nullptr, std::fclose};
    std::string m_Body;
    std::size_t m_BytesReceived = 0;
};

}  // namespace kelvario
