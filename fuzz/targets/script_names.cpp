#include "base/script_names.h"

#include "launcher/chunk_names.h"
#include "support/files.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

// The input is the list of chunk names beside an archive, which the launcher reads to name the files in Lua's errors.
class ScriptNames : public Target {
    std::vector<Bytes> Seeds() override {
        return {ToBytes("C2941D2BAE15672B6651CD9FD926156E\tscripts/Login.lua\n"
                        "ui/首页.lua\tfiles/ui/首页.lua\n"
                        "a_module_whose_name_is_longer_than_lua_shows_a_chunk_name.lua\tfiles/a_module_whose_name_is_"
                        "longer_than_lua_shows_a_chunk_name.lua\n"),
                ToBytes("UI.lua\tfiles/UI.lua\nui.lua\tfiles/ui.lua\nno tab\n\tfiles/empty.lua\ncut short")};
    }

    void Run(ByteView input) override {
        folder_.Write("app.zip.names", AsText(input));
        const launcher::ChunkNames names = launcher::ChunkNames::Beside(folder_.Path("app.zip"));
        // A traceback that names each chunk of the list, in its own words.
        std::string traceback(AsText(input));
        for (const ScriptName& name : ParseScriptNames(AsText(input)))
            traceback += "\n\t[string \"" + name.chunk + "\"]:12: in function 'Open'";
        names.Restore(traceback);
    }

    test::TempDir folder_;
};

const bool kRegistered = Register<ScriptNames>("script_names");

}  // namespace
}  // namespace tavimor::fuzz
