#pragma once
// A copy of the game's content in a folder of its own, whose files can be
// damaged one at a time and put back; removed with everything in it at the end.
#include <filesystem>
#include <map>
#include <string>

namespace wt::fuzz {

class ScratchContent {
public:
    explicit ScratchContent(const std::filesystem::path& source);
    ~ScratchContent();
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    // The folder holding the copy (the game's --content), and a folder beside it for anything else.
    std::filesystem::path content() const { return dir_ / "content"; }
    std::filesystem::path work() const { return dir_ / "work"; }

    const std::string& Original(const std::string& contentPath);
    void Write(const std::string& contentPath, const std::string& bytes);
    void Restore(const std::string& contentPath);

private:
    std::filesystem::path source_, dir_;
    std::map<std::string, std::string> originals_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace wt::fuzz
