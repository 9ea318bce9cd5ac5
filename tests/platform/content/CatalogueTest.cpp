/*
 * Checks how the content catalogue is read, searched and extended by packs. Each test writes
 * catalogue files into temporary folders and makes a runtime over one of them, then asks the
 * catalogue what it holds. The reading may be started early with ReadSoon or left to the first
 * Get, and the tests hold both ways to the same outcome. Lookups are also compared with what
 * Assets reports and loads.
 */
#include "platform/content/Catalogue.h"

#include <gtest/gtest.h>

#include "platform/content/Assets.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"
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
    // Made before the runtime so that messages given while it starts are counted too. Each
    // comparison adds 0 or 1.
    const LogListener listener([&](LogLevel level, std::string_view) {
        outcome.Warnings += level == LogLevel::Warning;
        outcome.Errors += level == LogLevel::Error;
    });
    const Runtime runtime(RuntimeOptions{.ContentFolder = folder.Location});
    // Only starts the reading early; the calls to Get below must give the same result with or
    // without it.
    if (readSoon) Catalogue::ReadSoon();
    outcome.Valid = Catalogue::Get().Valid();
    outcome.Entries = Catalogue::Get().Entries().size();
    return outcome;
}

TEST(Catalogue, ReadAheadOrAtOnceItIsTheSameAndABadFileIsStillRefused) {
    // A bad entry and a bad file are treated differently. The path that leaves the content folder
    // costs its own entry and one error, and the rest stays valid. Broken or missing JSON leaves
    // no entries and an invalid catalogue, with one warning and no error.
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
        // A new folder for each case keeps the "missing" case from finding a catalogue written by
        // the one before.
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
        // The reading is begun but never asked for, and the runtime ends with the block. If the
        // second runtime took it over, the entry One would turn up in a catalogue that should be
        // empty.
        const Runtime runtime(RuntimeOptions{.ContentFolder = first.Location});
        Catalogue::ReadSoon();
    }
    const Runtime runtime(RuntimeOptions{.ContentFolder = second.Location});
    EXPECT_TRUE(Catalogue::Get().Valid());
    EXPECT_TRUE(Catalogue::Get().Entries().empty());
}

TEST(Catalogue, AKeyGivesItsFirstEntryOfTheTypeAskedForAndAPackReplacesAnEntryInItsPlace) {
    TemporaryFolder built, pack;
    Files::Write(built / "catalogue.json", R"({"assets": [
        {"key": "Tree", "kind": "text", "file": "tree.txt"},
        {"key": "Tree", "kind": "template", "file": "tree.json"},
        {"key": "Oak", "kind": "text", "file": "oak.txt", "labels": ["Tree"]},
        {"key": "Lost", "kind": "text", "file": "lost.txt"}]})");
    Files::Write(built / "tree.txt", "built in");
    Files::Write(pack / "tree.txt", "from the pack");
    const Runtime runtime(RuntimeOptions{.ContentFolder = built.Location});
    Catalogue& catalogue = Catalogue::Get();
    // Takes the place of the built-in text entry and keeps its position ahead of the template.
    // Were it moved to the end, asking for Tree without a type would give tree.json.
    catalogue.Add(Json::parse(R"({"assets": [{"key": "Tree", "kind": "text", "file": "tree.txt"}]})"), pack.Location);

    const std::string text(TypeName<TextAsset>()), tree(TypeName<Template>()), scene(TypeName<SceneData>());
    const struct {
        std::string key, type;
        // Empty where nothing should be found. An empty type accepts an entry of whatever type,
        // and "Asset" takes in the text as well. Oak is labelled Tree but must not come before the
        // entries whose key is Tree.
        std::optional<std::string> file;
    } cases[] = {
        {"Tree", "", "tree.txt"},      {"Tree", text, "tree.txt"}, {"Tree", tree, "tree.json"},
        {"Tree", "Asset", "tree.txt"}, {"Oak", "", "oak.txt"},     {"Tree", scene, {}},
        {"Nothing", "", {}},
    };
    for (const auto& test : cases) {
        // FindFirst has to agree with the front of the full list, down to the same entry object,
        // and give null when that list is empty.
        const CatalogueEntry* const first = catalogue.FindFirst(test.key, test.type);
        const auto all = catalogue.Find(test.key, test.type);
        EXPECT_EQ(first, all.empty() ? nullptr : all.front()) << test.key << " " << test.type;
        EXPECT_EQ(first ? std::optional(first->File) : std::nullopt, test.file) << test.key << " " << test.type;
        EXPECT_EQ(Assets::Has(test.key, test.type), test.file.has_value()) << test.key << " " << test.type;
    }
    // Both folders hold a tree.txt, so the folder and the loaded text are what tell the pack's
    // entry from the built-in one.
    EXPECT_EQ(catalogue.FindFirst("Tree", text)->Folder, pack.Location);
    EXPECT_EQ(Assets::Load<TextAsset>("Tree")->Text, "from the pack");

    int errors = 0;
    const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    // Has goes by the catalogue alone, so it is true for an entry whose file was never written.
    // Loading is what fails, with an empty result and one error for each of the two keys.
    EXPECT_TRUE(Assets::Has("Lost", text));
    EXPECT_FALSE(Assets::Load<TextAsset>("Lost"));
    EXPECT_FALSE(Assets::Load<TextAsset>("Nothing"));
    EXPECT_EQ(errors, 2);
}

}  // namespace
