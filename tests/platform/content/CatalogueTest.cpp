#include "platform/content/Catalogue.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/TemporaryFolder.h"

using namespace platform;

namespace {

/// The catalogue that a runtime over `folder` ends up with, and how many warnings and errors it gave on the way.
struct Outcome {
    bool Valid = false;
    size_t Entries = 0;
    int Warnings = 0;
    int Errors = 0;
};

Outcome CatalogueOf(const TemporaryFolder& folder, bool readSoon) {
    Outcome outcome;
    const LogListener listener([&](LogLevel level, std::string_view) {
        outcome.Warnings += level == LogLevel::Warning;
        outcome.Errors += level == LogLevel::Error;
    });
    const Runtime runtime(RuntimeOptions{.ContentFolder = folder.Location});
    if (readSoon) Catalogue::ReadSoon();
    outcome.Valid = Catalogue::Get().Valid();
    outcome.Entries = Catalogue::Get().Entries().size();
    return outcome;
}

TEST(Catalogue, ReadAheadOrAtOnceItIsTheSameAndABadFileIsStillRefused) {
    const struct {
        const char* name;
        std::optional<std::string> file;
        bool valid;
        size_t entries;
        int errors;
    } cases[] = {
        {"whole", R"({"assets": [{"key": "One", "kind": "text", "file": "1.txt"}]})", true, 1, 0},
        {"an entry refused",
         R"({"assets": [{"key": "One", "kind": "text", "file": "1.txt"},
                        {"key": "Out", "kind": "text", "file": "../2.txt"}]})",
         true, 1, 1},
        {"broken", R"({"assets": [)", false, 0, 0},
        {"missing", std::nullopt, false, 0, 0},
    };
    for (const auto& test : cases) {
        TemporaryFolder folder;
        if (test.file) Files::Write(folder / "catalogue.json", *test.file);
        for (const bool readSoon : {false, true}) {
            const Outcome outcome = CatalogueOf(folder, readSoon);
            EXPECT_EQ(outcome.Valid, test.valid) << test.name << readSoon;
            EXPECT_EQ(outcome.Entries, test.entries) << test.name << readSoon;
            EXPECT_EQ(outcome.Warnings, test.valid ? 0 : 1) << test.name << readSoon;
            EXPECT_EQ(outcome.Errors, test.errors) << test.name << readSoon;
        }
    }
}

TEST(Catalogue, AReadingLeftOverFromAnotherFolderIsNotTaken) {
    TemporaryFolder first, second;
    Files::Write(first / "catalogue.json", R"({"assets": [{"key": "One", "kind": "text", "file": "1.txt"}]})");
    Files::Write(second / "catalogue.json", R"({"assets": []})");
    {
        const Runtime runtime(RuntimeOptions{.ContentFolder = first.Location});
        Catalogue::ReadSoon();
    }
    const Runtime runtime(RuntimeOptions{.ContentFolder = second.Location});
    EXPECT_TRUE(Catalogue::Get().Valid());
    EXPECT_TRUE(Catalogue::Get().Entries().empty());
}

}  // namespace
