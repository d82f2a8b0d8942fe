#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/java/java.h"

namespace tavimor::test {

// Takes the Java side's place for as long as it lives. The scenarios in e2e/ cover the real one.
class JavaRecorder : private engine::java::Bridge {
public:
    JavaRecorder() : previous_(engine::java::setBridge(this)) {}
    ~JavaRecorder() override { engine::java::setBridge(previous_); }

    // The calls since the last time, such as "showMapView(3, 4, 1, 2)". Texts are not quoted.
    std::vector<std::string> TakeCalls();
    // The JNI signature of the last call of each method, such as "(I)V".
    std::map<std::string, std::string> signatures;

    // By method name. Any other method returns its empty result.
    std::map<std::string, engine::java::Value> results;
    std::set<std::string> missing;

private:
    bool invoke(engine::java::Call& call) override;

    std::vector<std::string> calls_;
    engine::java::Bridge* previous_;
};

}  // namespace tavimor::test
