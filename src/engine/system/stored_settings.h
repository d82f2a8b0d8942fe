#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tavimor::engine {

// Small values that outlive the process, kept in "settings.json" in the writable folder. Changes reach the file on
// flush(). Booleans and numbers read as one another. Main thread only.
class StoredSettings {
public:
    // Loads the file on first use. Without a writable folder the values last only as long as the process.
    static StoredSettings& shared();
    // Drops the shared settings unflushed, so that the next use loads them anew, as tests need between them.
    static void forgetShared();

    explicit StoredSettings(std::string path);

    bool getBool(const std::string& key, bool fallback = false) const;
    int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value) { setInt(key, value); }
    void setInt(const std::string& key, int32_t value) { setDouble(key, value); }
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, std::string value);

    void flush();

private:
    std::string path_;
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

}  // namespace tavimor::engine
