#include "content/asset_loader.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/json/json.h"

namespace rb {

std::string AssetPath(std::string_view relativePath) {
    std::string path = RAGBRAWL_ASSETS_DIR;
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
    return ParseJsonAsset(text.str(), path);
}

nlohmann::json ParseJsonAsset(std::string_view text, const std::string& name) {
    try {
        return nlohmann::json::parse(text, DepthLimit<nlohmann::json>(Json::kMaxDepth), true, true);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("asset " + name + ": " + e.what());
    } catch (const JsonTooDeep&) {
        throw std::runtime_error(
            fmt::format("asset {0}: nested deeper than {1} levels", name, Json::kMaxDepth));
    }
}

nlohmann::json LoadJsonAsset(std::string_view relativePath, const std::vector<TunableCheck>& checks) {
    nlohmann::json document = LoadJsonAsset(relativePath);
    ApplyTunableChecks(document, relativePath, checks);
    return document;
}

}  // namespace rb
