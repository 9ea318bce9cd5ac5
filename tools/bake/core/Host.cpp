/*
 * Gives the baker its file access, child programs, worker threads and temporary folders on a POSIX
 * system. RunTool builds on the rest: the child prints into a log inside a ScratchFolder, and
 * ReadFile fetches it before the folder is removed.
 */
#include "bake/core/Host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace bake {

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The thread's number keeps two threads that write the same path out of each other's partial
    // file. It lies in the target's folder, so the rename below stays on one file system and
    // replaces the target in one step.
    const Path partial = path.string() + ".partial" + std::to_string(gettid());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches a write that fails only now, as
    // on a full disk.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(partial, path);
}

std::string RunTool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const ScratchFolder scratch;
    // A file takes any amount of output, while a pipe that nobody reads would fill up and block
    // the child.
    const std::string log = scratch.File("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Actions run in the order they were added, so this must follow the opening of the log; errors
    // then land there too.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot run " + arguments[0] + "; is it installed?");

    int status = 0;
    waitpid(child, &status, 0);
    const std::string output = ReadFile(log);
    // The status is non-zero for a failing exit code and for a signal alike. Only the output up to
    // the first blank line is quoted, or all of it if there is none.
    if (status != 0) throw std::runtime_error(arguments[0] + " failed: " + output.substr(0, output.find("\n\n")));
    return output;
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0, hence the minimum of one. The jthreads join when workers
    // is destroyed, so the call returns after all work is done.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            // The atomic increment hands each index to exactly one worker, and a slow item does
            // not hold up the others.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

ScratchFolder::ScratchFolder(const Path& parent) {
    std::filesystem::create_directories(parent);
    std::string pattern = (parent / "bake-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    _root = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error code form is used because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

}  // namespace bake
