#pragma once

// The game's own rules for the random player: the open and closed eyes of a face are never
// shown together, and no tool stays in hand once every finger has lifted.
namespace GameInvariants {

void Register();

}  // namespace GameInvariants
