#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/system/stored_settings.h"
#include "package/package.h"
#include "player/documents.h"
#include "support/files.h"

namespace tavimor::test {
namespace {

// A file that the client keeps, holding one text.
struct Store {
    const char* name;
    void (*save)(const std::string& path, const std::string& text);
    std::string (*load)(const std::string& path);
};

const Store kStores[] = {
    {"document",
     [](const std::string& path, const std::string& text) {
         DocumentData document(path);
         document.SetValueForKey("key", text);
         document.SaveDocument();
     },
     [](const std::string& path) { return DocumentData(path).GetStringForKey("key"); }},
    {"settings",
     [](const std::string& path, const std::string& text) {
         engine::StoredSettings settings(path);
         settings.setString("key", text);
         settings.flush();
     },
     [](const std::string& path) { return engine::StoredSettings(path).getString("key"); }},
    {"package",
     [](const std::string& path, const std::string& text) {
         const PackagePtr package = pkg_package_alloc({});
         pkg_package_add_entity(package.get(), {.name = text});
         pkg_package_save(package.get(), path, true);
     },
     [](const std::string& path) {
         const PackagePtr package = pkg_package_open(path, {});
         return package ? package->entities.front().name : "damaged";
     }},
};

// Runs the save in a process whose files cannot grow beyond that size. At the limit it either is killed or, as on a
// full disk, sees its write fail.
void SaveWithin(rlim_t size, bool killed, const std::function<void()>& save) {
    const auto child = [&] {
        std::signal(SIGXFSZ, killed ? +[](int) { std::raise(SIGKILL); } : SIG_IGN);
        const rlimit limit{size, size};
        setrlimit(RLIMIT_FSIZE, &limit);
        save();
        _exit(0);
    };
    if (killed) {
        EXPECT_EXIT(child(), testing::KilledBySignal(SIGKILL), "");
    } else {
        EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
    }
}

TEST(InterruptedSave, LeavesTheOldFileAndDoesNotHinderTheNextSave) {
    const TempDir home;
    const std::string longer(100, 'n');
    for (const Store& store : kStores) {
        const std::string path = home.Path(store.name);
        store.save(path, "old");
        for (const rlim_t size : {0, 30, 99}) {
            for (const bool killed : {false, true}) {
                SaveWithin(size, killed, [&] { store.save(path, longer); });
                EXPECT_EQ(store.load(path), "old") << store.name << " cut at " << size;
            }
        }
        store.save(path, longer);
        EXPECT_EQ(store.load(path), longer) << store.name;
    }
}

}  // namespace
}  // namespace tavimor::test
