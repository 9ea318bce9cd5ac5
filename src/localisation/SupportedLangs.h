#pragma once

#include "localisation/BrackenloftCMSObjectBase.h"

/// One locale code and the language that serves it.
struct SupportedLangsData {
    std::string KEY;
    /// The copy column, in any case and with any underscores.
    std::string NAME;
    /// The code whose language it uses; empty for a selectable language.
    std::string MAPSTO;

    /// The member of that exact name, or null.
    static std::string SupportedLangsData::* Column(std::string_view name) {
        if (name == "KEY") return &SupportedLangsData::KEY;
        if (name == "NAME") return &SupportedLangsData::NAME;
        return name == "MAPSTO" ? &SupportedLangsData::MAPSTO : nullptr;
    }

    PLATFORM_RECORD(SupportedLangsData, (("key", KEY), ("name", NAME), ("mapsto", MAPSTO)))
};

/// The language table. Its first row is the default language.
class SupportedLangs : public BrackenloftCMSObjectBase {
public:
    std::vector<SupportedLangsData> dataArray;

    std::vector<std::string> GetAllKeys() const override { return KeysOf(dataArray); }
    void LoadData(const SheetData& data) override { dataArray = RowsFrom<SupportedLangsData>(data); }

    PLATFORM_ASSET(SupportedLangs, BrackenloftCMSObjectBase, (dataArray))
};
