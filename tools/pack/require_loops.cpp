#include "pack/require_loops.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <vector>

#include "base/text.h"

namespace tavimor::pack {
namespace {

// A `require` at load of another module, or of the same one.
struct Step {
    size_t to;
    int line;
    std::string name;  // as written, in GBK
};

// Each module that the source requires at load, by the first such `require`, where the game would stop.
std::vector<Step> StepsOf(const LoadingSource& source, const AppContents& contents,
                          const std::map<std::string, size_t>& modules) {
    std::vector<Step> steps;
    for (const LiteralCall& call : source.names.calls) {
        if (call.function != "require" || !call.atLoad || IsLoadedLibrary(call.argument)) continue;
        const std::optional<std::string> entry = contents.PackedName(ModuleFileName(call.argument));
        const auto found = entry ? modules.find(*entry) : modules.end();
        if (found == modules.end()) continue;
        if (std::ranges::none_of(steps, [&](const Step& step) { return step.to == found->second; }))
            steps.push_back({found->second, call.line, call.argument});
    }
    return steps;
}

// Walks the requires depth first; a step to a module that is still loading closes a loop.
class LoopFinder {
public:
    LoopFinder(std::vector<const LoadingSource*> modules, const AppContents& contents, Faults& faults)
        : modules_(std::move(modules)), faults_(faults), marks_(modules_.size(), Mark::Unseen) {
        std::map<std::string, size_t> byEntry;
        for (size_t index = 0; index < modules_.size(); ++index) byEntry.emplace(modules_[index]->module, index);
        for (const LoadingSource* module : modules_) steps_.push_back(StepsOf(*module, contents, byEntry));
    }

    void VisitAll() {
        for (size_t module = 0; module < modules_.size(); ++module) {
            if (marks_[module] == Mark::Unseen) Visit(module);
        }
    }

private:
    enum class Mark { Unseen, Loading, Loaded };

    void Visit(size_t module) {
        marks_[module] = Mark::Loading;
        for (const Step& step : steps_[module]) {
            path_.push_back({module, &step});
            if (marks_[step.to] == Mark::Loading) {
                Name(step.to);
            } else if (marks_[step.to] == Mark::Unseen) {
                Visit(step.to);
            }
            path_.pop_back();
        }
        marks_[module] = Mark::Loaded;
    }

    // The steps of the path from the module where the loop begins.
    void Name(size_t start) {
        std::vector<std::string> steps;
        const auto first = std::ranges::find(path_, start, &Taken::from);
        for (auto taken = first; taken != path_.end(); ++taken) {
            steps.push_back(fmt::format("{}:{}: require \"{}\" at load", modules_[taken->from]->path, taken->step->line,
                                        CMethod::mbcs_to_utf8(taken->step->name)));
        }
        const std::string last = steps.back();
        steps.pop_back();
        const std::string before = steps.empty() ? "" : fmt::format("{}, and ", fmt::join(steps, ", "));
        // Among the lines of the file where the loop begins, at its first step.
        faults_.push_back({modules_[first->from]->path, first->step->line,
                           fmt::format("{}{}{} a loop that the game cannot load; a require inside a function waits "
                                       "until the function is called",
                                       before, last, steps.empty() ? " makes" : ", make")});
    }

    struct Taken {
        size_t from;
        const Step* step;
    };

    std::vector<const LoadingSource*> modules_;
    Faults& faults_;
    std::vector<Mark> marks_;
    std::vector<std::vector<Step>> steps_;
    std::vector<Taken> path_;
};

}  // namespace

void CheckRequireLoops(std::span<const LoadingSource> sources, const AppContents& contents, Faults& faults) {
    std::vector<const LoadingSource*> modules;
    for (const LoadingSource& source : sources) {
        if (!source.module.empty()) modules.push_back(&source);
    }
    LoopFinder(std::move(modules), contents, faults).VisitAll();
}

}  // namespace tavimor::pack
