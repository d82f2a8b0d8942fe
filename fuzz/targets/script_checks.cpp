#include <fmt/core.h>

#include "base/check.h"
#include "pack/event_names.h"
#include "pack/game_check.h"
#include "pack/lua_source.h"
#include "pack/packer.h"
#include "pack/require_loops.h"
#include "pack/sources.h"
#include "pack/spellings.h"
#include "support/files.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

// Form feeds part the input: a script of the game folder, and then its modules m1.lua, m2.lua and on, as a designer's
// editor wrote them. The packer converts and checks each, and then what each loads, once all are known.
constexpr char kPart = '\f';

class ScriptChecks : public Target {
    std::vector<Bytes> Seeds() override {
        return {ToBytes("local hero = require \"m1\"\nlocal t = dofile(\"x.lua\")\nprint(\"英雄\", hero.name)\f"
                        "require(\"m2\")\nreturn {name = '\\232\\139\\177'}\f"
                        "local function later() require \"m1\" end\nrequire [[m1]]\nrequire \"string\"\n"),
                ToBytes("--[==[ a comment\n]==] local text = [[\r\n长]] .. \"a\\\n  b\"\nloadfile 'y'\n"
                        "require \"M1\"\nrequire \"m1\"\n"
                        "RegisterEvent(\"GED_LOGN_SUCCEED\", {GED_COMBAT_REWARD = 1})\f"
                        "local require = print\nrequire \"m1\"\nreturn 1\n")};
    }

    void Run(ByteView input) override {
        std::vector<pack::LoadingSource> sources;
        pack::AppContents contents{PackageKey{}};
        pack::Faults faults;
        std::string_view rest = AsText(input);
        for (int part = 0; !rest.empty() || part == 0; ++part) {
            const std::string_view text = rest.substr(0, rest.find(kPart));
            rest.remove_prefix(std::min(text.size() + 1, rest.size()));
            const std::string module = part == 0 ? "" : contents.AddEntry(fmt::format("m{}.lua", part));
            const std::string path = folder_.Write(part == 0 ? "game/scripts/main.lua" : "game/files/" + module, text);
            try {
                sources.push_back({path, pack::ConvertScript(path), module});
            } catch (const pack::PackError& refused) {
                // A refused script takes no part in the checks of what it loads, and the packer says why.
                TAVIMOR_CHECK(!refused.faults.empty());
            }
        }
        for (pack::LoadingSource& source : sources) {
            source.names = pack::FindNames(source.text, pack::kLoadingFunctions, pack::MayNameEvent);
            pack::CheckLoads(source.names.calls, source.path, contents, faults);
        }
        pack::CheckRequireLoops(sources, contents, faults);
        pack::InFileOrder(faults);
        pack::CheckModuleSpellings(sources, contents, folder_.Path("game"));
        pack::CheckEventNames(sources);
    }

    test::TempDir folder_;
};

const bool kRegistered = Register<ScriptChecks>("script_checks");

}  // namespace
}  // namespace tavimor::fuzz
