/*
 * Registers the Lua class of the particle effect widget, whose stop and reset act on the effect it
 * holds at that moment.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/effect.h"

namespace tavimor {

void OpenEffectClass() {
    auto effect = WidgetClass<CUIEffect>("CUIEffect", "CLuaUI_Effect");
    effect
        .method("StopSystem",
                [](CUIEffect& self) {
                    // The widget may hold no effect, as after a file that failed to load; the call
                    // then does nothing and the script gets no error.
                    if (self.GetEffect()) self.GetEffect()->stopSystem();
                })
        .describe("Ends the effect's emission; the particles that are out run their course.");
    effect
        .method("ResetSystem",
                [](CUIEffect& self) {
                    if (self.GetEffect()) self.GetEffect()->resetSystem();
                })
        .describe(
            "Starts the effect afresh, without particles, and emitting. An effect is loaded stopped, also each time "
            "its window comes back to the stage, so it shows only once a script calls this.");
    // The lambda fixes the second argument to true, so scripts give the file alone. To show a new
    // effect a script calls this first and ResetSystem after it, as the reverse order restarts the
    // old one.
    effect
        .method("SetEffectByFile", "file",
                [](CUIEffect& self, const std::string& file) { self.SetEffectByFile(file, true); })
        .describe(
            "Loads the particle effect of that file of files/, stopped until ResetSystem. The file that is shown "
            "already changes nothing; one that is not found shows the box \"Get data from file(NAME) failed!\", and "
            "one that fails to load leaves no effect.");
}

}  // namespace tavimor
