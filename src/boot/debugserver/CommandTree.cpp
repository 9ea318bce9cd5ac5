/*
 * Keeps commands in a tree with one lower-case word per level, so that "set lang" lies at `set`,
 * then `lang`. `Add` grows the path; `Run` follows the typed words down as far as they match and
 * hands over the rest as arguments. `Complete` walks the same tree to extend a half-typed line,
 * and prints the choices to the console when there are several.
 */
#include "boot/debugserver/CommandTree.h"

#include "app/util/StringExtension.h"
#include "boot/debugserver/Console.h"

namespace Brackenloft::DebugServer {
namespace {

// A token is a run in double quotes or a run without blanks; either way it loses its quotes.
Words Tokens(std::string_view text) {
    // For example, `say "a b" c` gives `say`, `a b` and `c`.
    constexpr std::string_view kBlanks = " \t\r\n";
    Words tokens;
    for (size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        // A quote that is never closed counts as an ordinary character, and the token ends at the
        // next blank.
        const size_t closing = text[start] == '"' ? text.find('"', start + 1) : text.npos;
        const size_t end = closing != text.npos ? closing + 1 : text.find_first_of(kBlanks, start);
        std::erase(tokens.emplace_back(text.substr(start, end - start)), '"');
        // After the last token `end` may be `npos`; the search then finds nothing and the loop
        // ends.
        start = text.find_first_not_of(kBlanks, end);
    }
    return tokens;
}

}  // namespace

void CommandTree::Add(CommandAttribute cmd) {
    CommandTree* node = this;
    for (const std::string& word : StringExtension::Split(StringExtension::ToLowerAscii(cmd.m_command), " ")) {
        std::unique_ptr<CommandTree>& child = node->m_subcommands[word];
        if (!child) child = std::make_unique<CommandTree>();
        node = child.get();
    }
    // A node may hold a command and have subcommands too, so one command may be the start of
    // another.
    node->m_command = std::move(cmd);
}

void CommandTree::Run(std::string_view commandStr) const {
    const Words tokens = Tokens(commandStr);
    const CommandTree* node = this;
    auto token = tokens.begin();
    for (; token != tokens.end(); ++token) {
        // Lower case is for the lookup alone; the arguments keep the case they were typed in.
        const CommandTree* const child = node->Child(StringExtension::ToLowerAscii(*token));
        if (!child) break;
        node = child;
    }
    // The deepest match decides. With "a" and "a b c" known, `a b x` stops at `b`, which has no
    // command, and there is no going back to "a".
    if (!node->m_command) return Console::Log("command not found");
    const Words arguments(token, tokens.end());
    // Queueing needs its own copy of the arguments, which end with this call; the command runs at
    // the next `Console::Update`.
    if (node->m_command->m_runOnMainThread) return Console::Queue(*node->m_command, arguments);
    node->m_command->m_callback(arguments);
}

std::string CommandTree::Complete(std::string_view partialCommand) const {
    return _complete(StringExtension::Split(partialCommand, " "), 0, "");
}

std::string CommandTree::_complete(const Words& words, size_t index, const std::string& result) const {
    // Each word has matched. A command is complete as it is; otherwise the possible next words are
    // printed and a blank is added, ready for one of them.
    if (index == words.size()) {
        if (m_command) return result;
        Console::LogCommand(result);
        for (const std::string& word : WordsStartingWith("")) Console::LogText(result + " " + word);
        return result + " ";
    }

    const std::string& word = words[index];
    const bool last = index + 1 == words.size();
    if (const CommandTree* child = Child(word))
        return child->_complete(words, index + 1, result + word + (last ? "" : " "));
    if (!last) return result;

    const Words candidates = WordsStartingWith(word);
    // If "se" fits nothing but "set", the answer is "set " with a blank for the next word. With
    // several candidates, or none, the line stays as typed.
    if (candidates.size() == 1) return result + candidates.front() + " ";
    if (!candidates.empty()) Console::LogCommand(result + word);
    for (const std::string& candidate : candidates) Console::LogText(result + candidate);
    return result + word;
}

Words CommandTree::WordsStartingWith(std::string_view start) const {
    Words words;
    for (const auto& [word, child] : m_subcommands) {
        if (word.starts_with(start)) words.push_back(word);
    }
    // The map keeps the order of adding, so the words are sorted for printing.
    std::ranges::sort(words);
    return words;
}

const CommandTree* CommandTree::Child(const std::string& word) const {
    const auto* const child = m_subcommands.Find(word);
    return child ? child->get() : nullptr;
}

// The pointers lead into the tree, which still owns the commands; adding the same words again
// changes what they point to.
std::vector<const CommandAttribute*> CommandTree::Commands() const {
    std::vector<const CommandAttribute*> commands;
    if (m_command) commands.push_back(&*m_command);
    for (const auto& [word, child] : m_subcommands) std::ranges::copy(child->Commands(), std::back_inserter(commands));
    return commands;
}

}  // namespace Brackenloft::DebugServer
