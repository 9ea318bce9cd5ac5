#pragma once

#include "app/Game.h"

/// Reads and writes the files of the save store so that no failure loses more than it must.
class SaveFile {
public:
    /// Null for a file that is missing, empty or holds null; and for one that cannot be read, which is set aside.
    template <class T>
    static std::shared_ptr<T> Read(const Path& path) {
        if (!HoldsData(path)) return nullptr;
        if (const auto record = FromJson<std::shared_ptr<T>>(Files::Read(path).value_or(""))) return *record;
        SetAside(path);
        return nullptr;
    }
    /// False for a file that is missing, empty or holds null.
    static bool HoldsData(const Path& path);
    /// Renames a file or folder, so that it is neither read again nor overwritten.
    static void SetAside(const Path& path);
};
