#pragma once
// How loud a sound is at a distance from the listener: full up to
// minDistance, then falling off as the inverse of the distance, bent so that
// it reaches silence at maxDistance and stays there.
namespace wt {

float DistanceGain(float distance, float minDistance, float maxDistance);

}  // namespace wt
