#pragma once

#include "platform/core/ValueCodec.h"

namespace platform {

/// Reads authored fields: loads the assets that they name, and reports whatever is unknown or misshapen.
class ContentReader : public ValueReader {
public:
    ContentReader() = default;
    explicit ContentReader(const Asset& source) : _source(&source) {}

    /// A new, unfilled asset of the type that `data` names, or else of `baseType`.
    AnyAssetPtr CreateAsset(const Json& data, std::string_view baseType);
    void FillAsset(Asset& asset, const Json& data);

protected:
    void ReadAsset(AnyAssetPtr& asset, std::string_view target, const Json& data) override;
    void NoteAssetKey(const std::string& key) override;
    void NoteUnknownField(const TypeInfo& type, const std::string& name) override;
    void NoteProblem(const std::string& subject, const std::string& message) override;
    /// Where in the source the reader is, for messages.
    virtual std::string Place() const { return {}; }

private:
    const Asset* _source = nullptr;
};

}  // namespace platform
