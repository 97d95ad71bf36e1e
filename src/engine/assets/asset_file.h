#pragma once

#include "engine/assets/resources.h"
#include "engine/system/application.h"

#include <filesystem>
#include <string_view>

namespace engine {

/// The file of an asset: `folder/name.extension` under the assets. Throws `DataError` when the name would lead
/// out of that folder.
std::filesystem::path AssetPath(std::string_view folder, std::string_view name, std::string_view extension);

/// An asset that is read from its file at the first use of its name. `T` is made from that name, and throws
/// `DataError` or `IoError` when it cannot be.
template <class T> class FileAsset : public Asset {
public:
    /// For a name that may be wrong: throws `DataError`.
    static Ref<T> Open(std::string_view assetName) {
        if (Ref<T> known = Resources::Load<T>(assetName))
            return known;
        try {
            return Resources::Add<T>(assetName, assetName);
        } catch (const IoError& error) {
            throw DataError(error.what());
        }
    }

    /// For a name that the app cannot do without: a missing or malformed file ends the run.
    static Ref<T> Load(std::string_view assetName) {
        try {
            return Open(assetName);
        } catch (const DataError& error) {
            Application::Fail(error.what());
        }
    }
};

} // namespace engine
