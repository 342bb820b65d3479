#pragma once

namespace game {

// What both garages agree on: a bike's price, whether the player owns it (either garage's
// key says so), and the bike ridden, which changes only when the player confirms one.

// Bike 0 is free; each further bike costs 45000 coins more.
int BikePrice(int bike);
// "UnlockBike" + n (the garage scene) or "Bike" + n (the menu's garage) is 1.
bool IsBikeOwned(int bike);

// The bike last confirmed, kept in "BikeModels" so the next start rides it too.
int RiddenBike();
void ConfirmBike(int bike);
// Rides that bike until the next confirmation, without saving it (a run started from the command line).
void RideForThisRun(int bike);

}  // namespace game
