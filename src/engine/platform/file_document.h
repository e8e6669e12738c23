#pragma once
// A TextDocument in a file on disk; the folder is created when the first write needs it.
#include <filesystem>

#include "engine/platform/text_document.h"

namespace rb {

class FileDocument : public TextDocument {
public:
    explicit FileDocument(std::filesystem::path path) : path_(std::move(path)) {}

    bool Exists() const override;
    std::optional<std::string> Read() override;
    bool Write(const std::string& text) override;
    std::string KeepAside() override;
    std::string Name() const override { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace rb
