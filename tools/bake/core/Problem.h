#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A line of an authored file.
struct Place {
    std::string file;
    int line = 1;
};

/// Something wrong with the content; thrown by whatever finds it, and reported with its place.
class Problem : public std::runtime_error {
public:
    Problem(const Place& place, const std::string& message)
        : std::runtime_error(place.file + ":" + std::to_string(place.line) + ": " + message) {}
};

/// Gathers the problems of a bake, from any thread.
class Problems {
public:
    void Add(const Problem& problem);
    void Add(const Place& place, const std::string& message) { Add(Problem(place, message)); }
    /// Sorted, each once: a broken model fails all that use it with the same line.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace bake
