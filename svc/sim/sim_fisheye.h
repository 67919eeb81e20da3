#pragma once
// A fisheye camera's picture: the lens's circle, and each display mode
// dewarped from it.

#include "sim_frames.h"

namespace sim {

// The moving pattern of a stream of fullW x fullH drawn into the frame (its
// planes sized): the picture every synthetic camera starts from.
void DrawScenePattern(const FrameRecipe& recipe, int fullW, int fullH, VideoFrame& frame);
// The circle the lens shows, in the middle of the frame, dark around it.
void DrawFisheyeScene(const FrameRecipe& recipe, VideoFrame& frame);
// The recipe's display mode: the circle (original) or the mode's layout of
// panoramas, virtual PTZ views and the circle, each dewarped from the circle.
void DrawFisheye(const FrameRecipe& recipe, VideoFrame& frame);

} // namespace sim
