/*
 * Defines the sheet of texts and its row, with one string member per language. Imported cells
 * reach the members through `Column`, and the CMS later reads the same members by the same names
 * to build its tables.
 */
#pragma once

#include "localisation/BrackenloftCMSObjectBase.h"

/// One copy key with its text in every language.
struct CopyData {
    // A new language needs a member here, a line in the table of `Column` and an entry in the
    // record below.
    std::string KEY, Englishunitedkingdom, Englishunitedstates, Chinesesimplified, Chinesetraditional, French, German,
        Italian, Korean, Portuguesebrazil, Russian, Spanishlatinamerica, Spanish, Turkish, Polish;

    /// The member of that exact name, or null.
    static std::string CopyData::* Column(std::string_view name);

    // The stored names are all lower case, unlike those that `Column` accepts, so the two sets
    // cannot be exchanged.
    PLATFORM_RECORD(CopyData, (("key", KEY), ("englishunitedkingdom", Englishunitedkingdom),
                               ("englishunitedstates", Englishunitedstates), ("chinesesimplified", Chinesesimplified),
                               ("chinesetraditional", Chinesetraditional), ("french", French), ("german", German),
                               ("italian", Italian), ("korean", Korean), ("portuguesebrazil", Portuguesebrazil),
                               ("russian", Russian), ("spanishlatinamerica", Spanishlatinamerica), ("spanish", Spanish),
                               ("turkish", Turkish), ("polish", Polish)))
};

/// A sheet of the game's texts.
class Copy : public BrackenloftCMSObjectBase {
public:
    std::vector<CopyData> dataArray;

    std::vector<std::string> GetAllKeys() const override { return KeysOf(dataArray); }
    // The old rows are dropped as a whole. A column missing from the data leaves an empty string
    // in its member.
    void LoadData(const SheetData& data) override { dataArray = RowsFrom<CopyData>(data); }

    PLATFORM_ASSET(Copy, BrackenloftCMSObjectBase, (dataArray))
};
