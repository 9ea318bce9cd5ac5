/*
 * Finds a language's text member by name at run time. The result is a pointer to member that fits
 * any row, so a caller looks it up once and applies it to each row with `row.*column`.
 */
#include "localisation/Copy.h"

std::string CopyData::* CopyData::Column(std::string_view name) {
    // The spelling must match what `ColumnName` in the CMS makes: first letter capital, the rest
    // lower case, no underscores. A language missing here gets no text table.
    static constexpr std::pair<std::string_view, std::string CopyData::*> kColumns[] = {
        {"KEY", &CopyData::KEY},
        {"Englishunitedkingdom", &CopyData::Englishunitedkingdom},
        {"Englishunitedstates", &CopyData::Englishunitedstates},
        {"Chinesesimplified", &CopyData::Chinesesimplified},
        {"Chinesetraditional", &CopyData::Chinesetraditional},
        {"French", &CopyData::French},
        {"German", &CopyData::German},
        {"Italian", &CopyData::Italian},
        {"Korean", &CopyData::Korean},
        {"Portuguesebrazil", &CopyData::Portuguesebrazil},
        {"Russian", &CopyData::Russian},
        {"Spanishlatinamerica", &CopyData::Spanishlatinamerica},
        {"Spanish", &CopyData::Spanish},
        {"Turkish", &CopyData::Turkish},
        {"Polish", &CopyData::Polish},
    };
    for (const auto& [columnName, member] : kColumns) {
        if (columnName == name) return member;
    }
    return nullptr;
}
