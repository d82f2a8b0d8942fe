#pragma once

namespace tavimor::engine {

enum QuadAttribute : unsigned { kPositionAttribute, kTextureAttribute, kColorAttribute };

// Builds the one shader program (texture times vertex colour) in the current context and switches
// to it. Answers the location of its uniform that scales pixels to the range 0 to 2.
int useQuadProgram();

}  // namespace tavimor::engine
