/*
 * Turns a path relative to the assets folder into a parsed JSON document, optionally passed
 * through tunable checks. Failures to open or parse surface as std::runtime_error carrying the
 * full path.
 */
#include "content/asset_loader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/assets_folder.h"

namespace rb {

std::string AssetPath(std::string_view relativePath) {
    std::string path = AssetsFolder();
    path += '/';
    path += relativePath;
    return path;
}

nlohmann::json LoadJsonAsset(std::string_view relativePath) {
    std::string path = AssetPath(relativePath);
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open asset " + path);
    std::stringstream text;
    text << file.rdbuf();
    try {
        // No callback, exceptions on, comments in the JSON ignored.
        return nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown as the same type as a failed open, so callers need one handler.
        throw std::runtime_error("asset " + path + ": " + e.what());
    }
}

nlohmann::json LoadJsonAsset(std::string_view relativePath, const std::vector<TunableCheck>& checks) {
    nlohmann::json document = LoadJsonAsset(relativePath);
    ApplyTunableChecks(document, relativePath, checks);
    return document;
}

}  // namespace rb
