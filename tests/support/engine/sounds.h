#pragma once

#include <string>

namespace tavimor::test {

// A WAV file of silence, long enough not to end while a test looks at it.
std::string LongWav();

}  // namespace tavimor::test
