/*
 * Copies a content folder into a fresh temporary one, so that files can be damaged without
 * touching the source. Original reads a file from the source once and keeps its bytes; Write
 * overwrites the copy, and Restore writes the kept bytes back.
 */
#include "fuzz/scratch_content.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace wt::fuzz {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

ScratchContent::ScratchContent(const fs::path& source) : source_(source) {
    std::string pattern = (fs::temp_directory_path() / "wt-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name into pattern itself, so dir_ is taken from it after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    dir_ = pattern;
    fs::copy(source, content(), fs::copy_options::recursive);
    fs::create_directories(work());
}

ScratchContent::~ScratchContent() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

const std::string& ScratchContent::Original(const std::string& contentPath) {
    auto it = originals_.find(contentPath);
    if (it == originals_.end()) it = originals_.emplace(contentPath, ReadBytes(source_ / contentPath)).first;
    return it->second;
}

void ScratchContent::Write(const std::string& contentPath, const std::string& bytes) {
    // Throws for a file the source lacks, before the copy is written.
    Original(contentPath);
    WriteBytes(content() / contentPath, bytes);
}

void ScratchContent::Restore(const std::string& contentPath) {
    WriteBytes(content() / contentPath, Original(contentPath));
}

}  // namespace wt::fuzz
