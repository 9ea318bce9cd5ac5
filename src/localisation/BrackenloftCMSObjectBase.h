#pragma once

#include "app/Game.h"

/// The base of the sheets that hold the game's texts and languages.
class BrackenloftCMSObjectBase : public Asset {
public:
    /// Cell texts by column name, by row key.
    using SheetData = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

    /// Where the sheet was imported from.
    std::string SheetName, WorksheetName;

    virtual std::vector<std::string> GetAllKeys() const { return {}; }
    /// Replaces the rows. Columns that they do not have are ignored.
    virtual void LoadData(const SheetData& /*data*/) {}

protected:
    template <class Row>
    static std::vector<std::string> KeysOf(const std::vector<Row>& rows) {
        std::vector<std::string> keys;
        for (const Row& row : rows) keys.push_back(row.KEY);
        return keys;
    }
    template <class Row>
    static std::vector<Row> RowsFrom(const SheetData& data) {
        std::vector<Row> rows;
        for (const auto& [key, cells] : data) {
            Row& row = rows.emplace_back();
            row.KEY = key;
            for (const auto& [name, text] : cells) {
                if (const auto column = Row::Column(name)) row.*column = text;
            }
        }
        return rows;
    }

    PLATFORM_ASSET(BrackenloftCMSObjectBase, Asset, (SheetName, WorksheetName))
};
