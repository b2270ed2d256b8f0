#pragma once
// The table window's recorder sign.
namespace marlowen {

// Shows the record or playback sign that fits RecorderState, or hides it.
void ShowRecorderIcon();

}  // namespace marlowen
