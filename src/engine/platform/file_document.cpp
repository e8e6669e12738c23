/*
 * Keeps one text document in a single file. A write goes to a sibling with the suffix ".new",
 * which is then renamed over the real file, so the old text stays in place until the new text has
 * been written out.
 */
#include "engine/platform/file_document.h"

#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/aside_name.h"
#include "engine/platform/bounded_file.h"

namespace rb {

bool FileDocument::Exists() const {
    std::error_code ec;
    return std::filesystem::exists(path_, ec);
}

std::optional<std::string> FileDocument::Read(std::string& refusal) {
    // A missing file returns nullopt with `refusal` untouched.
    if (!Exists()) return std::nullopt;
    return ReadBoundedFile(path_, maxBytes_, refusal);
}

bool FileDocument::Write(const std::string& text) {
    std::error_code ec;
    // The result is not looked at: without a folder the stream below fails to open, and that
    // failure is logged.
    std::filesystem::create_directories(path_.parent_path(), ec);
    const std::filesystem::path fresh = WithSuffix(path_, ".new");
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) {
            Log::Error("Cannot write {0}", fresh.string());
            return false;
        }
    }
    std::filesystem::rename(fresh, path_, ec);
    if (ec) Log::Error("Cannot replace {0}: {1}", path_.string(), ec.message());
    return !ec;
}

std::string FileDocument::KeepAside() {
    const std::filesystem::path aside = AsideName(path_);
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Log::Error("Cannot move {0} aside: {1}", path_.string(), ec.message());
        return {};
    }
    return aside.string();
}

}  // namespace rb
