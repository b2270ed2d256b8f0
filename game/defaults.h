#pragma once
// Every setting's default value.
namespace marlowen {
// Gives every setting of the game model its default and empties the seats.
void SetDefaultGame();
}  // namespace marlowen
