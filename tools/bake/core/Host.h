#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the baker asks of the operating system. Failures are thrown.
namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);
/// Makes the folders on the way, and never leaves a half-written file under that name.
void WriteFile(const Path& path, std::string_view bytes);
/// Runs a program (without a shell) to its end and returns what it printed.
std::string RunTool(const std::vector<std::string>& arguments);
/// Calls work(0) to work(count - 1) on all cores; work must not throw.
void InParallel(size_t count, const std::function<void(size_t)>& work);
std::vector<std::string> SplitWords(const std::string& text);

/// A fresh folder that is removed with its owner.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& Root() const { return _root; }
    std::string File(const std::string& name) const { return (_root / name).string(); }

private:
    Path _root;
};

}  // namespace bake
