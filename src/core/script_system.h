// Runs the game's Lua code. An error is shown in a message box and reported as false.
// Lives as long as the process; main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tavimor {

class CScriptSystem {
public:
    static CScriptSystem* SharedManager();

    // Lets nodes and actions run their callback texts.
    void Init();
    // Collects garbage every ten seconds of the time it is given.
    void Update(float dt);
    void CollectMemory();

    // Runs the packed script of that name.
    bool DoFile(std::string_view name);
    bool DoString(const std::string& text);
    // The arguments are Lua source, such as a quoted name.
    bool DoFunction(std::string_view function, std::string_view arguments = {});
    // Runs `call`, a function of the packed script `module` that the library calls for a window, as "Home_Init()". A
    // box whose call itself fails, as where the script lacks the function, names the window and the script as its
    // position, which its text, naming the call alone, does not.
    bool DoWindowFunction(std::string_view window, std::string_view module, const std::string& call);

    // Whether the content has the digest expected for that script; true when none is. DoFile does not ask.
    bool CheckLuaMD5(const std::string& name, std::string_view content) const;

    // Upper-case MD5 digests by script name.
    std::map<std::string, std::string> expectedDigests;

private:
    float sinceCollection_ = 0;
};

}  // namespace tavimor
