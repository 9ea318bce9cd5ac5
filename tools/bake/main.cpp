/*
 * Reads the command line, then either bakes a content folder into an output folder or draws a
 * preview of chosen keys. Both ways gather problems in one list, which is printed at the end and
 * makes the exit status a failure even when the work ran through. An exception ends the run early.
 */
#include <iostream>

#include "bake/Baker.h"
#include "bake/checks/CheckContent.h"
#include "bake/image/Preview.h"

namespace {

constexpr int kUsageStatus = 2;

struct Options {
    bool check = false;
    std::string cache;
    // Empty means that the option was not given, and main then bakes.
    std::string preview;
    std::vector<std::string> paths;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--check") {
            options.check = true;
        } else if (argument == "--cache" && i + 1 < argc) {
            options.cache = argv[++i];
        } else if (argument == "--preview" && i + 1 < argc) {
            options.preview = argv[++i];
        } else {
            // An option that lacks its value ends up here, as does an unknown one: bake a b
            // --cache counts three paths and gets the usage text.
            options.paths.push_back(argument);
        }
    }
    return options;
}

void Bake(const Options& options, bake::Problems& problems) {
    const bake::Sources sources(options.paths[0], problems);
    const bake::Path out = options.paths[1];
    const bake::Path cache = options.cache.empty() ? out / ".cache" : bake::Path(options.cache);
    const int ran = bake::BakeContent(sources, out, cache, problems);
    if (ran > 0) std::cout << "Baked " << ran << " changes among " << sources.All().size() << " sources\n";
    // Comes after the bake, so that it looks at the output of this run.
    if (options.check) bake::CheckContent(sources, out, problems);
}

void Preview(const Options& options, bake::Problems& problems) {
    const bake::Sources sources(options.paths.size() > 1 ? options.paths[1] : "content", problems);
    std::cout << bake::WritePreview(sources, options.preview, options.paths[0]);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    // Baking takes exactly two paths and a preview one or two, which keeps the indexing in Bake
    // and Preview in range.
    if (options.paths.size() > 2 || options.paths.size() < (options.preview.empty() ? 2 : 1)) {
        std::cerr << "usage: bake [--check] [--cache DIR] CONTENT_DIR OUT_DIR\n"
                     "       bake --preview KEY[,KEY...] OUT.png [CONTENT_DIR]\n";
        return kUsageStatus;
    }
    bake::Problems problems;
    try {
        options.preview.empty() ? Bake(options, problems) : Preview(options, problems);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    const std::vector<std::string> lines = problems.Lines();
    for (const std::string& line : lines) std::cerr << line << '\n';
    return lines.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
