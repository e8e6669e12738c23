#pragma once
// A TextDocument in a file on disk; the folder is created when the first write needs it.
#include <cstddef>
#include <filesystem>

#include "engine/platform/text_document.h"

namespace rb {

class FileDocument : public TextDocument {
public:
    // A file larger than `maxBytes` is refused unread (see FileLimits).
    FileDocument(std::filesystem::path path, std::size_t maxBytes)
        : path_(std::move(path)), maxBytes_(maxBytes) {}

    bool Exists() const override;
    std::optional<std::string> Read(std::string& refusal) override;
    bool Write(const std::string& text) override;
    std::string KeepAside() override;
    std::string Name() const override { return path_.string(); }

private:
    std::filesystem::path path_;
    std::size_t maxBytes_;
};

}  // namespace rb
