/*
 * Carries one HTTP request through libcurl's multi interface. The constructor checks the address,
 * opens the part file of a download, sets the options and adds the handle to the session. As the
 * session runs, libcurl hands the reply piece by piece to OnData, and Store counts each piece and
 * puts it into the file or the body. Finish turns libcurl's result code and the HTTP status into
 * an HttpReply; it moves the body out and closes the file, so it can be called just once. The
 * session must outlive the transfer, because the destructor takes the handle out of it.
 */
#include "engine/platform/http_transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace kelvario {
namespace {

constexpr long kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;
constexpr double kMillisecondsPerSecond = 1000;
constexpr const char* kProtocols = "http,https";
// The game's own service is never behind a proxy that the environment names.
constexpr const char* kHostsWithoutProxy = "localhost,127.0.0.1,::1";

}  // namespace

HttpTransfer::HttpTransfer(CURLM* session, const HttpRequest& request) : m_Session(session), m_Request(request) {
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        throw std::runtime_error("There is no server to ask");
    }
    if (!request.downloadPath.empty()) {
        // A folder that could not be made shows when the file in it fails to open.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(request.downloadPath).parent_path(), ignored);
        m_File.reset(std::fopen(PartPath().c_str(), "wbe"));
        if (!m_File) {
            throw std::runtime_error(fmt::format("\"{}\" cannot be written", request.downloadPath));
        }
    }
    SetOptions();
    SetHeaders();
    curl_multi_add_handle(m_Session, m_Handle.get());
}

HttpTransfer::~HttpTransfer() {
    // libcurl wants the handle out of the session before it is cleaned up, which m_Handle does
    // after this body.
    curl_multi_remove_handle(m_Session, m_Handle.get());
    if (!m_Request.downloadPath.empty()) {
        // Drops a partial reply. After a completed download the part file has been renamed, and
        // there is nothing to remove.
        std::remove(PartPath().c_str());
    }
}

void HttpTransfer::SetOptions() {
    CURL* handle = m_Handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, m_Request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A redirect must not lead a request that began with https to plain http.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, m_Request.url.starts_with("https") ? "https" : kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, kHostsWithoutProxy);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // libcurl reads 0 as no time-out at all, so 0.0004 seconds, which rounds to 0 ms, becomes 1
    // ms.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                     std::max(1L, std::lround(m_Request.timeoutSeconds * kMillisecondsPerSecond)));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (m_Request.method != "GET") {
        // libcurl reads the body from m_Request without copying it, and the explicit size lets it
        // hold zero bytes. The fields make the request a POST; other methods then replace just the
        // name.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, m_Request.body.data());
    }
    if (m_Request.method != "GET" && m_Request.method != "POST") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, m_Request.method.c_str());
    }
}

void HttpTransfer::SetHeaders() {
    // An empty "Expect" keeps a large body from waiting for the server's leave.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : m_Request.headers) {
        lines = curl_slist_append(lines, fmt::format("{}: {}", name, value).c_str());
    }
    m_Headers.reset(lines);
    curl_easy_setopt(m_Handle.get(), CURLOPT_HTTPHEADER, lines);
}

// Any return value but the size given makes libcurl stop with CURLE_WRITE_ERROR.
std::size_t HttpTransfer::OnData(char* data, std::size_t size, std::size_t count, void* transfer) {
    return static_cast<HttpTransfer*>(transfer)->Store({data, size * count}) ? size * count : 0;
}

bool HttpTransfer::Store(std::string_view bytes) {
    // Counted before it is stored: with a limit of 100, pieces of 60 and 40 bytes pass, and one
    // more byte fails.
    m_BytesReceived += bytes.size();
    if (m_BytesReceived > m_Request.maxReplyBytes) {
        return false;
    }
    if (m_File) {
        return std::fwrite(bytes.data(), 1, bytes.size(), m_File.get()) == bytes.size();
    }
    m_Body += bytes;
    return true;
}

// The file is closed by hand because fclose reports whether the last buffered bytes were written.
// The rename then replaces an older file in one step.
bool HttpTransfer::KeepDownload() {
    return std::fclose(m_File.release()) == 0 && std::rename(PartPath().c_str(), m_Request.downloadPath.c_str()) == 0;
}

HttpReply HttpTransfer::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(m_Handle.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpReply reply{.status = static_cast<int>(status)};

    // The result starts as ConnectionError, so the first two branches add just the text.
    // KeepDownload comes in the last condition, so a failed transfer or an error page does not
    // replace the target file.
    if (code == CURLE_OPERATION_TIMEDOUT) {
        reply.error = HttpReply::kTimeoutError;
    } else if (code != CURLE_OK && code != CURLE_WRITE_ERROR) {
        reply.error = curl_easy_strerror(code);
    } else if (code == CURLE_OK && status >= kFirstErrorStatus) {
        reply.result = HttpResult::ProtocolError;
        reply.error = fmt::format("HTTP status {}", status);
        reply.body = std::move(m_Body);
    } else if (code == CURLE_WRITE_ERROR || (m_File && !KeepDownload())) {
        reply.result = HttpResult::DataProcessingError;
        reply.error = "The reply is too long, or cannot be stored";
    } else {
        reply.result = HttpResult::Success;
        reply.body = std::move(m_Body);
    }
    return reply;
}

}  // namespace kelvario
