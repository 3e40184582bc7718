#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace kelvario {

// The reading half of a data table or of the configuration: it fetches an asset, has the subclass decode it, and has
// the subclass report the outcome. Every read ends in exactly one report, unless the reader is destroyed first.
class DataProvider {
public:
    virtual ~DataProvider() = default;

    // An asset of the resource module arrives in a later frame. A full path inside the data folder is read at once;
    // should that copy be damaged, it is deleted and the packaged asset is read in its place, under the same name.
    void ReadData(const std::string& dataAssetName, int priority = 0, std::any userData = {});

protected:
    // These throw when the data is malformed, and then change nothing.
    virtual void ParseBytes(std::string_view bytes) = 0;
    virtual void ParseText(std::string_view text) = 0;

    virtual void OnReadDataSuccess(const std::string& dataAssetName, float duration, const std::any& userData) = 0;
    virtual void OnReadDataFailure(const std::string& dataAssetName, const std::string& errorMessage,
                                   const std::any& userData) = 0;

    // The packaged asset that a file of the data folder is a copy of, or nothing.
    virtual std::string PackagedAssetOf(const std::string& /*relativePath*/) const { return {}; }

private:
    struct Request {
        std::string dataAssetName;
        int priority;
        std::any userData;
    };

    void ReadFromResources(const std::string& assetName, const Request& request);
    void ReadFromDataFolder(const std::string& relativePath, const Request& request);

    Lifetime m_Lifetime;
};

}  // namespace kelvario
