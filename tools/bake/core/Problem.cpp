/*
 * Collects problem texts from several threads under one mutex and returns them through a set,
 * which sorts and removes repeats.
 */
#include "bake/core/Problem.h"

#include <set>

namespace bake {

void Problems::Add(const Problem& problem) {
    const std::lock_guard lock(_mutex);
    _lines.emplace_back(problem.what());
}

std::vector<std::string> Problems::Lines() const {
    const std::lock_guard lock(_mutex);
    const std::set<std::string> unique(_lines.begin(), _lines.end());
    return {unique.begin(), unique.end()};
}

}  // namespace bake
