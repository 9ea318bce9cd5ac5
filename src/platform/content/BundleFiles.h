#pragma once

#include <map>

#include "platform/core/Files.h"
#include "platform/core/Routine.h"
#include "platform/net/Http.h"

namespace platform {

/// The files of one bundle as the catalogue lists them, and how they get onto the device.
class BundleFiles {
public:
    /// It has no files if the catalogue does not know the bundle, or its name could not be a folder's.
    explicit BundleFiles(const std::string& bundle);

    bool Empty() const { return _sizes.empty(); }
    int64_t Bytes() const;
    bool AreAllIn(const Path& folder) const;

    /// Copies them from a folder or an http(s) address into `target`, which appears whole or not at all. `arrived` is
    /// given the size of each. The result is the error, if there was one. This object must outlive the task.
    Task<std::string> Install(std::string address, Path target, Callback<int64_t> arrived) const;

    /// One file below a folder or an http(s) address.
    static Pending<HttpResponse> Fetch(const std::string& address, const std::string& file);

private:
    /// 0 where the catalogue gives none.
    std::map<std::string, int64_t> _sizes;
};

}  // namespace platform
