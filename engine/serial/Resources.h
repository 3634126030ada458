#pragma once
#include "engine/serial/JsonAssetReader.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// How a data asset type is built from its JSON. The default calls `static bool T::ReadAsset(AssetReader&, T&)`
/// on a default-constructed T; specialise it for a type that cannot carry the member. Returning false (or
/// recording any error on the reader) rejects the asset.
template <class T> struct AssetTraits {
    static bool Read(AssetReader& reader, T& out) { return T::ReadAsset(reader, out); }
};

/// Data assets: JSON files under the asset root, addressed by resource path ("Products/Apple" is
/// `<root>/Products/Apple.json`).
///
/// The root is `$AISLEWISE_ASSETS_DIR/Resources` when that is set, else the build's assets/Resources, else
/// `<executable dir>/../assets/Resources`. Resource paths use '/', and ones that could leave the root (absolute,
/// "..", ".", empty parts, backslashes) are refused. Loaded assets are cached by type and file and shared, so
/// Load and LoadAll hand out the same instances. A missing or malformed asset, or one past the size and depth
/// bounds of `BoundedJson`, logs an error naming the file (and the field) and loads as nothing; nothing throws.
/// Main thread only.
class Resources {
public:
    static std::filesystem::path Root();
    /// Tests point the loader at their own folder; an empty path restores the default. Clears the cache.
    static void SetRoot(std::filesystem::path root);
    static void ClearCache();

    /// The one asset of `<path>.json`; nullptr (error logged) when missing, malformed or an array file.
    template <class T> static std::shared_ptr<const T> Load(std::string_view path) {
        auto assets = LoadFile(typeid(T), path, false, Builder<T>());
        return assets.empty() ? nullptr : std::static_pointer_cast<const T>(assets.front());
    }

    /// Every asset of the `.json` files directly in `<folder>` (regular files only: no links, no sub-folders),
    /// by file name in byte order; a file holds one asset or a JSON array of them, kept in array order. A bad
    /// file is reported and skipped as a whole; the others still load.
    template <class T> static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> all;
        for (const std::string& path : AssetPathsIn(folder))
            for (auto& asset : LoadFile(typeid(T), path, true, Builder<T>()))
                all.push_back(std::static_pointer_cast<const T>(asset));
        return all;
    }

    /// Why a resource path is refused; empty when it is acceptable.
    static std::string CheckPath(std::string_view path);

private:
    using Build = std::function<std::shared_ptr<const void>(AssetReader&)>;

    template <class T> static Build Builder() {
        return [](AssetReader& reader) -> std::shared_ptr<const void> {
            auto asset = std::make_shared<T>();
            if (!AssetTraits<T>::Read(reader, *asset))
                return nullptr;
            return asset;
        };
    }

    /// The assets of one file, from the cache or freshly built; empty on any error (logged).
    static std::vector<std::shared_ptr<const void>> LoadFile(std::type_index type, std::string_view path,
                                                             bool allowArray, const Build& build);
    /// Resource paths of the folder's asset files, sorted; empty (error logged) when it cannot be listed.
    static std::vector<std::string> AssetPathsIn(std::string_view folder);
};

} // namespace engine
