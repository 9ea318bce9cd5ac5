#pragma once

#include "platform/core/JsonMapping.h"

namespace platform {

/// Fills values from JSON by their field lists. As it stands it reads plain data and ignores unknown members; the
/// readers of authored content add references, assets and strictness.
class ValueReader {
public:
    virtual ~ValueReader() = default;

    void Read(ValueRef value, const Json& data);
    void ReadFields(const TypeInfo& type, void* record, const Json& data);
    /// True once anything had the wrong shape.
    bool Failed() const { return _failed; }

protected:
    virtual void ReadReference(AnyRef& reference, std::string_view target, const Json& data);
    virtual void ReadAsset(AnyAssetPtr& asset, std::string_view target, const Json& data);
    virtual void NoteAssetKey(const std::string& /*key*/) {}
    virtual void NoteUnknownField(const TypeInfo& /*type*/, const std::string& /*name*/) {}
    virtual void NoteProblem(const std::string& /*subject*/, const std::string& /*message*/) {}

    /// Records that `data` is not what the field being read expects.
    void Refuse(const Json& data, std::string_view expected);

private:
    void ReadInteger(ValueRef value, const Json& data);
    void ReadFloats(ValueRef value, const Json& data);
    void ReadLayers(LayerMask& mask, const Json& data);
    void ReadShared(ValueRef value, const Json& data);
    void ReadMap(ValueRef value, const Json& data);

    std::string_view _field;
    bool _failed = false;
};

/// Turns values into JSON by their field lists.
class ValueWriter {
public:
    explicit ValueWriter(const JsonStyle& style) : _style(style) {}
    virtual ~ValueWriter() = default;

    Json Write(ValueRef value);
    Json WriteFields(const TypeInfo& type, void* record);

protected:
    /// As the name of its type, and an asset as its key.
    virtual Json WriteReference(const AnyRef& reference);
    virtual Json WriteAsset(const AnyAssetPtr& asset);

private:
    Json WriteShared(ValueRef value);

    JsonStyle _style;
    std::vector<void*> _open;
};

}  // namespace platform
