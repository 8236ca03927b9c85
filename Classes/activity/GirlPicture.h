#pragma once

#include <string>

// A picture every girl shares by name (her teeth, lips, eyeballs, plain hair), in the girl's
// own version where the assets hold one: "<name>_girl<N>.png" is looked up first and the
// shared name is the fallback, so hand-made art may replace either.
std::string GirlPicture(const std::string& shared, int girl);

// The same for the girl chosen (`WhichCharacter`).
std::string GirlPicture(const std::string& shared);
