// What follows a request, composed from the requests that a binding names and the outcomes that the answers declare,
// and what raises each event, from those declarations and from the library's sources.
#include "request_notes.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "answers/outcomes.h"
#include "base/files.h"
#include "net/awaited_answers.h"
#include "protocol/catalog.h"
#include "protocol/message.h"

namespace tavimor {
namespace {

// A kind does not hold its name, so a message of it is created to ask for it. An id outside the
// catalog is shown as its number, such as "message 12".
std::string MessageName(int id) {
    const MessageKind* kind = FindMessageKind(id);
    return kind ? kind->create()->name() : fmt::format("message {}", id);
}

std::string EventName(GameEvent event) {
    for (const EventInfo& info : AllEvents())
        if (info.id == event) return info.name;
    return std::to_string(event);
}

std::string RaisedText(const Raised& raised) {
    return raised.argument.empty() ? EventName(raised.event)
                                   : fmt::format("{} \"{}\"", EventName(raised.event), raised.argument);
}

std::string ResultName(const Outcome& outcome) {
    // The any-result marker is no number for a reader, so its meaning stands alone; a result 3
    // that means "too late" reads "3 (too late)".
    return outcome.result == kAnyResult ? std::string(outcome.meaning)
                                        : fmt::format("{} ({})", outcome.result, outcome.meaning);
}

// Joins up to three parts: the requests, the events and the changes. The events always give a
// part, so the sentence is never empty after its colon: result 0 meaning "done", with one request
// A and no event, reads "0 (done): asks for A; raises nothing."
std::string OutcomeText(const Outcome& outcome) {
    std::vector<std::string> parts;
    std::vector<std::string> requests;
    for (const int id : outcome.requests) requests.push_back(MessageName(id));
    if (!requests.empty()) parts.push_back(fmt::format("asks for {}", fmt::join(requests, ", ")));
    std::vector<std::string> events;
    for (const Raised& raised : outcome.events) events.push_back(RaisedText(raised));
    parts.push_back(events.empty() ? "raises nothing" : fmt::format("raises {}", fmt::join(events, ", ")));
    if (!outcome.changes.empty()) parts.emplace_back(outcome.changes);
    return fmt::format("{}: {}.", ResultName(outcome), fmt::join(parts, "; "));
}

std::string AnswerText(int requestId) {
    const std::optional<int> answerId = GetAckIdByReqId(requestId);
    if (!answerId) return fmt::format("Sends {}, which awaits no answer.", MessageName(requestId));
    std::string text = fmt::format("Sends {} and awaits {}", MessageName(requestId), MessageName(*answerId));
    const AnswerOutcomes* declared = FindOutcomes(*answerId);
    if (!declared) return text + ", whose outcomes are not declared.";
    text += ". ";
    for (const Outcome& outcome : declared->outcomes) text += "Result " + OutcomeText(outcome) + " ";
    // Drops the space after the last outcome, or, where the declaration lists no outcome, the one
    // after the full stop above.
    text.pop_back();
    return text;
}

// What follows a function whose outcome comes from elsewhere.
std::string LaterText(const lua::Binding& function) {
    std::vector<std::string> events;
    for (const int id : function.laterEvents) events.push_back(EventName(static_cast<GameEvent>(id)));
    return fmt::format("Sends no message to the game server; what follows comes from {}, which may raise {}.",
                       function.laterSource, fmt::join(events, ", "));
}

}  // namespace

std::string RequestNotes(const lua::Binding& function) {
    // A declared later source goes first, so requests that the same function names are not
    // described.
    if (!function.laterSource.empty()) return LaterText(function);
    // Said only where the name leads a reader to expect a message. Any other function without
    // requests gets an empty text.
    if (function.requests.empty() && function.name.starts_with("Request"))
        return "Sends no message to the game server, so no answer or event of one follows.";
    std::vector<std::string> notes;
    for (const int id : function.requests) notes.push_back(AnswerText(id));
    return fmt::to_string(fmt::join(notes, " "));
}

namespace {

// What each folder of the library is, for a reader who knows only the scripts.
std::string RaiserName(const std::filesystem::path& file) {
    static const std::map<std::string, std::string_view> kFolders = {
        {"app", "the game states"},      {"combat", "the battle"},     {"core", "the game core"},
        {"net", "the network"},          {"platform", "the platform"}, {"player", "the player's data"},
        {"script", "a script function"}, {"windows", "the windows"},   {"ui", "the widgets"},
        {"answers", "an answer"}};
    static const std::map<std::string, std::string_view> kFiles = {{"game_state", "the state machine"}};
    const std::string folder = file.parent_path().filename().string();
    // A file with a name of its own goes before its folder: core/game_state.cpp gives "the state
    // machine (core/game_state)", where another file there gives "the game core (core/...)". Only
    // the innermost folder counts, and one that the map lacks reads "the library". RaisersOf and
    // PromptKeyTable compare these texts to tell whether two places are the same file, so both
    // sides must come from this function.
    if (const auto named = kFiles.find(file.stem().string()); named != kFiles.end())
        return fmt::format("{} ({}/{})", named->second, folder, file.stem().string());
    const auto found = kFolders.find(folder);
    return fmt::format("{} ({}/{})", found == kFolders.end() ? std::string_view("the library") : found->second, folder,
                       file.stem().string());
}

// Sets, so that a file that names an event or a key several times is listed once, and the places
// come out in a fixed order, whatever order the folders are walked in.
struct SourceScan {
    std::map<std::string, std::set<std::string>> raisers;  // event name -> places
    std::map<std::string, std::set<std::string>> prompts;  // key -> places
};

// The library's own sources name each event that they raise as RaiseEvent<NAME> or SetAckFinishEvent<NAME>; a file
// that raises events chosen at run time raises each that it names.
void ScanRaisers(const std::string& text, const std::string& place, SourceScan& found) {
    // Matches plain text, not parsed code, so a name in this form inside a comment counts too. The
    // patterns are static as they are costly to build and serve every file.
    static const std::regex raise(R"((?:RaiseEvent|SetAckFinishEvent)<(GED_[A-Za-z0-9_]+)>)");
    static const std::regex named(R"(\bGED_[A-Za-z0-9_]+\b)");
    for (std::sregex_iterator match(text.begin(), text.end(), raise), end; match != end; ++match)
        found.raisers[(*match)[1]].insert(place);
    // Such a call does not show its event in angle brackets, so every event name in the file is
    // taken, even one that the file mentions for another reason.
    if (text.find("RaiseEventWithTexts(") == std::string::npos) return;
    for (std::sregex_iterator match(text.begin(), text.end(), named), end; match != end; ++match)
        found.raisers[match->str()].insert(place);
}

// A prompt's key is a quoted text on the line that raises GED_SHOW_PROMPT, or in a ShowPrompt list up to its end.
void ScanPrompts(const std::string& text, const std::string& place, SourceScan& found) {
    // The raw string needs its own delimiter, as the pattern itself holds a bracket followed by a
    // quote, which would end a plain one. Quoted text with a space or punctuation is no key and
    // does not match.
    static const std::regex quoted(R"re("([A-Za-z0-9_]+)")re");
    bool inPromptList = false;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        // A named copy rather than a temporary, as the match iterators below point into it.
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        inPromptList = inPromptList || line.find("ShowPrompt(") != std::string::npos;
        if (!inPromptList && line.find("GED_SHOW_PROMPT>") == std::string::npos) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), quoted), none; match != none; ++match)
            found.prompts[(*match)[1]].insert(place);
        // Closed only after the line's keys are taken, so a ShowPrompt call that opens and ends on
        // one line still gives its key.
        if (line.ends_with(";")) inPromptList = false;
    }
}

// The first call reads the whole source tree and later ones return the same result, so the
// reference stays valid for the rest of the run. The folder is fixed when the tool is built and
// must still be there when it runs, as the iterator throws without it.
const SourceScan& Scan() {
    static const SourceScan scan = [] {
        SourceScan found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TAVIMOR_SOURCE_DIR "/src")) {
            if (entry.path().extension() != ".cpp") continue;
            // A file that cannot be read counts as empty, so it adds no places and does not stop
            // the page.
            const std::string text = ReadTextFile(entry.path().string()).value_or("");
            ScanRaisers(text, RaiserName(entry.path()), found);
            ScanPrompts(text, RaiserName(entry.path()), found);
        }
        return found;
    }();
    return scan;
}

}  // namespace

// Lists the declared answers first, each with the results that raise the event, as in "NAME 0/3",
// then the places found in the sources. A source file whose declaration already names the event is
// left out of the second part, as the first says more of it.
std::string RaisersOf(const EventInfo& event) {
    std::vector<std::string> raisers;
    std::set<std::string> declaredIn;  // the answer files whose declarations already name it
    for (const AnswerOutcomes& answer : DeclaredOutcomes()) {
        std::vector<std::string> results;
        for (const Outcome& outcome : answer.outcomes) {
            if (std::ranges::any_of(outcome.events, [&](const Raised& raised) { return raised.event == event.id; }))
                results.push_back(outcome.result == kAnyResult ? "any" : std::to_string(outcome.result));
        }
        if (results.empty()) continue;
        raisers.push_back(fmt::format("{} {}", MessageName(answer.answerId), fmt::join(results, "/")));
        declaredIn.insert(RaiserName(answer.file));
    }
    const auto scanned = Scan().raisers.find(event.name);
    if (scanned != Scan().raisers.end()) {
        for (const std::string& place : scanned->second)
            if (!declaredIn.contains(place)) raisers.push_back(place);
    }
    // Nothing was found by either way, so the answer rests on whether the event carries arguments.
    if (raisers.empty()) return event.arguments ? "the library, through a name it is given" : "scripts only";
    return fmt::to_string(fmt::join(raisers, "; "));
}

// The keys that the answers declare, each with the answers and results that raise it and their files.
struct DeclaredKeys {
    // One text for each outcome that raises the key, so an answer that raises it on two results
    // appears twice. DeclaredPromptKeys fills both maps together, so they hold the same keys.
    std::map<std::string, std::vector<std::string>> raisers;
    std::map<std::string, std::set<std::string>> files;
};

DeclaredKeys DeclaredPromptKeys() {
    DeclaredKeys keys;
    for (const AnswerOutcomes& answer : DeclaredOutcomes()) {
        for (const Outcome& outcome : answer.outcomes) {
            for (const Raised& raised : outcome.events) {
                // A prompt declared without an argument names no key, so it has no row to stand
                // in.
                if (raised.event != GED_SHOW_PROMPT || raised.argument.empty()) continue;
                const std::string key(raised.argument);
                keys.raisers[key].push_back(fmt::format("{} {}", MessageName(answer.answerId), ResultName(outcome)));
                keys.files[key].insert(RaiserName(answer.file));
            }
        }
    }
    return keys;
}

std::string PromptKeyTable() {
    // Not const, as looking up a scanned key in its files below adds an empty set where no answer
    // declares that key.
    DeclaredKeys declared = DeclaredPromptKeys();
    std::map<std::string, std::vector<std::string>> keys = declared.raisers;
    for (const auto& [key, places] : Scan().prompts) {
        // Places whose file already declares the key are skipped, as the answer and its result
        // stand in the row. A key that only the sources hold gets its row here, and the map keeps
        // the rows sorted by key.
        for (const std::string& place : places)
            if (!declared.files[key].contains(place)) keys[key].push_back(place);
    }
    // The text begins with a line break to part the heading from what comes before it, and ends
    // right after the table's rule, as a blank line there would cut the rows off from their table.
    std::string text = R"(
## Prompt keys

`GED_SHOW_PROMPT` carries a key of the string dictionary, which a game gives its text in `str.tsv`. These are the keys
that the library raises it with, and what raises each; a script may raise it with any key of its own.

| key | raised by |
|---|---|
)";
    for (const auto& [key, places] : keys) text += fmt::format("| `{}` | {} |\n", key, fmt::join(places, "; "));
    return text;
}

}  // namespace tavimor
