/*
 * Reads a data asset, has the derived class parse it and reports the outcome through the
 * OnReadData hooks. A path inside the data folder is read directly, before ReadData returns; any
 * other goes through the resource component and its callbacks. A data-folder file that cannot be
 * read or parsed gives way to its packaged asset when there is one.
 */
#include "framework/data_table/data_provider.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/base/framework.h"
#include "framework/io/safe_path.h"
#include "framework/resource/resource_component.h"

namespace kelvario {

void DataProvider::ReadData(const std::string& dataAssetName, int priority, std::any userData) {
    const Request request{dataAssetName, priority, std::move(userData)};
    if (const auto relativePath = SafePath::WithinDataFolder(dataAssetName)) {
        ReadFromDataFolder(*relativePath, request);
    } else {
        ReadFromResources(dataAssetName, request);
    }
}

void DataProvider::ReadFromResources(const std::string& assetName, const Request& request) {
    const auto onFailure = [this, request](LoadResourceStatus, const std::string& errorMessage) {
        OnReadDataFailure(request.dataAssetName, errorMessage, request.userData);
    };
    const auto onSuccess = [this, request, onFailure, assetName](std::shared_ptr<const std::string> data,
                                                                 float duration) {
        // A parse error is reported as a failed read. The success hook stands outside the try
        // block, so an exception from it is not.
        try {
            assetName.ends_with(".bytes") ? ParseBytes(*data) : ParseText(*data);
        } catch (const std::exception& error) {
            onFailure(LoadResourceStatus::AssetError, error.what());
            return;
        }
        OnReadDataSuccess(request.dataAssetName, duration, request.userData);
    };
    Framework::Require<ResourceComponent>().LoadBinary(&m_Lifetime, assetName, {onSuccess, onFailure},
                                                       request.priority);
}

void DataProvider::ReadFromDataFolder(const std::string& relativePath, const Request& request) {
    const std::string& path = request.dataAssetName;
    try {
        // An unreadable file and an empty one both become an empty string here and take the same
        // way out.
        const std::string bytes = Files::Read(path).value_or("");
        if (bytes.empty()) {
            throw std::runtime_error("The file is empty or cannot be read.");
        }
        ParseBytes(bytes);
    } catch (const std::exception& error) {
        const std::string packaged = PackagedAssetOf(relativePath);
        // Without a packaged asset the file stays in place and the failure is reported.
        if (packaged.empty()) {
            OnReadDataFailure(path, error.what(), request.userData);
            return;
        }
        Log::Error("The copy '{}' is damaged, so the packaged one takes its place. {}", path, error.what());
        Files::Remove(path);
        // The request still carries the original path, so the hooks name that file and not the
        // packaged asset.
        ReadFromResources(packaged, request);
        return;
    }
    OnReadDataSuccess(path, 0, request.userData);
}

}  // namespace kelvario
