#pragma once

#include "engine/core/log.h"
#include "engine/platform/json.h"

namespace kelvario {

// None for an empty text, and for one that is not such a document; that is logged after `failurePrefix`.
template <class Document>
std::optional<Document> ParseDocument(std::string_view text, std::string_view failurePrefix) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const std::optional<Json> json = JsonUtility::ParseObject(text);
        if (!json) {
            throw std::runtime_error("it is not a JSON object");
        }
        return json->get<Document>();
    } catch (const std::exception& error) {
        Log::Error("{}{}", failurePrefix, error.what());
        return std::nullopt;
    }
}

}  // namespace kelvario
